// The published settings of the track-bar and memo drop-downs besides the
// drop-down's own, with the defaults their constructors set.
#include "controls/dropdown/editors/memo_drop_down.h"
#include "controls/dropdown/editors/track_bar_drop_down.h"
#include "platform/ui/components/popup_menu.h"
#include "platform/rtl/streaming/property_table.h"

namespace {
// The MemoScrollBars entry gets these names without values beside them, so their order has to
// match the TScrollStyle enumerators.
constexpr const char16_t* kMemoDropDownScrollNames[] = {u"ssNone", u"ssHorizontal", u"ssVertical", u"ssBoth"};
}  // namespace

// The first four defaults repeat what the constructor sets; those from Min to PageSize repeat the
// field initialisers in the class. A default changed in one place has to be changed in the other.
const TPropertyTable& TDazTrackBarDropDown::PublishedProperties() const {
  using T = TDazTrackBarDropDown;
  using P = TPropertyOf<T>;
  // Built on the first call and shared by all instances; it holds member pointers, not values. Min
  // and Max stand before Position because a position written first could be clamped to the old
  // range: 50 would not fit into 0 to 10.
  static const TPropertyTable table(
      TDazCustomDropDown::PublishedProperties(),
      {P::Boolean(u"EditorEnabled", &T::EditorEnabled, &T::SetEditorEnabled, {.Default = false}),
       P::Boolean(u"DropDownEnabled", &T::DropDownEnabled, &T::SetDropDownEnabled, {.Default = true}),
       P::Boolean(u"ForceShadow", &T::ForceShadow, &T::SetForceShadow, {.Default = true}),
       P::Enumeration(u"EditType", &T::EditType, &T::SetEditType, kDropDownEditTypeNames, {.Default = etNumeric}),
       P::Integer(u"Min", &T::Min, &T::SetMin, {.Default = 0}),
       P::Integer(u"Max", &T::Max, &T::SetMax, {.Default = 10}),
       P::Integer(u"Position", &T::Position, &T::SetPosition, {.Default = 0}),
       P::Integer(u"Frequency", &T::Frequency, &T::SetFrequency, {.Default = 1}),
       P::Integer(u"PageSize", &T::PageSize, &T::SetPageSize, {.Default = 2})});
  return table;
}

const TPropertyTable& TDazMemoDropDown::PublishedProperties() const {
  using M = TDazMemoDropDown;
  using P = TPropertyOf<M>;
  // MemoText is written through SetMemoText, which copies into the list the control owns, so the
  // list pointer and its OnChange handler stay. MemoPopup goes through its writer too, which keeps
  // the free notification in step.
  static const TPropertyTable table(
      TDazCustomDropDown::PublishedProperties(),
      {P::Object(u"MemoText", &M::MemoText, &M::SetMemoText),
       P::Boolean(u"MemoReadOnly", &M::MemoReadOnly, &M::SetMemoReadOnly, {.Default = false}),
       P::Enumeration(u"MemoScrollBars", &M::MemoScrollBars, &M::SetMemoScrollBars, kMemoDropDownScrollNames,
                      {.Default = ssNone}),
       P::Component(u"MemoPopup", &M::MemoPopup, &M::SetMemoPopup),
       P::Boolean(u"AutoDrop", &M::AutoDrop, &M::SetAutoDrop, {.Default = false})});
  return table;
}
