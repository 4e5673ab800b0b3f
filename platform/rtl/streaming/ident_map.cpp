#include "platform/rtl/streaming/ident_map.h"

#include "platform/rtl/string_utils.h"

bool IdentToInt(const String& ident, int32_t& value, TIdentMap map) {
  for (const TIdentMapEntry& entry : map)
    if (SameText(ident, entry.Name)) {
      value = entry.Value;
      return true;
    }
  return false;
}

bool IntToIdent(int32_t value, String& ident, TIdentMap map) {
  for (const TIdentMapEntry& entry : map)
    if (entry.Value == value) {
      ident = entry.Name;
      return true;
    }
  return false;
}
