// The values of a point-to-point series as the axes see them: extremes with
// null points, stacking on the series before it, the room its symbols and
// marks ask for and the range of points worth drawing.
#include <algorithm>
#include <cmath>

#include "chart/axes/chart_axis.h"
#include "chart/series/lines/custom_series.h"
#include "chart/panel/custom_axis_panel.h"
#include "chart/settings/chart_pen.h"

// Values become axis ranges, pixel positions and margins here. StackedSum is the base of the
// stacking: StackedPosition turns its result into pixels for GetOriginPos and CalcYPos, and
// MaxYValue and MinYValue use it for the range, so a change to it moves both the drawing and the
// scale. CalcFirstLastVisibleIndex depends on the same positions through IsValueInView. Clear sets
// FDirty, by which the smoothing code tells newly added points from the computed curve.
void TCustomSeries::Clear() {
  TChartSeries::Clear();
  FDirty = true;
}

double TCustomSeries::MandatoryExtreme(bool IsMin) {
  const TChartValueList& values = *MandatoryValueList();
  // The flag lets the first accepted value seed the result, so -5 and -3 give a maximum of -3
  // rather than 0. Without an accepted value the result stays 0.
  bool found = false;
  double result = 0;
  for (int32_t i = 0; i < Count(); ++i) {
    if (TreatNulls() != tnIgnore && IsNull(i)) continue;
    const double v = values.GetValue(i);
    if (!found || (IsMin ? v < result : v > result)) result = v;
    found = true;
  }
  return result;
}

double TCustomSeries::StackedSum(int32_t Index, bool Absolute) const {
  const TCustomAxisPanel* chart = ParentChart();
  if (!chart) return 0;
  double sum = 0;
  for (TCustomChartSeries* item : chart->SeriesList()) {
    // The running sum stops at this series, so the order of the chart's list is the stacking
    // order. With Absolute the loop covers the whole list, this series included: for 10, -20 and
    // 30 the third series gets a running sum of -10 and a total of 60.
    if (!Absolute && item == this) break;
    auto* series = dynamic_cast<TChartSeries*>(item);
    // A series with fewer points adds nothing at the indexes it lacks.
    if (!series || !series->Active() || !StacksWith(series) || Index >= series->Count()) continue;
    const double v = series->GetOriginValue(Index);
    sum += Absolute ? std::fabs(v) : v;
  }
  return sum;
}

int32_t TCustomSeries::StackedPosition(int32_t Index, double Value) {
  TChartAxis* axis = GetVertAxis();
  if (!axis) return 0;
  const double sum = StackedSum(Index, false);
  if (FStacked == cssStack100) {
    const double total = StackedSum(Index, true);
    // Dividing by a zero total is avoided by using the axis end. Otherwise a sum of 20, a value of
    // 30 and a total of 200 land at 25 percent.
    return total == 0 ? axis->IEndPos : CalcYPosValue((sum + Value) * 100.0 / total);
  }
  // The stack does not grow past the axis end.
  return std::min(CalcYPosValue(sum + Value), axis->IEndPos);
}

int32_t TCustomSeries::GetOriginPos(int32_t ValueIndex) {
  // A value of 0 yields the edge where the series below ends, which is where this one starts.
  if (FStacked == cssStack || FStacked == cssStack100) return StackedPosition(ValueIndex, 0);
  TChartAxis* axis = GetVertAxis();
  if (!axis) return 0;
  return axis->Inverted() ? axis->IStartPos : axis->IEndPos;
}

int32_t TCustomSeries::CalcYPos(int32_t ValueIndex) {
  if (FStacked == cssStack || FStacked == cssStack100) return StackedPosition(ValueIndex, YValue(ValueIndex));
  return TChartSeries::CalcYPos(ValueIndex);
}

double TCustomSeries::MaxYValue() {
  if (FStacked == cssStack100) return 100;
  // The point's own extreme stays a candidate beside the stacked tops: 4 stacked on -10 reaches
  // only -6, yet the maximum remains 4.
  double result = MandatoryExtreme(false);
  if (FStacked == cssStack)
    for (int32_t i = 0; i < Count(); ++i) result = std::max(result, StackedSum(i, false) + YValue(i));
  return result;
}

double TCustomSeries::MinYValue() {
  if (FStacked == cssStack100) {
    // Starting from 0 keeps the minimum from rising above 0. Negative shares lower it: 10 stacked
    // on -30 has a total of 40 and gives -50.
    double result = 0;
    for (int32_t i = 0; i < Count(); ++i) {
      const double total = StackedSum(i, true);
      if (total != 0) result = std::min(result, (StackedSum(i, false) + YValue(i)) * 100.0 / total);
    }
    return result;
  }
  double result = MandatoryExtreme(true);
  if (FStacked == cssStack)
    for (int32_t i = 0; i < Count(); ++i) result = std::min(result, StackedSum(i, false) + YValue(i));
  return result;
}

void TCustomSeries::AssignAutoZOrder() {
  if (FStacked != cssNone && ParentChart())
    IZOrder = std::max(0, ParentChart()->MaxZOrder());
  else
    TChartSeries::AssignAutoZOrder();
}

bool TCustomSeries::IsValueInView(int32_t ValueIndex) {
  const TCustomAxisPanel* chart = ParentChart();
  if (!chart) return false;
  // Wide enough for a position saturated at the integer range plus a symbol.
  const int64_t x = CalcXPos(ValueIndex), y = CalcYPos(ValueIndex);
  const int64_t h = FPointer->HorizSize(), v = FPointer->VertSize();
  const TRect& r = chart->ChartRect;
  // The symbol's box counts, not just its centre, and touching the edge is enough: with Left = 0,
  // x = -3 and h = 4 the point is in view.
  return x + h >= r.Left && x - h <= r.Right && y + v >= r.Top && y - v <= r.Bottom;
}

void TCustomSeries::CalcFirstLastVisibleIndex() {
  TChartSeries::CalcFirstLastVisibleIndex();
  int32_t first = FirstValueIndex(), last = LastValueIndex();
  // The base class reports -1 when it found no visible point; the loops below would then read
  // values at invalid indexes.
  if (first == -1) return;
  // Each end moves outwards while the neighbour's symbol reaches into the chart or the neighbour
  // has the same X. With X values 1, 2, 2, 5 a last index of 1 therefore moves on to at least 2.
  const TChartValueList& x = *XValues();
  while (last < Count() - 1 && (IsValueInView(last + 1) || x.GetValue(last + 1) == x.GetValue(last))) ++last;
  while (first > 0 && (IsValueInView(first - 1) || x.GetValue(first - 1) == x.GetValue(first))) --first;
  SetVisibleRange(first, last);
}

int32_t TCustomSeries::CalloutSpan() {
  TMarksCallout* callout = Marks()->Callout();
  return callout->Length() + callout->Distance();
}

namespace {
// Both margins become at least Size.
void RaiseMargins(int32_t& A, int32_t& B, int32_t Size) {
  A = std::max(A, Size);
  B = std::max(B, Size);
}
}  // namespace

void TCustomSeries::MeasureHorizMargins(int32_t& Left, int32_t& Right) {
  Left = 0;
  Right = 0;
  // The pointer sets the starting margins and the later steps only raise them, so widths are not
  // added up: a margin of 4 and a pen of 6 give 6, not 10.
  FPointer->InflateHorizMargins(Left, Right);
  if (FDrawLine) {
    if (FStairs) RaiseMargins(Left, Right, LinePen()->Width());
    if (FOutLine->Visible()) RaiseMargins(Left, Right, FOutLine->Width());
  }
}

void TCustomSeries::MeasureVertMargins(int32_t& Top, int32_t& Bottom) {
  Top = 0;
  Bottom = 0;
  FPointer->InflateVertMargins(Top, Bottom);
  if (FDrawLine) {
    if (FStairs) RaiseMargins(Top, Bottom, LinePen()->Width());
    if (FOutLine->Visible()) RaiseMargins(Top, Bottom, FOutLine->Width());
  }
  if (Marks()->Visible()) Top = std::max(Top, CalloutSpan());
  const TCustomAxisPanel* chart = ParentChart();
  // The line height needs room only in 3D and when no area is drawn.
  if (FLineHeight > 0 && !FDrawArea && chart && chart->View3D()) Bottom = std::max(Bottom, FLineHeight);
}
