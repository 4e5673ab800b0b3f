#include "chart/series/zad_series_source.h"

#include <utility>

#include "chart/series/chart_series.h"
#include "platform/rtl/scope_exit.h"
#include "platform/rtl/streaming/property_table.h"

namespace {
constexpr const char16_t* kLoadModeNames[] = {u"lmClear", u"lmAppend"};
}  // namespace

TZadSeriesSource::TZadSeriesSource(TComponent* AOwner) : TComponent(AOwner) {}

TZadSeriesSource::~TZadSeriesSource() {
  // A loader being destroyed does not close (which would clear the series):
  // the series drops it as it drops any other source, keeping the points it
  // holds as its own data.
  Destroying();
  // The series forgets the loader while it is still whole.
  if (TChartSeries* series = std::exchange(FSeries, nullptr)) {
    RemoveFreeNotification(series);
    if (!series->ComponentState().Contains(csDestroying)) LeaveSeries(series);
  }
}

const TPropertyTable& TZadSeriesSource::PublishedProperties() const {
  using P = TPropertyOf<TZadSeriesSource>;
  using S = TZadSeriesSource;
  static const TPropertyTable table(
      TComponent::PublishedProperties(),
      {P::Boolean(u"Active", &S::Active, &S::SetActive, {.Default = 0}),
       P::Enumeration(u"LoadMode", &S::LoadMode, &S::SetLoadMode, kLoadModeNames, {.Default = lmClear}),
       P::Component(u"Series", &S::Series, &S::SetSeries)});
  return table;
}

void TZadSeriesSource::SetActive(bool Value) {
  if (FActive == Value) return;
  if (FSeries) {
    if (Value) {
      if (!IsLoading()) Load();
    } else if (FLoadMode == lmClear && !IsDestroying() && !FSeries->ComponentState().Contains(csDestroying)) {
      FSeries->Clear();
    }
  }
  FActive = Value;
}

bool TZadSeriesSource::Available(TCustomAxisPanel*) const { return true; }

bool TZadSeriesSource::HasSeries(TChartSeries* ASeries) const {
  const TComponent* source = ASeries->DataSource();
  return source && source->ClassName() == ClassName();
}

void TZadSeriesSource::Close() {
  if (!IsLoading() && !IsDestroying()) SetActive(false);
}

void TZadSeriesSource::Open() { SetActive(true); }

void TZadSeriesSource::Refresh() {
  if (FActive && !IsLoading()) Load();
}

void TZadSeriesSource::Loaded() {
  TComponent::Loaded();
  Refresh();
}

void TZadSeriesSource::LeaveSeries(TChartSeries* Old) {
  if (Old->DataSource() == this)
    Old->SetDataSource(nullptr);
  else
    Old->RemoveDataSource(this);
}

void TZadSeriesSource::SetSeries(TChartSeries* Value) {
  if (FSeries == Value) return;
  Close();
  TChartSeries* old = FSeries;
  if (old) RemoveFreeNotification(old);
  FSeries = Value;
  if (!Value) {
    if (old) LeaveSeries(old);
    return;
  }
  FreeNotification(Value);
  {
    const TScopeExit rollback(
        [&] {
          RemoveFreeNotification(Value);
          FSeries = old;
          if (old) FreeNotification(old);
        },
        TScopeEnd::OnFailure);
    Value->SetDataSource(this);
  }
  // A loader serves one series: the old one keeps no reference to it.
  if (old) old->RemoveDataSource(this);
}

void TZadSeriesSource::MoveToSeries(TChartSeries* NewSeries) {
  const bool wasActive = FActive;
  Close();
  TChartSeries* old = FSeries;
  RemoveFreeNotification(old);
  FSeries = NewSeries;
  old->RemoveDataSource(this);
  // Only now: the old owner hears of the removal and must find nothing left.
  if (Owner() == old) NewSeries->InsertComponent(this);
  FreeNotification(NewSeries);
  if (wasActive) Open();
}

void TZadSeriesSource::Notification(TComponent* AComponent, TOperation Operation) {
  TComponent::Notification(AComponent, Operation);
  if (Operation != opRemove || AComponent != FSeries) return;
  // The series is going away: the loader serves none and must not touch it.
  FSeries = nullptr;
  Close();
}
