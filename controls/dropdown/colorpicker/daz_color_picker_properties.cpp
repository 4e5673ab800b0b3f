// The colour picker's settings in form data.
#include "controls/dropdown/colorpicker/daz_color_picker_drop_down.h"
#include "platform/rtl/streaming/property_table.h"
#include "platform/ui/components/control_properties.h"

// Builds on the table of TDazCustomDropDown, so what the picker needs of the item settings, such
// as Layout and ItemAppearance, is listed here itself.
const TPropertyTable& TDazColorPickerDropDown::PublishedProperties() const {
  using P = TPropertyOf<TDazColorPickerDropDown>;
  using S = TDazColorPickerDropDown;
  // The names are looked up by enum value, so their order must be that of TColorSelectionStyle:
  // csDiscrete is 1 and takes the second name. The same holds for kValueTextNames and
  // TColorValueText.
  static constexpr const char16_t* kSelectionStyleNames[] = {u"csList", u"csDiscrete", u"csColorCube", u"csSpectrum"};
  static constexpr const char16_t* kValueTextNames[] = {u"cvtNone", u"cvtHex", u"cvtWebName", u"cvtRGB", u"cvtHTML"};
  // Colors has to stay ahead of ItemIndex: with the list still empty, SetItemIndex(3) would be
  // ignored, as 3 is not below 0. The defaults repeat the values a new picker starts with, such as
  // 14 for both box sizes; a value equal to its default can be left out of the form data only
  // while the two agree.
  static const TPropertyTable table(
      TDazCustomDropDown::PublishedProperties(),
      {// The picker opens its popup on a click and takes no typing.
       control_properties::Cursor(crArrow),
       P::Integer(u"DropDownHeight", &S::DropDownHeight, &S::SetDropDownHeight, {.Default = 200}),
       P::Boolean(u"EditorEnabled", &S::EditorEnabled, &S::SetEditorEnabled, {.Default = false}),
       P::Boolean(u"DropDownEnabled", &S::DropDownEnabled, &S::SetDropDownEnabled, {.Default = true}),
       P::Object(u"Colors", &S::Colors, &S::SetColors),
       P::Integer(u"ItemIndex", &S::ItemIndex, &S::SetItemIndex, {.Default = -1}),
       P::Enumeration(u"ColorSelectionStyle", &S::ColorSelectionStyle, &S::SetColorSelectionStyle, kSelectionStyleNames,
                      {.Default = csList}),
       P::Enumeration(u"ColorValueText", &S::ColorValueText, &S::SetColorValueText, kValueTextNames,
                      {.Default = cvtNone}),
       P::Integer(u"Columns", &S::Columns, &S::SetColumns, {.Default = 1}),
       P::Enumeration(u"Layout", &S::Layout, &S::SetLayout, kItemLayoutNames, {.Default = ilCaptionRight}),
       P::Integer(u"ColorBoxWidth", &S::ColorBoxWidth, &S::SetColorBoxWidth, {.Default = 14}),
       P::Integer(u"ColorBoxHeight", &S::ColorBoxHeight, &S::SetColorBoxHeight, {.Default = 14}),
       P::Object(u"ItemAppearance", &S::ItemAppearance, &S::SetItemAppearance),
       P::Boolean(u"ShowText", &S::ShowText, &S::SetShowText, {.Default = true})});
  return table;
}
