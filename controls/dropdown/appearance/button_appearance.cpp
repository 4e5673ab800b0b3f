#include "controls/dropdown/appearance/button_appearance.h"

#include "controls/dropdown/appearance/color_mixing.h"
#include "platform/graphics/color_names.h"
#include "platform/rtl/streaming/property_table.h"

using namespace dropdown;

TDazButtonAppearance::TDazButtonAppearance()
    : FColorCheckedTo(ShadeColor(FColorHotTo, -10, -10, 0)), FColorChecked(ShadeColor(FColorHot, -10, -10, 0)) {
  FFont->SetName(u"Tahoma");
}

TDazButtonAppearance::~TDazButtonAppearance() = default;

void TDazButtonAppearance::Changed() {
  if (OnChange) OnChange(this);
}

void TDazButtonAppearance::Store(TColor& field, TColor value) {
  if (value == field) return;
  field = value;
  Changed();
}

void TDazButtonAppearance::SetGradient(TGradientDirection value) {
  if (value == FGradient) return;
  FGradient = value;
  Changed();
}

void TDazButtonAppearance::Assign(TPersistent* source) {
  auto* other = dynamic_cast<TDazButtonAppearance*>(source);
  if (!other) return TPersistent::Assign(source);
  SetColor(other->FColor);
  SetColorTo(other->FColorTo);
  SetColorHot(other->FColorHot);
  SetColorHotTo(other->FColorHotTo);
  SetColorDown(other->FColorDown);
  SetColorDownTo(other->FColorDownTo);
  SetColorChecked(other->FColorChecked);
  SetColorCheckedTo(other->FColorCheckedTo);
  SetColorDisabled(other->FColorDisabled);
  SetColorDisabledTo(other->FColorDisabledTo);
  SetBorderColor(other->FBorderColor);
  SetBorderColorHot(other->FBorderColorHot);
  SetBorderColorDown(other->FBorderColorDown);
  SetBorderColorChecked(other->FBorderColorChecked);
  SetBorderColorDisabled(other->FBorderColorDisabled);
  SetGradient(other->FGradient);
}

const TPropertyTable& TDazButtonAppearance::PublishedProperties() const {
  using A = TDazButtonAppearance;
  using P = TPropertyOf<A>;
  const auto colour = [](const char16_t* name, TColor (A::*get)() const, void (A::*set)(TColor), TColor byDefault) {
    return ColorProperty<A>(name, get, set, {.Default = byDefault});
  };
  static const TPropertyTable table(
      TPersistent::PublishedProperties(),
      {colour(u"BorderColor", &A::BorderColor, &A::SetBorderColor, clNone),
       colour(u"BorderColorHot", &A::BorderColorHot, &A::SetBorderColorHot, clGray),
       colour(u"BorderColorDown", &A::BorderColorDown, &A::SetBorderColorDown, clNavy),
       colour(u"BorderColorDisabled", &A::BorderColorDisabled, &A::SetBorderColorDisabled, clGray),
       colour(u"Color", &A::Color, &A::SetColor, clNone), colour(u"ColorTo", &A::ColorTo, &A::SetColorTo, clNone),
       colour(u"ColorDisabled", &A::ColorDisabled, &A::SetColorDisabled, 0xF2F2F2),
       colour(u"ColorDisabledTo", &A::ColorDisabledTo, &A::SetColorDisabledTo, clNone),
       colour(u"ColorDown", &A::ColorDown, &A::SetColorDown, 0xF5D8CA),
       colour(u"ColorDownTo", &A::ColorDownTo, &A::SetColorDownTo, 0xF9BDA0),
       colour(u"ColorHot", &A::ColorHot, &A::SetColorHot, 0xF5F0E1),
       colour(u"ColorHotTo", &A::ColorHotTo, &A::SetColorHotTo, 0xF9D2B2), P::Object(u"Font", &A::Font, &A::SetFont),
       P::Enumeration(u"Gradient", &A::Gradient, &A::SetGradient, kGradientDirectionNames, {.Default = gdVertical})});
  return table;
}
