/*
 * Measures, places and paints a block of text lines at the top of a legend box. PlaceTitle writes
 * ShapeBounds and PaintTitleText reads it, so placing has to come before painting. Measuring and
 * painting both go through PrepareCanvas, because text sizes depend on the font the shared canvas
 * holds at that moment. Frame, shadow and emboss take up room only while the box is not
 * transparent.
 */
#include "chart/legend/legend_title.h"

#include <algorithm>

#include "chart/canvas/canvas3d.h"
#include "chart/panel/custom_zad_panel.h"
#include "chart/settings/zad_font.h"
#include "chart/settings/zad_shadow.h"
#include "platform/graphics/device_context.h"
#include "platform/rtl/streaming/property_table.h"

TLegendTitle::TLegendTitle(TCustomZadPanel* AOwner) : TZadShape(AOwner) {
  FText = std::make_unique<TStringList>();
  // Lines edited directly through Text() repaint the title too.
  FText->OnChange = [this](TObject*) { Repaint(); };
  InitTransparent(true);
  Font()->InitStyle({fsBold});
  // A virtual call made while the base class is being constructed does not reach this class's
  // override, so the title's shadow values are set here.
  SetShadowDefaults(Shadow());
}

TLegendTitle::~TLegendTitle() = default;

void TLegendTitle::SetShadowDefaults(TZadShadow* AShadow) { AShadow->PresetValues(AShadow->Visible(), 0xC0C0C0, 2); }

void TLegendTitle::SetEmbossDefaults(TZadEmboss* AEmboss) { AEmboss->PresetValues(AEmboss->Visible(), 0xC0C0C0, 2); }

void TLegendTitle::SetText(TStrings* Value) {
  FText->Assign(Value);
  Repaint();
}

void TLegendTitle::SetTextAlignment(TAlignment Value) {
  if (FTextAlign == Value) return;
  FTextAlign = Value;
  Repaint();
}

String TLegendTitle::Caption() const { return FText->Count() > 0 ? FText->Strings(0) : String(); }

void TLegendTitle::SetCaption(const String& Value) {
  FText->Clear();
  // An empty caption leaves no line at all rather than one blank line, so CalcTitleHeight counts
  // nothing for it. The repaint comes from the list's OnChange.
  if (!Value.empty()) FText->Add(Value);
}

void TLegendTitle::Assign(TPersistent* Source) {
  if (auto* source = dynamic_cast<TLegendTitle*>(Source)) {
    FText->Assign(source->FText.get());
    FTextAlign = source->FTextAlign;
  }
  // Runs for other sources as well, so a plain shape still passes on its shape settings.
  TZadShape::Assign(Source);
}

TCanvas3D* TLegendTitle::PrepareCanvas() {
  // The title must have a parent; FParent is used unchecked.
  TCanvas3D* canvas = FParent->Canvas();
  canvas->AssignFont(Font());
  return canvas;
}

int32_t TLegendTitle::FramePenWidth() const { return Pen()->Visible() ? 2 * Pen()->Width() : 0; }

int32_t TLegendTitle::TitleWidth() {
  TCanvas3D* canvas = PrepareCanvas();
  int32_t widest = 0;
  for (int32_t i = 0; i < FText->Count(); ++i) widest = std::max(widest, canvas->TextWidth(FText->Strings(i)));
  // The extra "W" is the side margin: PaintTitleText leaves half of it at either end. A widest
  // line of 80, a "W" of 12 and a visible pen of width 1 give 80 + 12 + 2 = 94 for a box without
  // effects.
  int32_t width = widest + canvas->TextWidth(u"W");
  if (!Transparent()) {
    width += FramePenWidth();
    if (Shadow()->Visible()) width += Shadow()->HorizSize();
    if (HasEmboss() && Emboss()->Visible()) width += Emboss()->HorizSize();
  }
  return width;
}

int32_t TLegendTitle::CalcTitleHeight() {
  // Two lines of height 13 give 26; a visible box with a pen of width 1 adds 2 + 2, making 30.
  int32_t height = PrepareCanvas()->TextHeight(u"W") * FText->Count();
  if (!Transparent()) height += 2 + FramePenWidth();
  return height;
}

void TLegendTitle::PlaceTitle(const TRect& R) {
  // The height comes from the text, not from R.Bottom. With R from 100 to 300, its top at 50 and a
  // title height of 30, the box is 102, 52, 298, 82.
  ShapeBounds = {R.Left + 2, R.Top + 2, R.Right - 2, R.Top + 2 + CalcTitleHeight()};
  if (Transparent()) return;
  const bool shadowShows = Shadow()->Visible();
  if (shadowShows) {
    const int32_t horiz = Shadow()->HorizSize();
    // A shadow to the right pulls the right edge in; one to the left has a negative size, so
    // subtracting it moves the left edge right: -3 turns 102 into 105.
    if (horiz > 0)
      ShapeBounds.Right -= horiz;
    else
      ShapeBounds.Left -= horiz;
    if (Shadow()->VertSize() < 0) ShapeBounds.Top -= Shadow()->VertSize();
  }
  if (HasEmboss() && Emboss()->Visible()) {
    const int32_t horiz = Emboss()->HorizSize();
    if (horiz > 0)
      ShapeBounds.Left -= horiz;
    else
      ShapeBounds.Right -= horiz;
    if (Shadow()->VertSize() < 0) ShapeBounds.Bottom -= Emboss()->VertSize();
  }
}

void TLegendTitle::PaintTitleText() {
  TCanvas3D* canvas = PrepareCanvas();
  canvas->SetTextAlign(TA_LEFT);
  const int32_t lineHeight = canvas->TextHeight(u"W");
  canvas->SetBackMode(cbmTransparent);
  const int32_t charWidth = canvas->TextWidth(u"W");
  const int32_t startX = ShapeBounds.Left + charWidth / 2;
  // Markup goes out as one text in a single call, so TextAlignment has no effect on it.
  if (TextFormat() == ttfHtml) {
    canvas->TextOut(startX, ShapeBounds.Top + 1, FText->Text(), true);
    return;
  }
  for (int32_t i = 0; i < FText->Count(); ++i) {
    const String line = FText->Strings(i);
    int32_t x = startX;
    if (FTextAlign == taRightJustify)
      x = ShapeBounds.Right - canvas->TextWidth(line) - charWidth / 2;
    else if (FTextAlign == taCenter)
      x = (ShapeBounds.Left + ShapeBounds.Right) / 2 - canvas->TextWidth(line) / 2;
    canvas->TextOut(x, i * lineHeight + 1 + ShapeBounds.Top, line);
  }
}

namespace {

// Both lists are in the order of their enum's values, which the table relies on to match name and
// value.
constexpr const char16_t* kLegendTitleAlignmentNames[] = {u"taLeftJustify", u"taRightJustify", u"taCenter"};
constexpr const char16_t* kLegendTitleFormatNames[] = {u"ttfNormal", u"ttfHtml"};

}  // namespace

const TPropertyTable& TLegendTitle::PublishedProperties() const {
  using P = TPropertyOf<TLegendTitle>;
  using S = TLegendTitle;
  static const TPropertyTable table(TZadShape::PublishedProperties(),
                                    {P::Object(u"Text", &S::Text, &S::SetText),
                                     P::Enumeration(u"TextAlignment", &S::TextAlignment, &S::SetTextAlignment,
                                                    kLegendTitleAlignmentNames, {.Default = taLeftJustify}),
                                     P::Enumeration(u"TextFormat", &S::TextFormat, &S::SetTextFormat,
                                                    kLegendTitleFormatNames, {.Default = ttfNormal})});
  return table;
}
