// The popup of the time picker drop-down: the clock on a panel, the time
// picker under it, the keys reaching them, and closing or cancelling.
#include "controls/dropdown/popup/drop_down_form.h"
#include "controls/dropdown/timepicker/daz_time_picker_drop_down.h"
#include "controls/dropdown/timepicker/time_text.h"
#include "platform/ui/controls/containers/panel.h"
#include "platform/ui/controls/dates/date_time_picker.h"
#include "platform/ui/windowing/keyboard.h"

namespace {

constexpr int32_t kClockSize = 170;
constexpr int32_t kPanelCreationHeight = 180;

// The keys that move within the popup's controls rather than reaching the edit.
bool IsPopupNavigationKey(WORD key, TShiftState shift) {
  return !shift.Contains(ssAlt) && (key == VK_PRIOR || key == VK_NEXT || key == VK_UP || key == VK_DOWN);
}

}  // namespace

void TDazTimePickerDropDown::CreateDropDownForm() {
  TDazCustomDropDown::CreateDropDownForm();
  CreateClock();
}

void TDazTimePickerDropDown::CreateClock() {
  if (!FPanelCtrl) {
    FPanelCtrl = new TPanel(this);
    FPanelCtrl->SetParent(DropDownForm());
    FPanelCtrl->SetBevelOuter(bvNone);
    FPanelCtrl->SetBevelInner(bvNone);
    FPanelCtrl->SetBorderWidth(0);
    FPanelCtrl->SetShowCaption(false);
    FPanelCtrl->SetBounds(0, 0, FPanelCtrl->Width(), kPanelCreationHeight);
  }
  if (!FDazWatch) {
    FDazWatch = new TDazWatch(this);
    FDazWatch->SetParent(FPanelCtrl);
    FDazWatch->SetAlign(alClient);
  }
  SetDropDownControl(FPanelCtrl);
}

void TDazTimePickerDropDown::BeforeDropDown() {
  TDazCustomDropDown::BeforeDropDown();
  // What a cancel puts back.
  FTimeAtOpening = FTime;
  FInternalCall = true;
  SetText(Text());
  FInternalCall = false;
  if (!FPanelCtrl) return;
  DropDownForm()->SetCancelOnDeActivate(false);
  FPanelCtrl->SetColor(DropDownColor());
  FDazWatch->SetAppearance(FWatchAppearance.get());
  FDazWatch->SetSettings(FWatchSettings.get());
  FDazWatch->SetShowAMPM(FShowWatchAMPM);
  FDazWatch->SetShowNumbers(FShowWatchNumbers);
  FDazWatch->SetAnimation(FAnimation);
  FDazWatch->SetAnimationFactor(FAnimationFactor);
  FDazWatch->OnChange = nullptr;
  if (!FWatchSettings->Auto()) FDazWatch->SetTime(FTime);
  FDazWatch->OnChange = [this](TObject*) { WatchChanged(); };
  int32_t panelHeight = kClockSize;
  if (FShowTimePicker) {
    ShowPickerUnderClock();
    panelHeight += FDateTimePicker->Height();
  } else if (FDateTimePicker) {
    FDateTimePicker->SetVisible(false);
  }
  // Handed over anew, so that the popup is sized from the panel's new size.
  SetDropDownControl(nullptr);
  FPanelCtrl->SetAlign(alNone);
  FPanelCtrl->SetBounds(0, 0, kClockSize, panelHeight);
  SetDropDownControl(FPanelCtrl);
}

void TDazTimePickerDropDown::ShowPickerUnderClock() {
  if (!FDateTimePicker) {
    FDateTimePicker = new TDateTimePicker(this);
    FDateTimePicker->SetParent(FPanelCtrl);
    FDateTimePicker->SetKind(dtkTime);
  }
  FDateTimePicker->OnChange = nullptr;
  FDateTimePicker->SetAlign(alBottom);
  FDateTimePicker->SetVisible(true);
  FDateTimePicker->SetTime(FTime);
  FDateTimePicker->BringToFront();
  FDateTimePicker->OnChange = [this](TObject*) { TimePickerChanged(); };
  FDateTimePicker->OnKeyDown = [this](TObject*, WORD& key, TShiftState shift) { DropDownControlKeyDown(key, shift); };
  FDateTimePicker->OnKeyPress = [this](TObject*, char16_t& key) { DropDownControlKeyPress(key); };
  FDateTimePicker->OnKeyUp = [this](TObject*, WORD& key, TShiftState shift) { DropDownControlKeyUp(key, shift); };
  FDateTimePicker->SetFormat(FShowSeconds ? u"HH:mm:ss" : u"HH:mm");
}

void TDazTimePickerDropDown::WatchChanged() {
  const TDateTime clockTime = FDazWatch->Time();
  if (FDateTimePicker && FShowTimePicker && FDateTimePicker->Time() != clockTime) {
    FDateTimePicker->SetTime(clockTime);
    if (OnTimeChange) OnTimeChange(this);
  }
  SetTime(TimeOfDay(clockTime));
}

void TDazTimePickerDropDown::TimePickerChanged() {
  if (FDateTimePicker && FDazWatch && !FWatchSettings->Auto()) FDazWatch->SetTime(TimeOfDay(FDateTimePicker->Time()));
}

void TDazTimePickerDropDown::CloseDropDownForm(bool CancelChanges) {
  if (!DroppedDown()) return;
  // A cancelled hand stops where it started, with no change announced on the
  // way; the hiding below then finds no hand moving.
  if (CancelChanges && FDazWatch) FDazWatch->SetTime(FTimeAtOpening);
  TDazCustomDropDown::CloseDropDownForm(CancelChanges);
  if (!FDazWatch) return;
  if (CancelChanges) {
    // The text put back may not hold the seconds; the time from before the
    // opening is restored whole.
    SetTime(FTimeAtOpening);
  } else {
    SetTime(TimeOfDay(FDazWatch->Time()));
  }
}

void TDazTimePickerDropDown::DropDownFormHidden() {
  TDazCustomDropDown::DropDownFormHidden();
  if (!FDazWatch) return;
  // The time chosen is where a hand still on its way is going.
  FDazWatch->FinishAnimation();
  SetTime(TimeOfDay(FDazWatch->Time()));
}

void TDazTimePickerDropDown::DropDownFormKeyDown(WORD& Key, TShiftState Shift) {
  if (!IsPopupNavigationKey(Key, Shift)) TDazCustomDropDown::DropDownFormKeyDown(Key, Shift);
  if (DropDownForm() && DropDownForm()->Visible() && FDazWatch) FDazWatch->HandleKey(Key);
}

void TDazTimePickerDropDown::DropDownFormKeyUp(WORD& Key, TShiftState Shift) {
  if (!IsPopupNavigationKey(Key, Shift)) TDazCustomDropDown::DropDownFormKeyUp(Key, Shift);
}

void TDazTimePickerDropDown::DropDownControlKeyDown(WORD& Key, TShiftState Shift) {
  if (!IsPopupNavigationKey(Key, Shift)) TDazCustomDropDown::DropDownControlKeyDown(Key, Shift);
}

void TDazTimePickerDropDown::DropDownControlKeyUp(WORD& Key, TShiftState Shift) {
  if (!IsPopupNavigationKey(Key, Shift)) TDazCustomDropDown::DropDownControlKeyUp(Key, Shift);
}
