/*
 * Converts colours to and from text through one static table, for display and for form data.
 * Lookups in both directions hand kColors to the shared ident-map helpers. ColorToString and
 * StringToColor fall back to a number when the table has no match, while ReadColorValue picks name
 * or number from the kind of the next stored value.
 */
#include "platform/graphics/color_names.h"

#include "platform/rtl/number_format.h"
#include "platform/rtl/number_parse.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/messages.h"
#include "platform/rtl/streaming/reader.h"

namespace {
// clLtGray and clDkGray have no entry because they equal clSilver and clGray: 0xC0C0C0 is written
// as clSilver, and the text "clLtGray" is not found here.
constexpr TIdentMapEntry kColors[] = {
    {clBlack, u"clBlack"},
    {clMaroon, u"clMaroon"},
    {clGreen, u"clGreen"},
    {clOlive, u"clOlive"},
    {clNavy, u"clNavy"},
    {clPurple, u"clPurple"},
    {clTeal, u"clTeal"},
    {clGray, u"clGray"},
    {clSilver, u"clSilver"},
    {clRed, u"clRed"},
    {clLime, u"clLime"},
    {clYellow, u"clYellow"},
    {clBlue, u"clBlue"},
    {clFuchsia, u"clFuchsia"},
    {clAqua, u"clAqua"},
    {clWhite, u"clWhite"},
    {clMoneyGreen, u"clMoneyGreen"},
    {clSkyBlue, u"clSkyBlue"},
    {clCream, u"clCream"},
    {clMedGray, u"clMedGray"},
    {clActiveBorder, u"clActiveBorder"},
    {clActiveCaption, u"clActiveCaption"},
    {clAppWorkSpace, u"clAppWorkSpace"},
    {clBackground, u"clBackground"},
    {clBtnFace, u"clBtnFace"},
    {clBtnHighlight, u"clBtnHighlight"},
    {clBtnShadow, u"clBtnShadow"},
    {clBtnText, u"clBtnText"},
    {clCaptionText, u"clCaptionText"},
    {clDefault, u"clDefault"},
    {clGradientActiveCaption, u"clGradientActiveCaption"},
    {clGradientInactiveCaption, u"clGradientInactiveCaption"},
    {clGrayText, u"clGrayText"},
    {clHighlight, u"clHighlight"},
    {clHighlightText, u"clHighlightText"},
    {clHotLight, u"clHotLight"},
    {clInactiveBorder, u"clInactiveBorder"},
    {clInactiveCaption, u"clInactiveCaption"},
    {clInactiveCaptionText, u"clInactiveCaptionText"},
    {clInfoBk, u"clInfoBk"},
    {clInfoText, u"clInfoText"},
    {clMenu, u"clMenu"},
    {clMenuBar, u"clMenuBar"},
    {clMenuHighlight, u"clMenuHighlight"},
    {clMenuText, u"clMenuText"},
    {clNone, u"clNone"},
    {clScrollBar, u"clScrollBar"},
    {cl3DDkShadow, u"cl3DDkShadow"},
    {cl3DLight, u"cl3DLight"},
    {clWindow, u"clWindow"},
    {clWindowFrame, u"clWindowFrame"},
    {clWindowText, u"clWindowText"},
};
}  // namespace

TIdentMap ColorIdentMap() { return kColors; }

bool IdentToColor(const String& ident, TColor& color) { return IdentToInt(ident, color, kColors); }

bool ColorToIdent(TColor color, String& ident) { return IntToIdent(color, ident, kColors); }

String ColorToString(TColor color) {
  String name;
  if (ColorToIdent(color, name)) return name;
  // The unsigned cast keeps the bit pattern of a negative value; an unnamed 0x123456 gives
  // "$00123456".
  return u"$" + IntToHex(static_cast<uint32_t>(color), 8);
}

TColor StringToColor(const String& text) {
  TColor color = 0;
  if (IdentToColor(text, color)) return color;
  // Names are tried first, so only text missing from the table reaches the integer parser.
  return StrToInt(text);
}

void GetColorValues(const std::function<void(const String& name)>& proc) {
  for (const TIdentMapEntry& entry : kColors) proc(entry.Name);
}

TColor ReadColorValue(TReader& reader) {
  // The kind decides which read call fits, so it is checked before anything is read.
  if (reader.NextValue() != vaIdent) return static_cast<TColor>(reader.ReadInteger());
  TColor color = clBlack;
  // clBlack above is only an initial value; an unknown name throws instead of returning it.
  if (!IdentToColor(reader.ReadIdent(), color)) throw EReadError(Messages::SInvalidPropertyValue);
  return color;
}
