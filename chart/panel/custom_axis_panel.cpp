#include "chart/panel/custom_axis_panel.h"

#include <algorithm>

#include "chart/series/custom_chart_series.h"

TCustomAxisPanel::TCustomAxisPanel(TComponent* AOwner) : TCustomZadPanelExtended(AOwner) {}

TCustomAxisPanel::~TCustomAxisPanel() {
  // Series that outlive the chart forget it.
  std::vector<TCustomChartSeries*> series;
  series.swap(FSeriesList);
  for (TCustomChartSeries* s : series) s->DetachedFromChart();
  Designer.reset();
}

int32_t TCustomAxisPanel::IndexOfSeries(const TCustomChartSeries* ASeries) const {
  auto it = std::find(FSeriesList.begin(), FSeriesList.end(), ASeries);
  return it == FSeriesList.end() ? -1 : static_cast<int32_t>(it - FSeriesList.begin());
}

void TCustomAxisPanel::AttachSeries(TCustomChartSeries* Series) {
  if (IndexOfSeries(Series) >= 0) return;
  Series->SetParentChart(this);
  Series->AttachedToChart();
  FSeriesList.push_back(Series);
  NotifySeriesEvent(Series, seAdd);
  if (OnAddSeries) OnAddSeries(this, Series);
  Invalidate();
}

void TCustomAxisPanel::RemoveSeries(int32_t SeriesIndex) {
  if (SeriesIndex < 0 || SeriesIndex >= SeriesCount()) return;
  TCustomChartSeries* series = FSeriesList[static_cast<size_t>(SeriesIndex)];
  NotifySeriesEvent(series, seRemove);
  series->DetachedFromChart();
  FSeriesList.erase(FSeriesList.begin() + SeriesIndex);
  if (OnRemoveSeries) OnRemoveSeries(this, series);
  NotifySeriesEvent(series, seAfterRemove);
  Invalidate();
}

void TCustomAxisPanel::NotifySeriesEvent(TCustomChartSeries* Series, TChartSeriesEvent Event) {
  if (DoNotBroadcast) return;
  TZadSeriesEvent event;
  event.Event = Event;
  event.Series = Series;
  NotifyListeners(&event);
}
