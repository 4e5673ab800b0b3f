#pragma once
// The fixed column (row) whose right (bottom) border lies near a client
// position: a border lies at the sum of the sizes before it, one pixel of
// line per column or row, plus its own size.
#include <cstdint>
#include <cstdlib>

// How near a fixed column's (row's) border the pointer sizes it.
inline constexpr int32_t kFixedSizingMargin = 3;

// The first of Count fixed columns (rows) whose border lies less than
// kFixedSizingMargin from Pos; -1 for none.
template <class SizeOf>
int32_t FixedBorderNear(int32_t Count, int32_t Pos, SizeOf sizeOf) {
  int32_t edge = 0;
  for (int32_t i = 0; i < Count; ++i) {
    const int32_t border = edge + sizeOf(i);
    if (std::abs(Pos - border) < kFixedSizingMargin) return i;
    edge = border + 1;
  }
  return -1;
}
