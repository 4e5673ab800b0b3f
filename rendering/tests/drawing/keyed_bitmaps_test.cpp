/*
 * Checks the drawing of bitmaps in which one colour gives way to a background colour. A tiny glyph
 * built in memory pins the result pixel by pixel, and the resource variant is compared with a
 * bitmap loaded from a file and drawn on a second surface.
 */
#include "platform/graphics/bitmap.h"
#include "platform/rtl/exceptions.h"
#include "rendering/drawing/keyed_bitmaps.h"
#include "rendering/tests/drawing/drawing_test_support.h"

namespace {

class KeyedBitmapsTest : public DrawingTest {};

TEST_F(KeyedBitmapsTest, TheTopLeftColourShowsTheBackground) {
  TBitmap glyph(4, 3);
  const TColor key = RGB(255, 0, 255), ink = RGB(0, 0, 128), background = RGB(200, 220, 240);
  // The key fills the glyph before the ink is set, so the top left pixel holds it.
  glyph.Canvas()->Brush()->SetColor(key);
  glyph.Canvas()->FillRect({0, 0, 4, 3});
  glyph.Canvas()->SetPixels(1, 1, ink);
  glyph.Canvas()->SetPixels(3, 2, ink);
  DrawBitmapKeyed(Canvas(), &glyph, background, {10, 20, 50, 60});
  EXPECT_EQ(Pixel(11, 21), ink);
  EXPECT_EQ(Pixel(13, 22), ink);
  EXPECT_EQ(Pixel(10, 20), background);
  EXPECT_EQ(Pixel(13, 20), background);
  // 4 x 3 = 12 pixels less 2 of ink leave 10.
  EXPECT_EQ(Count({10, 20, 14, 23}, background), 10);
  EXPECT_EQ(InkIn({0, 0, 60, 40}), 12);  // its own size, not the rectangle's
}

TEST_F(KeyedBitmapsTest, ResourceBitmapsDrawAsTheirFileAndMissingOnesRaise) {
  TBitmap file;
  file.LoadFromFile(Utf8ToString(VLM_TEST_FIXTURES "/keyed.bmp"));
  TDrawingSurface expected;
  DrawBitmapKeyed(expected.Canvas(), &file, clYellow, {2, 3, 40, 40});
  DrawResourceBitmapKeyed(Canvas(), clYellow, {2, 3, 40, 40}, u"KEYEDGLYPH");
  // Without this check two blank surfaces would also compare equal.
  EXPECT_GT(Count({0, 0, 60, 40}, clYellow), 0);
  EXPECT_TRUE(SameAs(expected));
  EXPECT_THROW(DrawResourceBitmapKeyed(Canvas(), clYellow, {0, 0, 9, 9}, u"NOSUCHGLYPH"), EResNotFound);
}

}  // namespace
