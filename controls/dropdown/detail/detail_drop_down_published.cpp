// The detail drop-down's published settings besides the drop-down's own,
// with the defaults its constructor sets.
#include "controls/dropdown/detail/daz_detail_drop_down.h"
#include "platform/rtl/streaming/property_table.h"

const TPropertyTable& TDazDetailDropDown::PublishedProperties() const {
  using D = TDazDetailDropDown;
  using P = TPropertyOf<D>;
  static const TPropertyTable table(
      TDazCustomDropDown::PublishedProperties(),
      {P::Boolean(u"DropDownEnabled", &D::DropDownEnabled, &D::SetDropDownEnabled, {.Default = true}),
       P::Enumeration(u"Layout", &D::Layout, &D::SetLayout, kItemLayoutNames, {.Default = ilCaptionRight}),
       // The items before the index that picks one of them.
       P::Object(u"Items", &D::Items, &D::SetItems),
       P::Integer(u"ItemIndex", &D::ItemIndex, &D::SetItemIndex, {.Default = -1}),
       P::Object(u"ItemAppearance", &D::ItemAppearance, &D::SetItemAppearance),
       P::Integer(u"ItemHeight", &D::ItemHeight, &D::SetItemHeight, {.Default = 22}),
       P::Object(u"CaptionFont", &D::CaptionFont, &D::SetCaptionFont),
       P::Object(u"NotesFont", &D::NotesFont, &D::SetNotesFont)});
  return table;
}
