#pragma once
// The series list of a chart: the series in drawing order, walked in order by
// an enumerator, with operations over all of them.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/rtl/strings.h"

class TCustomAxisPanel;
class TCustomChartSeries;
class TChartSeries;
class TCustomSeriesList;
class TSeriesGroup;
class TSeriesGroups;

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

class TChartSeriesList : public TCustomSeriesList {
 public:
  explicit TChartSeriesList(TCustomAxisPanel* AOwner = nullptr);
  ~TChartSeriesList();
  // Copies the groups only.
  void Assign(const TChartSeriesList& Source);
  TSeriesGroups* Groups() const { return FGroups.get(); }
  void SetGroups(TSeriesGroups* Value);
  // A new group named Name.
  TSeriesGroup* AddGroup(const String& Name);
  // Every series is active; True for an empty list.
  bool AllActive() const;
  // Every series becomes active or inactive.
  void SetAllActive(bool Value);

 private:
  std::unique_ptr<TSeriesGroups> FGroups;
};
