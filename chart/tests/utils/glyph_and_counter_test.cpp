/*
 * Checks the check box and radio glyphs by reading pixels back, and the debug counter by its
 * fields and by the text it paints. The glyph tests compare small bitmaps filled with a colour the
 * glyph is not expected to use. The counter tests run under a TTestDriver, whose clock moves only
 * by AdvanceClock in the timing test, so the rate does not depend on the machine's speed.
 */
#include <gtest/gtest.h>

#include "chart/tests/canvas/test_canvas.h"
#include "chart/utils/check_box_glyph.h"
#include "chart/utils/debug_paint.h"
#include "platform/backend/offscreen/test_driver.h"
#include "platform/graphics/bitmap.h"

namespace {

// Pixels of a 13 x 13 glyph drawn at (4, 3) on a magenta bitmap.
struct TGlyph {
  // The bitmap is larger than the glyph on all four sides, so a pixel drawn outside the square
  // would show against the magenta.
  explicit TGlyph(bool checked, bool isCheckBox) : Bitmap(22, 20) {
    Bitmap.Canvas()->Brush()->SetColor(clFuchsia);
    Bitmap.Canvas()->FillRect({0, 0, 22, 20});
    DrawCheckBoxGlyph(4, 3, Bitmap.Canvas(), checked, false, isCheckBox);
  }
  TColor At(int32_t x, int32_t y) { return Bitmap.Canvas()->Pixels(x, y); }
  TBitmap Bitmap;
};

}  // namespace

TEST(CheckBoxGlyphTest, DrawsThirteenPixelsSquareAtThePoint) {
  TGlyph box(false, true);
  for (int32_t y = 0; y < 20; ++y)
    for (int32_t x = 0; x < 22; ++x) {
      // The square is 13 wide and high, so x runs from 4 to 16 and y from 3 to 15.
      const bool inside = x >= 4 && x < 17 && y >= 3 && y < 16;
      if (!inside) {
        EXPECT_EQ(box.At(x, y), clFuchsia) << x << ", " << y;
      }
    }
  EXPECT_NE(box.At(4, 3), clFuchsia);
  EXPECT_NE(box.At(16, 15), clFuchsia);
  EXPECT_EQ(box.At(10, 9), clWhite) << "an unchecked box is empty inside";
}

TEST(CheckBoxGlyphTest, CheckedAndRadioGlyphsDiffer) {
  TGlyph unchecked(false, true), checked(true, true), radio(false, false), radioOn(true, false);
  auto differing = [](TGlyph& a, TGlyph& b) {
    int32_t count = 0;
    for (int32_t y = 3; y < 16; ++y)
      for (int32_t x = 4; x < 17; ++x) count += a.At(x, y) != b.At(x, y);
    return count;
  };
  // The limits are lower bounds and not exact counts, so small changes to a glyph's shape still
  // pass.
  EXPECT_GT(differing(checked, unchecked), 6) << "the check mark";
  EXPECT_GT(differing(radio, unchecked), 10) << "a radio button is round";
  EXPECT_GT(differing(radioOn, radio), 3) << "a checked radio button has its dot";
}

TEST(DebugPaintTest, CountsFramesAndTheRateOfTheLastSecond) {
  TTestDriver driver;
  TBitmapTestCanvas canvas(60, 30);
  canvas.Brush()->SetColor(clBlack);
  canvas.FillRect({0, 0, 60, 30});
  TZadDebugPaint counter;
  counter.Draw(&canvas);  // a second has passed since the counter's zero time
  EXPECT_EQ(counter.FrameCount, 1);
  EXPECT_EQ(counter.FramesPerSecond, 1);
  for (int i = 0; i < 4; ++i) {
    // Four frames at 100 ms reach only 400 ms, so the rate stays at 1. The next 700 ms make 1100,
    // and the 5 frames since the last update become the new rate; LastCount then holds 6 as the
    // base for the next one.
    driver.AdvanceClock(100);
    counter.Draw(&canvas);
  }
  EXPECT_EQ(counter.FramesPerSecond, 1) << "the rate waits for a whole second";
  driver.AdvanceClock(700);
  counter.Draw(&canvas);
  EXPECT_EQ(counter.FrameCount, 6);
  EXPECT_EQ(counter.FramesPerSecond, 5);
  EXPECT_EQ(counter.LastCount, 6);
}

TEST(DebugPaintTest, WritesTheChosenFigureInWhiteAtTheTopLeft) {
  TTestDriver driver;
  // The rate after a first frame counts every frame since the zero time.
  auto whitePixels = [](TDebugPaintStyle style, int frames) {
    TBitmapTestCanvas canvas(60, 30);
    canvas.Brush()->SetColor(clBlack);
    canvas.FillRect({0, 0, 60, 30});
    TZadDebugPaint counter;
    counter.Style = style;
    // Draw counts its own frame before it writes, so 0 shows as 1 and 88887 as 88888.
    counter.FrameCount = frames;
    counter.Draw(&canvas);
    int32_t white = 0, misplaced = 0;
    for (int32_t y = 0; y < 30; ++y)
      for (int32_t x = 0; x < 60; ++x) {
        if (canvas.At(x, y) != clWhite) continue;
        ++white;
        // The text must keep clear of the first four columns and rows.
        misplaced += x < 4 || y < 4;
      }
    EXPECT_EQ(misplaced, 0);
    return white;
  };
  const int32_t one = whitePixels(dpFrameCount, 0);            // writes "1"
  const int32_t many = whitePixels(dpFramesPerSecond, 88887);  // writes "88888"
  EXPECT_GT(one, 0);
  // Five wide digits need far more white pixels than a single 1, which shows that the style
  // chooses the figure.
  EXPECT_GT(many, 3 * one);
}
