#pragma once
// `TChartSeries`, the base of every series type, as far as it is built: its
// value lists (X ascending and Y, further lists after them), the per-point
// visual blocks, and the operations its value lists call on it. Points with
// colours and labels, the data events, linked series and data sources are
// still to come; their hooks here do nothing yet.
#include <cstdint>
#include <memory>

#include "chart/series/chart_value_lists.h"
#include "chart/series/custom_chart_series.h"
#include "chart/series/visuals_list.h"

enum TSeriesValueEvent { sveCleared, sveAdded, sveDeleted, sveRefreshed, sveModified };

class TChartSeries : public TCustomChartSeries {
 public:
  explicit TChartSeries(TComponent* AOwner);
  ~TChartSeries() override;

  // Tells the series that use this one as their source of a change at
  // ValueIndex; there are none yet.
  virtual void NotifyLinkedSeries(TSeriesValueEvent Event, int32_t ValueIndex);
  // Exchanges two points: their entry in every value list and their visual.
  virtual void SwapValueIndex(int32_t a, int32_t b);
  // Checks the data source again after a value list's source changed; there
  // are no data sources yet.
  virtual void CheckDatasource() {}

  TChartValueLists* ValuesList() const { return FValuesList.get(); }
  TChartValueList* XValues() const { return FX; }
  TChartValueList* YValues() const { return FY; }
  TVisualsList* Visuals() const { return FVisuals.get(); }
  int32_t Count() const { return FX->Count(); }

 protected:
  // Forgets a visual template that is being freed.
  void Notification(TComponent* AComponent, TOperation Operation) override;

 private:
  std::unique_ptr<TChartValueLists> FValuesList;
  std::unique_ptr<TVisualsList> FVisuals;
  TChartValueList* FX = nullptr;
  TChartValueList* FY = nullptr;
};
