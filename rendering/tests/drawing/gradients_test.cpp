/*
 * Fills gradients on the white test surface and reads back bands, halves and borders. The expected
 * band colours come from GradientBandColor, so the stepped tests check where the bands lie and not
 * the colour formula itself. The mirrored tests read the first and last pixel of each half, where
 * the exact end colours must appear. Some tests draw several times without clearing, each time
 * into an area of its own.
 */
#include "rendering/drawing/color_arithmetic.h"
#include "rendering/drawing/gradients.h"
#include "rendering/tests/drawing/drawing_test_support.h"

namespace {

class GradientsTest : public DrawingTest {};

constexpr COLORREF kFrom = RGB(0, 0, 255), kTo = RGB(255, 90, 0);

TEST_F(GradientsTest, ManyStepsOverTenPixelsGiveTenBandsOfTheirOwnColour) {
  FillSteppedGradient(Canvas(), kFrom, kTo, 128, {5, 2, 15, 12}, true);
  // Steps are limited to the width minus one (9); with the final band that
  // is 10 bands, one pixel column each, every row alike.
  for (int32_t band = 0; band < 10; ++band)
    for (int32_t y = 2; y < 12; ++y) EXPECT_EQ(Pixel(5 + band, y), GradientBandColor(kFrom, kTo, band, 9)) << band;
  // One pixel beyond each side of the rectangle stays white, since Right and Bottom are exclusive.
  EXPECT_EQ(Pixel(4, 5), clWhite);
  EXPECT_EQ(Pixel(15, 5), clWhite);
  EXPECT_EQ(Pixel(8, 1), clWhite);
  EXPECT_EQ(Pixel(8, 12), clWhite);
}

TEST_F(GradientsTest, BandsAreWiderThanAPixelWhenFewerStepsAreAsked) {
  // 20 pixels tall, 3 steps: bands of 19 / 3 pixels starting at 0, 6, 12, 19.
  FillSteppedGradient(Canvas(), kFrom, kTo, 3, {0, 20, 4, 0}, false);  // turned over
  // Each start is 19 * band / 3 cut to whole pixels: 6.33 gives 6 and 12.67 gives 12. The final
  // band has only row 19.
  const int32_t starts[] = {0, 6, 12, 19};
  for (int32_t band = 0; band < 4; ++band) {
    const int32_t last = band < 3 ? starts[band + 1] - 1 : 19;
    EXPECT_EQ(Pixel(2, starts[band]), GradientBandColor(kFrom, kTo, band, 3)) << band;
    EXPECT_EQ(Pixel(2, last), GradientBandColor(kFrom, kTo, band, 3)) << band;
  }
  EXPECT_EQ(Pixel(2, 20), clWhite);
}

TEST_F(GradientsTest, AMissingColourDrawsOneRectangleInTheOther) {
  FillSteppedGradient(Canvas(), clNone, RGB(10, 20, 30), 16, {0, 0, 10, 10}, true);
  EXPECT_EQ(Count({0, 0, 10, 10}, TColor(RGB(10, 20, 30))), 100);
  FillSteppedGradient(Canvas(), RGB(40, 50, 60), clNone, 16, {20, 0, 30, 10}, false);
  EXPECT_EQ(Count({20, 0, 30, 10}, TColor(RGB(40, 50, 60))), 100);

  // Both missing: one rectangle in that value, as the canvas draws it.
  FillSteppedGradient(Canvas(), clNone, clNone, 16, {0, 20, 10, 30}, true);
  // The colour that clNone turns into is read from the canvas instead of being written down, then
  // compared with a plain Rectangle using the same pen and brush value.
  const TColor none = Pixel(5, 25);
  EXPECT_EQ(Count({0, 20, 10, 30}, none), 100);
  Canvas()->Pen()->SetColor(clNone);
  Canvas()->Brush()->SetColor(clNone);
  Canvas()->Rectangle(30, 20, 40, 30);
  EXPECT_EQ(Pixel(35, 25), none);
}

TEST_F(GradientsTest, ARectangleWithoutHeightDrawsNothing) {
  // Top and Bottom are both 5, which leaves no span to divide into bands.
  FillSteppedGradient(Canvas(), kFrom, kTo, 8, {0, 5, 30, 5}, true);
  EXPECT_EQ(InkIn({0, 0, 60, 40}), 0);
}

TEST_F(GradientsTest, MirroredRectangleFillsTwoHalvesAndItsSideLines) {
  const TColor border = RGB(1, 2, 3);
  // The 20 rows split into 0 .. 9 and 10 .. 19, each half running downwards through its own colour
  // pair.
  FillMirroredGradientRect(Canvas(), {0, 0, 20, 20}, RGB(200, 0, 0), RGB(100, 0, 0), RGB(0, 200, 0), RGB(0, 100, 0),
                           true, border, true, true);
  EXPECT_EQ(Pixel(5, 0), TColor(RGB(200, 0, 0)));
  EXPECT_EQ(Pixel(5, 9), TColor(RGB(100, 0, 0)));
  EXPECT_EQ(Pixel(5, 10), TColor(RGB(0, 200, 0)));
  EXPECT_EQ(Pixel(5, 19), TColor(RGB(0, 100, 0)));
  for (int32_t y = 0; y < 20; ++y) {
    EXPECT_EQ(Pixel(0, y), border);
    EXPECT_EQ(Pixel(19, y), border);
  }
  // The gradient form stops at Bottom, whereas the solid form in the next test paints one row
  // more.
  EXPECT_EQ(Pixel(10, 20), clWhite);

  // Not vertical: left and right halves, each a horizontal gradient.
  FillMirroredGradientRect(Canvas(), {30, 0, 50, 10}, RGB(200, 0, 0), RGB(100, 0, 0), RGB(0, 200, 0), RGB(0, 100, 0),
                           false, clNone, false, true);
  // With a width of 20 the halves meet between columns 39 and 40. A border of clNone leaves the
  // end columns 30 and 49 in their gradient colours.
  EXPECT_EQ(Pixel(30, 5), TColor(RGB(200, 0, 0)));
  EXPECT_EQ(Pixel(39, 5), TColor(RGB(100, 0, 0)));
  EXPECT_EQ(Pixel(40, 5), TColor(RGB(0, 200, 0)));
  EXPECT_EQ(Pixel(49, 5), TColor(RGB(0, 100, 0)));
}

TEST_F(GradientsTest, MirroredRectangleWithoutGradientIsSolidAndOnePixelTaller) {
  const TColor frame = RGB(9, 9, 9);
  FillMirroredGradientRect(Canvas(), {0, 0, 10, 10}, RGB(50, 60, 70), clNone, clNone, clNone, true, frame, false, true);
  EXPECT_EQ(Pixel(5, 10), TColor(RGB(50, 60, 70)));  // the extra row
  EXPECT_EQ(Pixel(5, 5), TColor(RGB(50, 60, 70)));
  // The frame follows the rectangle as given, at 0 and 9, so the extra row 10 lies below it.
  for (int32_t i = 0; i < 10; ++i) {
    EXPECT_EQ(Pixel(i, 0), frame);
    EXPECT_EQ(Pixel(i, 9), frame);
    EXPECT_EQ(Pixel(0, i), frame);
    EXPECT_EQ(Pixel(9, i), frame);
  }
  // Without fill, or without a colour, only the border is drawn.
  FillMirroredGradientRect(Canvas(), {20, 0, 30, 10}, RGB(50, 60, 70), clNone, clNone, clNone, true, frame, false,
                           false);
  FillMirroredGradientRect(Canvas(), {40, 0, 50, 10}, clNone, RGB(1, 1, 1), clNone, clNone, true, clNone, false, true);
  EXPECT_EQ(Pixel(25, 5), clWhite);
  EXPECT_EQ(Pixel(20, 5), frame);
  // Reaches down to row 10 so that a stray extra row would be counted too.
  EXPECT_EQ(InkIn({40, 0, 50, 11}), 0);
}

}  // namespace
