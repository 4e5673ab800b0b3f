// The date-and-time picker's values: whole seconds on both parts, the date
// and the time written alone, days before 30 December 1899, the range, bad
// values, and the attached time part made and freed with the kind.
#include <optional>

#include "controls/datepicker/daz_date_time_picker.h"
#include "controls/datepicker/zez_date_time_picker.h"
#include "controls/tests/datepicker/picker_fixture.h"
#include "platform/rtl/exceptions.h"

namespace {

class DazValues : public PickerFixture {
 protected:
  // Writes no date, so each test sets the value it starts from. The form is shown last, after kind
  // and formats are in place.
  TDazDateTimePicker* Picker(TDazDateTimeKind kind = dkDateTime) {
    auto* picker = AddPicker<TDazDateTimePicker>(Bounds(60, 40, 250, 24));
    picker->SetKind(kind);
    picker->SetFormat(u"dd.MM.yyyy");
    picker->SetTimeFormat(u"HH:mm:ss");
    ShowForm();
    return picker;
  }
  // The value each part holds on its own.
  static TDateTime DatePart(TDazDateTimePicker* picker) { return static_cast<TDateTimePicker*>(picker)->DateTime(); }
  // Needs a picker of kind dkDateTime; the other kinds have no time part to read.
  static TDateTime TimePart(TDazDateTimePicker* picker) { return picker->TimePicker()->DateTime(); }
};

// Written goes in through the picker. Read must then come back from the picker and from each part,
// with the two texts showing it split into date and time.
struct WholeSecondsCase {
  const char* Name;
  TDateTime Written, Read;
  const char16_t* DateText;
  const char16_t* TimeText;
};

TEST_F(DazValues, DateTimeKeepsWholeSecondsOnBothParts) {
  // Values count days from 30 December 1899 with the time as a fraction, so 0.25 is 06:00 on that
  // day. Milliseconds are cut, not rounded: 15.750 seconds read as 15 and 4.999 as 4. The last
  // case is different: 1e-10 of a day is under ten microseconds, too close to midnight to belong
  // to the old day.
  const WholeSecondsCase cases[] = {
      {"milliseconds dropped", EncodeDateTime(2024, 5, 17, 14, 30, 15, 750), EncodeDateTime(2024, 5, 17, 14, 30, 15, 0),
       u"17.05.2024", u"14:30:15"},
      // Before the epoch the fraction counts away from zero: -1.75 is 29 December 1899, 18:00.
      {"a day before 30 December 1899 with a time", -1.75, -1.75, u"29.12.1899", u"18:00:00"},
      {"the same with milliseconds", EncodeDateTime(1899, 12, 29, 18, 0, 0, 400), -1.75, u"29.12.1899", u"18:00:00"},
      {"long before", EncodeDateTime(1720, 3, 2, 6, 5, 4, 999), EncodeDateTime(1720, 3, 2, 6, 5, 4, 0), u"02.03.1720",
       u"06:05:04"},
      {"within the first day", 0.25, 0.25, u"30.12.1899", u"06:00:00"},
      // A value a hair before midnight rounds to the next day's midnight, not to this day's.
      {"a hair before midnight", EncodeDate(2024, 5, 18) - 1e-10, EncodeDate(2024, 5, 18), u"18.05.2024", u"00:00:00"},
  };
  TDazDateTimePicker* picker = Picker();
  for (const WholeSecondsCase& c : cases) {
    picker->SetDateTime(c.Written);
    EXPECT_EQ(picker->DateTime(), c.Read) << c.Name;
    EXPECT_EQ(DatePart(picker), c.Read) << c.Name;
    ASSERT_NE(picker->TimePicker(), nullptr);
    // The time part holds the date as well, not just a time of day, so it must equal the whole
    // value.
    EXPECT_EQ(TimePart(picker), c.Read) << c.Name;
    EXPECT_EQ(picker->Text(), c.DateText) << c.Name;
    EXPECT_EQ(picker->TimePicker()->Text(), c.TimeText) << c.Name;
  }
}

TEST_F(DazValues, DateKeepsTheTimeOfDayAndTimeKeepsTheDate) {
  TDazDateTimePicker* picker = Picker();
  picker->SetDateTime(EncodeDateTime(2024, 5, 17, 14, 30, 15, 0));
  // The 09:00 given along with the date is ignored, and the picker's own 14:30:15 stays.
  picker->SetDate(EncodeDateTime(2023, 1, 2, 9, 0, 0, 0));
  EXPECT_EQ(picker->DateTime(), EncodeDateTime(2023, 1, 2, 14, 30, 15, 0));
  // Before the epoch the time has to be subtracted from the day number. 25 December 1899 is -5 and
  // 14:30:15 is about 0.604, so the value is about -5.604. Adding instead would give -4.396, which
  // is 26 December at 09:29:45.
  picker->SetDate(EncodeDate(1899, 12, 25));
  EXPECT_EQ(picker->DateTime(), EncodeDateTime(1899, 12, 25, 14, 30, 15, 0));
  // Date reads the whole value the date part holds.
  EXPECT_EQ(picker->Date(), EncodeDateTime(1899, 12, 25, 14, 30, 15, 0));
  picker->SetTime(EncodeTime(8, 15, 0, 0));
  EXPECT_EQ(picker->Time(), EncodeTime(8, 15, 0, 0));
  EXPECT_EQ(picker->DateTime(), EncodeDateTime(1899, 12, 25, 8, 15, 0, 0));
  EXPECT_EQ(picker->TimePicker()->Text(), u"08:15:00");
}

TEST_F(DazValues, TheTimeOfDayIsTheTimeParts) {
  TDazDateTimePicker* picker = Picker();
  picker->SetDateTime(EncodeDateTime(2024, 5, 17, 14, 30, 15, 0));
  // Written past the picker, straight into the time part, and the picker must still give the new
  // time together with its own date.
  picker->TimePicker()->SetTime(EncodeTime(23, 59, 58, 0));
  EXPECT_EQ(picker->Time(), EncodeTime(23, 59, 58, 0));
  EXPECT_EQ(picker->DateTime(), EncodeDateTime(2024, 5, 17, 23, 59, 58, 0));
}

TEST_F(DazValues, TheRangeBoundsTheDateAndKeepsTheTimeWithin) {
  TDazDateTimePicker* picker = Picker();
  picker->SetMinDate(EncodeDate(2024, 3, 5));
  picker->SetMaxDate(EncodeDateTime(2024, 3, 20, 12, 0, 0, 0));
  // The day is raised to 5 March and 08:00 is kept, because the minimum starts at midnight.
  picker->SetDateTime(EncodeDateTime(2024, 3, 1, 8, 0, 0, 0));
  EXPECT_EQ(picker->DateTime(), EncodeDateTime(2024, 3, 5, 8, 0, 0, 0));
  // Moving only the day gives 20 March 15:00, still past the limit at noon, so the limit itself is
  // the result.
  picker->SetDateTime(EncodeDateTime(2024, 4, 1, 15, 0, 0, 0));
  EXPECT_EQ(picker->DateTime(), EncodeDateTime(2024, 3, 20, 12, 0, 0, 0));
  // A limit's time counts only on the limit's own day: 15:00 is allowed here although the maximum
  // ends at 12:00.
  picker->SetDateTime(EncodeDateTime(2024, 3, 10, 15, 0, 0, 0));
  EXPECT_EQ(picker->DateTime(), EncodeDateTime(2024, 3, 10, 15, 0, 0, 0));
}

// A new limit that cuts the value off brings the time part to the limited
// value as well; a time of day the new day still allows stays.
TEST_F(DazValues, ANewLimitBringsTheTimePartToTheLimitedValue) {
  TDazDateTimePicker* picker = Picker();
  picker->SetDateTime(EncodeDateTime(2024, 3, 10, 15, 0, 0, 0));
  picker->SetMaxDate(EncodeDateTime(2024, 3, 10, 6, 0, 0, 0));
  EXPECT_EQ(TimePart(picker), EncodeDateTime(2024, 3, 10, 6, 0, 0, 0));
  EXPECT_EQ(picker->DateTime(), EncodeDateTime(2024, 3, 10, 6, 0, 0, 0));
  // Zero takes the maximum away. With it in place, 15:00 would be past the 06:00 limit and the
  // minimum set next would lie above it.
  picker->SetMaxDate(0);
  picker->SetTime(EncodeTime(15, 0, 0, 0));
  // The value is 10 March 15:00, so the day moves to 12 March, and 15:00 stays because it is later
  // than 09:30.
  picker->SetMinDate(EncodeDateTime(2024, 3, 12, 9, 30, 0, 0));
  EXPECT_EQ(TimePart(picker), EncodeDateTime(2024, 3, 12, 15, 0, 0, 0));
  EXPECT_EQ(picker->DateTime(), EncodeDateTime(2024, 3, 12, 15, 0, 0, 0));
}

// The range gives one value whether the picker has a time part or not (a
// picker read from a form keeps its time part until loading ends).
TEST_F(DazValues, TheRangeGivesOneValueOnEveryKind) {
  // Before is written ahead of the limit and Written after it; an empty one is skipped. This way
  // the same rule is checked for a new value and for a new limit.
  struct RangeCase {
    const char* Name;
    std::optional<TDateTime> Before;
    TDateTime Max;
    std::optional<TDateTime> Written;
    TDateTime Read;
  };
  // The maximum 1.5 is noon on day 1. 45352.0 becomes day 1 at midnight, 1.0. 45352.75 would
  // become 1.75, which is past the limit, so 1.5 is the result. 45352.25 becomes 1.25, which fits.
  const RangeCase cases[] = {
      {"a value written past the limit keeps its time of day", {}, 1.5, 45352.0, 1.0},
      {"the limit where that time is past it too", {}, 1.5, 45352.75, 1.5},
      {"a limit cutting the value off keeps its time of day", 45352.25, 1.5, {}, 1.25},
      {"a value within stays", {}, 45400.5, 45352.75, 45352.75},
  };
  for (TDazDateTimeKind kind : {dkDate, dkTime, dkDateTime})
    for (const RangeCase& c : cases) {
      // A new picker for each case, so that no limit or value carries over from the last one.
      TDazDateTimePicker* picker = Picker(kind);
      if (c.Before) picker->SetDateTime(*c.Before);
      picker->SetMaxDate(c.Max);
      if (c.Written) picker->SetDateTime(*c.Written);
      EXPECT_EQ(picker->DateTime(), c.Read) << c.Name << ", kind " << kind;
    }
}

// Limits given the wrong way round give one value in either order, with a
// time part or without one.
TEST_F(DazValues, AnInvertedRangeGivesOneValueInEitherOrder) {
  // With a minimum of 1.5 above a maximum of 0.75 no value can meet both, and the minimum wins.
  // The order matters to the test because each setter adjusts the value at once, and the steps in
  // between must not show in the result.
  for (TDazDateTimeKind kind : {dkDate, dkDateTime})
    for (bool minFirst : {true, false}) {
      TDazDateTimePicker* picker = Picker(kind);
      picker->SetDateTime(45352.5);
      if (minFirst) picker->SetMinDate(1.5);
      picker->SetMaxDate(0.75);
      if (!minFirst) picker->SetMinDate(1.5);
      EXPECT_EQ(picker->DateTime(), 1.5) << "kind " << kind << ", min first " << minFirst;
    }
}

TEST_F(DazValues, AValueNoCalendarHoldsIsRefusedAndChangesNothing) {
  TDazDateTimePicker* picker = Picker();
  const TDateTime before = EncodeDateTime(2024, 5, 17, 14, 30, 15, 0);
  picker->SetDateTime(before);
  // The calendar runs from year 1 to year 9999, about -693594 to 2958465, so the first two lie
  // just outside either end. NaN compares false with any limit and would slip through a plain
  // range comparison.
  for (TDateTime bad : {3.0e6, -7.0e5, std::numeric_limits<double>::quiet_NaN()}) {
    EXPECT_THROW(picker->SetDateTime(bad), EConvertError) << bad;
    EXPECT_EQ(picker->DateTime(), before) << bad;
    // Both parts are checked, because a value refused after one of them had been written would
    // leave the two apart.
    EXPECT_EQ(TimePart(picker), before) << bad;
  }
}

TEST_F(DazValues, TheTimePartExistsOnlyForDateAndTime) {
  TDazDateTimePicker* picker = Picker(dkDate);
  EXPECT_EQ(picker->TimePicker(), nullptr);
  picker->SetDateTime(EncodeDateTime(2024, 5, 17, 14, 30, 15, 0));
  EXPECT_EQ(picker->TimePicker(), nullptr) << "a value for a date picker makes no time part";
  // The steps enter dkDateTime once from a date picker and once from a time picker, and leave it
  // both ways. Own is the kind of the underlying picker, which shows the date while a time part is
  // attached.
  struct Step {
    TDazDateTimeKind Kind;
    bool TimePart;
    TDateTimeKind Own;
  } steps[] = {
      {dkDateTime, true, dtkDate}, {dkTime, false, dtkTime}, {dkDateTime, true, dtkDate}, {dkDate, false, dtkDate}};
  for (const Step& s : steps) {
    picker->SetKind(s.Kind);
    Driver.RunUntilIdle();
    EXPECT_EQ(picker->TimePicker() != nullptr, s.TimePart) << s.Kind;
    // The qualified call reads the base class's kind, which has its own type and differs from the
    // one given to SetKind.
    EXPECT_EQ(picker->TDateTimePicker::Kind(), s.Own) << s.Kind;
    if (s.TimePart) {
      EXPECT_EQ(picker->TimePicker()->Parent(), picker);
      EXPECT_TRUE(picker->TimePicker()->Visible());
      EXPECT_EQ(picker->TimePicker()->TDateTimePicker::Kind(), dtkTime);
    }
    // The date picker held 14:30:15 without showing it, so the time is there again when the time
    // part is made.
    EXPECT_EQ(picker->DateTime(), EncodeDateTime(2024, 5, 17, 14, 30, 15, 0)) << s.Kind;
  }
}

TEST_F(DazValues, ANewWindowKeepsTheKindAndTheTimePart) {
  auto* picker = AddPicker<TDazDateTimePicker>();
  picker->SetKind(dkTime);  // before the window exists
  ShowForm();
  EXPECT_EQ(picker->TDateTimePicker::Kind(), dtkTime);
  picker->SetKind(dkDateTime);
  // Kept to prove below that the window really was made again; with the same handle the later
  // checks would say nothing.
  HWND before = picker->Handle();
  picker->SetCtl3D(false);  // makes the window again
  Driver.RunUntilIdle();
  EXPECT_NE(picker->Handle(), before);
  EXPECT_EQ(picker->TDateTimePicker::Kind(), dtkDate);
  ASSERT_NE(picker->TimePicker(), nullptr);
  // The time part's window is a child of the old one and goes with it, so it must have been made
  // and shown again.
  EXPECT_TRUE(IsWindowVisible(picker->TimePicker()->Handle()));
}

TEST_F(DazValues, TimeFormatGoesToTheTimePartAndForTimeKindToThePicker) {
  TDazDateTimePicker* picker = Picker();
  picker->SetDateTime(EncodeDateTime(2024, 5, 17, 14, 30, 15, 0));
  picker->SetTimeFormat(u"HH:mm");
  EXPECT_EQ(picker->TimePicker()->Text(), u"14:30");
  // The date part's own format must not be touched while a time part takes the time format.
  EXPECT_EQ(picker->Format(), u"dd.MM.yyyy");
  picker->SetKind(dkTime);
  // Quoted letters are literal text, so the h appears as it is between 14 and 30.
  picker->SetTimeFormat(u"H 'h' mm");
  EXPECT_EQ(picker->Format(), u"H 'h' mm");
  EXPECT_EQ(picker->Text(), u"14 h 30");
}

TEST_F(DazValues, VersionTextsIgnoreWrites) {
  auto* zez = AddPicker<TZezDateTimePicker>();
  auto* daz = AddPicker<TDazDateTimePicker>();
  // The setter accepts the text without complaint, yet each class keeps reporting its own version.
  zez->SetVersion(u"9.9.9.9");
  daz->SetVersion(u"9.9.9.9");
  EXPECT_EQ(zez->Version(), u"1.0.0.0");
  EXPECT_EQ(daz->Version(), u"1.2.0.0");
}

}  // namespace
