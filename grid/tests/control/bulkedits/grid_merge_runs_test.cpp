// Merging runs of equal cells down columns and across rows, the columns kept
// merged through MergedColumns, splitting, and joining two columns.
#include <gtest/gtest.h>

#include <vector>

#include "grid/control/core/grid_control.h"
#include "grid/model/int_list.h"
#include "platform/rtl/number_format.h"

namespace {

// Fixture for merging and splitting on a grid without owner or window: tests fill cells, merge,
// then read the areas back through ColumnRuns, CellSpan and MergeCount.
class MergeRunsTest : public ::testing::Test {
 protected:
  // Values start at row 1, leaving row 0 as the fixed row. The row count is set to fit them, so a
  // second column needs a list of the same length or it changes the rows of the first.
  void FillColumn(int32_t ACol, const std::vector<String>& Values) {
    Grid.SetRowCount(static_cast<int32_t>(Values.size()) + 1);
    for (size_t i = 0; i < Values.size(); ++i) Grid.SetCells(ACol, static_cast<int32_t>(i) + 1, Values[i]);
  }
  // Every merged area of a column as (first row, number of rows).
  std::vector<TPoint> ColumnRuns(int32_t ACol) {
    // Each area is counted once, at its base cell. CellSpan gives the rows beyond the first, so an
    // area over rows 4 to 6 has a span of 2 and is listed as {4, 3}.
    std::vector<TPoint> runs;
    for (int32_t r = 0; r < Grid.RowCount(); ++r)
      if (Grid.IsMergedCell(ACol, r) && Grid.IsBaseCell(ACol, r)) runs.push_back({r, Grid.CellSpan(ACol, r).y + 1});
    return runs;
  }
  TRevUvarorEvur Grid{nullptr};
};

TEST_F(MergeRunsTest, MergeColumnCellsMergesEachRunOfEqualTexts) {
  Grid.SetColCount(3);
  FillColumn(1, {u"a", u"a", u"b", u"c", u"c", u"c"});
  Grid.MergeColumnCells(1, true);
  EXPECT_EQ(ColumnRuns(1), (std::vector<TPoint>{{1, 2}, {4, 3}}));
  EXPECT_FALSE(Grid.IsMergedCell(1, 3)) << "b stays alone";
  EXPECT_EQ(Grid.Cells(1, 6), u"c") << "members read their base cell";
  EXPECT_EQ(Grid.MergeCount(), 2);
}

TEST_F(MergeRunsTest, MergedColumnsKeepTheFurtherColumnsInsideTheFirstOnesRuns) {
  Grid.SetColCount(4);
  FillColumn(1, {u"a", u"a", u"a", u"b", u"b"});
  FillColumn(2, {u"x", u"x", u"y", u"y", u"y"});
  // Adding a column to the list merges it straight away; no merge call follows.
  Grid.MergedColumns()->Add(1);
  Grid.MergedColumns()->Add(2);
  EXPECT_EQ(ColumnRuns(1), (std::vector<TPoint>{{1, 3}, {4, 2}}));
  // On its own, column 2 would have y merged over rows 3 to 5. Column 1 changes between rows 3 and
  // 4, which cuts that run and leaves row 3 single.
  EXPECT_EQ(ColumnRuns(2), (std::vector<TPoint>{{1, 2}, {4, 2}})) << "row 3 and 4 lie in different runs of column 1";
  // A change of the list merges afresh.
  Grid.SplitAllCells();
  Grid.SetCells(1, 3, u"b");
  // Delete takes a position in the list, so 1 removes the entry for column 2. Column 1 now reads
  // a, a, b, b, b and is merged as rows 1 to 2 and 3 to 5.
  Grid.MergedColumns()->Delete(1);
  EXPECT_EQ(ColumnRuns(1), (std::vector<TPoint>{{1, 2}, {3, 3}}));
  EXPECT_TRUE(ColumnRuns(2).empty());
}

TEST_F(MergeRunsTest, MergeRowCellsMergesAcrossTheNormalColumns) {
  Grid.SetColCount(7);
  Grid.SetRowCount(3);
  const char16_t* texts[] = {u"h", u"p", u"p", u"q", u"q", u"q", u"q"};
  for (int32_t c = 0; c < 7; ++c) Grid.SetCells(c, 1, texts[c]);
  Grid.SetCells(0, 1, u"p");  // the fixed column takes no part
  Grid.SetFixedRightCols(1);
  Grid.MergeRowCells(1, true);
  // The span counts the columns beyond the first: 1 for the two p cells, 2 for the three q cells.
  EXPECT_EQ(Grid.CellSpan(1, 1), (TPoint{1, 0}));
  EXPECT_EQ(Grid.CellSpan(3, 1), (TPoint{2, 0}));
  // Both outer cells hold the same text as their neighbour, so being fixed is all that keeps them
  // out of the runs.
  EXPECT_FALSE(Grid.IsMergedCell(0, 1));
  EXPECT_FALSE(Grid.IsMergedCell(6, 1));
  Grid.SplitRowCells(1);
  EXPECT_EQ(Grid.MergeCount(), 0);
}

TEST_F(MergeRunsTest, SplitRowCellsSplitsEveryMergedAreaTheRowCrosses) {
  Grid.SetColCount(6);
  Grid.SetRowCount(6);
  // The arguments are column, row, number of columns and number of rows.
  Grid.MergeCells(1, 1, 1, 3);  // one column, rows 1 to 3
  Grid.MergeCells(2, 2, 2, 1);  // two columns of row 2
  Grid.MergeCells(4, 2, 1, 1);  // a single cell
  Grid.MergeCells(3, 3, 1, 2);  // below the row
  Grid.SplitRowCells(2);
  for (int32_t r = 1; r <= 3; ++r) EXPECT_FALSE(Grid.IsMergedCell(1, r)) << r;
  // Cell (3, 2) is the second member of the area based at (2, 2), so the split has to free members
  // as well as base cells.
  EXPECT_FALSE(Grid.IsMergedCell(3, 2));
  EXPECT_TRUE(Grid.IsYMergedCell(3, 4)) << "an area the row does not cross stays";
  EXPECT_EQ(Grid.MergeCount(), 1) << "the single cell was split as well";
}

TEST_F(MergeRunsTest, SplittingUndoesTheMerges) {
  Grid.SetColCount(3);
  FillColumn(1, {u"a", u"a", u"b", u"b", u"b", u"z"});
  FillColumn(2, {u"k", u"k", u"k", u"k", u"m", u"m"});
  Grid.MergeColumnCells(1, true);
  Grid.MergeColumnCells(2, true);
  // Column 2 keeps its two runs, rows 1 to 4 and 5 to 6: splitting one column leaves its
  // neighbour's areas alone.
  Grid.SplitColumnCells(1);
  EXPECT_TRUE(ColumnRuns(1).empty());
  EXPECT_EQ(ColumnRuns(2).size(), 2u);
  EXPECT_EQ(Grid.Cells(1, 5), u"b") << "the texts stay where they were";
  Grid.SplitAllCells();
  EXPECT_EQ(Grid.MergeCount(), 0);
  EXPECT_TRUE(ColumnRuns(2).empty());
}

TEST_F(MergeRunsTest, MergeColsJoinsTheTextsAndRemovesTheSecondColumn) {
  Grid.SetColCount(4);
  Grid.SetRowCount(4);
  Grid.SetCells(1, 0, u"first");
  Grid.SetCells(2, 0, u"last");
  Grid.SetCells(3, 0, u"kept");
  Grid.SetCells(1, 1, u"John");
  Grid.SetCells(2, 1, u"Smith");
  Grid.SetCells(2, 2, u"Alone");
  // The separator goes in where both cells have text. Row 2 is empty in column 1, so it becomes
  // "Alone" with no leading space.
  Grid.MergeCols(1, 2, u" ");
  EXPECT_EQ(Grid.ColCount(), 3);
  EXPECT_EQ(Grid.Cells(1, 0), u"first") << "the fixed row is not joined";
  EXPECT_EQ(Grid.Cells(1, 1), u"John Smith");
  EXPECT_EQ(Grid.Cells(1, 2), u"Alone");
  EXPECT_EQ(Grid.Cells(2, 0), u"kept");
  Grid.MergeCols(1, 1, u"-");
  EXPECT_EQ(Grid.ColCount(), 3) << "a column is not joined onto itself";
  EXPECT_EQ(Grid.Cells(1, 1), u"John Smith");
}

TEST_F(MergeRunsTest, MergeColsJoinsTheTextsOfHiddenRowsToo) {
  Grid.SetColCount(4);
  Grid.SetRowCount(4);
  for (int32_t r = 1; r <= 3; ++r) {
    Grid.SetCells(1, r, u"a" + IntToStr(r));
    Grid.SetCells(2, r, u"b" + IntToStr(r));
    Grid.SetCells(3, r, u"c" + IntToStr(r));
  }
  // The hidden row must be joined and must lose its second column like the others. Otherwise, once
  // shown again, row 2 would not read a2+b2 followed by c2.
  Grid.HideRow(2);
  Grid.MergeCols(1, 2, u"+");
  Grid.UnHideRowsAll();
  for (int32_t r = 1; r <= 3; ++r) {
    EXPECT_EQ(Grid.Cells(1, r), u"a" + IntToStr(r) + u"+b" + IntToStr(r)) << r;
    EXPECT_EQ(Grid.Cells(2, r), u"c" + IntToStr(r)) << r;
  }
}

}  // namespace
