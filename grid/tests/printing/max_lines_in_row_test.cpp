// The line count of a row's tallest cell, as printing, the text formats and
// the row autosizing read it.
#include <gtest/gtest.h>

#include "grid/control/core/grid_control.h"

namespace {

// Each \r starts a new line, so row 2 holds cells of 1, 3 and 2 lines and the largest counts. With
// multiline cells off the same texts count as 1.
TEST(MaxLinesInRowTest, TheTallestCellCountsOnlyWithMultilineCells) {
  TRevUvarorEvur grid(nullptr);
  grid.SetColCount(4);
  grid.SetCells(1, 2, u"one");
  grid.SetCells(2, 2, u"a\rb\rc");
  grid.SetCells(3, 2, u"x\ry");
  grid.SetMultilinecells(true);
  EXPECT_EQ(grid.MaxLinesInRow(2), 3);
  grid.SetMultilinecells(false);
  EXPECT_EQ(grid.MaxLinesInRow(2), 1);
}

// With column 1 hidden, real column 3 is shown at position 2. Reading the empty real column 2
// instead would miss its two lines.
TEST(MaxLinesInRowTest, HiddenColumnsAreLeftOutAndShownOnesReadAtTheirRealColumn) {
  TRevUvarorEvur grid(nullptr);
  grid.SetColCount(4);
  grid.SetMultilinecells(true);
  grid.SetCells(1, 1, u"a\rb\rc\rd");
  grid.SetCells(3, 1, u"x\ry");
  grid.HideColumn(1);
  EXPECT_EQ(grid.MaxLinesInRow(1), 2);
  grid.UnHideColumn(1);
  EXPECT_EQ(grid.MaxLinesInRow(1), 4);
}

TEST(MaxLinesInRowTest, AutosizedRowsGrowWithTheirLineCount) {
  TRevUvarorEvur grid(nullptr);
  grid.SetColCount(3);
  grid.SetRowCount(3);
  grid.SetMultilinecells(true);
  grid.SetCells(1, 1, u"a\rb");
  grid.SetCells(2, 2, u"a\rb\rc\rd");
  grid.AutoSizeRows(false, 0);
  // Row 2 keeps its four lines throughout, so its height is the mark row 1 must reach once column
  // 0 holds four lines, and must drop back from when that column is hidden.
  const int32_t two = grid.RowHeights(1), four = grid.RowHeights(2);
  EXPECT_GT(four, two);
  grid.SetCells(0, 1, u"1\r2\r3\r4");
  grid.AutoSizeRows(false, 0);
  EXPECT_EQ(grid.RowHeights(1), four);
  grid.HideColumn(0);
  grid.AutoSizeRows(false, 0);
  EXPECT_EQ(grid.RowHeights(1), two);
}

}  // namespace
