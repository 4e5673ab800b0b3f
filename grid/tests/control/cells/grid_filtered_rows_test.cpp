// Rows inserted and removed while a filter, rows hidden by hand and hidden
// columns are in play: the displayed row an operation names is the row that
// goes, every hidden row comes back at its own place with its own texts
// (hidden columns included), and the filter levels stay apart from the rows
// hidden by hand.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "grid/model/control_list.h"
#include "grid/options/filter.h"
#include "platform/ui/controls/containers/panel.h"
#include "grid/tests/control/cells/grid_rows_fixture.h"

namespace {

class FilteredRowsTest : public GridRowsTest {
 protected:
  // Three columns, ten rows (row 0 fixed); column 1 hidden, real row 3
  // hidden by hand, and a filter level that takes out the rows named in out.
  void BuildFiltered(std::set<int32_t> out) {
    Build(3, 10);
    grid.SetFixedRows(1);
    grid.HideColumn(1);
    grid.HideRow(3);
    grid.OnCustomFilter = [this, out](TObject*, int32_t ARow, bool& AcceptRow) {
      const String text = grid.GridCells(0, ARow);
      AcceptRow = !out.contains(StrToInt(text.substr(text.find(u'r') + 1)));
    };
    grid.SetFilterActive(true);
  }
  // The original row of every real row, shown or hidden, with the hidden
  // column's text checked to belong to the same row.
  std::vector<int32_t> AllRows() {
    grid.SetFilterActive(false);
    grid.UnHideRowsAll();
    grid.UnHideColumnsAll();
    std::vector<int32_t> order = RowOrder();
    for (int32_t r = 0; r < grid.RowCount(); ++r) {
      const String own = grid.GridCells(0, r), hidden = grid.GridCells(1, r);
      EXPECT_EQ(own.empty(), hidden.empty()) << "row " << r;
      if (!own.empty()) EXPECT_EQ(hidden.substr(2), own.substr(2)) << "row " << r;
    }
    return order;
  }
};

TEST_F(FilteredRowsTest, RemovingADisplayedRowRemovesThatRowOnly) {
  BuildFiltered({2, 5});
  // Shown: 0 1 4 6 7 8 9; displayed row 3 is real row 6.
  ASSERT_EQ(RowOrder(), (std::vector<int32_t>{0, 1, 4, 6, 7, 8, 9}));
  grid.RemoveRows(3, 2);
  EXPECT_EQ(RowOrder(), (std::vector<int32_t>{0, 1, 4, 8, 9}));
  EXPECT_TRUE(grid.IsHiddenRow(3));
  EXPECT_EQ(AllRows(), (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 8, 9}));
}

TEST_F(FilteredRowsTest, RemovingARowBetweenHiddenOnesKeepsThemAtTheirPlaces) {
  BuildFiltered({2, 4, 6});
  // Shown: 0 1 5 7 8 9; displayed row 2 is real row 5, between hidden 4 and 6.
  ASSERT_EQ(RowOrder(), (std::vector<int32_t>{0, 1, 5, 7, 8, 9}));
  grid.RemoveRows(2, 1);
  EXPECT_EQ(RowOrder(), (std::vector<int32_t>{0, 1, 7, 8, 9}));
  EXPECT_EQ(AllRows(), (std::vector<int32_t>{0, 1, 2, 3, 4, 6, 7, 8, 9}));
}

TEST_F(FilteredRowsTest, InsertedRowsComeBackBeforeTheRowTheyWereInsertedAt) {
  BuildFiltered({2, 5});
  // Displayed row 3 is real row 6; the hidden rows above it stay above.
  grid.InsertRows(3, 2);
  EXPECT_EQ(RowOrder(), (std::vector<int32_t>{0, 1, 4, -1, -1, 6, 7, 8, 9}));
  EXPECT_EQ(AllRows(), (std::vector<int32_t>{0, 1, 2, 3, 4, 5, -1, -1, 6, 7, 8, 9}));
}

TEST_F(FilteredRowsTest, ARowAppendedWhileFilteredStaysLast) {
  BuildFiltered({8, 9});
  grid.AddRow();
  grid.SetCells(0, grid.RowCount() - 1, u"new");
  grid.SetFilterActive(false);
  grid.UnHideRowsAll();
  EXPECT_EQ(grid.RowCount(), 11);
  EXPECT_EQ(grid.GridCells(0, 10), u"new");
  EXPECT_EQ(grid.GridCells(0, 9), u"c0r9");
}

TEST_F(FilteredRowsTest, ALevelOnTopOfRowsHiddenByHandAfterwardsGoesAlone) {
  BuildFiltered({2});
  grid.HideRow(grid.DisplToRealRow(3));  // real row 5, hidden by hand under the level
  grid.RemoveLastFilter();
  EXPECT_EQ(RowOrder(), (std::vector<int32_t>{0, 1, 2, 4, 6, 7, 8, 9}));
  EXPECT_EQ(AllRows(), (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST_F(FilteredRowsTest, NarrowingDownToNothingAndBackKeepsRowsHiddenByHand) {
  Build(3, 10);
  grid.SetFixedRows(1);
  grid.HideRow(3);
  grid.NarrowDown(u"c", 0);
  grid.NarrowDown(u"cx", 0);
  grid.NarrowDown(u"", 0);
  EXPECT_EQ(RowOrder(), (std::vector<int32_t>{0, 1, 2, 4, 5, 6, 7, 8, 9}));
  EXPECT_TRUE(grid.IsHiddenRow(3));
}

TEST_F(FilteredRowsTest, RemovingAHiddenNormalRowRemovesThatRowAndNoOther) {
  Build(2, 10);
  grid.HideRow(4);
  grid.RemoveNormalRow(4);  // a real row
  EXPECT_EQ(grid.RowCount(), 9);
  grid.UnHideRowsAll();
  EXPECT_EQ(RowOrder(), (std::vector<int32_t>{0, 1, 2, 3, 5, 6, 7, 8, 9}));
}

TEST_F(FilteredRowsTest, NarrowingDownAfterNodesOpenedAgainKeepsRowsHiddenByHand) {
  Build(2, 10);
  grid.SetFixedRows(1);
  grid.HideRow(8);
  grid.AddNode(2, 3);
  grid.ContractAll();
  grid.ExpandAll();
  grid.NarrowDown(u"c", 0);
  grid.NarrowDown(u"cx", 0);
  grid.NarrowDown(u"", 0);
  EXPECT_EQ(RowOrder(), (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 9}));
  grid.SetFilterActive(true);
  grid.SetFilterActive(false);
  EXPECT_EQ(RowOrder(), (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 9}));
}

TEST_F(FilteredRowsTest, AControlInAHiddenRowStaysWithItWhenRowsAroundItGo) {
  Build(3, 10);
  TPanel* panel = new TPanel(&grid);
  grid.SetCellControls(1, 4, panel);
  grid.HideRow(4);
  grid.RemoveRows(3, 2);  // real rows 3 and 5, around the hidden row
  ASSERT_EQ(grid.ControlList()->Count(), 1);
  EXPECT_EQ(grid.ControlList()->Control(0)->Y(), 3);
  grid.DropRows(4, 1);  // real row 5 (the former 7), below the hidden row
  ASSERT_EQ(grid.ControlList()->Count(), 1);
  EXPECT_EQ(grid.ControlList()->Control(0)->Y(), 3);
}

TEST_F(FilteredRowsTest, CellPropertiesMoveWithTheirRowsHiddenColumnsIncluded) {
  BuildFiltered({2, 5});
  // Displayed rows 3 and 4 are real rows 6 and 7; column 1 is hidden.
  grid.SetColors(2, 3, clRed);
  grid.SetColors(1, 4, clBlue);
  grid.RemoveRows(2, 1);  // real row 4
  EXPECT_EQ(AllRows(), (std::vector<int32_t>{0, 1, 2, 3, 5, 6, 7, 8, 9}));
  EXPECT_EQ(grid.Colors(2, 5), clRed);
  EXPECT_EQ(grid.Colors(1, 6), clBlue);
  EXPECT_NE(grid.Colors(2, 4), clRed);
}

}  // namespace
