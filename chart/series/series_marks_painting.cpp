// How a series draws its marks: which points get one, the size of each mark
// from its text, and drawing it at the point.
#include <algorithm>
#include <cmath>

#include "chart/canvas/canvas3d.h"
#include "chart/canvas/view3d_options.h"
#include "chart/markup/chart_markup.h"
#include "chart/panel/custom_axis_panel.h"
#include "chart/series/chart_series.h"
#include "chart/settings/zad_font.h"
#include "platform/rtl/number_format.h"

void TChartSeries::PaintMarks(int32_t First, int32_t Last) {
  TCustomAxisPanel* chart = ParentChart();
  if (!chart) return;
  TCanvas3D* canvas = chart->Canvas();
  const bool groups = canvas->SupportsID;
  const int32_t every = FMarks->EffectiveDrawEvery();
  // Places from an earlier drawing of points now null, hidden, emptied or out
  // of view would still be hit by clicks and pushed against by later marks.
  FMarks->Positions().ForgetComputed();
  for (int32_t i = std::max(First, 0); i <= Last; ++i) {
    // The test uses the point index and not the distance from First, so scrolling does not change
    // which points show marks: with every = 3 and First = 4, the marks are those of 6, 9 and so
    // on.
    if (i % every != 0 || IsNull(i)) continue;
    const String text = GetMarkText(i);
    if (text.empty()) continue;
    TZadCustomShape* shape = FMarks->MarkShape(i);
    if (!shape->Visible()) continue;
    TSeriesMarkPosition position;
    // Each mark is placed and painted before the next one is placed, because PlaceMark leaves its
    // results in the margins and symbol shared by all marks, and DrawText reads those margins.
    PlaceMark(shape, text, CalcXPos(i), CalcYPos(i), position);
    if (groups) canvas->BeginGroup(IntToStr(i), nullptr);
    PaintMark(i, text, position);
    if (groups) canvas->EndGroup();
  }
}

void TChartSeries::PlaceMark(TZadCustomShape* Shape, const String& Text, int32_t X, int32_t Y,
                             TSeriesMarkPosition& Position) {
  TCustomAxisPanel* chart = ParentChart();
  if (!chart) return;
  TCanvas3D* canvas = chart->Canvas();
  canvas->AssignFont(Shape->Font());
  const TView3DOptions* view = chart->View3DOptions();
  if (chart->View3D() && !canvas->Supports3DText() && view->ZoomText() != ztNo && view->Zoom() != 100) {
    const double size = view->Zoom() * 0.01 * canvas->Font()->Size();
    // Measures at the zoomed size: a size of 8 at 150 percent becomes 12, and a result that rounds
    // to 0 is raised to 1.
    canvas->Font()->SetSize(std::max(1, static_cast<int32_t>(std::nearbyint(size))));
  }
  const int32_t h = canvas->FontHeight();
  int32_t width = 0, height = 0;
  if (FMarks->TextFormat() == ttfHtml) {
    TSize extent{};
    ChartMarkupTextExtent(canvas, Text, extent);
    width = extent.cx;
    height = extent.cy;
  } else {
    int32_t lines = 0;
    width = chart->MultiLineTextWidth(Text, lines);
    height = lines * h;
  }
  TMargins* margins = FMarks->Margins();
  // Calculated from the bare text size, so it has to run before width and height are enlarged
  // below.
  margins->Calculate(width, height, h);
  width += margins->HorizSize();
  height += margins->VertSize();
  if (FMarks->HasSymbol() && FMarks->Symbol()->ShouldDraw()) width += h - 4;
  // A visible pen of width 3 adds 2 pixels, one of width 1 adds none, and a hidden pen adds 1.
  const int32_t grow = Shape->Pen()->Visible() ? Shape->Pen()->Width() - 1 : 1;
  Position.Width = width + grow;
  Position.Height = height + grow;
  // Only the size matters here: MoveTo reads it back and moves the symbol to the mark. MoveTo
  // comes last because it also needs the final Width and Height.
  if (FMarks->HasSymbol()) FMarks->Symbol()->ShapeBounds = {0, 0, h, h};
  FMarks->Positions().MoveTo(Position, X, Y);
}

void TChartSeries::PaintMark(int32_t ValueIndex, const String& Text, TSeriesMarkPosition& Position) {
  FMarks->DrawMarkAt(ValueIndex, GetValueColor(ValueIndex), Position, Text);
}

// Measures the text alone, without margins or symbol, and gives 0 when no point has a visible
// mark.
int32_t TChartSeries::MaxMarkWidth() {
  int32_t widest = 0;
  for (int32_t i = 0; i < Count(); ++i)
    if (FMarks->MarkShape(i)->Visible()) widest = std::max(widest, FMarks->MarkTextWidth(i));
  return widest;
}
