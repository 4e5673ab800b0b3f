// The line series: construction, copying, its legend brush and its looks.
#include "chart/series/lines/line_series.h"

#include "chart/canvas/canvas3d.h"
#include "chart/messages/chart_messages.h"
#include "chart/panel/custom_axis_panel.h"
#include "chart/settings/chart_brush.h"
#include "chart/settings/chart_pen.h"

// A line series is the common point-to-point series with a particular set of flags, set by the
// constructor and partly restored by Assign after a copy. The looks are tied together by position:
// the index ApplySubStyle receives is the place of the name in ListSubStyles, so both must change
// together.
TLineSeries::TLineSeries(TComponent* AOwner) : TCustomSeries(AOwner) {
  FDrawLine = true;
  AllowSinglePoint = false;
  IMandatoryPen2D = true;
  Pointer()->SetVisible(false);
  DrawBetweenPoints = true;
}

void TLineSeries::Assign(TPersistent* Source) {
  TCustomSeries::Assign(Source);
  auto* series = dynamic_cast<TChartSeries*>(Source);
  // A source that is not a series at all fails the cast and also hides the pointer.
  if (!series || (!ClassContains(series) && !dynamic_cast<TLineSeries*>(series))) Pointer()->SetVisible(false);
  // These two settings must follow the base copy, which could otherwise leave the source's area or
  // line state in place.
  SetDrawArea(false);
  FDrawLine = true;
}

void TLineSeries::PrepareLegendBrush(int32_t, TColor&, TBrushStyle& BrushStyle) {
  ParentChart()->Canvas()->AssignVisiblePen(LinePen());
  BrushStyle = LineBrush();
}

void TLineSeries::ListSubStyles(const std::function<void(const String&)>& AddSubStyle) const {
  for (TChartMessage name :
       {cmNormal, cmStairs, cmPoints, cmHeight, cmHollow, cmColors, cmMarks, cmNoBorder, cmOutline})
    AddSubStyle(ChartMessage(name));
}

void TLineSeries::ApplySubStyle(TChartSeries* Series, int32_t Index) {
  auto* line = dynamic_cast<TLineSeries*>(Series);
  if (!line) return;
  constexpr int32_t kGalleryLineHeight = 5;
  // Index 0, the normal look, and unknown indexes change nothing; index 3, the height look, sets a
  // line height of 5.
  switch (Index) {
    case 1: line->SetStairs(true); break;
    case 2: line->Pointer()->SetVisible(true); break;
    case 3: line->SetLineHeight(kGalleryLineHeight); break;
    case 4: line->SetLineBrush(bsClear); break;
    case 5: line->SetColorEachPoint(true); break;
    case 6: line->Marks()->SetVisible(true); break;
    case 7: line->Pen()->SetVisible(false); break;
    case 8: line->OutLine()->SetVisible(true); break;
    default: break;
  }
}
