#include "chart/panel/series_list.h"

#include <algorithm>

#include "chart/series/chart_series.h"

bool TSeriesEnumerator::StepNext() {
  if (Position >= List->Count() - 1) return false;
  ++Position;
  return true;
}

TCustomChartSeries* TSeriesEnumerator::CurrentSeries() const { return List->Items(Position); }

void TCustomSeriesList::ClearValues() {
  for (TCustomChartSeries* element : *this)
    if (auto* series = dynamic_cast<TChartSeries*>(element)) series->Clear();
}

void TCustomSeriesList::FillSampleValues(int32_t Num) {
  for (TCustomChartSeries* element : *this)
    if (auto* series = dynamic_cast<TChartSeries*>(element)) series->FillSampleValues(Num);
}

bool TChartSeriesList::AllActive() const {
  return std::all_of(begin(), end(), [](const TCustomChartSeries* series) { return series->Active(); });
}

void TChartSeriesList::SetAllActive(bool Value) {
  for (TCustomChartSeries* series : *this) series->SetActive(Value);
}
