// Settings of the point-to-point series: defaults, the owned brushes, pens,
// pointer, shadow and emboss, copying from another series and stacking
// shared with the series of the same class.
#include "chart/series/lines/custom_series.h"

#include <utility>

#include "chart/panel/custom_axis_panel.h"
#include "chart/settings/chart_brush.h"
#include "chart/settings/chart_pen.h"
#include "chart/settings/zad_shadow.h"
#include "platform/graphics/color_names.h"
#include "platform/graphics/graphics_objects.h"
#include "platform/rtl/streaming/property_table.h"

namespace {
// Both lists follow the declaration order of their enums, so that entry n names the value n; a new
// enum value needs its name at the same position.
constexpr const char16_t* kTreatNullsNames[] = {u"tnDontPaint", u"tnSkip", u"tnIgnore"};
constexpr const char16_t* kCustomSeriesStackNames[] = {u"cssNone", u"cssOverlap", u"cssStack", u"cssStack100"};
}  // namespace

const TPropertyTable& TCustomLineSeries::PublishedProperties() const {
  using P = TPropertyOf<TCustomLineSeries>;
  using S = TCustomLineSeries;
  // Built on the first call and shared by all instances: it holds member pointers and defaults, no
  // values of a particular series. The base class's table is passed in, so its properties stay
  // included.
  static const TPropertyTable table(
      TChartSeries::PublishedProperties(),
      {P::Object(u"LinePen", &S::LinePen, &S::SetLinePen),
       P::Enumeration(u"TreatNulls", &S::TreatNulls, &S::SetTreatNulls, kTreatNullsNames, {.Default = tnDontPaint})});
  return table;
}

const TPropertyTable& TCustomSeries::PublishedProperties() const {
  using P = TPropertyOf<TCustomSeries>;
  using S = TCustomSeries;
  // The defaults of the plain fields repeat their initial values in the class, such as true for
  // ColorEachLine and 0 for LineHeight; change the two together.
  static const TPropertyTable table(
      TCustomLineSeries::PublishedProperties(),
      {P::Enumeration(u"AreaBrush", &S::AreaBrush, &S::SetAreaBrush, BrushStyleNames(), {.Default = bsSolid}),
       P::Object(u"AreaChartBrush", &S::AreaChartBrush, &S::SetAreaChartBrush),
       ColorProperty<S>(u"AreaColor", &S::AreaColor, &S::SetAreaColor, {.Default = clSeriesAuto}),
       P::Object(u"AreaLinesPen", &S::AreaLinesPen, &S::SetAreaLinesPen),
       P::Boolean(u"ClickableLine", &S::GetClickableLine, &S::SetClickableLine, {.Default = 1}),
       P::Boolean(u"ColorEachLine", &S::ColorEachLine, &S::SetColorEachLine, {.Default = 1}),
       P::Boolean(u"Dark3D", &S::Dark3D, &S::SetDark3D, {.Default = 1}),
       P::Object(u"Emboss", &S::Emboss, &S::SetEmboss), P::Object(u"Gradient", &S::Gradient, &S::SetGradient),
       P::Boolean(u"InvertedStairs", &S::InvertedStairs, &S::SetInvertedStairs, {.Default = 0}),
       P::Enumeration(u"LineBrush", &S::LineBrush, &S::SetLineBrush, BrushStyleNames(), {.Default = bsSolid}),
       P::Integer(u"LineHeight", &S::LineHeight, &S::SetLineHeight, {.Default = 0}),
       P::Object(u"OutLine", &S::OutLine, &S::SetOutLine), P::Object(u"Pointer", &S::Pointer, &S::SetPointer),
       P::Object(u"Shadow", &S::Shadow, &S::SetShadow),
       P::Enumeration(u"Stacked", &S::Stacked, &S::SetStacked, kCustomSeriesStackNames, {.Default = cssNone}),
       P::Boolean(u"Stairs", &S::Stairs, &S::SetStairs, {.Default = 0}),
       P::Integer(u"Transparency", &S::Transparency, &S::SetTransparency, {.Default = 0})});
  return table;
}

void TCustomLineSeries::SetTreatNulls(TTreatNullsStyle Value) {
  if (FTreatNulls == Value) return;
  FTreatNulls = Value;
  Repaint();
}

// The owned settings report their changes through one handler that ends in Repaint. It captures
// this, which is sound because the objects belong to the series and die with it. The pointer gets
// the series itself instead of the handler.
TCustomSeries::TCustomSeries(TComponent* AOwner) : TCustomLineSeries(AOwner) {
  const TNotifyEvent changed = [this](TObject* Sender) { SettingChanged(Sender); };
  FAreaBrush = std::make_unique<TChartBrush>(changed);
  FAreaLinesPen = std::make_unique<TChartPen>(changed);
  FOutLine = std::make_unique<TChartHiddenPen>(changed);
  FPointer = std::make_unique<TSeriesPointer>(this);
  FShadow = std::make_unique<TZadShadow>(changed);
  FEmboss = std::make_unique<TZadEmboss>(changed);
}

TCustomSeries::~TCustomSeries() {
  // The hidden series goes first: it is this series' data source.
  delete std::exchange(FSmoothSeries, nullptr);
}

bool TCustomSeries::ClassContains(const TChartSeries* S) const { return dynamic_cast<const TCustomSeries*>(S); }

// ClassContains is virtual and may be narrower in a derived class, so the question is put both
// ways. If a derived series rejects a plain TCustomSeries, the plain one still accepts the derived
// one, and the two stack whichever is asked. A null S gives false, since both casts fail.
bool TCustomSeries::StacksWith(const TChartSeries* S) const {
  if (ClassContains(S)) return true;
  auto* other = dynamic_cast<const TCustomSeries*>(S);
  return other && other->ClassContains(this);
}

// Plain settings are written straight to the fields, which avoids a repaint for each one. FStacked
// is copied this way too, so the other series of the chart keep their stacking, unlike with
// SetStacked. Smoothing and the event handlers are not copied. A TCustomSeries source passes both
// casts; a mere line series contributes its null handling, and any source goes on to the base
// class.
void TCustomSeries::Assign(TPersistent* Source) {
  if (auto* source = dynamic_cast<TCustomSeries*>(Source)) {
    ClickableLine = source->ClickableLine;
    FAreaBrush->Assign(source->FAreaBrush.get());
    FAreaColor = source->FAreaColor;
    FAreaLinesPen->Assign(source->FAreaLinesPen.get());
    FColorEachLine = source->FColorEachLine;
    FDark3D = source->FDark3D;
    FDrawArea = source->FDrawArea;
    FDrawLine = source->FDrawLine;
    FInvertedStairs = source->FInvertedStairs;
    FLineHeight = source->FLineHeight;
    FPointer->Assign(source->FPointer.get());
    FStacked = source->FStacked;
    FStairs = source->FStairs;
    FOutLine->Assign(source->FOutLine.get());
    FEmboss->Assign(source->FEmboss.get());
    FShadow->Assign(source->FShadow.get());
    FTransparency = source->FTransparency;
  }
  if (auto* source = dynamic_cast<TCustomLineSeries*>(Source)) SetTreatNulls(source->TreatNulls());
  TChartSeries::Assign(Source);
}

// The pointer keeps a chart reference of its own, which has to change together with the series'
// one here and in DetachedFromChart.
void TCustomSeries::SetParentChart(TCustomAxisPanel* Value) {
  TChartSeries::SetParentChart(Value);
  FPointer->SetParentChart(Value);
}

void TCustomSeries::DetachedFromChart() {
  TCustomLineSeries::DetachedFromChart();
  FPointer->SetParentChart(nullptr);
}

TBrushStyle TCustomSeries::AreaBrush() const { return FAreaBrush->Style(); }

void TCustomSeries::SetAreaBrush(TBrushStyle Value) { FAreaBrush->SetStyle(Value); }

void TCustomSeries::SetAreaChartBrush(TChartBrush* Value) { FAreaBrush->Assign(Value); }

void TCustomSeries::SetAreaLinesPen(TChartPen* Value) { FAreaLinesPen->Assign(Value); }

void TCustomSeries::SetEmboss(TZadEmboss* Value) { FEmboss->Assign(Value); }

void TCustomSeries::SetShadow(TZadShadow* Value) { FShadow->Assign(Value); }

void TCustomSeries::SetOutLine(TChartPen* Value) { FOutLine->Assign(Value); }

// The gradient and the line brush belong to the series' common brush; the area has a separate one,
// FAreaBrush.
TZadGradient* TCustomSeries::Gradient() const { return Brush()->Gradient(); }

void TCustomSeries::SetGradient(TZadGradient* Value) { Brush()->SetGradient(Value); }

TBrushStyle TCustomSeries::LineBrush() const { return Brush()->Style(); }

void TCustomSeries::SetLineBrush(TBrushStyle Value) { Brush()->SetStyle(Value); }

void TCustomSeries::SetTransparency(TZadTransparency Value) {
  if (FTransparency == Value) return;
  FTransparency = Value;
  Repaint();
}

// The value spreads to each series whose class includes this one, found by asking the other series
// and not this one. Their fields are written directly: calling the setter would make every one of
// them walk the list and repaint again. When this series already has the value, the others are
// left as they are.
void TCustomSeries::SetStacked(TCustomSeriesStack Value) {
  if (FStacked == Value) return;
  FStacked = Value;
  if (TCustomAxisPanel* chart = ParentChart())
    for (TCustomChartSeries* item : chart->SeriesList())
      if (auto* other = dynamic_cast<TCustomSeries*>(item); other && other->ClassContains(this))
        other->FStacked = Value;
  Repaint();
}
