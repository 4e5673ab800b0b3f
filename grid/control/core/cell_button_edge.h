#pragma once
// Buttons in a cell (the filter button, the drop-down button of a header)
// sit at the cell's right edge as it is laid out; a right-to-left grid
// shows that edge mirrored, at the cell's left end on screen.
#include <cstdint>

#include "platform/system/geometry.h"

// How far the client x lies inside Cell from the edge its buttons sit at.
inline int32_t InsetFromButtonEdge(const TRect& Cell, int32_t X, bool RightToLeft) {
  return RightToLeft ? X - Cell.Left + 1 : Cell.Right - X;
}

// The client left of something Width wide that hangs from Cell's button edge
// and reaches Reach pixels into the cell from there.
inline int32_t LeftFromButtonEdge(const TRect& Cell, int32_t Reach, int32_t Width, bool RightToLeft) {
  return RightToLeft ? Cell.Left + Reach - Width : Cell.Right - Reach;
}

// Where Rect, placed in Cell as laid out, shows on screen: a grid read right
// to left paints its cells' content through a mirrored canvas.
inline TRect MirroredInCell(const TRect& Cell, bool RightToLeft, const TRect& Rect) {
  if (!RightToLeft) return Rect;
  return TRect{Cell.Left + Cell.Right - Rect.Right, Rect.Top, Cell.Left + Cell.Right - Rect.Left, Rect.Bottom};
}
