// The published settings of the multi-column drop-down, its columns and its
// items, with the defaults their constructors set.
#include "controls/dropdown/multicolumn/drop_down_columns.h"
#include "controls/dropdown/multicolumn/multi_column_drop_down.h"
#include "platform/graphics/color_names.h"
#include "platform/rtl/streaming/property_table.h"

namespace {
// Only its position ties a name to a value, so the order must follow TAlignment.
constexpr const char16_t* kListColumnAlignmentNames[] = {u"taLeftJustify", u"taRightJustify", u"taCenter"};
// In the order of TColumnType: ctText is 0 and ctImage is 1. A new type needs its name at the
// matching place.
constexpr const char16_t* kListColumnTypeNames[] = {u"ctText", u"ctImage"};
}  // namespace

namespace multicolumn {

// The defaults repeat the initial values in the class and must change together with them. A value
// equal to its default can be left out when written: if FWidth began at 100 while the default
// stayed 80, a column of width 80 would come back 100 wide.
const TPropertyTable& TDropDownColumn::PublishedProperties() const {
  using C = TDropDownColumn;
  using P = TPropertyOf<C>;
  static const TPropertyTable table(
      TCollectionItem::PublishedProperties(),
      {P::Text(u"Header", &C::Header, &C::SetHeader), P::Integer(u"Width", &C::Width, &C::SetWidth, {.Default = 80}),
       P::Boolean(u"AutoSize", &C::AutoSize, &C::SetAutoSize, {.Default = false}),
       P::Enumeration(u"Alignment", &C::Alignment, &C::SetAlignment, kListColumnAlignmentNames,
                      {.Default = taLeftJustify}),
       ColorProperty<C>(u"Color", &C::Color, &C::SetColor, {.Default = 0xFFFFFF}),
       P::Enumeration(u"ColumnType", &C::ColumnType, &C::SetColumnType, kListColumnTypeNames, {.Default = ctText}),
       P::Object(u"Font", &C::Font, &C::SetFont),
       P::Boolean(u"Wordwrap", &C::Wordwrap, &C::SetWordwrap, {.Default = false}),
       P::Boolean(u"Ellipsis", &C::Ellipsis, &C::SetEllipsis, {.Default = false})});
  // The table is built on the first call and lives on as a static, so the reference stays valid
  // and another class's table can extend it.
  return table;
}

// The default of -1 matches FImageIndex's initial value and means no image, as the list draws
// images from index 0 up. Text is set through SetText, which copies the strings into the item's
// own list.
const TPropertyTable& TDropDownItem::PublishedProperties() const {
  using I = TDropDownItem;
  using P = TPropertyOf<I>;
  static const TPropertyTable table(TCollectionItem::PublishedProperties(),
                                    {P::Integer(u"ImageIndex", &I::ImageIndex, &I::SetImageIndex, {.Default = -1}),
                                     P::Object(u"Text", &I::Text, &I::SetText)});
  return table;
}

}  // namespace multicolumn

// Values go in through the setters, so they have the same effects as calls from code. SetItemIndex
// ignores an index at or beyond the item count: an ItemIndex of 2 set before the items would be
// lost. It also puts the chosen item's lookup text into the edit.
const TPropertyTable& TDazMultiColumnDropDown::PublishedProperties() const {
  using M = TDazMultiColumnDropDown;
  using P = TPropertyOf<M>;
  // The base's properties are passed on first and this class's are added to them. Objects such as
  // Columns, Items and HeaderFont carry no default here, while most plain values do; a default has
  // to equal what a new drop-down starts with.
  static const TPropertyTable table(
      TDazCustomDropDown::PublishedProperties(),
      {P::Integer(u"DropDownHeight", &M::DropDownHeight, &M::SetDropDownHeight, {.Default = 200}),
       P::Object(u"Columns", &M::Columns, &M::SetColumns),
       // The items before the index that picks one of them.
       P::Object(u"Items", &M::Items, &M::SetItems),
       P::Integer(u"ItemIndex", &M::ItemIndex, &M::SetItemIndex, {.Default = -1}),
       P::Integer(u"LookupColumn", &M::LookupColumn, &M::SetLookupColumn, {.Default = 0}),
       ColorProperty<M>(u"HeaderColor", &M::HeaderColor, &M::SetHeaderColor, {.Default = 0xFFFFFF}),
       ColorProperty<M>(u"HeaderColorTo", &M::HeaderColorTo, &M::SetHeaderColorTo, {.Default = 0x808080}),
       P::Integer(u"HeaderHeight", &M::HeaderHeight, &M::SetHeaderHeight, {.Default = 25}),
       P::Object(u"HeaderFont", &M::HeaderFont, &M::SetHeaderFont),
       // The style preset applied at construction sets the line colours: always written.
       ColorProperty<M>(u"LineColor", &M::LineColor, &M::SetLineColor),
       ColorProperty<M>(u"FixedLineColor", &M::FixedLineColor, &M::SetFixedLineColor),
       ColorProperty<M>(u"SelectionTextColor", &M::SelectionTextColor, &M::SetSelectionTextColor, {.Default = 0}),
       P::Boolean(u"ColumnSizing", &M::ColumnSizing, &M::SetColumnSizing, {.Default = false}),
       P::Boolean(u"ColumnSizeWithDropDown", &M::ColumnSizeWithDropDown, &M::SetColumnSizeWithDropDown,
                  {.Default = true}),
       P::Boolean(u"DropDownAutoWidth", &M::DropDownAutoWidth, &M::SetDropDownAutoWidth, {.Default = true}),
       P::Integer(u"DropDownRowHeight", &M::DropDownRowHeight, &M::SetDropDownRowHeight, {.Default = 22}),
       P::Boolean(u"CaseSensitive", &M::CaseSensitive, &M::SetCaseSensitive, {.Default = false})});
  return table;
}
