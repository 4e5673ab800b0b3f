// The legend's settings, copying, style resolution, counting and item texts.
#include "chart/legend/custom_chart_legend.h"
#include "chart/panel/series_groups.h"

#include <algorithm>

#include "chart/control/custom_chart.h"
#include "chart/messages/chart_exceptions.h"
#include "chart/messages/chart_messages.h"
#include "chart/settings/chart_pen.h"
#include "chart/settings/zad_gradient.h"
#include "chart/utils/chart_text.h"

TCustomChartLegend::TCustomChartLegend(TCustomChart* AOwner) : TZadCustomShapePosition(AOwner), FChart(AOwner) {
  // The symbol gets a function rather than a number, so it reads the item height of the latest
  // layout at each call. The function captures this legend, so the symbol must not outlive it.
  FSymbol = std::make_unique<TLegendSymbol>(AOwner, [this] { return FItemHeight; });
  FDividingLines = std::make_unique<TChartHiddenPen>([this](TObject* Sender) {
    if (FChart) FChart->CanvasChanged(Sender);
  });
  Gradient()->PresetValues(gdRightLeft, 0xC0C0C0, clWhite);
}

// The items are freed while title, symbol and pen still exist. Left to the members' own
// destruction, which runs against declaration order, FTitle and FSymbol would go before FItems.
TCustomChartLegend::~TCustomChartLegend() {
  FItems.FreeItems();
  FTitle.reset();
  FSymbol.reset();
  FDividingLines.reset();
}

// Field is one of the legend's own members, which the chart changes on its behalf; a legend
// without a chart just stores the value.
void TCustomChartLegend::ChangeInt(int32_t& Field, int32_t Value) {
  if (FChart)
    FChart->ChangeIntValue(Field, Value);
  else
    Field = Value;
}

void TCustomChartLegend::ChangeFlag(bool& Field, bool Value) {
  if (FChart)
    FChart->ChangeFlagValue(Field, Value);
  else
    Field = Value;
}

// An equal value returns early, so setting the same value again causes no repaint.
template <typename T>
void TCustomChartLegend::Store(T& Field, T Value) {
  if (Field == Value) return;
  Field = Value;
  Repaint();
}

void TCustomChartLegend::SetAlignment(TLegendAlignment Value) { Store(FAlignment, Value); }
void TCustomChartLegend::SetCheckBoxes(bool Value) { ChangeFlag(FCheckBoxes, Value); }
void TCustomChartLegend::SetCurrentPage(bool Value) { ChangeFlag(FCurrentPage, Value); }
void TCustomChartLegend::SetFontSeriesColor(bool Value) { ChangeFlag(FFontSeriesColor, Value); }
void TCustomChartLegend::SetHorizMargin(int32_t Value) { ChangeInt(FHorizMargin, Value); }
void TCustomChartLegend::SetInverted(bool Value) { ChangeFlag(FInverted, Value); }
void TCustomChartLegend::SetLeftPercent(int32_t Value) { ChangeInt(FLeftPercent, Value); }
void TCustomChartLegend::SetTopPercent(int32_t Value) { ChangeInt(FTopPercent, Value); }
void TCustomChartLegend::SetMaxNumRows(int32_t Value) { ChangeInt(FMaxNumRows, Value); }
void TCustomChartLegend::SetPositionUnits(TZadUnits Value) { Store(FPosUnits, Value); }
void TCustomChartLegend::SetResizeChart(bool Value) { ChangeFlag(FResizeChart, Value); }
void TCustomChartLegend::SetTextStyle(TLegendTextStyle Value) { Store(FTextStyle, Value); }
void TCustomChartLegend::SetTextSymbolGap(int32_t Value) { ChangeInt(FTextSymbolGap, Value); }
void TCustomChartLegend::SetTopPos(int32_t Value) { ChangeInt(FTopLeftPos, Value); }
void TCustomChartLegend::SetVertMargin(int32_t Value) { ChangeInt(FVertMargin, Value); }
void TCustomChartLegend::SetVertSpacing(int32_t Value) { ChangeInt(FVertSpacing, Value); }
void TCustomChartLegend::SetDividingLines(TChartHiddenPen* Value) { FDividingLines->Assign(Value); }

void TCustomChartLegend::SetFirstValue(int32_t Value) {
  // Thrown before anything is stored, so the old value stays. CountItems subtracts FirstValue:
  // with 5 items, -2 would give a count of 7.
  if (Value < 0) throw LegendException(ChartMessage(cmFirstLegendValueMustBe0));
  ChangeInt(FFirstValue, Value);
}

void TCustomChartLegend::SetLegendStyle(TLegendStyle Value) {
  if (FLegendStyle == Value) return;
  FLegendStyle = Value;
  // Resolved at once, not at the next layout, so that CountItems, HasCheckBoxes and
  // FormattedLegend already answer for the new style.
  CalcInternalStyle();
  Repaint();
}

void TCustomChartLegend::SetSeries(TChartSeries* Value) {
  FSeries = Value;
  Repaint();
}

TChartSeries* TCustomChartLegend::Series() const {
  // Looked up by address only: a series freed since it was set is never
  // touched.
  if (!FSeries || !FChart || FChart->IndexOfSeries(FSeries) < 0) return nullptr;
  // The downcast needs no check, since SetSeries, which stores the pointer, accepts only a
  // TChartSeries.
  return static_cast<TChartSeries*>(FSeries);
}

void TCustomChartLegend::SetCheckBoxesStyle(TCheckBoxesStyle Value) {
  if (FCheckBoxesStyle == Value) return;
  FCheckBoxesStyle = Value;
  // With A, B and C active and shown in the legend, A stays on and B and C go off. Series hidden
  // from the legend keep their state, and when none is active none is switched on.
  if (Value == cbsRadio && FChart) {
    bool firstSeen = false;
    for (TCustomChartSeries* series : FChart->SeriesList()) {
      if (!series->Active() || !series->ShowInLegend()) continue;
      if (firstSeen)
        series->SetActive(false);
      else
        firstSeen = true;
    }
  }
  Repaint();
}

TLegendTitle* TCustomChartLegend::Title() {
  if (!FTitle) FTitle = std::make_unique<TLegendTitle>(FChart);
  return FTitle.get();
}

void TCustomChartLegend::SetTitle(TLegendTitle* Value) {
  if (Value) {
    // Title() creates this legend's own title if needed and the settings are copied into it; Value
    // remains the caller's.
    Title()->Assign(Value);
  } else if (FTitle) {
    // The picture still shows the title being freed.
    FTitle.reset();
    Repaint();
  }
}

// Goes through the setters, so their side effects apply here: taking over cbsRadio can switch off
// series of this legend's chart. The chosen series and the items are not copied.
void TCustomChartLegend::Assign(TPersistent* Source) {
  if (auto* source = dynamic_cast<TCustomChartLegend*>(Source)) {
    SetAlignment(source->FAlignment);
    SetCheckBoxes(source->FCheckBoxes);
    SetCheckBoxesStyle(source->FCheckBoxesStyle);
    SetCurrentPage(source->FCurrentPage);
    SetDividingLines(source->FDividingLines.get());
    SetFirstValue(source->FFirstValue);
    SetFontSeriesColor(source->FFontSeriesColor);
    SetHorizMargin(source->FHorizMargin);
    SetInverted(source->FInverted);
    SetLeftPercent(source->FLeftPercent);
    SetLegendStyle(source->FLegendStyle);
    SetMaxNumRows(source->FMaxNumRows);
    SetPositionUnits(source->FPosUnits);
    SetResizeChart(source->FResizeChart);
    SetSymbol(source->FSymbol.get());
    SetTextStyle(source->FTextStyle);
    // Reads the field, not Title(), which would create a title in the source. A source without one
    // passes null, which frees the title here.
    SetTitle(source->FTitle.get());
    SetTopPos(source->FTopLeftPos);
    SetTopPercent(source->FTopPercent);
    SetVertMargin(source->FVertMargin);
    SetVertSpacing(source->FVertSpacing);
  }
  TZadCustomShapePosition::Assign(Source);
}

// ---- what is shown

bool TCustomChartLegend::ShouldDraw() const {
  // Check boxes keep the legend visible with every series off; otherwise the user could not switch
  // one on again.
  return Visible() && (FCheckBoxes || (FChart && FChart->CountActiveSeries() > 0));
}

void TCustomChartLegend::CalcInternalStyle() {
  FInternalStyle = FLegendStyle;
  if (FInternalStyle != lsAuto) return;
  // The condition groups as (check boxes or more than one active series). Two active series give
  // lsSeries; one, none or a missing chart gives lsValues unless there are check boxes.
  FInternalStyle = FCheckBoxes || (FChart && FChart->CountActiveSeries() > 1) ? lsSeries : lsValues;
}

TChartSeries* TCustomChartLegend::LegendSeriesAt(int32_t Index) const {
  // The second argument asks for active series only. With check boxes inactive ones count too,
  // which has to match the condition in CountItems, or indexes and count would disagree.
  return FChart ? dynamic_cast<TChartSeries*>(FChart->SeriesLegend(Index, !FCheckBoxes)) : nullptr;
}

TSeriesGroups* TCustomChartLegend::Groups() const { return FChart ? FChart->SeriesList().Groups() : nullptr; }

TChartSeries* TCustomChartLegend::GetLegendSeries() const {
  if (TChartSeries* chosen = Series()) return chosen;
  if (!FChart) return nullptr;
  TChartSeries* firstActive = nullptr;
  for (TCustomChartSeries* element : FChart->SeriesList()) {
    auto* series = dynamic_cast<TChartSeries*>(element);
    if (!series || !series->Active()) continue;
    if (series->ShowInLegend()) return series;
    // Remembered only as a fallback: if A is active but hidden from the legend and a later B is
    // active and shown, B is returned. If A is alone, A is returned, yet CountItems gives 0 for a
    // values legend.
    if (!firstActive) firstActive = series;
  }
  return firstActive;
}

int32_t TCustomChartLegend::CountItems() {
  // Hand-set items count from FirstValue on like the others: counted whole,
  // a legend scrolled past its first items listed items beyond the last.
  if (FItems.Custom()) return std::max(0, FItems.Count() - FFirstValue);
  int32_t count = 0;
  switch (FInternalStyle) {
    case lsSeriesGroups:
      if (TSeriesGroups* groups = Groups()) count = groups->Count();
      break;
    case lsSeries:
    case lsLastValues:
      if (FChart)
        count = static_cast<int32_t>(
            std::count_if(FChart->SeriesList().begin(), FChart->SeriesList().end(),
                          [this](TCustomChartSeries* s) { return s->ShowInLegend() && (s->Active() || FCheckBoxes); }));
      break;
    // Covers lsValues, and also lsAuto as long as CalcInternalStyle has not run.
    default: {
      TChartSeries* series = GetLegendSeries();
      if (series && series->ShowInLegend()) count = series->CountLegendItems();
      break;
    }
  }
  // Of 10 items with FirstValue 3, 7 remain; with FirstValue 12 the difference is -2 and the
  // result 0.
  return std::max(0, count - FFirstValue);
}

// Index counts from the very first item, not from FirstValue, so the caller adds that offset.
String TCustomChartLegend::FormattedLegend(int32_t Index) {
  if (!FChart) return String();
  switch (FInternalStyle) {
    case lsSeries: return FChart->SeriesTitleLegend(Index, !FCheckBoxes);
    case lsLastValues: {
      TChartSeries* series = LegendSeriesAt(Index);
      // A series without items yields index -1, the value for which FormattedValue returns an
      // empty text.
      return series ? FChart->FormattedValueLegend(series, series->CountLegendItems() - 1) : String();
    }
    case lsSeriesGroups: {
      TSeriesGroups* groups = Groups();
      return Index >= 0 && Index < groups->Count() ? groups->Items(Index)->Name : String();
    }
    default: return FChart->FormattedValueLegend(GetLegendSeries(), Index);
  }
}

String TCustomChartLegend::FormattedValue(TChartSeries* ASeries, int32_t ValueIndex) {
  if (!ASeries || ValueIndex == -1) return String();
  // An item takes a single row, so a label of several lines is joined with spaces.
  return ReplaceTextChar(ASeries->LegendString(ValueIndex, FTextStyle), LabelLineSeparator, u' ');
}
