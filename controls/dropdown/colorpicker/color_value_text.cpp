/*
 * Resolves the colour once and picks the text for the style; cvtHex alone formats the unresolved
 * value, and cvtWebName falls back on HtmlText for colours without a name.
 */
#include "controls/dropdown/colorpicker/color_value_text.h"

#include "controls/dropdown/colorpicker/web_color_names.h"
#include "platform/rtl/number_format.h"

namespace {

String HtmlText(TColor rgb) {
  // TColor keeps red in its lowest byte, so the channels are written one by one: 0x0000FF gives
  // "#FF0000".
  return u"#" + IntToHex(GetRValue(rgb), 2) + IntToHex(GetGValue(rgb), 2) + IntToHex(GetBValue(rgb), 2);
}

}  // namespace

String ColorValueText(TColor color, TColorValueText style) {
  const TColor rgb = ColorToRGB(color);
  switch (style) {
    case cvtNone: return String();
    case cvtHex: return IntToHex(static_cast<uint32_t>(color), 6);
    case cvtWebName: {
      String name;
      return WebColorName(rgb, name) ? name : HtmlText(rgb);
    }
    case cvtRGB:
      return u"Red:" + IntToStr(GetRValue(rgb)) + u",Green:" + IntToStr(GetGValue(rgb)) + u",Blue:" +
             IntToStr(GetBValue(rgb));
    case cvtHTML: return HtmlText(rgb);
  }
  return String();
}
