#pragma once
// `TMonthCalendar`: one month as a table of days under a title with the
// month's name, buttons for the month before and after, and a line with
// today's date below.
//
// The mouse: a click on a title button shows the month before or after; a
// click on a day selects it (a day of a neighbouring month also turns the
// page); a click on the line of today selects today. Keys: Left/Right move
// the selection a day, Up/Down a week, Page Up/Page Down a month (the day
// kept where the month has it, else its last day), Home/End to the month's
// first and last day. Every change of the date fires OnChange; a day chosen
// by a click or by Enter fires OnSelect after it.
//
// A range (MinDate, MaxDate; 0 = no limit) keeps the selection inside it: keys
// stop at its ends, days outside it are grey and take no clicks. The window's
// style bits are read as the calendar draws and answers clicks, so they can be
// changed on a calendar that is already shown: MCS_WEEKNUMBERS adds a column of
// week numbers (week 1 holds the 1st of January, weeks start on Sunday),
// MCS_NOTODAYCIRCLE leaves today unframed, MCS_NOTODAY hides the line of today.
// MCM_GETMINREQRECT answers the size these choices need. With visual styles
// the title buttons are the style's left and right "spin" arrows.
#include "platform/rtl/date_time_type.h"
#include "platform/ui/components/custom_control.h"

enum : DWORD { MCS_WEEKNUMBERS = 0x04, MCS_NOTODAYCIRCLE = 0x08, MCS_NOTODAY = 0x10 };
enum : UINT { MCM_FIRST = 0x1000, MCM_GETMINREQRECT = MCM_FIRST + 9 };

class TMonthCalendar : public TCustomControl {
 public:
  explicit TMonthCalendar(TComponent* AOwner);

  // The selected day (no time of day).
  TDateTime Date() const { return FDate; }
  void SetDate(TDateTime value);
  // The month shown, which holds the selected day unless paged away from it.
  uint16_t ShownYear() const { return FShownYear; }
  uint16_t ShownMonth() const { return FShownMonth; }
  // Shows the month delta months away (the selection stays).
  void ShowMonth(int32_t delta);
  // Hides the line with today's date.
  bool ShowToday() const { return FShowToday; }
  void SetShowToday(bool value);
  // The days that can be selected (0 = no limit at that end).
  TDateTime MinDate() const { return FMinDate; }
  TDateTime MaxDate() const { return FMaxDate; }
  void SetRange(TDateTime minDate, TDateTime maxDate);
  bool InRange(TDateTime day) const;

  // Where things are, in client coordinates: the title's buttons, a day's cell
  // (the first cell shows the day FirstShownDay) and the line of today.
  TRect PrevButtonRect() const;
  TRect NextButtonRect() const;
  TRect DayRect(TDateTime day) const;
  TRect TodayRect() const;
  TDateTime FirstShownDay() const;
  // The week number shown beside a row (0–5) of the month shown.
  int32_t WeekNumberOfRow(int32_t row) const;
  // The size the calendar needs with its current style.
  TSize MinSize() const;

  TNotifyEvent OnChange;
  TNotifyEvent OnSelect;

  void KeyDown(WORD& Key, TShiftState Shift) override;
  void Dispatch(TMessage& Message) override;

 protected:
  void Paint() override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) override;

 private:
  // Selects a day (moved into the range) and shows its month; fires OnChange
  // when it changed.
  void Select(TDateTime day);
  void ChooseAndSelect(TDateTime day);
  bool HasStyle(DWORD style) const;
  bool TodayLineShown() const { return FShowToday && !HasStyle(MCS_NOTODAY); }
  // Left edge of the day columns (right of the week numbers).
  int32_t DaysLeft() const;

  TDateTime FDate = 0;
  uint16_t FShownYear = 1899, FShownMonth = 12;
  bool FShowToday = true;
  TDateTime FMinDate = 0, FMaxDate = 0;
};
