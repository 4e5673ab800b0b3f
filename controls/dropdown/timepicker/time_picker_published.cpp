// The time picker drop-down's published settings besides the drop-down's
// own, with the defaults its constructor sets.
#include "controls/dropdown/timepicker/daz_time_picker_drop_down.h"
#include "platform/rtl/streaming/property_table.h"

const TPropertyTable& TDazTimePickerDropDown::PublishedProperties() const {
  using T = TDazTimePickerDropDown;
  using P = TPropertyOf<T>;
  static const TPropertyTable table(
      TDazCustomDropDown::PublishedProperties(),
      {// The time is picked from the popup or typed into the mask, "hh:nn:ss".
       P::Integer(u"MaxLength", &T::MaxLength, &T::SetMaxLength, {.Default = 8}),
       P::Boolean(u"EditorEnabled", &T::EditorEnabled, &T::SetEditorEnabled, {.Default = false}),
       P::Boolean(u"DropDownEnabled", &T::DropDownEnabled, &T::SetDropDownEnabled, {.Default = true}),
       P::Float(u"Time", &T::Time, &T::SetTime),
       P::Boolean(u"ShowSeconds", &T::ShowSeconds, &T::SetShowSeconds, {.Default = true}),
       P::Boolean(u"ShowTimePicker", &T::ShowTimePicker, &T::SetShowTimePicker, {.Default = false}),
       P::Object(u"WatchAppearance", &T::WatchAppearance, &T::SetWatchAppearance),
       P::Object(u"WatchSettings", &T::WatchSettings, &T::SetWatchSettings),
       P::Boolean(u"ShowWatchAMPM", &T::ShowWatchAMPM, &T::SetShowWatchAMPM, {.Default = true}),
       P::Boolean(u"ShowWatchNumbers", &T::ShowWatchNumbers, &T::SetShowWatchNumbers, {.Default = true}),
       P::Boolean(u"Animation", &T::Animation, &T::SetAnimation, {.Default = true}),
       P::Integer(u"AnimationFactor", &T::AnimationFactor, &T::SetAnimationFactor, {.Default = 10})});
  return table;
}
