// The symbols of a point-to-point series: the pointer at a point, the mark
// lifted by its callout and the legend symbol (line, symbol or both).
#include <algorithm>

#include "chart/canvas/canvas3d.h"
#include "chart/canvas/zad_blend.h"
#include "chart/control/custom_chart.h"
#include "chart/legend/chart_legend.h"
#include "chart/legend/legend_symbol.h"
#include "chart/series/lines/custom_series.h"
#include "chart/settings/chart_brush.h"
#include "chart/settings/chart_pen.h"
#include "chart/series/visuals_list.h"
#include "chart/series/visual_block_drawing.h"

// Two painters share this code: PaintPointer draws a point in the chart and PaintLegendSymbol
// draws its counterpart in the legend. Both let OnGetPointerStyle choose the shape when it is
// assigned and fall back on the style of FPointer, which does the drawing. The style psVisual
// diverts a point that has its own visual: the chart hands it to PaintPointerVisual, while the
// legend stops before drawing a symbol. Both painters use the parent chart's canvas without a null
// check, so the series must belong to a chart by then.
TSeriesPointerStyle TCustomSeries::PointerStyleOf(int32_t ValueIndex) {
  return OnGetPointerStyle ? OnGetPointerStyle(this, ValueIndex) : FPointer->Style();
}

void TCustomSeries::PaintPointer(int32_t X, int32_t Y, TColor AColor, int32_t ValueIndex) {
  TCanvas3D* canvas = ParentChart()->Canvas();
  FPointer->PrepareCanvas(canvas, AColor);
  const TSeriesPointerStyle style = PointerStyleOf(ValueIndex);
  // The handler has just run and can have changed the pointer or the canvas, so the canvas is
  // prepared a second time.
  if (OnGetPointerStyle) FPointer->PrepareCanvas(canvas, AColor);
  // Read once, so that BeginGroup and EndGroup stay paired.
  const bool groups = canvas->SupportsID;
  if (groups) canvas->BeginGroup(u"SeriesPointer", nullptr);
  TVisualBlock* visual = style == psVisual ? Visuals()->GetVisual(ValueIndex) : nullptr;
  if (visual)
    PaintPointerVisual(visual, X, Y, AColor);
  else
    FPointer->Draw(X, Y, AColor, style);
  if (groups) canvas->EndGroup();
}

void TCustomSeries::PaintPointerVisual(TVisualBlock* Visual, int32_t X, int32_t Y, TColor AColor) {
  const int32_t h = FPointer->HorizSize(), v = FPointer->VertSize(), depth = FPointer->Depth();
  // The pointer sizes are half extents: X = 100 with h = 4 spans 96 to 104.
  const TRect r{X - h, Y - v, X + h, Y + v};
  TCanvas3D* canvas = ParentChart()->Canvas();
  TZadBlend* blend = Transparency() > 0 ? canvas->BeginBlending(r, Transparency()) : nullptr;
  // A depth of 0 fills the whole Z range of the series; otherwise the block extends by the depth
  // to both sides of MiddleZ, so MiddleZ 20 with depth 5 gives 15 to 25.
  DrawVisualBlock(Visual, ParentChart(), r, depth != 0 ? MiddleZ - depth : StartZ, depth != 0 ? MiddleZ + depth : EndZ,
                  Pen(), Brush(), AColor);
  if (blend) canvas->EndBlending(blend);
}

void TCustomSeries::PaintMark(int32_t ValueIndex, const String& Text, TSeriesMarkPosition& Position) {
  Marks()->SetZPosition(StartZ);
  Marks()->ApplyArrowLength(Position);
  TChartSeries::PaintMark(ValueIndex, Text, Position);
}

namespace {
// The legend's symbol settings when the chart has a legend.
TLegendSymbol* LegendSymbolOf(TCustomAxisPanel* Chart) {
  auto* chart = dynamic_cast<TCustomChart*>(Chart);
  return chart && chart->Legend() ? chart->Legend()->Symbol() : nullptr;
}
}  // namespace

void TCustomSeries::PaintLegendSymbol(int32_t ValueIndex, const TRect& Rect) {
  TCustomAxisPanel* chart = ParentChart();
  TCanvas3D* canvas = chart->Canvas();
  const TColor color = ValueIndex == -1 ? SeriesColor() : LegendItemColor(ValueIndex);
  const TLegendSymbol* symbol = LegendSymbolOf(chart);
  const bool defaultPen = !symbol || symbol->DefaultPen();
  bool penVisible = LinePen()->Visible();
  if (defaultPen) {
    const TColor penColor = LinePen()->Color();
    if (!chart->View3D()) {
      canvas->Brush()->SetStyle(bsClear);
      // In 2D a black line pen gives way to the item's colour, while a pen of another colour keeps
      // its own.
      canvas->AssignVisiblePenColor(LinePen(), penColor == clBlack ? color : penColor);
    } else {
      canvas->AssignVisiblePenColor(LinePen(), penColor);
      canvas->Brush()->SetStyle(Brush()->Style());
      canvas->Brush()->SetColor(canvas->Monochrome() ? clWhite : color);
    }
  } else if (symbol) {
    // The legend's own pen is only asked for its visibility, which limits the symbol size further
    // down.
    penVisible = symbol->Pen()->Visible();
  }
  const int32_t middle = (Rect.Top + Rect.Bottom) / 2;
  if (FPointer->Visible()) {
    if (FDrawLine) canvas->DoHorizLine(Rect.Left, Rect.Right, middle);
    TColor symbolColor = color;
    TSeriesPointerStyle style = FPointer->Style();
    if (ValueIndex != -1 && OnGetPointerStyle) {
      style = OnGetPointerStyle(this, ValueIndex);
      if (FPointer->Color() != clSeriesAuto) symbolColor = FPointer->Color();
    }
    // The entry for the whole series has index -1, so it looks up the visual of point 0.
    if (style == psVisual && Visuals()->GetVisual(std::max(ValueIndex, 0))) return;
    const int32_t width = Rect.Right - Rect.Left, height = Rect.Bottom - Rect.Top;
    // A visible pen caps the half width at a third, leaving some line on both sides: a width of 30
    // allows 10, or 16 when the pen is hidden.
    const int32_t horiz = std::min(FPointer->HorizSize(), penVisible ? width / 3 : width / 2 + 1);
    const int32_t vert = std::min(FPointer->VertSize(), penVisible ? height / 3 : height / 2 + 1);
    FPointer->PrepareCanvas(canvas, symbolColor);
    FPointer->DrawPointer(canvas, false, (Rect.Left + Rect.Right) / 2, middle, horiz, vert, symbolColor, style);
    return;
  }
  if (!FDrawLine || FDrawArea) {
    TChartSeries::PaintLegendSymbol(ValueIndex, Rect);
  } else if (chart->View3D()) {
    canvas->FillRect(Rect);
  } else {
    canvas->DoHorizLine(Rect.Left, Rect.Right, middle);
  }
}
