#include "chart/panel/series_list.h"

#include <algorithm>

#include "chart/panel/custom_axis_panel.h"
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

TChartSeriesList::TChartSeriesList(TCustomAxisPanel* AOwner)
    : TCustomSeriesList(AOwner), FGroups(std::make_unique<TSeriesGroups>(AOwner)) {}

TSeriesGroup* TChartSeriesList::AddGroup(const String& Name) {
  auto* group = static_cast<TSeriesGroup*>(FGroups->Add());
  group->Name = Name;
  return group;
}

// ---- groups

TSeriesGroup::TSeriesGroup(TCollection* Collection)
    : TCollectionItem(Collection), Series(Collection ? static_cast<TSeriesGroups*>(Collection)->Chart : nullptr) {}

void TSeriesGroup::Assign(TPersistent* Source) {
  auto* source = dynamic_cast<TSeriesGroup*>(Source);
  if (!source) {
    TCollectionItem::Assign(Source);
    return;
  }
  Name = source->Name;
  Series.assign(source->Series.begin(), source->Series.end());
}

TSeriesGroupActive TSeriesGroup::Active() const {
  const auto active = std::count_if(Series.begin(), Series.end(), [](TCustomChartSeries* s) { return s->Active(); });
  if (active == static_cast<std::ptrdiff_t>(Series.size())) return gaYes;
  return active == 0 ? gaNo : gaSome;
}

void TSeriesGroup::SetActive(TSeriesGroupActive Value) {
  if (Value == gaSome || Value == Active()) return;
  for (TCustomChartSeries* series : Series) series->SetActive(Value == gaYes);
}

TSeriesGroups::TSeriesGroups(TCustomAxisPanel* AChart)
    : TCollection(&CreateCollectionItem<TSeriesGroup>), Chart(AChart) {}

TPersistent* TSeriesGroups::GetOwner() { return Chart; }
