// The published properties of list boxes, tree views and value lists.
#include "platform/ui/components/control_properties.h"
#include "platform/ui/controls/lists/list_box.h"
#include "platform/ui/controls/lists/tree_view.h"
#include "platform/ui/controls/lists/value_list_editor.h"

namespace {
// Only its position ties a name to its enumerator, from lbStandard at 0 to lbOwnerDrawVariable at
// 2, so a style added to or moved within TListBoxStyle needs the same change here.
constexpr const char16_t* kListBoxStyleNames[] = {u"lbStandard", u"lbOwnerDrawFixed", u"lbOwnerDrawVariable"};
constexpr const char16_t* kListBoxBorderStyleNames[] = {u"bsNone", u"bsSingle"};
// Shares the rule of the arrays above: order is meaning. The value list editor's ScrollBars
// property reads it, with ssBoth, the last name, as its default.
constexpr const char16_t* kValueListScrollStyleNames[] = {u"ssNone", u"ssHorizontal", u"ssVertical", u"ssBoth"};
// These names belong to a set, so each stands for one bit. The default 0b1 in the value list's
// table has just the first bit on, which is doColumnTitles.
constexpr const char16_t* kValueListDisplayOptionNames[] = {u"doColumnTitles"};
// Also names of set members; the default of 0 in the table below means that none of the four
// options is on.
constexpr const char16_t* kValueListKeyOptionNames[] = {u"keyEdit", u"keyAdd", u"keyDelete", u"keyUnique"};
}  // namespace

// Builds the table on the first call from that list and hands the same one to every later caller,
// so nothing in it may depend on the state of a single list. What varies has to be asked through
// the list passed in, as the Stored condition of ItemHeight does. The defaults repeat the initial
// values of the fields in list_box.h (lbStandard, bsSingle, ExtendedSelect true, MultiSelect and
// Sorted false); change both together. Style stands ahead of the otherwise alphabetical entries,
// and so before ItemHeight, whose Stored condition reads it.
const TPropertyTable& TListBox::PublishedProperties() const {
  using C = TListBox;
  using P = TPropertyOf<C>;
  namespace cp = control_properties;
  // A standard list's rows are as high as its font; the height is kept for the
  // owner-drawn styles only.
  static const TPropertyTable table(
      ControlProperties(*this),
      {P::Enumeration(u"Style", &C::Style, &C::SetStyle, kListBoxStyleNames, {.Default = lbStandard}),
       cp::Align(),
       cp::Anchors(),
       cp::BiDiMode(),
       P::Enumeration(u"BorderStyle", &C::BorderStyle, &C::SetBorderStyle, kListBoxBorderStyleNames,
                      {.Default = bsSingle}),
       cp::Color(clWindow),
       cp::Constraints(),
       cp::Ctl3D(),
       cp::DragCursor(),
       cp::DragMode(),
       cp::Enabled(),
       P::Boolean(u"ExtendedSelect", &C::ExtendedSelect, &C::SetExtendedSelect, {.Default = true}),
       cp::Font(),
       P::Integer(u"ItemHeight", &C::ItemHeight, &C::SetItemHeight,
                  {.Stored = [](C& list) { return list.Style() != lbStandard; }}),
       P::Object(u"Items", &C::Items, &C::SetItems),
       P::Boolean(u"MultiSelect", &C::MultiSelect, &C::SetMultiSelect, {.Default = false}),
       cp::ParentBiDiMode(),
       cp::ParentColor(false),
       cp::ParentCtl3D(),
       cp::ParentFont(),
       cp::ParentShowHint(),
       cp::PopupMenu(),
       cp::ShowHint(),
       P::Boolean(u"Sorted", &C::Sorted, &C::SetSorted, {.Default = false}),
       cp::TabOrder(),
       cp::TabStop(true),
       cp::Visible()});
  // The table is a function-local static, so the reference stays valid after the call.
  return table;
}

// Works like the list box's table: built once, then shared by all tree views. The defaults for
// Color and TabStop match what the TTreeView constructor sets, and have to be changed along with
// it.
const TPropertyTable& TTreeView::PublishedProperties() const {
  using C = TTreeView;
  using P = TPropertyOf<C>;
  namespace cp = control_properties;
  // The nodes are filled by the program; they are not part of a description.
  static const TPropertyTable table(ControlProperties(*this),
                                    {cp::Align(),
                                     cp::Anchors(),
                                     cp::Color(clWindow),
                                     cp::Ctl3D(),
                                     cp::DragCursor(),
                                     cp::DragMode(),
                                     cp::Enabled(),
                                     cp::Font(),
                                     P::Boolean(u"HotTrack", &C::HotTrack, &C::SetHotTrack, {.Default = false}),
                                     P::Integer(u"Indent", &C::Indent, &C::SetIndent, {.Default = 19}),
                                     cp::ParentColor(false),
                                     cp::ParentCtl3D(),
                                     cp::ParentFont(),
                                     cp::ParentShowHint(),
                                     cp::PopupMenu(),
                                     P::Boolean(u"ReadOnly", &C::ReadOnly, &C::SetReadOnly, {.Default = false}),
                                     P::Boolean(u"RowSelect", &C::RowSelect, &C::SetRowSelect, {.Default = false}),
                                     cp::ShowHint(),
                                     cp::TabOrder(),
                                     cp::TabStop(true),
                                     cp::Visible()});
  return table;
}

// Two kinds of object property appear here. Strings has a setter of its own, while TitleCaptions
// is set by a lambda that assigns the given lines to the list the editor already holds, so the
// editor keeps its own object.
const TPropertyTable& TValueListEditor::PublishedProperties() const {
  using C = TValueListEditor;
  using P = TPropertyOf<C>;
  namespace cp = control_properties;
  // Initialised once, on the first call; later calls skip the whole list of entries, and their own
  // object is not looked at.
  static const TPropertyTable table(
      ControlProperties(*this),
      {cp::Align(),
       cp::Anchors(),
       cp::Color(clWindow),
       cp::Ctl3D(),
       P::Integer(u"DefaultColWidth", &C::DefaultColWidth, &C::SetDefaultColWidth, {.Default = 150}),
       P::Integer(u"DefaultRowHeight", &C::DefaultRowHeight, &C::SetDefaultRowHeight, {.Default = 24}),
       P::Set(u"DisplayOptions", &C::DisplayOptions, &C::SetDisplayOptions, kValueListDisplayOptionNames,
              {.Default = 0b1}),
       cp::DragCursor(),
       cp::DragMode(),
       cp::Enabled(),
       cp::Font(),
       P::Integer(u"GridLineWidth", &C::GridLineWidth, &C::SetGridLineWidth, {.Default = 1}),
       P::Set(u"KeyOptions", &C::KeyOptions, &C::SetKeyOptions, kValueListKeyOptionNames, {.Default = 0}),
       cp::ParentColor(false),
       cp::ParentCtl3D(),
       cp::ParentFont(),
       cp::ParentShowHint(),
       cp::PopupMenu(),
       P::Enumeration(u"ScrollBars", &C::ScrollBars, &C::SetScrollBars, kValueListScrollStyleNames,
                      {.Default = ssBoth}),
       cp::ShowHint(),
       P::Object(u"Strings", &C::Strings, &C::SetStrings),
       cp::TabOrder(),
       cp::TabStop(true),
       P::Object(u"TitleCaptions", &C::TitleCaptions,
                 [](C& list, TStrings* titles) { list.TitleCaptions()->Assign(titles); }),
       cp::Visible()});
  return table;
}
