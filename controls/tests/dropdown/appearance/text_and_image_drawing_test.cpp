// Measuring, shortening and drawing captions and images on a bitmap's canvas.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/dropdown/appearance/image_drawing.h"
#include "controls/dropdown/appearance/text_measuring.h"

namespace {

// The fill sets no brush colour first, so it relies on the canvas starting with a white brush;
// InkColumns and the pixel checks treat white as the untouched background.
class TextOnBitmap : public testing::Test {
 protected:
  TextOnBitmap() : FBitmap(120, 24) { FBitmap.Canvas()->FillRect({0, 0, 120, 24}); }

  TCanvas* Canvas() { return FBitmap.Canvas(); }
  // Expected positions and limits are built from this measured width, so they follow whatever font
  // the canvas really uses.
  int32_t Width(const String& text) { return GetTextSize(Canvas(), text).cx; }
  COLORREF At(int32_t x, int32_t y) { return COLORREF(Canvas()->Pixels(x, y)); }
  // The first and last columns holding a pixel that is not white; (-1, -1) when none.
  std::pair<int32_t, int32_t> InkColumns() {
    // Columns are scanned from left to right, so first is set once while last is overwritten by
    // each later inked column. The break leaves just the inner loop, as one inked pixel settles a
    // column.
    int32_t first = -1, last = -1;
    for (int32_t x = 0; x < FBitmap.Width(); ++x)
      for (int32_t y = 0; y < FBitmap.Height(); ++y)
        if (Canvas()->Pixels(x, y) != clWhite) {
          if (first < 0) first = x;
          last = x;
          break;
        }
    return {first, last};
  }

  TBitmap FBitmap;
};

TEST_F(TextOnBitmap, TextSizeIsOneLineInTheCanvasFont) {
  EXPECT_EQ(GetTextSize(Canvas(), u""), TSize());
  // A missing canvas, and a canvas without a device context below, give the zero size instead of
  // failing.
  EXPECT_EQ(GetTextSize(nullptr, u"Fisch"), TSize());
  TCanvas withoutDC;
  EXPECT_EQ(GetTextSize(&withoutDC, u"Fisch"), TSize());
  const TSize small = GetTextSize(Canvas(), u"Fisch");
  EXPECT_GT(small.cx, 0);
  EXPECT_GT(small.cy, 0);
  EXPECT_EQ(GetTextSize(Canvas(), u"Fisch\r\nFisch").cy, small.cy);  // line breaks do not break
  EXPECT_EQ(GetTextSize(Canvas(), u"&Fisch"), small);                // the prefix mark takes no room
  Canvas()->Font()->SetSize(20);
  const TSize large = GetTextSize(Canvas(), u"Fisch");
  EXPECT_GT(large.cx, small.cx);
  EXPECT_GT(large.cy, small.cy);
}

// The two limits differ by one pixel: the whole text may be exactly as wide as MaxWidth, but a
// shortened one must be strictly narrower. A limit equal to the width of "Fisch..." therefore
// gives "Fisc...", and one pixel more gives "Fisch...".
TEST_F(TextOnBitmap, ShortenTextKeepsTheLongestBeginningThatFits) {
  const String text = u"Fischtreppe";
  const int32_t full = Width(text), fisch = Width(u"Fisch..."), bare = Width(u"Fisch");
  const int32_t dots = Width(u"...");
  // The ellipsis is the shortest result when it is asked for. It comes back even for a limit of 0,
  // so callers can receive a text wider than the limit they passed.
  const struct {
    int32_t MaxWidth;
    bool Ellipsis;
    String Expected;
  } cases[] = {
      {full, true, text},              // exactly as wide: unchanged
      {full + 50, true, text},         //
      {fisch + 1, true, u"Fisch..."},  // narrower than the limit
      {fisch, true, u"Fisc..."},       // as wide as the limit is too wide
      {bare + 1, false, u"Fisch"},     //
      {dots + 1, true, u"..."},        // above the ellipsis' width
      {dots, true, u"..."},            // at it: not even "..." is narrower
      {dots - 1, true, u"..."},        // below it
      {0, true, u"..."},               //
      {0, false, u""},                 // without the ellipsis nothing is left
  };
  for (const auto& c : cases)
    EXPECT_EQ(ShortenText(Canvas(), text, c.MaxWidth, c.Ellipsis), c.Expected) << c.MaxWidth << " " << c.Ellipsis;
  // An empty text fits a limit of 0 and stays empty; no ellipsis is added to it.
  EXPECT_EQ(ShortenText(Canvas(), u"", 0, true), u"");
}

TEST_F(TextOnBitmap, CentredTextWithoutImage) {
  DrawImageAndText(Canvas(), {0, 0, 120, 24}, u"Barbe", nullptr, 0);
  const auto [first, last] = InkColumns();
  const int32_t width = Width(u"Barbe");
  // The text is centred: a width of 30 would put the ink between 45 and 75. The tolerance of 2
  // pixels allows for the blank margins that glyphs have inside their measured width.
  EXPECT_NEAR(first, (120 - width) / 2, 2);
  EXPECT_NEAR(last, (120 + width) / 2, 2);
}

TEST_F(TextOnBitmap, ImageFourPixelsInThenLeftAlignedText) {
  TBitmap red(16, 16);
  red.Canvas()->Brush()->SetColor(clRed);
  red.Canvas()->FillRect({0, 0, 16, 16});
  TCustomImageList images(16, 16);
  images.Add(&red, nullptr);

  // The rectangle starts at 10 and the image 4 pixels further in, so the 16 by 16 image covers
  // columns 14 to 29 and rows 4 to 19. The checks below take two opposite corners and the
  // neighbours just outside.
  DrawImageAndText(Canvas(), {10, 0, 120, 24}, u"", &images, 0);
  EXPECT_EQ(At(14, 4), RGB(255, 0, 0));  // (24 - 16) / 2 = 4 below the top
  EXPECT_EQ(At(29, 19), RGB(255, 0, 0));
  EXPECT_EQ(At(13, 4), RGB(255, 255, 255));
  EXPECT_EQ(At(14, 3), RGB(255, 255, 255));
  EXPECT_EQ(At(30, 4), RGB(255, 255, 255));

  Canvas()->Font()->SetColor(clBlue);
  DrawImageAndText(Canvas(), {10, 0, 120, 24}, u"Barbe", &images, 0);
  int32_t firstBlue = -1;
  for (int32_t x = 0; x < 120 && firstBlue < 0; ++x)
    for (int32_t y = 0; y < 24; ++y)
      if (GetBValue(At(x, y)) > 128 && GetRValue(At(x, y)) < 128) {
        firstBlue = x;
        break;
      }
  // The sum is the left edge, the gap, the image and a second gap, 34 in all. The two extra pixels
  // allowed below cover the blank margin before the first glyph.
  EXPECT_GE(firstBlue, 10 + 4 + 16 + 4);
  EXPECT_LE(firstBlue, 10 + 4 + 16 + 4 + 2);
}

TEST_F(TextOnBitmap, LongTextEndsInAnEllipsisInsideTheRectangle) {
  DrawImageAndText(Canvas(), {0, 0, 60, 24}, u"Fischtreppe am Wehr", nullptr, -1);
  // The bitmap is 120 pixels wide and the rectangle 60, so text running past the rectangle would
  // leave ink that this check finds.
  EXPECT_LT(InkColumns().second, 60);
  DrawImageAndText(nullptr, {0, 0, 60, 24}, u"Fisch", nullptr, -1);  // no canvas: nothing
}

TEST(TransparentBitmap, CornerColourBecomesTheBackColour) {
  // Green is at (0, 0) and is the key; the bottom-left pixel is blue.
  TBitmap glyph(4, 2);
  const TColor pixels[2][4] = {{clLime, clBlue, clLime, clRed}, {clBlue, clLime, clRed, clRed}};
  for (int32_t y = 0; y < 2; ++y)
    for (int32_t x = 0; x < 4; ++x) glyph.Canvas()->SetPixels(x, y, pixels[y][x]);
  TBitmap target(8, 4);
  target.Canvas()->FillRect({0, 0, 8, 4});
  // The target rectangle is 4 by 2, the glyph's own size, so glyph pixel (x, y) lands on (2 + x, 1
  // + y). The columns checked afterwards, 1 and 6, lie just outside it.
  DrawTransparentBitmap(target.Canvas(), &glyph, clYellow, {2, 1, 6, 3});
  // Lime pixels must turn yellow wherever they occur, not just in the corner that supplied the key
  // colour; the others keep their colour.
  for (int32_t y = 0; y < 2; ++y)
    for (int32_t x = 0; x < 4; ++x)
      EXPECT_EQ(target.Canvas()->Pixels(2 + x, 1 + y), pixels[y][x] == clLime ? clYellow : pixels[y][x]) << x << y;
  EXPECT_EQ(target.Canvas()->Pixels(1, 1), clWhite);
  EXPECT_EQ(target.Canvas()->Pixels(6, 1), clWhite);

  // A smaller rectangle takes the bitmap's top-left part.
  DrawTransparentBitmap(target.Canvas(), &glyph, clAqua, {0, 3, 2, 4});
  // The rectangle has room for two pixels of the top row, lime and blue. Lime turns into the new
  // back colour, blue stays, and column 2 keeps the white background, so the glyph is cut off and
  // not scaled down.
  EXPECT_EQ(target.Canvas()->Pixels(0, 3), clAqua);
  EXPECT_EQ(target.Canvas()->Pixels(1, 3), clBlue);
  EXPECT_EQ(target.Canvas()->Pixels(2, 3), clWhite);

  DrawTransparentBitmap(nullptr, &glyph, clAqua, {0, 0, 4, 2});
  // A bitmap without a size has no corner pixel to take the key colour from. Drawing it must leave
  // the target as it was, and (0, 0) has stayed white through the calls above.
  TBitmap empty;
  DrawTransparentBitmap(target.Canvas(), &empty, clAqua, {0, 0, 4, 2});
  EXPECT_EQ(target.Canvas()->Pixels(0, 0), clWhite);
}

}  // namespace
