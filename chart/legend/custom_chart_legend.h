#pragma once
// The chart legend: a positioned framed box beside, above or below the plot
// that lists the series or the values of one series. Held here so far: its
// side, its check-box switch, the symbol settings, the title and the item
// list, and whether it is drawn at all; its layout and drawing come with the
// legend's own unit of work.
#include <cstdint>
#include <memory>

#include "chart/legend/legend_items.h"
#include "chart/legend/legend_symbol.h"
#include "chart/legend/legend_title.h"
#include "chart/shapes/zad_custom_shape_position.h"

class TCustomAxisPanel;

enum TLegendAlignment { laLeft, laRight, laTop, laBottom };

class TCustomChartLegend : public TZadCustomShapePosition {
 public:
  explicit TCustomChartLegend(TCustomAxisPanel* AOwner);
  ~TCustomChartLegend() override;

  TCustomAxisPanel* ParentChart() const { return FChart; }

  TLegendAlignment Alignment() const { return FAlignment; }
  void SetAlignment(TLegendAlignment Value);
  // At the left or right of the plot.
  bool Vertical() const { return FAlignment == laLeft || FAlignment == laRight; }
  bool CheckBoxes() const { return FCheckBoxes; }
  void SetCheckBoxes(bool Value);
  // Visible, and with check boxes or at least one active series.
  bool ShouldDraw() const;

  TLegendSymbol* Symbol() const { return FSymbol.get(); }
  void SetSymbol(TLegendSymbol* Value) { FSymbol->Assign(Value); }
  // Created on first read; writing copies Value, nothing frees the title.
  TLegendTitle* Title();
  void SetTitle(TLegendTitle* Value);
  bool HasTitle() const { return FTitle != nullptr; }
  TLegendItems* Items() { return &FItems; }
  // Items[Index], created on reading.
  TLegendItem* Item(int32_t Index) { return FItems.Get(Index); }
  // The height of one item in the last layout (0 before any).
  int32_t ItemHeight() const { return FItemHeight; }

 protected:
  int32_t FItemHeight = 0;

 private:
  TLegendAlignment FAlignment = laRight;
  bool FCheckBoxes = false;
  TCustomAxisPanel* FChart;
  TLegendItems FItems{this};
  std::unique_ptr<TLegendSymbol> FSymbol;
  std::unique_ptr<TLegendTitle> FTitle;
};
