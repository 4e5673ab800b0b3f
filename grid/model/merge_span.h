#pragma once
// How far a merged area's span reaches among the lines (columns or rows)
// that exist: a span read from a record may be any number.
#include <algorithm>
#include <cstdint>

// The part of Span from line First that stays among the Count lines 0 ..
// Count - 1, no shorter than 0.
inline int32_t SpanWithin(int32_t First, int32_t Span, int32_t Count) {
  const int64_t last = std::clamp<int64_t>(int64_t{First} + Span, First, std::max<int64_t>(First, int64_t{Count} - 1));
  return static_cast<int32_t>(last - First);
}
