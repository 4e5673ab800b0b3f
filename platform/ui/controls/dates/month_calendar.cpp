/*
 * Computes and draws a month as six rows of seven days and turns keys and clicks into a new
 * selected day. FirstShownDay anchors the grid: painting, hit testing and week numbers count from
 * it, so they agree on where a day lies. A chosen day goes through Select, which moves it into the
 * range, and then SetDate, which stores it and fires OnChange. The month shown is kept apart from
 * the selection, so paging leaves FDate alone until SetDate joins the two again. Style bits are
 * read afresh at each use, so no layout is cached.
 */
#include "platform/ui/controls/dates/month_calendar.h"

#include <cmath>

#include "platform/graphics/frame_controls.h"
#include "platform/rtl/date_time.h"
#include "platform/rtl/format_settings.h"
#include "platform/rtl/number_format.h"
#include "platform/ui/themes/window_theme.h"
#include "platform/ui/windowing/window_messages.h"

namespace {
constexpr int32_t kCellWidth = 24;
constexpr int32_t kCellHeight = 16;
constexpr int32_t kTitleHeight = 22;
constexpr int32_t kDayNamesHeight = 18;
constexpr int32_t kTodayHeight = 18;
constexpr int32_t kMargin = 4;
// Six rows suffice for every month: at most 7 leading days plus 31 make 38 of the 42 cells.
constexpr int32_t kWeeks = 6;
constexpr int32_t kWeekNumberWidth = 20;

// Day of the week, 0 Sunday.
int32_t WeekDay(TDateTime day) { return (static_cast<int32_t>(std::floor(day)) % 7 + 7 + 6) % 7; }

// Counts in months since year 0 so that a step carries over the year. 31 January 2024 plus 1 gives
// index 24289, hence year 2024, month 2, and the day is cut to 29. A step out of the years 1 to
// 9999 returns the day unchanged.
TDateTime AddMonths(TDateTime day, int32_t delta) {
  uint16_t y, m, d;
  DecodeDate(day, y, m, d);
  int32_t index = y * 12 + (m - 1) + delta;
  uint16_t year = static_cast<uint16_t>(index / 12), month = static_cast<uint16_t>(index % 12 + 1);
  if (year < 1 || year > 9999) return day;
  return EncodeDate(year, month, std::min<uint16_t>(d, DaysInAMonth(year, month)));
}
}  // namespace

TMonthCalendar::TMonthCalendar(TComponent* AOwner) : TCustomControl(AOwner) {
  SetTabStop(true);
  SetColor(clWindow);
  // No window exists yet, so HasStyle answers false and the size is the one without week numbers:
  // 176 by 162. An owner that sets style bits later has to ask for the size again.
  TSize size = MinSize();
  SetBounds(0, 0, size.cx, size.cy);
  FDate = ::Date();
  uint16_t day;
  DecodeDate(FDate, FShownYear, FShownMonth, day);
}

bool TMonthCalendar::HasStyle(DWORD style) const {
  // Reading the style never creates the window.
  if (!HandleAllocated()) return false;
  HWND handle = const_cast<TMonthCalendar*>(this)->Handle();
  return (static_cast<DWORD>(GetWindowLong(handle, GWL_STYLE)) & style) != 0;
}

// The day columns start at 4, or at 24 with week numbers; drawing and hit testing both start from
// this value.
int32_t TMonthCalendar::DaysLeft() const { return kMargin + (HasStyle(MCS_WEEKNUMBERS) ? kWeekNumberWidth : 0); }

TSize TMonthCalendar::MinSize() const {
  return {DaysLeft() + 7 * kCellWidth + kMargin,
          kTitleHeight + kDayNamesHeight + kWeeks * kCellHeight + (TodayLineShown() ? kTodayHeight : 0) + 2 * kMargin};
}

// Limits lose their time of day, so the first and last day are allowed whole. They are stored
// before Select runs because Select reads them; moving the selection fires OnChange.
void TMonthCalendar::SetRange(TDateTime minDate, TDateTime maxDate) {
  FMinDate = minDate == 0 ? 0 : std::floor(minDate);
  FMaxDate = maxDate == 0 ? 0 : std::floor(maxDate);
  if (!InRange(FDate)) Select(FDate);
  Invalidate();
}

bool TMonthCalendar::InRange(TDateTime day) const {
  day = std::floor(day);
  return (FMinDate == 0 || day >= FMinDate) && (FMaxDate == 0 || day <= FMaxDate);
}

// Does not apply the range; Select does that before calling here. The page turns to the value's
// month even when the date is the same, which brings a paged-away calendar back without firing
// OnChange.
void TMonthCalendar::SetDate(TDateTime value) {
  value = std::floor(value);
  uint16_t d;
  DecodeDate(value, FShownYear, FShownMonth, d);
  if (value == FDate) {
    Invalidate();
    return;
  }
  FDate = value;
  Invalidate();
  if (OnChange) OnChange(this);
}

// December 2024 plus 1 gives index 24300, hence year 2025 and remainder 0, January. The range is
// not consulted, so months without a selectable day can be shown.
void TMonthCalendar::ShowMonth(int32_t delta) {
  int32_t index = FShownYear * 12 + (FShownMonth - 1) + delta;
  if (index / 12 < 1 || index / 12 > 9999) return;
  FShownYear = static_cast<uint16_t>(index / 12);
  FShownMonth = static_cast<uint16_t>(index % 12 + 1);
  Invalidate();
}

void TMonthCalendar::SetShowToday(bool value) {
  if (FShowToday == value) return;
  FShowToday = value;
  Invalidate();
}

TRect TMonthCalendar::PrevButtonRect() const { return {kMargin, kMargin + 2, kMargin + 18, kMargin + kTitleHeight - 4}; }

TRect TMonthCalendar::NextButtonRect() const {
  int32_t right = DaysLeft() + 7 * kCellWidth;
  return {right - 18, kMargin + 2, right, kMargin + kTitleHeight - 4};
}

// A month that starts on a Sunday gets a full row of the month before, so the first row always
// holds a neighbouring day to click. For September 2024 the first cell is 25 August.
TDateTime TMonthCalendar::FirstShownDay() const {
  TDateTime first = EncodeDate(FShownYear, FShownMonth, 1);
  int32_t lead = WeekDay(first);
  return first - (lead == 0 ? 7 : lead);
}

// Gives an empty rectangle for a day outside the 42 cells, which Paint relies on when the
// selection is on another page. Index 9 is column 2 of row 1.
TRect TMonthCalendar::DayRect(TDateTime day) const {
  int32_t index = static_cast<int32_t>(std::floor(day) - FirstShownDay());
  if (index < 0 || index >= 7 * kWeeks) return {};
  int32_t left = DaysLeft() + (index % 7) * kCellWidth;
  int32_t top = kMargin + kTitleHeight + kDayNamesHeight + (index / 7) * kCellHeight;
  return {left, top, left + kCellWidth, top + kCellHeight};
}

TRect TMonthCalendar::TodayRect() const {
  if (!TodayLineShown()) return {};
  int32_t top = kMargin + kTitleHeight + kDayNamesHeight + kWeeks * kCellHeight;
  return {kMargin, top, DaysLeft() + 7 * kCellWidth, top + kTodayHeight};
}

// The Saturday that ends the row decides the year. For the row from 29 December 2024 to 4 January
// 2025 it is 3 days after 1 January, and 3 / 7 + 1 makes it week 1.
int32_t TMonthCalendar::WeekNumberOfRow(int32_t row) const {
  TDateTime saturday = FirstShownDay() + row * 7 + 6;
  uint16_t y, m, d;
  DecodeDate(saturday, y, m, d);
  return static_cast<int32_t>(saturday - EncodeDate(y, 1, 1)) / 7 + 1;
}

void TMonthCalendar::Select(TDateTime day) {
  // A day before 31 December 1899 (value 1) or after the year 9999 is ignored, not moved, so a key
  // pressed at either end does nothing.
  if (day < 1 || day >= EncodeDate(9999, 12, 31) + 1) return;
  if (FMinDate != 0 && day < FMinDate) day = FMinDate;
  if (FMaxDate != 0 && day > FMaxDate) day = FMaxDate;
  SetDate(day);
}

// OnSelect fires even when the date stays the same, so choosing the day already selected still
// counts as a choice.
void TMonthCalendar::ChooseAndSelect(TDateTime day) {
  Select(day);
  if (OnSelect) OnSelect(this);
}

void TMonthCalendar::Dispatch(TMessage& Message) {
  if (Message.Msg == WM_GETDLGCODE) {
    // Without this answer a dialog would take the arrow keys to move the focus between its
    // controls.
    Message.Result = DLGC_WANTARROWS;
    return;
  }
  if (Message.Msg == MCM_GETMINREQRECT) {
    auto* rect = reinterpret_cast<TRect*>(Message.LParam);
    TSize size = MinSize();
    if (rect) *rect = {0, 0, size.cx, size.cy};
    Message.Result = rect != nullptr;
    return;
  }
  // The selected day is framed only while the calendar has the focus.
  if (Message.Msg == WM_SETFOCUS || Message.Msg == WM_KILLFOCUS) Invalidate();
  TCustomControl::Dispatch(Message);
}

void TMonthCalendar::KeyDown(WORD& Key, TShiftState Shift) {
  TCustomControl::KeyDown(Key, Shift);
  uint16_t y, m, d;
  // Home and End work on the selected day's month, which may differ from the month shown after
  // paging.
  DecodeDate(FDate, y, m, d);
  switch (Key) {
    case VK_LEFT: Select(FDate - 1); break;
    case VK_RIGHT: Select(FDate + 1); break;
    case VK_UP: Select(FDate - 7); break;
    case VK_DOWN: Select(FDate + 7); break;
    case VK_PRIOR: Select(AddMonths(FDate, -1)); break;
    case VK_NEXT: Select(AddMonths(FDate, 1)); break;
    case VK_HOME: Select(EncodeDate(y, m, 1)); break;
    case VK_END: Select(EncodeDate(y, m, DaysInAMonth(y, m))); break;
    case VK_RETURN: ChooseAndSelect(FDate); break;
    default: return;
  }
  // Reached only by the keys handled above; others return early and keep their code for the
  // caller.
  Key = 0;
}

void TMonthCalendar::MouseDown(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) {
  TCustomControl::MouseDown(Button, Shift, X, Y);
  if (Button != mbLeft) return;
  TPoint p{X, Y};
  if (PtInRect(PrevButtonRect(), p)) return ShowMonth(-1);
  if (PtInRect(NextButtonRect(), p)) return ShowMonth(1);
  if (TodayLineShown() && PtInRect(TodayRect(), p)) {
    if (InRange(::Date())) ChooseAndSelect(::Date());
    return;
  }
  int32_t top = kMargin + kTitleHeight + kDayNamesHeight, left = DaysLeft();
  // Has to come before the division: a click right of the last column would otherwise count as a
  // day of the next row.
  if (X < left || X >= left + 7 * kCellWidth || Y < top || Y >= top + kWeeks * kCellHeight) return;
  // 40 pixels down and 50 across is row 2, column 2, so 16 days after the first cell.
  TDateTime day = FirstShownDay() + (Y - top) / kCellHeight * 7 + (X - left) / kCellWidth;
  if (InRange(day)) ChooseAndSelect(day);
}

void TMonthCalendar::Paint() {
  TCanvas* c = Canvas();
  c->Brush()->SetColor(Color());
  c->FillRect(ClientRect());
  c->Font()->Assign(Font());
  // Title: the month's name and year between the two page buttons.
  int32_t left = DaysLeft();
  TRect title{kMargin, kMargin, left + 7 * kCellWidth, kMargin + kTitleHeight - 2};
  c->Brush()->SetColor(clActiveCaption);
  c->FillRect(title);
  // Text is drawn with a clear brush so that it does not paint a box over the fill beneath it;
  // steps below that need a solid brush set it back to clear.
  c->Brush()->SetStyle(bsClear);
  c->Font()->SetColor(clCaptionText);
  String caption = FormatSettings.LongMonthNames[FShownMonth - 1] + u" " + IntToStr(FShownYear);
  TSize extent = c->TextExtent(caption);
  c->TextOut(title.Left + (title.Width() - extent.cx) / 2, title.Top + (title.Height() - extent.cy) / 2, caption);
  TRect prev = PrevButtonRect(), next = NextButtonRect();
  if (TWindowTheme theme(Handle(), u"spin"); theme) {
    theme.Draw(c->Handle(), SPNP_DOWNHORZ, Enabled() ? DNHZS_NORMAL : DNHZS_DISABLED, prev);
    theme.Draw(c->Handle(), SPNP_UPHORZ, Enabled() ? UPHZS_NORMAL : UPHZS_DISABLED, next);
  } else {
    DrawFrameControl(c->Handle(), &prev, DFC_SCROLL, DFCS_SCROLLLEFT);
    DrawFrameControl(c->Handle(), &next, DFC_SCROLL, DFCS_SCROLLRIGHT);
  }
  // Names of the days, Sunday first.
  c->Font()->SetColor(Font()->Color());
  int32_t namesTop = kMargin + kTitleHeight;
  for (int32_t i = 0; i < 7; ++i) {
    const String& name = FormatSettings.ShortDayNames[static_cast<size_t>(i)];
    String shortName = name.substr(0, 2);
    int32_t w = c->TextWidth(shortName);
    c->TextOut(left + i * kCellWidth + (kCellWidth - w) / 2, namesTop + 1, shortName);
  }
  c->Pen()->SetColor(clBtnShadow);
  c->MoveTo(left, namesTop + kDayNamesHeight - 2);
  c->LineTo(left + 7 * kCellWidth, namesTop + kDayNamesHeight - 2);
  if (HasStyle(MCS_WEEKNUMBERS)) {
    int32_t daysTop = namesTop + kDayNamesHeight;
    c->MoveTo(left - 2, daysTop);
    c->LineTo(left - 2, daysTop + kWeeks * kCellHeight);
    c->Font()->SetColor(clGrayText);
    for (int32_t row = 0; row < kWeeks; ++row) {
      String text = IntToStr(WeekNumberOfRow(row));
      TSize size = c->TextExtent(text);
      c->TextOut(left - 4 - size.cx, daysTop + row * kCellHeight + (kCellHeight - size.cy) / 2, text);
    }
  }
  // The days: the selected one highlighted, those of other months and
  // outside the range grey, today framed.
  TDateTime first = FirstShownDay(), today = ::Date();
  for (int32_t i = 0; i < 7 * kWeeks; ++i) {
    TDateTime day = first + i;
    TRect r = DayRect(day);
    uint16_t y, m, d;
    DecodeDate(day, y, m, d);
    // Exact comparison works because both values are whole days.
    bool selected = day == FDate;
    if (selected) {
      c->Brush()->SetStyle(bsSolid);
      c->Brush()->SetColor(clHighlight);
      c->FillRect(r);
      c->Brush()->SetStyle(bsClear);
    }
    bool plain = m == FShownMonth && InRange(day);
    c->Font()->SetColor(selected ? clHighlightText : plain ? Font()->Color() : clGrayText);
    String text = IntToStr(d);
    TSize size = c->TextExtent(text);
    c->TextOut(r.Right - 4 - size.cx, r.Top + (r.Height() - size.cy) / 2, text);
    if (day == today && FShowToday && !HasStyle(MCS_NOTODAYCIRCLE)) {
      c->Brush()->SetColor(clRed);
      c->FrameRect(r);
      c->Brush()->SetStyle(bsClear);
    }
  }
  if (TodayLineShown()) {
    // The last cell belongs to the next month and leaves its own text colour behind, so the normal
    // one is set again.
    c->Font()->SetColor(Font()->Color());
    TRect r = TodayRect();
    c->TextOut(r.Left + 4, r.Top + 2, u"Today: " + FormatDateTime(FormatSettings.ShortDateFormat, today));
  }
  if (Focused()) {
    TRect r = DayRect(FDate);
    // The rectangle is empty when the selected day is not on the page shown.
    if (!IsRectEmpty(r)) c->DrawFocusRect(r);
  }
}
