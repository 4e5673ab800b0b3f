// Gradient fills painted by the GDI canvas, and the colour helpers.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "chart/canvas/color_helpers.h"
#include "chart/canvas/system_entry_points.h"
#include "chart/settings/zad_gradient.h"
#include "chart/tests/canvas/test_canvas.h"
#include "platform/ui/windowing/system_functions.h"

namespace {

constexpr TColor kYellow = 0x00FFFF;

TEST(ColorHelpers, DarkerBrighterAndBytes) {
  EXPECT_EQ(DarkerColor(RGB(10, 200, 128), 128), RGB(0, 72, 0));
  EXPECT_EQ(BrighterColor(RGB(250, 10, 0), 32), RGB(255, 42, 32));
  EXPECT_EQ(DarkerColor(clWhite, 0), RGB(255, 255, 255));
  EXPECT_EQ(DarkerColor(clBtnFace, 0), ColorToRGB(clBtnFace));  // system colours resolve first
  TRGBTriple triple;
  ColorToRGBBytes(RGB(1, 2, 3), triple);
  EXPECT_EQ(triple.rgbtRed, 1);
  EXPECT_EQ(triple.rgbtGreen, 2);
  EXPECT_EQ(triple.rgbtBlue, 3);
}

TEST(ColorHelpers, StepColoursAreLinearAtBalanceFiftyAndCurvedOtherwise) {
  const TGradientSteps linear(RGB(0, 0, 0), RGB(200, 100, 10), 50);
  EXPECT_EQ(linear.GradientStepColor(0, 4), RGB(0, 0, 0));
  EXPECT_EQ(linear.GradientStepColor(1, 4), RGB(50, 25, 2));
  EXPECT_EQ(linear.GradientStepColor(4, 4), RGB(200, 100, 10));
  for (int32_t i = 0; i <= 4; ++i) EXPECT_DOUBLE_EQ(SigmoidRatio(i, 0, 4), std::sqrt((i + 1) / 5.0));
  const TGradientSteps curved(RGB(0, 0, 0), RGB(200, 0, 0), 0);
  EXPECT_EQ(curved.GradientStepColor(1, 4), RGB(126, 0, 0));  // 200 x sqrt(2 / 5) = 126.5, halves to even
}

// A balance far below 0 (a damaged form stream) curves the steps past the
// end colour: each channel stops at its limit, the fill still paints, and no
// channel runs over into its neighbour.
TEST(GradientFill, ABalanceOutsideItsRangeKeepsEveryChannelInItsByte) {
  for (const TGradientDirection direction : {gdTopBottom, gdRadial, gdDiagonalUp}) {
    for (const int32_t balance : {-60, -2000}) {
      TBitmapTestCanvas canvas(40, 40);
      EXPECT_NO_THROW(canvas.GradientFill({0, 0, 40, 40}, clBlack, clRed, direction, balance, 0, 0))
          << direction << " " << balance;
      for (int32_t y = 0; y < 40; ++y)
        for (int32_t x = 0; x < 40; ++x)
          ASSERT_EQ(static_cast<uint32_t>(canvas.At(x, y)) & 0xFFFF00, 0u)
              << direction << " " << balance << " at " << x << ", " << y;
    }
  }
}

// The colours of column x from top to bottom.
std::vector<TColor> Column(TBitmapTestCanvas& canvas, int32_t x, int32_t height) {
  std::vector<TColor> colours;
  for (int32_t y = 0; y < height; ++y) colours.push_back(canvas.At(x, y));
  return colours;
}

TEST(GradientFill, OnePixelHighVerticalGradientPaintsNothing) {
  TBitmapTestCanvas canvas(10, 4);
  canvas.GradientFill({0, 1, 10, 2}, clRed, clBlue, gdTopBottom, 50, 0, 0);
  for (int32_t x = 0; x < 10; ++x) EXPECT_EQ(canvas.At(x, 1), clWhite);
}

TEST(GradientFill, ThousandPixelsTakeTwoHundredFiftySixBandsOfThreeOrFour) {
  for (bool dcBrush : {true, false}) {
    SetFunctionAvailable(u"SetDCBrushColor", dcBrush);
    TBitmapTestCanvas canvas(2, 1000);
    canvas.GradientFill({0, 0, 2, 1000}, RGB(0, 0, 0), RGB(255, 0, 0), gdTopBottom, 50, 0, 0);
    const std::vector<TColor> column = Column(canvas, 1, 1000);
    std::vector<int32_t> runs{1};
    for (size_t y = 1; y < column.size(); ++y) {
      if (column[y] == column[y - 1])
        ++runs.back();
      else
        runs.push_back(1);
    }
    EXPECT_EQ(runs.size(), 256u) << dcBrush;
    for (int32_t run : runs) EXPECT_TRUE(run == 3 || run == 4) << run;
    EXPECT_EQ(column.back(), RGB(0, 0, 0));  // the start colour at the bottom
    EXPECT_EQ(column.front(), RGB(255, 0, 0));
  }
  ResetFunctionAvailability();
  LoadDCColorFunctions();
}

TEST(GradientFill, LinearDirectionsPutTheirColoursAtTheNamedEnds) {
  struct Case {
    TGradientDirection direction;
    TPoint first, last;  // where the start and the end colour end up
  };
  const Case cases[] = {
      {gdTopBottom, {5, 9}, {5, 0}},
      {gdBottomTop, {5, 0}, {5, 9}},
      {gdLeftRight, {9, 5}, {0, 5}},
      {gdRightLeft, {0, 5}, {9, 5}},
  };
  for (const Case& c : cases) {
    TBitmapTestCanvas canvas(10, 10);
    canvas.GradientFill({0, 0, 10, 10}, clWhite, kYellow, c.direction, 50, 0, 0);
    EXPECT_EQ(canvas.At(c.first.x, c.first.y), clWhite) << c.direction;
    EXPECT_EQ(canvas.At(c.last.x, c.last.y), kYellow) << c.direction;
  }
}

TEST(GradientFill, ARectangleGivenBackwardsFillsTheSameArea) {
  TBitmapTestCanvas ordered(12, 12), backwards(12, 12);
  ordered.GradientFill({2, 3, 10, 11}, clRed, clBlue, gdLeftRight, 50, 0, 0);
  backwards.GradientFill({10, 11, 2, 3}, clRed, clBlue, gdLeftRight, 50, 0, 0);
  for (int32_t y = 0; y < 12; ++y)
    for (int32_t x = 0; x < 12; ++x) ASSERT_EQ(ordered.At(x, y), backwards.At(x, y)) << x << "," << y;
}

TEST(GradientFill, RingsStaircaseAndDiagonalsStartWhereTheySay) {
  TBitmapTestCanvas center(20, 20);
  center.GradientFill({0, 0, 20, 20}, clRed, clBlue, gdFromCenter, 50, 0, 0);
  EXPECT_EQ(center.At(0, 7), clBlue);  // the rim has the end colour
  EXPECT_EQ(center.At(19, 19), clBlue);
  EXPECT_NE(center.At(9, 9), clBlue);
  EXPECT_EQ(center.At(5, 9), center.At(14, 9));  // symmetric rings

  TBitmapTestCanvas corner(20, 20);
  corner.GradientFill({0, 0, 20, 20}, clRed, clBlue, gdFromTopLeft, 50, 0, 0);
  // The staircase runs from the end colour at the corner to the start colour.
  const auto nearCorner = static_cast<uint32_t>(corner.At(0, 0));
  const auto farCorner = static_cast<uint32_t>(corner.At(19, 19));
  EXPECT_GT(nearCorner >> 16, 0xE0u);
  EXPECT_LT(nearCorner & 0xFF, 0x20u);
  EXPECT_GT(farCorner & 0xFF, 0xE0u);
  EXPECT_LT(farCorner >> 16, 0x20u);

  TBitmapTestCanvas up(20, 20);
  up.GradientFill({0, 0, 20, 20}, clRed, clBlue, gdDiagonalUp, 50, 0, 0);
  EXPECT_EQ(up.At(0, 19), clRed);  // the starting corner has the start colour
  EXPECT_NE(up.At(19, 0), clRed);
  EXPECT_NE(up.At(19, 0), clWhite);
  TBitmapTestCanvas down(20, 20);
  down.GradientFill({0, 0, 20, 20}, clRed, clBlue, gdDiagonalDown, 50, 0, 0);
  EXPECT_EQ(down.At(0, 0), clRed);
}

TEST(GradientFill, EveryDirectionCoversTheWholeRectangleAndNothingElse) {
  const TGradientDirection directions[] = {gdTopBottom,   gdBottomTop,      gdLeftRight, gdRightLeft,  gdFromCenter,
                                           gdFromTopLeft, gdFromBottomLeft, gdRadial,    gdDiagonalUp, gdDiagonalDown};
  for (TRect r : {TRect{2, 2, 22, 22}, TRect{2, 2, 33, 9}, TRect{2, 2, 9, 30}}) {
    for (TGradientDirection direction : directions) {
      TBitmapTestCanvas canvas(40, 40);
      canvas.GradientFill(r, RGB(10, 20, 30), RGB(200, 100, 50), direction, 50, 0, 0);
      int32_t outside = 0, uncovered = 0;
      for (int32_t y = 0; y < 40; ++y)
        for (int32_t x = 0; x < 40; ++x) {
          const bool in = x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom;
          const bool painted = canvas.At(x, y) != clWhite;
          outside += !in && painted;
          uncovered += in && !painted;
        }
      EXPECT_EQ(outside, 0) << direction << " " << r.Right;
      EXPECT_EQ(uncovered, 0) << direction << " " << r.Right;
    }
  }
}

// The rings of an odd square close on its middle pixel, which takes the last
// step: the start colour.
TEST(GradientFill, RingsOfAnOddSquareFillItsMiddlePixel) {
  for (int32_t size : {3, 5, 21}) {
    TBitmapTestCanvas canvas(30, 30);
    canvas.GradientFill({2, 2, 2 + size, 2 + size}, clRed, clBlue, gdFromCenter, 50, 0, 0);
    EXPECT_EQ(canvas.At(2 + size / 2, 2 + size / 2), clRed) << size;
    EXPECT_EQ(canvas.At(2, 2), clBlue) << size;
  }
}

TEST(GradientFill, SettingWithMiddleColourMeetsInTheMiddleAndMonochromeIsGrey) {
  TBitmapTestCanvas canvas(4, 20);
  TZadGradient gradient;
  gradient.SetStartColor(clRed);
  gradient.SetEndColor(clBlue);
  gradient.SetMidColor(clLime);
  canvas.GradientFill(&gradient, {0, 0, 4, 20});
  EXPECT_EQ(canvas.At(1, 19), clRed);   // start at the bottom
  EXPECT_EQ(canvas.At(1, 10), clLime);  // the lower half ends in the middle colour
  EXPECT_EQ(canvas.At(1, 9), clLime);   // the upper half starts with it
  EXPECT_NE(canvas.At(1, 0), clLime);

  TBitmapTestCanvas grey(4, 20);
  grey.SetMonochrome(true);
  gradient.SetMidColor(clNone);
  grey.GradientFill(&gradient, {0, 0, 4, 20});
  for (int32_t y = 0; y < 20; ++y) {
    const auto c = static_cast<uint32_t>(grey.At(1, y));
    EXPECT_TRUE((c & 0xFF) == ((c >> 8) & 0xFF) && (c & 0xFF) == ((c >> 16) & 0xFF)) << y;
  }
  EXPECT_EQ(grey.At(1, 19), RGB(85, 85, 85));  // red as a grey
}

// Diagonals have no middle split: with a middle colour they sweep from start
// to end with the setting's own balance, as without one.
TEST(GradientFill, DiagonalSettingWithMiddleColourKeepsItsBalance) {
  for (const TGradientDirection direction : {gdDiagonalUp, gdDiagonalDown}) {
    TZadGradient gradient;
    gradient.SetDirection(direction);
    gradient.SetStartColor(clRed);
    gradient.SetEndColor(clBlue);
    gradient.SetBalance(10);
    TBitmapTestCanvas plain(24, 16);
    plain.GradientFill(&gradient, {0, 0, 24, 16});
    gradient.SetMidColor(clLime);
    TBitmapTestCanvas withMiddle(24, 16);
    withMiddle.GradientFill(&gradient, {0, 0, 24, 16});
    int32_t differing = 0;
    for (int32_t y = 0; y < 16; ++y)
      for (int32_t x = 0; x < 24; ++x) differing += plain.At(x, y) != withMiddle.At(x, y);
    EXPECT_EQ(differing, 0) << direction;
  }
}

}  // namespace
