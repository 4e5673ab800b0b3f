/*
 * Checks that text measuring and painting do not depend on when a panel gets its window. The same
 * measurement is taken with no parent, on a hidden form, on a shown form and after leaving it, and
 * all four results must agree. A second test draws a panel into a bitmap first and then expects
 * its window to be painted correctly.
 */
#include <gtest/gtest.h>

#include "chart/messages/chart_messages.h"
#include "chart/tests/panel/test_panel.h"
#include "chart/tests/series/test_series.h"
#include "platform/ui/components/form.h"

// Label texts are measured on the chart's canvas also between drawings, when
// the axes scale themselves; the answers do not depend on a window.
TEST(ChartMeasuringTest, LabelsAreMeasuredAlikeBeforeWithAndAfterTheWindow) {
  TTestDriver driver;
  InitChartMessages();
  TCountingChart chart(nullptr);
  TChartSeries series(nullptr);
  series.AddXY(0, 3);
  series.AddXY(1, 47);
  series.SetParentChart(&chart);
  // Nothing has been drawn yet, so the rectangle, its derived sizes and the axis positions are set
  // by hand, in this order, before the axis can scale itself.
  chart.ChartRect = {0, 0, 300, 200};
  chart.ReCalcWidthHeight();
  for (TChartAxis* axis : chart.Axes()->List()) axis->RecalcPositions();
  TChartAxis& left = *chart.LeftAxis();
  left.SetMaximumRound(true);
  struct TMeasured {
    double Maximum;
    int32_t Width;
    bool operator==(const TMeasured&) const = default;
  };
  // Repeats the axis scaling on each call, so the compared maximum is a new result and not one
  // left from the previous stage.
  auto measure = [&] {
    left.AdjustMaxMin();
    int32_t lines = 0;
    return TMeasured{left.IMaximum, chart.MultiLineTextWidth(u"12345\r678", lines)};
  };
  const TMeasured before = measure();
  EXPECT_GT(before.Maximum, 47) << "rounded up to a label step";
  EXPECT_GT(before.Width, 0);

  TForm* form = MakeForm<TForm>(nullptr);
  form->SetBounds(0, 0, 500, 400);
  chart.SetParent(form);
  EXPECT_EQ(measure(), before) << "on a form not yet shown";
  EXPECT_FALSE(chart.HandleAllocated()) << "measuring makes no window";

  form->Show();
  driver.RunUntilIdle();
  ASSERT_TRUE(chart.HandleAllocated());
  EXPECT_EQ(chart.Canvas()->ReferenceCanvas(), chart.WindowCanvas()) << "the window's canvas while it exists";
  EXPECT_EQ(measure(), before);

  // The chart is a local object, so it leaves the form before the form is deleted.
  chart.SetParent(nullptr);
  EXPECT_EQ(measure(), before) << "once the window is gone";
  series.SetParentChart(nullptr);
  delete form;
}

// A drawing kept from before the panel had a window is shown on the window
// once it has one.
TEST(ChartMeasuringTest, APanelGivenAWindowLaterPaintsOnIt) {
  TTestDriver driver;
  TPatternPanel panel(nullptr);
  TBitmap early(400, 250);
  panel.Draw(early.Canvas(), {0, 0, 400, 250});
  TForm* form = MakeForm<TForm>(nullptr);
  form->SetBounds(0, 0, 500, 400);
  panel.SetBounds(10, 20, 400, 250);
  panel.SetParent(form);
  form->Show();
  driver.RunUntilIdle();
  // The point is in the middle of the panel's window, while (5, 5) lies in the margin, outside the
  // chart rectangle that starts at (12, 10).
  EXPECT_EQ(TTestDriver::Pixel(panel.Handle(), {200, 125}), kChartColor);
  EXPECT_EQ(TTestDriver::Pixel(panel.Handle(), {5, 5}), kPanelColor);
  panel.SetParent(nullptr);
  delete form;
}
