/*
 * Keeps the values of a gradient fill, tells a handler when one changes and describes them to form
 * streams. Setters write through Store, which notifies only on a real change, while Assign and
 * PresetValues write the fields directly and stay silent. A gradient may own an overlay gradient
 * of the same base class, made on demand with a copy of the handler, so the owner's listener hears
 * of changes in the overlay too. The property tables build on a shared one that the derived
 * classes extend.
 */
#include "chart/settings/zad_gradient.h"

#include "platform/graphics/color_names.h"
#include "platform/rtl/streaming/property_table.h"

namespace {
// The array carries no enum values, so a name's position is its only link to a direction: keep the
// order in step with TGradientDirection.
constexpr const char16_t* kDirectionNames[] = {u"gdTopBottom",      u"gdBottomTop",     u"gdLeftRight",
                                               u"gdRightLeft",      u"gdFromCenter",    u"gdFromTopLeft",
                                               u"gdFromBottomLeft", u"gdRadial",        u"gdDiagonalUp",
                                               u"gdDiagonalDown"};
}  // namespace

TCustomZadGradient::TCustomZadGradient(TNotifyEvent ChangedEvent) : IChanged(std::move(ChangedEvent)) {}

TCustomZadGradient::~TCustomZadGradient() { FSub.reset(); }

void TCustomZadGradient::DoChanged() {
  if (IChanged) IChanged(this);
}

void TCustomZadGradient::SetAngle(int32_t Value) { Store(FAngle, Value); }
void TCustomZadGradient::SetBalance(int32_t Value) { Store(FBalance, Value); }
void TCustomZadGradient::SetDirection(TGradientDirection Value) { Store(FDirection, Value); }
void TCustomZadGradient::SetEndColor(TColor Value) { Store(FEndColor, Value); }
void TCustomZadGradient::SetRadialX(int32_t Value) { Store(FRadialX, Value); }
void TCustomZadGradient::SetRadialY(int32_t Value) { Store(FRadialY, Value); }
void TCustomZadGradient::SetStartColor(TColor Value) { Store(FStartColor, Value); }
void TCustomZadGradient::SetVisible(bool Value) { Store(FVisible, Value); }

// Value and default are set together, so a preset direction compares equal to IDefDirection and is
// not streamed until a setter changes it.
void TCustomZadGradient::PresetValues(TGradientDirection ADirection, TColor AStartColor, TColor AEndColor) {
  FDirection = IDefDirection = ADirection;
  FStartColor = IDefStart = AStartColor;
  FEndColor = IDefEnd = AEndColor;
}

// Switching on bypasses Store: if red was used, switched off and is now set again, FMidColor is
// still red, and Store would see no change and not notify.
void TCustomZadGradient::SetMidColor(TColor Value) {
  if (IHasMiddle) {
    if (Value == clNone) {
      // FMidColor keeps its colour, so UseMiddleColor can bring it back.
      IHasMiddle = false;
      DoChanged();
    } else {
      Store(FMidColor, Value);
    }
  } else if (Value != clNone) {
    IHasMiddle = true;
    FMidColor = Value;
    DoChanged();
  }
}

void TCustomZadGradient::UseMiddleColor() {
  if (IHasMiddle) return;
  IHasMiddle = true;
  DoChanged();
}

TSubGradient* TCustomZadGradient::SubGradient() {
  if (!FSub) {
    FSub = std::make_unique<TSubGradient>(IChanged);
    // Written directly to avoid a notification for a mere read. The 50 must match the default of
    // "Transparency" in TSubGradient's table.
    FSub->FTransparency = 50;
  }
  return FSub.get();
}

void TCustomZadGradient::SetSubGradient(TSubGradient* Value) {
  if (!Value) {
    if (!FSub) return;
    FSub.reset();
    DoChanged();
    return;
  }
  // Copying into the own object notifies nobody, which Assign relies on; only the removal above
  // does.
  TSubGradient* own = SubGradient();
  own->Assign(Value);
  // Assign copies just the fields of the common base, so the transparency needs its own line.
  own->FTransparency = Value->FTransparency;
}

void TCustomZadGradient::Assign(TPersistent* Source) {
  auto* source = dynamic_cast<TCustomZadGradient*>(Source);
  if (!source) return TPersistent::Assign(Source);
  FAngle = source->FAngle;
  FBalance = source->FBalance;
  FDirection = source->FDirection;
  FEndColor = source->FEndColor;
  FMidColor = source->FMidColor;
  FRadialX = source->FRadialX;
  FRadialY = source->FRadialY;
  FStartColor = source->FStartColor;
  // The field is read instead of SubGradient(), which would create an overlay in the source. The
  // plain reset keeps the copy silent, where SetSubGradient(nullptr) would notify.
  if (source->FSub)
    SetSubGradient(source->FSub.get());
  else
    FSub.reset();
  FVisible = source->FVisible;
  IHasMiddle = source->IHasMiddle;
}

const TPropertyTable& TCustomZadGradient::GradientProperties() const {
  using P = TPropertyOf<TCustomZadGradient>;
  using G = TCustomZadGradient;
  // Built once and shared by all instances, so the Stored tests receive the object and compare
  // with its own defaults. The base table is fetched by a qualified call; a virtual one would lead
  // back here through the derived override.
  static const TPropertyTable table(
      TPersistent::PublishedProperties(),
      {P::Integer(u"Angle", &G::Angle, &G::SetAngle, {.Default = 0}),
       P::Integer(u"Balance", &G::Balance, &G::SetBalance, {.Default = 50}),
       P::Enumeration(u"Direction", &G::Direction, &G::SetDirection, kDirectionNames,
                      {.Stored = [](G& g) { return g.Direction() != g.IDefDirection; }}),
       ColorProperty<G>(u"EndColor", &G::EndColor, &G::SetEndColor,
                        {.Stored = [](G& g) { return g.EndColor() != g.IDefEnd; }}),
       ColorProperty<G>(u"MidColor", &G::MidColor, &G::SetMidColor,
                        {.Stored = [](G& g) { return g.MidColor() != g.IDefMid; }}),
       P::Integer(u"RadialX", &G::RadialX, &G::SetRadialX, {.Default = 0}),
       P::Integer(u"RadialY", &G::RadialY, &G::SetRadialY, {.Default = 0}),
       ColorProperty<G>(u"StartColor", &G::StartColor, &G::SetStartColor,
                        {.Stored = [](G& g) { return g.StartColor() != g.IDefStart; }})});
  return table;
}

namespace {
// Kept out of the shared table so that each class can place it among its own entries: after
// SubGradient, but before Transparency.
TPropInfo VisibleProperty() {
  using G = TCustomZadGradient;
  return TPropertyOf<G>::Boolean(u"Visible", &G::Visible, &G::SetVisible,
                                 {.Stored = [](G& g) { return g.Visible() != g.IDefVisible; }});
}
}  // namespace

const TPropertyTable& TZadGradient::PublishedProperties() const {
  using P = TPropertyOf<TZadGradient>;
  static const TPropertyTable table(
      GradientProperties(),
      {P::Object(u"SubGradient", &TZadGradient::SubGradient, &TZadGradient::SetSubGradient), VisibleProperty()});
  return table;
}

const TPropertyTable& TZadFontGradient::PublishedProperties() const {
  using P = TPropertyOf<TZadFontGradient>;
  static const TPropertyTable table(
      TZadGradient::PublishedProperties(),
      {P::Boolean(u"Outline", &TZadFontGradient::Outline, &TZadFontGradient::SetOutline, {.Default = false})});
  return table;
}

const TPropertyTable& TSubGradient::PublishedProperties() const {
  using P = TPropertyOf<TSubGradient>;
  // Starts from the shared table, not TZadGradient's, so an overlay publishes no overlay of its
  // own. A transparency of 50 counts as default, and SubGradient() sets it again on creation.
  static const TPropertyTable table(
      GradientProperties(),
      {VisibleProperty(),
       P::Integer(u"Transparency", &TSubGradient::Transparency, &TSubGradient::SetTransparency, {.Default = 50})});
  return table;
}
