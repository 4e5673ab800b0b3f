#include "platform/rtl/streaming/ident_map.h"

#include "platform/rtl/string_utils.h"

namespace {

char16_t FoldAscii(char16_t c) { return c >= u'a' && c <= u'z' ? char16_t(c - u'a' + u'A') : c; }

// SameText against a table name, without making a string of it.
bool SameIdent(const String& ident, const char16_t* name) {
  size_t i = 0;
  for (; i < ident.size(); ++i)
    if (name[i] == 0 || FoldAscii(ident[i]) != FoldAscii(name[i])) return false;
  return name[i] == 0;
}

}  // namespace

bool IdentToInt(const String& ident, int32_t& value, TIdentMap map) {
  for (const TIdentMapEntry& entry : map)
    if (SameIdent(ident, entry.Name)) {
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
