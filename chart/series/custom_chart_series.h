#pragma once
// `TCustomChartSeries`: what every series has apart from its data: a title,
// a legend title, legend visibility, an identifier and the style flags.
#include <cstdint>

#include "chart/panel/zad_events.h"
#include "chart/series/custom_chart_element.h"
#include "platform/rtl/set.h"

enum TChartSeriesStyleItem {
  tssIsTemplate,
  tssDenyChangeType,
  tssDenyDelete,
  tssDenyClone,
  tssIsPersistent,
  tssHideDataSource
};
using TChartSeriesStyle = TSet<TChartSeriesStyleItem>;

class TCustomChartSeries : public TCustomChartElement {
 public:
  explicit TCustomChartSeries(TComponent* AOwner);
  // Leaves the chart it is in.
  ~TCustomChartSeries() override;
  // From another series: Identifier, LegendTitle, ShowInLegend, Style and
  // Title as values; then the element's settings.
  void Assign(TPersistent* Source) override;
  const TPropertyTable& PublishedProperties() const override;

  // An unchanged value does nothing; otherwise stores, repaints, and the chart
  // broadcasts seChangeActive and refreshes its designer.
  void SetActive(bool Value) override;

  // Room the series needs beside the chart rectangle; none here.
  virtual void MeasureHorizMargins(int32_t& Left, int32_t& Right);
  virtual void MeasureVertMargins(int32_t& Top, int32_t& Bottom);
  // Called once per repaint before the series are drawn; nothing here.
  virtual void PrepareDrawPass() {}
  // The chart took the series in; nothing here.
  virtual void AttachedToChart() {}
  // Sets the chart's 3-D switch; the series must be in a chart.
  virtual void ApplyChartView3D(bool Value);
  // The chart let the series go: leaves the chart's series groups and
  // forgets the chart.
  virtual void DetachedFromChart();

  // The position in the chart's series list; -1 without a chart.
  int32_t SeriesIndex() const;
  // True when either series' class is the other's or derives from it.
  bool SameClass(const TCustomChartSeries* tmpSeries) const;

  const String& Identifier() const { return FIdentifier; }
  void SetIdentifier(const String& Value) { FIdentifier = Value; }
  const String& LegendTitle() const { return FLegendTitle; }
  void SetLegendTitle(const String& Value) { ChangeTextValue(FLegendTitle, Value); }
  bool ShowInLegend() const { return FShowInLegend; }
  void SetShowInLegend(bool Value) { ChangeFlagValue(FShowInLegend, Value); }
  TChartSeriesStyle Style() const { return FStyle; }
  void SetStyle(TChartSeriesStyle Value) { FStyle = Value; }
  const String& Title() const { return FTitle; }
  // Stores and repaints when changed; the chart broadcasts seChangeTitle and
  // refreshes its designer even when it did not change.
  void SetTitle(const String& Value);

 protected:
  // "Identifier" as a string when not empty; "Style" as an integer of six
  // flag bits when not empty (other bits are ignored when read).
  void DefineProperties(TFiler& Filer) override;

 private:
  // The chart broadcasts Event for the series and refreshes its designer.
  void NotifyChart(TChartSeriesEvent Event);

  String FIdentifier;
  String FLegendTitle;
  bool FShowInLegend = true;
  TChartSeriesStyle FStyle;
  String FTitle;
};
