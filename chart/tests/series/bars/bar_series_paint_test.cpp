/*
 * Paints bars on a test chart and reads single pixels back to pin outlines, fills, styles,
 * gradients and shadows. A test configures a series, calls Draw, asks CalcBarBounds where the bar
 * stands and probes the picture relative to that rectangle, so no absolute position is written
 * down. Settings have to be made before the Draw whose pixels are read. The two relative gradient
 * tests do without a picture: they call PrepareBarGradient directly and look at the colours it
 * leaves in the series' gradient.
 */
#include "chart/canvas/color_helpers.h"
#include "chart/settings/zad_gradient.h"
#include "chart/tests/series/bars/test_bar_chart.h"

namespace {

class BarPaintTest : public BarChartTest {
 protected:
  // The middle column and row of a bar's rectangle.
  static TPoint Middle(const TRect& R) { return {(R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2}; }
};

// The probes fix the rectangle's convention: Left and Top are painted, while Right is one past the
// last painted column. The pen therefore shows at Right - 1 and the background at Right. The fill
// check leaves out the one-pixel rim that belongs to the pen.
TEST_F(BarPaintTest, ARectangleBarIsFilledInItsColourInsideAnOutlineOfThePen) {
  TBarSeries& bars = AddBars({40, 70});
  bars.Pen()->SetColor(clBlack);
  Draw();
  for (int32_t i = 0; i < 2; ++i) {
    const TRect r = bars.CalcBarBounds(i);
    SCOPED_TRACE(i);
    EXPECT_TRUE(Filled({r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1}, clRed));
    EXPECT_EQ(PixelAt(r.Left, Middle(r).y), clBlack);
    EXPECT_EQ(PixelAt(r.Right - 1, Middle(r).y), clBlack);
    EXPECT_EQ(PixelAt(Middle(r).x, r.Top), clBlack);
    EXPECT_EQ(PixelAt(r.Right, Middle(r).y), kBarChartBackground) << "right edge excluded";
    EXPECT_EQ(PixelAt(Middle(r).x, r.Top - 1), kBarChartBackground);
  }
}

TEST_F(BarPaintTest, AZeroValueDrawsNothingAndATinyValueOneLineOfItsColour) {
  TBarSeries& bars = AddBars({0, 0.0001, 50});
  bars.Pen()->SetColor(clBlack);
  // The range reaches below zero so that the origin lies inside the plot and the rows around it
  // can be probed. Over 70 units, 0.0001 is far less than a pixel, which gives the second bar
  // equal Top and Bottom.
  Chart.LeftAxis()->SetMinMax(-10, 60);
  Draw();
  const TRect zero = bars.CalcBarBounds(0);
  EXPECT_TRUE(Filled({zero.Left, zero.Top - 3, zero.Right, zero.Bottom - 1}, kBarChartBackground));
  const TRect tiny = bars.CalcBarBounds(1);
  ASSERT_EQ(tiny.Top, tiny.Bottom) << "no height at all";
  // Drawn as a line in the fill colour from its top-left to its bottom-right.
  EXPECT_EQ(PixelAt(tiny.Left, tiny.Top), clRed);
  EXPECT_EQ(PixelAt(Middle(tiny).x, tiny.Top), clRed);
  EXPECT_EQ(PixelAt(Middle(tiny).x, tiny.Top - 1), kBarChartBackground);
}

TEST_F(BarPaintTest, TheYearMarkerIsAnOutlineInTheSeriesColour) {
  TChartSeries others(nullptr);
  // Fifty points at x = 0 .. 49 crowd the bottom axis, so that a width of 1 percent comes down to
  // the single column asserted below.
  for (int32_t i = 0; i < 50; ++i) others.AddXY(i, 100);
  others.SetParentChart(&Chart);
  others.SetActive(true);
  TBarSeries& marker = AddBars({}, clLime);
  marker.AddXY(20, 100);
  marker.SetBarWidthPercent(1);
  marker.Pen()->SetColor(clGreen);
  marker.Pen()->SetWidth(2);
  Draw();
  const TRect r = marker.CalcBarBounds(0);
  ASSERT_EQ(r.Right - r.Left, 1);
  const int32_t y = Middle(r).y;
  EXPECT_EQ(PixelAt(r.Left, y), clLime);
  EXPECT_NE(PixelAt(r.Left - 2, y), clGreen);
  // The green pen is 2 wide and could spill to either side of the one-column bar, so two columns
  // on each side are searched as well.
  for (int32_t x = r.Left - 2; x <= r.Left + 2; ++x) EXPECT_NE(PixelAt(x, y), clGreen) << x;
  // The local series dies at the end of this test while the fixture's chart lives on, so it is
  // detached first.
  others.SetParentChart(nullptr);
}

TEST_F(BarPaintTest, DarkPenDarkensTheOutlineByTheRestOf255) {
  TBarSeries& bars = AddBars({60}, TColor(0x00C8A090));
  bars.SetDarkPen(130);
  Draw();
  const TRect r = bars.CalcBarBounds(0);
  // The amount is 255 - 130 = 125, taken from each channel: C8 (200) becomes 4B (75), A0 (160)
  // becomes 23 (35) and 90 (144) becomes 13 (19). The literal on the next line pins the result
  // independently of DarkerColor.
  EXPECT_EQ(PixelAt(r.Left, Middle(r).y), DarkerColor(0x00C8A090, 125));
  EXPECT_EQ(PixelAt(r.Left, Middle(r).y), TColor(0x004B2313));
}

TEST_F(BarPaintTest, PyramidsPointUpAndInvertedPyramidsDownAlsoBelowTheOrigin) {
  struct TCase {
    TBarStyle Style;
    double Value;
    bool TipAtTop;
  };
  const TCase cases[] = {
      {bsPyramid, 60, true}, {bsPyramid, -60, true}, {bsInvPyramid, 60, false}, {bsInvPyramid, -60, false}};
  for (const TCase& k : cases) {
    SCOPED_TRACE(k.Value);
    // Empties the list that owns the series, so that the bar of the previous case does not share
    // the chart with this one.
    OwnedBars.clear();
    TBarSeries& bars = AddBars({k.Value});
    bars.SetBarStyle(k.Style);
    bars.SetCustomBarWidth(40);
    Chart.LeftAxis()->SetMinMax(-100, 100);
    Draw();
    const TRect r = bars.CalcBarBounds(0);
    // A bar below the origin may have its Top under its Bottom, so the two are sorted before tip
    // and base are located.
    const int32_t top = std::min(r.Top, r.Bottom), bottom = std::max(r.Top, r.Bottom);
    // With half a width of about 20, a straight side has moved in 4 pixels after a fifth of the
    // height. Three rows from the base, column Left + 4 is thus still covered, and 12 rows from
    // the tip it is already free, provided the bar is taller than some 15 pixels.
    const int32_t wide = k.TipAtTop ? bottom - 3 : top + 3, narrow = k.TipAtTop ? top + 12 : bottom - 12;
    EXPECT_EQ(PixelAt(r.Left + 4, wide), clRed);
    EXPECT_EQ(PixelAt(r.Left + 4, narrow), kBarChartBackground);
    EXPECT_EQ(PixelAt(Middle(r).x, narrow), clRed);
  }
}

TEST_F(BarPaintTest, OnGetBarStyleChoosesTheStyleOfEachBar) {
  TBarSeries& bars = AddBars({80, 80, 80});
  bars.SetCustomBarWidth(40);
  std::vector<int32_t> asked;
  // Style arrives holding the series' own style, and bars 0 and 2 keep it because the handler
  // leaves it alone. The recorded indices show one call per bar, in order, for one Draw.
  bars.OnGetBarStyle = [&](TCustomBarSeries*, int32_t ValueIndex, TBarStyle& Style) {
    asked.push_back(ValueIndex);
    if (ValueIndex == 1) Style = bsEllipse;
  };
  Draw();
  EXPECT_EQ(asked, (std::vector<int32_t>{0, 1, 2}));
  for (int32_t i = 0; i < 3; ++i) {
    const TRect r = bars.CalcBarBounds(i);
    // Two pixels in from the corner a rectangle is filled, but an ellipse of the same bounds does
    // not reach.
    const TColor corner = PixelAt(r.Left + 2, r.Top + 2);
    EXPECT_EQ(corner, i == 1 ? kBarChartBackground : clRed) << i;
    EXPECT_EQ(PixelAt(Middle(r).x, Middle(r).y), clRed);
  }
}

TEST_F(BarPaintTest, TheGradientShowsOnlyOnBarsWhoseFinalStyleIsGradient) {
  TBarSeries& bars = AddBars({80, 80});
  bars.SetCustomBarWidth(30);
  bars.SetBarStyle(bsRectGradient);
  bars.OnGetBarStyle = [](TCustomBarSeries*, int32_t ValueIndex, TBarStyle& Style) {
    if (ValueIndex == 1) Style = bsRectangle;
  };
  Draw();
  const TRect g = bars.CalcBarBounds(0), plain = bars.CalcBarBounds(1);
  EXPECT_NE(PixelAt(Middle(g).x, g.Top + 2), PixelAt(Middle(g).x, g.Bottom - 3)) << "white to red";
  EXPECT_EQ(PixelAt(Middle(plain).x, plain.Top + 2), clRed);
  EXPECT_EQ(PixelAt(Middle(plain).x, plain.Bottom - 3), clRed);
}

// End is the colour expected at the bar's value end. When Swapped is true, PrepareBarGradient has
// exchanged the two ends and that colour is found in StartColor instead of EndColor.
struct TRelativeCase {
  double Value;
  bool UseYOrigin;
  TColor End;
  bool Swapped;
};

TEST_F(BarPaintTest, ARelativeGradientEndsInTheValuesShareOfTheBarColour) {
  // Start white, bar colour black: each channel falls by 255 × k.
  const TRelativeCase cases[] = {
      {100, true, clBlack, false},          // the maximum: the full colour
      {0, true, clWhite, false},            // the origin: the start colour
      {50, true, TColor(0x7F7F7F), false},  // half way: -127.5 rounds to the even -128
      {-50, true, clBlack, true},           // the minimum below the origin
      {-50, false, clWhite, false},         // without origin: the range's low end
      {25, false, TColor(0x7F7F7F), false},
  };
  // The values stand in the order of the cases, since the case index is also the value index. They
  // span -50 .. 100: with the origin, 50 is 50 / 100 = 0.5 of the way, and without it 25 is (25 +
  // 50) / 150 = 0.5.
  TBarSeries& bars = AddBars({100, 0, 50, -50, -50, 25}, clBlack);
  bars.SetGradientRelative(true);
  bars.Gradient()->SetStartColor(clWhite);
  // Nothing is drawn here, so the colour the gradient works towards is set by hand.
  bars.NormalBarColor = clBlack;
  for (size_t i = 0; i < std::size(cases); ++i) {
    const TRelativeCase& k = cases[i];
    SCOPED_TRACE(k.Value);
    bars.SetUseYOrigin(k.UseYOrigin);
    // A swapped case leaves its result in StartColor, so white is restored before each case;
    // otherwise the black from the fourth would carry over into the fifth.
    bars.Gradient()->SetStartColor(clWhite);
    const bool swapped = bars.PrepareBarGradient(static_cast<int32_t>(i));
    EXPECT_EQ(swapped, k.Swapped);
    EXPECT_EQ(swapped ? bars.Gradient()->StartColor() : bars.Gradient()->EndColor(), k.End);
  }
}

// With both values 0 the range has no extent and a share would be 0 / 0; the full colour is
// expected instead, with and without the origin. Blue differs from the series' black, which shows
// that the result comes from NormalBarColor.
TEST_F(BarPaintTest, ARelativeGradientOverAnEmptyRangeTakesTheFullColour) {
  TBarSeries& bars = AddBars({0, 0}, clBlack);
  bars.SetGradientRelative(true);
  bars.Gradient()->SetStartColor(clWhite);
  bars.NormalBarColor = clBlue;
  EXPECT_FALSE(bars.PrepareBarGradient(0));
  EXPECT_EQ(bars.Gradient()->EndColor(), clBlue);
  bars.SetUseYOrigin(false);
  EXPECT_FALSE(bars.PrepareBarGradient(1));
  EXPECT_EQ(bars.Gradient()->EndColor(), clBlue);
}

TEST_F(BarPaintTest, AVisibleShadowOfSizeZeroDrawsNothingAndASizedOneDrawsBesideTheBar) {
  TBarSeries& bars = AddBars({60});
  bars.SetCustomBarWidth(30);
  bars.Shadow()->SetVisible(true);
  // Smoothing is off at first so that the shadow has one exact colour to compare with.
  bars.Shadow()->SetSmooth(false);
  bars.Shadow()->SetColor(clGray);
  Draw();
  const TRect r = bars.CalcBarBounds(0);
  EXPECT_EQ(PixelAt(r.Right + 2, Middle(r).y), kBarChartBackground);
  bars.Shadow()->SetHorizSize(5);
  bars.Shadow()->SetVertSize(5);
  Draw();
  // A shadow shifted by 5 covers the five columns right of the bar and begins 5 rows below its
  // top. Column Right + 2 is therefore grey at mid-height but still background at Top + 2. The
  // rectangle from the first Draw is reused, as the shadow does not move the bar.
  EXPECT_EQ(PixelAt(r.Right + 2, Middle(r).y), clGray);
  EXPECT_EQ(PixelAt(Middle(r).x, Middle(r).y), clRed) << "the bar over its shadow";
  EXPECT_EQ(PixelAt(r.Right + 2, r.Top + 2), kBarChartBackground) << "the shadow starts lower";
  bars.Shadow()->SetSmooth(true);
  Draw();
  const TColor blurred = PixelAt(r.Right + 2, Middle(r).y);
  EXPECT_NE(blurred, kBarChartBackground);
  EXPECT_NE(blurred, clGray) << "a smooth shadow is blurred";
}

// The application's total age-class chart: 16 bars at x = 1 .. 16, larvae
// red, subadults blue, adults green, marks hidden.
TEST_F(BarPaintTest, TheAgeClassChartDrawsEachBarInItsClassColour) {
  auto& bars = *OwnedBars.emplace_back(std::make_unique<TBarSeries>(nullptr));
  bars.SetColor(8421631);
  bars.Marks()->SetVisible(false);
  bars.SetParentChart(&Chart);
  Chart.BottomAxis()->SetMinMax(0, 17);
  Chart.LeftAxis()->SetMinMax(0, 1000);
  const double counts[16] = {900, 600, 420, 300, 240, 200, 170, 140, 120, 100, 80, 60, 45, 30, 20, 10};
  bars.Clear();
  for (int32_t k = 0; k < 16; ++k) {
    const TColor colour = k == 0 ? TColor(0x0000FF) : k <= 2 ? TColor(0xFF0000) : TColor(0x008000);
    bars.AddXY(k + 1, counts[k], u"", colour);
  }
  Draw();
  const int32_t size = bars.BarWidth();
  // The count matches the 17 units of the bottom axis, not the 16 points.
  EXPECT_EQ(bars.IMaxBarPoints, 17);
  for (int32_t k = 0; k < 16; ++k) {
    SCOPED_TRACE(k);
    const TColor colour = k == 0 ? TColor(0x0000FF) : k <= 2 ? TColor(0xFF0000) : TColor(0x008000);
    // A bar covers size + 1 columns: with a size of 10 it runs from centre - 5 to centre + 5, and
    // the exclusive right edge is left + size + 1.
    const int32_t left = bars.CalcXPosValue(k + 1) - size / 2, top = bars.CalcYPosValue(counts[k]);
    const int32_t bottom = bars.CalcYPosValue(0);
    EXPECT_EQ(bars.CalcBarBounds(k), (TRect{left, top, left + size + 1, bottom}));
    EXPECT_TRUE(Filled({left + 1, top + 1, left + size, bottom - 1}, colour));
    EXPECT_EQ(PixelAt(left, (top + bottom) / 2), clBlack);
    EXPECT_EQ(PixelAt(left + size, (top + bottom) / 2), clBlack);
    EXPECT_EQ(PixelAt(left + size + 1, (top + bottom) / 2), kBarChartBackground);
    EXPECT_EQ(PixelAt(left + size / 2, top - 1), kBarChartBackground);
  }
}

}  // namespace
