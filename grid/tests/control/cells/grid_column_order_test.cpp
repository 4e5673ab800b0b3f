// Column order, headers and wide cells.
#include <gtest/gtest.h>

#include <vector>

#include "grid/model/int_list.h"
#include "grid/tests/control/cells/grid_rows_fixture.h"

namespace {

using ColumnOrderTest = GridRowsTest;

// The displayed columns run 1,2,0 after the first move and 2,1,0 after the second, because the
// second move counts from the positions the first one left.
TEST_F(ColumnOrderTest, ResetColumnOrderPutsMovedColumnsBack) {
  Build(3, 3);
  grid.SetColumnOrder();
  grid.MoveColumn(0, 2);
  grid.MoveColumn(0, 1);
  EXPECT_EQ(grid.Cells(0, 1), u"c2r1");
  EXPECT_EQ(grid.ColumnOrder()->StrValue(), u"2,1,0");
  EXPECT_EQ(grid.ColumnPosition(2), 0);
  EXPECT_EQ(grid.ColumnPosition(0), 2);
  EXPECT_EQ(grid.ColumnAtPosition(0), 2);
  // A column hidden before the reset comes back with it, so the count is 3 again without a
  // separate call to show it.
  grid.HideColumn(1);
  grid.ResetColumnOrder();
  EXPECT_EQ(grid.ColCount(), 3);
  for (int32_t c = 0; c < 3; ++c) EXPECT_EQ(grid.Cells(c, 2), CellName(c, 2)) << c;
  EXPECT_EQ(grid.ColumnOrder()->StrValue(), u"0,1,2");
}

// A column hidden before the first move keeps its place in the order the
// columns had: resetting the order after moves among the shown columns puts
// every column back, the hidden one shown where it was.
TEST_F(ColumnOrderTest, ResetColumnOrderPutsBackColumnsHiddenBeforeTheFirstMove) {
  struct Move {
    int32_t From, To;
  };
  struct Case {
    const char* Name;
    int32_t Hidden;
    std::vector<Move> Moves;  // displayed columns
  };
  // Moves count shown columns only. With column 2 of five hidden, the shown ones are 0,1,3,4; the
  // move {3,0} gives 4,0,1,3 and {1,3} then gives 4,1,3,0.
  const Case cases[] = {
      {"a middle column hidden, a column moved past it", 1, {{1, 3}}},
      {"a middle column hidden, the first column moved to the end", 1, {{0, 3}}},
      {"a middle column hidden, two moves", 2, {{3, 0}, {1, 3}}},
      {"the last column hidden", 4, {{0, 3}}},
      {"the first column hidden", 0, {{3, 0}, {2, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Build(5, 2);
    // Emptying the order drops what the previous case left in the same grid and lets the first
    // move come after the hide.
    grid.ColumnOrder()->Clear();
    grid.HideColumn(c.Hidden);
    for (const Move& move : c.Moves) grid.MoveColumn(move.From, move.To);
    grid.ResetColumnOrder();
    ASSERT_EQ(grid.ColCount(), 5);
    for (int32_t col = 0; col < 5; ++col) EXPECT_EQ(grid.Cells(col, 1), CellName(col, 1)) << col;
    EXPECT_EQ(grid.ColumnOrder()->StrValue(), u"0,1,2,3,4");
  }
}

TEST_F(ColumnOrderTest, AnOrderNeverUsedStaysAsItIs) {
  Build(3, 2);
  grid.ColumnOrder()->Clear();
  EXPECT_EQ(grid.ColumnPosition(2), 2);
  grid.MoveColumn(0, 2);
  // Clearing drops the record of the move, so the reset has nothing to undo; it still ends with an
  // order of three entries.
  grid.ColumnOrder()->Clear();
  grid.ResetColumnOrder();
  EXPECT_EQ(grid.Cells(2, 1), u"c0r1");  // nothing moves back
  EXPECT_EQ(grid.ColumnOrder()->Count(), 3);
}

TEST_F(ColumnOrderTest, ColumnByHeaderFindsTheLeftmostExactText) {
  Build(4, 2);
  grid.SetCells(1, 0, u"Age");
  grid.SetCells(3, 0, u"Age");
  grid.HideColumn(1);
  struct Case {
    const char16_t* text;
    int32_t col;
  };
  // Results are real column numbers: hidden column 1 still wins over column 3, and c2r0 gives 2
  // although it shows at position 1. Letter case counts, and a text not found gives -1.
  for (const Case& c : {Case{u"Age", 1}, Case{u"age", -1}, Case{u"Length", -1}, Case{u"c2r0", 2}})
    EXPECT_EQ(grid.ColumnByHeader(c.text), c.col) << c.col;
}

TEST_F(ColumnOrderTest, WideCellsReadAndWriteTheCellText) {
  Build(2, 2);
  grid.SetWideCells(1, 1, u"Äsche \u0434\u043E");
  EXPECT_EQ(grid.Cells(1, 1), u"Äsche \u0434\u043E");
  EXPECT_EQ(grid.WideCells(1, 1), grid.Cells(1, 1));
}

}  // namespace
