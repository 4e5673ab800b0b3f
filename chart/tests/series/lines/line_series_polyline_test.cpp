/*
 * Compares two ways of painting the same line: segments joined into polylines, and segments drawn
 * one at a time. The recorder's counters prove which way was taken, and the bitmaps prove that the
 * result is the same. A second test lists the looks for which no polyline may be used.
 */
#include <cmath>

#include "chart/tests/series/lines/line_chart_fixture.h"

namespace {

// How the series is set up before the two paints are compared.
struct PolylineCase {
  const char* Name;
  bool Stairs = false;
  bool InvertedStairs = false;
  bool WithNulls = false;
  bool ColorEachPoint = false;
  TTreatNullsStyle Treat = tnDontPaint;
};

class LinePolylineTest : public LineChartTest, public testing::WithParamInterface<PolylineCase> {};

// Painting with a value-drawing callback that draws each value as the series
// would keeps every segment separate; without it the segments join into
// polylines. Both must give the same pixels.
TEST_P(LinePolylineTest, JoinedSegmentsDrawTheSamePixelsAsSeparateOnes) {
  const PolylineCase& c = GetParam();
  Range(0, 299, -20, 120);
  std::vector<double> ys;
  // A slow wave plus a fast one gives steep, jagged segments. The values stay between 50 - 65 =
  // -15 and 50 + 65 = 115, inside the axis range of -20 to 120.
  for (int32_t i = 0; i < 300; ++i) ys.push_back(50 + 40 * std::sin(i * 0.07) + 25 * std::sin(i * 1.3));
  auto& line = Add<TLineSeries>(ys);
  line.SetStairs(c.Stairs);
  line.SetInvertedStairs(c.InvertedStairs);
  line.SetTreatNulls(c.Treat);
  line.SetColorEachPoint(c.ColorEachPoint);
  if (c.WithNulls)
    for (int32_t i : {40, 41, 120, 200}) line.SetNull(i);
  Chart.Recorder()->Polylines = 0;
  const auto joined = Repaint();
  EXPECT_GT(Chart.Recorder()->Polylines, 0);
  Chart.OnDrawValue = [](TChartSeries* Series, int32_t ValueIndex) { Series->PaintValue(ValueIndex); };
  Chart.Recorder()->Polylines = 0;
  const auto separate = Repaint();
  // Without this check both paints might have used polylines, and equal pixels would say nothing.
  EXPECT_EQ(Chart.Recorder()->Polylines, 0);
  int32_t differences = 0;
  const TRect& r = Chart.ChartRect;
  for (int32_t y = r.Top; y < r.Bottom; ++y)
    for (int32_t x = r.Left; x < r.Right; ++x) differences += At(joined, x, y) != At(separate, x, y);
  EXPECT_EQ(differences, 0);
}

// The ignored nulls are combined with stairs, the other null cases with a straight line.
INSTANTIATE_TEST_SUITE_P(Looks, LinePolylineTest,
                         testing::Values(PolylineCase{"Straight"}, PolylineCase{"Stairs", true},
                                         PolylineCase{"InvertedStairs", true, true},
                                         PolylineCase{"NullsBreakTheLine", false, false, true},
                                         PolylineCase{"NullsSkipped", false, false, true, false, tnSkip},
                                         PolylineCase{"NullsIgnored", true, false, true, false, tnIgnore},
                                         PolylineCase{"ColorEachPoint", false, false, false, true}),
                         [](const testing::TestParamInfo<PolylineCase>& Info) { return Info.param.Name; });

TEST_F(LineChartTest, WideDashedOrTranslucentLinesAreDrawnSegmentBySegment) {
  Range(0, 9, 0, 10);
  auto& line = Add<TLineSeries>({1, 5, 2, 8, 3, 9, 1, 4, 6, 2});
  const std::vector<std::function<void()>> looks{
      [&] { line.LinePen()->SetWidth(2); }, [&] { line.LinePen()->SetStyle(psDash); },
      [&] { line.SetTransparency(30); }, [&] { line.Pointer()->SetVisible(true); }};
  for (size_t i = 0; i < looks.size(); ++i) {
    // The settings changed by the looks are put back first, so each round tests one look alone.
    line.LinePen()->SetWidth(1);
    line.LinePen()->SetStyle(psSolid);
    line.SetTransparency(0);
    line.Pointer()->SetVisible(false);
    looks[i]();
    Chart.Recorder()->Polylines = 0;
    Chart.Recorder()->Lines = 0;
    Repaint();
    EXPECT_EQ(Chart.Recorder()->Polylines, 0) << i;
    // Separate lines must have been counted, otherwise an empty picture would pass too.
    EXPECT_GT(Chart.Recorder()->Lines, 0) << i;
  }
}

}  // namespace
