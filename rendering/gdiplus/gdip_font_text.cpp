// The text helpers of TGPGraphics over a class-library font.
#include <memory>

#include "platform/graphics/draw_text.h"
#include "platform/rtl/math.h"
#include "rendering/gdiplus/gdip_brushes.h"
#include "rendering/gdiplus/gdip_graphics.h"
#include "rendering/gdiplus/gdip_text.h"

// Builds a GDI+ font from a TFont; the caller owns the result. The family is only needed while the
// font is made and is freed on return.
TGPFont* TGPGraphics::MakeFont(const TFont* AFont) {
  auto family = std::make_unique<TGPFontFamily>(AFont->Name());
  if (family->LastResult() == FontFamilyNotFound || family->LastResult() == FontStyleNotFound)
    family = std::make_unique<TGPFontFamily>(u"Arial");
  // The mask drops any other style bit, such as strikeout.
  INT style = FontStyleBits(AFont->Style()) & (FontStyleBold | FontStyleItalic | FontStyleUnderline);
  return new TGPFont(family.get(), REAL(AFont->Size()), style, UnitPoint);
}

namespace {

// The box of 10000 by 10000 gives ordinary text room to stay on one line; longer text would wrap
// and be measured as several lines.
TGPRectF MeasureWhole(TGPGraphics& graphics, const String& text, const TFont* font) {
  std::unique_ptr<TGPFont> gpFont(graphics.MakeFont(font));
  TGPRectF box;
  graphics.MeasureString(text, INT(text.size()), gpFont.get(), TGPRectF{0, 0, 10000, 10000}, box);
  return box;
}

}  // namespace

int32_t TGPGraphics::TextWidth(const String& text, const TFont* font) {
  return int32_t(Round(MeasureWhole(*this, text, font).Width));
}

int32_t TGPGraphics::TextHeight(const String& text, const TFont* font) {
  return int32_t(Round(MeasureWhole(*this, text, font).Height));
}

// Measures when DT_CALCRECT or a background colour asks for it, and draws the text only without
// DT_CALCRECT. Measuring overwrites Right and Bottom of the caller's rect.
int32_t TGPGraphics::DrawText(const String& text, int32_t len, TRect& rect, const TFont* font, uint32_t style,
                              TColor bkColor) {
  std::unique_ptr<TGPFont> gpFont(MakeFont(font));
  const bool calcRect = (style & DT_CALCRECT) != 0;
  if (calcRect || bkColor != clNone) {
    String measured = text;
    // GDI+ measures larger than GDI; the correction grows with the size.
    long double correction = 2;
    // Size 8 or less gives 2; size 14 gives 2 + Round(6 / 1.5) = 6.
    if (font->Size() > 8) correction = 2 + Round((font->Size() - 8) / 1.5L);
    // A trailing blank is measured as a narrow letter, so it counts.
    if (measured.size() > 1 && measured.back() == u' ') measured.back() = u'i';
    TGPRectF box;
    // The extra 1000 of width keeps text wider than rect from wrapping while it is measured.
    MeasureString(measured, len, gpFont.get(),
                  TGPRectF{REAL(rect.Left), REAL(rect.Top), REAL(rect.Right - rect.Left + 1000),
                           REAL(rect.Bottom - rect.Top)},
                  box);
    rect.Right = rect.Left + int32_t(Round(box.Width - correction));
    rect.Bottom = rect.Top + int32_t(Round(box.Height));
    if (bkColor != clNone) {
      TGPSolidBrush background(OpaqueArgbFromColor(bkColor));
      FillRectangle(&background, REAL(rect.Left + 1), REAL(rect.Top), REAL(box.Width - correction + 1),
                    box.Height);
    }
  }
  if (!calcRect) {
    TGPSolidBrush foreground(OpaqueArgbFromColor(font->Color()));
    DrawString(text, len, gpFont.get(), TGPPointF{REAL(rect.Left), REAL(rect.Top)}, &foreground);
  }
  // When nothing was measured, this is just the height of the rect passed in.
  return rect.Bottom - rect.Top;
}
