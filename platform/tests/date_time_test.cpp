/*
 * Pins the rules for date serials, where whole days count from 30 December 1899 and the fraction
 * holds the time of day. The tests go from encoding and decoding through formatting to strict and
 * lenient parsing. Later tests build their expected values with the encode functions, so an
 * encoding error shows up there as well. Formatting and parsing are tried with English and German
 * settings. The parsing tests stop the clock in June 2026, because text without a year takes the
 * clock's year.
 */
#include "platform/rtl/date_time.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/rtl/clock.h"
#include "platform/rtl/exceptions.h"
#include "platform/tests/locale_settings.h"

namespace {

struct DateCase {
  uint16_t year, month, day;
  double serial;
  int dayOfWeek;
};

TEST(EncodeDateTest, SerialsAcrossTheBaseDateAndLeapYears) {
  // Weekdays run from 1 for Sunday to 7 for Saturday. 1900 has no leap day, so 28 February is 60
  // and 1 March is 61; the last two rows are the ends of the accepted calendar.
  const DateCase cases[] = {
      {1899, 12, 30, 0, 7},   {1899, 12, 31, 1, 1},     {1899, 12, 29, -1, 6},  {1900, 1, 1, 2, 2},
      {1900, 2, 28, 60, 4},   {1900, 3, 1, 61, 5},      {2000, 2, 29, 36585, 3}, {2024, 3, 5, 45356, 3},
      {1, 1, 1, -693593, 2},  {9999, 12, 31, 2958465, 6},
  };
  for (const DateCase& c : cases) {
    EXPECT_EQ(EncodeDate(c.year, c.month, c.day), c.serial) << c.year << "-" << c.month << "-" << c.day;
    EXPECT_EQ(DayOfWeek(c.serial), c.dayOfWeek) << c.serial;
    uint16_t year = 0, month = 0, day = 0;
    DecodeDate(c.serial, year, month, day);
    // Packing the parts into one number, such as 20240305, lets one comparison cover all three.
    EXPECT_EQ(year * 10000 + month * 100 + day, c.year * 10000 + c.month * 100 + c.day);
  }
}

TEST(EncodeDateTest, ImpossibleDatesRaiseTheEncodeError) {
  const uint16_t cases[][3] = {{1900, 2, 29}, {2023, 2, 29}, {2100, 2, 29}, {0, 1, 1},    {10000, 1, 1},
                               {2024, 13, 1}, {2024, 0, 1},  {2024, 4, 31}, {2024, 1, 0}};
  for (const auto& c : cases) {
    try {
      EncodeDate(c[0], c[1], c[2]);
      ADD_FAILURE() << c[0] << "-" << c[1] << "-" << c[2];
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.Message(), u"Ungültiges Argument zum Codieren des Datums");
    }
  }
  TDateTime value = 123;
  EXPECT_FALSE(TryEncodeDate(2023, 2, 29, value));
  // A refused date leaves the caller's variable as it was.
  EXPECT_EQ(value, 123);
  EXPECT_TRUE(TryEncodeDate(2024, 2, 29, value));
}

TEST(EncodeDateTest, LeapYears) {
  EXPECT_FALSE(IsLeapYear(1900));
  EXPECT_TRUE(IsLeapYear(2000));
  EXPECT_TRUE(IsLeapYear(2024));
  EXPECT_FALSE(IsLeapYear(2023));
  EXPECT_FALSE(IsLeapYear(2100));
  EXPECT_EQ(DaysInAMonth(2024, 2), 29);
  EXPECT_EQ(DaysInAMonth(2023, 2), 28);
}

TEST(EncodeDateTest, EveryDayRoundTripsInTheCriticalYears) {
  // The ranges surround 1900 and 2100, which are not leap years, and 2000, which is. The first one
  // also crosses serial 0, so the running count is checked through the change of sign.
  for (auto [first, last] : {std::pair{1890, 1910}, std::pair{1996, 2004}, std::pair{2096, 2104}}) {
    TDateTime expected = EncodeDate(first, 1, 1);
    for (int year = first; year <= last; ++year)
      for (int month = 1; month <= 12; ++month)
        for (int day = 1; day <= DaysInAMonth(year, month); ++day) {
          ASSERT_EQ(EncodeDate(year, month, day), expected) << year << "-" << month << "-" << day;
          uint16_t y = 0, m = 0, d = 0;
          DecodeDate(expected, y, m, d);
          ASSERT_EQ(y * 10000 + m * 100 + d, year * 10000 + month * 100 + day);
          expected += 1;
        }
  }
}

TEST(EncodeDateTest, WholeRangeRoundTripsInSteps) {
  // The bounds are the serials of 1 January 0001 and 31 December 9999. Steps of 97 days end at
  // 2958457, so the last day itself is covered only by the table of serials above.
  for (int serial = -693593; serial <= 2958465; serial += 97) {
    uint16_t y = 0, m = 0, d = 0;
    DecodeDate(serial, y, m, d);
    ASSERT_EQ(EncodeDate(y, m, d), serial);
  }
}

TEST(EncodeTimeTest, TimesAndTheirErrors) {
  EXPECT_EQ(EncodeTime(12, 0, 0, 0), 0.5);
  EXPECT_EQ(EncodeTime(6, 0, 0, 0), 0.25);
  uint16_t h = 0, n = 0, s = 0, z = 0;
  DecodeTime(EncodeTime(23, 59, 59, 999), h, n, s, z);
  EXPECT_EQ(h * 10000000 + n * 100000 + s * 1000 + z, 235959999);
  // Each row puts one field just past its limit; 24:00 is an error, not midnight of the next day.
  for (const auto& c : {std::array<uint16_t, 4>{24, 0, 0, 0}, {0, 60, 0, 0}, {0, 0, 60, 0}, {0, 0, 0, 1000}}) {
    try {
      EncodeTime(c[0], c[1], c[2], c[3]);
      ADD_FAILURE() << c[0] << ":" << c[1] << ":" << c[2] << "." << c[3];
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.Message(), u"Ungültiges Argument zum Codieren der Uhrzeit");
    }
  }
}

TEST(EncodeTimeTest, DatesBeforeTheBaseCountTheTimeAwayFromZero) {
  // The whole part carries the sign and the time is added away from zero: day -1 at 6:00 is -1.25,
  // not -0.75.
  EXPECT_EQ(EncodeDateTime(1899, 12, 29, 6, 0, 0, 0), -1.25);
  EXPECT_EQ(EncodeDateTime(1899, 12, 30, 18, 0, 0, 0), 0.75);
  uint16_t y = 0, m = 0, d = 0, h = 0, n = 0, s = 0, z = 0;
  DecodeDateTime(-1.25, y, m, d, h, n, s, z);
  EXPECT_EQ(y * 10000 + m * 100 + d, 18991229);
  EXPECT_EQ(h, 6);
  // The fraction is less than 0.01 ms short of a day, so it rounds to 86400000 ms and serial 1
  // becomes 2, which is 1 January 1900.
  DecodeDateTime(1.9999999999, y, m, d, h, n, s, z);
  EXPECT_EQ(y * 10000 + m * 100 + d, 19000101) << "milliseconds rounding to a whole day carry into the date";
  EXPECT_EQ(h + n + s + z, 0);
}

TEST(EncodeTimeTest, SerialsOutsideTheCalendarDecodeAsZero) {
  // The first two values lie just outside the calendar; 1e300 and NaN fit no integer, so the range
  // must be checked before any conversion. Starting the parts at 9 proves that the zeros are
  // written.
  for (double serial : {-693594.5, 2958466.0, 1e300, std::numeric_limits<double>::quiet_NaN()}) {
    uint16_t y = 9, m = 9, d = 9;
    DecodeDate(serial, y, m, d);
    EXPECT_EQ(y + m + d, 0) << serial;
    EXPECT_EQ(DayOfWeek(serial), 0);
  }
}

TEST(IncMonthTest, ClampsTheDay) {
  // Without a count the step is one month. A day the target month lacks becomes its last day, so
  // 31 January 2024 gives 29 February; the time of day is kept.
  EXPECT_EQ(IncMonth(EncodeDate(2024, 1, 31)), EncodeDate(2024, 2, 29));
  EXPECT_EQ(IncMonth(EncodeDate(2024, 3, 31), -1), EncodeDate(2024, 2, 29));
  EXPECT_EQ(IncMonth(EncodeDate(2023, 12, 15), 2), EncodeDate(2024, 2, 15));
  EXPECT_EQ(IncMonth(EncodeDateTime(2023, 1, 15, 12, 0, 0, 0), -12), EncodeDateTime(2022, 1, 15, 12, 0, 0, 0));
  EXPECT_THROW(IncMonth(EncodeDate(9999, 12, 1), 1), EConvertError);
}

struct PatternCase {
  const char16_t* pattern;
  const char16_t* english;
  const char16_t* german;
};

TEST(FormatDateTimeTest, PatternLettersUnderBothLocales) {
  const TDateTime value = EncodeDateTime(2024, 3, 5, 14, 7, 9, 45);
  // An m means minutes when it follows an hour, as in h:mm, but in "h d m" the d between them
  // makes it the month, 3. The slash becomes the locale's separator, so d/m/yy gives 5.3.24 in
  // German. An am/pm marker turns hour 14 into 2, unless it is quoted and so plain text. The ampm
  // form takes its text from the settings; the German one is empty, which leaves a trailing blank.
  // An empty pattern acts as c.
  const PatternCase cases[] = {
      {u"yyyy-mm-dd hh:nn:ss.zzz", u"2024-03-05 14:07:09.045", u"2024-03-05 14:07:09.045"},
      {u"d/m/yy", u"5/3/24", u"5.3.24"},
      {u"y yyy", u"24 2024", u"24 2024"},
      {u"dddd, mmmm d", u"Tuesday, March 5", u"Dienstag, März 5"},
      {u"ddd mmm", u"Tue Mar", u"Di Mrz"},
      {u"h:mm", u"14:07", u"14:07"},
      {u"H:MM:SS", u"14:07:09", u"14:07:09"},
      {u"h d m", u"14 5 3", u"14 5 3"},
      {u"mm", u"03", u"03"},
      {u"h:mm am/pm", u"2:07 pm", u"2:07 pm"},
      {u"hh:nn AM/PM", u"02:07 PM", u"02:07 PM"},
      {u"h a/p", u"2 p", u"2 p"},
      {u"hh:nn ampm", u"02:07 PM", u"02:07 "},
      {u"h 'am/pm'", u"14 am/pm", u"14 am/pm"},
      {u"c", u"3/5/2024 2:07:09 PM", u"05.03.2024 14:07:09"},
      {u"", u"3/5/2024 2:07:09 PM", u"05.03.2024 14:07:09"},
      {u"ddddd", u"3/5/2024", u"05.03.2024"},
      {u"dddddd", u"Tuesday, March 5, 2024", u"Dienstag, 5. März 2024"},
      {u"t", u"2:07 PM", u"14:07"},
      {u"tt", u"2:07:09 PM", u"14:07:09"},
      {u"'Date:' yyyy \"x\"", u"Date: 2024 x", u"Date: 2024 x"},
      {u"e/gg", u"2024/", u"2024."},
      {u"s z", u"9 45", u"9 45"},
  };
  for (const PatternCase& c : cases) {
    EXPECT_EQ(FormatDateTime(c.pattern, value, kEnglishSettings), c.english) << StringToUtf8(c.pattern);
    EXPECT_EQ(FormatDateTime(c.pattern, value, kGermanSettings), c.german) << StringToUtf8(c.pattern);
  }
}

TEST(FormatDateTimeTest, TwelveHourClockEdges) {
  EXPECT_EQ(FormatDateTime(u"h:nn am/pm", EncodeTime(0, 30, 0, 0), kEnglishSettings), u"12:30 am");
  EXPECT_EQ(FormatDateTime(u"h am/pm", EncodeTime(12, 0, 0, 0), kEnglishSettings), u"12 pm");
  EXPECT_EQ(FormatDateTime(u"c", EncodeDate(2024, 3, 5), kEnglishSettings), u"3/5/2024") << "no time part at midnight";
  EXPECT_EQ(DateTimeToStr(EncodeDate(2024, 3, 5), kGermanSettings), u"05.03.2024");
  // The whole part, -1, gives the date; the fraction counts without its sign, so the time below is
  // 06:00 and not 18:00.
  EXPECT_EQ(DateToStr(-1.25, kGermanSettings), u"29.12.1899");
  EXPECT_EQ(TimeToStr(-1.25, kGermanSettings), u"06:00:00");
}

class DateParseTest : public ::testing::Test {
 protected:
  // A fixed today keeps the expected year of inputs such as "3/5" at 2026 whenever the tests run.
  void SetUp() override { UseVirtualClock(EncodeDateTime(2026, 6, 15, 8, 0, 0, 0)); }
  void TearDown() override { UseRealClock(); }
};

struct DateTextCase {
  const char16_t* text;
  bool ok;
  TDateTime value;
};

void ExpectDates(const TFormatSettings& settings, const std::vector<DateTextCase>& cases) {
  for (const DateTextCase& c : cases) {
    // No row expects -99, so finding it after a refusal shows that the parser left the output
    // alone.
    TDateTime value = -99;
    EXPECT_EQ(TryStrToDate(c.text, value, settings), c.ok) << StringToUtf8(c.text);
    if (c.ok) {
      EXPECT_EQ(value, c.value) << StringToUtf8(c.text);
    } else {
      EXPECT_EQ(value, -99) << StringToUtf8(c.text);
    }
  }
}

TEST_F(DateParseTest, ShortDateOrderOfEachLocale) {
  // The order is strict: 13/1/2024 is refused as month 13 rather than read as 13 January. Two year
  // digits are completed, 24 to 2024 and 80 to 1980, while 0024 means the year 24 and five digits
  // are refused. A negative serial such as -1 is a valid result.
  ExpectDates(kEnglishSettings, {
                                    {u"3/5/2024", true, EncodeDate(2024, 3, 5)},
                                    {u" 12/31/1999 ", true, EncodeDate(1999, 12, 31)},
                                    {u"3 / 5 / 2024", true, EncodeDate(2024, 3, 5)},
                                    {u"3/5", true, EncodeDate(2026, 3, 5)},
                                    {u"3/5/24", true, EncodeDate(2024, 3, 5)},
                                    {u"3/5/80", true, EncodeDate(1980, 3, 5)},
                                    {u"3/5/0024", true, EncodeDate(24, 3, 5)},
                                    {u"12/29/1899", true, -1},
                                    {u"2/29/2024", true, EncodeDate(2024, 2, 29)},
                                    {u"2/29/2023", false, 0},
                                    {u"2/30/2024", false, 0},
                                    {u"13/1/2024", false, 0},
                                    {u"3-5-2024", false, 0},
                                    {u"3/5/2024x", false, 0},
                                    {u"3/5/20245", false, 0},
                                    {u"", false, 0},
                                    {u"3", false, 0},
                                });
  ExpectDates(kGermanSettings, {
                                   {u"05.03.2024", true, EncodeDate(2024, 3, 5)},
                                   {u"5.3", true, EncodeDate(2026, 3, 5)},
                                   {u"5.3.", false, 0},
                                   {u"5.3.2024 ", true, EncodeDate(2024, 3, 5)},
                                   {u"29.02.2000", true, EncodeDate(2000, 2, 29)},
                                   {u"3/5/2024", false, 0},
                                   {u"32.1.2024", false, 0},
                               });
}

TEST_F(DateParseTest, TimesWithSeparatorsAndAmPm) {
  struct TimeCase {
    const char16_t* text;
    bool ok;
    TDateTime value;
  };
  // The marker may stand before or after the time. With it hours run from 1 to 12, so 12:00 AM is
  // 0 and both 13:00 PM and 0:30 AM are refused.
  const TimeCase english[] = {
      {u"14:07", true, EncodeTime(14, 7, 0, 0)},
      {u"14:07:09", true, EncodeTime(14, 7, 9, 0)},
      {u"14:07:09.045", true, EncodeTime(14, 7, 9, 45)},
      {u"2:07 PM", true, EncodeTime(14, 7, 0, 0)},
      {u"PM 2:07", true, EncodeTime(14, 7, 0, 0)},
      {u"2 pm", true, EncodeTime(14, 0, 0, 0)},
      {u"12:00 AM", true, 0},
      {u"12:30 PM", true, EncodeTime(12, 30, 0, 0)},
      {u"13:00 PM", false, 0},
      {u"0:30 AM", false, 0},
      {u"24:00", false, 0},
      {u"14:60", false, 0},
      {u"14:", false, 0},
      {u"", false, 0},
      {u"14.07", false, 0},
  };
  for (const TimeCase& c : english) {
    TDateTime value = -99;
    EXPECT_EQ(TryStrToTime(c.text, value, kEnglishSettings), c.ok) << StringToUtf8(c.text);
    if (c.ok) {
      EXPECT_NEAR(value, c.value, 1e-12) << StringToUtf8(c.text);
    }
  }
  // German settings put a comma before the milliseconds, and the digits are a plain count: ",5" is
  // 5 ms, not half a second.
  EXPECT_NEAR(StrToTime(u"14:07:09,5", kGermanSettings), EncodeTime(14, 7, 9, 5), 1e-12);
  try {
    StrToTime(u"25:00", kGermanSettings);
    ADD_FAILURE();
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), u"'25:00' ist keine gültige Zeit");
  }
}

TEST_F(DateParseTest, DateTimesAndErrors) {
  // Near serial 45356 neighbouring doubles are about 7e-12 apart, so the 1e-12 used for bare times
  // would be too tight; 1e-9 of a day is still under 0.1 ms.
  EXPECT_NEAR(StrToDateTime(u"3/5/2024 2:07:09 PM", kEnglishSettings), EncodeDateTime(2024, 3, 5, 14, 7, 9, 0), 1e-9);
  EXPECT_NEAR(StrToDateTime(u"2:07 PM", kEnglishSettings), EncodeTime(14, 7, 0, 0), 1e-12);
  EXPECT_EQ(StrToDateTime(u"3/5/2024", kEnglishSettings), EncodeDate(2024, 3, 5));
  EXPECT_NEAR(StrToDateTime(u"05.03.2024 14:07", kGermanSettings), EncodeDateTime(2024, 3, 5, 14, 7, 0, 0), 1e-9);
  // Adding the parsed time 0.25 to the date -1 would give -0.75; the parser must move away from
  // zero, as the encoder does.
  EXPECT_EQ(StrToDateTime(u"12/29/1899 6:00 AM", kEnglishSettings), -1.25);
  try {
    StrToDate(u"x", kGermanSettings);
    ADD_FAILURE();
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), u"'x' ist kein gültiges Datum");
  }
  try {
    StrToDateTime(u"05.03.2024 x", kGermanSettings);
    ADD_FAILURE();
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), u"'05.03.2024 x' ist kein gültiges Datum und Zeit");
  }
}

TEST_F(DateParseTest, FormattedDatesParseBack) {
  for (const TFormatSettings* settings : {&kEnglishSettings, &kGermanSettings}) {
    // Noon on days of both signs is written and read back. The steps pass from -30 to 7 and so
    // miss -1, whose value -0.5 has no whole day to carry the sign.
    for (TDateTime serial = -30000; serial < 80000; serial += 37) {
      const TDateTime value = serial + 0.5;
      const String text = DateTimeToStr(value, *settings);
      TDateTime back = 0;
      ASSERT_TRUE(TryStrToDateTime(text, back, *settings)) << StringToUtf8(text);
      ASSERT_NEAR(back, value, 1e-9) << StringToUtf8(text);
    }
  }
}

TEST_F(DateParseTest, AutomationConversionIsLenient) {
  // Unlike the strict parser, this one reads 13/1/2024 as 13 January, because there is no month
  // 13, and takes month names and year-first dates. Leniency ends at a fourth number, a second
  // month name or a second time.
  const DateTextCase english[] = {
      {u"3/5/2024", true, EncodeDate(2024, 3, 5)},
      {u"2024-03-05", true, EncodeDate(2024, 3, 5)},
      {u"March 5, 2024", true, EncodeDate(2024, 3, 5)},
      {u"5 Mar 2024 14:07", true, EncodeDateTime(2024, 3, 5, 14, 7, 0, 0)},
      {u"5-Mar-24", true, EncodeDate(2024, 3, 5)},
      {u"2024-03-05T14:07:09", true, EncodeDateTime(2024, 3, 5, 14, 7, 9, 0)},
      {u"13/1/2024", true, EncodeDate(2024, 1, 13)},
      {u"2:07 pm", true, EncodeTime(14, 7, 0, 0)},
      {u"Mar 5", true, EncodeDate(2026, 3, 5)},
      {u"hello", false, 0},
      {u"32/32/2024", false, 0},
      {u"", false, 0},
      {u"1 2 3 4", false, 0},
      {u"5 Mar Apr 2024", false, 0},
      {u"10:00 10:00", false, 0},
  };
  for (const DateTextCase& c : english) {
    TDateTime value = -99;
    EXPECT_EQ(VarDateFromStr(c.text, value, kEnglishSettings), c.ok) << StringToUtf8(c.text);
    if (c.ok) {
      EXPECT_NEAR(value, c.value, 1e-9) << StringToUtf8(c.text);
    }
  }
  TDateTime value = 0;
  EXPECT_TRUE(VarDateFromStr(u"5. März 2024", value, kGermanSettings));
  EXPECT_EQ(value, EncodeDate(2024, 3, 5));
  EXPECT_TRUE(VarDateFromStr(u"5.3.2024", value, kGermanSettings));
  EXPECT_EQ(value, EncodeDate(2024, 3, 5));
}

}  // namespace
