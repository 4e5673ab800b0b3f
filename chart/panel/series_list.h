#pragma once
// The series list of a chart: the series in drawing order, walked in order by
// an enumerator, with operations over all of them.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/rtl/collection.h"

class TCustomAxisPanel;
class TCustomChartSeries;
class TChartSeries;
class TCustomSeriesList;

// Walks a series list in order: StepNext moves to the next series while
// there is one.
struct TSeriesEnumerator {
  explicit TSeriesEnumerator(const TCustomSeriesList& AList) : List(&AList) {}
  bool StepNext();
  TCustomChartSeries* CurrentSeries() const;

  const TCustomSeriesList* List;
  int32_t Position = -1;
};

// The entries stay a vector of series, so the chart adds, removes and
// exchanges them directly.
class TCustomSeriesList : public std::vector<TCustomChartSeries*> {
 public:
  explicit TCustomSeriesList(TCustomAxisPanel* AOwner = nullptr) : FOwner(AOwner) {}
  TCustomAxisPanel* Owner() const { return FOwner; }
  int32_t Count() const { return static_cast<int32_t>(size()); }
  TCustomChartSeries* Items(int32_t Index) const { return at(static_cast<size_t>(Index)); }
  TCustomChartSeries* First() const { return empty() ? nullptr : front(); }
  TCustomChartSeries* Last() const { return empty() ? nullptr : back(); }
  TSeriesEnumerator GetEnumerator() const { return TSeriesEnumerator(*this); }
  // Every series drops its points.
  void ClearValues();
  // Every series fills itself with Num sample points (its default count for 0).
  void FillSampleValues(int32_t Num = 0);

 private:
  TCustomAxisPanel* FOwner;
};

// How many series of a group are active: all (also for an empty group),
// none, or some.
enum TSeriesGroupActive { gaYes, gaNo, gaSome };

// A named group of series of one chart.
class TSeriesGroup : public TCollectionItem {
 public:
  explicit TSeriesGroup(TCollection* Collection);
  // From another group: its name and series.
  void Assign(TPersistent* Source) override;
  String DisplayName() const override { return Name; }
  TSeriesGroupActive Active() const;
  // gaYes activates and gaNo deactivates every series of the group; gaSome
  // and the current value change nothing.
  void SetActive(TSeriesGroupActive Value);

  String Name;
  TCustomSeriesList Series;
};

// The series groups of a chart.
class TSeriesGroups : public TCollection {
 public:
  explicit TSeriesGroups(TCustomAxisPanel* AChart);
  TSeriesGroup* Items(int32_t Index) const { return static_cast<TSeriesGroup*>(TCollection::Items(Index)); }
  TPersistent* GetOwner() override;

  TCustomAxisPanel* const Chart;
};

class TChartSeriesList : public TCustomSeriesList {
 public:
  explicit TChartSeriesList(TCustomAxisPanel* AOwner = nullptr);
  // Copies the groups only.
  void Assign(const TChartSeriesList& Source) { FGroups->Assign(Source.FGroups.get()); }
  TSeriesGroups* Groups() const { return FGroups.get(); }
  void SetGroups(TSeriesGroups* Value) { FGroups->Assign(Value); }
  // A new group named Name.
  TSeriesGroup* AddGroup(const String& Name);
  // Every series is active; True for an empty list.
  bool AllActive() const;
  // Every series becomes active or inactive.
  void SetAllActive(bool Value);

 private:
  std::unique_ptr<TSeriesGroups> FGroups;
};
