// The list of all axes of a chart and its collection of custom axes.
#include <gtest/gtest.h>

#include "chart/tests/axes/test_axes.h"

namespace {

// Both custom axes start at 100 to 200 and differ only in their master, so a changed range can
// only come from that link.
TEST(ChartAxesListTest, ResetScalesGivesOnlyTheAxesSlavedToTheMasterItsRange) {
  TTestDriver driver;
  TCustomAxisPanel chart(nullptr);
  auto* slaved = new TChartAxis(chart.CustomAxes());
  auto* free = new TChartAxis(chart.CustomAxes());
  slaved->SetMasterAxis(chart.LeftAxis());
  slaved->SetMinMax(100, 200);
  free->SetMinMax(100, 200);
  chart.LeftAxis()->SetMinMax(-5, 7);
  chart.CustomAxes()->ResetScales(chart.LeftAxis());
  EXPECT_EQ(slaved->Minimum(), -5);
  EXPECT_EQ(slaved->Maximum(), 7);
  EXPECT_EQ(free->Minimum(), 100) << "an axis with another master keeps its range";
  EXPECT_EQ(free->Maximum(), 200);
}

TEST(ChartAxesListTest, ResetAndHideReachEveryAxisInCreationOrder) {
  TTestDriver driver;
  TCustomAxisPanel chart(nullptr);
  auto* custom = new TChartAxis(chart.CustomAxes());
  TChartAxes& axes = *chart.Axes();
  ASSERT_EQ(axes.Count(), 7);
  // This order is what callers indexing the list rely on: built-in axes at 0 to 5, custom axes
  // from 6 on.
  const TChartAxis* order[] = {
      chart.BottomAxis(),   chart.TopAxis(), chart.LeftAxis(), chart.RightAxis(), chart.DepthAxis(),
      chart.DepthTopAxis(), custom};
  for (int32_t i = 0; i < 7; ++i) EXPECT_EQ(axes.Items(i), order[i]) << i;
  // Each axis gets a range by hand first, so that Reset has something to undo before Automatic is
  // checked.
  for (int32_t i = 0; i < axes.Count(); ++i) axes.Items(i)->SetMinMax(1, 2);
  axes.Reset();
  for (int32_t i = 0; i < axes.Count(); ++i) EXPECT_TRUE(axes.Items(i)->Automatic()) << i;
  // Hide runs on the same list after Reset, and must reach the custom axis at index 6 as well.
  axes.Hide();
  for (int32_t i = 0; i < axes.Count(); ++i) EXPECT_FALSE(axes.Items(i)->Visible()) << i;
}

}  // namespace
