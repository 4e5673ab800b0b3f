/*
 * Checks where bar series place their bars: width, side by side and stacked positions, depth rows,
 * value origins, visible range and hit testing, and which settings attaching and Assign pass on.
 * Most tests add series through the fixture, set a mode, call Draw and then compare the layout
 * fields and CalcBarBounds with positions worked out from the axes. Draw comes before such pixel
 * checks, since widths and slots are laid out for the chart as drawn; stack origins and value
 * ranges are also read without it. The multi-bar mode is shared by the bar series of a chart, so
 * setting it on one series is enough.
 */
#include <cmath>

#include "chart/panel/custom_axis_panel.h"
#include "chart/tests/series/bars/test_bar_chart.h"

namespace {

// Gives the expected automatic width: rounded to the nearest integer, halves to the even one in
// the default rounding mode, then an odd result goes up by one. So 20.5 gives 20, while 20.7 gives
// 21 and then 22. An even width splits evenly around the category position.
int32_t EvenBarSize(double Exact) {
  auto size = static_cast<int32_t>(std::nearbyint(Exact));
  return size % 2 == 1 ? size + 1 : size;
}

class BarLayoutTest : public BarChartTest {};

TEST_F(BarLayoutTest, OneSeriesOfNPointsTakesSeventyPerCentOfEachPosition) {
  for (int32_t n : {1, 3, 4, 7, 16, 40}) {
    SCOPED_TRACE(n);
    // The series of the round before must go first, or it would take a slot of its own and
    // INumBars would not be 1.
    OwnedBars.clear();
    TBarSeries& bars = AddBars(std::vector<double>(static_cast<size_t>(n), 10.0));
    Draw();
    const int32_t axisSize = Chart.BottomAxis()->IAxisSize;
    EXPECT_EQ(bars.IMaxBarPoints, n + 1);
    EXPECT_EQ(bars.INumBars, 1);
    // The slot is cut to whole pixels before the 70 per cent are taken. With an axis of 400 pixels
    // and 7 points, 400 / 8 is 50, 70 per cent of it is 35, and the even width is 36.
    EXPECT_EQ(bars.BarWidth(), EvenBarSize(0.7 * (axisSize / (n + 1))));
    EXPECT_EQ(bars.BarWidth() % 2, 0);
    for (int32_t i = 0; i < n; ++i) {
      const TRect r = bars.CalcBarBounds(i);
      EXPECT_EQ(r.Left, bars.CalcXPosValue(i) - bars.BarWidth() / 2);
      // The right edge lies one pixel past the width, so even a bar of width 0 covers one pixel.
      EXPECT_EQ(r.Right, r.Left + bars.BarWidth() + 1);
      EXPECT_EQ(r.Top, bars.CalcYPosValue(10));
      EXPECT_EQ(r.Bottom, bars.CalcYPosValue(0));
    }
  }
}

TEST_F(BarLayoutTest, OnePerCentAmongFiftyPointsIsOnePixelWide) {
  TChartSeries others(nullptr);
  for (int32_t i = 0; i < 50; ++i) others.AddXY(i, i);
  others.SetParentChart(&Chart);
  TBarSeries& marker = AddBars({30});
  marker.SetBarWidthPercent(1);
  marker.Pen()->SetWidth(2);
  Draw();
  EXPECT_EQ(marker.IMaxBarPoints, 50);
  EXPECT_EQ(marker.BarWidth(), 0);
  TRect r = marker.CalcBarBounds(0);
  EXPECT_EQ(r.Right - r.Left, 1);
  // No Draw follows: CalcBarBounds reads the pen at the time of the call.
  marker.Pen()->SetVisible(false);
  r = marker.CalcBarBounds(0);
  EXPECT_EQ(r.Right - r.Left, 2) << "an invisible pen widens the bar by one";
  EXPECT_EQ(r.Bottom, marker.CalcYPosValue(0) + 1);
  // The series is a local object and the chart belongs to the fixture, so it is taken off the
  // chart before it goes out of scope.
  others.SetParentChart(nullptr);
}

TEST_F(BarLayoutTest, TwoSeriesSideBySideLieEitherSideOfTheCategory) {
  TBarSeries& first = AddBars({10, 20, 30});
  TBarSeries& second = AddBars({15, 25, 35}, clBlue);
  Draw();
  EXPECT_EQ(first.INumBars, 2);
  EXPECT_EQ(second.INumBars, 2);
  EXPECT_EQ(first.IOrderPos, 1);
  EXPECT_EQ(second.IOrderPos, 2);
  for (int32_t i = 0; i < 3; ++i) {
    const int32_t x = first.CalcXPosValue(i);
    // Two slots are centred on the category: the first bar ends where the second begins, and the
    // two may share one pixel column at x.
    EXPECT_EQ(first.CalcXPos(i), x - first.BarWidth());
    EXPECT_EQ(second.CalcXPos(i), x);
    EXPECT_LE(first.CalcBarBounds(i).Right, x + 1);
  }
}

TEST_F(BarLayoutTest, WithoutMultiBarAllBarsOfACategoryOverlapInOneDepthSlot) {
  TBarSeries& first = AddBars({10, 20});
  TBarSeries& second = AddBars({5, 25}, clBlue);
  // In 2D the overlapping series also share one depth position; the 3D test below gives them a row
  // each.
  first.SetMultiBar(mbNone);
  EXPECT_EQ(second.MultiBar(), mbNone) << "the mode goes to every bar series of the chart";
  Draw();
  EXPECT_EQ(first.INumBars, 1);
  EXPECT_EQ(first.CalcXPos(1), second.CalcXPos(1));
  EXPECT_EQ(first.CalcBarBounds(0).Left, second.CalcBarBounds(0).Left);
  EXPECT_EQ(first.ZOrder(), second.ZOrder());
}

TEST_F(BarLayoutTest, In3DOverlappingBarsStandInRowsAndSideBySideBarsShareARow) {
  TBarSeries& first = AddBars({10, 20});
  TBarSeries& second = AddBars({5, 25}, clBlue);
  Chart.SetView3D(true);
  first.SetMultiBar(mbNone);
  Draw();
  EXPECT_NE(first.ZOrder(), second.ZOrder());
  first.SetMultiBar(mbSide);
  Draw();
  EXPECT_EQ(first.ZOrder(), second.ZOrder());
  first.SetDepthPercent(50);
  Draw();
  const int32_t depth = second.EndZ - second.StartZ;
  // Half the depth is left out, a quarter at each end: a depth of 20 gives d = 5, and the bar
  // keeps the middle 10.
  const auto d = static_cast<int32_t>(std::nearbyint(depth * 0.25));
  // A depth above 4 makes d at least 1; with d = 0 the two checks below would pass without any
  // centring.
  EXPECT_GT(depth, 4);
  EXPECT_EQ(first.StartZ, second.StartZ + d) << "half the depth, centred";
  EXPECT_EQ(first.EndZ, second.EndZ - d);
}

// The values of three stacked series at one point, and the value at which the third bar starts.
struct TStackCase {
  double A, B, C;
  double OriginOfC;
};

TEST_F(BarLayoutTest, StackedValuesStackOnlyOnValuesOfTheirSign) {
  // The start of c is the sum of the earlier values that have its sign. For {5, -2, -1} that is
  // -2, as the 5 is passed over; the total takes absolute values and is 5 + 2 + 1 = 8.
  const TStackCase cases[] = {
      {5, 2, 1, 7}, {5, -2, 1, 5}, {5, -2, -1, -2}, {-5, -2, -1, -7}, {-5, 2, 3, 2}, {0, 4, -1, 0},
  };
  TBarSeries& a = AddBars({0});
  TBarSeries& b = AddBars({0}, clBlue);
  TBarSeries& c = AddBars({0}, clGreen);
  a.SetMultiBar(mbStacked);
  for (const TStackCase& k : cases) {
    SCOPED_TRACE(k.C);
    a.SetYValue(0, k.A);
    b.SetYValue(0, k.B);
    c.SetYValue(0, k.C);
    EXPECT_DOUBLE_EQ(c.PointOrigin(0, false), k.OriginOfC);
    EXPECT_DOUBLE_EQ(c.PointOrigin(0, true), std::fabs(k.A) + std::fabs(k.B) + std::fabs(k.C));
  }
  // Here c stands on a alone: it starts at 5 and ends at 9, while b hangs below zero down to -2.
  a.SetYValue(0, 5);
  b.SetYValue(0, -2);
  c.SetYValue(0, 4);
  EXPECT_DOUBLE_EQ(c.MaxYValue(), 9);
  EXPECT_DOUBLE_EQ(b.MinYValue(), -2);
  Draw();
  EXPECT_EQ(c.INumBars, 1) << "one stack group, one slot";
  EXPECT_EQ(c.CalcYPos(0), c.CalcYPosValue(9));
  EXPECT_EQ(c.GetOriginPos(0), c.CalcYPosValue(5));
}

TEST_F(BarLayoutTest, StackGroupsStandSideBySide) {
  TBarSeries& a = AddBars({1});
  TBarSeries& b = AddBars({2}, clBlue);
  TBarSeries& c = AddBars({3}, clGreen);
  a.SetMultiBar(mbStacked);
  // Series a and b stay together in the default group and share slot 1. c moves to slot 2 and
  // starts at 0 again, not at 3.
  c.SetStackGroup(1);
  Draw();
  EXPECT_EQ(a.INumBars, 2);
  EXPECT_EQ(a.IOrderPos, 1);
  EXPECT_EQ(b.IOrderPos, 1);
  EXPECT_EQ(c.IOrderPos, 2);
  EXPECT_DOUBLE_EQ(c.PointOrigin(0, false), 0);
}

TEST_F(BarLayoutTest, AZeroStackTotalUnderStacked100SitsOnTheValueAxisOrigin) {
  TBarSeries& a = AddBars({0, 30});
  TBarSeries& b = AddBars({0, 10}, clBlue);
  a.SetMultiBar(mbStacked100);
  // The range puts 0 inside the plot, so a bar on the origin can be told from one on the axis end.
  Chart.LeftAxis()->SetMinMax(-50, 100);
  Draw();
  const int32_t origin = b.CalcYPosValue(0);
  EXPECT_GT(origin, Chart.ChartRect.Top);
  EXPECT_EQ(b.CalcYPos(0), origin);
  EXPECT_EQ(b.GetOriginPos(0), origin);
  // Point 1 has the total 40, so the 10 of b is 25 per cent and fills 75 to 100. Point 0 has the
  // total 0, which gives no share to compute, and its bar lies flat on the origin.
  EXPECT_EQ(b.CalcYPos(1), b.CalcYPosValue(100));
  EXPECT_EQ(b.GetOriginPos(1), b.CalcYPosValue(75));
  EXPECT_DOUBLE_EQ(b.MaxYValue(), 100);
  EXPECT_DOUBLE_EQ(b.MinYValue(), 0);
}

TEST_F(BarLayoutTest, WithoutYOriginBarsStandOnTheBottomOfTheValueAxis) {
  TBarSeries& bars = AddBars({20, 40});
  bars.SetUseYOrigin(false);
  Chart.LeftAxis()->SetMinMax(10, 50);
  Draw();
  // Without an origin the bars start at the axis end, which stands for the value 10 here, not at
  // 0.
  EXPECT_EQ(bars.GetOriginPos(0), Chart.LeftAxis()->IEndPos);
  bars.SetUseYOrigin(true);
  bars.SetYOrigin(30);
  EXPECT_EQ(bars.GetOriginPos(0), bars.CalcYPosValue(30));
  // The origin 30 does not enter the value range, which stays that of the points, 20 to 40.
  EXPECT_DOUBLE_EQ(bars.MinYValue(), 20);
  EXPECT_DOUBLE_EQ(bars.MaxYValue(), 40);
}

TEST_F(BarLayoutTest, SideAllPlacesTheSeriesOneAfterTheOther) {
  TBarSeries& first = AddBars({1, 2, 3});
  TBarSeries& second = AddBars({4, 5}, clBlue);
  first.SetMultiBar(mbSideAll);
  Draw();
  EXPECT_EQ(second.IPreviousCount, 3);
  // The two points of second follow the three of first, so they take positions 3 and 4.
  EXPECT_DOUBLE_EQ(second.MaxXValue(), 4);
  EXPECT_FALSE(second.SharesZOrder());
  for (int32_t i = 0; i < 2; ++i)
    EXPECT_EQ(second.CalcXPos(i), second.CalcXPosValue(i + 3) - second.BarWidth() / 2);
}

TEST_F(BarLayoutTest, AutoBarSizeTakesTheWidthFromTheAxisRange) {
  TBarSeries& bars = AddBars({1, 2, 3});
  bars.SetAutoBarSize(true);
  Chart.BottomAxis()->SetMinMax(0, 8);
  Draw();
  // The axis is divided by 10, two more than its range of 8. The slot is rounded here, not cut: an
  // axis of 405 pixels gives 40.5, which rounds to 40 and makes a width of 28.
  const int32_t space = static_cast<int32_t>(std::nearbyint(Chart.BottomAxis()->IAxisSize / 10.0));
  EXPECT_EQ(bars.BarWidth(), EvenBarSize(0.7 * space));
}

TEST_F(BarLayoutTest, FullWidthBarsTouchTheirNeighbours) {
  TBarSeries& bars = AddBars({1, 2, 3});
  bars.SetMultiBar(mbNone);
  bars.SetBarWidthPercent(100);
  bars.Pen()->SetWidth(2);
  Draw();
  // A bar with a right neighbour ends exactly at that neighbour's left edge, so no gap shows
  // between them.
  EXPECT_EQ(bars.CalcBarBounds(0).Right, bars.CalcXPos(1) + 1 - 1);
  EXPECT_EQ(bars.CalcBarBounds(2).Right, bars.CalcXPos(2) + bars.BarWidth() + 1 - 1);
  // Inverting swaps the neighbours: bar 0 is now the rightmost, bar 1 ends at its left edge, and
  // bar 0 has nothing to its right to stop at.
  Chart.BottomAxis()->SetInverted(true);
  Draw();
  EXPECT_EQ(bars.CalcBarBounds(1).Right, bars.CalcXPos(0));
  EXPECT_EQ(bars.CalcBarBounds(0).Right, bars.CalcXPos(0) + bars.BarWidth() + 2);
}

TEST_F(BarLayoutTest, TheVisibleRangeTakesInBarsReachingIntoTheChart) {
  TBarSeries& bars = AddBars({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  // The range holds the positions 3, 4 and 5, and the ends at .5 keep the neighbours' positions
  // clearly outside.
  Chart.BottomAxis()->SetMinMax(2.5, 5.5);
  Draw();
  bars.CalcFirstLastVisibleIndex();
  EXPECT_EQ(bars.FirstValueIndex(), 3) << "narrow bars: only the points inside";
  EXPECT_EQ(bars.LastValueIndex(), 5);
  // Half an axis that spans 3 units makes bars 1.5 wide, 0.75 to each side. Bar 2 reaches to 2.75
  // and bar 6 starts at 5.25, both inside the range; bar 1 ends at 1.75 and stays out.
  bars.SetCustomBarWidth(Chart.BottomAxis()->IAxisSize / 2);
  Draw();
  bars.CalcFirstLastVisibleIndex();
  EXPECT_EQ(bars.FirstValueIndex(), 2) << "wide bars reach in from outside";
  EXPECT_EQ(bars.LastValueIndex(), 6);
}

// A fixed range far narrower than the bar positions puts every bar at a
// pixel beyond the integer range: none is drawn or hit, and nothing overflows.
TEST_F(BarLayoutTest, BarsFarBeyondTheCategoryAxisAreNeitherDrawnNorHit) {
  TBarSeries& bars = AddBars({1, 2, 3});
  // Equal ends leave a range of no width, and the bars at 0, 1 and 2 all lie to the right of -1.
  // Their position is held at FarPixelPos, from which half a bar width can still be subtracted.
  Chart.BottomAxis()->SetMinMax(-1, -1);
  for (bool in3D : {false, true}) {
    Chart.SetView3D(in3D);
    Draw();
    EXPECT_EQ(bars.CalcXPos(0), FarPixelPos - bars.BarWidth() / 2) << "far to the right";
    for (int32_t x = 0; x < Chart.Width(); ++x)
      for (int32_t y = 0; y < Chart.Height(); ++y) ASSERT_NE(PixelAt(x, y), clRed) << x << ", " << y << " " << in3D;
    const TRect plot = Chart.ChartRect;
    // The lower right corner is the point of the plot nearest to where the bars lie.
    EXPECT_EQ(bars.Clicked(plot.Right - 1, plot.Bottom - 1), -1);
  }
}

TEST_F(BarLayoutTest, AFixedWidthMayBeOdd) {
  TBarSeries& bars = AddBars({20, 40});
  bars.SetCustomBarWidth(7);
  // An offset of 100 per cent moves the bar by its whole width, the 7 pixels added below.
  bars.SetOffsetPercent(100);
  Draw();
  EXPECT_EQ(bars.BarWidth(), 7);
  EXPECT_EQ(bars.CalcXPos(0), bars.CalcXPosValue(0) - 4 + 7) << "-3.5 rounds to the even -4";
  EXPECT_EQ(bars.CalcBarBounds(0).Right - bars.CalcBarBounds(0).Left, 8);
}

TEST_F(BarLayoutTest, AClickFindsTheBarUnderTheMouseAndMinusOneBetweenBars) {
  TBarSeries& bars = AddBars({20, -10, 40});
  Chart.LeftAxis()->SetMinMax(-20, 50);
  Draw();
  bars.CalcFirstLastVisibleIndex();
  for (int32_t i = 0; i < 3; ++i) {
    const TRect r = bars.CalcBarBounds(i);
    EXPECT_EQ(bars.Clicked((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2), i);
  }
  // The value 5 lies above zero and below the top of bar 0, so only the horizontal gap can make
  // this click miss.
  const int32_t between = (bars.CalcBarBounds(0).Right + bars.CalcBarBounds(1).Left) / 2;
  EXPECT_EQ(bars.Clicked(between, bars.CalcYPosValue(5)), -1);
  EXPECT_EQ(bars.Clicked(bars.CalcXPosValue(0), bars.CalcYPosValue(30)), -1) << "above the bar";
}

TEST_F(BarLayoutTest, APyramidIsHitInsideItsTriangleOnly) {
  TBarSeries& bars = AddBars({40});
  bars.SetBarStyle(bsPyramid);
  bars.SetCustomBarWidth(40);
  Draw();
  bars.CalcFirstLastVisibleIndex();
  const int32_t x = bars.CalcXPos(0), top = bars.CalcYPos(0), bottom = bars.GetOriginPos(0);
  // The middle of the 40 pixel base is hit 4 pixels below the tip. At x + 2 the triangle is still
  // far too narrow there, but just above the base it is almost full width.
  EXPECT_EQ(bars.Clicked(x + 20, top + 4), 0);
  EXPECT_EQ(bars.Clicked(x + 2, top + 4), -1);
  EXPECT_EQ(bars.Clicked(x + 2, bottom - 1), 0);
}

TEST_F(BarLayoutTest, AssigningKeepsTheTargetsMarkSettingsAndCopiesTheBarSettings) {
  TBarSeries source(nullptr), target(nullptr);
  source.SetBarWidthPercent(1);
  source.SetCustomBarWidth(5);
  source.SetMultiBar(mbStacked);
  source.SetDarkPen(130);
  source.SetYOrigin(3);
  source.SetMarksOnBar(true);
  source.SetMarksLocation(mlCenter);
  source.SetAutoBarSize(true);
  source.SetConePercent(40);
  source.Shadow()->SetSize(4);
  source.AddXY(1, 7, u"", clBlue);
  target.Assign(&source);
  EXPECT_EQ(target.BarWidthPercent(), 1);
  EXPECT_EQ(target.CustomBarWidth(), 5);
  EXPECT_EQ(target.MultiBar(), mbStacked);
  EXPECT_EQ(target.DarkPen(), 130);
  EXPECT_DOUBLE_EQ(target.YOrigin(), 3);
  EXPECT_EQ(target.Shadow()->Size(), 4);
  // Assign also leaves AutoBarSize and ConePercent alone; the source gave all four a value other
  // than the default, so a copy would show.
  EXPECT_FALSE(target.MarksOnBar());
  EXPECT_EQ(target.MarksLocation(), mlEnd);
  EXPECT_FALSE(target.AutoBarSize());
  EXPECT_EQ(target.ConePercent(), 0);
  ASSERT_EQ(target.Count(), 1);
  EXPECT_DOUBLE_EQ(target.YValue(0), 7);
  EXPECT_EQ(target.ValueColor(0), clBlue);
}

TEST_F(BarLayoutTest, AttachingTakesTheModeOfTheChartsFirstBarSeries) {
  TBarSeries& first = AddBars({1});
  first.SetMultiBar(mbStacked100);
  first.SetSideMargins(false);
  TBarSeries& second = AddBars({2});
  EXPECT_EQ(second.MultiBar(), mbStacked100);
  EXPECT_FALSE(second.SideMargins());
  second.SetMultiBar(mbSelfStack);
  EXPECT_EQ(first.MultiBar(), mbSelfStack);
  // The mode was set on second, yet first also has its visible point search switched off.
  EXPECT_FALSE(first.CalcVisiblePoints);
}

TEST_F(BarLayoutTest, SelfStackedBarsShowEveryPointHoweverTheModeArrived) {
  // Set before the series has a chart, taken on attaching, and copied.
  TBarSeries early(nullptr);
  // The three series get the mode by different ways: early before it has a chart, attached from
  // the chart's first bar series, and copied through Assign. The X values of early run up to 1100,
  // so a search by X would easily lose points.
  early.SetMultiBar(mbSelfStack);
  for (int i = 0; i < 12; ++i) early.AddXY(i * 100.0, 1);
  early.SetParentChart(&Chart);
  TBarSeries& attached = AddBars({1, 2, 3, 4, 5, 6, 7, 8});
  TBarSeries copied(nullptr);
  copied.Assign(&early);
  copied.SetParentChart(&Chart);
  Draw();
  for (TBarSeries* bars : {&early, &attached, &copied}) {
    EXPECT_EQ(bars->MultiBar(), mbSelfStack);
    EXPECT_EQ(bars->FirstValueIndex(), 0);
    EXPECT_EQ(bars->LastValueIndex(), bars->Count() - 1);
  }
  // Both local series are taken off the chart before they go out of scope.
  early.SetParentChart(nullptr);
  copied.SetParentChart(nullptr);
}

TEST_F(BarLayoutTest, DefaultsAfterConstruction) {
  TBarSeries bars(nullptr);
  EXPECT_EQ(bars.BarWidthPercent(), 70);
  EXPECT_EQ(bars.MultiBar(), mbSide);
  EXPECT_EQ(bars.BarStyle(), bsRectangle);
  EXPECT_EQ(bars.BarRound(), brAtValue);
  EXPECT_EQ(bars.RoundSize(), 16);
  EXPECT_EQ(bars.DepthPercent(), 100);
  EXPECT_TRUE(bars.SideMargins());
  EXPECT_TRUE(bars.UseYOrigin());
  EXPECT_TRUE(bars.Marks()->Visible());
  EXPECT_EQ(bars.Marks()->Callout()->Length(), 20);
  EXPECT_EQ(bars.YValues()->Name(), u"Bar");
  EXPECT_FALSE(bars.TickLines()->Visible());
  EXPECT_EQ(bars.Shadow()->Color(), TColor(0x808080));
  EXPECT_EQ(bars.Emboss()->Color(), TColor(0x808080));
  EXPECT_EQ(bars.EditorClassName(), u"TBarSeriesEditor");
  std::vector<String> styles;
  bars.ListSubStyles([&](const String& Name) { styles.push_back(Name); });
  EXPECT_EQ(styles.size(), 11u);
  EXPECT_EQ(styles[8], u"Self Stacked");
  EXPECT_EQ(bars.NumSampleValues(), 6);
}

TEST_F(BarLayoutTest, SelfStackedValuesStackOnTheirOwnSideOfTheOrigin) {
  TBarSeries& bars = AddBars({3, -2, 4, -1});
  bars.SetMultiBar(mbSelfStack);
  // Point 2 stands on the 3 and point 3 hangs under the -2; the stack ends at 3 + 4 = 7 and -2 - 1
  // = -3.
  EXPECT_DOUBLE_EQ(bars.PointOrigin(2, false), 3);
  EXPECT_DOUBLE_EQ(bars.PointOrigin(3, false), -2);
  EXPECT_DOUBLE_EQ(bars.MaxYValue(), 7);
  EXPECT_DOUBLE_EQ(bars.MinYValue(), -3);
  EXPECT_DOUBLE_EQ(bars.MinXValue(), 0) << "the series' place in the chart";
  std::vector<int32_t> order;
  bars.ValueDrawOrder(0, 3, true, order);
  // The order runs from the lowest piece of the stack to the highest: point 3 from -3 to -2, point
  // 1 up to 0, point 0 up to 3 and point 2 up to 7.
  EXPECT_EQ(order, (std::vector<int32_t>{3, 1, 0, 2}));
}

}  // namespace
