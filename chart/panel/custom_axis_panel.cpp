#include "chart/panel/custom_axis_panel.h"

#include <algorithm>

#include "chart/series/chart_series.h"
#include "chart/series/custom_chart_series.h"
#include "chart/series/zad_function.h"
#include "chart/utils/default_palette.h"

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
  // A series whose chart writer takes it in is listed already.
  if (IndexOfSeries(Series) >= 0) return;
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

TColor TCustomAxisPanel::GetDefaultColor(int32_t Index) const {
  if (ColorPalette.empty()) return DefaultPaletteColor(Index);
  const auto size = static_cast<int32_t>(ColorPalette.size());
  return ColorPalette[static_cast<size_t>(((Index % size) + size) % size)];
}

bool TCustomAxisPanel::IsFreeSeriesColor(TColor AColor, bool CheckBackground, const TCustomChartSeries* Series) const {
  for (TCustomChartSeries* other : FSeriesList) {
    auto* series = dynamic_cast<TChartSeries*>(other);
    if (series && other != Series && series->SeriesColor() == AColor) return false;
  }
  return !CheckBackground || AColor != Color();
}

TColor TCustomAxisPanel::GetFreeSeriesColor(bool CheckBackground, const TCustomChartSeries* Series) const {
  const int32_t entries = ColorPalette.empty() ? static_cast<int32_t>(ChartDefaultPalette().size())
                                               : static_cast<int32_t>(ColorPalette.size());
  for (int32_t i = 0; i < entries - 1; ++i)
    if (IsFreeSeriesColor(GetDefaultColor(i), CheckBackground, Series)) return GetDefaultColor(i);
  return GetDefaultColor(entries - 1);
}

bool TCustomAxisPanel::IsValidDataSource(TChartSeries* ASeries, TComponent* AComponent) {
  return ASeries->AcceptsSeriesSource(AComponent);
}

void TCustomAxisPanel::CheckDatasource(TChartSeries* ASeries) {
  if (ASeries->ComponentState().Contains(csLoading)) return;
  if (TComponent* source = ASeries->DataSource()) {
    if (auto* series = dynamic_cast<TChartSeries*>(source)) ASeries->CopySourceValues(series);
  } else if (TZadFunction* function = ASeries->FunctionType(); function && function->NoSourceRequired()) {
    ASeries->InUpdateBracket([&] {
      ASeries->Clear();
      function->AddPoints(nullptr);
    });
  } else if (!ASeries->FunctionType() && !ASeries->ManualData && ASeries->WantsSampleValues()) {
    ASeries->FillSampleValues(ASeries->NumSampleValues());
  }
}
