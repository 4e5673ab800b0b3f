/*
 * Implements the footer strip of a drop-down popup: its buttons, the collection that creates them
 * and the appearance that owns the collection. Shared strip and button settings are copied by the
 * base classes' helpers, and the code here adds what only the footer has, the modal result and the
 * size grip. The property tables extend those of the base classes in the same way.
 */
#include "controls/dropdown/appearance/footer_appearance.h"

#include "platform/graphics/color_names.h"
#include "platform/rtl/streaming/property_table.h"

using namespace dropdown;

// The cast accepts footer buttons and classes derived from them; another kind of strip button, or
// null, is handed to the base class.
void TFooterButton::Assign(TPersistent* source) {
  auto* button = dynamic_cast<TFooterButton*>(source);
  if (!button) return TStripButton::Assign(source);
  AssignButton(*button);
  // The shared helper takes a strip button, which has no modal result, so this field is copied
  // separately.
  FModalResult = button->FModalResult;
}

// These defaults must stay equal to the values a new button starts with. ModalResult 0 is mrNone,
// the initial FModalResult, so a button that closes nothing needs no stored value.
const TPropertyTable& TFooterButton::PublishedProperties() const {
  using P = TPropertyOf<TFooterButton>;
  static const TPropertyTable table(
      TStripButton::PublishedProperties(),
      {P::Text(u"Caption", &TFooterButton::Caption, &TFooterButton::SetCaption),
       P::Boolean(u"Enabled", &TFooterButton::Enabled, &TFooterButton::SetEnabled, {.Default = true}),
       P::Integer(u"ImageIndex", &TFooterButton::ImageIndex, &TFooterButton::SetImageIndex, {.Default = -1}),
       P::Integer(u"ModalResult", &TFooterButton::ModalResult, &TFooterButton::SetModalResult, {.Default = 0}),
       P::Integer(u"Width", &TFooterButton::Width, &TFooterButton::SetWidth, {.Default = 0}),
       P::Integer(u"Height", &TFooterButton::Height, &TFooterButton::SetHeight, {.Default = 0})});
  return table;
}

// The factory passed here decides the class of new items, so whatever the collection creates is a
// TFooterButton.
TFooterButtons::TFooterButtons(TPersistent* owner) : TCollectionOf(owner, &CreateCollectionItem<TFooterButton>) {}

// The collection gets the same owner as the strip, not the strip itself, while its lifetime is
// tied to the strip through FButtons.
TFooterAppearance::TFooterAppearance(TPersistent* owner)
    : TStripAppearance(owner), FButtons(std::make_unique<TFooterButtons>(owner)) {
  // Runs in the body because the collection has to exist before its changes can be reported.
  ReportButtonChanges(*FButtons);
}

TFooterAppearance::~TFooterAppearance() = default;

// A source of another type, or null, leaves this footer untouched and raises nothing, unlike the
// button's Assign.
void TFooterAppearance::Assign(TPersistent* source) {
  auto* footer = dynamic_cast<TFooterAppearance*>(source);
  if (!footer) return;
  // Set before AssignStrip, which can fire OnChange: a listener then already reads the new size
  // grip, though the buttons are still the old ones until the last step.
  FSizeGrip = footer->FSizeGrip;
  AssignStrip(*footer);
  FButtons->Assign(footer->FButtons.get());
}

// Numbers and enumerations carry defaults that must match the constructed strip. With Height at 22
// the value can be left out, while 30 has to be stored. Visible is given no default, like the
// colours.
const TPropertyTable& TFooterAppearance::PublishedProperties() const {
  using P = TPropertyOf<TFooterAppearance>;
  using A = TFooterAppearance;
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
       P::Boolean(u"SizeGrip", &A::SizeGrip, &A::SetSizeGrip, {.Default = true}),
       P::Object(u"Buttons", &A::Buttons, &A::SetButtons),
       P::Enumeration(u"ButtonAlignment", &A::ButtonAlignment, &A::SetButtonAlignment, kButtonAlignmentNames,
                      {.Default = baRight})});
  return table;
}
