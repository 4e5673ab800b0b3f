#include "controls/dropdown/timepicker/daz_time_picker_drop_down.h"

#include "controls/dropdown/timepicker/time_text.h"
#include "platform/rtl/date_time.h"
#include "platform/rtl/format_settings.h"
#include "platform/ui/controls/edits/edit_messages.h"
#include "platform/ui/windowing/keyboard.h"

namespace {

enum TTimePart { tpHour, tpMinute, tpSecond };

}  // namespace

TDazTimePickerDropDown::TDazTimePickerDropDown(TComponent* AOwner)
    : TDazCustomDropDown(AOwner),
      FWatchAppearance(std::make_unique<TWatchAppearance>()),
      FWatchSettings(std::make_unique<TWatchSettings>()) {
  // The base applied its default style before the clock's appearance
  // existed: its clock colours are put in now.
  ApplyWatchComponentStyle(*FWatchAppearance, GetComponentStyle());
  FWatchAppearance->OnChange = [](TObject*) {};
  CompleteCreation();
  SetEditorEnabled(false);
  SetDropDownEnabled(true);
  FInternalCall = true;
  ApplyEditMask();
  AssignEditText(FormatTimeText(0, 0, 0));
  FInternalCall = false;
  DropDownHeader()->SetVisible(false);
  DropDownFooter()->SetVisible(false);
}

TDazTimePickerDropDown::~TDazTimePickerDropDown() = default;

char16_t TDazTimePickerDropDown::Separator() const { return FormatSettings.TimeSeparator; }

void TDazTimePickerDropDown::ApplyEditMask() { SetEditMask(TimeEditMask(FShowSeconds, Separator())); }

String TDazTimePickerDropDown::FormatTimeText(uint16_t hour, uint16_t minute, uint16_t second) const {
  return ::FormatTimeText(hour, minute, second, FShowSeconds, Separator());
}

void TDazTimePickerDropDown::SetTime(TDateTime value) {
  if (value == FTime) return;
  FTime = value;
  uint16_t hour, minute, second, millisecond;
  DecodeTime(TimeOfDay(FTime), hour, minute, second, millisecond);
  // The text follows the time; reading it back would drop the seconds of a
  // text without them. Like every assigned text, it reaches the edit's change
  // handling (OnChange); the time's own event does not fire.
  FInternalCall = true;
  AssignEditText(FormatTimeText(hour, minute, second));
  FInternalCall = false;
}

void TDazTimePickerDropDown::SetShowSeconds(bool value) {
  if (value == FShowSeconds) return;
  FShowSeconds = value;
  const TDateTime time = FTime;
  FInternalCall = true;
  SetEditMask(u"");
  AssignEditText(u"");
  ApplyEditMask();
  FInternalCall = false;
  // Made to differ, so that writing the time rewrites the text in the new format.
  FTime = time + 1;
  SetTime(time);
}

void TDazTimePickerDropDown::SetPart(int partIndex, uint8_t value) {
  uint16_t parts[3], millisecond;
  DecodeTime(TimeOfDay(FTime), parts[tpHour], parts[tpMinute], parts[tpSecond], millisecond);
  const uint16_t limit = partIndex == tpHour ? 24 : 60;
  if (value == parts[partIndex] || value >= limit) return;
  parts[partIndex] = value;
  SetTime(EncodeTime(parts[tpHour], parts[tpMinute], parts[tpSecond], millisecond));
  if (OnTimeChange) OnTimeChange(this);
}

void TDazTimePickerDropDown::SetHourPart(uint8_t value) { SetPart(tpHour, value); }
void TDazTimePickerDropDown::SetMinutePart(uint8_t value) { SetPart(tpMinute, value); }
void TDazTimePickerDropDown::SetSecondPart(uint8_t value) { SetPart(tpSecond, value); }

// Keys.

void TDazTimePickerDropDown::KeyDown(WORD& Key, TShiftState Shift) { HandleKeyDown(Key, Shift); }

void TDazTimePickerDropDown::HandleKeyDown(WORD& Key, TShiftState Shift) {
  TDazCustomDropDown::HandleKeyDown(Key, Shift);
  if (GetKeyState(VK_MENU) < 0 || Shift.Contains(ssAlt) || Shift.Contains(ssCtrl)) return;
  StepPartUnderCaret(Key);
}

void TDazTimePickerDropDown::Dispatch(TMessage& Message) {
  // With the editor off the edit's own key handling does not run; the
  // stepping still does.
  const bool stepAfterwards = Message.Msg == WM_KEYDOWN && !EditorEnabled();
  const auto key = static_cast<WORD>(Message.WParam);
  TDazCustomDropDown::Dispatch(Message);
  if (stepAfterwards && GetKeyState(VK_MENU) >= 0 && GetKeyState(VK_CONTROL) >= 0) StepPartUnderCaret(key);
}

void TDazTimePickerDropDown::StepPartUnderCaret(WORD key) {
  if (key != VK_UP && key != VK_DOWN) return;
  const String text = Text();
  const char16_t separator = Separator();
  const size_t first = text.find(separator);
  if (first == String::npos) return;
  const int32_t selStart = SelStart();
  // 1-based positions, as the caret counts: 0 is before the first character.
  const auto p1 = static_cast<int32_t>(first + 1);
  const size_t second = text.find(separator, first + 1);
  const int32_t p2 = second == String::npos ? 0 : static_cast<int32_t>(second - first);
  int partIndex = tpMinute;
  if (selStart < p1)
    partIndex = tpHour;
  else if (selStart - p1 >= p2 && FShowSeconds)
    partIndex = tpSecond;
  uint16_t parts[3], millisecond;
  DecodeTime(TimeOfDay(FTime), parts[tpHour], parts[tpMinute], parts[tpSecond], millisecond);
  const int limit = partIndex == tpHour ? 24 : 60;
  const int step = key == VK_UP ? -1 : 1;
  SetPart(partIndex, static_cast<uint8_t>((parts[partIndex] + step + limit) % limit));
  SetSelStart(selStart);
}

void TDazTimePickerDropDown::Change() {
  TDazCustomDropDown::Change();
  HandleTextChange();
}

void TDazTimePickerDropDown::HandleTextChange() {
  const String text = Text();
  if (text.empty() || FInternalCall) return;
  const auto parts = ParseTimeText(text, FShowSeconds, Separator());
  if (!parts) return;
  FTime = EncodeTime(parts->Hour, parts->Minute, parts->Second, 0);
  // A text that lacks digits ("1 :00") is shown as it was read.
  const String formatted = FormatTimeText(parts->Hour, parts->Minute, parts->Second);
  if (parts->Minute == 0 && parts->Second == 0 && formatted != text) {
    FInternalCall = true;
    AssignEditText(formatted);
    FInternalCall = false;
  }
}

void TDazTimePickerDropDown::SetComponentStyle(TZUVStyle AStyle) {
  TDazCustomDropDown::SetComponentStyle(AStyle);
  if (FWatchAppearance) ApplyWatchComponentStyle(*FWatchAppearance, AStyle);
}
