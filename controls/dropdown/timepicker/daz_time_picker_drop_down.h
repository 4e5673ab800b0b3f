#pragma once
// `TDazTimePickerDropDown`: a masked edit holding a time of day, shown as
// two-digit hours, minutes and (by default) seconds joined by the locale's
// time separator. Up and Down step the part under the caret with
// wrap-around; typed text is read back into Time once it is complete and
// valid. The popup shows an analogue clock and, on request, a time picker
// below it; clock, picker and text follow each other while it is open.
#include <memory>

#include "controls/dropdown/edit/daz_custom_drop_down.h"
#include "controls/watch/daz_watch.h"
#include "platform/rtl/date_time_type.h"

class TDateTimePicker;
class TPanel;

class TDazTimePickerDropDown : public TDazCustomDropDown {
 public:
  explicit TDazTimePickerDropDown(TComponent* AOwner);
  const TPropertyTable& PublishedProperties() const override;
  ~TDazTimePickerDropDown() override;

  // Only the fraction of the day counts. Writing a different value rewrites
  // the text, without parsing it back and without events.
  TDateTime Time() const { return FTime; }
  void SetTime(TDateTime value);
  // Re-masks the edit and rewrites the text; Time keeps its seconds.
  bool ShowSeconds() const { return FShowSeconds; }
  void SetShowSeconds(bool value);
  bool ShowTimePicker() const { return FShowTimePicker; }
  void SetShowTimePicker(bool value) { FShowTimePicker = value; }
  TWatchAppearance* WatchAppearance() const { return FWatchAppearance.get(); }
  void SetWatchAppearance(TWatchAppearance* value) { FWatchAppearance->Assign(value); }
  TWatchSettings* WatchSettings() const { return FWatchSettings.get(); }
  void SetWatchSettings(TWatchSettings* value) { FWatchSettings->Assign(value); }
  // Handed to the clock at each opening.
  bool ShowWatchAMPM() const { return FShowWatchAMPM; }
  void SetShowWatchAMPM(bool value) { FShowWatchAMPM = value; }
  bool ShowWatchNumbers() const { return FShowWatchNumbers; }
  void SetShowWatchNumbers(bool value) { FShowWatchNumbers = value; }
  bool Animation() const { return FAnimation; }
  void SetAnimation(bool value) { FAnimation = value; }
  int32_t AnimationFactor() const { return FAnimationFactor; }
  void SetAnimationFactor(int32_t value) { FAnimationFactor = value; }

  // The hours and minutes (and seconds with ShowSeconds) as the edit shows them.
  String FormatTimeText(uint16_t hour, uint16_t minute, uint16_t second) const;
  // A different value in range rebuilds Time with that part and fires
  // OnTimeChange; anything else is ignored.
  void SetHourPart(uint8_t value);
  void SetMinutePart(uint8_t value);
  void SetSecondPart(uint8_t value);
  // The edit's key-down handling (also for keys a grid editor passes on):
  // the base's, then Up and Down step the part under the caret.
  void HandleKeyDown(WORD& Key, TShiftState Shift);
  // Reads a complete, valid text back into Time.
  void HandleTextChange();

  void SetComponentStyle(TZUVStyle AStyle) override;

  TDazWatch* Watch() const { return FDazWatch; }
  TPanel* PanelCtrl() const { return FPanelCtrl; }
  // The time picker under the clock; nil before the first opening with ShowTimePicker.
  TDateTimePicker* TimePicker() const { return FDateTimePicker; }

  // Closing keeps the clock's time; cancelling restores the time, text and
  // clock from before the opening.
  void CloseDropDownForm(bool CancelChanges) override;
  void Dispatch(TMessage& Message) override;

  // A key or the popup's time picker changed the time.
  TNotifyEvent OnTimeChange;

 protected:
  // The mask holds the time alone: prefix and suffix stay out of the text.
  bool ShowsPrefixAndSuffix() const override { return false; }
  void KeyDown(WORD& Key, TShiftState Shift) override;
  void Change() override;
  void CreateDropDownForm() override;
  void BeforeDropDown() override;
  void DropDownFormHidden() override;
  void DropDownFormKeyDown(WORD& Key, TShiftState Shift) override;
  void DropDownFormKeyUp(WORD& Key, TShiftState Shift) override;
  void DropDownControlKeyDown(WORD& Key, TShiftState Shift) override;
  void DropDownControlKeyUp(WORD& Key, TShiftState Shift) override;

 private:
  void CreateClock();
  void ShowPickerUnderClock();
  void WatchChanged();
  void TimePickerChanged();
  void StepPartUnderCaret(WORD key);
  void SetPart(int partIndex, uint8_t value);
  char16_t Separator() const;
  void ApplyEditMask();

  std::unique_ptr<TWatchAppearance> FWatchAppearance;
  std::unique_ptr<TWatchSettings> FWatchSettings;
  TDateTime FTime = 0;
  TDateTime FTimeAtOpening = 0;
  bool FShowSeconds = true;
  bool FShowTimePicker = false;
  bool FShowWatchAMPM = true;
  bool FShowWatchNumbers = true;
  bool FAnimation = true;
  int32_t FAnimationFactor = 10;
  bool FInternalCall = false;
  TDazWatch* FDazWatch = nullptr;
  TPanel* FPanelCtrl = nullptr;
  TDateTimePicker* FDateTimePicker = nullptr;
};
