// How a series binds to the axes of its chart, which of its points lie in
// view, and the mark text the axes label with.
#include "chart/axes/chart_axis.h"
#include "chart/panel/custom_axis_panel.h"
#include "chart/series/chart_series.h"
#include "platform/rtl/number_format.h"

void TChartSeries::SetHorizAxis(THorizAxis Value) {
  if (FHorizAxis == Value) return;
  FHorizAxis = Value;
  if (Value != aCustomHorizAxis && !ComponentState().Contains(csLoading)) FCustomHorizAxis = nullptr;
  ResolveAxes();
  Repaint();
}

void TChartSeries::SetVertAxis(TVertAxis Value) {
  if (FVertAxis == Value) return;
  FVertAxis = Value;
  if (Value != aCustomVertAxis && !ComponentState().Contains(csLoading)) FCustomVertAxis = nullptr;
  ResolveAxes();
  Repaint();
}

void TChartSeries::SetCustomHorizAxis(TChartAxis* Value) {
  FCustomHorizAxis = Value;
  FHorizAxis = Value ? aCustomHorizAxis : aBottomAxis;
  ResolveAxes();
  Repaint();
}

void TChartSeries::SetCustomVertAxis(TChartAxis* Value) {
  FCustomVertAxis = Value;
  FVertAxis = Value ? aCustomVertAxis : aLeftAxis;
  ResolveAxes();
  Repaint();
}

void TChartSeries::ResolveAxes() {
  TCustomAxisPanel* chart = ParentChart();
  if (!chart) {
    FGetHorizAxis = nullptr;
    FGetVertAxis = nullptr;
    return;
  }
  FGetHorizAxis = chart->BottomAxis();
  if (FHorizAxis == aTopAxis)
    FGetHorizAxis = chart->TopAxis();
  else if (FHorizAxis == aCustomHorizAxis && FCustomHorizAxis)
    FGetHorizAxis = FCustomHorizAxis;
  FGetVertAxis = chart->LeftAxis();
  if (FVertAxis == aRightAxis)
    FGetVertAxis = chart->RightAxis();
  else if (FVertAxis == aCustomVertAxis && FCustomVertAxis)
    FGetVertAxis = FCustomVertAxis;
}

bool TChartSeries::AssociatedToAxis(const TChartAxis* Axis) const {
  if (!UseAxis()) return false;
  if (Axis->Horizontal()) return FHorizAxis == aBothHorizAxis || Axis == FGetHorizAxis;
  return FVertAxis == aBothVertAxis || Axis == FGetVertAxis;
}

TChartValueList* TChartSeries::ValueListOfAxis(const TChartAxis* Axis) const {
  if (!AssociatedToAxis(Axis)) return nullptr;
  return Axis->Horizontal() ? FX : FY;
}

void TChartSeries::CalcFirstLastVisibleIndex() {
  FFirstVisibleIndex = -1;
  FLastVisibleIndex = -1;
  const int32_t count = Count();
  if (count == 0) return;
  TCustomAxisPanel* chart = ParentChart();
  TChartAxis* axis = FYMandatory ? FGetHorizAxis : FGetVertAxis;
  if (!CalcVisiblePoints || FNotMandatory->Order() == loNone || !chart || !axis) {
    FFirstVisibleIndex = 0;
    FLastVisibleIndex = count - 1;
    return;
  }
  // The values at the chart rectangle's edges along the not-mandatory axis.
  const TRect& r = chart->ChartRect;
  const bool offsets = axis->MinimumOffset() != 0 || axis->MaximumOffset() != 0;
  int32_t startPixel = 0, endPixel = 0;
  if (FYMandatory) {
    if (offsets) {
      startPixel = (axis->Inverted() ? r.Right : r.Left) + axis->MinimumOffset() - 1;
      endPixel = (axis->Inverted() ? r.Left : r.Right) - axis->MaximumOffset() + 1;
    } else {
      startPixel = axis->Inverted() ? r.Right : r.Left;
      endPixel = axis->Inverted() ? r.Left : r.Right;
    }
  } else if (offsets) {
    startPixel = (axis->Inverted() ? r.Top : r.Bottom) - axis->MaximumOffset();
    endPixel = (axis->Inverted() ? r.Bottom : r.Top) + axis->MinimumOffset();
  } else {
    startPixel = axis->Inverted() ? r.Top : r.Bottom;
    endPixel = axis->Inverted() ? r.Bottom : r.Top;
  }
  const double startValue = axis->CalcPosPoint(startPixel);
  const double endValue = axis->CalcPosPoint(endPixel);
  const TChartValueList& values = *FNotMandatory;
  int32_t first = 0;
  if (!(values.GetValue(0) > startValue)) {
    while (first < count && values.GetValue(first) < startValue) ++first;
    if (first > count - 1) return;
  }
  int32_t last = count - 1;
  if (values.GetValue(count - 1) > endValue) {
    last = first;
    while (last < count - 1 && values.GetValue(last) < endValue) ++last;
    if (!DrawBetweenPoints)
      while (last > 0 && values.GetValue(last) > endValue) --last;
  }
  FFirstVisibleIndex = first;
  FLastVisibleIndex = last;
}

String TChartSeries::GetMarkText(int32_t ValueIndex) {
  const String label = XLabel(ValueIndex);
  if (!label.empty()) return label;
  return FormatFloat(FValueFormat, FMandatory->GetValue(ValueIndex));
}
