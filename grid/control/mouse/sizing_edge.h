#pragma once
// Measuring a column that the class library sizes from the pointer: its
// sizing edge is its right edge as laid out, which a right-to-left grid
// shows at the cell's left end; widths grow away from the cell either way.
#include <cstdint>

#include "platform/system/geometry.h"

// The x of the left-to-right layout that a client x shows: a right-to-left
// grid shows layout x at ClientWidth - 1 - x.
inline int32_t ClientToLayoutX(int32_t X, int32_t ClientWidth, bool RightToLeft) {
  return RightToLeft ? ClientWidth - 1 - X : X;
}

// How far the client x lies past the sizing edge of Cell.
inline int32_t PastSizingEdge(const TRect& Cell, int32_t X, bool RightToLeft) {
  return RightToLeft ? Cell.Left - 1 - X : X - Cell.Right;
}

// The width Cell takes with the pointer at the client x, the press having
// been Offset past its sizing edge.
inline int32_t WidthAtPointer(const TRect& Cell, int32_t X, int32_t Offset, bool RightToLeft) {
  return RightToLeft ? Cell.Right - 1 - X - Offset : X - Cell.Left - Offset;
}
