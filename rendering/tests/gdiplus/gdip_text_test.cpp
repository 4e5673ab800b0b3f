/*
 * Checks how text is measured and drawn through GDI+ onto a bitmap's canvas. A test sets up a
 * white TextSurface, derives a GDI+ font from a canvas font or by name, draws or measures, and
 * then compares sizes or reads pixels back through the canvas. Expected sizes come from other
 * measurements made in the same test, so they follow the fonts at hand. Font fallback, background
 * filling, the device context's origin and clip, and lengths beyond the text are covered as well.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/draw_text.h"
#include "platform/rtl/math.h"
#include "rendering/gdiplus/gdiplus_objects.h"

namespace {

// A white bitmap with a graphics over its canvas.
class TextSurface {
 public:
  // The bitmap gets its format, size and white ground first; the graphics is then made on the
  // device context of that canvas.
  TextSurface(int32_t width, int32_t height) {
    Bitmap.SetPixelFormat(pf32bit);
    Bitmap.SetSize(width, height);
    Bitmap.Canvas()->Brush()->SetColor(clWhite);
    Bitmap.Canvas()->FillRect(TRect{0, 0, width, height});
    Graphics = std::make_unique<TGPGraphics>(Bitmap.Canvas()->Handle());
  }
  TColor At(int32_t x, int32_t y) { return Bitmap.Canvas()->Pixels(x, y); }
  // Adds up comparisons, each of them worth 0 or 1, over the whole bitmap.
  int32_t CountNot(TColor color) {
    int32_t n = 0;
    for (int32_t y = 0; y < Bitmap.Height(); ++y)
      for (int32_t x = 0; x < Bitmap.Width(); ++x) n += At(x, y) != color;
    return n;
  }
  // Walks this surface's size, so the other surface must be at least as large.
  bool SamePixels(TextSurface& other) {
    for (int32_t y = 0; y < Bitmap.Height(); ++y)
      for (int32_t x = 0; x < Bitmap.Width(); ++x)
        if (At(x, y) != other.At(x, y)) return false;
    return true;
  }
  TBitmap Bitmap;
  // Declared after Bitmap and so destroyed before it, while the device context it was made on
  // still exists.
  std::unique_ptr<TGPGraphics> Graphics;
};

// Changes the font passed in and returns that same object, so a call can stand inside an
// expression.
TFont& FontOf(TFont& font, const String& name, int32_t size) {
  font.SetName(name);
  font.SetSize(size);
  font.SetColor(clBlack);
  return font;
}

TEST(GdiplusTextTest, AnUnknownFaceFallsBackToArial) {
  TGPFontFamily unknown(u"No Such Face");
  EXPECT_EQ(unknown.LastResult(), FontFamilyNotFound);

  TextSurface surface(10, 10);
  TFont font;
  FontOf(font, u"No Such Face", 10);
  font.SetStyle(TFontStyles{fsBold, fsStrikeOut});
  std::unique_ptr<TGPFont> made(surface.Graphics->MakeFont(&font));
  ASSERT_EQ(made->LastResult(), Ok);
  EXPECT_EQ(made->NativeFont()->family, u"Arial");
  // The size is handed on in points, as the unit below confirms, and not converted to pixels.
  EXPECT_EQ(made->NativeFont()->size, 10.0f);
  // Only bold reaches the GDI+ style here; fsStrikeOut leaves no bit in it.
  EXPECT_EQ(made->NativeFont()->style, FontStyleBold);
  EXPECT_EQ(made->NativeFont()->unit, UnitPoint);
}

TEST(GdiplusTextTest, AFontByNameFallsBackToTheGenericSansSerif) {
  TGPFont font(u"No Such Face", 12, TFontStyles{fsItalic});
  EXPECT_NE(font.NativeFont(), nullptr);
  EXPECT_EQ(font.NativeFont()->style, FontStyleItalic);
  EXPECT_EQ(TGPFontFamily::GenericSansSerif(), TGPFontFamily::GenericSansSerif());
}

TEST(GdiplusTextTest, DrawStringDrawsTheWholeTextWhateverTheLength) {
  TextSurface whole(60, 30), lengthOne(60, 30), single(60, 30);
  TGPFont font(u"Arial", 12);
  TGPSolidBrush black(0xFF000000);
  whole.Graphics->DrawString(u"WWW", 3, &font, TGPPointF{2, 2}, &black);
  lengthOne.Graphics->DrawString(u"WWW", 1, &font, TGPPointF{2, 2}, &black);
  // A real single letter is the counter-check: without it, equal pixels above could also mean that
  // drawing ignores its text.
  single.Graphics->DrawString(u"W", 1, &font, TGPPointF{2, 2}, &black);
  EXPECT_GT(whole.CountNot(clWhite), 0);
  EXPECT_TRUE(lengthOne.SamePixels(whole));
  EXPECT_FALSE(single.SamePixels(whole));
}

TEST(GdiplusTextTest, CalcRectMeasuresATrailingBlankAsANarrowLetterAndDrawsNothing) {
  TextSurface surface(80, 40);
  TFont font;
  FontOf(font, u"Arial", 10);
  std::unique_ptr<TGPFont> gpFont(surface.Graphics->MakeFont(&font));
  TGPRectF withI, withBlank;
  surface.Graphics->MeasureString(u"abi", 3, gpFont.get(), TGPRectF{2, 3, 1000, 0}, withI);
  surface.Graphics->MeasureString(u"ab ", 3, gpFont.get(), TGPRectF{2, 3, 1000, 0}, withBlank);
  // If both widths rounded to the same number, the checks below could not tell a blank measured as
  // "i" from one measured as a blank.
  ASSERT_NE(Round(withI.Width), Round(withBlank.Width));

  TRect rect{2, 3, 2, 3};
  // Size 10: the correction is 2 + Round(2 / 1.5) = 3.
  int32_t height = surface.Graphics->DrawText(u"ab ", 3, rect, &font, DT_CALCRECT, clNone);
  EXPECT_EQ(rect.Left, 2);
  EXPECT_EQ(rect.Top, 3);
  // The width of "abi" less the correction of 3 is rounded as one value and then added to the left
  // edge 2.
  EXPECT_EQ(rect.Right, 2 + Round(withI.Width - 3));
  EXPECT_EQ(rect.Bottom, 3 + Round(withI.Height));
  EXPECT_EQ(height, rect.Bottom - rect.Top);
  EXPECT_EQ(surface.CountNot(clWhite), 0);
}

TEST(GdiplusTextTest, ABackgroundIsFilledOnePixelRightOfTheTextBox) {
  TextSurface surface(80, 40);
  TFont font;
  FontOf(font, u"Arial", 8);
  TRect rect{4, 5, 70, 35};
  // The call shrinks rect to the text box it used, so the checks below read the new Right and
  // Bottom.
  int32_t height = surface.Graphics->DrawText(u"ab", 2, rect, &font, 0, clYellow);
  EXPECT_GT(height, 5);
  EXPECT_EQ(height, rect.Bottom - rect.Top);
  const int32_t row = rect.Bottom - 2;  // below the letters' baseline
  // The box begins at column 4, but the yellow begins at 5 and reaches column rect.Right, which an
  // exclusive right edge would leave out.
  EXPECT_EQ(surface.At(4, row), clWhite);
  EXPECT_EQ(surface.At(5, row), clYellow);
  EXPECT_EQ(surface.At(rect.Right, row), clYellow);
  EXPECT_EQ(surface.At(rect.Right + 3, row), clWhite);
  int32_t dark = 0;
  // The low byte of a TColor is red, which is 255 in both yellow and white, so a value below 0x40
  // can only come from the black letters.
  for (int32_t y = rect.Top; y < rect.Bottom; ++y)
    for (int32_t x = rect.Left; x < rect.Right; ++x) dark += (surface.At(x, y) & 0xFF) < 0x40;
  EXPECT_GT(dark, 0);
}

TEST(GdiplusTextTest, TextSizesGrowWithTheText) {
  TextSurface surface(10, 10);
  TFont font;
  FontOf(font, u"Tahoma", 9);
  EXPECT_GT(surface.Graphics->TextWidth(u"abcabc", &font), surface.Graphics->TextWidth(u"abc", &font));
  EXPECT_GT(surface.Graphics->TextHeight(u"abc", &font), 9);
  // The height belongs to the font and not to the letters: "x" is as high as "abc".
  EXPECT_EQ(surface.Graphics->TextHeight(u"abc", &font), surface.Graphics->TextHeight(u"x", &font));
}

}  // namespace

namespace {

// A surface made on a device context draws through its origin and clip: a
// control painted at an offset, with part of it clipped away.
TEST(GdiplusTextTest, ASurfaceOnADeviceContextFollowsItsOriginAndClip) {
  TextSurface surface(30, 20);
  HDC dc = surface.Bitmap.Canvas()->Handle();
  SetViewportOrgEx(dc, 10, 5, nullptr);
  IntersectClipRect(dc, 0, 0, 3, 10);
  // Made after the origin and clip are set, so that it starts out with both of them.
  TGPGraphics graphics(dc);
  TGPSolidBrush red(ComposeOpaqueArgb(255, 0, 0));
  // The rectangle covers device columns 10 to 15 and rows 5 to 8; the clip, 3 wide from the
  // origin, keeps columns 10 to 12.
  EXPECT_EQ(graphics.FillRectangle(&red, 0.0f, 0.0f, 6.0f, 4.0f), Ok);
  // Origin and clip are put back before pixels are read, so that the coordinates below count from
  // the bitmap's corner and reach beyond the clip.
  SetViewportOrgEx(dc, 0, 0, nullptr);
  SelectClipRgn(dc, nullptr);
  EXPECT_EQ(surface.At(10, 5), clRed);
  EXPECT_EQ(surface.At(12, 8), clRed);
  EXPECT_EQ(surface.At(13, 6), clWhite);  // clipped away
  EXPECT_EQ(surface.At(9, 5), clWhite);
  EXPECT_EQ(surface.At(10, 9), clWhite);
  EXPECT_EQ(surface.At(0, 0), clWhite);
}

}  // namespace

namespace {

// A length beyond the text measures the text and no further (the text's own
// end bounds what is read).
TEST(GdiplusTextTest, ALengthBeyondTheTextMeasuresTheWholeText) {
  TextSurface surface(10, 10);
  TGPFont font(u"Arial", 12);
  const String text = u"a text long enough to live on the heap";
  TGPRectF whole, beyond;
  // The length -1 stands for the text up to its end and gives the width to compare with.
  EXPECT_EQ(surface.Graphics->MeasureString(text, -1, &font, TGPRectF{0, 0, 1000, 100}, whole), Ok);
  EXPECT_EQ(surface.Graphics->MeasureString(text, INT(text.size()) + 64, &font, TGPRectF{0, 0, 1000, 100}, beyond), Ok);
  EXPECT_EQ(beyond.Width, whole.Width);
  TGPGraphicsPath path;
  TGPFontFamily family(u"Arial");
  // A path takes its text by the same rule, so the overlong length is tried there too.
  EXPECT_EQ(path.AddString(text, INT(text.size()) + 64, &family, 0, 12, TGPRectF{0, 0, 1000, 100}, nullptr), Ok);
}

}  // namespace
