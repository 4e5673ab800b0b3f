#pragma once
// Named groups of the series of one chart, switched on and off together.
#include <cstdint>
#include <memory>
#include <vector>

#include "chart/panel/series_list.h"
#include "platform/rtl/collection.h"

class TComponent;
class TCustomChartSeries;

// Whether every series of a group is active, none is, or some are.
enum TSeriesGroupActive { gaYes, gaNo, gaSome };

class TSeriesGroup : public TCollectionItem {
 public:
  // An empty group of the collection's chart named "Group" and the new count.
  explicit TSeriesGroup(TCollection* Collection);
  // From another group: its name and series.
  void Assign(TPersistent* Source) override;
  const TPropertyTable& PublishedProperties() const override;
  String DisplayName() const override { return Name; }

  // Appends Series.
  void Add(TCustomChartSeries* Series);
  // gaYes when every series is active (an empty group too), gaNo when none is.
  TSeriesGroupActive Active() const;
  // gaYes activates, gaNo deactivates every series; gaSome does nothing.
  void SetActive(TSeriesGroupActive Value);
  void Show() { SetActive(gaYes); }
  void Hide() { SetActive(gaNo); }
  const String& GetName() const { return Name; }
  void SetName(const String& Value) { Name = Value; }
  TCustomSeriesList& Series() { return FSeries; }
  const TCustomSeriesList& Series() const { return FSeries; }
  // Copies Value's series.
  void SetSeries(const TCustomSeriesList& Value);
  // The chart refills the group from the series positions read from a form:
  // the series of All at those positions (positions that are no number or
  // lie outside All are skipped). Nothing when none were read.
  void ResolveStoredSeries(const TCustomSeriesList& All);

  String Name;

 protected:
  // "Series": the list positions of the group's series, while it has any.
  void DefineProperties(TFiler& Filer) override;

 private:
  // A series of another chart (or of none) leaves no group of ours by
  // leaving its chart: the chart hears when it is freed instead.
  void WatchSeries(TCustomChartSeries* Series);

  TCustomSeriesList FSeries;
  // The positions read from a form until the chart resolves them.
  std::unique_ptr<std::vector<String>> FTempSeries;
};

class TSeriesGroups : public TCollection {
 public:
  explicit TSeriesGroups(TCustomAxisPanel* AChart);
  TSeriesGroup* Items(int32_t Index) const { return static_cast<TSeriesGroup*>(TCollection::Items(Index)); }
  TPersistent* GetOwner() override;
  // The index of the first group holding Series, -1 for none.
  int32_t Contains(const TCustomChartSeries* Series) const;
  // The first group named Name (ignoring the case of a-z unless
  // CaseSensitive), else none.
  TSeriesGroup* FindByName(const String& Name, bool CaseSensitive = false) const;
  // Every group takes the series at the positions read from a form.
  void ResolveStoredSeries(const TCustomSeriesList& All);
  // Every group lets go of Series (also one being freed).
  void RemoveSeries(const TComponent* Series);

  TCustomAxisPanel* const Chart;
};
