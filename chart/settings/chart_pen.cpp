/*
 * Holds the chart-specific pen settings, streams them against defaults, and turns a pen into the
 * Windows handle a canvas draws with. The setters go through Store, which notifies only when the
 * value differs. The grey and white presets set their look before their handler is in place, and
 * their property tables restate the same colours and style as defaults, so the two must be changed
 * together.
 */
#include "chart/settings/chart_pen.h"

#include "platform/graphics/color_names.h"
#include "platform/rtl/streaming/property_table.h"

namespace {

constexpr TColor kGray = 0x808080;
constexpr const char16_t* kEndStyleNames[] = {u"esRound", u"esSquare", u"esFlat"};

template <typename T>
void Store(TChartPen& pen, T& field, T value, const TNotifyEvent& notify) {
  if (field == value) return;
  field = value;
  if (notify) notify(&pen);
}

// The end caps and joins of a geometric pen by end style.
uint32_t EndStyleBits(TPenEndStyle style) {
  switch (style) {
    case esSquare: return PS_ENDCAP_SQUARE | PS_JOIN_BEVEL;
    case esFlat: return PS_ENDCAP_FLAT | PS_JOIN_MITER;
    default: return PS_ENDCAP_ROUND | PS_JOIN_ROUND;
  }
}

}  // namespace

TChartPen::TChartPen(TNotifyEvent OnChangeEvent) { OnChange = std::move(OnChangeEvent); }

void TChartPen::Assign(TPersistent* Source) {
  if (auto* pen = dynamic_cast<TChartPen*>(Source)) {
    // The fields are written past Store, so they do not notify by themselves. DefaultEnd and
    // DefaultVisible are not copied: the target keeps its own streaming defaults.
    FVisible = pen->FVisible;
    FSmallDots = pen->FSmallDots;
    FSmallSpace = pen->FSmallSpace;
    FEndStyle = pen->FEndStyle;
  }
  TPen::Assign(Source);
}

void TChartPen::SetEndStyle(TPenEndStyle Value) { Store(*this, FEndStyle, Value, OnChange); }
void TChartPen::SetSmallDots(bool Value) { Store(*this, FSmallDots, Value, OnChange); }
void TChartPen::SetSmallSpace(int32_t Value) { Store(*this, FSmallSpace, Value, OnChange); }
void TChartPen::SetVisible(bool Value) { Store(*this, FVisible, Value, OnChange); }

const TPropertyTable& TChartPen::PublishedProperties() const {
  using P = TPropertyOf<TChartPen>;
  // EndStyle and Visible compare with fields of the pen itself, because one shared table serves
  // pens with different defaults: a hidden pen omits Visible when it is false, a plain one when it
  // is true.
  static const TPropertyTable table(
      TPen::PublishedProperties(),
      {P::Enumeration(u"EndStyle", &TChartPen::EndStyle, &TChartPen::SetEndStyle, kEndStyleNames,
                      {.Stored = [](TChartPen& pen) { return pen.EndStyle() != pen.DefaultEnd; }}),
       P::Boolean(u"SmallDots", &TChartPen::SmallDots, &TChartPen::SetSmallDots, {.Default = false}),
       P::Integer(u"SmallSpace", &TChartPen::SmallSpace, &TChartPen::SetSmallSpace, {.Default = 0}),
       P::Boolean(u"Visible", &TChartPen::Visible, &TChartPen::SetVisible,
                  {.Stored = [](TChartPen& pen) { return pen.Visible() != pen.DefaultVisible; }})});
  return table;
}

TChartHiddenPen::TChartHiddenPen(TNotifyEvent OnChangeEvent) : TChartPen(std::move(OnChangeEvent)) {
  // Visible starts true, so hiding the pen here is a change that Store would report; the handler
  // is set aside for that step and put back after it.
  const TNotifyEvent notify = std::move(OnChange);
  SetVisible(false);
  OnChange = notify;
  DefaultVisible = false;
}

TDottedGrayPen::TDottedGrayPen(TNotifyEvent OnChangeEvent) : TChartPen() {
  SetColor(kGray);
  SetStyle(psDot);
  OnChange = std::move(OnChangeEvent);
}

const TPropertyTable& TDottedGrayPen::PublishedProperties() const {
  using P = TPropertyOf<TDottedGrayPen>;
  static const TPropertyTable table(
      TChartPen::PublishedProperties(),
      {ColorProperty<TDottedGrayPen>(u"Color", &TPen::Color, &TPen::SetColor, {.Default = kGray}),
       P::Enumeration(u"Style", &TPen::Style, &TPen::SetStyle,
                      TPen::PublishedProperties().Find(u"Style")->Names, {.Default = psDot})});
  return table;
}

TDarkGrayPen::TDarkGrayPen(TNotifyEvent OnChangeEvent) : TChartPen() {
  SetColor(kGray);
  OnChange = std::move(OnChangeEvent);
}

const TPropertyTable& TDarkGrayPen::PublishedProperties() const {
  static const TPropertyTable table(
      TChartPen::PublishedProperties(),
      {ColorProperty<TDarkGrayPen>(u"Color", &TPen::Color, &TPen::SetColor, {.Default = kGray})});
  return table;
}

TWhitePen::TWhitePen(TNotifyEvent OnChangeEvent) : TChartPen() {
  SetColor(clWhite);
  OnChange = std::move(OnChangeEvent);
}

const TPropertyTable& TWhitePen::PublishedProperties() const {
  using P = TPropertyOf<TWhitePen>;
  static const TPropertyTable table(
      TChartPen::PublishedProperties(),
      {ColorProperty<TWhitePen>(u"Color", &TPen::Color, &TPen::SetColor, {.Default = clWhite}),
       P::Boolean(u"Visible", &TChartPen::Visible, &TChartPen::SetVisible)});
  return table;
}

HPEN MakeSparseDotPen(TColor C, int32_t Space) {
  const LOGBRUSH brush{BS_SOLID, static_cast<COLORREF>(ColorToRGB(C)) & 0xFFFFFF, 0};
  if (Space <= 0) return ExtCreatePen(PS_COSMETIC | PS_ALTERNATE, 1, brush, 0, nullptr);
  // A dash of length 0 with round caps leaves a single dot, and the gap sets the spacing: Space 3
  // gives {0, 4}, one dot every 4 pixels. Casting before adding 1 keeps the largest Space from
  // overflowing.
  const uint32_t dashAndGap[2] = {0, static_cast<uint32_t>(Space) + 1};
  return ExtCreatePen(PS_GEOMETRIC | PS_USERSTYLE | PS_ENDCAP_ROUND, 1, brush, 2, dashAndGap);
}

void MakeGeometricPen(TPen* CanvasPen, TChartPen* APen, TColor C) {
  // Sparse dots win over everything else: APen's width, style and end style are not used.
  if (APen->SmallDots()) {
    CanvasPen->SetHandle(MakeSparseDotPen(C, APen->SmallSpace()));
    CanvasPen->SetMode(APen->Mode());
    return;
  }
  CanvasPen->Assign(APen);
  CanvasPen->SetColor(C);
  // Caps and joins apply to geometric pens, so a thinner pen keeps the plain copy made above.
  if (APen->Width() < 2) return;
  const LOGBRUSH brush{BS_SOLID, static_cast<COLORREF>(ColorToRGB(C)) & 0xFFFFFF, 0};
  // The cast needs TPen's style values to equal the PS_ codes. Width 3 with psDot and esFlat gives
  // a geometric dotted pen with flat caps and mitred joins.
  const uint32_t style = PS_GEOMETRIC | static_cast<uint32_t>(APen->Style()) | EndStyleBits(APen->EndStyle());
  CanvasPen->SetHandle(ExtCreatePen(style, static_cast<uint32_t>(APen->Width()), brush, 0, nullptr));
}
