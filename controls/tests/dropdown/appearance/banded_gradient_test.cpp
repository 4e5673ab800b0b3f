// Pixels of the banded gradient and the gradient rectangle.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "controls/dropdown/appearance/gradient_drawing.h"
#include "platform/tests/graphics/graphics_test_support.h"

namespace {

constexpr COLORREF kBackground = RGB(255, 0, 255);

COLORREF Grey(uint8_t value) { return RGB(value, value, value); }

struct Canvas {
  explicit Canvas(TestSurface& surface) { canvas.SetHandle(surface.DC); }
  TCanvas canvas;
};

// The colours of a row (or column) from..to.
std::vector<COLORREF> Line(const TestSurface& s, bool row, int32_t at, int32_t from, int32_t to) {
  std::vector<COLORREF> out;
  for (int32_t i = from; i < to; ++i) out.push_back(row ? s.At(i, at) : s.At(at, i));
  return out;
}

TEST(BandedGradient, BlackToWhiteIn128StepsOver130Pixels) {
  TestSurface s(132, 22, kBackground);
  Canvas c(s);
  DrawBandedGradient(&c.canvas, clBlack, clWhite, 128, {0, 0, 130, 20}, true);
  // The far edge moves in to 129, so a band is 129/128 pixels: bands start at
  // Round(i * 129/128) and are Round(129/128) + 1 = 2 wide. Bands 0-63 start a
  // pixel apart, 64 starts at 64.5 -> 64 and 65 at 66, so 64 shows two pixels,
  // as does the last band 127 at 128 and 129. Band i's value is Round(i * 255/128).
  const struct {
    int32_t X;
    uint8_t Value;
  } pixels[] = {{0, 0},    {1, 2},    {2, 4},     {63, 126},  {64, 128}, {65, 128},
                {66, 129}, {67, 131}, {127, 251}, {128, 253}, {129, 253}};
  for (int32_t y : {0, 10, 19})
    for (const auto& p : pixels) EXPECT_EQ(s.At(p.X, y), Grey(p.Value)) << p.X << ", " << y;
  EXPECT_EQ(s.Count(Grey(253)), 2 * 20);
  EXPECT_EQ(s.Count(Grey(255)), 0);  // white is never reached
  EXPECT_EQ(s.ColumnMask(130, kBackground), std::string(22, '#'));
  EXPECT_EQ(s.RowMask(20, kBackground), std::string(132, '#'));
  // The canvas keeps the last band's colour.
  EXPECT_EQ(c.canvas.Brush()->Color(), TColor(Grey(253)));
  EXPECT_EQ(c.canvas.Pen()->Color(), TColor(Grey(253)));
}

struct RoundingCase {
  bool Horizontal;
  TRect Rect;  // one band per pixel along the gradient
};

class GradientRounding : public testing::TestWithParam<RoundingCase> {};

TEST_P(GradientRounding, HalvesGoToTheEvenNeighbour) {
  TestSurface s(12, 12, kBackground);
  Canvas c(s);
  DrawBandedGradient(&c.canvas, clBlack, RGB(4, 0, 0), 8, GetParam().Rect, GetParam().Horizontal);
  std::vector<COLORREF> expected;
  for (uint8_t red : {0, 0, 1, 2, 2, 2, 3, 4, 4}) expected.push_back(RGB(red, 0, 0));  // the last band is 2 wide
  EXPECT_EQ(Line(s, GetParam().Horizontal, 1, 0, 9), expected);
  EXPECT_EQ(Line(s, GetParam().Horizontal, 1, 9, 12), std::vector<COLORREF>(3, kBackground));
}

INSTANTIATE_TEST_SUITE_P(Directions, GradientRounding,
                         testing::Values(RoundingCase{true, {0, 0, 9, 3}}, RoundingCase{false, {0, 0, 3, 9}}));

class GradientWithoutSteps : public testing::TestWithParam<bool> {};

TEST_P(GradientWithoutSteps, PaintsOneBandInTheFirstColourOverTheWholeRectangle) {
  TestSurface s(14, 14, kBackground);
  Canvas c(s);
  DrawBandedGradient(&c.canvas, clRed, clBlue, 0, {2, 3, 12, 9}, GetParam());
  EXPECT_EQ(s.Count(kRed), 10 * 6);
  EXPECT_EQ(s.Count(kBackground), 14 * 14 - 10 * 6);
  EXPECT_EQ(s.At(2, 3), kRed);
  EXPECT_EQ(s.At(11, 8), kRed);
}

INSTANTIATE_TEST_SUITE_P(Directions, GradientWithoutSteps, testing::Bool());

TEST(BandedGradient, SystemColoursUseTheirCurrentValue) {
  TestSurface s(4, 1, kBackground);
  Canvas c(s);
  PlatformProfile().SysColors[COLOR_BTNFACE] = RGB(100, 50, 20);
  DrawBandedGradient(&c.canvas, clBtnFace, clBlack, 2, {0, 0, 3, 1}, true);
  ResetPlatformProfile();
  EXPECT_EQ(s.At(0, 0), RGB(100, 50, 20));
  EXPECT_EQ(s.At(1, 0), RGB(50, 25, 10));
}

// Band offsets beyond 65,535 pixels: the window origin brings the far end of a
// 70,000-pixel rectangle onto a small surface.
TEST(BandedGradient, RectanglesWiderThan16BitsKeepTheirBandsInOrder) {
  TestSurface s(800, 2, kBackground);
  SetWindowOrgEx(s.DC, 69400, 0, nullptr);
  Canvas c(s);
  DrawBandedGradient(&c.canvas, clBlack, clWhite, 128, {0, 0, 70000, 2}, true);
  // Band size 69,999/128: band 126 starts at 68,905, band 127 at 69,452 and is
  // Round(546.87) + 1 = 548 wide, up to the rectangle's last pixel.
  for (const auto& [x, colour] : std::vector<std::pair<int32_t, COLORREF>>{
           {69400, Grey(251)}, {69451, Grey(251)}, {69452, Grey(253)}, {69999, Grey(253)}, {70000, kBackground}})
    EXPECT_EQ(s.At(x - 69400, 1), colour) << x;
}

// A grid cell's strip of the background gradient: 128 bands over 24 rows, so
// most bands share their start row with the next band. Each row shows the
// last band that covers it.
TEST(BandedGradient, ManyBandsOverFewRowsShowTheLastBandOfEachRow) {
  constexpr int32_t kSteps = 128, kRows = 24;
  for (bool horizontal : {false, true}) {
    SCOPED_TRACE(horizontal);
    TestSurface s(kRows + 2, kRows + 2, kBackground);
    Canvas c(s);
    DrawBandedGradient(&c.canvas, Grey(250), Grey(122), kSteps, {0, 0, kRows, kRows}, horizontal);
    const double size = double(kRows - 1) / kSteps;
    const int64_t extent = std::llrint(size) + 1;
    for (int32_t at = 0; at < kRows; ++at) {
      int32_t shown = -1;
      for (int32_t band = 0; band < kSteps; ++band) {
        const int64_t first = std::llrint(band * size);
        if (first <= at && at < first + extent) shown = band;
      }
      ASSERT_GE(shown, 0) << at;
      const auto value = uint8_t(250 - shown);  // one grey step per band
      EXPECT_EQ(horizontal ? s.At(at, 5) : s.At(5, at), Grey(value)) << at;
    }
    EXPECT_EQ(horizontal ? s.At(kRows, 5) : s.At(5, kRows), kBackground);
    // The canvas ends with the last band's colour whichever bands showed.
    EXPECT_EQ(c.canvas.Brush()->Color(), TColor(Grey(250 - 127)));
  }
}

TEST(BandedGradient, WithoutACanvasNothingHappens) {
  DrawBandedGradient(nullptr, clBlack, clWhite, 16, {0, 0, 10, 10}, true);
  DrawGradientRect(nullptr, {0, 0, 10, 10}, clBlack, clWhite, clRed, 1, true);
}

struct GradientRectCase {
  const char* Name;
  TColor Color, ColorTo, BorderColor;
  int32_t BorderWidth;
  bool Vertical;
  COLORREF At5x3, At8x8, At0x5;
};

class GradientRects : public testing::TestWithParam<GradientRectCase> {};

TEST_P(GradientRects, FillThenOutline) {
  const GradientRectCase& c = GetParam();
  TestSurface s(12, 12, kBackground);
  Canvas canvas(s);
  DrawGradientRect(&canvas.canvas, {0, 0, 10, 10}, c.Color, c.ColorTo, c.BorderColor, c.BorderWidth, c.Vertical);
  EXPECT_EQ(s.At(5, 3), c.At5x3);
  EXPECT_EQ(s.At(8, 8), c.At8x8);
  EXPECT_EQ(s.At(0, 5), c.At0x5);
  EXPECT_EQ(s.At(10, 5), kBackground);
}

INSTANTIATE_TEST_SUITE_P(Table, GradientRects,
                         testing::Values(
                             // 80 one-pixel bands over 9 pixels, blue 2 * i: a pixel shows the last band
                             // rounded onto it (rows 3, 5 and 8 the bands 31, 48 and 75, row 0 band 4).
                             GradientRectCase{"vertical", clBlack, RGB(0, 0, 160), clNone, 1, true, RGB(0, 0, 62),
                                              RGB(0, 0, 150), RGB(0, 0, 96)},
                             GradientRectCase{"horizontal", clBlack, RGB(0, 0, 160), clNone, 1, false, RGB(0, 0, 96),
                                              RGB(0, 0, 150), RGB(0, 0, 8)},
                             GradientRectCase{"solid", clRed, clNone, clNone, 1, true, kRed, kRed, kRed},
                             GradientRectCase{"bordered", clRed, clNone, clBlue, 1, true, kRed, kRed, kBlue},
                             GradientRectCase{"no border width", clRed, clNone, clBlue, 0, true, kRed, kRed, kRed},
                             GradientRectCase{"nothing to fill", clNone, clNone, clBlue, 1, true, kBackground,
                                              kBackground, kBlue}),
                         [](const testing::TestParamInfo<GradientRectCase>& info) {
                           std::string name = info.param.Name;
                           for (char& ch : name)
                             if (ch == ' ') ch = '_';
                           return name;
                         });

}  // namespace
