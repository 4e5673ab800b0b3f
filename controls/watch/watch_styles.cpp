// The clock's twelve look presets and its colours for the component styles.
#include <array>
#include <cmath>
#include <optional>

#include "controls/watch/daz_watch.h"

namespace {

// nearbyint follows the current rounding mode, by default nearest with ties to even: 27.78 gives
// 28 where a plain cast would give 27, and 2.5 gives 2.
int32_t Round(double value) { return static_cast<int32_t>(std::nearbyint(value)); }

// Sets a font's face and, where given, its size, style and colour.
void SetFace(TFont* font, const char16_t* name, std::optional<int32_t> size = {}, TFontStyles style = {},
             std::optional<TColor> color = {}) {
  font->SetName(name);
  // An omitted size leaves the font's present size alone, so the result then depends on what was
  // set before the call.
  if (size) font->SetSize(*size);
  // Unlike size and colour, the style is written on each call: leaving the argument out clears any
  // bold or italic an earlier preset set.
  font->SetStyle(style);
  if (color) font->SetColor(*color);
}

const TFontStyles kBold{fsBold};

// One row of the colour table. Rows are filled by position, so moving a field, or adding one in
// the middle, shifts the meaning of the values in all sixteen rows.
struct TWatchStyleColors {
  // HandsAndMarks feeds four properties (hour and minute marks, hour and minute hands) and
  // PointerShadows two. Background and BackgroundTo are the two ends of the fill; a row that
  // repeats one value in both has a single background colour.
  TColor AMPMBorder, AMPM, Background, BackgroundTo, Border, CenterPointBorder, CenterPoint, HandsAndMarks,
      PointerShadows, SecondPointer;
};

// By TZUVStyle; the tsCustom row is never used.
constexpr std::array<TWatchStyleColors, 16> kStyleColors{{
    {0x962D00, 0xD68759, 0xFFD2AF, 0xFFD2AF, 0xD68759, 0xD68759, 0xD68759, 0xD68759, 0xFFFFFF, 0xFFFFFF},
    {0x962D00, 0xBDA4A5, 0xE6D8D8, 0xE6D8D8, 0xBDA4A5, 0xBDA4A5, 0xBDA4A5, 0xBDA4A5, 0xFFFFFF, 0xFFFFFF},
    {0x962D00, 0x82C0AF, 0xB9EAE1, 0xB9EAE1, 0x82C0AF, 0x82C0AF, 0x82C0AF, 0x82C0AF, 0xFFFFFF, 0xFFFFFF},
    {0x962D00, 0x808080, 0xF2F2F2, 0xF2F2F2, 0x808080, 0x808080, 0x808080, 0x808080, 0xFFFFFF, 0x808080},
    {0xF0DED0, 0xF0DED0, 0xFFEFE3, 0xFFEFE3, 0xF0DED0, 0xFFEFE3, 0xFFEFE3, 0x723708, 0xFFFFFF, 0x723708},
    {0xF2F1F0, 0x5C534C, 0x5C534C, 0x5C534C, 0xF2F1F0, 0xFFEFE3, 0xFFEFE3, 0xF2F1F0, 0xFFFFFF, 0xF2F1F0},
    {0x000000, clBtnFace, clBtnFace, clBtnFace, 0x000000, 0x000000, 0x000000, 0x000000, 0xFFFFFF, 0x000000},
    {0x7E9898, 0xF5F9FA, 0xF5F9FA, 0xF5F9FA, 0x7E9898, 0x7E9898, 0x7E9898, 0x7E9898, 0xFFFFFF, 0x7E9898},
    {clNone, clNone, clNone, clNone, clNone, clNone, clNone, clNone, clNone, clNone},
    {0xE8E0DB, 0xF8F4F1, 0xF8F4F1, 0xF8F4F1, 0xE8E0DB, 0xE8E0DB, 0x74706F, 0x74706F, 0xFFFFFF, 0x74706F},
    {0xFEDF9A, 0xFFFDF9, 0xFFFDF9, 0xFFFAF0, 0xFEDF9A, 0xFEDF9A, 0xFEDF9A, 0xFEDF9A, 0xFFFFFF, 0xFEDF9A},
    {0xFBD6B8, 0xFDFBFA, 0xFDFBFA, 0xFDF3EB, 0xFBD6B8, 0xFBD6B8, 0xFBD6B8, 0xFBD6B8, 0xFFFFFF, 0xFBD6B8},
    {0x808080, clBtnFace, clBtnFace, clBtnFace, 0x808080, 0x808080, 0x808080, 0x808080, 0xFFFFFF, 0x808080},
    {0xC7B29F, 0xF0DAC7, 0xFDF6EF, 0xFDF6EF, 0xC7B29F, 0xC7B29F, 0xC7B29F, 0xC7B29F, 0xFFFFFF, 0xC7B29F},
    {0xD2CDC8, 0xEDE5E0, 0xFFFFFF, 0xFFFFFF, 0xD2CDC8, 0xD2CDC8, 0xD2CDC8, 0xD2CDC8, 0xC0C0C0, 0xD2CDC8},
    {0x6D6D6D, 0x919191, 0xBFBFBF, 0xBFBFBF, 0x6D6D6D, 0x6D6D6D, 0x6D6D6D, 0x6D6D6D, 0xFFFFFF, 0x6D6D6D},
}};

}  // namespace

// Restyles this clock's own appearance. The work is in the free function, which needs only a
// TWatchAppearance and so can colour one without a control.
void TDazWatch::SetComponentStyle(TZUVStyle AStyle) { ApplyWatchComponentStyle(*FAppearance, AStyle); }

// Resets three colours to black, then copies one table row into the appearance. Shape, sizes, font
// faces and visibility are not written, so a component style can be laid over a preset from
// ApplyStylePreset; in the opposite order the preset overwrites the colours it names.
void ApplyWatchComponentStyle(TWatchAppearance& a, TZUVStyle AStyle) {
  // These three resets stand before the tsCustom test, so they reach tsCustom as well.
  a.SetCenterPointOuterBorderColor(0x000000);
  a.HourFont()->SetColor(0x000000);
  a.AMPMFont()->SetColor(0x000000);
  // Apart from the three resets, tsCustom keeps the colours already in the appearance; without
  // this return its table row would replace them with clNone.
  if (AStyle == tsCustom) return;
  // The enum value is the row index, so the order of TZUVStyle and of the rows must agree, and a
  // new style needs its own row at the matching place.
  const TWatchStyleColors& c = kStyleColors[AStyle];
  a.SetAMPMBorderColor(c.AMPMBorder);
  a.SetAMPMColor(c.AMPM);
  a.SetBackgroundColor(c.Background);
  a.SetBackgroundColorTo(c.BackgroundTo);
  a.SetBorderColor(c.Border);
  a.SetCenterPointBorderColor(c.CenterPointBorder);
  a.SetCenterPointColor(c.CenterPoint);
  a.SetHourColor(c.HandsAndMarks);
  a.SetMinuteColor(c.HandsAndMarks);
  a.SetHourPointer(c.HandsAndMarks);
  a.SetMinutePointer(c.HandsAndMarks);
  a.SetHourPointerShadow(c.PointerShadows);
  a.SetMinutePointerShadow(c.PointerShadows);
  a.SetSecondPointer(c.SecondPointer);
  // The light text must be set after the black resets at the top; placed before them it would be
  // lost.
  if (AStyle == tsOffice2007Obsidian) {
    a.AMPMFont()->SetColor(0xF2F1F0);
    a.HourFont()->SetColor(0xF2F1F0);
  }
}

// Writes one preset over the current settings. Nothing is reset first and a case sets only what it
// names, so the rest keeps its value: wsClassic names no shape or background, and applied after
// wsTower it leaves the rectangle and its gradient in place.
void TDazWatch::ApplyStylePreset(TWatchStyle style) {
  TWatchAppearance& a = *FAppearance;
  TFont* hourFont = a.HourFont();
  TFont* ampmFont = a.AMPMFont();
  // Used only by wsSuperNova and wsSports, which scale parts to the control. The size is read at
  // the time of the call, so set the bounds before applying either preset.
  const int32_t shorterSide = std::min(Width(), Height());
  // There is no default case: a value outside the twelve changes nothing.
  switch (style) {
    case wsClassic:
      SetFace(ampmFont, u"MS Sans Serif");
      // Bold is asked for explicitly because SetFace would otherwise clear it; the colour is left
      // out, so the numerals keep theirs.
      SetFace(hourFont, u"Comic Sans MS", 10, kBold);
      a.SetHourMarkLength(8);
      a.SetHourPointer(0x000000);
      a.SetHourPointerShadow(clBtnShadow);
      a.SetHourPointerSize(5);
      a.SetMinutePointerShadow(clBtnShadow);
      a.SetMinuteMarkLength(4);
      // This is the only preset that writes the animation settings; the others leave them as they
      // find them.
      SetAnimation(true);
      SetAnimationFactor(10);
      SetShowAMPM(true);
      SetShowNumbers(true);
      break;
    case wsTower:
      SetFace(ampmFont, u"MS Sans Serif");
      a.SetAMPMFrame(apRect);
      a.SetBorderWidth(1);
      a.SetBackgroundColor(0xB1F0FE);
      a.SetBackgroundColorTo(0x5BCCE8);
      a.SetBackgroundGradient(wgDiagonalForward);
      // TColor holds blue, green and red from the high byte to the low one, so 0x002BD5 is a
      // strong red: D5 red, 2B green, no blue.
      a.SetCenterPointColor(0x002BD5);
      a.SetCenterPointSize(6);
      // The empty braces stand for the size, which is therefore kept, and are needed to reach the
      // style and colour arguments.
      SetFace(hourFont, u"Century", {}, kBold, clWindowText);
      a.SetHourPointer(0x000000);
      a.SetHourPointerShadow(clBtnShadow);
      a.SetHourPointerSize(5);
      a.SetMinutePointerShadow(clBtnShadow);
      a.SetSecondPointer(0x002BD5);
      a.SetShape(wsRect);
      a.SetPointerStyle(psPointer);
      // Reads back the background set above, so it must stay below SetBackgroundColor: the AM/PM
      // fill becomes 0xB1F0FE rather than the colour of an earlier preset.
      a.SetAMPMColor(a.BackgroundColor());
      a.SetTickMarks(tmHours);
      // The AM/PM display is not switched here, unlike in the other eleven presets, so it stays on
      // or off as it was.
      SetShowNumbers(false);
      break;
    case wsFluorescent:
      SetFace(ampmFont, u"MS Sans Serif", 10, {}, clWindowText);
      a.SetAMPMFrame(apRoundRect);
      a.SetBorderColor(0xFF3E3E);
      a.SetBackgroundColor(0x000000);
      // Start and end are both black, so the dial is plain black whatever gradient direction was
      // set before; this preset does not set one.
      a.SetBackgroundColorTo(0x000000);
      a.SetCenterPointColor(0xFF3E3E);
      a.SetCenterPointBorderColor(0x000000);
      a.SetCenterPointOuterBorderColor(0x000000);
      a.SetCenterPointSize(20);
      SetFace(hourFont, u"MS Sans Serif", 8, {}, clWindowText);
      a.SetHourColor(0xFF3E3E);
      a.SetHourMarkLength(10);
      a.SetHourMarkWidth(2);
      a.SetHourMarkStyle(hmsQuartDblLine);
      a.SetHourPointer(0xFF3E3E);
      a.SetHourPointerShadow(clBtnShadow);
      a.SetHourPointerSize(2);
      a.SetMinuteColor(0xFF3E3E);
      a.SetMinutePointer(0xFF3E3E);
      a.SetMinutePointerShadow(clBtnShadow);
      a.SetMinutePointerSize(2);
      a.SetShape(wsRoundRect);
      a.SetTickMarks(tmHours);
      SetShowAMPM(false);
      // The numerals are hidden, but the hour font set above still counts if they are switched on
      // later.
      SetShowNumbers(false);
      break;
    case wsEmerald:
      SetFace(ampmFont, u"MS Sans Serif", {}, {}, 0xA00000);
      a.SetAMPMFrame(apRoundRect);
      a.SetBorderColor(0x3AE800);
      a.SetBackgroundColor(0x3AE800);
      a.SetBackgroundColorTo(0x000000);
      a.SetBackgroundGradient(wgDiagonalForward);
      a.SetCenterPointBorderColor(0x40FF00);
      a.SetCenterPointColor(0x38E100);
      a.SetCenterPointSize(16);
      a.SetCenterPointOuterBorderColor(0x000000);
      SetFace(hourFont, u"MS Sans Serif", {}, {}, 0x3AE800);
      a.SetHourColor(0x3AE800);
      a.SetHourMarkStyle(hmsQuartDblLine);
      a.SetHourPointer(0x40FF00);
      a.SetHourPointerShadow(clBtnShadow);
      a.SetHourPointerSize(5);
      a.SetMinutePointer(0x40FF00);
      a.SetMinutePointerShadow(clBtnShadow);
      a.SetSecondPointer(0x00FFFF);
      a.SetShape(wsRect);
      a.SetPointerStyle(psPointer);
      // clNone means no colour at all, which differs from 0x000000, black.
      a.SetAMPMColor(clNone);
      a.SetTickMarks(tmHours);
      SetShowAMPM(false);
      SetShowNumbers(false);
      break;
    case wsBlueStar:
      SetFace(ampmFont, u"MS Sans Serif", 10, {}, 0xA00000);
      a.SetAMPMBorderColor(clNone);
      a.SetAMPMFrame(apRoundRect);
      a.SetBorderColor(0xFFD5D5);
      a.SetBackgroundColor(0xFFD5D5);
      a.SetBackgroundColorTo(0xA00000);
      a.SetBackgroundGradient(wgRadial);
      SetFace(hourFont, u"MS Sans Serif", 8, {}, 0xFFD5D5);
      // The hands repeat the gradient's end colour and the numerals its start colour, so a change
      // to either background colour needs the same change here to keep the two-tone look.
      a.SetHourPointer(0xA00000);
      a.SetHourPointerShadow(clBtnShadow);
      a.SetHourPointerSize(5);
      a.SetMinutePointer(0xA00000);
      a.SetMinutePointerShadow(clBtnShadow);
      a.SetShape(wsRoundRect);
      a.SetPointerStyle(psPointer);
      a.SetAMPMColor(clNone);
      SetShowAMPM(true);
      SetShowNumbers(true);
      break;
    case wsFuchsia:
      SetFace(ampmFont, u"MS Sans Serif", 10, {}, clWindowText);
      a.SetAMPMFrame(apRoundRect);
      a.SetBorderColor(0xFFD0FF);
      a.SetBackgroundColor(0x000000);
      a.SetBackgroundColorTo(0x000000);
      a.SetCenterPointBorderColor(0xDD68DD);
      a.SetCenterPointOuterBorderColor(0x000000);
      a.SetCenterPointSize(20);
      SetFace(hourFont, u"MS Sans Serif", 8, {}, clWindowText);
      a.SetHourColor(0xFFD0FF);
      a.SetHourMarkLength(10);
      a.SetHourMarkWidth(2);
      a.SetHourMarkStyle(hmsQuartDblLine);
      a.SetHourPointer(0xFFD0FF);
      a.SetHourPointerShadow(clBtnShadow);
      a.SetHourPointerSize(2);
      a.SetMinuteColor(0xFFD0FF);
      a.SetMinutePointer(0xFFD0FF);
      a.SetMinutePointerShadow(clBtnShadow);
      a.SetMinutePointerSize(2);
      a.SetSecondPointer(0xDD68DD);
      a.SetShape(wsRect);
      a.SetTickMarks(tmQuartHours);
      SetShowAMPM(false);
      SetShowNumbers(false);
      break;
    case wsBlack:
      SetFace(ampmFont, u"MS Sans Serif");
      a.SetBackgroundColor(0x202020);
      // Written although it is no colour, because the end colour of an earlier preset, such as
      // 0xA00000 from wsBlueStar, would otherwise remain.
      a.SetBackgroundColorTo(clNone);
      a.SetBorderColor(0x000000);
      a.SetCenterPointBorderColor(0xFFFFFF);
      a.SetCenterPointOuterBorderColor(0xFFFFFF);
      a.SetCenterPointColor(0xFFFFFF);
      a.SetHourColor(0x585858);
      SetFace(hourFont, u"Century Gothic", 11, {}, 0xFFFFFF);
      a.SetHourPointer(0xFFFFFF);
      a.SetHourPointerShadow(clBtnShadow);
      a.SetHourPointerSize(5);
      a.SetMinuteColor(0x585858);
      a.SetMinutePointer(0xFFFFFF);
      a.SetMinutePointerShadow(clBtnShadow);
      a.SetMinuteMarkLength(4);
      SetShowAMPM(false);
      SetShowNumbers(true);
      break;
    case wsBlackWhite:
      // The AM/PM font is not touched here, nor in wsSuperNova, wsSports and wsSmooth; these four
      // hide the AM/PM display.
      a.SetBackgroundColor(0xFFFFFF);
      a.SetBackgroundColorTo(clNone);
      a.SetBorderColor(0x000000);
      a.SetBorderWidth(8);
      a.SetCenterPointBorderColor(0x000000);
      a.SetCenterPointOuterBorderColor(0x000000);
      a.SetCenterPointColor(0x000000);
      a.SetCenterPointSize(8);
      a.SetHourColor(0x585858);
      SetFace(hourFont, u"Century Gothic", 14, kBold, 0x000000);
      a.SetHourPointer(0x000000);
      a.SetHourPointerShadow(clBtnShadow);
      a.SetHourPointerSize(5);
      a.SetMinutePointer(0x000000);
      a.SetMinutePointerShadow(clBtnShadow);
      a.SetMinuteMarkLength(4);
      a.SetSecondPointer(0x000080);
      a.SetPointerStyle(psPointer);
      a.SetTickMarks(tmQuartHours);
      SetShowAMPM(false);
      SetShowNumbers(true);
      break;
    case wsGray:
      // Name and size are set directly, not through SetFace, so the AM/PM font keeps its present
      // style.
      ampmFont->SetName(u"MS Sans Serif");
      ampmFont->SetSize(10);
      a.SetBackgroundColor(0xD1D1D1);
      a.SetBackgroundColorTo(0x6C6C6C);
      a.SetBackgroundGradient(wgRadial);
      a.SetBorderColor(0x454545);
      a.SetCenterPointBorderColor(0x454545);
      a.SetCenterPointColor(0x000000);
      a.SetCenterPointOuterBorderColor(clNone);
      a.SetHourColor(0x000000);
      SetFace(hourFont, u"Comic Sans MS", 8);
      a.SetHourPointer(0x4E4E4E);
      a.SetHourPointerShadow(clNone);
      a.SetHourPointerSize(1);
      a.SetMinuteColor(0x808080);
      a.SetMinutePointer(0x4E4E4E);
      a.SetMinutePointerShadow(clNone);
      a.SetMinutePointerSize(1);
      a.SetSecondPointer(0x0000FF);
      SetShowAMPM(true);
      SetShowNumbers(true);
      break;
    case wsSuperNova:
      a.SetBackgroundColorTo(0xD1D3D3);
      a.SetBorderColor(clNone);
      a.SetCenterPointOuterBorderColor(0x000000);
      a.SetCenterPointSize(10);
      // Scaled to the control: a shorter side of 100 gives 100 / 4.5 = 22.2, rounded to 22.
      a.SetHourMarkLength(static_cast<uint8_t>(Round(shorterSide / 4.5)));
      a.SetHourPointer(0x000000);
      a.SetHourPointerShadow(clBtnShadow);
      a.SetMinuteColor(0x808080);
      // Integer division drops the remainder: 100 / 3 is 33, so here the minute marks come out
      // longer than the hour marks.
      a.SetMinuteMarkLength(static_cast<uint8_t>(shorterSide / 3));
      a.SetMinutePointer(0x000000);
      SetShowAMPM(false);
      SetShowNumbers(false);
      break;
    case wsSports:
      a.SetBackgroundColor(0x000000);
      a.SetBackgroundColorTo(clNone);
      a.SetBorderColor(0x000000);
      a.SetBorderWidth(1);
      a.SetCenterPointBorderColor(0xFF0000);
      a.SetCenterPointOuterBorderColor(0x000000);
      a.SetCenterPointColor(0x191919);
      // The centre disc grows with the clock: a shorter side of 100 gives 100 / 3.6 = 27.8,
      // rounded to 28.
      a.SetCenterPointSize(static_cast<uint8_t>(Round(shorterSide / 3.6)));
      a.SetHourColor(0xABB0B1);
      SetFace(hourFont, u"Times New Roman", 9, {}, 0x797979);
      // The hands differ by colour: red for hours, yellow for minutes and orange for seconds,
      // where 0x188BFE is FE red, 8B green and 18 blue.
      a.SetHourPointer(0x0000FF);
      a.SetHourPointerShadow(clNone);
      a.SetHourPointerSize(2);
      a.SetMinuteColor(0x808080);
      a.SetMinutePointer(0x00FFFF);
      a.SetMinutePointerSize(2);
      a.SetMinutePointerShadow(clNone);
      a.SetMinuteMarkLength(1);
      a.SetSecondPointer(0x188BFE);
      a.SetTickMarks(tmQuartHours);
      SetShowAMPM(false);
      SetShowNumbers(true);
      break;
    case wsSmooth:
      a.SetBackgroundColor(0xFFFFFF);
      a.SetBackgroundColorTo(0xABB0B1);
      a.SetBorderColor(0x585858);
      a.SetBorderWidth(1);
      a.SetCenterPointBorderColor(0x000000);
      a.SetCenterPointOuterBorderColor(0x4A4A4A);
      a.SetCenterPointColor(0xFFFFFF);
      a.SetCenterPointSize(6);
      a.SetHourColor(0xABB0B1);
      SetFace(hourFont, u"Times New Roman", 9, {}, 0x797979);
      a.SetHourPointer(0x4A4A4A);
      // A fixed grey, where most presets use clBtnShadow, which follows the system's colour
      // scheme.
      a.SetHourPointerShadow(0xB2B2B2);
      a.SetHourPointerSize(2);
      a.SetMinuteColor(0x808080);
      a.SetMinutePointer(0x4A4A4A);
      a.SetMinutePointerSize(2);
      a.SetMinutePointerShadow(0xB2B2B2);
      a.SetMinuteMarkLength(1);
      a.SetSecondPointer(0x4A4A4A);
      a.SetTickMarks(tmQuartHours);
      SetShowAMPM(false);
      SetShowNumbers(true);
      break;
  }
}
