/*
 * Turns colour text into TColor values, by looking up a name or by reading three hexadecimal
 * pairs. Neither way reports an error: an unknown name or a missing pair counts as 0, so a caller
 * cannot tell a misspelt name from black.
 */
#include "rendering/markup/markup_colors.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace {

struct TNamedColor {
  std::u16string_view Name;
  TColor Value;
};

// The lookup compares exactly, so new names must be entered in lower case. The array size has to
// grow with the list: surplus slots would hold an empty name, which an empty text would then
// match.
constexpr std::array<TNamedColor, 40> kNamedColors = {{
    {u"clred", clRed},
    {u"clblack", clBlack},
    {u"clblue", clBlue},
    {u"clgreen", clGreen},
    {u"claqua", clAqua},
    {u"clyellow", clYellow},
    {u"clfuchsia", clFuchsia},
    {u"clwhite", clWhite},
    {u"cllime", clLime},
    {u"clsilver", clSilver},
    {u"clgray", clGray},
    {u"clolive", clOlive},
    {u"clnavy", clNavy},
    {u"clpurple", clPurple},
    {u"clteal", clTeal},
    {u"clmaroon", clMaroon},
    {u"clbackground", clBackground},
    {u"clactivecaption", clActiveCaption},
    {u"clinactivecaption", clInactiveCaption},
    {u"clmenu", clMenu},
    {u"clwindow", clWindow},
    {u"clwindowframe", clWindowFrame},
    {u"clmenutext", clMenuText},
    {u"clwindowtext", clWindowText},
    {u"clcaptiontext", clCaptionText},
    {u"clactiveborder", clActiveBorder},
    {u"clinactiveborder", clInactiveBorder},
    {u"clappworkspace", clAppWorkSpace},
    {u"clhighlight", clHighlight},
    {u"clhighlighttext", clHighlightText},
    {u"clbtnface", clBtnFace},
    {u"clbtnshadow", clBtnShadow},
    {u"clgraytext", clGrayText},
    {u"clbtntext", clBtnText},
    {u"clinactivecaptiontext", clInactiveCaptionText},
    {u"clbtnhighlight", clBtnHighlight},
    {u"cl3ddkshadow", cl3DDkShadow},
    {u"cl3dlight", cl3DLight},
    {u"clinfotext", clInfoText},
    {u"clinfobk", clInfoBk},
}};

int32_t HexDigit(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  // 'A' has code 65, so it gives 10, and 'F' gives 15.
  if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z')) return c - 55;
  return 0;
}

}  // namespace

TColor MarkupColorByName(const String& name) {
  for (const TNamedColor& color : kNamedColors)
    if (color.Name == name) return color.Value;
  return 0;
}

int32_t HexPairValue(const String& pair) {
  if (pair.size() < 2) return 0;
  // "1F" gives 1 * 16 + 15 = 31.
  return HexDigit(pair[0]) * 16 + HexDigit(pair[1]);
}

TColor MarkupHexColor(const String& text) {
  // Position 0 is skipped as the place of the "#". The bounds test is needed because substr throws
  // for a start beyond the end.
  auto pair = [&](size_t at) { return HexPairValue(at < text.size() ? text.substr(at, 2) : String()); };
  // "#FF8000" gives 255 + 128 * 256 + 0 = 33023.
  return pair(1) + pair(3) * 256 + pair(5) * 65536;
}
