// The date-time picker and its month calendar, driven through the offscreen
// backend: field editing, the drop-down, the check box and the messages.
#include <gtest/gtest.h>

#include "platform/rtl/clock.h"
#include "platform/rtl/date_time.h"
#include "platform/tests/ui/control_test_support.h"
#include "platform/ui/controls/dates/date_time_picker.h"
#include "platform/ui/controls/dates/month_calendar.h"

namespace {

// One case for the format parser and formatter together: a picker format, the date and time to
// show, and the expected text.
struct FormatCase {
  const char16_t* Format;
  TDateTimeParts Parts;
  const char16_t* Text;
};

class DateFieldFormatTest : public ::testing::TestWithParam<FormatCase> {};

// Joins the pieces in the order the parser returns them. Literal text comes back as pieces of its
// own, so the result has to match the whole string, separators and quoted words included.
TEST_P(DateFieldFormatTest, ShowsTheFieldsOfTheFormat) {
  TFormatSettings settings;
  // Month names, weekday names and the AM/PM marks come from these English (United States)
  // settings rather than from the global FormatSettings, as the cases expect English words.
  ASSERT_TRUE(GetLocaleFormatSettings(1033, settings));
  String text;
  for (const TDateField& field : ParseDateTimeFormat(GetParam().Format)) {
    text += FormatDateField(field, GetParam().Parts, settings);
  }
  EXPECT_EQ(text, String(GetParam().Text));
}

// The cases cover the forms that are easy to confuse: hh turns 13 into 01 and h turns midnight
// into 12, while HH keeps 24 hours. A single t shows only the first letter of the mark. Quoted
// text is copied as it stands, and a doubled quote inside it gives one quote, so 'it''s' reads
// it's.
INSTANTIATE_TEST_SUITE_P(
    Formats, DateFieldFormatTest,
    ::testing::Values(FormatCase{u"dd.MM.yyyy", {2024, 2, 9, 0, 0, 0}, u"09.02.2024"},
                      FormatCase{u"d/M/yy", {2005, 11, 3, 0, 0, 0}, u"3/11/05"},
                      FormatCase{u"hh:mm:ss tt", {2024, 1, 1, 13, 5, 9}, u"01:05:09 PM"},
                      FormatCase{u"h t", {2024, 1, 1, 0, 0, 0}, u"12 A"},
                      FormatCase{u"HH:mm", {2024, 1, 1, 7, 30, 0}, u"07:30"},
                      FormatCase{u"'Day' d 'of' MMMM", {2024, 3, 4, 0, 0, 0}, u"Day 4 of March"},
                      FormatCase{u"dddd, MMM d", {2024, 2, 29, 0, 0, 0}, u"Thursday, Feb 29"},
                      FormatCase{u"'it''s' yyyy", {1999, 1, 1, 0, 0, 0}, u"it's 1999"}));

// Locale formats write date and time separators as placeholders and use m for both month and
// minute. The conversion puts in the locale's real separator as a quoted literal, so the German
// "/" becomes '.', and writes the month as M and the minute as m.
TEST(DateFieldFormat, LocaleFormatsBecomePickerFormats) {
  TFormatSettings english, german;
  ASSERT_TRUE(GetLocaleFormatSettings(1033, english));
  ASSERT_TRUE(GetLocaleFormatSettings(1031, german));
  EXPECT_EQ(PickerFormatFromLocale(u"M/d/yyyy", english), u"M'/'d'/'yyyy");
  // With an AMPM mark the hour stays h, on the 12-hour clock, and the mark becomes tt. The German
  // formats below have no mark, so their hh becomes HH.
  EXPECT_EQ(PickerFormatFromLocale(u"h:mm:ss AMPM", english), u"h':'mm':'ss tt");
  // An m is the month unless it follows an hour.
  EXPECT_EQ(PickerFormatFromLocale(u"dd/mm/yyyy", german), u"dd'.'MM'.'yyyy");
  // The same mm occurs twice: the first stands before any hour and becomes MM, the second follows
  // hh and stays the minute.
  EXPECT_EQ(PickerFormatFromLocale(u"mm/dd/yy hh:mm", german), u"MM'.'dd'.'yy HH':'mm");
  // The nn of a locale format is the minute in any position and becomes mm.
  EXPECT_EQ(PickerFormatFromLocale(u"hh:nn:ss", german), u"HH':'mm':'ss");
}

// One step of a single field: the parts before, the field, the signed number of steps, and the
// parts expected after.
struct StepCase {
  TDateTimeParts From;
  TDateFieldKind Kind;
  int32_t Delta;
  TDateTimeParts To;
};

// Stepping is tested on plain parts, without a control, because the picker's arrow keys are
// expected to follow the same rules.
class DateFieldStepTest : public ::testing::TestWithParam<StepCase> {};

// A step does not carry into the next field: December plus one is January of the same year, and
// second 0 minus one is 59 in the same minute. A step of the month or year may leave a day that
// does not exist, and the day then drops to the last of the month, as from 31 January to 29
// February 2024.
TEST_P(DateFieldStepTest, WrapsWithinTheFieldAndKeepsTheDayInItsMonth) {
  const StepCase& c = GetParam();
  EXPECT_EQ(StepDateField(c.From, c.Kind, c.Delta), c.To);
}

// Hour12 wraps within its half of the day: 23 is 11 PM, and one step on gives 12 PM, which is hour
// 12, not midnight. AmPm moves the hour by twelve, from 9 to 21.
INSTANTIATE_TEST_SUITE_P(
    Steps, DateFieldStepTest,
    ::testing::Values(
        StepCase{{2024, 1, 31, 0, 0, 0}, TDateFieldKind::Month, 1, {2024, 2, 29, 0, 0, 0}},
        StepCase{{2023, 1, 31, 0, 0, 0}, TDateFieldKind::Month, 1, {2023, 2, 28, 0, 0, 0}},
        StepCase{{2024, 2, 29, 0, 0, 0}, TDateFieldKind::Year, 1, {2025, 2, 28, 0, 0, 0}},
        StepCase{{2024, 2, 29, 0, 0, 0}, TDateFieldKind::Day, 1, {2024, 2, 1, 0, 0, 0}},
        StepCase{{2023, 3, 1, 0, 0, 0}, TDateFieldKind::Day, -1, {2023, 3, 31, 0, 0, 0}},
        StepCase{{2024, 12, 5, 0, 0, 0}, TDateFieldKind::Month, 1, {2024, 1, 5, 0, 0, 0}},
        StepCase{{2024, 1, 1, 23, 0, 0}, TDateFieldKind::Hour24, 1, {2024, 1, 1, 0, 0, 0}},
        StepCase{{2024, 1, 1, 23, 0, 0}, TDateFieldKind::Hour12, 1, {2024, 1, 1, 12, 0, 0}},
        StepCase{{2024, 1, 1, 9, 0, 0}, TDateFieldKind::AmPm, 1, {2024, 1, 1, 21, 0, 0}},
        StepCase{{2024, 1, 1, 0, 0, 0}, TDateFieldKind::Second, -1, {2024, 1, 1, 0, 0, 59}}));

// Fixture for the picker tests. Each helper that sends input also runs the message loop until it
// is idle, so a test can check the outcome right after the call. The virtual clock makes 17 May
// 2024 today.
class DateTimePickerTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    UseVirtualClock(EncodeDateTime(2024, 5, 17, 10, 0, 0, 0));
  }
  // The value is set before the handlers are attached, and the log is emptied once the picker has
  // the focus, so a test sees only the events that its own input causes. Focus is needed for Press
  // and Type to reach the picker.
  TDateTimePicker* AddPicker(const String& format, TDateTime value) {
    auto* picker = Add<TDateTimePicker>({10, 10, 200, 31});
    picker->SetFormat(format);
    picker->SetDateTime(value);
    picker->OnChange = [](TObject*) { LogEvent("picker", "OnChange"); };
    picker->OnDropDown = [](TObject*) { LogEvent("picker", "OnDropDown"); };
    picker->OnCloseUp = [](TObject*) { LogEvent("picker", "OnCloseUp"); };
    ShowForm();
    picker->SetFocus();
    Driver.RunUntilIdle();
    EventLog().clear();
    return picker;
  }
  void Press(UINT key, TShiftState shift = {}) {
    Driver.PressKey(key, shift);
    Driver.RunUntilIdle();
  }
  void Type(const String& text) {
    Driver.TypeText(text);
    Driver.RunUntilIdle();
  }
  // Clicks the middle of r, which is in the client coordinates of the given control. For a part of
  // the drop-down, pass the calendar and not the picker.
  void ClickAt(TControl* control, const TRect& r) {
    Driver.Click(control->ClientToScreen({(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2}));
    Driver.RunUntilIdle();
  }
  // Counts the entries that the OnChange handler from AddPicker writes; a test that replaces that
  // handler cannot use this.
  int ChangeCount() const { return static_cast<int>(std::count(EventLog().begin(), EventLog().end(), "picker.OnChange")); }
};

TEST_F(DateTimePickerTest, ArrowKeysStepFieldsAcrossMonthEndsAndLeapYears) {
  // The text goes 31.01.2024, 29.02.2024, 28.02.2025, 28.02.2024, 29.02.2024, 01.02.2024. A day
  // lost to a shorter month does not come back by itself: returning to the leap year leaves the
  // 28th.
  TDateTimePicker* picker = AddPicker(u"dd.MM.yyyy", EncodeDate(2024, 1, 31));
  EXPECT_EQ(picker->Text(), u"31.01.2024");
  Press(VK_RIGHT);
  Press(VK_UP);
  EXPECT_EQ(picker->Text(), u"29.02.2024");
  Press(VK_RIGHT);
  Press(VK_UP);
  EXPECT_EQ(picker->Text(), u"28.02.2025");
  Press(VK_RIGHT);  // already on the last field
  Press(VK_DOWN);
  EXPECT_EQ(picker->Text(), u"28.02.2024");
  Press(VK_LEFT);
  Press(VK_LEFT);
  Press(VK_UP);
  EXPECT_EQ(picker->Text(), u"29.02.2024");
  Press(VK_UP);
  EXPECT_EQ(picker->Text(), u"01.02.2024");
  EXPECT_EQ(picker->Date(), EncodeDate(2024, 2, 1));
  // The three steps up and down on month and year and the two on the day each report once; the
  // moves between fields report nothing.
  EXPECT_EQ(ChangeCount(), 5);
}

TEST_F(DateTimePickerTest, TypedDigitsFillAFieldAndMoveOn) {
  TDateTimePicker* picker = AddPicker(u"dd.MM.yyyy", EncodeDate(2023, 1, 15));
  Type(u"29");
  EXPECT_EQ(picker->Text(), u"29.01.2023");
  // Field numbers count the separators too, so in dd.MM.yyyy the day is 0, the month 2 and the
  // year 4.
  EXPECT_EQ(picker->CurrentField(), 2);
  Type(u"2");  // no month starts with 2x: complete at once, the day kept within February
  EXPECT_EQ(picker->Text(), u"28.02.2023");
  EXPECT_EQ(picker->CurrentField(), 4);
  // Three digits do not complete a year, so the value keeps 2023 until the fourth arrives.
  Type(u"202");
  EXPECT_EQ(picker->Date(), EncodeDate(2023, 2, 28));
  Type(u"4");
  EXPECT_EQ(picker->Date(), EncodeDate(2024, 2, 28));
  Press(VK_HOME);
  Type(u"4");  // 4x is no day: complete at once
  EXPECT_EQ(picker->Text(), u"04.02.2024");
  EXPECT_EQ(picker->CurrentField(), 2);
  // The finished day had moved the caret on to the month, so going back to the day takes one step
  // left.
  Press(VK_LEFT);
  Type(u"31");  // February has no 31st: its last day
  EXPECT_EQ(picker->Text(), u"29.02.2024");
}

TEST_F(DateTimePickerTest, TimeFieldsTakeDigitsAndAmPmLetters) {
  TDateTimePicker* picker = AddPicker(u"hh:mm tt", EncodeDateTime(2024, 5, 17, 9, 30, 0, 0));
  // The window is focused before the kind changes, and the typing below still reaches the picker.
  picker->SetKind(dtkTime);
  Type(u"11");
  Type(u"45");
  Type(u"p");
  EXPECT_EQ(picker->Text(), u"11:45 PM");
  // "11" and "45" each fill their field and move on, which puts "p" in the AM/PM field. It turns
  // 11:45 into 23:45 and leaves the date alone.
  EXPECT_EQ(picker->Time(), EncodeTime(23, 45, 0, 0));
  EXPECT_EQ(picker->Date(), EncodeDate(2024, 5, 17));
}

TEST_F(DateTimePickerTest, ChangingTheKindRecreatesTheWindowAndKeepsTheValue) {
  // An empty format means the default of the kind: the global short date format for dates and the
  // long time format for times.
  TDateTimePicker* picker = AddPicker(u"", EncodeDateTime(2024, 5, 17, 14, 5, 6, 0));
  HWND before = picker->Handle();
  picker->SetFormat(u"");
  picker->SetKind(dtkTime);
  // A handle taken before the kind changes must not be used afterwards; the value survives because
  // the picker carries it over to the new window.
  EXPECT_NE(picker->Handle(), before);
  EXPECT_EQ(picker->DateTime(), EncodeDateTime(2024, 5, 17, 14, 5, 6, 0));
  EXPECT_EQ(picker->Text(), FormatDateTime(FormatSettings.LongTimeFormat, picker->DateTime()));
  picker->SetKind(dtkDate);
  EXPECT_EQ(picker->Text(), FormatDateTime(FormatSettings.ShortDateFormat, picker->DateTime()));
}

TEST_F(DateTimePickerTest, CalendarOpensByMouseAndADayPickedFiresEventsInOrder) {
  TDateTimePicker* picker = AddPicker(u"dd.MM.yyyy", EncodeDateTime(2024, 2, 10, 8, 15, 0, 0));
  // Attached after AddPicker, which sets no OnClick, so that the log also shows where the click
  // falls among the drop-down events.
  picker->OnClick = [](TObject*) { LogEvent("picker", "OnClick"); };
  ClickAt(picker, picker->ButtonRect());
  ASSERT_TRUE(picker->DroppedDown());
  TMonthCalendar* calendar = picker->Calendar();
  // The message interface and the Calendar method have to name the same calendar window while it
  // is dropped down.
  EXPECT_EQ(reinterpret_cast<HWND>(picker->Perform(DTM_GETMONTHCAL)), calendar->Handle());
  EXPECT_EQ(calendar->ShownMonth(), 2);
  ClickAt(calendar, calendar->DayRect(EncodeDate(2024, 2, 29)));
  EXPECT_FALSE(picker->DroppedDown());
  // Picking a day replaces only the date; the time of 08:15 stays.
  EXPECT_EQ(picker->DateTime(), EncodeDateTime(2024, 2, 29, 8, 15, 0, 0));
  // OnDropDown comes before the OnClick of the same mouse click, and OnChange before OnCloseUp, so
  // a close-up handler runs after the change has been reported.
  EXPECT_EQ(EventLog(), (std::vector<std::string>{"picker.OnDropDown", "picker.OnClick", "picker.OnChange",
                                                  "picker.OnCloseUp"}));
}

TEST_F(DateTimePickerTest, CalendarByKeysPagesAndPicks) {
  TDateTimePicker* picker = AddPicker(u"dd.MM.yyyy", EncodeDate(2024, 1, 31));
  Press(VK_F4);
  ASSERT_TRUE(picker->DroppedDown());
  Press(VK_NEXT);    // a month on: February's last day
  Press(VK_RIGHT);   // and a day on
  EXPECT_EQ(picker->Calendar()->Date(), EncodeDate(2024, 3, 1));
  // Moving about in the calendar leaves the picker's value alone; Enter takes the calendar's date
  // over.
  EXPECT_EQ(picker->Date(), EncodeDate(2024, 1, 31));
  Press(VK_RETURN);
  EXPECT_FALSE(picker->DroppedDown());
  EXPECT_EQ(picker->Date(), EncodeDate(2024, 3, 1));
  // Alt+Down opens the calendar just as F4 does. Escape then drops the move made with the left
  // arrow, so the second round logs no OnChange.
  Press(VK_DOWN, {ssAlt});
  ASSERT_TRUE(picker->DroppedDown());
  Press(VK_LEFT);
  Press(VK_ESCAPE);
  EXPECT_FALSE(picker->DroppedDown());
  EXPECT_EQ(picker->Date(), EncodeDate(2024, 3, 1));
  EXPECT_EQ(EventLog(), (std::vector<std::string>{"picker.OnDropDown", "picker.OnChange", "picker.OnCloseUp",
                                                  "picker.OnDropDown", "picker.OnCloseUp"}));
}

TEST_F(DateTimePickerTest, CalendarNavigatesMonthsAndPicksToday) {
  TDateTimePicker* picker = AddPicker(u"dd.MM.yyyy", EncodeDate(2023, 12, 3));
  Press(VK_F4);
  TMonthCalendar* calendar = picker->Calendar();
  // Next from December 2023 crosses into 2024, and two steps back lead to November. Paging changes
  // only the month shown and keeps the calendar open.
  ClickAt(calendar, calendar->NextButtonRect());
  EXPECT_EQ(calendar->ShownYear(), 2024);
  EXPECT_EQ(calendar->ShownMonth(), 1);
  ClickAt(calendar, calendar->PrevButtonRect());
  ClickAt(calendar, calendar->PrevButtonRect());
  EXPECT_EQ(calendar->ShownMonth(), 11);
  EXPECT_TRUE(picker->DroppedDown());
  ClickAt(calendar, calendar->TodayRect());
  EXPECT_FALSE(picker->DroppedDown());
  // Today comes from the virtual clock set in SetUp, so the result does not depend on the day the
  // test runs.
  EXPECT_EQ(picker->Date(), EncodeDate(2024, 5, 17));
}

TEST_F(DateTimePickerTest, ClearedCheckBoxGivesNoDate) {
  TDateTimePicker* picker = AddPicker(u"dd.MM.yyyy", EncodeDate(2024, 3, 1));
  picker->SetShowCheckbox(true);
  std::vector<LRESULT> reported;
  // Asks for the state from inside the handler, to prove that the picker already answers with the
  // new one when OnChange fires.
  picker->OnChange = [&](TObject*) {
    SYSTEMTIME st;
    reported.push_back(picker->Perform(DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&st)));
  };
  // What the parent hears in the notification record.
  std::vector<std::pair<DWORD, uint16_t>> notified;
  TWndMethod formProc = Form->WindowProc;
  // Wraps the form's window procedure to listen to the notifications its child sends. Each message
  // is passed on to the saved procedure, because the form still has to handle it.
  Form->WindowProc = [&](TMessage& m) {
    if (m.Msg == WM_NOTIFY) {
      auto* record = reinterpret_cast<NMDATETIMECHANGE*>(m.LParam);
      if (record->nmhdr.code == DTN_DATETIMECHANGE) notified.emplace_back(record->dwFlags, record->st.wDay);
    }
    formProc(m);
  };
  ClickAt(picker, picker->CheckBoxRect());
  EXPECT_FALSE(picker->Checked());
  SYSTEMTIME st;
  EXPECT_EQ(picker->Perform(DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&st)), static_cast<LRESULT>(GDT_NONE));
  // After the click the check box is the part that takes keys, so Space ticks it again.
  Press(VK_SPACE);
  EXPECT_TRUE(picker->Checked());
  EXPECT_EQ(reported, (std::vector<LRESULT>{GDT_NONE, GDT_VALID}));
  // Without a date the record has day 0; with the box ticked again it holds the 1 of 1 March, so
  // clearing the box did not lose the date.
  EXPECT_EQ(notified, (std::vector<std::pair<DWORD, uint16_t>>{{GDT_NONE, 0}, {GDT_VALID, 1}}));
  // The wrapper refers to local variables of this test, so it has to be gone before they are.
  Form->WindowProc = formProc;
  // Set from outside: no date, then a date again.
  EXPECT_EQ(picker->Perform(DTM_SETSYSTEMTIME, GDT_NONE, 0), 1);
  EXPECT_FALSE(picker->Checked());
  // The members are year, month, weekday, day, hour, minute, second and millisecond. The weekday
  // is given as 0 although 7 June 2025 is a Saturday, and the date is accepted all the same.
  st = {2025, 6, 0, 7, 12, 0, 0, 0};
  EXPECT_EQ(picker->Perform(DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&st)), 1);
  EXPECT_TRUE(picker->Checked());
  EXPECT_EQ(picker->DateTime(), EncodeDateTime(2025, 6, 7, 12, 0, 0, 0));
  // There is no 30 February, so the message returns 0 and the earlier value stays.
  st = {2025, 2, 0, 30, 0, 0, 0, 0};
  EXPECT_EQ(picker->Perform(DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&st)), 0);
  EXPECT_EQ(picker->DateTime(), EncodeDateTime(2025, 6, 7, 12, 0, 0, 0));
  // Still the two reports from the click and the Space key: values set by message do not fire
  // OnChange.
  EXPECT_EQ(reported.size(), 2u);
}

TEST_F(DateTimePickerTest, WithoutCheckBoxNoDateIsRefused) {
  TDateTimePicker* picker = AddPicker(u"dd.MM.yyyy", EncodeDate(2024, 3, 1));
  // "No date" can be shown only by an empty check box, so without one the request returns 0 and
  // the picker stays checked.
  EXPECT_EQ(picker->Perform(DTM_SETSYSTEMTIME, GDT_NONE, 0), 0);
  EXPECT_TRUE(picker->Checked());
}

TEST_F(DateTimePickerTest, APickerInsideAPickerReportsToItsOwnEvents) {
  TDateTimePicker* outer = AddPicker(u"dd.MM.yyyy", EncodeDate(2024, 3, 1));
  auto* inner = new TDateTimePicker(Form);
  // A picker notifies its parent window of changes, and here that parent is itself a picker. It
  // must not take the inner one's notification for its own, or its OnChange would appear in the
  // log.
  inner->SetParent(outer);
  inner->SetBounds(100, 0, 80, 17);
  inner->SetFormat(u"HH:mm");
  inner->SetDateTime(EncodeTime(10, 0, 0, 0));
  inner->OnChange = [](TObject*) { LogEvent("inner", "OnChange"); };
  Driver.RunUntilIdle();
  inner->SetFocus();
  Driver.RunUntilIdle();
  Press(VK_UP);
  EXPECT_EQ(inner->Text(), u"11:00");
  EXPECT_EQ(outer->Date(), EncodeDate(2024, 3, 1));
  EXPECT_EQ(EventLog(), (std::vector<std::string>{"inner.OnChange"}));
}

// Limits given the wrong way round hold the value at the lower one, in
// either order and whatever value comes after.
TEST_F(DateTimePickerTest, AnInvertedRangeHoldsTheValueAtItsLowerLimit) {
  // With the minimum first the value goes from 10 to 20 March and stays there when the maximum of
  // 5 March arrives. With the maximum first it drops to 5 March and is then raised to 20.
  for (bool minFirst : {true, false}) {
    TDateTimePicker* picker = AddPicker(u"dd.MM.yyyy", EncodeDate(2024, 3, 10));
    if (minFirst) picker->SetMinDate(EncodeDate(2024, 3, 20));
    picker->SetMaxDate(EncodeDate(2024, 3, 5));
    if (!minFirst) picker->SetMinDate(EncodeDate(2024, 3, 20));
    EXPECT_EQ(picker->Date(), EncodeDate(2024, 3, 20)) << minFirst;
    // One value below both limits, one between them and one above both; each ends at the minimum,
    // which wins over the maximum.
    for (TDateTime value : {EncodeDate(2024, 1, 1), EncodeDate(2024, 3, 12), EncodeDate(2024, 6, 1)}) {
      picker->SetDate(value);
      EXPECT_EQ(picker->Date(), EncodeDate(2024, 3, 20)) << minFirst;
    }
  }
}

TEST_F(DateTimePickerTest, TheRangeBoundsCodeTheUserAndTheCalendar) {
  TDateTimePicker* picker = AddPicker(u"dd.MM.yyyy", EncodeDate(2024, 3, 10));
  picker->SetMinDate(EncodeDate(2024, 3, 5));
  picker->SetMaxDate(EncodeDate(2024, 3, 20));
  EXPECT_EQ(picker->Date(), EncodeDate(2024, 3, 10));
  // Values from code are moved to the nearer limit rather than refused: 1 April becomes 20 March,
  // and 1 March 2023 becomes 5 March 2024.
  picker->SetDate(EncodeDate(2024, 4, 1));
  EXPECT_EQ(picker->Date(), EncodeDate(2024, 3, 20));
  picker->SetDate(EncodeDate(2023, 3, 1));
  EXPECT_EQ(picker->Date(), EncodeDate(2024, 3, 5));
  // Stepping the month down from the lower end stays there.
  Press(VK_RIGHT);
  // The step would give 5 February, which lies below the minimum, so the value is brought back to
  // 5 March.
  Press(VK_DOWN);
  EXPECT_EQ(picker->Date(), EncodeDate(2024, 3, 5));
  // Narrowing the range moves the value with it.
  picker->SetMinDate(EncodeDate(2024, 3, 8));
  EXPECT_EQ(picker->Date(), EncodeDate(2024, 3, 8));

  Press(VK_F4);
  TMonthCalendar* calendar = picker->Calendar();
  ASSERT_NE(calendar, nullptr);
  // The calendar takes over the picker's limits as they stand when it opens, including the minimum
  // just raised to the 8th.
  EXPECT_EQ(calendar->MinDate(), EncodeDate(2024, 3, 8));
  EXPECT_EQ(calendar->MaxDate(), EncodeDate(2024, 3, 20));
  // A day outside takes no click; keys stop at the ends.
  ClickAt(calendar, calendar->DayRect(EncodeDate(2024, 3, 25)));
  // A click on a day within the range would have closed the calendar.
  EXPECT_TRUE(picker->DroppedDown());
  // The 8th is the minimum, so the left arrow has nowhere to go. A page on would reach 8 April and
  // stops at the maximum, the 20th.
  Press(VK_LEFT);
  EXPECT_EQ(calendar->Date(), EncodeDate(2024, 3, 8));
  Press(VK_NEXT);
  EXPECT_EQ(calendar->Date(), EncodeDate(2024, 3, 20));
  Press(VK_RETURN);
  EXPECT_EQ(picker->Date(), EncodeDate(2024, 3, 20));
  // Limits of 0 leave that end open.
  picker->SetMaxDate(0);
  // With the maximum open, a date years past the former limit is kept unchanged.
  picker->SetDate(EncodeDate(2030, 1, 1));
  EXPECT_EQ(picker->Date(), EncodeDate(2030, 1, 1));
}

// Fixture for the calendar's style bits. It makes a calendar with given styles at exactly the size
// the calendar asks for, so that sizes and positions can be compared between styles.
class MonthCalendarStyleTest : public ControlTest {
 protected:
  // The order matters: the window must exist before its style can be changed, and the required
  // size is asked for only after that, because the styles alter it. The clock is set first, as it
  // decides which month is shown and which day is today.
  TMonthCalendar* AddCalendar(DWORD styles) {
    UseVirtualClock(EncodeDate(2024, 12, 11));
    auto* calendar = Add<TMonthCalendar>({0, 0, 200, 200});
    ShowForm();
    HWND handle = calendar->Handle();
    // Adds the bits to the present style; writing them alone would wipe the window's other style
    // bits.
    SetWindowLong(handle, GWL_STYLE, GetWindowLong(handle, GWL_STYLE) | styles);
    TRect need;
    // An EXPECT and not an ASSERT, since Google Test allows fatal assertions only in functions
    // that return void.
    EXPECT_EQ(calendar->Perform(MCM_GETMINREQRECT, 0, reinterpret_cast<LPARAM>(&need)), 1);
    calendar->SetBounds(0, 0, need.Width(), need.Height());
    Driver.RunUntilIdle();
    return calendar;
  }
};

TEST_F(MonthCalendarStyleTest, StyleBitsChangeTheRequiredSizeAndTheParts) {
  // Differences from a calendar without styles: the week number column adds 20 to the width, and
  // leaving out the today line takes 18 off the height. Turning off the circle changes no size.
  struct Case {
    DWORD Styles;
    int32_t ExtraWidth, ExtraHeight;
    bool TodayLine;
  } cases[] = {{0, 0, 0, true},
               {MCS_WEEKNUMBERS, 20, 0, true},
               {MCS_NOTODAY, 0, -18, false},
               {MCS_WEEKNUMBERS | MCS_NOTODAY | MCS_NOTODAYCIRCLE, 20, -18, false}};
  // The reference size comes from a calendar that has no parent and no style bits.
  TSize plain = TMonthCalendar(nullptr).MinSize();
  for (const Case& c : cases) {
    TMonthCalendar* calendar = AddCalendar(c.Styles);
    EXPECT_EQ(calendar->Width(), plain.cx + c.ExtraWidth) << c.Styles;
    EXPECT_EQ(calendar->Height(), plain.cy + c.ExtraHeight) << c.Styles;
    EXPECT_EQ(!IsRectEmpty(calendar->TodayRect()), c.TodayLine) << c.Styles;
    // The day columns move right of the week numbers.
    EXPECT_EQ(calendar->DayRect(calendar->FirstShownDay()).Left, 4 + c.ExtraWidth) << c.Styles;
    // The next case puts its calendar at the same place, so this one has to go first.
    delete calendar;
  }
}

TEST_F(MonthCalendarStyleTest, WeekNumbersCountFromTheWeekOfNewYear) {
  TMonthCalendar* calendar = AddCalendar(MCS_WEEKNUMBERS);
  // December 2024 starts on a Sunday: its rows are weeks 48 … 52 and then
  // the week of the 1st of January 2025, week 1.
  EXPECT_EQ(calendar->FirstShownDay(), EncodeDate(2024, 11, 24));
  // Weeks start on Sunday, and the one holding 1 January is week 1. For 2024 that is the week of
  // 31 December 2023; 24 November 2024 lies 47 weeks later, which makes the first row week 48.
  int32_t expected[] = {48, 49, 50, 51, 52, 1};
  for (int32_t row = 0; row < 6; ++row) EXPECT_EQ(calendar->WeekNumberOfRow(row), expected[row]) << row;
  calendar->ShowMonth(1);
  EXPECT_EQ(calendar->WeekNumberOfRow(0), 1);
}

TEST_F(MonthCalendarStyleTest, TodayIsFramedUnlessTheCircleIsOff) {
  for (DWORD styles : {DWORD{0}, DWORD{MCS_NOTODAYCIRCLE}}) {
    TMonthCalendar* calendar = AddCalendar(styles);
    // Moves the selection off the 11th, so that the corner sampled below shows the frame of today
    // and not the look of a selected day.
    calendar->SetDate(EncodeDate(2024, 12, 2));
    Driver.RunUntilIdle();
    TRect today = calendar->DayRect(EncodeDate(2024, 12, 11));
    COLORREF corner = TTestDriver::Pixel(calendar->Handle(), {today.Left, today.Top});
    // Checks both directions at once: the corner must be red without the style and must not be red
    // with it.
    EXPECT_EQ(corner == static_cast<COLORREF>(ColorToRGB(clRed)), styles == 0) << styles;
    // The line of today takes a click without the "no today" style.
    calendar->SetFocus();
    Driver.Click(calendar->ClientToScreen({calendar->TodayRect().Left + 5, calendar->TodayRect().Top + 5}));
    Driver.RunUntilIdle();
    EXPECT_EQ(calendar->Date(), EncodeDate(2024, 12, 11));
    delete calendar;
  }
}

// Calls KeyDown directly on a calendar without a window, so neither focus nor a message loop is
// involved.
TEST(MonthCalendar, KeysMoveTheSelection) {
  UseVirtualClock(EncodeDate(2024, 5, 17));
  TMonthCalendar calendar(nullptr);
  calendar.SetDate(EncodeDate(2024, 1, 31));
  int changes = 0;
  calendar.OnChange = [&](TObject*) { ++changes; };
  // Each step starts from the date the one before it left, so the order of the rows matters. Down
  // and up move by seven days, from 29 February to 7 March and back. End on 31 January has nothing
  // to move, and Page Up goes to 31 December of the year before.
  struct {
    WORD Key;
    TDateTime Expected;
  } steps[] = {{VK_NEXT, EncodeDate(2024, 2, 29)}, {VK_DOWN, EncodeDate(2024, 3, 7)},
               {VK_UP, EncodeDate(2024, 2, 29)},   {VK_HOME, EncodeDate(2024, 2, 1)},
               {VK_LEFT, EncodeDate(2024, 1, 31)}, {VK_END, EncodeDate(2024, 1, 31)},
               {VK_PRIOR, EncodeDate(2023, 12, 31)}};
  int expectedChanges = 0;
  for (auto& step : steps) {
    TDateTime before = calendar.Date();
    // A copy goes to KeyDown, so that the table and the failure message keep the key as listed.
    WORD key = step.Key;
    calendar.KeyDown(key, {});
    EXPECT_EQ(calendar.Date(), step.Expected) << step.Key;
    EXPECT_EQ(calendar.ShownMonth(), TDateTimeParts::From(step.Expected).Month);
    // Counts only the steps that change the date. Six of the seven do, as End stays on 31 January,
    // so OnChange must not fire for a key that leaves the date as it was.
    if (before != step.Expected) ++expectedChanges;
  }
  EXPECT_EQ(changes, expectedChanges);
}

}  // namespace
