/*
 * Measures line-end glyphs singly by their ABC widths and keeps the largest overhang.
 */
#include "grid/control/painting/text/trailing_overhang.h"

#include <algorithm>

#include "platform/graphics/fonts.h"

namespace {

bool EndsLine(char16_t C) { return C == u'\n' || C == u'\r'; }

}  // namespace

int32_t TrailingOverhang(HDC DC, const String& Text) {
  int32_t overhang = 0;
  for (size_t i = 0; i < Text.size(); ++i) {
    if (EndsLine(Text[i]) || (i + 1 < Text.size() && !EndsLine(Text[i + 1]))) continue;
    ABC widths;
    // A negative abcC is ink past the advance, so -1 counts as 1; a failed call adds nothing.
    if (GetCharABCWidths(DC, Text[i], Text[i], &widths)) overhang = std::max(overhang, -widths.abcC);
  }
  return overhang;
}
