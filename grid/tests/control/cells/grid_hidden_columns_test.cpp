// Hiding and showing columns: widths kept, real and displayed indices, and
// grids wider than any fixed column table.
#include <gtest/gtest.h>

#include "grid/tests/control/cells/grid_rows_fixture.h"

namespace {

using HiddenColumnsTest = GridRowsTest;

TEST_F(HiddenColumnsTest, ColumnsTwoAndFourHiddenKeepTheirCellsAndMapBothWays) {
  Build(6, 3);
  grid.HideColumn(2);
  grid.HideColumn(4);
  EXPECT_EQ(grid.ColCount(), 4);
  EXPECT_EQ(grid.TotalColCount(), 6);
  EXPECT_EQ(grid.NumHiddenColumns(), 2);
  struct Case {
    int32_t displ, real;
  };
  for (const Case& c : {Case{0, 0}, Case{1, 1}, Case{2, 3}, Case{3, 5}}) {
    EXPECT_EQ(grid.RealColIndex(c.displ), c.real);
    EXPECT_EQ(grid.DisplColIndex(c.real), c.displ);
  }
  EXPECT_EQ(grid.DisplColIndex(4), 3);  // a hidden column maps to the next shown one
  EXPECT_EQ(grid.DisplColIndex(2), 2);
  EXPECT_TRUE(grid.IsHiddenColumn(4));
  EXPECT_EQ(grid.Cells(4, 1), u"c4r1");
  grid.UnHideColumnsAll();
  EXPECT_EQ(grid.ColCount(), 6);
  EXPECT_EQ(grid.NumHiddenColumns(), 0);
}

TEST_F(HiddenColumnsTest, HidingAndShowingRestoresEveryWidthExactly) {
  Build(5, 2);
  const int32_t widths[] = {30, 41, 70000, 23, 64};
  for (int32_t c = 0; c < 5; ++c) grid.SetColWidths(c, widths[c]);
  grid.HideColumns(1, 2);
  EXPECT_EQ(grid.ColWidths(1), 23);
  EXPECT_EQ(grid.AllColWidths(2), 70000);
  grid.UnHideColumns(1, 2);
  for (int32_t c = 0; c < 5; ++c) EXPECT_EQ(grid.ColWidths(c), widths[c]) << c;
}

TEST_F(HiddenColumnsTest, HidingStopsAtOneShownColumn) {
  Build(3, 2);
  grid.SetFixedCols(0);
  grid.HideColumns(0, 9);
  EXPECT_EQ(grid.ColCount(), 1);
  EXPECT_TRUE(grid.IsHiddenColumn(0));
  EXPECT_TRUE(grid.IsHiddenColumn(1));
  EXPECT_FALSE(grid.IsHiddenColumn(2));
  EXPECT_EQ(grid.Cells(grid.RealColIndex(0), 1), u"c2r1");
}

TEST_F(HiddenColumnsTest, ColumnsPastFiveHundredAndTwelveHideAndMapLikeAnyOther) {
  Build(700, 2);
  grid.HideColumn(600);
  EXPECT_EQ(grid.ColCount(), 699);
  EXPECT_EQ(grid.RealColIndex(600), 601);
  EXPECT_EQ(grid.DisplColIndex(650), 649);
  grid.UnHideColumn(600);
  EXPECT_EQ(grid.ColCount(), 700);
  EXPECT_EQ(grid.RealColIndex(600), 600);
}

TEST_F(HiddenColumnsTest, HiddenRowsCarryTheirHiddenColumnsAlong) {
  Build(4, 6);
  grid.HideColumn(2);
  grid.HideRow(3);
  grid.RemoveRows(1, 1);  // rows move as a whole, hidden column included
  EXPECT_EQ(grid.GridCells(2, 1), u"c2r2");
  grid.UnHideRow(2);
  EXPECT_EQ(grid.GridCells(2, 2), u"c2r3");
  grid.UnHideColumn(2);
  EXPECT_EQ(grid.Cells(2, 2), u"c2r3");
}

}  // namespace
