/*
 * Paints one bar at a time and sets up the pen and brush that bars and legend symbols use.
 * PaintValue fixes the colour and rectangle in NormalBarColor and FBarBounds, and the later passes
 * read them from there instead of taking them as arguments. The shadow and emboss passes overwrite
 * both fields for a while and must put them back before the bar itself is drawn. Each pass that
 * draws the bar shape goes through DrawBarPass, which wraps DrawBar in a blend when transparency
 * is above 0.
 */
#include <algorithm>

#include "chart/canvas/canvas3d.h"
#include "chart/canvas/color_helpers.h"
#include "chart/canvas/view3d_options.h"
#include "chart/canvas/zad_blend.h"
#include "chart/panel/custom_axis_panel.h"
#include "chart/series/bars/custom_bar_series.h"
#include "chart/series/visuals_list.h"
#include "chart/series/visual_block_drawing.h"

void TCustomBarSeries::PaintValue(int32_t ValueIndex) {
  NormalBarColor = GetValueColor(ValueIndex);
  if (NormalBarColor == clNone) return;
  FBarBounds = CalcBarBounds(ValueIndex);
  // A visual block of the point stands in for the bar.
  if (TVisualBlock* visual = Visuals()->GetVisual(ValueIndex)) {
    // This comes before the zero test, so a point of value 0 that has a visual block is still
    // painted.
    PaintVisual(visual);
    return;
  }
  // A bar of value 0 has no extent: not even its outline is drawn.
  if (MandatoryValueList()->GetValue(ValueIndex) == 0) return;
  // Shadow and emboss share one routine; the factors 1 and -1 move them in opposite directions.
  // The bar comes last so that it covers both.
  DrawShadowPass(ValueIndex, FShadow.get(), 1);
  DrawShadowPass(ValueIndex, FEmboss.get(), -1);
  DrawBarPass(ValueIndex, FTransparency);
}

// Returns null when t is 0 or less, so callers must test the result before passing it to
// EndBlending.
TZadBlend* TCustomBarSeries::BeginBarBlending(TZadTransparency t) {
  if (t <= 0) return nullptr;
  TCustomAxisPanel* chart = ParentChart();
  TCanvas3D* canvas = chart->Canvas();
  TRect r = FBarBounds;
  if (chart->View3D()) {
    if (BarPen()->Visible()) {
      r.Right += BarPen()->Width();
      r.Bottom += BarPen()->Width();
    }
    // The blended area must enclose both projected faces: front edges 50 to 90 and back edges 60
    // to 100 give 50 to 100.
    const TRect front = canvas->CalcRect3D(r, StartZ), back = canvas->CalcRect3D(r, EndZ);
    r = {std::min(front.Left, back.Left), std::min(front.Top, back.Top), std::max(front.Right, back.Right),
         std::max(front.Bottom, back.Bottom)};
  }
  return canvas->BeginBlending(r, t);
}

void TCustomBarSeries::DrawBarPass(int32_t ValueIndex, TZadTransparency t) {
  TZadBlend* blend = BeginBarBlending(t);
  // Bottom can lie above Top, so the two are sorted to give DrawBar the smaller coordinate first.
  DrawBar(ValueIndex, std::min(FBarBounds.Top, FBarBounds.Bottom), std::max(FBarBounds.Top, FBarBounds.Bottom));
  if (blend) ParentChart()->Canvas()->EndBlending(blend);
}

void TCustomBarSeries::PaintVisual(TVisualBlock* Visual) {
  TZadBlend* blend = BeginBarBlending(FTransparency);
  DrawVisualBlock(Visual, ParentChart(), FBarBounds, StartZ, EndZ, BarPen(), BarBrush(), NormalBarColor);
  if (blend) ParentChart()->Canvas()->EndBlending(blend);
}

void TCustomBarSeries::DrawShadowPass(int32_t ValueIndex, TZadShadow* s, int32_t f) {
  if (!s->Visible() || s->Size() == 0) return;
  const TColor penColor = BarPen()->Color();
  NormalBarColor = s->Color();
  BarPen()->SetColor(s->Color());
  const TRect unshifted = FBarBounds;
  FBarBounds.Left += f * s->HorizSize();
  FBarBounds.Right += f * s->HorizSize();
  // Only one vertical edge moves. With Top 100, Bottom 200 and a vertical size of 4, factor 1
  // gives Top 104 and factor -1 gives 96.
  if (FBarBounds.Bottom > FBarBounds.Top)
    FBarBounds.Top += f * s->VertSize();
  else
    FBarBounds.Bottom -= f * s->VertSize();
  const TBarStyle style = BarStyleOf(ValueIndex);
  const bool flat = style == bsRectangle || style == bsRectGradient || style == bsBevel ||
                    (style == bsRoundRectangle && FBarRound == brBothEnds);
  // The soft drawing handles plain rectangular outlines and takes the unshifted rectangle; other
  // shapes are redrawn as a bar in the shadow colour.
  if (s->Smooth() && flat) {
    TCustomAxisPanel* chart = ParentChart();
    TCanvas3D* canvas = chart->Canvas();
    const int32_t corner = style == bsRoundRectangle ? FRoundSize : 0;
    if (!chart->View3D())
      s->Draw(canvas, unshifted, 0, corner, 0);
    else if (chart->View3DOptions()->Orthogonal())
      s->Draw(canvas, unshifted, EndZ, corner, 0);
    else
      s->Draw(canvas, canvas->Calc3DPoints({{unshifted.Left, unshifted.Top},
                                            {unshifted.Right, unshifted.Top},
                                            {unshifted.Right, unshifted.Bottom},
                                            {unshifted.Left, unshifted.Bottom}},
                                           EndZ));
  } else {
    DrawBarPass(ValueIndex, s->Transparency());
  }
  // PaintValue computes the bounds once for its three passes, so the next pass relies on this
  // restore.
  FBarBounds = unshifted;
  NormalBarColor = GetValueColor(ValueIndex);
  BarPen()->SetColor(penColor);
}

void TCustomBarSeries::SetPenBrushBar(TColor BarColor, int32_t ValueIndex) {
  TCustomAxisPanel* chart = ParentChart();
  TCanvas3D* canvas = chart->Canvas();
  TChartPen* pen = BarPen();
  // A FDarkPen of 100 passes 155 to DarkerColor; index -1 keeps the pen's own colour.
  if (FDarkPen > 0 && ValueIndex != -1)
    canvas->AssignVisiblePenColor(
        pen, DarkerColor(GetValueColor(ValueIndex), static_cast<uint8_t>(255 - static_cast<uint8_t>(FDarkPen))));
  else
    canvas->AssignVisiblePen(pen);
  TChartBrush* brush = BarBrush();
  const TColor back = brush->Color() == clSeriesAuto ? chart->Color() : brush->Color();
  TColor fill = BarColor;
  // A pattern in its background's colour would be invisible, so white on white becomes black, and
  // black on black becomes white.
  if (brush->Style() != bsSolid && brush->Style() != bsClear && fill == back)
    fill = back == clBlack ? clWhite : clBlack;
  canvas->AssignBrush(brush, fill, back);
}

void TCustomBarSeries::PrepareLegendBrush(int32_t ValueIndex, TColor& BackColor, TBrushStyle& BrushStyle) {
  TCustomAxisPanel* chart = ParentChart();
  // Without a chart both output arguments keep the caller's values.
  if (!chart) return;
  TChartPen* pen = BarPen();
  if (FDarkPen > 0 && ValueIndex != -1)
    chart->Canvas()->AssignVisiblePenColor(
        pen, DarkerColor(GetValueColor(ValueIndex), static_cast<uint8_t>(255 - static_cast<uint8_t>(FDarkPen))));
  else
    chart->Canvas()->AssignVisiblePen(pen);
  BrushStyle = BarBrush()->Style();
  BackColor = BarBrush()->Color() == clSeriesAuto ? chart->Color() : BarBrush()->Color();
}

void TCustomBarSeries::PaintLegendSymbol(int32_t ValueIndex, const TRect& Rect) {
  TCustomAxisPanel* chart = ParentChart();
  // The pattern must be on the canvas before the inherited method paints the symbol.
  if (chart && BarBrush()->HasImage() && BarBrush()->Image()->Graphic())
    chart->Canvas()->SetBrushPattern(BarBrush()->Image()->Bitmap());
  TChartSeries::PaintLegendSymbol(ValueIndex, Rect);
}
