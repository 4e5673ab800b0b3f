// The result display's charts as the main window shows them: their settings,
// and what they draw for river systems built by hand, read back from their
// windows' pixels.
#include "app/windows/ResultCharts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app/model/Section.h"
#include "app/tests/support/ResultWindow.h"
#include "app/tests/support/TestRiver.h"
#include "chart/axes/chart_axis.h"
#include "chart/control/chart_control.h"
#include "chart/series/bars/bar_series.h"
#include "chart/series/lines/line_series.h"
#include "chart/series/lines/point_series.h"
#include "chart/settings/zad_font.h"
#include "platform/backend/offscreen/test_driver.h"
#include "platform/rtl/number_format.h"
#include "platform/ui/components/form.h"
#include "platform/ui/controls/containers/scroll_box.h"

namespace {

// Colours are written as 0x00BBGGRR: red for the larvae, blue for the subadults, green for the
// adults. The tests fill a section list by hand, let it write into the charts of a result window,
// paint that window and read pixels back. Positions come from the charts' own axes, so they fit
// only what was painted last: fill first, then paint, then measure.
constexpr TColor kLarvaColour = 0x0000FF, kSubadultColour = 0xFF0000, kAdultColour = 0x008000;

// Class 0 is the larvae, classes 1 and 2 are subadults, and from 3 on they are adults.
TColor ClassColour(int32_t k) { return k == 0 ? kLarvaColour : k <= 2 ? kSubadultColour : kAdultColour; }

// The drawn bar of class k: its middle column in the class colour from just
// below the count's height on the left axis down to just above the axis' 0,
// and not above that height.
void ExpectDrawnBar(TChart& chart, int32_t k, double count) {
  // Many bars are checked in one test, so the trace names the class and count that failed.
  SCOPED_TRACE(testing::Message() << "class " << k << " count " << count);
  // Class k stands at k + 1 on the bottom axis: class 0 at 1, class 15 at 16.
  const int32_t x = chart.BottomAxis()->CalcXPosValue(k + 1);
  const int32_t top = chart.LeftAxis()->CalcYPosValue(count);
  const int32_t base = chart.LeftAxis()->CalcYPosValue(0);
  // Window rows count downwards, so base is the larger number. With top 195 and base 200 the
  // probes fall on rows 197 and 198, both inside the bar. In a lower bar they would meet or leave
  // it, so only the check above the bar remains; for a count of 0, top equals base.
  if (base - top >= 5) {
    EXPECT_EQ(DrawnPixel(chart, x, top + 2), ClassColour(k));
    EXPECT_EQ(DrawnPixel(chart, x, base - 2), ClassColour(k));
  }
  EXPECT_NE(DrawnPixel(chart, x, top - 2), ClassColour(k));
}

// The list is declared last, so it goes before the locale and the driver. The English locale keeps
// number texts the same on every machine.
class ResultChartsTest : public ::testing::Test {
 protected:
  TTestDriver Driver;
  LocaleScope Locale{kEnglish};
  TSectionlist List;
};

TEST_F(ResultChartsTest, TheAgeClassChartHasTheMainWindowsSettings) {
  TResultWindow window(List);
  TChart& chart = *window.Chart_AgeClassDistribution;
  ASSERT_EQ(chart.Title()->Text()->Count(), 1);
  EXPECT_EQ(chart.Title()->Text()->Strings(0), u"Age class distribution");
  EXPECT_FALSE(chart.Legend()->Visible());
  EXPECT_FALSE(chart.View3D());
  EXPECT_EQ(chart.BackWall()->Color(), clWhite);
  EXPECT_TRUE(chart.BackWall()->Transparent());
  EXPECT_EQ(chart.ColorPaletteIndex(), 13);
  EXPECT_FALSE(chart.BottomAxis()->Automatic());
  EXPECT_EQ(chart.BottomAxis()->AxisValuesFormat(), u"0");
  EXPECT_EQ(chart.BottomAxis()->LabelsSeparation(), 0);
  EXPECT_EQ(chart.BottomAxis()->MinorTickCount(), 0);
  // The lower end is set by hand while the upper one follows the bars.
  EXPECT_FALSE(chart.LeftAxis()->AutomaticMinimum());
  EXPECT_TRUE(chart.LeftAxis()->AutomaticMaximum());
  ASSERT_EQ(chart.SeriesCount(), 1);
  TBarSeries& bars = *window.Series_AgeClassDistribution;
  EXPECT_EQ(chart.Series(0), &bars);
  EXPECT_EQ(bars.Owner(), window.Form);
  EXPECT_FALSE(bars.Marks()->Visible());
  // This is the series' own colour and none of the three class colours; the drawn bars show the
  // class colours because each value brings its own.
  EXPECT_EQ(bars.SeriesColor(), TColor(8421631));
  EXPECT_EQ(bars.XValues()->Order(), loAscending);
}

TEST_F(ResultChartsTest, ThePerYearChartHasTheMainWindowsSettings) {
  TResultWindow window(List);
  TChart& chart = *window.Chart_NumberAdults;
  EXPECT_EQ(chart.Title()->Text()->Strings(0), u"Number Adultes / Subadults");
  EXPECT_EQ(chart.Hint(), u"Anzahl Adulte");
  EXPECT_FALSE(chart.Legend()->Visible());
  EXPECT_FALSE(chart.View3D());
  EXPECT_TRUE(chart.AnimatedZoom());
  // Both ends are fixed, so the axis shows years 0 to 50 however many years were simulated.
  EXPECT_FALSE(chart.BottomAxis()->AutomaticMinimum());
  EXPECT_FALSE(chart.BottomAxis()->AutomaticMaximum());
  EXPECT_EQ(chart.BottomAxis()->Minimum(), 0);
  EXPECT_EQ(chart.BottomAxis()->Maximum(), 50);
  EXPECT_EQ(chart.BottomAxis()->AxisValuesFormat(), u"0");
  EXPECT_EQ(chart.LeftAxis()->AxisValuesFormat(), u"0");
  EXPECT_FALSE(chart.LeftAxis()->AutomaticMinimum());
  EXPECT_TRUE(chart.LeftAxis()->AutomaticMaximum());
  const TNumberAdultsSeries& s = window.PerYear;
  ASSERT_EQ(chart.SeriesCount(), 5);
  // The series are compared by address, so this checks their order in the chart as well as their
  // presence, with the marker last.
  const TCustomChartSeries* order[] = {s.CountAdults, s.ImpactFloodEgg, s.CountSubadults, s.ImpactFloodLarve, s.Marker};
  for (int32_t i = 0; i < 5; ++i) EXPECT_EQ(chart.Series(i), order[i]) << i;
  EXPECT_EQ(s.CountAdults->Pointer()->Style(), psRectangle);
  EXPECT_EQ(s.ImpactFloodEgg->Pointer()->Style(), psTriangle);
  EXPECT_EQ(s.ImpactFloodEgg->SeriesColor(), clYellow);
  EXPECT_EQ(s.ImpactFloodLarve->Pointer()->Style(), psTriangle);
  EXPECT_EQ(s.ImpactFloodLarve->SeriesColor(), clRed);
  EXPECT_FALSE(s.CountSubadults->Pointer()->Visible());
  EXPECT_EQ(s.Marker->SeriesColor(), clLime);
  EXPECT_EQ(s.Marker->BarPen()->Color(), clGreen);
  EXPECT_EQ(s.Marker->BarPen()->Width(), 2);
  // One percent of the usual width leaves hardly more than the two-pixel pen, so the marker looks
  // like a line.
  EXPECT_EQ(s.Marker->BarWidthPercent(), 1);
}

TEST_F(ResultChartsTest, FiveSectionChartsStandSideBySideInTheScrollBox) {
  TResultWindow window(List);
  ASSERT_EQ(window.SectionCharts.size(), 5u);
  EXPECT_EQ(window.ScrollBox1->ControlCount(), 5);
  for (int32_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    const TSectionChart& entry = window.SectionCharts[static_cast<size_t>(i)];
    TChart& chart = *entry.Chart;
    EXPECT_EQ(chart.Owner(), window.Form);
    EXPECT_EQ(chart.Parent(), window.ScrollBox1);
    // Each chart is 150 wide and 100 high and begins where the one before ends: chart 2 covers 300
    // to 450.
    EXPECT_EQ(chart.BoundsRect(), (TRect{i * 150, 0, i * 150 + 150, 100}));
    EXPECT_EQ(chart.Title()->Text()->Strings(0), u"Section " + IntToStr(i + 1));
    EXPECT_FALSE(chart.View3D());
    EXPECT_FALSE(chart.Legend()->Visible());
    EXPECT_TRUE(chart.LeftAxis()->AutomaticMaximum());
    // The maximum is automatic, yet it reads 50 as long as the chart has no values.
    EXPECT_EQ(chart.LeftAxis()->Maximum(), 50);
    EXPECT_EQ(chart.LeftAxis()->LabelsFont()->Size(), 6);
    EXPECT_EQ(chart.BottomAxis()->LabelsFont()->Size(), 6);
    EXPECT_EQ(chart.BottomAxis()->MinorTickCount(), 1);
    ASSERT_EQ(chart.SeriesCount(), 1);
    EXPECT_EQ(chart.Series(0), entry.BarSerie);
    // The chart owns its bar series, unlike the total chart's series, which belongs to the form.
    // The series therefore doesn't count among the form's components.
    EXPECT_EQ(entry.BarSerie->Owner(), &chart);
    EXPECT_FALSE(entry.BarSerie->Marks()->Visible());
    EXPECT_EQ(entry.ExtForm, nullptr);
  }
}

TEST_F(ResultChartsTest, ANewLoadsChartsReplaceThoseOfThePreviousLoad) {
  TResultWindow window(List);
  // Taken before the charts are made anew: the same number afterwards shows that the old charts
  // have left the form and not merely the scroll box.
  const int32_t owned = window.Form->ComponentCount();
  List.AddSection(StockedSection(u"1", {9, 9}));
  // Fills the old charts first; otherwise the empty series found after the replacement would prove
  // nothing.
  window.ShowYear(0);
  // The same vector is filled again. Pointers taken from its entries before this call must not be
  // used after it.
  CreateSectionCharts(window.Form, window.ScrollBox1, window.SectionCharts);
  EXPECT_EQ(window.Form->ComponentCount(), owned);
  EXPECT_EQ(window.ScrollBox1->ControlCount(), 5);
  EXPECT_EQ(window.SectionCharts.size(), 5u);
  EXPECT_EQ(window.SectionCharts[0].BarSerie->Count(), 0) << "the new charts start empty";
  window.ShowYear(0);
  // The list reaches the new series although the test links nothing again. Two stocked classes
  // still give sixteen bars, the other fourteen with height 0.
  EXPECT_EQ(window.SectionCharts[0].BarSerie->Count(), 16);
}

TEST_F(ResultChartsTest, TheBarsOfAYearAreDrawnAtTheClassColumnsInTheClassColours) {
  const std::vector<int32_t> first = {900, 600, 420, 300, 240, 200, 170, 140, 120, 100, 80, 60, 45, 30, 20, 10};
  // The second section has zeros between its counts and only nine classes, so empty classes are
  // checked in the middle and at the end.
  const std::vector<int32_t> second = {100, 0, 80, 0, 60, 0, 40, 0, 20};
  List.AddSection(StockedSection(u"1", first));
  List.AddSection(StockedSection(u"2", second));
  TResultWindow window(List);
  window.ShowYear(0);
  window.Paint(Driver);
  for (int32_t k = 0; k < 16; ++k) {
    // Classes beyond the end of a short list count as 0, as they do in the charts.
    const auto at = [k](const std::vector<int32_t>& counts) {
      return k < static_cast<int32_t>(counts.size()) ? counts[static_cast<size_t>(k)] : 0;
    };
    // The total adds both sections class by class: class 0 is 900 + 100 = 1000, class 2 is 420 +
    // 80 = 500.
    ExpectDrawnBar(*window.Chart_AgeClassDistribution, k, at(first) + at(second));
    ExpectDrawnBar(*window.SectionCharts[0].Chart, k, at(first));
    ExpectDrawnBar(*window.SectionCharts[1].Chart, k, at(second));
  }
  // Two sections leave the third chart without bars, so no class colour may appear around its
  // middle.
  TChart& third = *window.SectionCharts[2].Chart;
  for (int32_t k = 0; k < 16; ++k)
    EXPECT_FALSE(DrawnNear(third, third.Width() / 2, third.Height() / 2, 40, ClassColour(k))) << "no bars";
}

// Three years of two sections: floods of eggs in year 2, of larvae in year 3.
class PerYearChartTest : public ResultChartsTest {
 protected:
  // Runs after the window was built on the still empty list. AppendYear takes the counts per
  // class, the adults, the subadults, the biomass, then the flood of eggs and that of larvae; each
  // call for a section adds its next year.
  void SetUp() override {
    List.AddSection(StockedSection(u"1", {1}));
    List.AddSection(StockedSection(u"2", {1}));
    List.SetYearsOfSimulation(3);
    AppendYear(*List.GetSectionByIndex(0), {{}, 1000, 300, 0, false, false});
    AppendYear(*List.GetSectionByIndex(1), {{}, 500, 100, 0, false, false});
    AppendYear(*List.GetSectionByIndex(0), {{}, 2000, 900, 0, true, false});
    AppendYear(*List.GetSectionByIndex(1), {{}, 0, 0, 0, false, false});
    AppendYear(*List.GetSectionByIndex(0), {{}, 1200, 1500, 0, false, true});
    AppendYear(*List.GetSectionByIndex(1), {{}, 0, 0, 0, false, false});
  }
  // Follows the axis range in force at the moment of the call, so it is worth asking only after
  // the painting that is to be checked.
  int32_t X(double year) { return Window.Chart_NumberAdults->BottomAxis()->CalcXPosValue(year); }
  int32_t Y(double value) { return Window.Chart_NumberAdults->LeftAxis()->CalcYPosValue(value); }
  TChart& Chart() { return *Window.Chart_NumberAdults; }

  // Declared in the derived fixture, so it is built after the driver and the list it needs and
  // goes before them.
  TResultWindow Window{List};
};

TEST_F(PerYearChartTest, RectanglesAndLineStandAtTheYearsAndFloodMarkersOnlyInFloodYears) {
  List.ShowSummarychartAllSectionsPerYear();
  Window.Paint(Driver);
  // Sums of both sections: 1000 + 500 adults and 300 + 100 subadults in year 1. The second section
  // adds 0 in the years after.
  const double adults[] = {1500, 2000, 1200}, subadults[] = {400, 900, 1500};
  for (int32_t y = 1; y <= 3; ++y) {
    SCOPED_TRACE(y);
    const double a = adults[y - 1], s = subadults[y - 1];
    EXPECT_EQ(DrawnPixel(Chart(), X(y), Y(a)), clRed) << "a red rectangle at the adults";
    EXPECT_TRUE(DrawnNear(Chart(), X(y), Y(s), 1, clBlue)) << "the line through the subadults";
    // The largest adult count is 2000, so the egg marker stands at 2000 / 50 = 40 and the larva
    // marker at 2000 / 20 = 100. Comparing with the year also checks that the other years have no
    // marker.
    EXPECT_EQ(DrawnNear(Chart(), X(y), Y(2000.0 / 50), 3, clYellow), y == 2) << "egg flood at a fiftieth of the top";
    EXPECT_EQ(DrawnNear(Chart(), X(y), Y(2000.0 / 20), 3, clRed), y == 3) << "larva flood at a twentieth";
  }
  // The line runs between the years.
  EXPECT_TRUE(DrawnNear(Chart(), (X(1) + X(2)) / 2, (Y(400) + Y(900)) / 2, 2, clBlue));
}

TEST_F(PerYearChartTest, TheLastYearsPointStandsWholeInsideTheFrame) {
  List.ShowSummarychartAllSectionsPerYear();
  // The simulation has three years, so a point in year 50, the axis' last, is added by hand.
  Window.PerYear.CountAdults->AddXY(50, 1000);
  Window.Paint(Driver);
  // The axis still ends at 50, so the room for the point isn't gained by making the axis longer.
  EXPECT_EQ(Chart().BottomAxis()->Maximum(), 50);
  const int32_t half = Window.PerYear.CountAdults->Pointer()->HorizSize();
  EXPECT_LT(X(50) + half, Chart().ChartRect.Right);
  // The outermost column of the rectangle is still red: it is drawn whole and not cut off at the
  // frame.
  EXPECT_EQ(DrawnPixel(Chart(), X(50) + half - 1, Y(1000)), clRed);
}

TEST_F(PerYearChartTest, TheMarkerReachesTheLeftAxisMaximumForValuesNotYetDrawn) {
  // Drawn first while empty: the axis range the chart last drew is of no use.
  Window.Paint(Driver);
  // The values are in the series now but not painted, so the marker's height must come from the
  // values themselves.
  List.ShowSummarychartAllSectionsPerYear();
  ShowYearMarker(Chart(), *Window.PerYear.Marker, 2);
  ASSERT_EQ(Window.PerYear.Marker->Count(), 1);
  EXPECT_EQ(Window.PerYear.Marker->XValues()->GetValue(0), 2);
  EXPECT_EQ(Window.PerYear.Marker->YValues()->GetValue(0), 2000) << "the largest value of the chart";
  // Lets the pending repaint happen; the axis maximum and the positions below depend on it.
  Driver.RunUntilIdle();
  EXPECT_EQ(Chart().LeftAxis()->Maximum(), 2000) << "the axis draws up to the marker's height";
  const int32_t top = Y(2000), base = Y(0);
  for (int32_t y : {top + 2, (top + base) / 2, base - 2}) {
    SCOPED_TRACE(y);
    // The pen is green and the filling lime; in so narrow a bar either may cover the column.
    EXPECT_TRUE(DrawnNear(Chart(), X(2), y, 0, clGreen) || DrawnNear(Chart(), X(2), y, 0, clLime));
  }
  EXPECT_FALSE(DrawnNear(Chart(), (X(2) + X(3)) / 2, (top + base) / 2, 0, clGreen)) << "a narrow bar";

  // Moving to another year moves the one marker.
  ShowYearMarker(Chart(), *Window.PerYear.Marker, 3);
  // Still one point: the marker of year 2 was replaced. Its own height of 2000 was among the
  // chart's values this time and didn't raise the result.
  ASSERT_EQ(Window.PerYear.Marker->Count(), 1);
  EXPECT_EQ(Window.PerYear.Marker->XValues()->GetValue(0), 3);
  EXPECT_EQ(Window.PerYear.Marker->YValues()->GetValue(0), 2000);
}

TEST_F(ResultChartsTest, WithoutValuesTheMarkerHasNoHeight) {
  TResultWindow window(List);
  window.ShowYear(0);
  // The marker is placed even without sections; it only has no height.
  ASSERT_EQ(window.PerYear.Marker->Count(), 1);
  EXPECT_EQ(window.PerYear.Marker->YValues()->GetValue(0), 0);
  // Nothing is checked afterwards: the painting has to get through with no value above 0.
  window.Paint(Driver);
}

}  // namespace
