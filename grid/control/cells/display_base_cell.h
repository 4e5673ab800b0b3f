#pragma once
// The base cell of a cell given in display columns, again in display
// columns: merged areas are kept by real column, so the mapping goes there
// and back.
#include "grid/control/core/grid_control.h"

inline TPoint DisplayBaseCell(const TRevUvarorEvur& grid, int32_t ACol, int32_t ARow) {
  const TPoint base = grid.BaseCell(grid.DisplToRealCol(ACol), ARow);
  return {grid.RealToDisplCol(base.x), base.y};
}
