#pragma once
// The cell ranges the grid's bulk operations cover: every cell, or the normal
// cells between the fixed columns and rows, the fixed right columns and the
// fixed footer rows.
#include "grid/control/core/grid_control.h"

inline TGridRect NormalCellRange(const TRevUvarorEvur& grid) {
  return {grid.FixedCols(), grid.FixedRows(), grid.ColCount() - grid.FixedRightCols() - 1,
          grid.RowCount() - grid.FixedFooters() - 1};
}

inline TGridRect CellRange(const TRevUvarorEvur& grid, bool DoFixed) {
  return DoFixed ? TGridRect{0, 0, grid.ColCount() - 1, grid.RowCount() - 1} : NormalCellRange(grid);
}
