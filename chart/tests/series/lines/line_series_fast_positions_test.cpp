#include "chart/axes/chart_axes.h"
#include "chart/tests/series/lines/line_chart_fixture.h"

namespace {

class LineFastPositionsTest : public LineChartTest {
 protected:
  // Whether the axes calculated positions the fast way while Series drew
  // its symbols (or showed its values to the chart's OnDrawValue, which
  // then draws them instead).
  bool FastWhilePainting(TCustomSeries& Series) {
    bool fast = false, asked = false;
    auto note = [&] {
      asked = true;
      fast = Chart.Axes()->FastCalc();
    };
    Series.Pointer()->SetVisible(true);
    Series.OnGetPointerStyle = [&](TChartSeries*, int32_t) {
      note();
      return psRectangle;
    };
    if (Chart.OnDrawValue) Chart.OnDrawValue = [&](TChartSeries*, int32_t) { note(); };
    Repaint();
    Series.OnGetPointerStyle = nullptr;
    EXPECT_TRUE(asked) << "no value was drawn";
    return fast;
  }
};

struct FastPositionsCase {
  const char* Name;
  bool Line;          // a line series, else a point series
  bool ValueHandler;  // the chart shows every value to OnDrawValue
  bool Fast;
};

class LineFastPositionsCaseTest : public LineFastPositionsTest,
                                  public testing::WithParamInterface<FastPositionsCase> {};

TEST_P(LineFastPositionsCaseTest, OnlyALineWithoutAValueHandlerIsPaintedWithFastPositions) {
  Range(-1, 3, 0, 10);
  TCustomSeries& series = GetParam().Line ? static_cast<TCustomSeries&>(Add<TLineSeries>({2, 8, 4}))
                                          : static_cast<TCustomSeries&>(Add<TPointSeries>({2, 8, 4}));
  if (GetParam().ValueHandler) Chart.OnDrawValue = [](TChartSeries*, int32_t) {};
  EXPECT_EQ(FastWhilePainting(series), GetParam().Fast);
  EXPECT_FALSE(Chart.Axes()->FastCalc()) << "the setting comes back";
}

INSTANTIATE_TEST_SUITE_P(Series, LineFastPositionsCaseTest,
                         testing::Values(FastPositionsCase{"Line", true, false, true},
                                         FastPositionsCase{"LineShownToAHandler", true, true, false},
                                         FastPositionsCase{"Points", false, false, false}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(LineFastPositionsTest, AFastSettingOfTheChartStaysOnAfterPainting) {
  Range(-1, 3, 0, 10);
  auto& line = Add<TLineSeries>({2, 8, 4});
  Chart.Axes()->SetFastCalc(true);
  EXPECT_TRUE(FastWhilePainting(line));
  EXPECT_TRUE(Chart.Axes()->FastCalc());
}

TEST_F(LineFastPositionsTest, AFarPointKeepsTheDirectionOfItsSegment) {
  // Axes that clamp their positions would move the far point (10^4, 10^4)
  // to the corner (32767, -32767) and tilt the segment from (1, 0) steeply
  // upwards; the line follows y = x - 1 across the chart instead.
  Range(0, 2, 0, 10);
  for (TChartAxis* axis : {Chart.BottomAxis(), Chart.LeftAxis()}) axis->IUseZadMaxPixelPos = true;
  auto& line = Add<TLineSeries>({0, 0, 1e4}, {0, 1, 1e4});
  auto bitmap = Repaint();
  EXPECT_LE(Chart.Recorder()->Farthest, 32767);
  for (double x : {1.5, 1.9}) {
    const int32_t px = line.CalcXPosValue(x), py = line.CalcYPosValue(x - 1);
    bool red = false;
    for (int32_t dy = -2; dy <= 2; ++dy) red = red || At(bitmap, px, py + dy) == clRed;
    EXPECT_TRUE(red) << "x " << x;
  }
}

}  // namespace
