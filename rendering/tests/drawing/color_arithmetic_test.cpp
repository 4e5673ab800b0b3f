/*
 * Checks colour helpers on plain values, without a canvas: interpolation between two positions,
 * halving, adjustment by a percentage and the colour of one gradient band. The expected values pin
 * rounding and limits as well as ordinary results, and a system colour shows where it passes
 * through unchanged and where it is resolved to RGB.
 */
#include <gtest/gtest.h>

#include "rendering/drawing/color_arithmetic.h"

namespace {

struct InterpolateCase {
  TColor c1, c2;
  int32_t start, end, pos;
  TColor expected;
};

TEST(ColorArithmeticTest, InterpolatesEachChannelAndKeepsTheFirstColourWithoutASpan) {
  // In the first row position 5 is half way through 0 .. 10, so red rises to 50, green falls to 50
  // and blue stays 200.
  const InterpolateCase cases[] = {
      {RGB(0, 100, 200), RGB(100, 0, 200), 0, 10, 5, TColor(RGB(50, 50, 200))},
      {RGB(0, 0, 0), RGB(255, 255, 255), 0, 4, 4, TColor(RGB(255, 255, 255))},
      {RGB(10, 20, 30), RGB(11, 21, 31), 0, 2, 1, TColor(RGB(10, 20, 30))},     // halves round to even
      {RGB(10, 20, 30), clNone, 0, 10, 5, TColor(RGB(10, 20, 30))},             // no second colour
      {clBtnFace, clNone, 0, 10, 5, clBtnFace},                                 // returned unconverted
      {RGB(10, 20, 30), RGB(200, 200, 200), 7, 7, 3, TColor(RGB(10, 20, 30))},  // equal positions
  };
  for (const InterpolateCase& c : cases)
    EXPECT_EQ(InterpolateColor(c.c1, c.c2, c.start, c.end, c.pos), c.expected) << c.start << ".." << c.end;
}

TEST(ColorArithmeticTest, HalvesAndAdjustsEachChannelWithinItsRange) {
  // Halving drops the remainder: 255 gives 127 and 1 gives 0.
  EXPECT_EQ(HalveColor(RGB(255, 128, 1)), TColor(RGB(127, 64, 0)));
  EXPECT_EQ(HalveColor(clWhite), TColor(RGB(127, 127, 127)));
  EXPECT_EQ(AdjustColorPercent(RGB(100, 50, 0), -20), TColor(RGB(80, 40, 0)));
  // Lightening stops at 255 instead of wrapping (250 + 20 % would give 44).
  EXPECT_EQ(AdjustColorPercent(RGB(250, 100, 10), 20), TColor(RGB(255, 120, 12)));
  // Taking off more than 100 % stops at 0 instead of going negative.
  EXPECT_EQ(AdjustColorPercent(RGB(250, 100, 10), -150), TColor(RGB(0, 0, 0)));
  EXPECT_EQ(AdjustColorPercent(RGB(25, 10, 0), -50), TColor(RGB(12, 5, 0)));  // 12.5 to even
  const COLORREF face = COLORREF(ColorToRGB(clBtnFace));
  EXPECT_EQ(AdjustColorPercent(clBtnFace, 0), TColor(face));
}

TEST(ColorArithmeticTest, BandColoursRunFromTheFirstToTheLastColour) {
  const COLORREF from = RGB(0, 200, 10), to = RGB(90, 0, 10);
  EXPECT_EQ(GradientBandColor(from, to, 0, 9), TColor(from));
  EXPECT_EQ(GradientBandColor(from, to, 9, 9), TColor(to));
  // A third of the way: red is 90 / 3 = 30, green 200 - 66.7, about 133.
  EXPECT_EQ(GradientBandColor(from, to, 3, 9), TColor(RGB(30, 133, 10)));
  EXPECT_EQ(GradientBandColor(from, to, 1, 0), TColor(to));  // no steps: one
}

}  // namespace
