/*
 * Follows a line series as it trades its points for a smoothed curve and takes them back. The
 * tests fill a series through the fixture, switch smoothing with SetSmoothed and let Repaint do
 * the work, since the curve does not appear until a paint. The curve has eight steps for each
 * given point and one closing point, so two points give 17 and three give 25. The later tests
 * cover what must come back when smoothing ends: the series' own points, newly added ones, or the
 * data of a source series.
 */
#include "chart/functions/smoothing_function.h"
#include "chart/tests/series/lines/line_chart_fixture.h"

namespace {

class LineSmoothingTest : public LineChartTest {
 protected:
  // The points of a series as (X, Y) pairs.
  static std::vector<std::pair<double, double>> PointsOf(const TChartSeries& S) {
    std::vector<std::pair<double, double>> points;
    for (int32_t i = 0; i < S.Count(); ++i) points.emplace_back(S.XValue(i), S.YValue(i));
    return points;
  }
};

using SmoothedPoints = std::vector<std::pair<double, double>>;

TEST_F(LineSmoothingTest, TwoPointsGiveSeventeenPointsOnTheirLineAfterThePaint) {
  TLineSeries& line = Add<TLineSeries>({10, 30}, {0, 8});
  Range(0, 8, 0, 40);
  line.SetSmoothed(true);
  EXPECT_EQ(line.Count(), 2) << "the curve replaces the points only when the series is painted";
  Repaint();
  // The curve has points times factor steps and one point more: 2 * 8 + 1 = 17, which spreads X 0
  // to 8 in steps of 0.5.
  ASSERT_EQ(line.Count(), 17);
  for (int32_t i = 0; i < line.Count(); ++i) {
    EXPECT_NEAR(line.XValue(i), i * 0.5, 1e-9) << i;
    // The points climb 20 over a width of 8, a slope of 2.5, so X 4 has to give 20.
    EXPECT_NEAR(line.YValue(i), 10 + 2.5 * line.XValue(i), 1e-9) << i;
  }
  auto* function = dynamic_cast<TSmoothingFunction*>(line.FunctionType());
  ASSERT_NE(function, nullptr);
  EXPECT_TRUE(function->Interpolate());
  EXPECT_EQ(function->Factor(), 8);
  EXPECT_EQ(function->Owner(), &Chart);
  EXPECT_EQ(Chart.SeriesCount(), 1) << "the series holding the added points stays out of the chart";
  // Taking the 17 points as new input would leave 17 * 8 + 1 = 137.
  Repaint();
  EXPECT_EQ(line.Count(), 17) << "a second paint does not smooth the curve again";
}

TEST_F(LineSmoothingTest, TheSmoothedCurveIsDrawn) {
  TLineSeries& line = Add<TLineSeries>({0, 40, 0}, {0, 4, 8});
  Range(0, 8, 0, 50);
  line.SetSmoothed(true);
  Repaint();
  const auto curve = Repaint();
  // The straight lines would cross the middle of the chart's left half far
  // below the curve, which bulges above them there.
  const TRect& r = Chart.ChartRect;
  const int32_t x = Chart.BottomAxis()->CalcXPosValue(2);
  // X 2 is halfway from (0, 0) to (4, 40), where a straight line would pass through 20.
  const int32_t straightY = Chart.LeftAxis()->CalcYPosValue(20);
  bool curveAbove = false;
  // Rows count downwards, so this looks above the straight line; the gap of two rows helps keep a
  // stroke on that line from being taken for the curve.
  for (int32_t y = r.Top; y < straightY - 2; ++y) curveAbove = curveAbove || At(curve, x, y) == clRed;
  EXPECT_TRUE(curveAbove);
  EXPECT_NE(At(curve, x, straightY), clRed);
}

TEST_F(LineSmoothingTest, ClearAndNewPointsAreSmoothedAgain) {
  TLineSeries& line = Add<TLineSeries>({10, 30}, {0, 8});
  line.SetSmoothed(true);
  Repaint();
  ASSERT_EQ(line.Count(), 17);
  line.Clear();
  EXPECT_TRUE(line.Dirty());
  line.AddXY(0, 5);
  line.AddXY(1, 5);
  line.AddXY(2, 5);
  Repaint();
  EXPECT_FALSE(line.Dirty());
  ASSERT_EQ(line.Count(), 25);
  for (const auto& [x, y] : PointsOf(line)) EXPECT_NEAR(y, 5, 1e-9) << x;
  EXPECT_DOUBLE_EQ(line.XValue(24), 2);
  line.SetSmoothed(false);
  Repaint();
  // The three points added after Clear return, not the two that were smoothed first.
  EXPECT_EQ(PointsOf(line), (SmoothedPoints{{0, 5}, {1, 5}, {2, 5}}));
}

TEST_F(LineSmoothingTest, TurningItOffBringsTheAddedPointsBack) {
  TLineSeries& line = Add<TLineSeries>({}, {});
  line.AddXY(0, 10, u"first");
  line.AddXY(8, 30, u"second");
  line.SetSmoothed(true);
  Repaint();
  ASSERT_EQ(line.Count(), 17);
  line.SetSmoothed(false);
  Repaint();
  EXPECT_EQ(PointsOf(line), (SmoothedPoints{{0, 10}, {8, 30}}));
  EXPECT_EQ(line.XLabel(0), u"first");
  EXPECT_EQ(line.XLabel(1), u"second");
  EXPECT_EQ(line.FunctionType(), nullptr);
  EXPECT_EQ(line.DataSource(), nullptr);
  Repaint();
  EXPECT_EQ(line.Count(), 2) << "the restored points are the series' own data";
  line.SetSmoothed(true);
  Repaint();
  EXPECT_EQ(line.Count(), 17) << "smoothing again";
}

TEST_F(LineSmoothingTest, PointsAddedAfterAClearSurviveTurningItOffBeforeThePaint) {
  TLineSeries& line = Add<TLineSeries>({10, 30}, {0, 8});
  line.SetSmoothed(true);
  Repaint();
  line.Clear();
  line.AddXY(1, 2);
  line.AddXY(3, 4);
  line.AddXY(5, 6);
  // No paint came between the new points and this call, so the points from before the first
  // smoothing, (0, 10) and (8, 30), are out of date and must not be put back.
  line.SetSmoothed(false);
  Repaint();
  EXPECT_EQ(PointsOf(line), (SmoothedPoints{{1, 2}, {3, 4}, {5, 6}}));
  EXPECT_EQ(line.FunctionType(), nullptr);
}

TEST_F(LineSmoothingTest, ASeriesFedByAnotherReloadsItsSourceWhenTurnedOff) {
  TPointSeries& source = Add<TPointSeries>({1, 5, 2}, {0, 1, 2});
  TLineSeries& line = Add<TLineSeries>({});
  line.SetDataSource(&source);
  ASSERT_EQ(line.Count(), 3);
  line.SetSmoothed(true);
  Repaint();
  EXPECT_EQ(line.Count(), 25);
  EXPECT_NE(line.DataSource(), &source);
  // Added while the line shows the curve: the fourth point below proves that the source is read
  // again and not an earlier copy restored.
  source.AddXY(3, 7);
  line.SetSmoothed(false);
  Repaint();
  EXPECT_EQ(line.DataSource(), &source);
  EXPECT_EQ(source.LinkedSeries(), std::vector<TChartSeries*>{&line});
  EXPECT_EQ(PointsOf(line), (SmoothedPoints{{0, 1}, {1, 5}, {2, 2}, {3, 7}}));
}

TEST_F(LineSmoothingTest, ASourceFreedWhileSmoothedIsForgotten) {
  auto* source = new TPointSeries(nullptr);
  source->AddXY(0, 1);
  source->AddXY(1, 3);
  TLineSeries& line = Add<TLineSeries>({});
  line.SetDataSource(source);
  line.SetSmoothed(true);
  Repaint();
  // The line must let go of the source here, or switching off would reach for a deleted series.
  // The points it had loaded are all that is left to restore.
  delete source;
  line.SetSmoothed(false);
  Repaint();
  EXPECT_EQ(PointsOf(line), (SmoothedPoints{{0, 1}, {1, 3}}));
  EXPECT_EQ(line.DataSource(), nullptr);
}

TEST_F(LineSmoothingTest, ASeriesComputedByAnotherFunctionIsNotSmoothed) {
  TPointSeries& source = Add<TPointSeries>({1, 5, 2}, {0, 1, 2});
  TLineSeries& line = Add<TLineSeries>({});
  auto* own = new TZadFunction(&Chart);
  line.SetFunction(own);
  line.SetDataSource(&source);
  Repaint();
  // Taken from the paint and not written as a number, so the test does not depend on how many
  // points the function yields.
  const int32_t computed = line.Count();
  line.SetSmoothed(true);
  Repaint();
  EXPECT_EQ(line.FunctionType(), own);
  EXPECT_EQ(line.DataSource(), &source);
  EXPECT_EQ(line.Count(), computed);
}

TEST_F(LineSmoothingTest, AssignDoesNotCopySmoothed) {
  TLineSeries& line = Add<TLineSeries>({1, 2});
  line.SetSmoothed(true);
  TLineSeries copy(nullptr);
  copy.Assign(&line);
  EXPECT_FALSE(copy.Smoothed());
}

}  // namespace
