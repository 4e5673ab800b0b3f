/*
 * Checks how a date value is turned into text by a pattern and a locale's settings. Most of it is
 * one table, run through a parameterised test whose cases each give pattern, value, locale and
 * expected text. Two separate tests cover values outside the calendar and settings whose formats
 * refer to themselves.
 */
#include "xlsAdapter/formatting/date_pattern_formatter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/rtl/exceptions.h"
#include "platform/tests/locale_settings.h"
#include "xlsAdapter/formatting/engine_locale.h"
#include "xlsAdapter/tests/formatting/sample_date_times.h"

namespace {

// A locale's settings with the AM and PM strings the engine falls back on.
TFormatSettings SettingsWithAmPm(uint32_t localeId) {
  TFormatSettings settings = LocaleSettings(localeId);
  EnsureAmPmStrings(settings);
  return settings;
}

// Value is a TDateTime: whole days counted from 30 December 1899, with the time of day as the
// fraction, so 0.25 is 6:00.
struct TDateCase {
  const char16_t* Pattern;
  double Value;
  uint32_t LocaleId;
  const char16_t* Expected;
};

class DatePatternTest : public ::testing::TestWithParam<TDateCase> {};

TEST_P(DatePatternTest, FormatsValue) {
  const TDateCase& c = GetParam();
  // Both sides are compared as UTF-8 so that a failure prints readable text.
  EXPECT_EQ(StringToUtf8(FormatDatePattern(c.Pattern, SettingsWithAmPm(c.LocaleId), c.Value)), StringToUtf8(c.Expected))
      << "pattern " << StringToUtf8(c.Pattern);
}

// Some results are easy to misread. The slash stands for the locale's date separator, hence the
// dots for 1031. The c pattern adds the time only when there is one, and an empty pattern gives
// the same date as c. Letters without a meaning, such as x, are copied. Quoted text never looks at
// the date, so 3e6, beyond the calendar, still works there. In -1.25 the whole part alone picks
// the day, one before 30 December 1899.
INSTANTIATE_TEST_SUITE_P(
    Cases, DatePatternTest,
    ::testing::Values(
        TDateCase{u"yy", April1st2012, 1033, u"12"},
        TDateCase{u"yyyy", April1st2012, 1033, u"2012"},
        TDateCase{u"y", April1st2012, 1033, u"12"},
        TDateCase{u"yyy", April1st2012, 1033, u"2012"},
        TDateCase{u"h:nn", HalfPastOnePm, 1033, u"13:30"},
        TDateCase{u"h:nnampm", HalfPastOnePm, 1033, u"1:30PM"},
        TDateCase{u"d-mmm-yy", April1st2012, 1033, u"1-Apr-12"},
        TDateCase{u"dd/mm/yyyy", April1st2012, 1033, u"01/04/2012"},
        TDateCase{u"dd/mm/yyyy", April1st2012, 1031, u"01.04.2012"},
        TDateCase{u"dddd, d. mmmm yyyy", April1st2012, 1031, u"Sonntag, 1. April 2012"},
        TDateCase{u"ddd aaa aaaa", April1st2012, 1033, u"Sun Sun Sunday"},
        TDateCase{u"m mm mmm mmmm mmmmm", April1st2012, 1031, u"4 04 Apr April April"},
        TDateCase{u"ddddd", April1st2012, 1033, u"4/1/2012"},
        TDateCase{u"dddddd", April1st2012, 1033, u"Sunday, April 1, 2012"},
        TDateCase{u"c", April1st2012 + HalfPastOnePm, 1033, u"4/1/2012 1:30:00 PM"},
        TDateCase{u"c", April1st2012, 1033, u"4/1/2012"},
        TDateCase{u"", April1st2012, 1031, u"01.04.2012"},
        TDateCase{u"t", HalfPastOnePm, 1033, u"1:30 PM"},
        TDateCase{u"tt", HalfPastOnePm, 1031, u"13:30:00"},
        TDateCase{u"hh:mm:ss", HalfPastOnePm + 5.0 / 86400, 1033, u"13:30:05"},
        TDateCase{u"h:m", HalfPastOnePm, 1033, u"13:30"},  // m after h is the minute
        TDateCase{u"h:mm am/pm", HalfPastOnePm, 1033, u"1:30 pm"},
        TDateCase{u"h:mm AM/PM", 0.25, 1033, u"6:00 AM"},
        TDateCase{u"h a/p", 0.25, 1033, u"6 a"},
        TDateCase{u"H A/P", 0.75, 1033, u"6 P"},
        TDateCase{u"hampm", 0, 1033, u"12AM"},
        TDateCase{u"h ampm", 0, 1031, u"12 AM"},  // empty AM/PM strings read as "AM"/"PM"
        TDateCase{u"h \"ampm\" h", HalfPastOnePm, 1033, u"13 ampm 13"},
        TDateCase{u"h:nn:ss.zzz z", 0.5 + 7.0 / 86400000, 1033, u"12:00:00.007 7"},
        TDateCase{u"yyyy \"year\" 'x'", April1st2012, 1033, u"2012 year x"},
        TDateCase{u"e g", April1st2012, 1033, u"2012 "},
        TDateCase{u"x", April1st2012, 1033, u"x"},
        TDateCase{u"\"only text\"", 3e6, 1033, u"only text"},
        TDateCase{u"d/m/yyyy", -1.25, 1033, u"29/12/1899"}));

// Day 2958465 is 31 December 9999 and day -693593 is 1 January 0001, so the first two values lie
// just one day outside. Patterns that show only the time fail as well. Noon on the last day,
// 2958465.5, is still accepted.
TEST(DatePatternFormatter, FailsOutsideTheCalendar) {
  const TFormatSettings settings = SettingsWithAmPm(1033);
  EXPECT_THROW(FormatDatePattern(u"yyyy", settings, 2958466), EConvertError);
  EXPECT_THROW(FormatDatePattern(u"d", settings, -693594), EConvertError);
  EXPECT_THROW(FormatDatePattern(u"h", settings, std::numeric_limits<double>::quiet_NaN()), EConvertError);
  EXPECT_THROW(FormatDatePattern(u"n", settings, 1e300), EConvertError);
  EXPECT_EQ(FormatDatePattern(u"yyyy", settings, 2958465.5), u"9999");
}

TEST(DatePatternFormatter, InsertedPatternsNestOnlyOneLevel) {
  TFormatSettings settings = SettingsWithAmPm(1033);
  settings.ShortDateFormat = u"c";  // would insert itself for ever
  settings.LongTimeFormat = u"tt";
  // The outer c puts one space between date and time, and the c it inserts puts the other; formats
  // inserted below that level yield nothing, which ends the recursion.
  EXPECT_EQ(FormatDatePattern(u"c", settings, April1st2012 + HalfPastOnePm), u"  ");
  // At midnight c adds neither time nor space, so nothing is left between the brackets.
  EXPECT_EQ(FormatDatePattern(u"[ddddd]", settings, April1st2012), u"[]");
}

}  // namespace
