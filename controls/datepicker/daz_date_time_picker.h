#pragma once
// `TDazDateTimePicker`: a date and a time of day in one control. For Kind
// dkDateTime the picker's own fields show the date and a second picker of
// time kind, attached inside its right part, shows the time; dkDate and dkTime
// use the picker alone. The attached time part exists only for dkDateTime:
// it is made when that kind is chosen (or a value is written for it) and
// freed when another kind is.
//
// Values keep whole seconds. DateTime reads the time of day from the time
// part; OnChange fires for edits in either part, OnTimeChange after it for
// the time part only; keys typed into the time part reach OnKeyDown. With
// the check box shown and cleared, the time part is disabled.
//
// With AutoTab on, completing a date field moves the caret to the next one,
// and completing the field the format ends with (the year for the locale's
// short format) moves the focus into the time part.
//
// An optional caption label sits beside the picker (the positions of the
// styled combo box) and follows its visibility and enabled state.
#include <memory>

#include "controls/datepicker/custom_date_time_picker.h"
#include "controls/datepicker/picker_types.h"
#include "platform/ui/controls/display/label.h"

class TDazDateTimePicker : public TCustomDateTimePicker {
 public:
  explicit TDazDateTimePicker(TComponent* AOwner);
  ~TDazDateTimePicker() override;

  TDazDateTimeKind Kind() const { return FKind; }
  void SetKind(TDazDateTimeKind value);
  // The date and the time of day, in whole seconds.
  TDateTime DateTime();
  virtual void SetDateTime(TDateTime value);
  // Reads the whole value the date part holds; writing keeps the time of day.
  TDateTime Date() const { return TDateTimePicker::DateTime(); }
  void SetDate(TDateTime value);
  // The time of day (from the time part for dkDateTime).
  TDateTime Time() const;
  void SetTime(TDateTime value);
  // The date part's format; TimeFormat is the time part's (and, for dkTime,
  // the picker's own).
  const String& TimeFormat() const { return FTimeFormat; }
  void SetTimeFormat(const String& value);
  void SetAutoTab(bool value) override;
  void SetBorderStyle(TBorderStyle value) override;
  // The time part's place depends on the look: it is laid out again.
  void SetMetroStyle(bool value) override;
  // A new limit that cuts the value off reaches the time part too.
  void SetMinDate(TDateTime value);
  void SetMaxDate(TDateTime value);
  // Clearing the check box disables the time part; showing a cleared one
  // does too, hiding it enables it.
  void SetChecked(bool value);
  void SetShowCheckbox(bool value);
  // The attached time part; nil unless the kind is dkDateTime.
  TCustomDateTimePicker* TimePicker() const { return FTimePicker; }

  // The caption label: made on the first caption.
  TLabel* PickerLabel() const { return FLabel; }
  String LabelCaption() const;
  void SetLabelCaption(const String& value);
  TFont* LabelFont() const { return FLabelFont.get(); }
  // Taken only while ParentFont is off.
  void SetLabelFont(TFont* value);
  int32_t LabelMargin() const { return FLabelMargin; }
  void SetLabelMargin(int32_t value);
  datepicker::TLabelPosition LabelPosition() const { return FLabelPosition; }
  void SetLabelPosition(datepicker::TLabelPosition value);
  bool LabelTransparent() const { return FLabelTransparent; }
  void SetLabelTransparent(bool value);
  bool LabelAlwaysEnabled() const { return FLabelAlwaysEnabled; }
  void SetLabelAlwaysEnabled(bool value);
  bool FocusLabel() const { return FFocusLabel; }
  void SetFocusLabel(bool value) { FFocusLabel = value; }

  bool SkipsOwnFrame() override { return false; }
  void SetParent(TWinControl* AParent) override;
  void SetBounds(int32_t ALeft, int32_t ATop, int32_t AWidth, int32_t AHeight) override;
  void KeyPress(char16_t& Key) override;
  void KeyDown(WORD& Key, TShiftState Shift) override;
  void Dispatch(TMessage& Message) override;

  // "1.2.0.0"; writing it changes nothing.
  String Version() const;
  void SetVersion(const String&) {}

  const TPropertyTable& PublishedProperties() const override;

  TNotifyEvent OnTimeChange;
  TNotifyEvent OnLabelClick;
  TNotifyEvent OnLabelDblClick;

 protected:
  virtual void DoChange();
  virtual void DoClick();
  void ShiftPartFocus() override;
  void CreateWnd() override;
  void Loaded() override;
  // The label or the time part freed elsewhere (with a parent) is forgotten.
  void Notification(TComponent* AComponent, TOperation Operation) override;

 private:
  // The time part is enabled: the picker is, with its check box ticked or without one.
  bool TimePartEnabled() const;
  // With the check box shown, the time part is enabled exactly when the picker is and the box is ticked.
  void FollowCheckBox();
  void CreateTimePicker();
  // A value outside the range keeps its time of day on the nearest day the
  // range allows, or takes the limit where that time is still outside it:
  // what the time part's time of day makes of a limited date, alike with a
  // time part or without one.
  TDateTime WithinRange(TDateTime value) const;
  // Brings the time part in line with the picker (and frees it for kinds without one).
  void UpdateTimePicker();
  void LayoutTimePicker();
  void TimePickerKeyDown(WORD& Key, TShiftState Shift);
  void HandleDateTimeChange(TMessage& Message);
  void SetLabelBold(bool bold);
  void LabelFontChanged();
  void PlaceLabel();

  TDazDateTimeKind FKind = dkDateTime;
  String FTimeFormat;
  // The date before the digit typed last.
  uint16_t Fy = 0, Fm = 0, Fd = 0;
  TLabel* FLabel = nullptr;
  std::unique_ptr<TFont> FLabelFont;
  datepicker::TLabelPosition FLabelPosition = datepicker::lpLeftTop;
  int32_t FLabelMargin = 4;
  bool FLabelTransparent = false;
  bool FFocusLabel = false;
  bool FLabelAlwaysEnabled = false;
  // The label takes the picker's font: ParentFont as it was at construction,
  // at the end of loading and after every change outside loading (a picker
  // made at run time never loads).
  bool FParentFnt = false;
  bool FFirstRun = true;
  // Keys from the time part reach OnKeyDown without moving the date fields.
  bool FKeyFromTimePart = false;
  TCustomDateTimePicker* FTimePicker = nullptr;
};
