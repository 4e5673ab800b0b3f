// The function's settings, update bracket, parent series and streaming.
#include "chart/functions/zad_function.h"

#include "chart/messages/chart_exceptions.h"
#include "chart/messages/chart_messages.h"
#include "chart/panel/custom_axis_panel.h"
#include "chart/series/chart_series.h"
#include "platform/rtl/streaming/property_table.h"

namespace {
// The names stand in the order of the enumerators, as do those of the styles below; a new
// enumerator needs its name at the same place.
constexpr const char16_t* kPeriodAlignNames[] = {u"paFirst", u"paCenter", u"paLast"};
constexpr const char16_t* kPeriodStyleNames[] = {u"psNumPoints", u"psRange"};
}  // namespace

TZadFunction::TZadFunction(TComponent* AOwner) : TComponent(AOwner) {}

// The fields are copied directly, not through the setters, so no recalculation starts; a caller
// who wants new points has to ask for them. The parent series stays as it was.
void TZadFunction::Assign(TPersistent* Source) {
  auto* source = dynamic_cast<TZadFunction*>(Source);
  if (!source) return;
  FCalcByValue = source->FCalcByValue;
  FIncludeNulls = source->FIncludeNulls;
  FPeriod = source->FPeriod;
  FPeriodStyle = source->FPeriodStyle;
  FPeriodAlign = source->FPeriodAlign;
}

const TPropertyTable& TZadFunction::PublishedProperties() const {
  using P = TPropertyOf<TZadFunction>;
  using F = TZadFunction;
  // Built on the first call and shared by all functions. The defaults must agree with the field
  // initialisers in the class. Period has a test instead of a default: it is stored when it is not
  // 0.
  static const TPropertyTable table(
      TComponent::PublishedProperties(),
      {P::Boolean(u"CalcByValue", &F::CalcByValue, &F::SetCalcByValue, {.Default = 0}),
       P::Boolean(u"IncludeNulls", &F::IncludeNulls, &F::SetIncludeNulls, {.Default = 1}),
       P::Float(u"Period", &F::Period, &F::SetPeriod, {.Stored = [](F& function) { return function.Period() != 0; }}),
       P::Enumeration(u"PeriodAlign", &F::PeriodAlign, &F::SetPeriodAlign, kPeriodAlignNames, {.Default = paCenter}),
       P::Enumeration(u"PeriodStyle", &F::PeriodStyle, &F::SetPeriodStyle, kPeriodStyleNames,
                      {.Default = psNumPoints})});
  return table;
}

String TZadFunction::EditorClassName() const { return u"TZadFunctionEditor"; }

void TZadFunction::PrepareForGallery(TCustomAxisPanel* Chart) {
  for (TCustomChartSeries* element : Chart->SeriesList())
    if (auto* series = dynamic_cast<TChartSeries*>(element)) series->PrepareForPreview(true);
}

bool TZadFunction::IsValidSource(TChartSeries*) const { return true; }

// ---- update bracket and settings

void TZadFunction::EndUpdate() {
  // The bracket is a single flag and does not nest: the first EndUpdate closes it, however many
  // BeginUpdate calls came before. The flag has to drop before ReCalculate, which does nothing
  // while it is set.
  if (!IUpdating) return;
  IUpdating = false;
  ReCalculate();
}

void TZadFunction::ReCalculate() {
  if (!IUpdating && FParent) FParent->CheckDataSource();
}

void TZadFunction::SetCalcByValue(bool Value) { ChangeAndRecalculate(FCalcByValue, Value); }

void TZadFunction::SetIncludeNulls(bool Value) { ChangeAndRecalculate(FIncludeNulls, Value); }

void TZadFunction::SetPeriod(double Value) {
  // Written as a negated comparison so that NaN is refused too: every ordered comparison with NaN
  // is false, and a plain test for Value < 0 would let it through.
  if (!(Value >= 0)) throw ChartException(ChartMessage(cmFunctionPeriodShouldBe0));
  ChangeAndRecalculate(FPeriod, Value);
}

void TZadFunction::SetPeriodAlign(TFunctionPeriodAlign Value) { ChangeAndRecalculate(FPeriodAlign, Value); }

void TZadFunction::SetPeriodStyle(TFunctionPeriodStyle Value) { ChangeAndRecalculate(FPeriodStyle, Value); }

// ---- parent series

void TZadFunction::SetParentSeries(TChartSeries* Value) {
  // This test also ends a call that comes back from SetFunction with the same series, as FParent
  // already holds the new parent by then. The old parent is told while FParent still points to it.
  // A null Value only detaches the function.
  if (FParent == Value) return;
  if (FParent) FParent->FunctionLeft(this);
  FParent = Value;
  if (FParent) FParent->SetFunction(this);
}

TComponent* TZadFunction::GetParentComponent() const { return FParent; }

void TZadFunction::SetParentComponent(TComponent* AParent) {
  // Null or a component that is not a TChartSeries leaves the present parent in place, unlike
  // SetParentSeries with null.
  if (auto* series = dynamic_cast<TChartSeries*>(AParent)) SetParentSeries(series);
}
