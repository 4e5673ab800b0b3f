// The insertion lines that column and row moving and sizing draw over the grid.
#include <algorithm>

#include "grid/control/core/grid_control.h"
#include "grid/control/frame/drag_line.h"

void TRevUvarorEvur::DrawVertDragLine(int32_t X) {
  const TRect last = CellRectAbs(0, RowCount() - 1);
  DrawXorDragLine(*Canvas(), {X, 0}, {X, std::max(Height(), last.Bottom)});
}

void TRevUvarorEvur::DrawHorzDragLine(int32_t Y) {
  const TRect last = CellRectAbs(ColCount() - 1, 0);
  DrawXorDragLine(*Canvas(), {0, Y}, {std::max(Width(), last.Right), Y});
}
