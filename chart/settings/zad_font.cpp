/*
 * Sets up the chart's default font and builds fonts that carry optional text effects on top of the
 * base font. InitChartFontDefaults has to run before the first font is created, because the
 * constructor copies the name and size and later changes do not reach existing fonts. Each effect
 * is made by its getter and copied or dropped by its setter. The property table leaves out base
 * attributes that equal the defaults.
 */
#include "chart/settings/zad_font.h"

#include "chart/settings/chart_pen.h"
#include "chart/settings/zad_gradient.h"
#include "chart/settings/zad_picture.h"
#include "chart/settings/zad_shadow.h"
#include "chart/messages/chart_messages.h"
#include "platform/rtl/number_parse.h"
#include "platform/rtl/streaming/property_table.h"
#include "platform/rtl/thread_locale.h"

String& ChartFontDefaultName() {
  static String name;
  return name;
}

int32_t& ChartFontDefaultSize() {
  static int32_t size = 0;
  return size;
}

void InitChartFontDefaults() {
  constexpr char16_t kJapaneseFace[] = u"ＭＳ Ｐゴシック";
  const bool japanese = PRIMARYLANGID(GetThreadLocale()) == LANG_JAPANESE;
  ChartFontDefaultSize() = StrToIntDef(ChartMessage(cmDefaultFontSize), 8);
  ChartFontDefaultName() = ChartMessage(cmDefaultFontName);
  // Only the stock values are swapped: a message table with size 10 keeps 10 under a Japanese
  // locale too, and the name is decided separately.
  if (ChartFontDefaultSize() == 8 && japanese) ChartFontDefaultSize() = 9;
  if (ChartFontDefaultName() == u"Arial" && japanese) ChartFontDefaultName() = kJapaneseFace;
}

namespace {

// Copies Value into the owned object (made by make when missing), or frees
// it for nil. Answers whether the font's look may have changed: a copy, or
// an object freed.
template <typename T, typename Make>
bool AssignEffect(std::unique_ptr<T>& field, T* Value, Make make) {
  // Dropping an effect that does not exist changes nothing, so the caller does not notify.
  if (!Value) {
    if (!field) return false;
    field.reset();
    return true;
  }
  if (!field) field = make();
  field->Assign(Value);
  return true;
}

}  // namespace

TZadFont::TZadFont(TNotifyEvent ChangedEvent) {
  SetColor(clBlack);
  SetCharset(DEFAULT_CHARSET);
  SetName(ChartFontDefaultName());
  if (Size() != ChartFontDefaultSize()) SetSize(ChartFontDefaultSize());
  OnChange = std::move(ChangedEvent);
}

void TZadFont::InitColor(TColor Value) {
  // The handler is set aside while the colour changes. Recording the same value as the default
  // then keeps Color out of the form stream until it is changed.
  const TNotifyEvent changed = std::move(OnChange);
  SetColor(Value);
  OnChange = changed;
  IDefColor = Value;
}

void TZadFont::InitStyle(TFontStyles Value) {
  const TNotifyEvent changed = std::move(OnChange);
  SetStyle(Value);
  OnChange = changed;
  IDefStyle = Value;
}

// The header only declares the effect types, and unique_ptr needs the full type to delete, so the
// destructor has to stay in this source.
TZadFont::~TZadFont() {
  FPicture.reset();
  FOutLine.reset();
  FShadow.reset();
  FGradient.reset();
  FEmboss.reset();
}

void TZadFont::FontChanged() {
  if (OnChange) OnChange(this);
}

void TZadFont::Assign(TPersistent* Source) {
  if (auto* font = dynamic_cast<TZadFont*>(Source)) {
    // Depth, spacing and quality are written directly and wait for the base Assign to notify. A
    // copied shadow, emboss, gradient or outline notifies by itself, so the handler can run
    // several times and see a half-copied font.
    FDepth = font->FDepth;
    // Passing the source's fields, not its getters, keeps the source from gaining effects it never
    // had.
    SetEmboss(font->FEmboss.get());
    SetGradient(font->FGradient.get());
    FInterCharSize = font->FInterCharSize;
    SetOutLine(font->FOutLine.get());
    SetPicture(font->FPicture.get());
    FQuality = font->FQuality;
    SetShadow(font->FShadow.get());
  }
  TFont::Assign(Source);
}

void TZadFont::SetDepth(double Value) {
  if (Value == FDepth) return;
  FDepth = Value;
  FontChanged();
}

void TZadFont::SetInterCharSize(int32_t Value) {
  if (Value == FInterCharSize) return;
  FInterCharSize = Value;
  FontChanged();
}

void TZadFont::SetQuality(TZadFontQuality Value) {
  if (Value == FQuality) return;
  FQuality = Value;
  FontChanged();
}

TZadShadow* TZadFont::Shadow() {
  // The shadow gets the handler as it is now; one assigned to the font later does not reach it.
  if (!FShadow) FShadow = std::make_unique<TZadShadow>(OnChange);
  return FShadow.get();
}

void TZadFont::SetShadow(TZadShadow* Value) {
  if (AssignEffect(FShadow, Value, [this] { return std::make_unique<TZadShadow>(OnChange); })) FontChanged();
}

TZadEmboss* TZadFont::Emboss() {
  if (!FEmboss) FEmboss = std::make_unique<TZadEmboss>(OnChange);
  return FEmboss.get();
}

void TZadFont::SetEmboss(TZadEmboss* Value) {
  if (AssignEffect(FEmboss, Value, [this] { return std::make_unique<TZadEmboss>(OnChange); })) FontChanged();
}

TZadFontGradient* TZadFont::Gradient() {
  // Unlike the shadow, the gradient calls FontChanged, which reads OnChange at that moment and
  // passes the font as sender.
  if (!FGradient) FGradient = std::make_unique<TZadFontGradient>([this](TObject*) { FontChanged(); });
  return FGradient.get();
}

void TZadFont::SetGradient(TZadFontGradient* Value) {
  if (!Value) {
    if (!FGradient) return;
    FGradient.reset();
    FontChanged();
    return;
  }
  Gradient()->Assign(Value);
  // A gradient's Assign leaves Outline alone; a copy of the font that
  // filled its text instead of the glyphs' outline would not be a copy.
  FGradient->SetOutline(Value->Outline());
  FontChanged();
}

TChartHiddenPen* TZadFont::OutLine() {
  if (!FOutLine) FOutLine = std::make_unique<TChartHiddenPen>(OnChange);
  return FOutLine.get();
}

void TZadFont::SetOutLine(TChartHiddenPen* Value) {
  if (AssignEffect(FOutLine, Value, [this] { return std::make_unique<TChartHiddenPen>(OnChange); })) FontChanged();
}

TZadPicture* TZadFont::Picture() {
  if (!FPicture) {
    FPicture = std::make_unique<TZadPicture>();
    FPicture->OnChange = [this](TObject*) { FontChanged(); };
  }
  return FPicture.get();
}

void TZadFont::SetPicture(TZadPicture* Value) {
  if (!Value) {
    if (!FPicture) return;
    FPicture.reset();
    FontChanged();
    return;
  }
  // FontChanged is not called here: the handler installed by Picture() passes on what the picture
  // reports.
  Picture()->Assign(Value);
}

namespace {

// A property of the base font with its own "stored" rule.
TPropInfo BaseFontProperty(const TPropertyTable& base, const char16_t* name, std::function<bool(TZadFont&)> stored) {
  // The entry is copied so the base table stays as it is; the name must exist there, since the
  // result is dereferenced.
  TPropInfo info = *base.Find(name);
  info.Default.reset();
  info.Stored = [stored](TPersistent& font) { return stored(static_cast<TZadFont&>(font)); };
  return info;
}

constexpr const char16_t* kQualityNames[] = {u"fqBest", u"fqNormal", u"fqDefault"};

}  // namespace

const TPropertyTable& TZadFont::PublishedProperties() const {
  using P = TPropertyOf<TZadFont>;
  using F = TZadFont;
  const TPropertyTable& base = TFont::PublishedProperties();
  // The table is built once, but its rules read the defaults each time they run. With a default
  // size of 8, a font of size 10 writes Height and one of size 8 does not.
  static const TPropertyTable table(
      base,
      {BaseFontProperty(base, u"Charset", [](F& f) { return f.Charset() != DEFAULT_CHARSET; }),
       BaseFontProperty(base, u"Color", [](F& f) { return f.Color() != f.IDefColor; }),
       BaseFontProperty(base, u"Height", [](F& f) { return f.Size() != ChartFontDefaultSize(); }),
       BaseFontProperty(base, u"Name", [](F& f) { return f.Name() != ChartFontDefaultName(); }),
       BaseFontProperty(base, u"Style", [](F& f) { return !(f.Style() == f.IDefStyle); }),
       P::Enumeration(u"Quality", &F::Quality, &F::SetQuality, kQualityNames,
                      {.Default = static_cast<int64_t>(TZadFontQuality::fqBest)}),
       P::Float(u"Depth", &F::Depth, &F::SetDepth),
       P::Object(u"Emboss", &F::Emboss, &F::SetEmboss), P::Object(u"Gradient", &F::Gradient, &F::SetGradient),
       P::Integer(u"InterCharSize", &F::InterCharSize, &F::SetInterCharSize, {.Default = 0}),
       P::Object(u"OutLine", &F::OutLine, &F::SetOutLine), P::Object(u"Picture", &F::Picture, &F::SetPicture),
       P::Object(u"Shadow", &F::Shadow, &F::SetShadow)});
  return table;
}
