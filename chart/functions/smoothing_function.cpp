// The smoothing function: its settings and the curve it adds.
#include "chart/functions/smoothing_function.h"

#include <algorithm>

#include "chart/functions/b_spline.h"
#include "chart/series/chart_series.h"
#include "platform/rtl/streaming/property_table.h"

TSmoothingFunction::TSmoothingFunction(TComponent* AOwner) : TZadFunction(AOwner) {
  // Stored directly, without the recalculation that SetPeriod would ask for. AddPoints below never
  // reads the period.
  InternalSetPeriod(1);
  FCanUsePeriod = false;
  FSingleSource = true;
}

const TPropertyTable& TSmoothingFunction::PublishedProperties() const {
  using P = TPropertyOf<TSmoothingFunction>;
  using F = TSmoothingFunction;
  // The defaults repeat the initial values of FFactor and FInterpolate in the class, so a change
  // to one side needs the same change on the other.
  static const TPropertyTable table(TZadFunction::PublishedProperties(),
                                    {P::Integer(u"Factor", &F::Factor, &F::SetFactor, {.Default = 4}),
                                     P::Boolean(u"Interpolate", &F::Interpolate, &F::SetInterpolate, {.Default = 1})});
  return table;
}

String TSmoothingFunction::EditorClassName() const { return u"TSmoothFuncEditor"; }

void TSmoothingFunction::SetInterpolate(bool Value) {
  if (FInterpolate == Value) return;
  FInterpolate = Value;
  ReCalculate();
}

void TSmoothingFunction::SetFactor(int32_t Value) {
  // Limited before the comparison, so that setting 0 while Factor is already 1 counts as no
  // change.
  Value = std::max(1, Value);
  if (FFactor == Value) return;
  FFactor = Value;
  ReCalculate();
}

void TSmoothingFunction::PrepareParentLists(TChartSeries* Source) {
  TChartSeries* parent = ParentSeries();
  if (parent->HasZValues) return;
  // AddPoints calls this between Clear and the first AddXY, so the orders are in place before a
  // point arrives. At most one of the two lists is ascending, since sorting by both would tear the
  // curve's points out of sequence.
  const bool sameDirection = parent->YMandatory() == Source->YMandatory();
  parent->NotMandatoryValueList()->SetOrder(sameDirection ? loAscending : loNone);
  parent->MandatoryValueList()->SetOrder(sameDirection ? loNone : loAscending);
  parent->CalcVisiblePoints = sameDirection;
}

void TSmoothingFunction::AddPoints(TChartSeries* Source) {
  TChartSeries* parent = ParentSeries();
  if (IUpdating || !Source || !parent) return;
  // Cleared before the count is looked at, so an empty source leaves no old curve behind.
  parent->Clear();
  PrepareParentLists(Source);
  const int32_t count = Source->Count();
  if (count == 0) return;
  // The spline always has the position in X and the value in Y; addCurvePoint swaps them back for
  // a horizontal parent.
  const bool vertical = parent->YMandatory();
  const TChartValueList* values = ValueList(Source);
  const TChartValueList* positions = vertical ? Source->XValues() : Source->YValues();
  const auto addCurvePoint = [&](const TVertex& Point) {
    if (vertical)
      parent->AddXY(Point.X, Point.Y, String(), clSeriesAuto);
    else
      parent->AddXY(Point.Y, Point.X, String(), clSeriesAuto);
  };
  // One point is its own smoothed copy.
  if (count == 1) {
    addCurvePoint({positions->GetValue(0), values->GetValue(0)});
    return;
  }
  TBSpline spline;
  for (int32_t i = 0; i < count; ++i) spline.AddPoint(positions->GetValue(i), values->GetValue(i));
  spline.SetInterpolated(FInterpolate);
  // Widened: a large source times a large factor must not overflow.
  spline.SetFragments(static_cast<int32_t>(std::min<int64_t>(int64_t{count} * FFactor, TBSpline::kMaxFragments)));
  const int32_t fragments = spline.Fragments();
  // Both ends are included, which makes one point more than there are fragments: 10 source points
  // with Factor 4 give 40 fragments and 41 points, while 200 points would give 800, are held to
  // 600 and add 601.
  for (int32_t a = 0; a <= fragments; ++a) addCurvePoint(spline.Value(a * (1.0 / fragments)));
}
