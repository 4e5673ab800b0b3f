/*
 * Adds the automatic field advance to the metro picker. KeyPress notes the time and posts a
 * message behind the key, WndProc receives it, and ShiftPartFocus compares the new time with the
 * noted one before moving the caret.
 */
#include "controls/datepicker/custom_date_time_picker.h"

#include "controls/datepicker/shift_focus_message.h"
#include "platform/rtl/date_time.h"
#include "platform/rtl/streaming/property_table.h"
#include "platform/ui/windowing/message_queue.h"

namespace {
constexpr TPickerLookRules kRules{.ThemedStripInset = 4,
                                  .OutlineAfterButton = true,
                                  .ThinBorderNeedsBorderColor = false,
                                  .TracksMouseAtDesignTime = true};

bool IsDigit(char16_t key) { return key >= u'0' && key <= u'9'; }
}  // namespace

TCustomDateTimePicker::TCustomDateTimePicker(TComponent* AOwner)
    : TMetroDateTimePicker(AOwner, kRules, /*borderColor=*/0, /*ctl3D=*/false) {
  DTPShiftFocusMessage();
  SetFieldAdvance(false);
}

void TCustomDateTimePicker::SetAutoTab(bool value) { FAutoTab = value; }

void TCustomDateTimePicker::KeyPress(char16_t& Key) {
  if (!IsDigit(Key) || !FAutoTab) {
    TMetroDateTimePicker::KeyPress(Key);
    return;
  }
  // Must run before the base class sees the key. The qualified call reads this control's own value
  // and bypasses a subclass's DateTime.
  if (Kind() == dtkTime) DecodeTime(TDateTimePicker::DateTime(), Fh, Fm, Fs, Fms);
  TMetroDateTimePicker::KeyPress(Key);
  if (HandleAllocated()) PostMessage(Handle(), DTPShiftFocusMessage(), 0, 0);
}

void TCustomDateTimePicker::ShiftPartFocus() {
  if (Kind() != dtkTime) return;
  uint16_t h, m, s, ms;
  DecodeTime(TDateTimePicker::DateTime(), h, m, s, ms);
  // Typing 12 over the hour of 09:15 gives 12:15, so the caret moves; retyping 09 changes nothing
  // and it stays. Milliseconds are not compared.
  if (h != Fh || m != Fm || s != Fs) PostNextField();
}

void TCustomDateTimePicker::PostNextField() {
  if (HandleAllocated()) PostMessage(Handle(), WM_KEYDOWN, VK_RIGHT, 0);
}

void TCustomDateTimePicker::WndProc(TMessage& Message) {
  if (Message.Msg == DTPShiftFocusMessage()) ShiftPartFocus();
  // The posted message still goes on to the base class.
  TMetroDateTimePicker::WndProc(Message);
}

const TPropertyTable& TCustomDateTimePicker::PublishedProperties() const {
  using P = TPropertyOf<TCustomDateTimePicker>;
  static const TPropertyTable table(
      TMetroDateTimePicker::PublishedProperties(),
      {P::Boolean(u"AutoTab", &TCustomDateTimePicker::AutoTab, &TCustomDateTimePicker::SetAutoTab, {.Default = false}),
       P::Boolean(u"Ctl3D", &TCustomDateTimePicker::Ctl3D, &TCustomDateTimePicker::SetCtl3D, {.Default = false})});
  return table;
}
