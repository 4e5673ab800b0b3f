/*
 * Walks a chart's series list and applies operations across it, and manages the groups kept beside
 * it. The list does not own its series, but TChartSeriesList owns its TSeriesGroups, created with
 * the same chart as owner.
 */
#include "chart/panel/series_list.h"

#include <algorithm>

#include "chart/panel/custom_axis_panel.h"
#include "chart/panel/series_groups.h"
#include "chart/series/chart_series.h"

bool TSeriesEnumerator::StepNext() {
  // Position starts at -1, so an empty list (-1 >= -1) ends at once. CurrentSeries is valid only
  // after a step that returned true, since Items checks its range.
  if (Position >= List->Count() - 1) return false;
  ++Position;
  return true;
}

TCustomChartSeries* TSeriesEnumerator::CurrentSeries() const { return List->Items(Position); }

void TCustomSeriesList::ClearValues() {
  // Entries that are not a TChartSeries are passed over.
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

TChartSeriesList::TChartSeriesList(TCustomAxisPanel* AOwner)
    : TCustomSeriesList(AOwner), FGroups(std::make_unique<TSeriesGroups>(AOwner)) {}

// Defined here because the header only forward-declares TSeriesGroups, which unique_ptr must see
// whole to delete.
TChartSeriesList::~TChartSeriesList() = default;

void TChartSeriesList::Assign(const TChartSeriesList& Source) { FGroups->Assign(Source.FGroups.get()); }

void TChartSeriesList::SetGroups(TSeriesGroups* Value) { FGroups->Assign(Value); }

TSeriesGroup* TChartSeriesList::AddGroup(const String& Name) {
  auto* group = static_cast<TSeriesGroup*>(FGroups->Add());
  // Replaces the numbered name the group was created with.
  group->Name = Name;
  return group;
}
