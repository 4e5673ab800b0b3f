#pragma once
// `TLineSeries`: a point-to-point series that draws its line and hides its
// symbols; the line reaches the chart's edges.
#include "chart/series/lines/custom_series.h"

class TLineSeries : public TCustomSeries {
 public:
  explicit TLineSeries(TComponent* AOwner);
  // The common copy; a source of another kind leaves the pointer hidden.
  void Assign(TPersistent* Source) override;
  bool ClassContains(const TChartSeries* S) const override { return dynamic_cast<const TLineSeries*>(S); }
  void PrepareLegendBrush(int32_t ValueIndex, TColor& BackColor, TBrushStyle& BrushStyle) override;
  // "Normal", "Stairs", "Points", "Height", "Hollow", "Colors", "Marks",
  // "No Border", "Outline".
  void ListSubStyles(const std::function<void(const String&)>& AddSubStyle) const override;
  void ApplySubStyle(TChartSeries* Series, int32_t Index) override;
};
