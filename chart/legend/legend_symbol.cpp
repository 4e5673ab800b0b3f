/*
 * Measures and draws the coloured box beside a legend line and keeps its settings. Setters that go
 * through Store, and the callback handed to the owned gradient, pen, shadow and emboss, lead to
 * Repaint, which invalidates the parent panel. PaintSymbol works on that panel's canvas: first the
 * effects, then the filled box with its outline. Without a parent the settings can still be
 * stored, but nothing is drawn.
 */
#include "chart/legend/legend_symbol.h"

#include "chart/canvas/canvas3d.h"
#include "chart/panel/custom_axis_panel.h"
#include "chart/settings/zad_gradient.h"
#include "chart/settings/zad_shadow.h"
#include "platform/rtl/math.h"
#include "platform/rtl/streaming/property_table.h"

TLegendSymbol::TLegendSymbol(TCustomAxisPanel* Parent, TSymbolCalcHeight CalcItemHeight)
    : FCalcItemHeight(std::move(CalcItemHeight)), FParent(Parent) {
  // One callback serves all four objects; it can run from the moment it is handed over, because
  // the initializer list has already set FParent.
  auto repaint = [this](TObject*) { Repaint(); };
  FGradient = std::make_unique<TZadGradient>(repaint);
  FPen = std::make_unique<TChartPen>(repaint);
  FShadow = std::make_unique<TZadShadow>(repaint);
  FShadow->PresetValues(FShadow->Visible(), FShadow->Color(), 3);
  FEmboss = std::make_unique<TZadEmboss>(repaint);
  FEmboss->PresetValues(FEmboss->Visible(), FEmboss->Color(), 3);
}

TLegendSymbol::~TLegendSymbol() {
  FEmboss.reset();
  FShadow.reset();
  FGradient.reset();
  FPen.reset();
}

void TLegendSymbol::Repaint() {
  if (FParent) FParent->Invalidate();
}

void TLegendSymbol::SetWidth(int32_t Value) {
  if (FParent)
    FParent->ChangeIntValue(FWidth, Value);
  else
    FWidth = Value;
}

void TLegendSymbol::SetEmboss(TZadEmboss* Value) { FEmboss->Assign(Value); }
void TLegendSymbol::SetGradient(TZadGradient* Value) { FGradient->Assign(Value); }
void TLegendSymbol::SetShadow(TZadShadow* Value) { FShadow->Assign(Value); }

void TLegendSymbol::Assign(TPersistent* Source) {
  // A null Source fails the cast just as another class does, and both leave the symbol as it is.
  // OnDraw, the parent and the height callback are not taken over.
  auto* source = dynamic_cast<TLegendSymbol*>(Source);
  if (!source) return;
  FContinuous = source->FContinuous;
  FGradient->Assign(source->FGradient.get());
  FPen->Assign(source->FPen.get());
  FPosition = source->FPosition;
  FEmboss->Assign(source->FEmboss.get());
  FShadow->Assign(source->FShadow.get());
  FSquared = source->FSquared;
  FWidth = source->FWidth;
  FWidthUnits = source->FWidthUnits;
  FVisible = source->FVisible;
}

int32_t TLegendSymbol::SymbolWidth(int32_t TextWidth) const {
  if (!FVisible) return 0;
  // Hidden is tested before squared, and squared before the units. An item height of 17 gives 12;
  // an empty FCalcItemHeight would throw here.
  if (FSquared) return FCalcItemHeight() - 5;
  if (FWidthUnits == lcsPixels) return FWidth;
  // A text 150 wide at Width 20 gives 150 * 20 * 0.01 = 30. The product is taken in long double,
  // so it cannot overflow an int32_t.
  return static_cast<int32_t>(Round(static_cast<long double>(TextWidth) * FWidth * 0.01L));
}

void TLegendSymbol::PaintSymbol(TColor AColor, const TRect& Rect) {
  if (!FParent) return;
  TCanvas3D* canvas = FParent->Canvas();
  // Drawing the effects can change the canvas brush, so its colour and style are kept here and put
  // back before the box is filled.
  const TColor brushColor = canvas->Brush()->Color();
  const TBrushStyle brushStyle = canvas->Brush()->Style();
  const double depth = canvas->SupportsFullRotation() ? 0.5 : 0;
  for (TZadShadow* effect : {FShadow.get(), static_cast<TZadShadow*>(FEmboss.get())})
    if (effect->Visible() && effect->Size() != 0) effect->Draw(canvas, Rect, depth);
  canvas->Brush()->SetColor(brushColor);
  canvas->Brush()->SetStyle(brushStyle);

  // With DefaultPen on, the outline uses whatever pen the caller left on the canvas.
  if (!FDefaultPen) canvas->AssignVisiblePen(FPen.get());
  if (FGradient->Visible()) {
    FGradient->SetEndColor(AColor);
    canvas->Gradient()->Assign(FGradient.get());
  } else {
    canvas->Brush()->SetColor(AColor);
  }
  if (canvas->Pen()->Style() == psClear) {
    // A rectangle without a pen leaves out its right and bottom line.
    if (canvas->Brush()->Style() != bsClear) canvas->Rectangle(Rect.Left, Rect.Top, Rect.Right + 1, Rect.Bottom + 1);
    return;
  }
  // A black box on a black legend would vanish, so its outline turns white; with DefaultPen off
  // the chosen pen keeps its colour.
  if (FDefaultPen && canvas->Brush()->Color() == clBlack && canvas->Brush()->Color() == FParent->LegendColor)
    canvas->Pen()->SetColor(clWhite);
  canvas->Rectangle(Rect);
}

namespace {

// Both name lists follow the order of their enum, so a new value needs its name at the same index.
constexpr const char16_t* kSymbolPositionNames[] = {u"spLeft", u"spRight"};
constexpr const char16_t* kSymbolSizeNames[] = {u"lcsPercent", u"lcsPixels"};

}  // namespace

const TPropertyTable& TLegendSymbol::PublishedProperties() const {
  using P = TPropertyOf<TLegendSymbol>;
  using S = TLegendSymbol;
  // Built once, on the first call. The defaults repeat the field initialisers of the class (Width
  // 20, lcsPercent, spLeft) and must change together with them.
  static const TPropertyTable table(
      TPersistent::PublishedProperties(),
      {P::Boolean(u"Continuous", &S::Continuous, &S::SetContinuous, {.Default = false}),
       P::Boolean(u"DefaultPen", &S::DefaultPen, &S::SetDefaultPen, {.Default = true}),
       P::Object(u"Emboss", &S::Emboss, &S::SetEmboss), P::Object(u"Gradient", &S::Gradient, &S::SetGradient),
       P::Object(u"Pen", &S::Pen, &S::SetPen),
       P::Enumeration(u"Position", &S::Position, &S::SetPosition, kSymbolPositionNames, {.Default = spLeft}),
       P::Object(u"Shadow", &S::Shadow, &S::SetShadow),
       P::Boolean(u"Squared", &S::Squared, &S::SetSquared, {.Default = false}),
       P::Boolean(u"Visible", &S::Visible, &S::SetVisible, {.Default = true}),
       P::Integer(u"Width", &S::Width, &S::SetWidth, {.Default = 20}),
       P::Enumeration(u"WidthUnits", &S::WidthUnits, &S::SetWidthUnits, kSymbolSizeNames, {.Default = lcsPercent})});
  return table;
}
