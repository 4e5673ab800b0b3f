// The published settings every drop-down edit shares, in streaming order,
// each with the default its constructor sets. The selection colour style and
// the style preset travel as defined properties (DefineProperties).
#include "controls/dropdown/edit/daz_custom_drop_down.h"
#include "platform/graphics/color_names.h"
#include "platform/ui/components/control_properties.h"
#include "platform/ui/controls/edits/edit_properties.h"

namespace {
// The names stand in the order of their enumeration's values, and streamed settings are stored by
// name. Reordering them would give a value another's name, and renaming one would make settings
// saved under the old name unreadable.
constexpr const char16_t* kDropDownGradientNames[] = {u"gdHorizontal", u"gdVertical"};
constexpr const char16_t* kDropDownPositionNames[] = {u"dpAuto", u"dpDown", u"dpUp"};
// One name for each value of dropdown::TLabelPosition, in the same order, so a position added
// there needs its name at the same place here. lpRighBottom is spelled as in the enumeration.
constexpr const char16_t* kDropDownLabelPositionNames[] = {
    u"lpLeftTop",     u"lpLeftCenter",     u"lpLeftBottom",     u"lpTopLeft",   u"lpBottomLeft",
    u"lpLeftTopLeft", u"lpLeftCenterLeft", u"lpLeftBottomLeft", u"lpTopCenter", u"lpBottomCenter",
    u"lpRightTop",    u"lpRightCenter",    u"lpRighBottom",     u"lpTopRight",  u"lpBottomRight"};

// A plain edit-type setting, stored in the settings record.
template <class T>
TPropInfo DropDownSettingProperty(String name, T TDropDownEditSettings::*field, int64_t defaultValue) {
  using P = TPropertyOf<TDazCustomDropDown>;
  // The member pointer is captured by value, so the accessors outlive this call and work for
  // whichever edit they are handed. They read and write the settings record directly: setting such
  // a property does not reformat the text or repaint the edit.
  auto get = [field](TDazCustomDropDown& edit) { return edit.EditSettings().*field; };
  auto set = [field](TDazCustomDropDown& edit, T value) { edit.EditSettings().*field = value; };
  // Chosen at compile time from the field's type: Signed becomes a Boolean property, LengthLimit
  // an Integer one. A Boolean's default arrives as 0 or 1 in the same parameter. A field of
  // another type that is not an integer needs a branch of its own.
  if constexpr (std::is_same_v<T, bool>)
    return P::Boolean(std::move(name), get, set, {.Default = defaultValue});
  else
    return P::Integer(std::move(name), get, set, {.Default = defaultValue});
}

String DropDownText(TDazCustomDropDown& edit) { return edit.Text(); }
}  // namespace

// Lists the inherited control properties first, then the edit's own. The order is part of the
// behaviour, because settings are applied one after another when read and some setters depend on
// earlier ones: Precision comes before EditType, EditType before CanUndo, and Text after the
// settings that format it. A new property belongs after those its setter relies on.
const TPropertyTable& TDazCustomDropDown::PublishedProperties() const {
  using D = TDazCustomDropDown;
  using P = TPropertyOf<D>;
  namespace cp = control_properties;
  namespace ep = edit_properties;
  // Built once, on the first call, and shared by all edits from then on, so no entry may hold
  // anything that belongs to one instance; the accessors get the edit as an argument. A value
  // equal to its default need not be written: a button width of 17 can be left out, one of 20
  // cannot. The defaults must therefore agree with what a new edit starts with. Some carry meaning
  // elsewhere: 0 for DropDownWidth or DropDownHeight makes SizeDropDownForm measure, and clNone
  // for BorderColor or FocusBorderColor tells DrawBorder that no such colour is set.
  static const TPropertyTable table(
      ControlProperties(*this),
      {cp::Anchors(), ep::AutoSelect(), ep::BorderStyle(), cp::Color(clWindow), cp::Ctl3D(), cp::DragCursor(),
       cp::DragMode(), cp::Enabled(), cp::Font(), ep::MaxLength(), cp::ParentColor(false), cp::ParentFont(),
       cp::ParentShowHint(), cp::PopupMenu(), ep::ReadOnly(), cp::ShowHint(), cp::TabOrder(), cp::TabStop(true),
       cp::Visible(), P::Integer(u"DropDownWidth", &D::DropDownWidth, &D::SetDropDownWidth, {.Default = 0}),
       P::Integer(u"DropDownHeight", &D::DropDownHeight, &D::SetDropDownHeight, {.Default = 0}),
       // The style preset applied at construction colours the popup: its
       // colours are always written.
       ColorProperty<D>(u"DropDownColor", &D::DropDownColor, &D::SetDropDownColor),
       ColorProperty<D>(u"DropDownColorTo", &D::DropDownColorTo, &D::SetDropDownColorTo),
       P::Enumeration(u"DropDownGradient", &D::DropDownGradient, &D::SetDropDownGradient, kDropDownGradientNames,
                      {.Default = dropdown::gdHorizontal}),
       ColorProperty<D>(u"DropDownBorderColor", &D::DropDownBorderColor, &D::SetDropDownBorderColor),
       P::Integer(u"DropDownBorderWidth", &D::DropDownBorderWidth, &D::SetDropDownBorderWidth, {.Default = 1}),
       P::Boolean(u"DropDownShadow", &D::DropDownShadow, &D::SetDropDownShadow, {.Default = true}),
       P::Boolean(u"DropDownSizeable", &D::DropDownSizeable, &D::SetDropDownSizeable, {.Default = true}),
       P::Enumeration(u"DropPosition", &D::DropPosition, &D::SetDropPosition, kDropDownPositionNames,
                      {.Default = dropdown::dpAuto}),
       P::Boolean(u"DropDownEnabled", &D::DropDownEnabled, &D::SetDropDownEnabled, {.Default = false}),
       P::Boolean(u"ForceShadow", &D::ForceShadow, &D::SetForceShadow, {.Default = false}),
       P::Object(u"DropDownHeader", &D::DropDownHeader, &D::SetDropDownHeader),
       P::Object(u"DropDownFooter", &D::DropDownFooter, &D::SetDropDownFooter),
       P::Object(u"ButtonAppearance", &D::ButtonAppearance, &D::SetButtonAppearance),
       P::Component(u"Images", &D::Images, &D::SetImages),
       P::Integer(u"DropDownButtonWidth", &D::DropDownButtonWidth, &D::SetDropDownButtonWidth, {.Default = 17}),
       P::Text(u"DropDownButtonHint", &D::DropDownButtonHint, &D::SetDropDownButtonHint),
       P::Object(u"DropDownButtonGlyph", &D::DropDownButtonGlyph, &D::SetDropDownButtonGlyph),
       P::Text(u"DropDownButtonCaption", &D::DropDownButtonCaption, &D::SetDropDownButtonCaption),
       P::Boolean(u"EditorEnabled", &D::EditorEnabled, &D::SetEditorEnabled, {.Default = true}),
       ColorProperty<D>(u"BorderColor", &D::BorderColor, &D::SetBorderColor, {.Default = clNone}),
       ColorProperty<D>(u"FocusBorderColor", &D::FocusBorderColor, &D::SetFocusBorderColor, {.Default = clNone}),
       P::Boolean(u"DisabledBorder", &D::DisabledBorder, &D::SetDisabledBorder, {.Default = true}),
       P::Boolean(u"Flat", &D::Flat, &D::SetFlat, {.Default = false}),
       P::Boolean(u"FocusDraw", &D::FocusDraw, &D::SetFocusDraw, {.Default = true}),
       P::Component(u"FocusControl", &D::FocusControl, &D::SetFocusControl),
       ColorProperty<D>(u"SelectionColor", &D::SelectionColor, &D::SetSelectionColor),
       ColorProperty<D>(u"SelectionColorTo", &D::SelectionColorTo, &D::SetSelectionColorTo),
       P::Text(u"LabelCaption", &D::LabelCaption, &D::SetLabelCaption),
       P::Enumeration(u"LabelPosition", &D::LabelPosition, &D::SetLabelPosition, kDropDownLabelPositionNames,
                      {.Default = dropdown::lpLeftTop}),
       P::Integer(u"LabelMargin", &D::LabelMargin, &D::SetLabelMargin, {.Default = 0}),
       P::Boolean(u"LabelTransparent", &D::LabelTransparent, &D::SetLabelTransparent, {.Default = false}),
       P::Boolean(u"LabelAlwaysEnabled", &D::LabelAlwaysEnabled, &D::SetLabelAlwaysEnabled, {.Default = false}),
       P::Object(u"LabelFont", &D::LabelFont, &D::SetLabelFont), P::Text(u"Version", &D::Version, &D::SetVersion),
       // Precision before the type: only some types take it.
       P::Integer(u"Precision", &D::Precision, &D::SetPrecision, {.Default = 0}),
       P::Enumeration(u"EditType", &D::EditType, &D::SetEditType, kDropDownEditTypeNames, {.Default = etString}),
       P::Text(u"Prefix", &D::Prefix, &D::SetPrefix), P::Text(u"Suffix", &D::Suffix, &D::SetSuffix),
       DropDownSettingProperty(u"Signed", &TDropDownEditSettings::Signed, false),
       DropDownSettingProperty(u"LengthLimit", &TDropDownEditSettings::LengthLimit, 0),
       P::Text(
           u"ValidChars", [](TDazCustomDropDown& edit) { return edit.EditSettings().ValidChars; },
           [](TDazCustomDropDown& edit, const String& value) { edit.EditSettings().ValidChars = value; }),
       DropDownSettingProperty(u"ReturnIsTab", &TDropDownEditSettings::ReturnIsTab, false),
       DropDownSettingProperty(u"AllowNumericNullValue", &TDropDownEditSettings::AllowNumericNullValue, false),
       DropDownSettingProperty(u"DefaultHandling", &TDropDownEditSettings::DefaultHandling, true),
       // The password type, read before it, turns CanUndo off: there it is
       // written even at its default.
       P::Boolean(
           u"CanUndo", [](D& edit) { return edit.EditSettings().CanUndo; },
           [](D& edit, bool value) { edit.EditSettings().CanUndo = value; },
           {.Stored = [](D& edit) { return !edit.EditSettings().CanUndo || edit.EditType() == etPassword; }}),
       DropDownSettingProperty(u"ExcelStyleDecimalSeparator", &TDropDownEditSettings::ExcelStyleDecimalSeparator,
                               false),
       DropDownSettingProperty(u"AutoThousandSeparator", &TDropDownEditSettings::AutoThousandSeparator, true),
       // The text after the settings that format it; an empty one is written
       // too, as a descendant's initial text need not be empty.
       P::Text(u"Text", &DropDownText, &D::SetText, {.Stored = [](D&) { return true; }})});
  // The reference stays valid until the program ends, and the caller does not own the table.
  return table;
}
