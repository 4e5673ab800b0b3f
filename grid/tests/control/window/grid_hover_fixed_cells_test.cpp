// HoverFixedCells decides which fixed cells light up under the mouse; cell
// borders are asked for only when a handler is assigned.
#include <gtest/gtest.h>

#include "grid/control/core/grid_control.h"

TEST(GridHoverFixedCellsTest, EachSettingLightsUpItsFixedCellsOnly) {
  struct Case {
    THoverFixedCells setting;
    bool fixedColumnCell, fixedRowCell, normalCell;
  };
  // The last case casts a number just past hfFixedColumns: a setting that matches no known value
  // lights up nothing.
  const Case cases[] = {{hfNone, false, false, false},
                        {hfAll, true, true, false},
                        {hfFixedRows, false, true, false},
                        {hfFixedColumns, true, false, false},
                        {static_cast<THoverFixedCells>(hfFixedColumns + 1), false, false, false}};
  // One grid serves all cases, so each setting must also undo what the one before lit up.
  TRevUvarorEvur grid(nullptr);
  grid.SetColCount(5);
  grid.SetRowCount(5);
  grid.SetFixedCols(1);
  grid.SetFixedRows(1);
  for (const Case& c : cases) {
    grid.SetHoverFixedCells(c.setting);
    // Arguments are column, then row. With one fixed column and one fixed row, (0, 3) lies only in
    // the column and (3, 0) only in the row.
    EXPECT_EQ(grid.IsHoverFixedCell(0, 3), c.fixedColumnCell) << int(c.setting);
    EXPECT_EQ(grid.IsHoverFixedCell(3, 0), c.fixedRowCell) << int(c.setting);
    EXPECT_EQ(grid.IsHoverFixedCell(3, 3), c.normalCell) << int(c.setting);
  }
}

TEST(GridHoverFixedCellsTest, CellBordersCountOnlyWithAHandler) {
  TRevUvarorEvur grid(nullptr);
  EXPECT_FALSE(grid.HasCellBorders());
  // The handler does nothing: being assigned is enough.
  grid.OnGetCellBorder = [](TObject*, int32_t, int32_t, TPen*, TCellBorders&) {};
  EXPECT_TRUE(grid.HasCellBorders());
}
