#pragma once
// How far a node reaches: its span as stored, held to the rows a grid can
// have. A span written past every row (by hand, or read from a damaged cell
// stream) then reaches to the last row instead of past the row numbers.
#include <algorithm>
#include <cstdint>

#include "grid/model/cell_graphic.h"
#include "platform/ui/grids/grid_types.h"

inline int32_t NodeSpanOf(const TCellGraphic& Node) {
  return std::clamp(Node.CellIndex(), -kGridRowRoom, kGridRowRoom);
}
