// The image picker's published settings besides the drop-down's own, with the
// defaults its constructor sets.
#include "controls/dropdown/imagepicker/daz_image_picker_drop_down.h"
#include "platform/ui/components/control_properties.h"

const TPropertyTable& TDazImagePickerDropDown::PublishedProperties() const {
  using I = TDazImagePickerDropDown;
  using P = TPropertyOf<I>;
  static const TPropertyTable table(
      TDazCustomDropDown::PublishedProperties(),
      {// The picker opens its popup on a click and takes no typing.
       control_properties::Cursor(crArrow),
       P::Boolean(u"EditorEnabled", &I::EditorEnabled, &I::SetEditorEnabled, {.Default = false}),
       P::Boolean(u"DropDownEnabled", &I::DropDownEnabled, &I::SetDropDownEnabled, {.Default = true}),
       // The items before the index that picks one of them.
       P::Object(u"Items", &I::Items, &I::SetItems),
       P::Integer(u"ItemIndex", &I::ItemIndex, &I::SetItemIndex, {.Default = -1}),
       P::Integer(u"Columns", &I::Columns, &I::SetColumns, {.Default = 1}),
       P::Enumeration(u"Layout", &I::Layout, &I::SetLayout, kItemLayoutNames, {.Default = ilCaptionRight}),
       P::Object(u"ItemAppearance", &I::ItemAppearance, &I::SetItemAppearance)});
  return table;
}
