/*
 * Creates a series from a class reference, with a function object if one is asked for, and clones
 * an existing series. The shorter duplicate forms take owner and chart from the source; the full
 * form looks the classes up by name, has CreateChartSeries build an unfilled series and then
 * copies the content with Assign. New objects stay in smart pointers until they are handed over.
 */
#include "chart/control/chart_series_creation.h"

#include <memory>

#include "chart/functions/zad_function.h"
#include "chart/panel/custom_axis_panel.h"
#include "chart/series/chart_series.h"
#include "chart/utils/component_names.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/messages.h"

namespace {

// A new instance of AClass for Owner, as T; EInvalidCast (and nothing made)
// for a class that has no constructor or makes no T.
template <typename T>
std::unique_ptr<T> CreateAs(TPersistentClass AClass, TComponent* Owner) {
  // A class without a Create entry yields null, which fails the cast below and ends in the same
  // exception as an object of the wrong type.
  std::unique_ptr<TPersistent> made(AClass->Create ? AClass->Create(Owner) : nullptr);
  auto* result = dynamic_cast<T*>(made.get());
  if (!result) throw EInvalidCast(Messages::SInvalidCast);
  // Both pointers mean the same object, so the first must let go before result is wrapped, or it
  // would be deleted twice.
  made.release();
  return std::unique_ptr<T>(result);
}

bool ChartOwnsASeries(TCustomAxisPanel* Chart) {
  for (const TCustomChartSeries* series : Chart->SeriesList())
    if (series->Owner() == Chart) return true;
  return false;
}

}  // namespace

TChartSeries* CreateChartSeries(TComponent* Owner, TCustomAxisPanel* Chart, TPersistentClass SeriesClass,
                                TPersistentClass FunctionClass) {
  if (!Owner || (Chart && ChartOwnsASeries(Chart))) Owner = Chart;
  std::unique_ptr<TChartSeries> series = CreateAs<TChartSeries>(SeriesClass, Owner);
  std::unique_ptr<TZadFunction> function;
  // Created before the series is named or attached, so a refused function class throws while the
  // series has not yet entered the chart.
  if (FunctionClass) function = CreateAs<TZadFunction>(FunctionClass, Owner);
  series->SetName(UniqueComponentName(Owner, u"Series"));
  series->SetParentChart(Chart);
  if (function) {
    function->SetName(UniqueComponentName(Owner, u"ZadFunction"));
    series->SetFunction(function.release());
  }
  return series.release();
}

TChartSeries* DuplicateChartSeries(TChartSeries* Series, TComponent* Owner, TCustomAxisPanel* Chart) {
  TPersistentClass functionClass = Series->FunctionType() ? FindClass(Series->FunctionType()->ClassName()) : nullptr;
  TChartSeries* copy = CreateChartSeries(Owner, Chart, FindClass(Series->ClassName()), functionClass);
  copy->Assign(Series);
  return copy;
}

TChartSeries* DuplicateChartSeries(TChartSeries* Series, TCustomAxisPanel* Chart) {
  return DuplicateChartSeries(Series, Series->Owner(), Chart);
}

TChartSeries* DuplicateChartSeries(TChartSeries* Series) {
  return DuplicateChartSeries(Series, Series->Owner(), Series->ParentChart());
}
