/*
 * Splits each UTF-16 unit into two characters behind a marker prefix and joins them again; a text
 * without the marker passes through unpacking untouched.
 */
#include "grid/model/wide_text.h"

namespace {
constexpr char16_t kPrefix[] = u"|\\";
constexpr size_t kPrefixLength = 2;
}  // namespace

String PackWideText(const String& ws) {
  String packed(kPrefix);
  packed.reserve(kPrefixLength + 2 * ws.size());
  for (char16_t unit : ws) {
    // U+20AC becomes the characters 0x20 and 0xAC.
    packed.push_back(static_cast<char16_t>(unit >> 8));
    packed.push_back(static_cast<char16_t>(unit & 0xFF));
  }
  return packed;
}

// A text shorter than the prefix never matches, so the size subtraction in UnpackWideText cannot
// wrap below zero.
bool IsPackedWideText(const String& s) { return s.compare(0, kPrefixLength, kPrefix) == 0; }

String UnpackWideText(const String& s) {
  if (!IsPackedWideText(s)) return s;
  String wide;
  wide.reserve((s.size() - kPrefixLength) / 2);
  for (size_t i = kPrefixLength; i + 1 < s.size(); i += 2)
    wide.push_back(static_cast<char16_t>((s[i] * 256u + s[i + 1]) & 0xFFFF));
  return wide;
}
