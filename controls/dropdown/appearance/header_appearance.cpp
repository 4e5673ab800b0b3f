/*
 * Implements the header strip of a drop-down popup: its buttons, the collection that creates them
 * and the appearance that owns the collection. A header adds no settings of its own beyond the
 * buttons, so copying consists of the shared base helper followed by the button collection.
 * Changing a header therefore mostly means changing the strip base class, while the property
 * tables here decide which of the inherited settings are published.
 */
#include "controls/dropdown/appearance/header_appearance.h"

#include "platform/graphics/color_names.h"
#include "platform/rtl/streaming/property_table.h"

using namespace dropdown;

// A footer button is not a THeaderButton, so it fails the cast and goes to the base class, even
// though the two share their basic settings.
void THeaderButton::Assign(TPersistent* source) {
  auto* button = dynamic_cast<THeaderButton*>(source);
  if (!button) return TStripButton::Assign(source);
  AssignButton(*button);
}

// An ImageIndex of -1 and a Width or Height of 0 are the defaults here and must agree with the
// initial values in the button's base class; otherwise an omitted value would load as something
// else.
const TPropertyTable& THeaderButton::PublishedProperties() const {
  using P = TPropertyOf<THeaderButton>;
  static const TPropertyTable table(
      TStripButton::PublishedProperties(),
      {P::Text(u"Caption", &THeaderButton::Caption, &THeaderButton::SetCaption),
       P::Integer(u"ImageIndex", &THeaderButton::ImageIndex, &THeaderButton::SetImageIndex, {.Default = -1}),
       P::Boolean(u"Enabled", &THeaderButton::Enabled, &THeaderButton::SetEnabled, {.Default = true}),
       P::Integer(u"Width", &THeaderButton::Width, &THeaderButton::SetWidth, {.Default = 0}),
       P::Integer(u"Height", &THeaderButton::Height, &THeaderButton::SetHeight, {.Default = 0})});
  return table;
}

// The factory makes THeaderButton items, which keeps the collection's contents in line with the
// type its users expect.
THeaderButtons::THeaderButtons(TPersistent* owner) : TCollectionOf(owner, &CreateCollectionItem<THeaderButton>) {}

// As with the footer, strip and collection share one owner, and the strip frees the collection
// through FButtons.
THeaderAppearance::THeaderAppearance(TPersistent* owner)
    : TStripAppearance(owner), FButtons(std::make_unique<THeaderButtons>(owner)) {
  // The font object comes from the strip base class, which is built first, so it can be renamed
  // here. The footer's constructor sets no font name.
  FFont->SetName(u"Tahoma");
  ReportButtonChanges(*FButtons);
}

THeaderAppearance::~THeaderAppearance() = default;

// Anything but a header appearance, null included, is ignored without an error and nothing is
// changed.
void THeaderAppearance::Assign(TPersistent* source) {
  auto* header = dynamic_cast<THeaderAppearance*>(source);
  if (!header) return;
  AssignStrip(*header);
  // Comes last, so a listener called during AssignStrip still finds the previous buttons.
  FButtons->Assign(header->FButtons.get());
}

// The defaults repeat the strip's initial values, such as a height of 22 and a border width of 1.
// Changing an initial value without its entry here would make omitted properties load differently
// from how they were saved.
const TPropertyTable& THeaderAppearance::PublishedProperties() const {
  using P = TPropertyOf<THeaderAppearance>;
  using A = THeaderAppearance;
  // The colours have no default to leave out: a drop-down's style recolours
  // its strips when the drop-down is made, so a colour equal to the strip's
  // own default would otherwise come back as the style's.
  static const TPropertyTable table(
      TStripAppearance::PublishedProperties(),
      {ColorProperty<A>(u"Color", &A::Color, &A::SetColor), ColorProperty<A>(u"ColorTo", &A::ColorTo, &A::SetColorTo),
       P::Text(u"Caption", &A::Caption, &A::SetCaption), P::Object(u"Font", &A::Font, &A::SetFont),
       P::Enumeration(u"GradientDirection", &A::GradientDirection, &A::SetGradientDirection, kGradientDirectionNames,
                      {.Default = gdVertical}),
       P::Boolean(u"Visible", &A::Visible, &A::SetVisible),
       P::Integer(u"Height", &A::Height, &A::SetHeight, {.Default = 22}),
       ColorProperty<A>(u"BorderColor", &A::BorderColor, &A::SetBorderColor),
       P::Integer(u"BorderWidth", &A::BorderWidth, &A::SetBorderWidth, {.Default = 1}),
       P::Integer(u"ImageIndex", &A::ImageIndex, &A::SetImageIndex, {.Default = -1}),
       P::Object(u"Buttons", &A::Buttons, &A::SetButtons),
       P::Enumeration(u"ButtonAlignment", &A::ButtonAlignment, &A::SetButtonAlignment, kButtonAlignmentNames,
                      {.Default = baRight})});
  return table;
}
