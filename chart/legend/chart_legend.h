#pragma once
// The chart legend with its settings published for form descriptions.
#include "chart/legend/custom_chart_legend.h"

class TChartLegend : public TCustomChartLegend {
 public:
  using TCustomChartLegend::TCustomChartLegend;
  const TPropertyTable& PublishedProperties() const override;
};
