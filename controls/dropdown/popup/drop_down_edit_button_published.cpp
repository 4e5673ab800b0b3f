// The published settings of a drop-down's arrow button (the face of its inner
// speed button and the usual control settings) and of that speed button.
#include "controls/dropdown/popup/drop_down_edit_button.h"
#include "platform/ui/components/control_properties.h"

namespace {
// The names are in the order of TButtonStyle, bsButton being 0 and bsDropDown 1; a new style needs
// its name at the matching position.
constexpr const char16_t* kArrowButtonStyleNames[] = {u"bsButton", u"bsDropDown"};
}  // namespace

const TPropertyTable& TDazDropDownSpeedButton::PublishedProperties() const {
  using B = TDazDropDownSpeedButton;
  using P = TPropertyOf<B>;
  // Built once, on the first call, and shared by all instances. The defaults repeat the field
  // initialisers in the class (false, false and bsDropDown), so a change to one has to be made in
  // both places.
  static const TPropertyTable table(TSpeedButton::PublishedProperties(),
                                    {P::Boolean(u"Etched", &B::Etched, &B::SetEtched, {.Default = false}),
                                     P::Boolean(u"Focused", &B::Focused, &B::SetFocused, {.Default = false}),
                                     P::Enumeration(u"ButtonStyle", &B::ButtonStyle, &B::SetButtonStyle,
                                                    kArrowButtonStyleNames, {.Default = bsDropDown})});
  return table;
}

const TPropertyTable& TDropDownEditButton::PublishedProperties() const {
  using B = TDropDownEditButton;
  using P = TPropertyOf<B>;
  namespace cp = control_properties;
  // The instance that asks first is the one passed to ControlProperties, and later instances get
  // the same table. Glyph, NumGlyphs and ButtonCaption go through the host's accessors to the
  // inner speed button, which holds the values.
  static const TPropertyTable table(
      ControlProperties(*this),
      {P::Object(u"Glyph", &B::Glyph, &B::SetGlyph),
       P::Integer(u"NumGlyphs", &B::NumGlyphs, &B::SetNumGlyphs, {.Default = 1}),
       P::Text(u"ButtonCaption", &B::ButtonCaption, &B::SetButtonCaption), cp::Align(), cp::Ctl3D(), cp::DragCursor(),
       cp::DragMode(), cp::Enabled(), P::Component(u"FocusControl", &B::FocusControl, &B::SetFocusControl),
       cp::ParentCtl3D(), cp::ParentShowHint(), cp::PopupMenu(), cp::ShowHint(), cp::TabOrder(), cp::TabStop(false),
       cp::Visible()});
  return table;
}
