// How a series draws: the order of its values and of the series, the frame
// around its values, each value through the chart's hook or the series type,
// the legend symbol, and the depth slots of a 3-D chart.
#include "chart/axes/chart_axis.h"
#include "chart/canvas/canvas3d.h"
#include "chart/canvas/view3d_options.h"
#include "chart/messages/chart_messages.h"
#include "chart/panel/custom_axis_panel.h"
#include "chart/series/chart_series.h"
#include "chart/settings/visual_block.h"
#include "platform/rtl/number_format.h"
#include "platform/rtl/scope_exit.h"

// ---- order

bool TChartSeries::DrawValuesForward() const {
  // For a series with mandatory Y, an inverted axis and an inverted rotation each reverse the
  // order, and together they cancel out. A horizontal series looks at its vertical axis alone.
  const TCustomAxisPanel* chart = ParentChart();
  if (FYMandatory) {
    bool forward = !(FGetHorizAxis && FGetHorizAxis->Inverted());
    if (chart && chart->InvertedRotation) forward = !forward;
    return forward;
  }
  return !(FGetVertAxis && FGetVertAxis->Inverted());
}

bool TChartSeries::DrawSeriesForward(int32_t /*ValueIndex*/) const {
  const TCustomAxisPanel* chart = ParentChart();
  return !(chart && chart->InvertedRotation);
}

bool TChartSeries::SeriesOrderForward() const {
  const TCustomAxisPanel* chart = ParentChart();
  if (!chart) return true;
  bool forward = !chart->DepthAxis()->Inverted();
  // Only for a canvas without full rotation does the angle matter here: from 90 up to but not
  // including 270 degrees the order flips, on top of any flip by an inverted depth axis.
  if (chart->View3D() && !chart->Canvas()->SupportsFullRotation()) {
    const int32_t rotation = chart->View3DOptions()->Rotation();
    if (rotation >= 90 && rotation < 270) forward = !forward;
  }
  return forward;
}

// Leaving the list empty tells PaintAllValues to go through the visible indexes in plain order.
void TChartSeries::ValueDrawOrder(int32_t, int32_t, bool, std::vector<int32_t>&) {}

void TChartSeries::SeriesDrawOrder(int32_t, int32_t, int32_t, std::vector<int32_t>&) {}

// ---- values

void TChartSeries::StartValuesDrawing() {
  if (BeforeDrawValues) BeforeDrawValues(this);
}

void TChartSeries::FinishValuesDrawing() {
  if (AfterDrawValues) AfterDrawValues(this);
}

void TChartSeries::PaintValue(int32_t) {}

// Uses the range left by CalcFirstLastVisibleIndex, which must therefore be up to date. A first
// index of -1 means that there is nothing to draw.
void TChartSeries::PaintAllValues() {
  TCustomAxisPanel* chart = ParentChart();
  if (!chart || FFirstVisibleIndex == -1) return;
  TCanvas3D* canvas = chart->Canvas();
  // A group carries the point's visual block, which only a cloneable
  // template (or none) hands out.
  const TVisualBlock* visualTemplate = Visuals()->Template();
  const bool groups = canvas->SupportsID && (!visualTemplate || visualTemplate->IsCloneable);
  // A handler in OnDrawValue takes the place of PaintValue for the point. Both run inside the same
  // group, so the begin and end calls stay paired.
  auto paint = [&](int32_t index) {
    if (groups) canvas->BeginGroup(IntToStr(index), Visuals()->GetVisual(index));
    if (chart->OnDrawValue)
      chart->OnDrawValue(this, index);
    else
      PaintValue(index);
    if (groups) canvas->EndGroup();
  };
  std::vector<int32_t> order;
  ValueDrawOrder(FFirstVisibleIndex, FLastVisibleIndex, true, order);
  const bool forward = DrawValuesForward();
  // A list from ValueDrawOrder replaces the index order but still follows the direction: 2, 0, 1
  // is painted as 1, 0, 2 when drawing backwards.
  if (!order.empty()) {
    if (forward)
      for (int32_t index : order) paint(index);
    else
      for (auto it = order.rbegin(); it != order.rend(); ++it) paint(*it);
    return;
  }
  if (forward)
    for (int32_t i = FFirstVisibleIndex; i <= FLastVisibleIndex; ++i) paint(i);
  else
    for (int32_t i = FLastVisibleIndex; i >= FFirstVisibleIndex; --i) paint(i);
}

// ---- legend

void TChartSeries::DrawLegend(int32_t ValueIndex, const TRect& Rect) {
  TCustomAxisPanel* chart = ParentChart();
  // An index of -1 asks for the symbol of the whole series, which has no single colour to show
  // when each point has its own.
  if (!chart || (ValueIndex == -1 && FColorEachPoint)) return;
  const bool oldAutoRepaint = chart->AutoRepaint();
  chart->SetAutoRepaint(false);
  TCanvas3D* canvas = chart->Canvas();
  const TColor color = ValueIndex == -1 ? SeriesColor() : LegendItemColor(ValueIndex);
  canvas->Brush()->SetColor(color);
  if (color != clNone) {
    TColor back = chart->LegendColor;
    TChartBrush* brush = Brush();
    const TBrushStyle oldStyle = brush->Style();
    TBrushStyle style = oldStyle;
    // The series pen goes first and the chart's legend pen, if there is one, replaces it after
    // PrepareLegendBrush has run.
    canvas->AssignVisiblePen(Pen());
    PrepareLegendBrush(ValueIndex, back, style);
    if (chart->LegendPen) canvas->AssignVisiblePen(chart->LegendPen);
    // An automatic background takes the legend's colour, or the chart's colour when the legend's
    // is automatic too.
    if (back == clSeriesAuto) back = chart->LegendColor == clSeriesAuto ? chart->Color() : chart->LegendColor;
    const bool hasImage = brush->HasImage() && !brush->Image()->Empty();
    // This changes the series' own brush, not a copy, so the old style has to be put back after
    // painting. A brush with an image keeps its style.
    if (style != oldStyle && !hasImage) brush->SetStyle(style);
    chart->SetBrushCanvas(color, brush, back);
    // The guards run in reverse order: the brush style is restored first, while auto repaint is
    // still off. The repaint guard acts only on an exception, as the normal path restores the
    // setting at the end of the method.
    const TScopeExit repaint([chart, oldAutoRepaint] { chart->SetAutoRepaint(oldAutoRepaint); }, TScopeEnd::OnFailure);
    const TScopeExit restoreStyle([brush, oldStyle] { brush->SetStyle(oldStyle); });
    PaintLegendSymbol(ValueIndex, Rect);
  }
  chart->SetAutoRepaint(oldAutoRepaint);
}

// Uses the chart without a test, relying on DrawLegend having returned early when there is none.
void TChartSeries::PaintLegendSymbol(int32_t, const TRect& Rect) { ParentChart()->DrawLegendSymbol(Rect); }

void TChartSeries::PrepareLegendBrush(int32_t, TColor&, TBrushStyle&) {}

void TChartSeries::ListSubStyles(const std::function<void(const String&)>& AddSubStyle) const {
  AddSubStyle(ChartMessage(cmNormal));
}

void TChartSeries::ApplySubStyle(TChartSeries*, int32_t) {}

// ---- depth

void TChartSeries::SetZOrder(int32_t Value) {
  if (FZOrder != Value) {
    FZOrder = Value;
    Repaint();
  }
  // A value of -1 stands for automatic. The slot is then 0 until AssignAutoZOrder picks one.
  IZOrder = Value == -1 ? 0 : Value;
}

// Call it series by series: in 3-D each automatic series moves the chart's maximum up by one and
// takes that slot, so a maximum of 2 gives slot 3. A fixed order only raises the maximum, which
// keeps later automatic series behind it.
void TChartSeries::AssignAutoZOrder() {
  TCustomAxisPanel* chart = ParentChart();
  if (!chart) return;
  if (FZOrder == -1) {
    if (chart->View3D()) {
      chart->SetMaxZOrder(chart->MaxZOrder() + 1);
      IZOrder = chart->MaxZOrder();
    } else {
      IZOrder = 0;
    }
  } else {
    chart->SetMaxZOrder(std::max(chart->MaxZOrder(), ZOrder()));
  }
}

// Needs the slot from AssignAutoZOrder. With slots 20 deep, slot 2 starts at 40 and ends at 60,
// with its middle at 50. A depth of 10 would end it at 50 and put the middle, where the marks go,
// at 45.
void TChartSeries::CalcDepthRange() {
  const TCustomAxisPanel* chart = ParentChart();
  const int32_t slot = chart ? chart->SeriesWidth3D() : 0;
  StartZ = slot * IZOrder;
  EndZ = StartZ + (FDepth == -1 ? slot : FDepth);
  MiddleZ = (StartZ + EndZ) / 2;
  FMarks->SetZPosition(MiddleZ);
}

bool TChartSeries::SharesZOrder() const {
  const TCustomAxisPanel* chart = ParentChart();
  if (!chart || !chart->ApplyZOrder()) return false;
  for (TCustomChartSeries* element : chart->SeriesList()) {
    auto* other = dynamic_cast<TChartSeries*>(element);
    // Series with Z values of their own do not count as sharing a slot.
    if (other && other != this && other->Active() && !other->HasZValues && other->ZOrder() == ZOrder()) return true;
  }
  return false;
}

bool TChartSeries::FirstInZOrder() const {
  if (!Active()) return false;
  const TCustomAxisPanel* chart = ParentChart();
  if (!chart) return true;
  for (TCustomChartSeries* element : chart->SeriesList()) {
    // Stopping at this series means that only earlier ones can take its place, so one active
    // series per Z order answers true.
    if (element == this) break;
    auto* other = dynamic_cast<TChartSeries*>(element);
    if (other && other->Active() && other->ZOrder() == ZOrder()) return false;
  }
  return true;
}

void TChartSeries::StartSeriesGroup() {
  if (TCustomAxisPanel* chart = ParentChart()) chart->Canvas()->BeginGroup(SeriesDisplayName(), nullptr);
}

String TChartSeries::SeriesDisplayName() const {
  if (!Name().empty() || !ParentChart()) return Name();
  // The index counts from 0 and the shown number from 1.
  return ChartMessage(cmSeries) + IntToStr(SeriesIndex() + 1);
}
