#pragma once
// Room for a text written row by row, sized after its first row: the rows
// still to come, with a margin, are made room for at once, so that a large
// text is not copied again and again as it grows. Room that is never written
// is never touched.
#include <cstddef>
#include <cstdint>

#include "platform/rtl/strings.h"

inline void MakeRoomForRowsLike(String& text, size_t rowLength, int64_t rowsToCome) {
  if (rowsToCome > 0) text.reserve(text.size() + rowLength * (static_cast<size_t>(rowsToCome) * 3 / 2) + 4096);
}
