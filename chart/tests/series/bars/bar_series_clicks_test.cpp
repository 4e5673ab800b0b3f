// Which bar a click finds: null points, stacks, inverted axes and the
// chart's click events.
#include "chart/tests/series/bars/test_bar_chart.h"

namespace {

class BarClickTest : public BarChartTest {
 protected:
  // Halves with integer division, so the point lies at most half a pixel off the true centre and
  // inside any rectangle that has an area.
  static TPoint Middle(const TRect& R) { return {(R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2}; }
};

TEST_F(BarClickTest, ANullPointHasNoBarToClick) {
  TBarSeries& bars = AddBars({20, 30, 40});
  // The value is written after the null mark, so the point has a full bar rectangle to aim at
  // while it still counts as null.
  bars.SetNull(1);
  bars.SetYValue(1, 30);
  Chart.LeftAxis()->SetMinMax(0, 50);
  Draw();
  const TRect r = bars.CalcBarBounds(1);
  EXPECT_EQ(PixelAt(Middle(r).x, Middle(r).y), kBarChartBackground) << "not drawn";
  EXPECT_EQ(bars.Clicked(Middle(r).x, Middle(r).y), -1);
  // The neighbour keeps its own index 2: a null point is skipped but still counted.
  EXPECT_EQ(bars.Clicked(Middle(bars.CalcBarBounds(2)).x, Middle(bars.CalcBarBounds(2)).y), 2);
}

struct TClickCase {
  bool InvertCategories, InvertValues;
};

class BarClickAxesTest : public BarClickTest, public testing::WithParamInterface<TClickCase> {};

// Stacked bars with positive and negative values: the middle of each drawn
// bar finds that bar's series and value index.
TEST_P(BarClickAxesTest, EachDrawnBarIsFoundByItsValueIndex) {
  // The bars of b start at 10, -10 and 0: category 2 has opposite signs, so a rises to 20 and b
  // falls to -20. The ends reach from -20 to 25, inside the fixed range of -40 to 40.
  TBarSeries& a = AddBars({10, -10, 20});
  TBarSeries& b = AddBars({15, -5, -20}, clBlue);
  a.SetMultiBar(mbStacked);
  Chart.BottomAxis()->SetInverted(GetParam().InvertCategories);
  Chart.LeftAxis()->SetInverted(GetParam().InvertValues);
  Chart.LeftAxis()->SetMinMax(-40, 40);
  Draw();
  for (TBarSeries* series : {&a, &b})
    for (int32_t i = 0; i < 3; ++i) {
      SCOPED_TRACE(testing::Message() << (series == &a ? "a " : "b ") << i);
      const TPoint m = Middle(series->CalcBarBounds(i));
      EXPECT_EQ(PixelAt(m.x, m.y), series == &a ? clRed : clBlue);
      EXPECT_EQ(series->Clicked(m.x, m.y), i);
      TChartClickedPart part;
      // The chart's own search must agree with the series' Clicked on both series and index.
      Chart.FindClickedPart(m, false, part);
      EXPECT_EQ(part.Part, cpSeries);
      EXPECT_EQ(part.ASeries, series);
      EXPECT_EQ(part.PointIndex, i);
    }
}

INSTANTIATE_TEST_SUITE_P(Axes, BarClickAxesTest,
                         testing::Values(TClickCase{false, false}, TClickCase{true, false}, TClickCase{false, true},
                                         TClickCase{true, true}));

}  // namespace
