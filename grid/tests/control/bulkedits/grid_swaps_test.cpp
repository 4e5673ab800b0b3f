// Exchanging cells, rows and columns with everything that belongs to them,
// and looking cells up by text. Run under LeakSanitizer, a swap that lost or
// doubled a cell's properties shows as a leak or a double free.
#include <gtest/gtest.h>

#include "grid/model/cell_graphic.h"
#include "grid/model/wide_text.h"
#include "grid/options/sort_settings.h"
#include "grid/tests/control/cells/grid_rows_fixture.h"

namespace {

using SwapsTest = GridRowsTest;

// The first swap is checked piece by piece, the later ones by the order of the row texts alone.
// Column 3 is hidden during the swaps, so the order is kept over columns that are not on display
// too.
TEST_F(SwapsTest, SwapRowsMovesTextsPropertiesGraphicsAndHeights) {
  Build(4, 6);
  grid.SetColors(1, 1, clRed);
  grid.AddCheckBox(2, 1, true, false);
  grid.SetColors(3, 4, clBlue);
  grid.HideColumn(3);  // its texts move with the rows too
  grid.SetRowHeights(4, 40);
  // The address is kept to tell a move from a copy: after the swap the same properties object must
  // be found at (1, 4).
  TCellProperties* first = grid.CellProperties(1, 1);
  grid.SwapRows(1, 4);
  EXPECT_EQ(RowOrder(), (std::vector<int32_t>{0, 4, 2, 3, 1, 5}));
  EXPECT_EQ(grid.CellProperties(1, 4), first);
  EXPECT_EQ(grid.Colors(1, 4), clRed);
  EXPECT_TRUE(grid.IsChecked(2, 4));
  EXPECT_FALSE(grid.HasCheckBox(2, 1));
  EXPECT_EQ(grid.Colors(3, 1), clBlue);
  EXPECT_EQ(grid.Cells(3, 1), CellName(3, 4));
  EXPECT_EQ(grid.RowHeights(1), 40);
  EXPECT_EQ(grid.RowHeights(4), grid.DefaultRowHeight());
  // Swapping the same pair with the arguments turned round restores the first order, 0 to 5.
  grid.SwapRows(4, 1);
  EXPECT_EQ(RowOrder(), (std::vector<int32_t>{0, 1, 2, 3, 4, 5}));
  // A row swapped with itself must come out unchanged, properties included.
  grid.SwapRows(2, 2);
  grid.SwapRows(2, 6);  // outside the grid: nothing
  EXPECT_EQ(RowOrder(), (std::vector<int32_t>{0, 1, 2, 3, 4, 5}));
}

TEST_F(SwapsTest, SwapColumnsMovesTextsWidthsHiddenRowTextsAndTheSortedColumn) {
  Build(4, 5);
  grid.SetColWidths(1, 30);
  grid.SetColors(1, 2, clGreen);
  // The sorted column is held as an index, so it has to follow its column: 2 becomes 1 once
  // columns 1 and 2 trade places.
  grid.SortSettings()->SetColumn(2);
  grid.HideRow(3);
  grid.SwapColumns(1, 2);
  EXPECT_EQ(grid.Cells(1, 1), CellName(2, 1));
  EXPECT_EQ(grid.Cells(2, 1), CellName(1, 1));
  EXPECT_EQ(grid.Colors(2, 2), clGreen);
  EXPECT_EQ(grid.ColWidths(2), 30);
  EXPECT_EQ(grid.ColWidths(1), grid.DefaultColWidth());
  EXPECT_EQ(grid.SortSettings()->Column(), 1);
  EXPECT_EQ(grid.AllCells(1, 3), CellName(2, 3)) << "the hidden row's texts swapped as well";
  grid.UnHideRow(3);
  EXPECT_EQ(grid.Cells(2, 3), CellName(1, 3));
}

TEST_F(SwapsTest, SwapCellsExchangesStoredTextsAndObjects) {
  Build(3, 3);
  grid.SetColors(1, 1, clYellow);
  grid.SwapCells(TGridCoord{1, 1}, TGridCoord{2, 2});
  EXPECT_EQ(grid.Cells(1, 1), CellName(2, 2));
  EXPECT_EQ(grid.Cells(2, 2), CellName(1, 1));
  // Cell (2, 2) had no properties, so (1, 1) has none after the exchange rather than an empty
  // object.
  EXPECT_FALSE(grid.HasCellProps(1, 1));
  EXPECT_EQ(grid.Colors(2, 2), clYellow);
  grid.SwapCells(TGridCoord{2, 2}, TGridCoord{9, 9});
  EXPECT_EQ(grid.Colors(2, 2), clYellow) << "a cell outside the grid is not swapped";
}

TEST_F(SwapsTest, IsCellFindsTheFirstWholeTextRowByRow) {
  Build(3, 3);
  // Two cells hold the text. Going row by row meets (2, 0) before (0, 2); going column by column
  // would give the other one.
  grid.SetCells(2, 0, u"key");
  grid.SetCells(0, 2, u"key");
  int32_t col = -1, row = -1;
  ASSERT_TRUE(grid.IsCell(u"key", col, row));
  EXPECT_EQ(col, 2);
  EXPECT_EQ(row, 0);
  // Letter case counts and a part of the text is not enough, so neither KEY nor ke finds the cell.
  EXPECT_FALSE(grid.IsCell(u"KEY", col, row));
  EXPECT_FALSE(grid.IsCell(u"ke", col, row));
}

TEST_F(SwapsTest, IsWideCellTellsPackedTexts) {
  Build(2, 2);
  grid.SetCells(1, 1, PackWideText(u"\u0416"));
  EXPECT_TRUE(grid.IsWideCell(1, 1));
  EXPECT_FALSE(grid.IsWideCell(0, 1));
}

}  // namespace
