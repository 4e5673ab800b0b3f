#pragma once
// A shown form with a focused string grid, and helpers to reach its cells.
#include "platform/tests/ui/control_test_support.h"
#include "platform/ui/grids/string_grid.h"

class GridTest : public ControlTest {
 protected:
  // A grid of cols x rows at the form's top left, focused.
  template <class Grid = TStringGrid>
  Grid* MakeGrid(int32_t cols, int32_t rows, TRect bounds = Rect(0, 0, 340, 200)) {
    auto* grid = Add<Grid>(bounds);
    grid->SetColCount(cols);
    grid->SetRowCount(rows);
    ShowForm();
    grid->SetFocus();
    Driver.RunUntilIdle();
    return grid;
  }
  // The screen point at the middle of a cell.
  static TPoint CellCenter(TCustomGrid* grid, int32_t col, int32_t row) {
    TRect r = grid->CellRect(col, row);
    return grid->ClientToScreen({(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2});
  }
  static TPoint ClientPoint(TCustomGrid* grid, int32_t x, int32_t y) { return grid->ClientToScreen({x, y}); }
};
