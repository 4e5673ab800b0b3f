// Bar widths, offsets and ends at exact halves of a pixel: the halves go to
// the even neighbour, so the bars stand exactly where their values say.
#include "chart/tests/series/bars/test_bar_chart.h"

namespace {

class BarRoundingTest : public BarChartTest {
 protected:
  // Resizes the chart until its bottom axis is Size pixels long.
  void CategoryAxisOf(int32_t Size) {
    for (int attempt = 0; attempt < 3 && Chart.BottomAxis()->IAxisSize != Size; ++attempt) {
      Chart.SetBounds(0, 0, Chart.Width() + Size - Chart.BottomAxis()->IAxisSize, Chart.Height());
      Draw();
    }
    ASSERT_EQ(Chart.BottomAxis()->IAxisSize, Size);
  }
};

struct TWidthCase {
  int32_t Percent;
  int32_t AxisSize;
  int32_t Positions;
  int32_t Slots;
  int32_t Width;  // the even result
};

TEST_F(BarRoundingTest, AWidthOfAnExactHalfPixelRoundsToTheEvenNeighbour) {
  const TWidthCase cases[] = {
      {70, 150, 10, 1, 10},  // 10.5
      {70, 300, 10, 2, 10},  // 21 / 2 = 10.5
      {70, 350, 10, 1, 24},  // 24.5
      {70, 550, 10, 1, 38},  // 38.5
      {50, 110, 10, 1, 6},   // 5.5, then made even
      {90, 50, 2, 1, 22},    // 22.5
      {30, 250, 10, 1, 8},   // 7.5
      {10, 450, 10, 1, 4},   // 4.5
      {70, 140, 10, 1, 10},  // 9.8, then made even
  };
  TBarSeries& bars = AddBars({1});
  for (const TWidthCase& k : cases) {
    SCOPED_TRACE(testing::Message() << k.Percent << "% of " << k.AxisSize << " / " << k.Positions);
    bars.SetBarWidthPercent(k.Percent);
    Chart.BottomAxis()->IAxisSize = k.AxisSize;
    bars.IMaxBarPoints = k.Positions;
    bars.INumBars = k.Slots;
    int32_t left = 0, right = 0;
    bars.MeasureHorizMargins(left, right);
    EXPECT_EQ(bars.BarWidth(), k.Width);
    EXPECT_EQ(left, k.Width * k.Slots);
    EXPECT_EQ(right, left);
  }
}

TEST_F(BarRoundingTest, TheAgeClassBarsStandWhereTheirWidthSays) {
  // Nine age classes on an axis of 150 pixels: 15 pixels per position, and
  // 70 % of them is 10.5 pixels, a bar of 10.
  TBarSeries& bars = AddBars({5, 6, 7, 8, 9, 8, 7, 6, 5});
  bars.Pen()->SetVisible(false);
  Draw();
  CategoryAxisOf(150);
  ASSERT_EQ(bars.BarWidth(), 10);
  const int32_t y = bars.CalcYPosValue(2);
  for (int32_t i = 0; i < 9; ++i) {
    SCOPED_TRACE(i);
    const int32_t centre = bars.CalcXPosValue(i);
    EXPECT_EQ(PixelAt(centre - 5, y), clRed);
    EXPECT_EQ(PixelAt(centre + 5, y), clRed);
    EXPECT_EQ(PixelAt(centre - 6, y), kBarChartBackground);
    EXPECT_EQ(PixelAt(centre + 6, y), kBarChartBackground);
  }
}

}  // namespace
