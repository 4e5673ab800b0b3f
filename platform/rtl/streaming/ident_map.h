#pragma once
// Integer values with names, such as the named colours: an integer property
// that has such a table is streamed as the name when its value has one.
#include <cstdint>
#include <span>

#include "platform/rtl/strings.h"

struct TIdentMapEntry {
  int32_t Value;
  const char16_t* Name;
};
using TIdentMap = std::span<const TIdentMapEntry>;

// The value of the entry named ident (ignoring ASCII case); false when none.
bool IdentToInt(const String& ident, int32_t& value, TIdentMap map);
// The name of the first entry holding value; false when none.
bool IntToIdent(int32_t value, String& ident, TIdentMap map);
