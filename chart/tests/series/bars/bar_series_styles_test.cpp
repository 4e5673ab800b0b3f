/*
 * Checks what each bar style paints, along with marks, tick lines, streaming, the legend brush and
 * the gallery's sub-styles. The painting tests mostly start from one wide bar, call Draw and probe
 * pixels relative to CalcBarBounds, or count a colour over the whole plot. Several change one
 * setting and draw again while keeping the first rectangle, which works because that setting does
 * not move the bar. The remaining tests read properties back without painting.
 */
#include "chart/canvas/color_helpers.h"
#include "chart/settings/zad_gradient.h"
#include "chart/tests/series/bars/test_bar_chart.h"
#include "chart/tests/settings/stream_record.h"

namespace {

// Supplies a bar large enough for its corners, rings and middle line to be probed separately, and
// a colour count for shapes whose outline is not known in advance.
class BarStylesTest : public BarChartTest {
 protected:
  // One bar of value 80 (on an axis of 0 .. 100), 40 pixels wide.
  TBarSeries& WideBar(TBarStyle Style) {
    TBarSeries& bars = AddBars({80});
    bars.SetBarStyle(Style);
    bars.SetCustomBarWidth(40);
    Chart.LeftAxis()->SetMinMax(0, 100);
    return bars;
  }
  // How many pixels of R (right and bottom excluded) are Color, looking at
  // every Step-th column and row.
  int32_t CountOf(const TRect& R, TColor Color, int32_t Step = 1) const {
    int32_t n = 0;
    for (int32_t y = R.Top; y < R.Bottom; y += Step)
      for (int32_t x = R.Left; x < R.Right; x += Step) n += PixelAt(x, y) == Color;
    return n;
  }
};

TEST_F(BarStylesTest, EveryStyleDrawsInTheBarColourIn2DAnd3DButTheCustomOne) {
  for (bool in3D : {false, true}) {
    // The loop relies on the styles being consecutive numbers from bsRectangle to
    // bsRoundRectangle; a style added after the last one would not be tested.
    for (int32_t style = bsRectangle; style <= bsRoundRectangle; ++style) {
      SCOPED_TRACE(testing::Message() << "3D " << in3D << " style " << style);
      OwnedBars.clear();
      TBarSeries& bars = WideBar(static_cast<TBarStyle>(style));
      // Shaded 3D faces and a gradient from another colour would leave few pixels of pure red.
      // With shading off and a red start colour, the same count serves for the styles that use
      // them.
      bars.SetDark3D(false);
      bars.Gradient()->SetStartColor(clRed);
      Chart.SetView3D(in3D);
      Draw();
      const int32_t red = CountOf(Chart.ChartRect, clRed, 3);
      if (style == bsCustom)
        EXPECT_EQ(red, 0);
      else
        EXPECT_GT(red, 12);
    }
  }
}

TEST_F(BarStylesTest, ASlantCubeIsDividedByALineInTheMiddle) {
  TBarSeries& bars = WideBar(bsSlantCube);
  Draw();
  const TRect r = bars.CalcBarBounds(0);
  const int32_t middle = (r.Left + r.Right) / 2;
  // The dividing line has the pen's black, and two columns beside it the fill is back.
  EXPECT_EQ(PixelAt(middle, (r.Top + r.Bottom) / 2), clBlack);
  EXPECT_EQ(PixelAt(middle + 2, (r.Top + r.Bottom) / 2), clRed);
}

TEST_F(BarStylesTest, In3DASlantCubeIsAFourSidedCylinder) {
  Chart.SetView3D(true);
  TBarSeries& bars = WideBar(bsSlantCube);
  bars.SetDark3D(false);
  Draw();
  // Takes the picture out of the fixture so that the next Draw does not replace it; the three
  // pictures are compared pixel by pixel below.
  const auto slantCube = std::move(Picture);
  // Painting a slant cube must not leave its own number of sides on the canvas, or cylinders drawn
  // later would come out angular.
  EXPECT_EQ(Chart.Canvas()->CylinderSides(), TCanvas3D::kDefaultCylinderSides) << "restored";
  bars.SetBarStyle(bsCilinder);
  Draw();
  const auto cylinder = std::move(Picture);
  Chart.Canvas()->SetCylinderSides(4);
  Draw();
  const auto fourSides = std::move(Picture);
  Chart.Canvas()->SetCylinderSides(TCanvas3D::kDefaultCylinderSides);
  int32_t fromCylinder = 0, fromFourSides = 0;
  const TRect& r = Chart.ChartRect;
  for (int32_t y = r.Top; y < r.Bottom; ++y)
    for (int32_t x = r.Left; x < r.Right; ++x) {
      const TColor c = slantCube->Canvas()->Pixels(x, y);
      fromCylinder += c != cylinder->Canvas()->Pixels(x, y);
      fromFourSides += c != fourSides->Canvas()->Pixels(x, y);
    }
  // The difference from the round cylinder shows that the number of sides is visible at this size.
  // Without it, the exact match with four sides would prove nothing.
  EXPECT_GT(fromCylinder, 20);
  EXPECT_EQ(fromFourSides, 0);
}

TEST_F(BarStylesTest, ABevelledBarHasALightTopLeftAndADarkBottomRightRing) {
  TBarSeries& bars = WideBar(bsBevel);
  bars.SetBevelSize(2);
  bars.SetColor(TColor(0x00606060));
  Draw();
  const TRect r = bars.CalcBarBounds(0);
  const int32_t y = (r.Top + r.Bottom) / 2, x = (r.Left + r.Right) / 2;
  // Column Left belongs to the outline, so a bevel of 2 fills Left + 1 and Left + 2, and the plain
  // colour begins at Left + 3. Bottom is exclusive, which puts the outline at Bottom - 1 and the
  // dark ring at Bottom - 2. Darkening by 64 turns each channel from 60 (96) into 20 (32).
  EXPECT_EQ(PixelAt(r.Left + 1, y), BrighterColor(0x00606060, 128));
  EXPECT_EQ(PixelAt(r.Left + 2, y), BrighterColor(0x00606060, 128));
  EXPECT_EQ(PixelAt(x, r.Bottom - 2), DarkerColor(0x00606060, 64)) << "inside the outline";
  EXPECT_EQ(PixelAt(r.Left + 3, y), TColor(0x00606060));
}

TEST_F(BarStylesTest, RoundingAtTheValueEndKeepsTheOriginEndSquare) {
  TBarSeries& bars = WideBar(bsRoundRectangle);
  bars.SetRoundSize(20);
  Draw();
  const TRect r = bars.CalcBarBounds(0);
  // The value is positive, so the value end is the top. One pixel inside the corner is enough to
  // tell the shapes apart: a rounded corner leaves it background, a square one fills it.
  EXPECT_EQ(PixelAt(r.Left + 1, r.Top + 1), kBarChartBackground) << "rounded value end";
  EXPECT_EQ(PixelAt(r.Left + 1, r.Bottom - 2), clRed) << "square origin end";
  bars.SetBarRound(brBothEnds);
  Draw();
  EXPECT_EQ(PixelAt(r.Left + 1, r.Bottom - 2), kBarChartBackground);
  bars.SetBarRound(brNone);
  Draw();
  EXPECT_EQ(PixelAt(r.Left + 1, r.Top + 1), clRed);
}

TEST_F(BarStylesTest, TickLinesCrossTheBarAtTheValueAxisTicks) {
  TBarSeries& bars = WideBar(bsRectangle);
  bars.TickLines()->SetVisible(true);
  bars.TickLines()->SetColor(clBlue);
  Chart.LeftAxis()->SetIncrement(20);
  Draw();
  const TRect r = bars.CalcBarBounds(0);
  const int32_t x = (r.Left + r.Right) / 2;
  // An increment of 20 puts ticks at 20, 40 and 60 inside the bar. The tick at 80 falls on the
  // bar's top edge and is left out, and 50 lies between two ticks and must stay red.
  for (double v : {20.0, 40.0, 60.0}) EXPECT_EQ(PixelAt(x, bars.CalcYPosValue(v)), clBlue) << v;
  EXPECT_EQ(PixelAt(x, bars.CalcYPosValue(50)), clRed);
  EXPECT_NE(PixelAt(r.Right + 3, bars.CalcYPosValue(40)), clBlue) << "only across the bar";
}

TEST_F(BarStylesTest, ATransparentBarMixesWithTheBackground) {
  TBarSeries& bars = WideBar(bsRectangle);
  bars.SetTransparency(50);
  Draw();
  const TRect r = bars.CalcBarBounds(0);
  const TColor mixed = PixelAt((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
  EXPECT_NE(mixed, clRed);
  EXPECT_NE(mixed, kBarChartBackground);
  // The low byte of a TColor is red. Bar and background both have it at FF, so any mixture keeps
  // FF and only green and blue can change.
  EXPECT_EQ(mixed & 0xFF, 0xFFu) << "red stays full over white";
}

TEST_F(BarStylesTest, AClearPointColourDrawsNoBar) {
  TBarSeries& bars = WideBar(bsRectangle);
  bars.SetValueColor(0, clNone);
  Draw();
  EXPECT_EQ(CountOf(Chart.ChartRect, clRed), 0);
}

TEST_F(BarStylesTest, MarksKeepRoomAboveTheBarsAndSitAboveTheirBar) {
  TBarSeries& bars = AddBars({40, 80});
  Draw();
  const int32_t topWithoutMarks = bars.CalcYPosValue(80);
  bars.Marks()->SetVisible(true);
  Draw();
  // Pixel rows grow downwards, so a larger position means that the bar's top moved down to make
  // room for its mark.
  EXPECT_GT(bars.CalcYPosValue(80), topWithoutMarks + 20) << "room for the callout and a line of text";
  EXPECT_EQ(bars.CalcYPosValue(0), Chart.ChartRect.Bottom) << "no room below: no value under the origin";
  const TSeriesMarkPosition* position = bars.MarkPositions().Position(1);
  ASSERT_NE(position, nullptr);
  // The lower edge of the mark of the second bar must lie above that bar's top.
  EXPECT_LT(position->LeftTop.y + position->Height, bars.CalcYPosValue(80));
}

TEST_F(BarStylesTest, TheSettingsSurviveAFormStream) {
  TBarSeries source(nullptr);
  source.SetBarStyle(bsPyramid);
  source.SetMultiBar(mbStacked);
  source.SetBarWidthPercent(1);
  source.SetCustomBarWidth(9);
  source.SetYOrigin(2.5);
  source.SetUseYOrigin(false);
  source.TickLines()->SetVisible(true);
  // The target starts with the constructor's values, so a setting only proves that it was streamed
  // if the source gives it a value other than the default.
  TBarSeries target(nullptr);
  ReadStreamBytes(StreamBytes(&source), &target);
  EXPECT_EQ(target.BarStyle(), bsPyramid);
  EXPECT_EQ(target.MultiBar(), mbStacked);
  EXPECT_EQ(target.BarWidthPercent(), 1);
  EXPECT_EQ(target.CustomBarWidth(), 9);
  EXPECT_DOUBLE_EQ(target.YOrigin(), 2.5);
  EXPECT_FALSE(target.UseYOrigin());
  EXPECT_TRUE(target.TickLines()->Visible());
}

TEST_F(BarStylesTest, TheLegendBrushIsTheBarBrushOnTheChartColour) {
  TBarSeries& bars = AddBars({10});
  // Both variables start with values other than the expected ones, which shows that
  // PrepareLegendBrush writes them.
  TColor back = clNone;
  TBrushStyle style = bsSolid;
  bars.Brush()->SetStyle(bsCross);
  bars.PrepareLegendBrush(0, back, style);
  EXPECT_EQ(style, bsCross);
  EXPECT_EQ(back, kBarChartBackground);
}

TEST_F(BarStylesTest, TheGalleryLookAndSubStyles) {
  TBarSeries& bars = AddBars({10, 20});
  bars.SetGalleryLook();
  EXPECT_EQ(bars.BarWidthPercent(), 85);
  EXPECT_EQ(bars.BarStyle(), bsRectGradient);
  EXPECT_EQ(bars.MultiBar(), mbNone);
  EXPECT_EQ(bars.DarkPen(), 130);
  bars.ApplySubStyle(&bars, 2);
  // The sub-style number selects either a shape or a way of combining series: 2 sets BarStyle,
  // while 7 and 10 set MultiBar.
  EXPECT_EQ(bars.BarStyle(), bsPyramid);
  bars.ApplySubStyle(&bars, 7);
  EXPECT_EQ(bars.MultiBar(), mbStacked100);
  bars.ApplySubStyle(&bars, 10);
  EXPECT_EQ(bars.MultiBar(), mbSideAll);
}

}  // namespace

namespace {

// Stacking shows nothing with a single series, so sub-style 6 adds a partner to a chart that has
// only one. The partner takes over the width of 60 percent and gets a name of its own but no
// title, and both series end up with two points and hidden marks.
TEST_F(BarStylesTest, AStackingStyleGivesALoneSeriesASecondSampleSeries) {
  TComponent form(nullptr);
  TBarTestChart chart(&form);
  auto* bars = new TBarSeries(&form);
  bars->SetBarWidthPercent(60);
  chart.AddSeries(bars);
  bars->ApplySubStyle(bars, 6);
  ASSERT_EQ(chart.SeriesCount(), 2);
  auto* partner = dynamic_cast<TBarSeries*>(chart.Series(1));
  ASSERT_NE(partner, nullptr);
  EXPECT_EQ(bars->Count(), 2);
  EXPECT_EQ(partner->Count(), 2);
  EXPECT_EQ(partner->BarWidthPercent(), 60);
  EXPECT_FALSE(partner->Marks()->Visible());
  EXPECT_FALSE(bars->Marks()->Visible());
  EXPECT_TRUE(partner->Title().empty());
  EXPECT_FALSE(partner->Name().empty());
  EXPECT_NE(partner->Name(), bars->Name());
  EXPECT_EQ(partner->MultiBar(), mbStacked);
  EXPECT_EQ(bars->MultiBar(), mbStacked);
  bars->ApplySubStyle(bars, 9);
  EXPECT_EQ(chart.SeriesCount(), 2) << "a chart with two series gets no third";
  // Only bars is given the sub-style, yet its partner follows: the mode is shared by the bar
  // series of the chart.
  EXPECT_EQ(partner->MultiBar(), mbSide);
  // The series are released through the chart while chart and form still exist; bars and partner
  // must not be used after this.
  chart.FreeAllSeries();
}

}  // namespace
