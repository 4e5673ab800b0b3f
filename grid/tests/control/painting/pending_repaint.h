#pragma once
// Whether the grid's pending repaint covers a displayed cell.
#include "grid/control/core/grid_control.h"
#include "platform/ui/windowing/painting.h"

inline bool RepaintCovers(TRevUvarorEvur* grid, int32_t ACol, int32_t ARow) {
  TRect dirty;
  if (!GetUpdateRect(grid->Handle(), &dirty, FALSE)) return false;
  const TRect shown = grid->CellRect(ACol, ARow);
  return dirty.Left <= shown.Left && dirty.Top <= shown.Top && dirty.Right >= shown.Right &&
         dirty.Bottom >= shown.Bottom;
}
