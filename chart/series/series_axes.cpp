// How a series binds to the axes of its chart, which of its points lie in
// view, and the mark text the axes label with.
#include "chart/axes/chart_axis.h"
#include "chart/panel/custom_axis_panel.h"
#include "chart/series/chart_series.h"
#include "platform/rtl/number_format.h"

// Compares with the stored setting, not the resolved axis, so setting the same value again neither
// resolves nor repaints.
void TChartSeries::SetHorizAxis(THorizAxis Value) {
  if (FHorizAxis == Value) return;
  FHorizAxis = Value;
  // Leaving the custom setting forgets the custom axis. During loading it is kept, so that a
  // custom axis set before this property is not lost.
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

// Sets the pointer and the axis setting together. Null puts the series back on the bottom axis,
// whichever axis it used before.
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

// Turns the axis settings into the two axis pointers that the conversions below read, so it must
// run again after a change of either setting or of the chart. Without a chart both pointers become
// null, and the conversions then give 0 or plain number text.
void TChartSeries::ResolveAxes() {
  TCustomAxisPanel* chart = ParentChart();
  if (!chart) {
    FGetHorizAxis = nullptr;
    FGetVertAxis = nullptr;
    return;
  }
  // The bottom axis is the fallback: it also serves aBothHorizAxis and a custom setting whose axis
  // pointer is still null. The left axis plays the same part below.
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

// With a "both" setting the series belongs to every axis of that direction, even though
// ResolveAxes picked only one of them to compute pixels with.
bool TChartSeries::AssociatedToAxis(const TChartAxis* Axis) const {
  if (!UseAxis()) return false;
  if (Axis->Horizontal()) return FHorizAxis == aBothHorizAxis || Axis == FGetHorizAxis;
  return FVertAxis == aBothVertAxis || Axis == FGetVertAxis;
}

TChartValueList* TChartSeries::ValueListOfAxis(const TChartAxis* Axis) const {
  if (!AssociatedToAxis(Axis)) return nullptr;
  return Axis->Horizontal() ? FX : FY;
}

// Finds the index range that PaintAllValues walks, by comparing the not-mandatory values with the
// values at the two edges of the chart rectangle. Both indexes stay -1 when there are no points or
// when all of them lie before the starting edge. For values 1 to 5 and a view from 2.5 to 4.2,
// first becomes 2 (value 3). Last becomes 4 (value 5) with DrawBetweenPoints, or 3 (value 4)
// without.
void TChartSeries::CalcFirstLastVisibleIndex() {
  FFirstVisibleIndex = -1;
  FLastVisibleIndex = -1;
  const int32_t count = Count();
  if (count == 0) return;
  TCustomAxisPanel* chart = ParentChart();
  TChartAxis* axis = FYMandatory ? FGetHorizAxis : FGetVertAxis;
  // The scans below stop at the first value that reaches an edge, which says nothing about later
  // points when the values are unordered. Such a series gets the whole range.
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
    // Screen pixels grow downwards, so the low end of a vertical axis is the bottom edge unless
    // the axis is inverted.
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
    // Stops on the first value at or past the far edge. That point is kept for DrawBetweenPoints,
    // so that a connection running out of view has its end.
    last = first;
    while (last < count - 1 && values.GetValue(last) < endValue) ++last;
    // Stepping back can leave last below first when no point lies in view: values 1 and 5 in a
    // view from 2 to 4 give first 1 and last 0, and a loop from first to last then does nothing.
    if (!DrawBetweenPoints)
      while (last > 0 && values.GetValue(last) > endValue) --last;
  }
  FFirstVisibleIndex = first;
  FLastVisibleIndex = last;
}

int32_t TChartSeries::VisibleCount() const {
  const int32_t count = Count();
  if (FFirstVisibleIndex == -1 || FLastVisibleIndex == -1) return 0;
  if (FFirstVisibleIndex == 0 && FLastVisibleIndex == count - 1) return count;
  // Both axis limits count as inside. Without an axis no value does.
  auto within = [](const TChartAxis* axis, double value) {
    return axis && value >= axis->Minimum() && value <= axis->Maximum();
  };
  int32_t visible = 0;
  // Ordered values were already cut to the view along the other axis, so only the mandatory value
  // is left to test.
  if (FNotMandatory->Order() != loNone) {
    const TChartAxis* axis = MandatoryAxis();
    for (int32_t i = FFirstVisibleIndex; i <= FLastVisibleIndex; ++i)
      if (within(axis, FMandatory->GetValue(i))) ++visible;
    return visible;
  }
  for (int32_t i = 0; i < count; ++i)
    if (within(FGetHorizAxis, XValue(i)) && within(FGetVertAxis, YValue(i))) ++visible;
  return visible;
}

// Pages count from 1. With 25 points and 10 per page, page 3 gives 20 to 24, the end being cut to
// the last point. A chart without paging, or no chart, gives the whole range, and an empty series
// gives -1 for both.
void TChartSeries::CalcPageRange(int32_t& First, int32_t& Last) const {
  const int32_t count = Count();
  if (count == 0) {
    First = Last = -1;
    return;
  }
  const TCustomAxisPanel* chart = ParentChart();
  const int32_t perPage = chart ? chart->MaxPointsPerPage() : 0;
  if (perPage <= 0) {
    First = 0;
    Last = count - 1;
    return;
  }
  // The product is formed in 64 bits, as a large page number times the page size could overflow 32
  // bits.
  const int64_t first = static_cast<int64_t>(chart->Page() - 1) * perPage;
  // A page past the end shows the last page.
  First = first < count ? static_cast<int32_t>(first) : perPage * ((count - 1) / perPage);
  Last = First + perPage - 1;
  if (Last >= count) Last = count - 1;
}

// ---- values and pixels

int32_t TChartSeries::CalcXPos(int32_t ValueIndex) { return CalcXPosValue(XValue(ValueIndex)); }

int32_t TChartSeries::CalcYPos(int32_t ValueIndex) { return CalcYPosValue(YValue(ValueIndex)); }

void TChartSeries::CalcPointPosition(int32_t ValueIndex, int32_t& X, int32_t& Y) {
  X = CalcXPos(ValueIndex);
  Y = CalcYPos(ValueIndex);
}

int32_t TChartSeries::CalcXPosValue(double Value) const {
  return FGetHorizAxis ? FGetHorizAxis->CalcXPosValue(Value) : 0;
}

int32_t TChartSeries::CalcYPosValue(double Value) const {
  return FGetVertAxis ? FGetVertAxis->CalcYPosValue(Value) : 0;
}

int32_t TChartSeries::CalcXSizeValue(double Value) const {
  return FGetHorizAxis ? FGetHorizAxis->CalcSizeValue(Value) : 0;
}

int32_t TChartSeries::CalcYSizeValue(double Value) const {
  return FGetVertAxis ? FGetVertAxis->CalcSizeValue(Value) : 0;
}

double TChartSeries::XScreenToValue(int32_t ScreenPos) const {
  return FGetHorizAxis ? FGetHorizAxis->CalcPosPoint(ScreenPos) : 0;
}

double TChartSeries::YScreenToValue(int32_t ScreenPos) const {
  return FGetVertAxis ? FGetVertAxis->CalcPosPoint(ScreenPos) : 0;
}

String TChartSeries::XValueToText(double AValue) const {
  return FGetHorizAxis ? FGetHorizAxis->LabelValue(AValue) : FloatToStr(AValue);
}

String TChartSeries::YValueToText(double AValue) const {
  return FGetVertAxis ? FGetVertAxis->LabelValue(AValue) : FloatToStr(AValue);
}

// All four edges count as inside. The test uses the resolved axes, so ResolveAxes must have run
// for the current chart.
bool TChartSeries::PointInChartRect(int32_t ValueIndex) {
  const TCustomAxisPanel* chart = ParentChart();
  if (!chart) return false;
  const TRect& r = chart->ChartRect;
  const int32_t x = CalcXPos(ValueIndex), y = CalcYPos(ValueIndex);
  return x >= r.Left && x <= r.Right && y >= r.Top && y <= r.Bottom;
}
