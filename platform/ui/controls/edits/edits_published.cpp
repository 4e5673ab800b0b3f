// The published properties of one-line edits and memos.
#include "platform/ui/components/control_properties.h"
#include "platform/ui/controls/edits/custom_edit.h"
#include "platform/ui/controls/edits/edit_properties.h"
#include "platform/ui/controls/edits/memo.h"

namespace {
// The array holds names without values, so a name is tied to its enumerator by position alone:
// ecNormal is at 0, ecUpperCase at 1, ecLowerCase at 2. Keep that order when changing either side.
constexpr const char16_t* kEditCharCaseNames[] = {u"ecNormal", u"ecUpperCase", u"ecLowerCase"};
// The same rule of position holds here, with ssNone at 0 and ssBoth at 3.
constexpr const char16_t* kMemoScrollStyleNames[] = {u"ssNone", u"ssHorizontal", u"ssVertical", u"ssBoth"};
}  // namespace

// The table is a function-local static: the first call builds it and later calls return the same
// object, whichever edit they are made on. ControlProperties(*this) therefore runs once, with the
// first instance that asks, so nothing in the table may depend on the state of a single control.
const TPropertyTable& TEdit::PublishedProperties() const {
  using C = TEdit;
  using P = TPropertyOf<C>;
  namespace cp = control_properties;
  namespace ep = edit_properties;
  static const TPropertyTable table(
      ControlProperties(*this),
      {cp::Align(),
       cp::Anchors(),
       ep::AutoSelect(),
       cp::AutoSize(true),
       ep::BorderStyle(),
       P::Enumeration(u"CharCase", &C::CharCase, &C::SetCharCase, kEditCharCaseNames, {.Default = ecNormal}),
       cp::Color(clWindow),
       cp::Ctl3D(),
       cp::DragCursor(),
       cp::DragMode(),
       cp::Enabled(),
       cp::Font(),
       P::Boolean(u"HideSelection", &C::HideSelection, &C::SetHideSelection, {.Default = true}),
       ep::MaxLength(),
       P::Boolean(u"NumbersOnly", &C::NumbersOnly, &C::SetNumbersOnly, {.Default = false}),
       cp::ParentColor(false),
       cp::ParentCtl3D(),
       cp::ParentFont(),
       cp::ParentShowHint(),
       P::Integer(u"PasswordChar", &C::PasswordChar, &C::SetPasswordChar, {.Default = 0}),
       cp::PopupMenu(),
       ep::ReadOnly(),
       cp::ShowHint(),
       cp::TabOrder(),
       cp::TabStop(true),
       cp::Text(),
       cp::Visible()});
  return table;
}

// Built once like the table of TEdit, and under the same restriction on per-instance state. A memo
// leaves out AutoSelect, AutoSize, CharCase, NumbersOnly, PasswordChar and Text, and adds Lines,
// ScrollBars, WantReturns, WantTabs and WordWrap.
const TPropertyTable& TMemo::PublishedProperties() const {
  using C = TMemo;
  using P = TPropertyOf<C>;
  namespace cp = control_properties;
  namespace ep = edit_properties;
  // The text is written as Lines.
  static const TPropertyTable table(
      ControlProperties(*this),
      {cp::Align(),
       cp::Anchors(),
       ep::BorderStyle(),
       cp::Color(clWindow),
       cp::Ctl3D(),
       cp::DragCursor(),
       cp::DragMode(),
       cp::Enabled(),
       cp::Font(),
       P::Boolean(u"HideSelection", &C::HideSelection, &C::SetHideSelection, {.Default = true}),
       P::Object(u"Lines", &C::Lines, &C::SetLines),
       ep::MaxLength(),
       cp::ParentColor(false),
       cp::ParentCtl3D(),
       cp::ParentFont(),
       cp::ParentShowHint(),
       cp::PopupMenu(),
       ep::ReadOnly(),
       P::Enumeration(u"ScrollBars", &C::ScrollBars, &C::SetScrollBars, kMemoScrollStyleNames, {.Default = ssNone}),
       cp::ShowHint(),
       cp::TabOrder(),
       cp::TabStop(true),
       cp::Visible(),
       P::Boolean(u"WantReturns", &C::WantReturns, &C::SetWantReturns, {.Default = true}),
       P::Boolean(u"WantTabs", &C::WantTabs, &C::SetWantTabs, {.Default = false}),
       P::Boolean(u"WordWrap", &C::WordWrap, &C::SetWordWrap, {.Default = true})});
  // The reference stays valid after this control is destroyed, because the static table does not
  // belong to it.
  return table;
}
