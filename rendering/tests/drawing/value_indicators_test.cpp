/*
 * Draws balance bars and percentage dials on the test canvas, then reads single pixels and counts
 * colours to find where the shapes begin and end. The bar has two halves that meet at the centre
 * column: negative shares grow left from it, positive ones right. The canvas font is set to green
 * where text is examined, so that text can be told from both bar colours and from the white
 * ground.
 */
#include "rendering/drawing/value_indicators.h"
#include "rendering/tests/drawing/drawing_test_support.h"

namespace {

constexpr TColor kNegative = RGB(220, 0, 0), kPositive = RGB(0, 0, 220);

class ValueIndicatorsTest : public DrawingTest {};

TEST_F(ValueIndicatorsTest, ABalanceBeyondItsRangeFillsItsWholeHalfAndShowsTheLimit) {
  Canvas()->Font()->SetColor(RGB(0, 120, 0));
  // The value -300 is held at -100, so the left half fills completely: 20 * 100 / 100 = 20 pixels,
  // columns 2 to 21.
  DrawBalanceBar(Canvas(), {0, 0, 44, 24}, -300, 100, true, kNegative, kPositive);
  // Inner rectangle (2, 2) .. (42, 22): half 20, centre 22.
  EXPECT_EQ(Pixel(2, 20), kNegative);
  EXPECT_EQ(Pixel(21, 20), kNegative);
  EXPECT_EQ(Pixel(22, 20), clWhite);
  EXPECT_EQ(Pixel(1, 20), clWhite);
  EXPECT_EQ(Count({0, 0, 60, 40}, kPositive), 0);
  // The text "-100" centred on the top line of the inner rectangle.
  int32_t first = -1, last = -1;
  // Whatever is neither bar colour nor white counts as text, which also takes in the blended
  // pixels at the letters' edges.
  for (int32_t x = 0; x < 44; ++x)
    for (int32_t y = 0; y < 24; ++y)
      if (Pixel(x, y) != kNegative && Pixel(x, y) != clWhite) {
        if (first < 0) first = x;
        last = x;
      }
  ASSERT_GE(first, 0);
  EXPECT_NEAR(last - first + 1, Canvas()->TextWidth(u"-100"), 2);
  EXPECT_NEAR((first + last) / 2.0, 22, 2);
}

TEST_F(ValueIndicatorsTest, APositiveBalanceGrowsRightByItsShare) {
  DrawBalanceBar(Canvas(), {0, 0, 44, 24}, 25, 100, false, kNegative, kPositive);
  EXPECT_EQ(Pixel(22, 10), kPositive);
  EXPECT_EQ(Pixel(26, 10), kPositive);  // 20 * 25 / 100 = 5 pixels: 22 .. 26
  EXPECT_EQ(Pixel(27, 10), clWhite);
  EXPECT_EQ(Pixel(21, 10), clWhite);
}

TEST_F(ValueIndicatorsTest, ABalanceWithoutRangeDrawsNoBar) {
  Canvas()->Font()->SetColor(RGB(0, 120, 0));
  DrawBalanceBar(Canvas(), {0, 0, 44, 24}, 7, 0, true, kNegative, kPositive);
  // A negative range is treated like a range of zero: no share can be worked out, so no bar
  // appears.
  DrawBalanceBar(Canvas(), {0, 0, 44, 24}, -7, -5, false, kNegative, kPositive);
  EXPECT_EQ(Count({0, 0, 60, 40}, kNegative) + Count({0, 0, 60, 40}, kPositive), 0);
  EXPECT_GT(InkIn({0, 0, 44, 24}), 0);  // shows "0"
}

TEST_F(ValueIndicatorsTest, ADialFillsTheSectorOfItsPercentage) {
  const TColor fill = RGB(0, 150, 250);
  DrawPercentDial(Canvas(), {0, 0, 41, 41}, fill, 25, false);
  EXPECT_EQ(Pixel(30, 10), fill);             // upper right quarter
  EXPECT_EQ(Pixel(10, 10), clWhite);          // upper left
  EXPECT_EQ(Pixel(30, 30), clWhite);          // lower right
  EXPECT_EQ(Pixel(20, 3), TColor(0x808080));  // the radius to the top
  // The quarter drawn before has to go first, or its fill pixels would be counted for the dial at
  // 0 percent.
  Clear(60, 40);
  DrawPercentDial(Canvas(), {0, 0, 41, 41}, fill, 0, false);
  EXPECT_EQ(Count({0, 0, 41, 41}, fill), 0);
  EXPECT_GT(Count({0, 0, 41, 41}, 0x808080), 0);
}

}  // namespace
