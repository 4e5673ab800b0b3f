// The data-source bookkeeping of a series: its sources, the series it feeds
// (linked series), validation and the reaction to a source going away.
#include <algorithm>
#include <vector>

#include "chart/functions/zad_function.h"
#include "chart/messages/chart_exceptions.h"
#include "chart/messages/chart_messages.h"
#include "chart/panel/custom_axis_panel.h"
#include "chart/series/chart_series.h"
#include "chart/series/zad_series_source.h"

// Keeps both ends of the link between a series and its sources: FDataSources lists what a series
// reads from, and FLinkedSeries, on a source series, lists who reads from it. InsertDataSource
// validates a candidate, AddDataSourceEntry records both ends, and CheckDataSource then lets the
// chart act on the change. Removal undoes the links and ends in the same check. The first entry is
// special, as DataSource() returns it and DataSourceRemoved drops the whole list with it.
int32_t TDataSourcesList::IndexOf(const TComponent* Value) const {
  auto it = std::find(FItems.begin(), FItems.end(), Value);
  return it == FItems.end() ? -1 : static_cast<int32_t>(it - FItems.begin());
}

int32_t TDataSourcesList::Add(TComponent* Value) { return Series->InsertDataSource(Value, false); }

// Unlinking comes first because UnlinkFromSources walks FItems to find the series to tell. Points
// are dropped only when ManualData is false, so points entered by hand survive.
void TDataSourcesList::Clear() {
  Series->UnlinkFromSources();
  FItems.clear();
  if (!Series->ManualData) Series->Clear();
}

void TDataSourcesList::Delete(int32_t Index) {
  TComponent* entry = Get(Index);
  // Erasing before DataSourceRemoved keeps the other sources: with A and B listed, Delete(0)
  // leaves B first, so A no longer matches DataSource() and the list is not cleared. Index must be
  // in range; RemoveDataSource looks it up first.
  FItems.erase(FItems.begin() + Index);
  // A source series no longer feeds this one, nor keeps it listed.
  if (auto* source = dynamic_cast<TChartSeries*>(entry)) source->RemoveLinkedSeries(Series);
  Series->DataSourceRemoved(entry);
  // The entry has left the list already, so the series could not tell it was
  // one of its sources: its points come again from the sources left, or go
  // with the last one.
  if (FItems.empty())
    Clear();
  else
    Series->CheckDataSource();
}

TDataSourcesList* TChartSeries::DataSources() {
  if (!FDataSources) FDataSources = std::make_unique<TDataSourcesList>(this);
  return FDataSources.get();
}

TComponent* TChartSeries::DataSource() const { return HasDataSources() ? FDataSources->Get(0) : nullptr; }

// A null Value removes the first source, and through DataSourceRemoved all the others with it.
void TChartSeries::SetDataSource(TComponent* Value) {
  if (Value)
    InsertDataSource(Value, true);
  else if (TComponent* first = DataSource())
    DataSourceRemoved(first);
}

bool TChartSeries::IsValidSeriesSource(TChartSeries* Value) const {
  return !FZadFunction || FZadFunction->IsValidSource(Value);
}

bool TChartSeries::AcceptsSeriesSource(TComponent* Value) const {
  auto* series = dynamic_cast<TChartSeries*>(Value);
  return series && series != this && IsValidSeriesSource(series);
}

// Walks up the sources with an explicit stack. If C reads from B and B from A, A.Feeds(C) visits
// C, then B, finds A and returns true, so A may not take C as a source.
bool TChartSeries::Feeds(const TComponent* Source) const {
  // Every series that feeds Source, through any of the sources of each, not
  // only the first; each is visited once.
  std::vector<const TChartSeries*> pending, seen;
  if (auto* series = dynamic_cast<const TChartSeries*>(Source)) pending.push_back(series);
  while (!pending.empty()) {
    const TChartSeries* series = pending.back();
    pending.pop_back();
    if (!series->HasDataSources()) continue;
    for (TComponent* entry : series->FDataSources->Items()) {
      if (entry == this) return true;
      auto* feeding = dynamic_cast<const TChartSeries*>(entry);
      if (feeding && std::find(seen.begin(), seen.end(), feeding) == seen.end()) {
        seen.push_back(feeding);
        pending.push_back(feeding);
      }
    }
  }
  return false;
}

void TChartSeries::CheckCircularSource(const TComponent* Source) const {
  if (Feeds(Source)) throw ChartException(ChartMessage(cmCircularSeriesDependencesAreNotAllowed));
}

// Returns the new entry's index, or -1 when C is already listed, in which case nothing changes.
int32_t TChartSeries::InsertDataSource(TComponent* C, bool Replace) {
  if (TCustomAxisPanel* chart = ParentChart()) {
    if (!chart->IsValidDataSource(this, C)) {
      // No component at all is refused with an empty name.
      const String name = !C ? String() : C->Name().empty() ? C->ClassName() : C->Name();
      throw ChartException(ChartMessage(cmNoValidDataSource), {name});
    }
  } else if (!AcceptsSeriesSource(C)) {
    throw ChartException(ChartMessage(cmNoParentChartToValidateDataSource));
  }
  if (DataSources()->IndexOf(C) >= 0) return -1;
  // Series outside a chart feed each other as well, so a cycle is refused
  // there too.
  CheckCircularSource(C);
  // Runs after all the checks, so a refused source leaves the old list intact. During loading the
  // entries already read are kept, even with Replace.
  if (Replace && !ComponentState().Contains(csLoading)) FDataSources->Clear();
  const int32_t result = AddDataSourceEntry(C);
  CheckDataSource();
  return result;
}

void TChartSeries::AddLinkedSeries(TChartSeries* Series) {
  if (std::find(FLinkedSeries.begin(), FLinkedSeries.end(), Series) == FLinkedSeries.end())
    FLinkedSeries.push_back(Series);
}

void TChartSeries::RemoveLinkedSeries(TChartSeries* Series) { std::erase(FLinkedSeries, Series); }

// A source series learns of its reader through AddLinkedSeries; other components are asked for a
// free notification instead. A loader still attached to another series is moved to this one.
int32_t TChartSeries::AddDataSourceEntry(TComponent* C) {
  if (!C) return -1;
  DataSources()->FItems.push_back(C);
  ManualData = false;
  if (auto* series = dynamic_cast<TChartSeries*>(C)) {
    series->AddLinkedSeries(this);
    return FDataSources->Count() - 1;
  }
  C->FreeNotification(this);
  if (auto* loader = dynamic_cast<TZadSeriesSource*>(C); loader && loader->Series() && loader->Series() != this)
    loader->MoveToSeries(this);
  return FDataSources->Count() - 1;
}

void TChartSeries::DataSourceRemoved(TComponent* C) {
  if (Destroying()) return;
  if (!dynamic_cast<TChartSeries*>(C)) RemoveFreeNotification(C);
  if (TCustomAxisPanel* chart = ParentChart(); chart && HasDataSources()) chart->ReleaseSeriesSource(this, C);
  // Losing the first source clears the whole list, including the links held by the remaining
  // source series.
  if (DataSource() == C) {
    FDataSources->Clear();
  } else {
    // A function that needs no source is still rechecked when C is not in the list; otherwise an
    // unlisted C ends here.
    const bool computesAlone = FZadFunction && FZadFunction->NoSourceRequired();
    if (!computesAlone && (!FDataSources || FDataSources->IndexOf(C) < 0)) return;
  }
  CheckDataSource();
}

void TChartSeries::UnlinkFromSources() {
  if (!FDataSources) return;
  for (TComponent* entry : FDataSources->Items())
    if (auto* series = dynamic_cast<TChartSeries*>(entry)) series->RemoveLinkedSeries(this);
}

// Covers the source series, for which AddDataSourceEntry requests no free notification.
void TChartSeries::WatchSeriesSources() {
  if (!FDataSources) return;
  for (TComponent* entry : FDataSources->Items())
    if (dynamic_cast<TChartSeries*>(entry)) entry->FreeNotification(this);
}

void TChartSeries::RemoveDataSource(TComponent* Value) {
  if (!FDataSources) return;
  const int32_t index = FDataSources->IndexOf(Value);
  if (index >= 0) FDataSources->Delete(index);
}

// Does nothing during an update or without a parent chart.
void TChartSeries::CheckDataSource() {
  if (Updating()) return;
  if (TCustomAxisPanel* chart = ParentChart()) chart->CheckDatasource(this);
}

void TChartSeries::SetFunction(TZadFunction* Value) {
  if (FZadFunction == Value) return;
  // The series owns its function. The new pointer is stored before the old function is deleted, so
  // a removal notice from the old one no longer matches FZadFunction and cannot null the new one.
  delete std::exchange(FZadFunction, Value);
  if (FZadFunction) {
    FZadFunction->SetParentSeries(this);
    ManualData = false;
    FZadFunction->FreeNotification(this);
  }
  CheckDataSource();
}

// Lets go of the function without deleting it, unlike SetFunction.
void TChartSeries::FunctionLeft(TZadFunction* Function) {
  if (FZadFunction != Function) return;
  FZadFunction = nullptr;
  RemoveFreeNotification(Function);
}

void TChartSeries::GetChildren(const TGetChildProc& Proc, TComponent* Root) {
  TCustomChartSeries::GetChildren(Proc, Root);
  if (FZadFunction) Proc(FZadFunction);
}

void TChartSeries::SetXLabelsSource(const String& Value) {
  if (FLabelsSource == Value) return;
  FLabelsSource = Value;
  CheckDataSource();
}

void TChartSeries::SetColorSource(const String& Value) {
  if (FColorSource == Value) return;
  FColorSource = Value;
  CheckDataSource();
}

void TChartSeries::Notification(TComponent* AComponent, TOperation Operation) {
  TCustomChartSeries::Notification(AComponent, Operation);
  if (Operation != opRemove) return;
  // Cleared before the source handling below, because DataSourceRemoved calls into FZadFunction
  // and must not reach one that is being destroyed.
  if (AComponent == FZadFunction) FZadFunction = nullptr;
  const int32_t source = FDataSources ? FDataSources->IndexOf(AComponent) : -1;
  if (source == 0) {
    DataSourceRemoved(AComponent);
  } else if (source > 0) {
    // A later source that goes away leaves the list, so that none dangles.
    std::erase(FDataSources->FItems, AComponent);
    CheckDataSource();
  }
  if (FVisuals) FVisuals->TemplateFreed(AComponent);
}
