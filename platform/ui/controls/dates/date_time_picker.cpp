/*
 * Shows a date or time as separate fields that the user steps, types into or, for dates, picks
 * from a drop-down calendar. FDateTime holds the value in whole seconds, FFields the parsed
 * format, FCurrent the chosen field (-1 for the check box), and FTyped with FTypedCount the digits
 * not yet finished. Keys, mouse and calendar end in UserChange or UserSetChecked, which notify the
 * parent; the events are raised when that notification comes back as CN_NOTIFY. The property
 * setters change the same state without sending a change notification.
 */
#include "platform/ui/controls/dates/date_time_picker.h"

#include <algorithm>
#include <cmath>
#include <cwctype>

#include "platform/graphics/frame_controls.h"
#include "platform/rtl/date_time.h"
#include "platform/rtl/number_format.h"
#include "platform/ui/components/screen.h"
#include "platform/ui/controls/dates/month_calendar.h"
#include "platform/ui/themes/window_theme.h"
#include "platform/ui/windowing/window.h"
#include "platform/ui/windowing/window_styles.h"

namespace {
constexpr int32_t kButtonWidth = 17;
constexpr int32_t kCheckSize = 13;
constexpr int32_t kTextIndent = 2;

// The calendar that drops down below a picker: a popup that never takes the
// activation, so the picker keeps the focus and passes it its keys.
class TDropDownCalendar : public TMonthCalendar {
 public:
  using TMonthCalendar::TMonthCalendar;

 protected:
  // The styles are assigned after the base call and not or-ed in, so the bits of a child control
  // are dropped and the window becomes a free popup with no parent.
  void CreateParams(TCreateParams& Params) override {
    TMonthCalendar::CreateParams(Params);
    Params.Style = WS_POPUP | WS_BORDER;
    Params.ExStyle = WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE;
    Params.WndParent = nullptr;
  }
};
}  // namespace

TDateTimePicker::TDateTimePicker(TComponent* AOwner) : TCustomControl(AOwner) {
  FControlStyle = FControlStyle + TControlStyle{csAcceptsControls};
  SetTabStop(true);
  SetColor(clWindow);
  SetParentColor(false);
  SetBounds(0, 0, 186, 21);
  FDateTime = ::Now();
  // The trip through the parts drops the milliseconds. Values are compared with == elsewhere, so
  // FDateTime has to hold whole seconds from the start.
  FDateTime = TDateTimeParts::From(FDateTime).ToDateTime();
  RebuildFields();
}

TDateTimePicker::~TDateTimePicker() = default;

void TDateTimePicker::CreateParams(TCreateParams& Params) {
  TCustomControl::CreateParams(Params);
  Params.ExStyle |= WS_EX_CLIENTEDGE;
}

// The calendar is closed while the old kind still holds, so a DTN_CLOSEUP handler sees the picker
// as it was when the calendar opened. The fields are rebuilt because the default format depends on
// the kind.
void TDateTimePicker::SetKind(TDateTimeKind value) {
  if (FKind == value) return;
  CloseUp();
  FKind = value;
  RebuildFields();
  if (HandleAllocated()) RecreateWnd();
}

void TDateTimePicker::SetDateMode(TDTDateMode value) {
  if (FDateMode == value) return;
  CloseUp();
  FDateMode = value;
  Invalidate();
}

// The upper limit first, then the lower: a range whose ends were given the
// wrong way round holds every value at its lower limit, however often it is
// applied.
TDateTime TDateTimePicker::Limited(TDateTime value) const {
  // A limit of 0 means no limit on that side.
  if (FMaxDate != 0 && value > FMaxDate) value = FMaxDate;
  if (FMinDate != 0 && value < FMinDate) value = FMinDate;
  return value;
}

// Setting the value again pulls it inside the new limit. If that moves it, no DTN_DATETIMECHANGE
// is sent.
void TDateTimePicker::SetMinDate(TDateTime value) {
  FMinDate = value;
  SetDateTime(FDateTime);
}

void TDateTimePicker::SetMaxDate(TDateTime value) {
  FMaxDate = value;
  SetDateTime(FDateTime);
}

// The value is cut to whole seconds and then limited. A real change discards digits being typed,
// as they belonged to the old value; an equal value returns early and leaves them alone.
void TDateTimePicker::SetDateTime(TDateTime value) {
  TDateTime whole = Limited(TDateTimeParts::From(value).ToDateTime());
  if (whole == FDateTime) return;
  FDateTime = whole;
  FTypedCount = 0;
  Invalidate();
}

// Truncation towards zero is also right before day zero, where the time is a fraction counted away
// from zero: -1.25 gives -1.
TDateTime TDateTimePicker::Date() const { return std::trunc(FDateTime); }

// The date and the kept time are joined as parts and not added as numbers, since the sign of the
// time's fraction depends on the date. SetTime does the same the other way round.
void TDateTimePicker::SetDate(TDateTime value) {
  TDateTimeParts date = TDateTimeParts::From(value), now = TDateTimeParts::From(FDateTime);
  date.Hour = now.Hour, date.Minute = now.Minute, date.Second = now.Second;
  SetDateTime(date.ToDateTime());
}

TDateTime TDateTimePicker::Time() const {
  TDateTimeParts parts = TDateTimeParts::From(FDateTime);
  return EncodeTime(static_cast<uint16_t>(parts.Hour), static_cast<uint16_t>(parts.Minute),
                    static_cast<uint16_t>(parts.Second), 0);
}

void TDateTimePicker::SetTime(TDateTime value) {
  TDateTimeParts time = TDateTimeParts::From(value), now = TDateTimeParts::From(FDateTime);
  now.Hour = time.Hour, now.Minute = time.Minute, now.Second = time.Second;
  SetDateTime(now.ToDateTime());
}

void TDateTimePicker::SetChecked(bool value) {
  if (FChecked == value) return;
  FChecked = value;
  Invalidate();
}

// Without the check box the picker must always have a value, so hiding it checks the picker. The
// selection also has to leave -1, which stands for the box.
void TDateTimePicker::SetShowCheckbox(bool value) {
  if (FShowCheckbox == value) return;
  FShowCheckbox = value;
  if (!value) FChecked = true;
  if (!value && FCurrent < 0) FCurrent = FirstEditable();
  Invalidate();
}

void TDateTimePicker::SetFormat(const String& value) {
  if (FFormat == value) return;
  FFormat = value;
  RebuildFields();
  Invalidate();
}

void TDateTimePicker::SetFieldAdvance(bool value) {
  if (FFieldAdvance == value) return;
  FFieldAdvance = value;
  FTypedCount = 0;
  Invalidate();
}

// An empty FFormat means the locale's short date or long time. Indexes into the old list mean
// nothing in the new one, so the current field and the pending digits are reset together with it.
void TDateTimePicker::RebuildFields() {
  String format = FFormat;
  if (format.empty()) {
    format = PickerFormatFromLocale(FKind == dtkDate ? FormatSettings.ShortDateFormat : FormatSettings.LongTimeFormat,
                                    FormatSettings);
  }
  FFields = ParseDateTimeFormat(format);
  FTypedCount = 0;
  FCurrent = FirstEditable();
}

// Gives 0 when nothing is editable, so the result alone does not prove that the field can be
// changed.
int32_t TDateTimePicker::FirstEditable() const {
  for (size_t i = 0; i < FFields.size(); ++i) {
    if (FFields[i].Editable()) return static_cast<int32_t>(i);
  }
  return 0;
}

// Stops at the ends instead of wrapping: with no editable field further on, it returns from. Going
// left from the first editable field reaches the check box, -1, when it is shown; going right from
// -1 starts the search at field 0.
int32_t TDateTimePicker::NextEditable(int32_t from, int32_t direction) const {
  for (int32_t i = from + direction; i >= 0 && i < static_cast<int32_t>(FFields.size()); i += direction) {
    if (FFields[static_cast<size_t>(i)].Editable()) return i;
  }
  if (direction < 0 && FShowCheckbox && from >= 0) return -1;
  return from;
}

// Pending digits are shown as typed where they are not yet part of the value: in a year, and in
// every field when FFieldAdvance is off. Elsewhere each digit has already been applied, so a 1
// typed into dd shows as "01".
String TDateTimePicker::FieldText(int32_t index) const {
  const TDateField& field = FFields[static_cast<size_t>(index)];
  if (index == FCurrent && FTypedCount > 0 && (field.Kind == TDateFieldKind::Year || !FFieldAdvance)) {
    return IntToStr(FTyped);
  }
  return FormatDateField(field, TDateTimeParts::From(FDateTime), FormatSettings);
}

String TDateTimePicker::Text() const {
  String text;
  for (size_t i = 0; i < FFields.size(); ++i) text += FieldText(static_cast<int32_t>(i));
  return text;
}

TRect TDateTimePicker::CheckBoxRect() {
  if (!FShowCheckbox) return {};
  int32_t top = (ClientHeight() - kCheckSize) / 2;
  return {kTextIndent, top, kTextIndent + kCheckSize, top + kCheckSize};
}

TRect TDateTimePicker::ButtonRect() {
  TRect client = ClientRect();
  return {client.Right - kButtonWidth, client.Top, client.Right, client.Bottom};
}

// A field's place follows from the widths of all the texts before it, so it shifts as digits are
// typed. The font is set first because the measuring depends on it, and this also resets the
// canvas font's colour. An index outside the list, such as -1, gives an empty rectangle.
TRect TDateTimePicker::FieldRect(int32_t index) {
  TCanvas* c = Canvas();
  c->Font()->Assign(Font());
  int32_t x = FShowCheckbox ? CheckBoxRect().Right + 4 : kTextIndent;
  int32_t height = c->TextHeight(u"0");
  int32_t top = (ClientHeight() - height) / 2;
  for (int32_t i = 0; i < static_cast<int32_t>(FFields.size()); ++i) {
    int32_t width = c->TextWidth(FieldText(i));
    if (i == index) return {x, top, x + width, top + height};
    x += width;
  }
  return {};
}

void TDateTimePicker::SelectField(int32_t index) {
  if (index == FCurrent) return;
  // Must come before FCurrent moves, because TakeHeldDigits applies the digits to the current
  // field.
  if (!FFieldAdvance) TakeHeldDigits();
  FCurrent = index;
  FTypedCount = 0;
  Invalidate();
}

// SendMessage returns only after the parent has handled the notification, so a handler can change
// or close things in the middle of the caller. State must be final before this is called. Without
// a window or a parent nothing is sent, and so no event is raised.
void TDateTimePicker::NotifyParent(UINT code) {
  if (!HandleAllocated()) return;
  HWND parent = GetParent(Handle());
  if (!parent) return;
  NMDATETIMECHANGE record;
  record.nmhdr.hwndFrom = Handle();
  record.nmhdr.idFrom = static_cast<uintptr_t>(GetWindowLong(Handle(), GWL_ID));
  record.nmhdr.code = code;
  // The date record is filled only for a change. With an unchecked box the flag is GDT_NONE and st
  // stays unfilled.
  if (code == DTN_DATETIMECHANGE) record.dwFlags = static_cast<DWORD>(GetSystemTime(&record.st));
  SendMessage(parent, WM_NOTIFY, record.nmhdr.idFrom, reinterpret_cast<LPARAM>(&record));
}

// Any change by the user also checks the box, and that alone is worth a notification even if the
// value stays the same. Unlike SetDateTime it leaves FTypedCount alone, which lets TypeDigit apply
// a first digit and still wait for the second.
void TDateTimePicker::UserChange(const TDateTimeParts& parts) {
  TDateTime value = Limited(parts.ToDateTime());
  bool checkedNow = !FChecked;
  FChecked = true;
  if (value == FDateTime && !checkedNow) {
    // The value is the same, but the pending digits on show may have changed.
    Invalidate();
    return;
  }
  FDateTime = value;
  Invalidate();
  NotifyParent(DTN_DATETIMECHANGE);
}

void TDateTimePicker::UserSetChecked(bool value) {
  if (FChecked == value) return;
  FChecked = value;
  Invalidate();
  NotifyParent(DTN_DATETIMECHANGE);
}

void TDateTimePicker::Step(int32_t delta) {
  if (FCurrent < 0 || FCurrent >= static_cast<int32_t>(FFields.size())) return;
  // Held digits are applied first so that the step starts from them: with 7 typed into the day,
  // one step up gives 8.
  if (!FFieldAdvance) TakeHeldDigits();
  FTypedCount = 0;
  UserChange(StepDateField(TDateTimeParts::From(FDateTime), FFields[static_cast<size_t>(FCurrent)].Kind, delta));
}

// With FFieldAdvance on, each digit is applied at once, except in a year, and the selection moves
// on when no further digit could fit. In a day, 3 becomes the 3rd and waits because 30 is
// possible, while 4 moves on at once because 40 is over 31.
void TDateTimePicker::TypeDigit(int32_t digit) {
  if (FCurrent < 0) return;
  const TDateField& field = FFields[static_cast<size_t>(FCurrent)];
  int32_t digits = DateFieldDigits(field);
  if (digits == 0) return;
  if (!FFieldAdvance) {
    TypeHeldDigit(digit);
    return;
  }
  TDateTimeParts parts = TDateTimeParts::From(FDateTime);
  int32_t value = FTypedCount > 0 ? FTyped * 10 + digit : digit;
  int32_t count = FTypedCount + 1;
  if (field.Kind == TDateFieldKind::Year) {
    FTyped = value;
    FTypedCount = count;
    if (count < digits) {
      Invalidate();
      return;
    }
    FTypedCount = 0;
    // Two digits keep the century of the current year: 24 typed over 2019 gives 2024.
    if (digits == 2) value += parts.Year / 100 * 100;
    if (SetDateField(parts, field.Kind, value)) UserChange(parts);
    SelectField(NextEditable(FCurrent, 1));
    Invalidate();
    return;
  }
  int32_t max = DateFieldMax(field.Kind, parts);
  // Uses 31 whatever the month, so that 3 followed by 1 is read as 31 and not as a new 1. The
  // shorter month is dealt with when the value is set.
  if (field.Kind == TDateFieldKind::Day) max = 31;
  if (value > max) {
    // The digit cannot extend what was typed: it starts the field again.
    value = digit;
    count = 1;
  }
  FTyped = value;
  FTypedCount = count;
  // A leading 0 is no day, month or 12-hour value, so it is only remembered: 0 then 7 gives 7. In
  // 24-hour, minute and second fields 0 is a value and is applied.
  if (value > 0 || field.Kind == TDateFieldKind::Hour24 || field.Kind == TDateFieldKind::Minute ||
      field.Kind == TDateFieldKind::Second) {
    TDateTimeParts changed = parts;
    // A day past the month's end becomes its last day: 30 typed in February gives the 28th or
    // 29th.
    if (!SetDateField(changed, field.Kind, value) && field.Kind == TDateFieldKind::Day) {
      SetDateField(changed, field.Kind, DateFieldMax(field.Kind, parts));
    }
    UserChange(changed);
  }
  if (count >= digits || value * 10 > max) {
    // Cleared here because SelectField returns early when the last field stays current, and the
    // next digit would then extend the finished number.
    FTypedCount = 0;
    SelectField(NextEditable(FCurrent, 1));
  }
}

// With FFieldAdvance off, digits only collect here and the value changes in TakeHeldDigits. That
// happens when the field is full or no further digit fits: a 1 in the month waits, a 2 is taken at
// once because 20 is over 12. The selection stays on the field.
void TDateTimePicker::TypeHeldDigit(int32_t digit) {
  const TDateField& field = FFields[static_cast<size_t>(FCurrent)];
  bool year = field.Kind == TDateFieldKind::Year;
  int32_t max = field.Kind == TDateFieldKind::Day ? 31 : DateFieldMax(field.Kind, TDateTimeParts::From(FDateTime));
  int32_t value = FTypedCount > 0 ? FTyped * 10 + digit : digit;
  int32_t count = FTypedCount + 1;
  if (!year && value > max) {
    // The digit cannot extend what was typed: it starts the field again.
    value = digit;
    count = 1;
  }
  FTyped = value;
  FTypedCount = count;
  if (count >= DateFieldDigits(field) || (!year && value * 10 > max)) {
    TakeHeldDigits();
  } else {
    Invalidate();
  }
}

// Applies the collected digits to the current field, also when the user steps, selects another
// field or leaves the picker. A year short of its digits is dropped and the old one kept, a day is
// cut to the month's length, and a value that SetDateField refuses, such as day 0, changes
// nothing.
void TDateTimePicker::TakeHeldDigits() {
  if (FTypedCount == 0 || FCurrent < 0) return;
  const TDateField& field = FFields[static_cast<size_t>(FCurrent)];
  int32_t digits = DateFieldDigits(field);
  bool complete = FTypedCount >= digits;
  int32_t value = FTyped;
  // Cleared before UserChange, so a handler that reads Text() gets the formatted value and not the
  // raw digits.
  FTypedCount = 0;
  TDateTimeParts parts = TDateTimeParts::From(FDateTime);
  if (field.Kind == TDateFieldKind::Year) {
    if (!complete) {
      Invalidate();
      return;
    }
    if (digits == 2) value += parts.Year / 100 * 100;
  }
  if (field.Kind == TDateFieldKind::Day) value = std::min(value, DateFieldMax(field.Kind, parts));
  if (SetDateField(parts, field.Kind, value)) {
    UserChange(parts);
  } else {
    Invalidate();
  }
}

TRect TDateTimePicker::CalendarPlace(TSize size) {
  TPoint at = ClientToScreen({0, 0});
  // The client origin lies inside the border given by WS_EX_CLIENTEDGE. The two pixels lead back
  // to the window's outer left edge and its bottom.
  at.y += Height() - 2;
  at.x -= 2;
  // Below the picker; above it when the work area ends below first and there
  // is room above; moved left to end at the work area's right edge, but not
  // past its left edge.
  TMonitor* monitor = Screen()->MonitorFromPoint(at, mdNearest);
  const TRect work = monitor ? monitor->WorkareaRect() : Screen()->WorkAreaRect();
  TRect window{};
  GetWindowRect(Handle(), &window);
  // With a work area from 0 to 1040, a picker from 879 to 900 and a calendar 160 high, the bottom
  // would be 1060. There is room above, so the top becomes 879 - 160 = 719.
  if (at.y + size.cy > work.Bottom && window.Top - size.cy >= work.Top) at.y = window.Top - size.cy;
  at.x = std::max(std::min(at.x, work.Right - size.cx), work.Left);
  return Bounds(at.x, at.y, size.cx, size.cy);
}

void TDateTimePicker::DropDown() {
  if (FCalendar || !HasDropButton() || !HandleAllocated()) return;
  FTypedCount = 0;
  FCalendar = std::make_unique<TDropDownCalendar>(nullptr);
  FCalendar->SetTabStop(false);
  FCalendar->SetDate(FDateTime);
  FCalendar->SetRange(FMinDate, FMaxDate);
  FCalendar->OnSelect = [this](TObject*) { CalendarSelected(); };
  const TSize size = FCalendar->MinSize();
  // MinSize covers the calendar itself; the two extra pixels hold the one-pixel WS_BORDER on each
  // side.
  const TRect place = CalendarPlace({size.cx + 2, size.cy + 2});
  FCalendar->SetBounds(place.Left, place.Top, place.Width(), place.Height());
  // The owner may style and size the calendar's window on DTN_DROPDOWN.
  FCalendar->HandleNeeded();
  NotifyParent(DTN_DROPDOWN);
  // The handler may have closed the calendar again, for instance with DTM_CLOSEMONTHCAL.
  if (!FCalendar) return;
  // Shown only now and without activation. Place and size are left alone, so whatever the handler
  // set stays.
  SetWindowPos(FCalendar->Handle(), HWND_TOPMOST, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW | SWP_NOACTIVATE);
  Invalidate();
}

void TDateTimePicker::CloseUp() {
  if (!FCalendar) return;
  // The calendar goes before the notification, so a handler that calls CloseUp again returns at
  // once and DTM_GETMONTHCAL already answers 0.
  FCalendar.reset();
  Invalidate();
  NotifyParent(DTN_CLOSEUP);
}

// Only the date comes from the calendar; the time of day is kept. The date is read before CloseUp
// destroys the calendar, and the change is reported before the closing.
void TDateTimePicker::CalendarSelected() {
  TDateTimeParts parts = TDateTimeParts::From(FDateTime), day = TDateTimeParts::From(FCalendar->Date());
  parts.Year = day.Year, parts.Month = day.Month, parts.Day = day.Day;
  UserChange(parts);
  CloseUp();
}

// An unchecked box gives GDT_NONE before st is looked at, so st may be null in that case.
// SYSTEMTIME counts weekdays from 0 for Sunday, hence the 1 taken from DayOfWeek.
LRESULT TDateTimePicker::GetSystemTime(SYSTEMTIME* st) const {
  if (FShowCheckbox && !FChecked) return GDT_NONE;
  if (!st) return GDT_ERROR;
  TDateTimeParts parts = TDateTimeParts::From(FDateTime);
  st->wYear = static_cast<uint16_t>(parts.Year);
  st->wMonth = static_cast<uint16_t>(parts.Month);
  st->wDay = static_cast<uint16_t>(parts.Day);
  st->wDayOfWeek = static_cast<uint16_t>(DayOfWeek(FDateTime) - 1);
  st->wHour = static_cast<uint16_t>(parts.Hour);
  st->wMinute = static_cast<uint16_t>(parts.Minute);
  st->wSecond = static_cast<uint16_t>(parts.Second);
  st->wMilliseconds = 0;
  return GDT_VALID;
}

// Returns 1 when accepted and 0 when refused. GDT_NONE needs the check box, and a date that cannot
// be encoded, such as 31 April, leaves value and box as they were. Milliseconds are ignored.
LRESULT TDateTimePicker::SetSystemTime(WPARAM flags, const SYSTEMTIME* st) {
  if (flags == GDT_NONE) {
    if (!FShowCheckbox) return 0;
    SetChecked(false);
    return 1;
  }
  if (flags != GDT_VALID || !st) return 0;
  TDateTime value;
  if (!TryEncodeDateTime(st->wYear, st->wMonth, st->wDay, st->wHour, st->wMinute, st->wSecond, 0, value)) return 0;
  SetDateTime(value);
  SetChecked(true);
  return 1;
}

void TDateTimePicker::Change() {
  if (OnChange) OnChange(this);
}

// Cases that return are fully answered here; those that break also go on to the base class.
void TDateTimePicker::Dispatch(TMessage& Message) {
  switch (Message.Msg) {
    // Asks a dialog to leave the arrow keys and characters to the picker instead of using them to
    // move between controls.
    case WM_GETDLGCODE: Message.Result = DLGC_WANTARROWS | DLGC_WANTCHARS; return;
    case DTM_GETSYSTEMTIME: Message.Result = GetSystemTime(reinterpret_cast<SYSTEMTIME*>(Message.LParam)); return;
    case DTM_SETSYSTEMTIME:
      Message.Result = SetSystemTime(Message.WParam, reinterpret_cast<const SYSTEMTIME*>(Message.LParam));
      return;
    case DTM_SETFORMATW: {
      const auto* text = reinterpret_cast<const char16_t*>(Message.LParam);
      SetFormat(text ? String(text) : String());
      Message.Result = 1;
      return;
    }
    case DTM_GETMONTHCAL:
      Message.Result = FCalendar && FCalendar->HandleAllocated() ? reinterpret_cast<LRESULT>(FCalendar->Handle()) : 0;
      return;
    case DTM_CLOSEMONTHCAL: CloseUp(); return;
    case CN_NOTIFY: {
      const NMHDR* header = TWMNotify(Message).NMHdr();
      // Only notifications sent by this picker's own window count. The events are raised here and
      // not where the change happens, so they follow the same path as the parent's own handling.
      if (header && header->hwndFrom == FHandle) {
        if (header->code == DTN_DATETIMECHANGE) Change();
        if (header->code == DTN_DROPDOWN && OnDropDown) OnDropDown(this);
        if (header->code == DTN_CLOSEUP && OnCloseUp) OnCloseUp(this);
      }
      return;
    }
    // The popup must not outlive the picker's window, also when that is only being recreated. No
    // DTN_CLOSEUP is sent on this path.
    case WM_DESTROY: FCalendar.reset(); break;
    // The current field shows highlighted, and the check box framed, only with the focus.
    case WM_SETFOCUS:
    case WM_KILLFOCUS: Invalidate(); break;
    // The style's drop-down button shows hot while the mouse is over the picker.
    case CM_MOUSEENTER:
    case CM_MOUSELEAVE:
      if (Message.LParam == 0 && HasDropButton() && IsAppThemed()) Invalidate();
      break;
    default: break;
  }
  TCustomControl::Dispatch(Message);
}

// The base class runs first and may set Key to 0 to swallow the key. Keys used here are set to 0
// as well, while the others are left for further handling.
void TDateTimePicker::KeyDown(WORD& Key, TShiftState Shift) {
  TCustomControl::KeyDown(Key, Shift);
  if (Key == 0) return;
  bool alt = Shift.Contains(ssAlt);
  if (FCalendar) {
    switch (Key) {
      case VK_ESCAPE: CloseUp(); break;
      case VK_F4: CloseUp(); break;
      case VK_UP: case VK_DOWN:
        if (alt) {
          CloseUp();
          break;
        }
        [[fallthrough]];
      // The popup never has the focus, so the keys that move in it or choose a day are passed on
      // from here. Up and Down arrive here only without Alt, which closes the calendar instead.
      case VK_LEFT: case VK_RIGHT: case VK_PRIOR: case VK_NEXT: case VK_HOME: case VK_END: case VK_RETURN: {
        WORD key = Key;
        FCalendar->KeyDown(key, Shift);
        break;
      }
      default: return;
    }
    Key = 0;
    return;
  }
  switch (Key) {
    case VK_F4: DropDown(); break;
    case VK_DOWN:
      if (alt) {
        DropDown();
      } else {
        Step(-1);
      }
      break;
    case VK_UP: Step(1); break;
    case VK_LEFT: SelectField(NextEditable(FCurrent, -1)); break;
    case VK_RIGHT: SelectField(NextEditable(FCurrent, 1)); break;
    case VK_HOME: SelectField(FirstEditable()); break;
    default: return;
  }
  Key = 0;
}

void TDateTimePicker::KeyPress(char16_t& Key) {
  TCustomControl::KeyPress(Key);
  if (Key >= u'0' && Key <= u'9') {
    TypeDigit(Key - u'0');
  } else if (Key == u' ' && FCurrent < 0) {
    UserSetChecked(!FChecked);
  } else if (FCurrent >= 0 && FFields[static_cast<size_t>(FCurrent)].Kind == TDateFieldKind::AmPm &&
             (std::towlower(Key) == u'a' || std::towlower(Key) == u'p')) {
    TDateTimeParts parts = TDateTimeParts::From(FDateTime);
    bool pm = std::towlower(Key) == u'p';
    // The half of the day is switched only if it differs: at 15:00 a gives (15 + 12) % 24 = 3,
    // while p changes nothing and sends no notification.
    if ((parts.Hour >= 12) != pm) UserChange(StepDateField(parts, TDateFieldKind::AmPm, 1));
  } else {
    return;
  }
  Key = 0;
}

// The picker takes the focus before the click is acted on. The check box is tested first, then the
// button, then the fields.
void TDateTimePicker::MouseDown(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) {
  if (Button == mbLeft && CanFocus() && !Focused()) SetFocus();
  TCustomControl::MouseDown(Button, Shift, X, Y);
  if (Button != mbLeft) return;
  TPoint p{X, Y};
  if (FShowCheckbox && PtInRect(CheckBoxRect(), p)) {
    SelectField(-1);
    UserSetChecked(!FChecked);
    return;
  }
  if (PtInRect(ButtonRect(), p)) {
    if (HasDropButton()) {
      if (FCalendar) {
        CloseUp();
      } else {
        DropDown();
      }
    } else {
      // The upper half of the button steps up and the lower half down, matching the split in
      // PaintUpDownButtons.
      Step(Y < ClientHeight() / 2 ? 1 : -1);
    }
    return;
  }
  for (int32_t i = 0; i < static_cast<int32_t>(FFields.size()); ++i) {
    // Only X is compared, so a click above or below the text still selects the field. Literals and
    // day names are passed over.
    if (FFields[static_cast<size_t>(i)].Editable() && X >= FieldRect(i).Left && X < FieldRect(i).Right) {
      SelectField(i);
      return;
    }
  }
}

// Leaving the picker closes the calendar and applies held digits. With FFieldAdvance on, an
// unfinished year is dropped.
void TDateTimePicker::DoExit() {
  CloseUp();
  if (!FFieldAdvance) TakeHeldDigits();
  FTypedCount = 0;
  TCustomControl::DoExit();
}

void TDateTimePicker::Paint() {
  TCanvas* c = Canvas();
  TRect client = ClientRect();
  c->Brush()->SetColor(Enabled() ? Color() : clBtnFace);
  c->FillRect(client);
  if (FShowCheckbox) {
    TRect box = CheckBoxRect();
    if (TWindowTheme theme(Handle(), u"button"); theme) {
      // The disabled states lie three after the normal ones, for checked and unchecked alike: 1 +
      // 3 = 4 and 5 + 3 = 8.
      int32_t state =
          (FChecked ? CBS_CHECKEDNORMAL : CBS_UNCHECKEDNORMAL) + (Enabled() ? 0 : CBS_UNCHECKEDDISABLED - 1);
      theme.Draw(c->Handle(), BP_CHECKBOX, state, box);
    } else {
      DrawFrameControl(c->Handle(), &box, DFC_BUTTON, DFCS_BUTTONCHECK | (FChecked ? DFCS_CHECKED : 0u));
    }
    if (Focused() && FCurrent < 0) {
      TRect focus = box;
      InflateRect(focus, 1, 1);
      c->DrawFocusRect(focus);
    }
  }
  c->Font()->Assign(Font());
  bool grey = !Enabled() || (FShowCheckbox && !FChecked);
  for (int32_t i = 0; i < static_cast<int32_t>(FFields.size()); ++i) {
    // Must come before the colours are set, because FieldRect assigns the font to the canvas again
    // and would undo the text colour.
    TRect r = FieldRect(i);
    // While the calendar is open no field is highlighted, although the picker keeps the focus,
    // since the arrow keys then act on the calendar.
    bool current = i == FCurrent && Focused() && !grey && FCalendar == nullptr;
    c->Brush()->SetColor(current ? clHighlight : (Enabled() ? Color() : clBtnFace));
    c->Font()->SetColor(current ? clHighlightText : grey ? clGrayText : Font()->Color());
    c->TextRect(r, r.Left, r.Top, FieldText(i));
  }
  TRect button = ButtonRect();
  if (HasDropButton()) {
    PaintDropButton(button);
  } else {
    PaintUpDownButtons(button);
  }
}

void TDateTimePicker::PaintDropButton(const TRect& button) {
  HDC dc = Canvas()->Handle();
  TWindowTheme theme(Handle(), u"combobox");
  if (!theme) {
    // DrawFrameControl takes a pointer to a rectangle it may write to, so it gets a copy.
    TRect r = button;
    DrawFrameControl(dc, &r, DFC_SCROLL, DFCS_SCROLLCOMBOBOX | (FCalendar ? DFCS_PUSHED | DFCS_FLAT : 0u));
    return;
  }
  int32_t state = !Enabled() ? CBXS_DISABLED : FCalendar ? CBXS_PRESSED : MouseInClient() ? CBXS_HOT : CBXS_NORMAL;
  theme.Draw(dc, CP_DROPDOWNBUTTON, state, button);
}

void TDateTimePicker::PaintUpDownButtons(const TRect& button) {
  HDC dc = Canvas()->Handle();
  // With an odd height the lower button gets the extra pixel: 17 splits into 8 and 9.
  TRect up{button.Left, button.Top, button.Right, button.Top + button.Height() / 2};
  TRect down{button.Left, up.Bottom, button.Right, button.Bottom};
  if (TWindowTheme theme(Handle(), u"spin"); theme) {
    theme.Draw(dc, SPNP_UP, Enabled() ? UPS_NORMAL : UPS_DISABLED, up);
    theme.Draw(dc, SPNP_DOWN, Enabled() ? DNS_NORMAL : DNS_DISABLED, down);
    return;
  }
  DrawFrameControl(dc, &up, DFC_SCROLL, DFCS_SCROLLUP);
  DrawFrameControl(dc, &down, DFC_SCROLL, DFCS_SCROLLDOWN);
}
