// Clearing cells, rows, columns and the whole grid.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "grid/tests/control/cells/grid_rows_fixture.h"

namespace {

using ClearTest = GridRowsTest;

TEST_F(ClearTest, ClearAllEmptiesShownAndHiddenRowsAndFreesTheirProperties) {
  Build(3, 6);
  grid.CellProperties(1, 1)->SetReadOnly(true);
  grid.CellProperties(1, 3)->SetReadOnly(true);
  grid.HideRow(3);
  grid.ClearAll();
  for (int32_t r = 0; r < grid.RowCount(); ++r)
    for (int32_t c = 0; c < 3; ++c) EXPECT_EQ(grid.Cells(c, r), u"") << c << "," << r;
  EXPECT_FALSE(grid.HasCellProps(1, 1));
  EXPECT_FALSE(grid.HasCellPropsCreated());
  EXPECT_TRUE(grid.IsHiddenRow(3));  // hidden rows stay hidden, emptied
  EXPECT_EQ(grid.AllCells(0, 3), u"");
  EXPECT_EQ(grid.GetObjectOfRealRow(1, 3), nullptr);
  grid.UnHideRow(3);
  EXPECT_EQ(grid.Cells(0, 3), u"");
  EXPECT_FALSE(grid.HasCellProps(1, 3));
}

TEST_F(ClearTest, ClearTextOnlyKeepsTheLookOfTheCells) {
  Build(3, 4);
  grid.CellProperties(2, 2)->SetReadOnly(true);
  grid.SetClearTextOnly(true);
  grid.ClearAll();
  EXPECT_EQ(grid.Cells(2, 2), u"");
  ASSERT_TRUE(grid.HasCellProps(2, 2));
  EXPECT_TRUE(grid.CellProperties(2, 2)->ReadOnly());
  EXPECT_TRUE(grid.HasCellPropsCreated());
}

TEST_F(ClearTest, OnlyClearingTheWholeGridForgetsThatPropertiesExist) {
  Build(4, 4);
  grid.CellProperties(1, 1)->SetReadOnly(true);
  grid.CellProperties(3, 3)->SetReadOnly(true);
  grid.ClearRect(1, 1, 1, 1);
  EXPECT_TRUE(grid.HasCellPropsCreated());
  EXPECT_FALSE(grid.HasCellProps(1, 1));
  EXPECT_EQ(grid.Cells(1, 1), u"");
  EXPECT_EQ(grid.Cells(2, 1), u"c2r1");
  grid.ClearRect(0, 0, 3, 3);
  EXPECT_FALSE(grid.HasCellPropsCreated());
}

TEST_F(ClearTest, TheClearVariantsCoverTheirRowsAndColumns) {
  struct Case {
    const char* name;
    void (*clear)(TRevUvarorEvur&);
    std::vector<std::pair<int32_t, int32_t>> cleared;  // (col, row) of the 4 x 4 grid
  };
  const Case cases[] = {
      {"rows", [](TRevUvarorEvur& g) { g.ClearRows(1, 2); }, {{0, 1}, {3, 1}, {0, 2}, {3, 2}}},
      {"cols", [](TRevUvarorEvur& g) { g.ClearCols(2, 1); }, {{2, 0}, {2, 3}}},
      {"normal rows", [](TRevUvarorEvur& g) { g.ClearNormalRows(2, 1); }, {{1, 2}, {3, 2}}},
      {"normal cols", [](TRevUvarorEvur& g) { g.ClearNormalCols(3, 1); }, {{3, 1}, {3, 3}}},
      {"normal cells", [](TRevUvarorEvur& g) { g.ClearNormalCells(); }, {{1, 1}, {3, 3}}},
  };
  const std::vector<std::pair<int32_t, int32_t>> kept = {{0, 0}, {1, 0}, {0, 3}};
  for (const Case& c : cases) {
    Build(4, 4);
    c.clear(grid);
    for (auto [col, row] : c.cleared) EXPECT_EQ(grid.Cells(col, row), u"") << c.name << " " << col << "," << row;
    for (auto [col, row] : kept) {
      if (std::find(c.cleared.begin(), c.cleared.end(), std::make_pair(col, row)) != c.cleared.end()) continue;
      EXPECT_EQ(grid.Cells(col, row), CellName(col, row)) << c.name;
    }
  }
  Build(4, 4);
  grid.ClearRows(1, 0);
  EXPECT_EQ(grid.Cells(1, 1), u"c1r1");
}

TEST_F(ClearTest, ClearingCountsTheRectangleInDisplayColumnsWhenHiddenCellsAreSaved) {
  Build(4, 3);
  grid.HideColumn(1);
  grid.SaveHiddenCells = true;
  grid.ClearRect(1, 1, 1, 1);  // display column 1 is real column 2
  EXPECT_EQ(grid.Cells(2, 1), u"");
  EXPECT_EQ(grid.Cells(1, 1), u"c1r1");
}

}  // namespace

namespace {

TEST(GridClearOnDestroy, RecordsPastALoweredRowCountAreFreedAfterClearingTheWholeGrid) {
  // The sanitizer's leak check sees a record left behind.
  auto grid = std::make_unique<TRevUvarorEvur>(nullptr);
  grid->SetRowCount(12);
  grid->CellProperties(2, 10)->SetReadOnly(true);
  grid->CellProperties(2, 3)->SetReadOnly(true);
  grid->HideRow(5);
  grid->SetRowCount(6);
  grid->ClearAll();
  EXPECT_FALSE(grid->HasCellPropsCreated());
  grid.reset();
}

}  // namespace
