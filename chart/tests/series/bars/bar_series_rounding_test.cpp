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

namespace {

struct TEndCase {
  TMultiBar Mode;
  bool Inverted;
  double First, Second;   // the values of the two series at the category
  int32_t Value, Origin;  // the second bar's ends in pixels from the axis' zero end
};

TEST_F(BarRoundingTest, BarEndsAtExactHalfPixelsRoundToTheEvenNeighbour) {
  const TEndCase cases[] = {
      {mbSide, false, 1, 2.5, 2, 0},        {mbSide, false, 1, 3.5, 4, 0},
      {mbSide, true, 1, 2.5, 2, 0},         {mbSide, true, 1, 3.5, 4, 0},
      {mbStacked, false, 1.25, 1.25, 2, 1}, {mbStacked, false, 1.5, 1, 2, 2},
      {mbStacked, true, 1.25, 1.25, 2, 1},  {mbStacked, false, -1.25, -1.25, -2, -1},
  };
  TBarSeries& first = AddBars({1});
  TBarSeries& second = AddBars({1}, clBlue);
  TChartAxis* axis = Chart.LeftAxis();
  for (const TEndCase& k : cases) {
    SCOPED_TRACE(testing::Message() << k.Mode << " " << k.Inverted << " " << k.Second);
    first.SetMultiBar(k.Mode);
    first.SetYValue(0, k.First);
    second.SetYValue(0, k.Second);
    axis->SetInverted(k.Inverted);
    axis->SetMinMax(-50, 50);
    Draw();
    // One pixel per unit, the value 0 on a whole pixel near the middle.
    const int32_t below = axis->IAxisSize / 2;
    axis->SetMinMax(-below, axis->IAxisSize - below);
    Draw();
    const int32_t zero = k.Inverted ? axis->IStartPos + below : axis->IEndPos - below, up = k.Inverted ? 1 : -1;
    EXPECT_EQ(second.CalcYPos(0), zero + up * k.Value);
    EXPECT_EQ(second.GetOriginPos(0), zero + up * k.Origin);
  }
}

}  // namespace
