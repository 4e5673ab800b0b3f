// The automatic field advance: a digit that completes a field with a new
// value moves the caret on, the last date field moves the focus into the
// time part, and a digit that changes nothing stays.
#include <cmath>

#include "controls/datepicker/daz_date_time_picker.h"
#include "controls/tests/datepicker/picker_fixture.h"

namespace {

class AutoTab : public PickerFixture {
 protected:
  // The start value, 15 January 2023 10:20:30, matters to the tests: whether typed digits count as
  // a change depends on it. Focus comes last, so typing begins in the first field.
  TDazDateTimePicker* Picker(const String& format, TDazDateTimeKind kind = dkDateTime, bool autoTab = true) {
    auto* picker = AddPicker<TDazDateTimePicker>(Bounds(60, 40, 250, 24));
    picker->SetKind(kind);
    picker->SetFormat(format);
    picker->SetTimeFormat(u"HH:mm:ss");
    picker->SetAutoTab(autoTab);
    picker->SetDateTime(EncodeDateTime(2023, 1, 15, 10, 20, 30, 0));
    ShowForm();
    Focus(picker);
    return picker;
  }
  // False as well when the picker has no time part, so it can be called for every kind.
  bool InTimePart(TDazDateTimePicker* picker) { return picker->TimePicker() && picker->TimePicker()->Focused(); }
};

// Field numbers count the separators too: in dd.MM.yyyy the day is 0, the month 2 and the year 4.
struct DateCase {
  const char* Name;
  const char16_t* Format;
  // Typed in turn; after each, the caret's field (-1: the focus is in the time part).
  std::vector<std::pair<const char16_t*, int32_t>> Steps;
  TDateTime Date;
};

TEST_F(AutoTab, CompletedFieldsMoveOnAndTheLastIntoTheTimePart) {
  // In the last case no day begins with 4 and no month with 9, so one digit completes each field.
  // The caret goes from 0 to 2 to 4 and the year stays 2023, giving 4 September 2023.
  const DateCase cases[] = {
      {"day first", u"dd.MM.yyyy", {{u"29", 2}, {u"04", 4}, {u"2024", -1}}, EncodeDate(2024, 4, 29)},
      {"ending in the day", u"yyyy-MM-dd", {{u"2024", 2}, {u"04", 4}, {u"29", -1}}, EncodeDate(2024, 4, 29)},
      {"ending in the month", u"yyyy/dd/M", {{u"2024", 2}, {u"29", 4}, {u"4", -1}}, EncodeDate(2024, 4, 29)},
      // The locale's short date (dd.mm.yyyy here): day and month move on, the year into the time part.
      {"empty format", u"", {{u"29", 2}, {u"04", 4}, {u"2024", -1}}, EncodeDate(2024, 4, 29)},
      {"a digit no second can follow", u"dd.MM.yyyy", {{u"4", 2}, {u"9", 4}}, EncodeDate(2023, 9, 4)},
  };
  for (const DateCase& c : cases) {
    TDazDateTimePicker* picker = Picker(c.Format);
    for (const auto& [typed, field] : c.Steps) {
      Type(typed);
      if (field < 0) {
        EXPECT_TRUE(InTimePart(picker)) << c.Name << " after " << StringToUtf8(typed);
      } else {
        EXPECT_TRUE(picker->Focused()) << c.Name << " after " << StringToUtf8(typed);
        EXPECT_EQ(picker->CurrentField(), field) << c.Name << " after " << StringToUtf8(typed);
      }
    }
    // A date value counts days, with the time of day as its fraction, so trunc leaves the date
    // alone. The next check shows that none of the typed digits reached the time.
    EXPECT_EQ(std::trunc(picker->DateTime()), c.Date) << c.Name;
    EXPECT_EQ(picker->Time(), EncodeTime(10, 20, 30, 0)) << c.Name;
    delete picker;
  }
}

TEST_F(AutoTab, ADigitThatChangesNothingStays) {
  TDazDateTimePicker* picker = Picker(u"dd.MM.yyyy");
  Type(u"15");  // the day it already is
  EXPECT_EQ(picker->CurrentField(), 0);
  Type(u"16");
  EXPECT_EQ(picker->CurrentField(), 2);
  // The changed day moved the caret to the month only, so one step right is needed to reach the
  // year.
  Press(VK_RIGHT);
  Type(u"2023");  // the year it already is
  EXPECT_TRUE(picker->Focused());
  EXPECT_EQ(picker->CurrentField(), 4);
}

TEST_F(AutoTab, WithoutItTheCaretStaysAndTheFocusTooAtTheEnd) {
  TDazDateTimePicker* picker = Picker(u"dd.MM.yyyy", dkDateTime, false);
  Type(u"29");
  EXPECT_EQ(picker->CurrentField(), 0);
  // Nothing advances by itself here, so two steps lead from the day over the month to the year.
  // January is left untouched, hence 29 January 2024 below.
  Press(VK_RIGHT);
  Press(VK_RIGHT);
  Type(u"2024");
  EXPECT_TRUE(picker->Focused());
  EXPECT_EQ(picker->DateTime(), EncodeDateTime(2024, 1, 29, 10, 20, 30, 0));
}

TEST_F(AutoTab, ATimePickerAdvancesOnHourMinuteAndSecond) {
  TDazDateTimePicker* picker = Picker(u"", dkTime);
  picker->SetTimeFormat(u"HH:mm:ss");
  // From 10:20:30, 14 changes the hour and moves on to field 2. The 20 is already the minute, so
  // the caret stays and 45 replaces it, moving on to 4. The 59 changes the second, but there is no
  // later field to go to.
  const std::pair<const char16_t*, int32_t> steps[] = {{u"14", 2}, {u"20", 2}, {u"45", 4}, {u"59", 4}};
  for (const auto& [typed, field] : steps) {
    Type(typed);
    EXPECT_EQ(picker->CurrentField(), field) << StringToUtf8(typed);
  }
  EXPECT_EQ(picker->Time(), EncodeTime(14, 45, 59, 0));
  EXPECT_EQ(std::trunc(picker->DateTime()), EncodeDate(2023, 1, 15));
}

TEST_F(AutoTab, TheTimePartAdvancesToo) {
  TDazDateTimePicker* picker = Picker(u"dd.MM.yyyy");
  // One string fills two fields: 29 completes the day, so 04 lands in the month.
  Type(u"2904");
  Type(u"2024");
  ASSERT_TRUE(InTimePart(picker));
  TCustomDateTimePicker* timePart = picker->TimePicker();
  EXPECT_TRUE(timePart->AutoTab());
  Type(u"08");
  EXPECT_EQ(timePart->CurrentField(), 2);
  Type(u"15");
  EXPECT_EQ(timePart->CurrentField(), 4);
  // The seconds keep their 30, since only the hour and the minute were typed.
  EXPECT_EQ(picker->DateTime(), EncodeDateTime(2024, 4, 29, 8, 15, 30, 0));
}

TEST_F(AutoTab, ADatePickerEndsInItsLastField) {
  TDazDateTimePicker* picker = Picker(u"dd.MM.yyyy", dkDate);
  // A picker of this kind has no time part to hand the focus to, so completing the year leaves
  // both focus and caret where they are.
  Type(u"29042024");
  EXPECT_TRUE(picker->Focused());
  EXPECT_EQ(picker->CurrentField(), 4);
  EXPECT_EQ(std::trunc(picker->DateTime()), EncodeDate(2024, 4, 29));
}

}  // namespace
