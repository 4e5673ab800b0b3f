// The chart's series order, their removal and the return to a new chart's
// settings; axis names.
#include "chart/axes/axis_settings.h"
#include "chart/axes/chart_axis.h"
#include "chart/control/custom_chart.h"
#include "chart/messages/chart_messages.h"
#include "chart/panel/chart_tools.h"
#include "chart/series/chart_series.h"

// Returns the first active series in list order, or null when there is none; FindClickedPart
// relies on that to report the plot area only when something is shown in it.
TCustomChartSeries* TCustomChart::GetASeries() const {
  for (TCustomChartSeries* series : SeriesList())
    if (series->Active()) return series;
  return nullptr;
}

void TCustomChart::SeriesUp(TCustomChartSeries* ASeries) {
  const int32_t index = IndexOfSeries(ASeries);
  if (index > 0) ExchangeSeries(index, index - 1);
}

void TCustomChart::SeriesDown(TCustomChartSeries* ASeries) {
  const int32_t index = IndexOfSeries(ASeries);
  // The lower bound matters as much as the upper one, since a negative index would pass the second
  // test. Of three series, index 2 is already last and stays.
  if (index >= 0 && index < SeriesCount() - 1) ExchangeSeries(index, index + 1);
}

void TCustomChart::RemoveAllSeries() {
  while (SeriesCount() > 0) RemoveSeries(0);
}

void TCustomChart::ClearChart() {
  // Data sources are detached before any series is freed, so none is left pointing at one already
  // gone.
  for (TCustomChartSeries* element : SeriesList())
    if (auto* series = dynamic_cast<TChartSeries*>(element); series && series->DataSource())
      series->SetDataSource(nullptr);
  FreeAllSeries();
  Tools().Clear();
  Animations().Clear();
  // A temporary chart supplies the constructor's settings. It borrows this chart's parent for the
  // copy and must give it up before being destroyed at the end of the function.
  TCustomChart fresh(nullptr);
  fresh.SetParent(Parent());
  Assign(&fresh);
  fresh.SetParent(nullptr);
}

// Proc is not called at all when the data source is null or is not a series.
void TCustomChart::FillValueSourceItems(TChartValueList* ValueList, const std::function<void(const String&)>& Proc) {
  auto* source = dynamic_cast<TChartSeries*>(ValueList->Owner()->DataSource());
  if (!source) return;
  for (int32_t i = 0; i < source->ValuesList()->Count(); ++i) Proc(source->ValuesList()->Get(i)->Name());
}

String TCustomChart::AxisTitleOrName(TChartAxis* Axis) {
  // Asking must not make a title: an axis with one stores it in forms.
  if (Axis->HasTitle() && !Axis->Title()->Caption().empty()) return Axis->Title()->Caption();
  // The depth axes are compared first; otherwise they would be named after a side by the tests
  // below.
  if (Axis == DepthAxis()) return ChartMessage(cmDepthRight);
  if (Axis == DepthTopAxis()) return ChartMessage(cmDepthTop);
  if (Axis->Horizontal()) return ChartMessage(Axis->OtherSide() ? cmTopAxis : cmBottomAxis);
  return ChartMessage(Axis->OtherSide() ? cmRightAxis : cmLeftAxis);
}
