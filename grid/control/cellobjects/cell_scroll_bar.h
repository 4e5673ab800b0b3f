#pragma once
// The scroll bar a cell shows when its content scrolls.
#include <cstdint>

#include "platform/system/geometry.h"

// Its width: the room the cell keeps for it at its right edge.
constexpr int32_t kCellScrollBarWidth = 17;

// Where the grid's one scroll bar control sits on a cell: at its right edge,
// inside the grid lines; a right-to-left grid shows that edge mirrored, at
// the cell's left end.
inline TRect CellScrollBarBounds(const TRect& Cell, int32_t GridLineWidth, bool RightToLeft) {
  if (RightToLeft)
    return {Cell.Left + GridLineWidth, Cell.Top + GridLineWidth, Cell.Left + GridLineWidth + kCellScrollBarWidth,
            Cell.Bottom - GridLineWidth};
  return {Cell.Right - kCellScrollBarWidth - GridLineWidth, Cell.Top + GridLineWidth, Cell.Right - GridLineWidth,
          Cell.Bottom - GridLineWidth};
}
