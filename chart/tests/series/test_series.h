#pragma once
// A chart that counts its repaints and a series that writes down what its
// value lists tell it.
#include <functional>
#include <string>
#include <vector>

#include "chart/panel/custom_axis_panel.h"
#include "chart/series/chart_series.h"
#include "platform/backend/offscreen/test_driver.h"

class TCountingChart : public TCustomAxisPanel {
 public:
  using TCustomAxisPanel::TCustomAxisPanel;
  void Invalidate() override {
    ++Repaints;
    if (AutoRepaint()) ++EffectiveRepaints;
    TCustomAxisPanel::Invalidate();
  }
  // Draws the content instead of the panel when set.
  void DrawChartContent(const TRect& Rect) override {
    if (OnDrawContent)
      OnDrawContent(Rect);
    else
      TCustomAxisPanel::DrawChartContent(Rect);
  }
  std::function<void(const TRect&)> OnDrawContent;
  int Repaints = 0;
  // Those asked for while AutoRepaint was on.
  int EffectiveRepaints = 0;
};

class TRecordingSeries : public TChartSeries {
 public:
  using TChartSeries::TChartSeries;
  void NotifyLinkedSeries(TSeriesValueEvent Event, int32_t ValueIndex) override {
    Log.push_back((Event == sveModified ? "modified " : "other ") + std::to_string(ValueIndex));
  }
  void CheckDataSource() override { Log.push_back("check source"); }
  std::vector<std::string> Log;
};

// The values of a list in index order.
inline std::vector<double> ValuesOf(const TChartValueList& list) {
  return std::vector<double>(list.Value.begin(), list.Value.begin() + list.Count());
}
