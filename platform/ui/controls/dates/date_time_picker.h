#pragma once
// `TDateTimePicker`: a date or a time shown in fields that the user edits one
// at a time, with an optional check box and, for dates, a month calendar that
// drops down.
//
// The picker window part (what answers DTM_* and sends DTN_* to its parent):
// - fields come from Format in the picker syntax (see date_time_fields.h);
//   an empty Format means the locale's short date (kind date) or long time
//   (kind time). Left/Right move between fields, Up/Down step the current
//   field (wrapping within its range; the day kept within its month), digits
//   typed fill it and move on once it is complete. A click selects the field
//   under the mouse. With FieldAdvance off the digits typed wait, shown as
//   typed, until the field is complete; then the field takes them at once
//   and the caret stays (an owner moves it on): a value never passes through
//   the first digit of a two-digit entry.
// - with the check box, Space on it (or a click) turns it on and off; an
//   unchecked picker shows its text grey and reports GDT_NONE. Editing a
//   field checks it again.
// - a date picker (DateMode dmComboBox) drops its calendar down on a click
//   on its button, F4 or Alt+Down; while it is down the arrow and page keys
//   move the calendar's day, Enter takes it, Escape, F4 and Alt+Up close it.
//   A time picker and dmUpDown show up and down buttons that step the
//   current field.
// - every change by the user sends DTN_DATETIMECHANGE; dropping down and
//   closing send DTN_DROPDOWN and DTN_CLOSEUP. They come back to the picker
//   by reflection and fire OnChange, OnDropDown and OnCloseUp.
// MinDate and MaxDate (0 = no limit) bound the value: what code or the user
// sets outside them is moved to the nearer end, and the calendar offers only
// the days between them.
// Setting Kind recreates the window. The picker accepts child controls
// (another picker inside one, for example).
#include <memory>
#include <vector>

#include "platform/ui/components/custom_control.h"
#include "platform/ui/controls/dates/date_time_fields.h"

class TMonthCalendar;

struct SYSTEMTIME {
  uint16_t wYear = 0, wMonth = 0, wDayOfWeek = 0, wDay = 0;
  uint16_t wHour = 0, wMinute = 0, wSecond = 0, wMilliseconds = 0;
};

// GDT_* flags of DTM_GETSYSTEMTIME, DTM_SETSYSTEMTIME and DTN_DATETIMECHANGE.
enum : DWORD { GDT_VALID = 0, GDT_NONE = 1 };
constexpr LRESULT GDT_ERROR = -1;

enum : UINT {
  DTM_FIRST = 0x1000, DTM_GETSYSTEMTIME = DTM_FIRST + 1, DTM_SETSYSTEMTIME = DTM_FIRST + 2,
  DTM_GETMONTHCAL = DTM_FIRST + 8, DTM_CLOSEMONTHCAL = DTM_FIRST + 13, DTM_SETFORMATW = DTM_FIRST + 50
};

constexpr UINT DTN_CLOSEUP = static_cast<UINT>(-753);
constexpr UINT DTN_DROPDOWN = static_cast<UINT>(-754);
constexpr UINT DTN_DATETIMECHANGE = static_cast<UINT>(-759);

struct NMDATETIMECHANGE {
  NMHDR nmhdr;
  DWORD dwFlags = GDT_VALID;
  SYSTEMTIME st;
};

enum TDateTimeKind { dtkDate, dtkTime };
enum TDTDateMode { dmComboBox, dmUpDown };

class TDateTimePicker : public TCustomControl {
 public:
  explicit TDateTimePicker(TComponent* AOwner);
  ~TDateTimePicker() override;

  TDateTimeKind Kind() const { return FKind; }
  void SetKind(TDateTimeKind value);
  TDTDateMode DateMode() const { return FDateMode; }
  void SetDateMode(TDTDateMode value);
  // The whole value, its date (no time of day) and its time (no date).
  TDateTime DateTime() const { return FDateTime; }
  void SetDateTime(TDateTime value);
  TDateTime Date() const;
  void SetDate(TDateTime value);
  TDateTime Time() const;
  void SetTime(TDateTime value);
  TDateTime MinDate() const { return FMinDate; }
  void SetMinDate(TDateTime value);
  TDateTime MaxDate() const { return FMaxDate; }
  void SetMaxDate(TDateTime value);
  bool Checked() const { return FChecked; }
  void SetChecked(bool value);
  bool ShowCheckbox() const { return FShowCheckbox; }
  void SetShowCheckbox(bool value);
  const String& Format() const { return FFormat; }
  void SetFormat(const String& value);
  // On (the default): each digit typed goes into the field at once and a
  // complete field moves the caret on. Off: a field takes its digits when
  // complete (or when the caret leaves it) and the caret stays.
  bool FieldAdvance() const { return FFieldAdvance; }
  void SetFieldAdvance(bool value);
  // The value as shown.
  String Text() const;
  bool DroppedDown() const { return FCalendar != nullptr; }
  // The calendar while it is down, else nil.
  TMonthCalendar* Calendar() const { return FCalendar.get(); }
  // The field the keys act on (an index into the format's fields; -1 the
  // check box).
  int32_t CurrentField() const { return FCurrent; }

  // Where the parts are, in client coordinates.
  TRect CheckBoxRect();
  TRect ButtonRect();
  TRect FieldRect(int32_t index);

  // Drops the calendar down under the picker (over it near the work area's
  // bottom edge), in screen coordinates.
  void DropDown();
  void CloseUp();

  TNotifyEvent OnChange;
  TNotifyEvent OnDropDown;
  TNotifyEvent OnCloseUp;

  void Dispatch(TMessage& Message) override;
  void KeyDown(WORD& Key, TShiftState Shift) override;
  void KeyPress(char16_t& Key) override;

 protected:
  void CreateParams(TCreateParams& Params) override;
  void Paint() override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) override;
  void DoExit() override;
  virtual void Change();
  // The value the range allows: the nearer limit for one outside it.
  TDateTime Limited(TDateTime value) const;

 private:
  // The calendar's screen rectangle for its size.
  TRect CalendarPlace(TSize size);
  bool HasDropButton() const { return FKind == dtkDate && FDateMode == dmComboBox; }
  const std::vector<TDateField>& Fields() const { return FFields; }
  void RebuildFields();
  int32_t FirstEditable() const;
  // The next editable field in a direction, or the current one at the end.
  int32_t NextEditable(int32_t from, int32_t direction) const;
  void SelectField(int32_t index);
  // A change by the user: stores the value, checks the box, notifies.
  void UserChange(const TDateTimeParts& parts);
  void UserSetChecked(bool value);
  void Step(int32_t delta);
  void TypeDigit(int32_t digit);
  // A digit into a field that takes its digits when complete.
  void TypeHeldDigit(int32_t digit);
  // The digits held for the current field go into it (not a year's, which
  // counts only complete).
  void TakeHeldDigits();
  void NotifyParent(UINT code);
  void CalendarSelected();
  String FieldText(int32_t index) const;
  LRESULT GetSystemTime(SYSTEMTIME* st) const;
  LRESULT SetSystemTime(WPARAM flags, const SYSTEMTIME* st);
  // The button of a date picker (hot under the mouse, pressed while the
  // calendar is down) and the two of a time picker; the visual style's
  // "combobox" and "spin" parts when styles are on.
  void PaintDropButton(const TRect& button);
  void PaintUpDownButtons(const TRect& button);

  TDateTimeKind FKind = dtkDate;
  TDTDateMode FDateMode = dmComboBox;
  TDateTime FDateTime = 0;
  TDateTime FMinDate = 0, FMaxDate = 0;
  bool FChecked = true;
  bool FShowCheckbox = false;
  String FFormat;
  bool FFieldAdvance = true;
  std::vector<TDateField> FFields;
  int32_t FCurrent = 0;
  // Digits typed into the current field so far.
  int32_t FTyped = 0;
  int32_t FTypedCount = 0;
  std::unique_ptr<TMonthCalendar> FCalendar;
};
