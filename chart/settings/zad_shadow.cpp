/*
 * Holds the settings of a shadow and its emboss variant, with their defaults and stream
 * description. Setters notify on a real change; Assign and PresetValues write the fields directly
 * and stay silent.
 */
#include "chart/settings/zad_shadow.h"

#include <algorithm>
#include <cstdlib>

#include "platform/graphics/color_names.h"
#include "platform/rtl/streaming/property_table.h"

TZadShadow::TZadShadow(TNotifyEvent AOnChange) : IOnChange(std::move(AOnChange)) {}

// The defaults, the handler, Clip and BlurSize keep the target's own values.
void TZadShadow::Assign(TPersistent* Source) {
  auto* source = dynamic_cast<TZadShadow*>(Source);
  if (!source) return TPersistent::Assign(Source);
  FColor = source->FColor;
  FHorizSize = source->FHorizSize;
  FSmooth = source->FSmooth;
  FSmoothBlur = source->FSmoothBlur;
  FTransparency = source->FTransparency;
  FVertSize = source->FVertSize;
  FVisible = source->FVisible;
}

void TZadShadow::PresetValues(bool AVisible, TColor AColor, int32_t ASize) {
  FVisible = DefaultVisible = AVisible;
  FColor = DefaultColor = AColor;
  // One default serves both sizes: after a preset of 3, sizes of 3 and 5 stream only VertSize.
  FHorizSize = FVertSize = DefaultSize = ASize;
}

// Signs are dropped: sizes of -6 and 4 give 6.
int32_t TZadShadow::Size() const { return std::max(std::abs(FHorizSize), std::abs(FVertSize)); }

void TZadShadow::SetSize(int32_t Value) {
  // Each setter notifies for itself, so going from 0 to 5 fires twice, and the first handler call
  // still sees the old vertical size.
  SetHorizSize(Value);
  SetVertSize(Value);
}

const TPropertyTable& TZadShadow::PublishedProperties() const {
  using P = TPropertyOf<TZadShadow>;
  using S = TZadShadow;
  static const TPropertyTable table(
      TPersistent::PublishedProperties(),
      {P::Boolean(u"Clip", &S::Clip, &S::SetClip, {.Default = false}),
       ColorProperty<S>(u"Color", &S::Color, &S::SetColor,
                        {.Stored = [](S& s) { return s.Color() != s.DefaultColor; }}),
       P::Integer(u"HorizSize", &S::HorizSize, &S::SetHorizSize,
                  {.Stored = [](S& s) { return s.HorizSize() != s.DefaultSize; }}),
       P::Boolean(u"Smooth", &S::Smooth, &S::SetSmooth, {.Default = true}),
       P::Integer(u"SmoothBlur", &S::SmoothBlur, &S::SetSmoothBlur, {.Default = 0}),
       P::Integer(u"Transparency", &S::Transparency, &S::SetTransparency, {.Default = 0}),
       P::Integer(u"VertSize", &S::VertSize, &S::SetVertSize,
                  {.Stored = [](S& s) { return s.VertSize() != s.DefaultSize; }}),
       P::Boolean(u"Visible", &S::Visible, &S::SetVisible,
                  {.Stored = [](S& s) { return s.Visible() != s.DefaultVisible; }})});
  return table;
}

TZadEmboss::TZadEmboss(TNotifyEvent AOnChange) : TZadShadow(std::move(AOnChange)) {
  // The base is already built, so Color() gives its initial colour. Invisible and size 0 become
  // defaults, and an untouched emboss streams neither.
  PresetValues(false, Color(), 0);
}
