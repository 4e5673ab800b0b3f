// The charts of the result display and their settings.
#include "app/windows/ResultCharts.h"

#include "app/model/Section.h"
#include "app/windows/ChartWindow.h"
#include "chart/axes/chart_axis.h"
#include "chart/control/chart_control.h"
#include "chart/series/bars/bar_series.h"
#include "chart/settings/zad_font.h"
#include "platform/graphics/colors.h"
#include "platform/rtl/number_format.h"
#include "platform/ui/components/win_control.h"
#include "platform/ui/windowing/keyboard.h"

namespace {

// The size of one section chart; they stand side by side.
constexpr int32_t kSectionChartLabelSize = 6;
constexpr int32_t kFocusFrameWidth = 2;

// A flat chart without legend.
void ShowFlatWithoutLegend(TChart& aChart) {
  aChart.SetView3D(false);
  aChart.Legend()->SetVisible(false);
}

}  // namespace

// The list works on these same objects and fills them when a year is shown. It gets the address of
// the chart array, so it also sees the entries a later CreateSectionCharts puts there. The marker
// series is left out, since ShowYearMarker fills it.
void HandResultDisplayTo(TSectionlist& aList, TBarSeries* aSeries_AgeClassDistribution, TaSectionCharts* aSectionCharts,
                         const TNumberAdultsSeries& aPerYear, TValueListEditor* aSummary) {
  aList.SetSeries_AgeClassDistribution(aSeries_AgeClassDistribution);
  aList.SetSectionSeries_AgeClassDistribution(aSectionCharts);
  aList.SetSeries_CountAdultsPerYear(aPerYear.CountAdults);
  aList.SetSeries_ImpactFloodEgg(aPerYear.ImpactFloodEgg);
  aList.SetSeries_CountSubadultsPerYear(aPerYear.CountSubadults);
  aList.SetSeries_ImpactFloodLarve(aPerYear.ImpactFloodLarve);
  aList.SetSummaryValueList(aSummary);
}

void CreateSectionCharts(TComponent* aOwner, TWinControl* aParent, TaSectionCharts& aCharts,
                         const TNotifyEvent& aOnDblClick) {
  // The bar series belong to their chart and go with it. The detached
  // windows of the old charts would show stale data: they go as well.
  for (const TSectionChart& old : aCharts) {
    // An entry without a detached window holds null here, which delete accepts.
    delete old.ExtForm;
    delete old.Chart;
  }
  // Replaces the pointers just freed with empty entries, so none of them stays reachable through
  // the array.
  aCharts.assign(kSectionChartCount, TSectionChart{});
  for (int32_t i = 0; i < kSectionChartCount; ++i) {
    TSectionChart& entry = aCharts[static_cast<size_t>(i)];
    entry.Chart = new TChart(aOwner);
    entry.BarSerie = new TBarSeries(entry.Chart);
    entry.BarSerie->Marks()->SetVisible(false);
    TChart& chart = *entry.Chart;
    chart.SetParent(aParent);
    // Each chart starts where the one before it ends: x is 0, 150, 300, 450 and 600, which makes
    // the row 750 wide.
    chart.SetBounds(i * kSectionChartWidth, 0, kSectionChartWidth, kSectionChartHeight);
    // The number is the chart's place among the river sections, not the index in the section list:
    // weirs are skipped when the charts are filled, so with a weir second in the list, the third
    // entry appears in "Section 2".
    chart.Title()->Text()->Add(u"Section " + IntToStr(i + 1));
    ShowFlatWithoutLegend(chart);
    chart.LeftAxis()->SetAutomaticMaximum(true);
    chart.LeftAxis()->SetMaximum(50);
    chart.LeftAxis()->LabelsFont()->SetSize(kSectionChartLabelSize);
    chart.BottomAxis()->LabelsFont()->SetSize(kSectionChartLabelSize);
    chart.BottomAxis()->SetMinorTickCount(1);
    chart.AddSeries(entry.BarSerie);
    chart.OnDblClick = aOnDblClick;
  }
}

void OpenWithEnter(TChart& aChart, const TNotifyEvent& aOpen) {
  aChart.SetTabStop(true);
  // The chart is captured by reference because the handler is stored in that chart; aOpen is
  // copied, as the caller's may be gone when the key comes.
  aChart.OnKeyDown = [&aChart, aOpen](TObject*, WORD& Key, TShiftState Shift) {
    if (Key != VK_RETURN || !Shift.Empty() || !aOpen) return;
    // Zeroing the key marks it as used up before the window opens.
    Key = 0;
    aOpen(&aChart);
  };
  // The frame is painted only as part of drawing the chart, so gaining or losing the focus has to
  // ask for a redraw.
  aChart.OnEnter = [&aChart](TObject*) { aChart.Invalidate(); };
  aChart.OnExit = [&aChart](TObject*) { aChart.Invalidate(); };
  aChart.OnAfterDraw = [&aChart](TObject*) {
    if (!aChart.Focused()) return;
    TRect frame = aChart.ClientRect();
    // The same colour for both edge pairs gives a flat frame instead of a raised one.
    aChart.Canvas()->Frame3D(frame, clHighlight, clHighlight, kFocusFrameWidth);
  };
}

TValueAxisScale ValueAxisScaleOf(TChart& aChart) {
  const TChartAxis& axis = *aChart.LeftAxis();
  // The values follow the field order of TValueAxisScale; swapping two neighbours of the same type
  // would still compile.
  return {axis.Automatic(), axis.AutomaticMinimum(), axis.AutomaticMaximum(), axis.Minimum(), axis.Maximum()};
}

void SetValueAxisScale(TChart& aChart, const TValueAxisScale& aScale) {
  TChartAxis& axis = *aChart.LeftAxis();
  // The overall switch is set first, so that the two separate switches after it have the last
  // word.
  axis.SetAutomatic(aScale.Automatic);
  axis.SetAutomaticMinimum(aScale.AutomaticMinimum);
  axis.SetAutomaticMaximum(aScale.AutomaticMaximum);
  axis.StoreMinMax(aScale.Minimum, aScale.Maximum);
}

void WheelFromTheShownRange(TChart& aChart) {
  aChart.OnMouseWheel = [&aChart](TObject*, TShiftState, int32_t, TPoint, bool&) {
    TChartAxis& axis = *aChart.LeftAxis();
    // With all three switches off the range is already fixed and stays as it is. The handled flag
    // is not touched, which leaves the scrolling itself to the chart.
    if (axis.Automatic() || axis.AutomaticMinimum() || axis.AutomaticMaximum())
      axis.SetMinMax(axis.IMinimum, axis.IMaximum);
  };
}

void ShowYearMarker(TChart& aChart_NumberAdults, TBarSeries& aSeries_Marker, int32_t aYear) {
  // The old bar must go before the range is worked out, or it would count as a value: a bar of 120
  // left from earlier data would keep the new one at 120 though the values now reach only 80.
  aSeries_Marker.Clear();
  // The axis finds its range only while the chart draws: it is worked out
  // here from the values the chart holds now, which the marker will not raise.
  double minimum = 0, maximum = 0;
  // The call answers both ends of the range; only the maximum is used, as the height of the bar.
  aChart_NumberAdults.LeftAxis()->CalcMinMax(minimum, maximum);
  aSeries_Marker.AddXY(aYear, maximum, u"", clSeriesAuto);
}
