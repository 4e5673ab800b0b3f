#pragma once
// `TZadSeriesSource`: a loader component that fills a series with points from
// elsewhere (a file, a database). This base keeps the bookkeeping: the series
// it serves, opening and closing, what happens to the series' points; the
// loaders themselves override Load.
#include "platform/rtl/class_registry.h"
#include "platform/rtl/component.h"

class TChartSeries;
class TCustomAxisPanel;

enum TSourceLoadMode { lmClear, lmAppend };

class TZadSeriesSource : public TComponent {
 public:
  explicit TZadSeriesSource(TComponent* AOwner);
  // The series it serves forgets it, as it forgets any source that goes away.
  ~TZadSeriesSource() override;
  const TPropertyTable& PublishedProperties() const override;

  // True loads the series (not while the component is read from a form);
  // False clears it in lmClear mode. Load runs while Active still reads False.
  virtual void SetActive(bool Value);
  // Whether the loader can serve AChart.
  virtual bool Available(TCustomAxisPanel* AChart) const;
  virtual String Description() const { return String(); }
  // The editor class of the loader; none here.
  virtual TPersistentClass Editor() const { return nullptr; }
  virtual bool HasNew() const { return false; }
  // ASeries takes its points from a loader of this class.
  virtual bool HasSeries(TChartSeries* ASeries) const;
  // Active := False, unless loading or being destroyed.
  virtual void Close();
  // Loads the data into Series; nothing here.
  virtual void Load() {}
  // Active := True.
  virtual void Open();
  // Loads again while active (not while loading).
  void Refresh();

  bool Active() const { return FActive; }
  TSourceLoadMode LoadMode() const { return FLoadMode; }
  void SetLoadMode(TSourceLoadMode Value) { FLoadMode = Value; }
  TChartSeries* Series() const { return FSeries; }
  // Closes and serves Value, which takes the loader as its DataSource; with
  // none, the old series drops it. When Value refuses the loader, nothing
  // changes.
  void SetSeries(TChartSeries* Value);
  // NewSeries took the loader as a data source: it is closed, leaves its old
  // series (and its ownership, when that owned it), serves NewSeries and
  // opens again when it was active.
  void MoveToSeries(TChartSeries* NewSeries);

 protected:
  void Loaded() override;
  void Notification(TComponent* AComponent, TOperation Operation) override;

 private:
  bool IsLoading() const { return ComponentState().Contains(csLoading); }
  bool IsDestroying() const { return ComponentState().Contains(csDestroying); }
  // The old series no longer holds the loader among its data sources.
  void LeaveSeries(TChartSeries* Old);

  bool FActive = false;
  TSourceLoadMode FLoadMode = lmClear;
  TChartSeries* FSeries = nullptr;
};
