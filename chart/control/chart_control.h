#pragma once
// `TChart`: the chart control that forms place; a TCustomChart whose titles,
// walls, legend and frame are streamed with the panel's settings.
#include "chart/control/custom_chart.h"

class TChart : public TCustomChart {
 public:
  using TCustomChart::TCustomChart;
  const TPropertyTable& PublishedProperties() const override;
};
