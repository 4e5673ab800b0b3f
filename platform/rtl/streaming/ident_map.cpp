#include "platform/rtl/streaming/ident_map.h"

#include "platform/rtl/streaming/name_lookup.h"

namespace {
char16_t FoldAsciiLetter(char16_t c) { return c >= u'a' && c <= u'z' ? char16_t(c - u'a' + u'A') : c; }
}  // namespace

bool IdentToInt(const String& ident, int32_t& value, TIdentMap map) { return FindIdentValue(ident, map, value); }

bool IntToIdent(int32_t value, String& ident, TIdentMap map) {
  const char16_t* name = FindValueIdent(value, map);
  if (name) ident = name;
  return name != nullptr;
}

bool SameIdent(std::u16string_view a, std::u16string_view b) {
  // A name read back is mostly spelt as declared, and most others differ in
  // length: both are seen without comparing letter by letter.
  if (a.size() != b.size()) return false;
  if (a == b) return true;
  for (size_t i = 0; i < a.size(); ++i)
    if (FoldAsciiLetter(a[i]) != FoldAsciiLetter(b[i])) return false;
  return true;
}

bool SameIdent(std::u16string_view a, const char16_t* b) {
  // Table names mostly differ from the name read in their first letters.
  size_t i = 0;
  for (; i < a.size(); ++i)
    if (b[i] == 0 || (a[i] != b[i] && FoldAsciiLetter(a[i]) != FoldAsciiLetter(b[i]))) return false;
  return b[i] == 0;
}

bool FindIdentValue(std::u16string_view ident, TIdentMap map, int32_t& value) {
  for (const TIdentMapEntry& entry : map)
    if (SameIdent(ident, entry.Name)) {
      value = entry.Value;
      return true;
    }
  return false;
}

const char16_t* FindValueIdent(int64_t value, TIdentMap map) {
  for (const TIdentMapEntry& entry : map)
    if (entry.Value == value) return entry.Name;
  return nullptr;
}
