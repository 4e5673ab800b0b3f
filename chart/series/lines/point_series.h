#pragma once
// `TPointSeries`: a point-to-point series that draws only its symbols.
#include "chart/series/lines/custom_series.h"

class TPointSeries : public TCustomSeries {
 public:
  explicit TPointSeries(TComponent* AOwner);
  // The common copy; the symbols are shown and neither line nor area drawn.
  void Assign(TPersistent* Source) override;
  bool ClassContains(const TChartSeries* S) const override { return dynamic_cast<const TPointSeries*>(S); }
  String EditorClassName() const override { return u"TSeriesPointerEditor"; }
  // A colour per point also makes the symbols take the point's colour.
  void SetColorEachPoint(bool Value) override;
  // The transparency of the symbols.
  TZadTransparency Transparency() const override;
  void SetTransparency(TZadTransparency Value) override;
  // ClickableLine starts off here and is stored when on.
  const TPropertyTable& PublishedProperties() const override;
  bool AllowsPointerStyles() const { return true; }
  // "Normal", "Colors", "Marks", "Hollow", "No Border", "Gradient", then one
  // entry per symbol style.
  void ListSubStyles(const std::function<void(const String&)>& AddSubStyle) const override;
  void ApplySubStyle(TChartSeries* Series, int32_t Index) override;
  // The look in a gallery: larger symbols in a chart of 50 pixels or more,
  // triangles for the chart's second series.
  void SetGalleryLook();
};
