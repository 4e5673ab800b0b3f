// The styled combo box's published settings in streaming order, each with the
// default its constructor sets.
#include "controls/combo/custom_combo.h"
#include "platform/graphics/color_names.h"
#include "platform/ui/components/ime_and_bevel.h"
#include "platform/ui/components/control_properties.h"

namespace {
// The names carry no values of their own, so their order must follow the enumeration: the first
// name stands for value 0. A new style needs its name at the matching place.
constexpr const char16_t* kComboStyleNames[] = {u"csDropDown", u"csSimple", u"csDropDownList", u"csOwnerDrawFixed",
                                                u"csOwnerDrawVariable"};
constexpr const char16_t* kComboCharCaseNames[] = {u"ecNormal", u"ecUpperCase", u"ecLowerCase"};
// Forms store these names as text, so the spelling is part of the saved format, including
// lpRighBottom, which matches the enumerator. Changing a name here would keep forms saved with the
// former one from loading.
constexpr const char16_t* kComboLabelPositionNames[] = {
    u"lpLeftTop",     u"lpLeftCenter",     u"lpLeftBottom",     u"lpTopLeft",   u"lpBottomLeft",
    u"lpLeftTopLeft", u"lpLeftCenterLeft", u"lpLeftBottomLeft", u"lpTopCenter", u"lpBottomCenter",
    u"lpRightTop",    u"lpRightCenter",    u"lpRighBottom"};

// Wraps the Text getter in a plain function that takes the combo box, the form in which the table
// entry below receives it.
String StyledComboText(TZezComboBox& combo) { return combo.Text(); }
}  // namespace

// Adds this class's entries to those that ControlProperties supplies. An entry with a Default is
// left out of the form when the property holds that value, so each Default must equal what the
// constructor sets. If the constructor set LabelMargin to 5 while the table kept 4, a margin of 4
// would not be written and would come back as 5.
const TPropertyTable& TZezComboBox::PublishedProperties() const {
  using Z = TZezComboBox;
  using P = TPropertyOf<Z>;
  namespace cp = control_properties;
  // The table is built on the first call, with that call's object passed to ControlProperties, and
  // is then shared by later calls; the Stored functions therefore take the combo box as an
  // argument instead of capturing one. The order matters on loading: Flat stands before Ctl3D and
  // ParentCtl3D, so that their written values come after its side effects and win. For example,
  // Flat and Ctl3D both true are equal, so Ctl3D is written; Flat true with Ctl3D false is what
  // Flat sets by itself, and nothing is written.
  static const TPropertyTable table(
      ControlProperties(*this),
      {cp::Align(), P::Boolean(u"AutoFocus", &Z::AutoFocus, &Z::SetAutoFocus, {.Default = false}),
       ColorProperty<Z>(u"BorderColor", &Z::BorderColor, &Z::SetBorderColor, {.Default = clNone}),
       // The system's scroll-bar width decides the first value: always written.
       P::Integer(u"ButtonWidth", &Z::ButtonWidth, &Z::SetButtonWidth),
       P::Boolean(u"DisabledBorder", &Z::DisabledBorder, &Z::SetDisabledBorder, {.Default = true}),
       P::Enumeration(u"Style", &Z::Style, &Z::SetStyle, kComboStyleNames, {.Default = csDropDown}),
       P::Boolean(u"Flat", &Z::Flat, &Z::SetFlat, {.Default = false}),
       ColorProperty<Z>(u"FlatLineColor", &Z::FlatLineColor, &Z::SetFlatLineColor, {.Default = clNone}),
       P::Boolean(u"FlatParentColor", &Z::FlatParentColor, &Z::SetFlatParentColor, {.Default = true}),
       P::Boolean(u"Etched", &Z::Etched, &Z::SetEtched, {.Default = false}),
       P::Boolean(u"FocusBorder", &Z::FocusBorder, &Z::SetFocusBorder, {.Default = false}),
       ColorProperty<Z>(u"FocusBorderColor", &Z::FocusBorderColor, &Z::SetFocusBorderColor, {.Default = clNone}),
       ColorProperty<Z>(u"FocusColor", &Z::FocusColor, &Z::SetFocusColor, {.Default = clNone}),
       P::Boolean(u"FocusLabel", &Z::FocusLabel, &Z::SetFocusLabel, {.Default = false}),
       P::Enumeration(u"CharCase", &Z::CharCase, &Z::SetCharCase, kComboCharCaseNames, {.Default = ecNormal}),
       ColorProperty<Z>(u"Color", &Z::Color, &Z::SetColor,
                        {.Default = clWindow, .Stored = [](Z& combo) { return !combo.ParentColor(); }}),
       // Flat sets the opposite; written when it differs from that.
       P::Boolean(u"Ctl3D", &Z::Ctl3D, &Z::SetCtl3D,
                  {.Stored = [](Z& combo) { return combo.Ctl3D() == combo.Flat(); }}),
       cp::DragCursor(), cp::DragMode(),
       P::Integer(u"DropDownCount", &Z::DropDownCount, &Z::SetDropDownCount, {.Default = 8}),
       P::Integer(u"DropWidth", &Z::DropWidth, &Z::SetDropWidth, {.Default = 0}),
       P::Boolean(u"Enabled", &Z::Enabled, &Z::SetEnabled, {.Default = true}), cp::Font(), ImeModeProperty<Z>(),
       ImeNameProperty<Z>(),
       // Owner-drawn styles take it; the others report their measured height.
       P::Integer(u"ItemHeight", &Z::ItemHeight, &Z::SetItemHeight),
       // The items before the index that selects one of them.
       P::Object(u"Items", &Z::Items, &Z::SetItems),
       P::Integer(u"ItemIndex", &Z::ItemIndex, &Z::SetItemIndex, {.Default = -1}),
       P::Text(u"LabelCaption", &Z::LabelCaption, &Z::SetLabelCaption),
       P::Enumeration(u"LabelPosition", &Z::LabelPosition, &Z::SetLabelPosition, kComboLabelPositionNames,
                      {.Default = combo::lpLeftTop}),
       P::Integer(u"LabelMargin", &Z::LabelMargin, &Z::SetLabelMargin, {.Default = 4}),
       P::Boolean(u"LabelTransparent", &Z::LabelTransparent, &Z::SetLabelTransparent, {.Default = false}),
       P::Boolean(u"LabelAlwaysEnabled", &Z::LabelAlwaysEnabled, &Z::SetLabelAlwaysEnabled, {.Default = false}),
       P::Object(u"LabelFont", &Z::LabelFont, &Z::SetLabelFont),
       P::Integer(u"MaxLength", &Z::MaxLength, &Z::SetMaxLength, {.Default = 0}), cp::ParentColor(false),
       // Flat sets Ctl3D and so stops following the parent; written when it differs from that.
       P::Boolean(u"ParentCtl3D", &Z::ParentCtl3D, &Z::SetParentCtl3D,
                  {.Stored = [](Z& combo) { return combo.ParentCtl3D() == combo.Flat(); }}),
       cp::ParentFont(), cp::ParentShowHint(), cp::PopupMenu(), cp::ShowHint(),
       P::Boolean(u"Sorted", &Z::Sorted, &Z::SetSorted, {.Default = false}), cp::TabOrder(), cp::TabStop(true),
       P::Text(u"Text", &StyledComboText, &Z::SetText), cp::Visible(), cp::Anchors(), cp::BiDiMode(), cp::Constraints(),
       cp::DragKind(), cp::ParentBiDiMode(), BevelKindProperty<Z>(), BevelInnerProperty<Z>(), BevelOuterProperty<Z>(),
       BevelEdgesProperty<Z>(), P::Boolean(u"AutoComplete", &Z::AutoComplete, &Z::SetAutoComplete, {.Default = true})});
  // The reference stays valid after the call because the table is static.
  return table;
}
