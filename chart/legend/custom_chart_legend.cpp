#include "chart/legend/custom_chart_legend.h"

#include "chart/panel/custom_axis_panel.h"

TCustomChartLegend::TCustomChartLegend(TCustomAxisPanel* AOwner) : TZadCustomShapePosition(AOwner), FChart(AOwner) {
  FSymbol = std::make_unique<TLegendSymbol>(AOwner, [this] { return FItemHeight; });
}

TCustomChartLegend::~TCustomChartLegend() {
  FItems.FreeItems();
  FTitle.reset();
  FSymbol.reset();
}

void TCustomChartLegend::SetAlignment(TLegendAlignment Value) {
  if (FAlignment == Value) return;
  FAlignment = Value;
  Repaint();
}

void TCustomChartLegend::SetCheckBoxes(bool Value) {
  if (FChart)
    FChart->ChangeFlagValue(FCheckBoxes, Value);
  else
    FCheckBoxes = Value;
}

bool TCustomChartLegend::ShouldDraw() const {
  return Visible() && (FCheckBoxes || (FChart && FChart->CountActiveSeries() > 0));
}

TLegendTitle* TCustomChartLegend::Title() {
  if (!FTitle) FTitle = std::make_unique<TLegendTitle>(FChart);
  return FTitle.get();
}

void TCustomChartLegend::SetTitle(TLegendTitle* Value) {
  if (Value)
    Title()->Assign(Value);
  else
    FTitle.reset();
}
