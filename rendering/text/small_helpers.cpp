/*
 * Independent helpers without shared state; the position functions all rest on Pos and differ in
 * letter case and in how they treat pos.
 */
#include "rendering/text/small_helpers.h"

#include <algorithm>

#include "platform/rtl/number_format.h"
#include "platform/rtl/string_utils.h"

int32_t LargerInt(int32_t a, int32_t b) { return std::max(a, b); }

int32_t SmallerInt(int32_t a, int32_t b) { return std::min(a, b); }

int32_t ApplySizeLimits(int32_t value, int32_t min, int32_t max) {
  if (min == max) return value;
  if (min > 0 && value < min) value = min;
  // Applied last, so max wins over a larger min: value 5 with min 10 and max 8 gives 8.
  if (max > 0 && value > max) value = max;
  return value;
}

bool CellInGridRect(const TGridRect& rect, int32_t col, int32_t row) { return rect.Contains(col, row); }

// Unlike FindCharPos, this sets pos to 0 when nothing is found.
int32_t FindSubPos(const String& sub, const String& text, int32_t& pos) { return pos = Pos(sub, text); }

int32_t FindCharPos(char16_t c, const String& text, int32_t& pos) {
  const int32_t found = FirstCharPos(c, text);
  if (found != 0) pos = found;
  return found;
}

int32_t FirstCharPos(char16_t c, const String& text) { return Pos(String(1, c), text); }

int32_t UpperTextPos(const String& sub, const String& text) { return Pos(sub, UpperCase(text)); }

int32_t WideTextPos(const String& sub, const String& text) { return Pos(sub, text); }

void TakeLeadingField(String& text, const String& delimiter, String& field) {
  const int32_t at = Pos(delimiter, text);
  if (at == 0) {
    field.clear();
    return;
  }
  // For "ab;cd" the delimiter is at 3: two characters go to field, three are erased and "cd"
  // stays.
  field = text.substr(0, size_t(at - 1));
  text.erase(0, std::min(text.size(), size_t(at)));
}

String ConcatAllStrings(const TStrings& list) {
  String result;
  for (int32_t i = 0; i < list.Count(); ++i) result += list.Strings(i);
  return result;
}

void MaskAllChars(String& text, char16_t c) { std::fill(text.begin(), text.end(), c); }

String ColorToHtmlHex(TColor color) {
  const auto value = static_cast<uint32_t>(color);
  // The lowest byte is written first and the top byte is ignored: 0x336699 gives "996633".
  return IntToHex(value & 0xFF, 2) + IntToHex((value >> 8) & 0xFF, 2) + IntToHex((value >> 16) & 0xFF, 2);
}
