/*
 * Measures a text with DrawText and shortens it by measuring ever shorter candidates.
 */
#include "controls/dropdown/appearance/text_measuring.h"

#include "platform/graphics/draw_text.h"

namespace {

constexpr char16_t kEllipsis[] = u"...";

}  // namespace

TSize GetTextSize(TCanvas* canvas, const String& text) {
  HDC dc = text.empty() || !canvas ? nullptr : canvas->RealizedHandle();
  if (!dc) return {};
  TRect box{0, 0, 1000, 500};
  // DT_CALCRECT draws nothing and resizes box to the text.
  DrawText(dc, text, &box, DT_CALCRECT | DT_SINGLELINE);
  return {box.Right, box.Bottom};
}

String ShortenText(TCanvas* canvas, const String& text, int32_t maxWidth, bool addEllipsis) {
  if (text.empty() || GetTextSize(canvas, text).cx <= maxWidth) return text;
  const String tail = addEllipsis ? kEllipsis : u"";
  // The test comes before the decrement, so "abcd" is tried with 3, 2, 1 and 0 characters kept and
  // the unsigned counter never wraps inside the loop.
  for (size_t keep = text.size(); keep-- > 0;) {
    String candidate = text.substr(0, keep) + tail;
    if (GetTextSize(canvas, candidate).cx < maxWidth) return candidate;
  }
  return tail;
}
