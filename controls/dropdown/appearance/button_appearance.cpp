/*
 * Holds the state colours, gradient direction and font of a button look, and tells one listener
 * when a colour or the direction really changes. Colour setters go through Store and the direction
 * through SetGradient; both drop equal values and then call Changed. Assign reuses those setters,
 * so copying a look notifies in the same way as editing it. The property table reads and writes
 * through the same accessors, so setting a value by way of the table can notify too.
 */
#include "controls/dropdown/appearance/button_appearance.h"

#include "controls/dropdown/appearance/color_mixing.h"
#include "platform/graphics/color_names.h"
#include "platform/rtl/streaming/property_table.h"

using namespace dropdown;

// Both initializers read the hot colours, which are declared earlier in the class and so already
// hold their defaults; moving the checked fields above them would read unset values. For example
// 0xF9D2B2 has red 178, green 210 and blue 249; red becomes 160, green 189 and blue stays, giving
// 0xF9BDA0.
TDazButtonAppearance::TDazButtonAppearance()
    : FColorCheckedTo(ShadeColor(FColorHotTo, -10, -10, 0)), FColorChecked(ShadeColor(FColorHot, -10, -10, 0)) {
  FFont->SetName(u"Tahoma");
}

TDazButtonAppearance::~TDazButtonAppearance() = default;

// An empty OnChange is allowed and skipped.
void TDazButtonAppearance::Changed() {
  if (OnChange) OnChange(this);
}

// The field is written before the event, so a listener that reads the property back sees the new
// value.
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

// Each setter notifies by itself, so one call can fire OnChange up to 16 times, and a listener may
// see a half-copied look in between. Copying an equal look fires nothing. A null source fails the
// cast and goes to the base class like a foreign type.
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

// The Default given for Gradient has to match the initial value of FGradient: a value left out as
// default comes back as whatever the constructor set.
const TPropertyTable& TDazButtonAppearance::PublishedProperties() const {
  using A = TDazButtonAppearance;
  using P = TPropertyOf<A>;
  // The colours have no default to leave out: a drop-down's style recolours
  // its button look when the drop-down is made, so a colour equal to the
  // look's own default would otherwise come back as the style's.
  static const TPropertyTable table(
      TPersistent::PublishedProperties(),
      {ColorProperty<A>(u"BorderColor", &A::BorderColor, &A::SetBorderColor),
       ColorProperty<A>(u"BorderColorHot", &A::BorderColorHot, &A::SetBorderColorHot),
       ColorProperty<A>(u"BorderColorDown", &A::BorderColorDown, &A::SetBorderColorDown),
       ColorProperty<A>(u"BorderColorDisabled", &A::BorderColorDisabled, &A::SetBorderColorDisabled),
       ColorProperty<A>(u"Color", &A::Color, &A::SetColor), ColorProperty<A>(u"ColorTo", &A::ColorTo, &A::SetColorTo),
       ColorProperty<A>(u"ColorDisabled", &A::ColorDisabled, &A::SetColorDisabled),
       ColorProperty<A>(u"ColorDisabledTo", &A::ColorDisabledTo, &A::SetColorDisabledTo),
       ColorProperty<A>(u"ColorDown", &A::ColorDown, &A::SetColorDown),
       ColorProperty<A>(u"ColorDownTo", &A::ColorDownTo, &A::SetColorDownTo),
       ColorProperty<A>(u"ColorHot", &A::ColorHot, &A::SetColorHot),
       ColorProperty<A>(u"ColorHotTo", &A::ColorHotTo, &A::SetColorHotTo), P::Object(u"Font", &A::Font, &A::SetFont),
       P::Enumeration(u"Gradient", &A::Gradient, &A::SetGradient, kGradientDirectionNames, {.Default = gdVertical})});
  return table;
}
