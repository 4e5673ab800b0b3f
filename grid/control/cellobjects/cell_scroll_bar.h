#pragma once
// The scroll bar a cell shows when its content scrolls.
#include <cstdint>

// Its width: the room the cell keeps for it at its right edge.
constexpr int32_t kCellScrollBarWidth = 17;
