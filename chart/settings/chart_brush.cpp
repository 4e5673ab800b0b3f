/*
 * Fills and copies a brush whose picture and gradient exist only once someone asks for them. The
 * getters create the part and hand it the brush's change handler; the setters copy into that part
 * or drop it, and then notify. HasImage and HasGradient test for a part without creating it, which
 * the getters cannot do.
 */
#include "chart/settings/chart_brush.h"

#include "chart/settings/zad_gradient.h"
#include "platform/graphics/color_names.h"
#include "platform/graphics/picture.h"
#include "platform/rtl/streaming/property_table.h"

TChartBrush::TChartBrush(TNotifyEvent OnChangeEvent) {
  // The colour is set before the handler is stored, so construction notifies no one.
  SetColor(clSeriesAuto);
  OnChange = std::move(OnChangeEvent);
}

// The pattern bitmap is lent, not owned: Assign shares it between brushes,
// so freeing it here would free it twice.
TChartBrush::~TChartBrush() {
  FGradient.reset();
  FImage.reset();
}

void TChartBrush::Assign(TPersistent* Source) {
  if (auto* brush = dynamic_cast<TChartBrush*>(Source)) {
    // FImage is tested directly because calling Image() on the source would give it an empty
    // picture.
    if (brush->FImage)
      Image()->Assign(brush->FImage.get());
    else
      FImage.reset();
    FBackColor = brush->FBackColor;
    if (brush->FGradient)
      Gradient()->Assign(brush->FGradient.get());
    else
      FGradient.reset();
  }
  TBrush::Assign(Source);
}

void TChartBrush::Clear() {
  SetStyle(bsClear);
  FImage.reset();
  FGradient.reset();
}

void TChartBrush::SetBackColor(TColor Value) {
  if (Value == FBackColor) return;
  FBackColor = Value;
  Notify();
}

TPicture* TChartBrush::Image() {
  if (!FImage) {
    FImage = std::make_unique<TPicture>();
    // The picture keeps a copy of the handler as it is now; a handler given to the brush later
    // does not reach it.
    FImage->OnChange = OnChange;
  }
  return FImage.get();
}

void TChartBrush::SetImage(TPicture* Value) {
  if (Value)
    Image()->Assign(Value);
  else
    FImage.reset();
  Notify();
}

TZadGradient* TChartBrush::Gradient() {
  if (!FGradient) FGradient = std::make_unique<TZadGradient>(OnChange);
  return FGradient.get();
}

void TChartBrush::SetGradient(TZadGradient* Value) {
  if (Value)
    Gradient()->Assign(Value);
  else
    FGradient.reset();
  Notify();
}

const TPropertyTable& TChartBrush::PublishedProperties() const {
  using P = TPropertyOf<TChartBrush>;
  static const TPropertyTable table(
      TBrush::PublishedProperties(),
      {ColorProperty<TChartBrush>(u"BackColor", &TChartBrush::BackColor, &TChartBrush::SetBackColor,
                                  {.Default = clNone}),
       ColorProperty<TChartBrush>(u"Color", &TBrush::Color, &TBrush::SetColor, {.Default = clSeriesAuto}),
       P::Object(u"Gradient", &TChartBrush::Gradient, &TChartBrush::SetGradient),
       P::Object(u"Image", &TChartBrush::Image, &TChartBrush::SetImage)});
  return table;
}
