#pragma once
// The number formats every workbook knows without a FORMAT record (ids 0 to
// 49). The short date formats (ids 14 and 22) follow the engine's thread
// locale.
#include <cstdint>

#include "platform/rtl/strings.h"

inline constexpr int32_t FirstBuiltInFormat = 0;
inline constexpr int32_t LastBuiltInFormat = 49;

// The text of a built-in id; the empty text for ids without one (0 is the
// general format) and for ids outside 0..49.
String BuiltInFormat(int32_t FormatId);
