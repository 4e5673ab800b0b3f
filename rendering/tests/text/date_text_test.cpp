/*
 * Checks date reading and date stepping. ParseLocaleDateTime and LooksLikeDate follow the global
 * FormatSettings, so their tests run inside a LocaleScope, while ParseUsDate and ParseEuDate have
 * a fixed field order and need none. Unreadable text is reported as false or as 0, depending on
 * the function, but three numbers that name no real day raise EConvertError in the fixed-order
 * functions. StepDate raises the same error when a step lands on a day that does not exist.
 */
#include "rendering/text/date_text.h"

#include <gtest/gtest.h>

#include "platform/rtl/date_time.h"
#include "platform/rtl/exceptions.h"
#include "platform/tests/support/locale_scope.h"

namespace {

// Day first, "/" between the date's fields and ":" in the time.
void UseDayMonthYear() {
  // This writes over global settings, so it is called after the LocaleScope is set up, which
  // brings in the formats of its own locale.
  FormatSettings.ShortDateFormat = u"dd/MM/yyyy";
  FormatSettings.DateSeparator = u'/';
  FormatSettings.TimeSeparator = u':';
}

TEST(LocaleDateTime, FieldsAndTimes) {
  LocaleScope locale(kEnglish);
  UseDayMonthYear();
  struct Case {
    String Text;
    bool Accepted;
    // Days before 30 December 1899 are negative and the time is taken off them: 1 January 1800 is
    // -36522, and with 06:00 it becomes -36522.25, not -36521.75.
    TDateTime Value;  // checked when accepted
  } cases[] = {
      {u"31/12/2012", true, EncodeDate(2012, 12, 31)},
      {u"31/12/2012 23:59:59", true, EncodeDateTime(2012, 12, 31, 23, 59, 59, 0)},
      {u" 1/ 2/12 ", true, EncodeDate(12, 2, 1)},  // no century is added
      {u"31/12/2012 7:05", true, EncodeDateTime(2012, 12, 31, 7, 5, 0, 0)},
      {u"1/1/1800 06:00", true, EncodeDateTime(1800, 1, 1, 6, 0, 0, 0)},  // the time counts away from zero
      {u"31/12/2012 24:00", false, 0},
      {u"31/12/2012 23:60", false, 0},
      {u"31/12/2012 23:59:60", false, 0},
      {u"31/12/2012 1:2:x", false, 0},
      {u"31/13/2012", false, 0},
      {u"32/12/2012", false, 0},
      {u"31/04/2012", false, 0},  // April has 30 days
      {u"0/1/2012", false, 0},
      {u"1/1/0", false, 0},
      {u"29/2/2013", false, 0},
      {u"31/12", false, 0},
      {u"31.12.2012", false, 0},
      {u"a/b/c", false, 0},
      {u"", false, 0},
      {u"1/1/99999", false, 0},
      {u"-1/1/2000", false, 0},
  };
  for (const auto& c : cases) {
    // The value is compared only on success, because a failed parse may already have stored a
    // date, as the next test shows.
    TDateTime value = -1;
    EXPECT_EQ(ParseLocaleDateTime(c.Text, value), c.Accepted) << testing::PrintToString(c.Text);
    if (c.Accepted) {
      EXPECT_DOUBLE_EQ(value, c.Value) << testing::PrintToString(c.Text);
    }
  }
}

TEST(LocaleDateTime, TimeWithoutSeparatorFailsButSetsTheDate) {
  LocaleScope locale(kEnglish);
  UseDayMonthYear();
  TDateTime value = -1;
  // The date half is stored before the time half is refused, so a caller must not count on its
  // variable being unchanged after false.
  EXPECT_FALSE(ParseLocaleDateTime(u"31/12/2012 1230", value));
  EXPECT_DOUBLE_EQ(value, EncodeDate(2012, 12, 31));
}

TEST(LocaleDateTime, FieldOrderFollowsTheShortDateFormat) {
  LocaleScope locale(kEnglish);  // M/d/yyyy
  TDateTime value = 0;
  ASSERT_TRUE(ParseLocaleDateTime(u"2/3/2024", value));
  EXPECT_DOUBLE_EQ(value, EncodeDate(2024, 2, 3));
  locale.Use(kGerman);  // dd.MM.yyyy
  // The same digits now mean 2 March instead of 3 February, because the day comes first in the
  // German format.
  ASSERT_TRUE(ParseLocaleDateTime(u"2.3.2024 10:15", value));
  EXPECT_DOUBLE_EQ(value, EncodeDateTime(2024, 3, 2, 10, 15, 0, 0));
  FormatSettings.ShortDateFormat = u"yyyy-MM-dd";
  FormatSettings.DateSeparator = u'-';
  ASSERT_TRUE(ParseLocaleDateTime(u"2024-03-02", value));
  EXPECT_DOUBLE_EQ(value, EncodeDate(2024, 3, 2));
}

TEST(FixedOrderDates, CenturiesOnlyForTwoDigitYears) {
  // Two-digit years change century between 25 and 26: "25" gives 2025 and "26" gives 1926. A text
  // that cannot be split into three numbers gives 0 instead of an error.
  struct Case {
    String Text;
    bool Us;
    TDateTime Value;
  } cases[] = {
      {u"1/2/3", true, EncodeDate(2003, 1, 2)},
      {u"1/2/99", true, EncodeDate(1999, 1, 2)},
      {u"1/2/25", true, EncodeDate(2025, 1, 2)},
      {u"1/2/26", true, EncodeDate(1926, 1, 2)},
      {u"1.2.26", false, EncodeDate(1926, 2, 1)},
      {u"12/31/2012", true, EncodeDate(2012, 12, 31)},  // a four-digit year stands as written
      {u"31.12.2012", false, EncodeDate(2012, 12, 31)},
      {u"31-12-1999", false, EncodeDate(1999, 12, 31)},
      {u"5/6.7", true, 0},  // the second field runs to the next "/", which is missing
      {u"1/x/3", true, 0},
      {u"123", true, 0},
      {u"", false, 0},
  };
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(c.Us ? ParseUsDate(c.Text) : ParseEuDate(c.Text), c.Value) << testing::PrintToString(c.Text);
  // Mixed two- and four-digit years keep their order.
  EXPECT_LT(ParseEuDate(u"1.1.99"), ParseEuDate(u"1.1.2012"));
  // The year 13 becomes 2013 and sorts after 2012; compared as the bare number 13 it would come
  // first.
  EXPECT_LT(ParseEuDate(u"1.1.2012"), ParseEuDate(u"1.1.13"));
}

TEST(FixedOrderDates, ImpossibleDatesRaiseTheEncodingError) {
  // These all split into three numbers, so it is the date itself that is refused. The year 70000
  // would become the valid year 4464 if it were cut to sixteen bits, so it has to be refused at
  // its full size.
  for (const String text : {u"2/30/2012", u"13/1/2012", u"0/1/12", u"1/1/-5", u"1/1/70000"}) {
    try {
      ParseUsDate(text);
      ADD_FAILURE() << testing::PrintToString(text);
    } catch (const EConvertError& error) {
      EXPECT_STREQ(error.what(), "Ungültiges Argument zum Codieren des Datums");
    }
  }
  EXPECT_THROW(ParseEuDate(u"31.4.12"), EConvertError);
}

TEST(LooksLikeDate, SeparatorPlaces) {
  LocaleScope locale(kEnglish);
  // Only the current locale's separator counts, and there must be two of them with something
  // before the first and between both. That is why "1.2.3" fails in English and passes in German.
  struct Case {
    String Text;
    bool Date;
  } cases[] = {{u"1/2/3", true}, {u"/1/2", false}, {u"1//2", false}, {u"12/31/2012", true},
               {u"1/2", false},  {u"", false},     {u"1.2.3", false}};
  for (const auto& c : cases) EXPECT_EQ(LooksLikeDate(c.Text), c.Date) << testing::PrintToString(c.Text);
  locale.Use(kGerman);
  EXPECT_TRUE(LooksLikeDate(u"1.2.3"));
}

TEST(StepDate, EachKindOfStep) {
  // The last day of January at 06:00 shows that a year step keeps the time, and gives a month step
  // with no valid target below.
  const TDateTime start = EncodeDateTime(2012, 1, 31, 6, 0, 0, 0);
  struct Case {
    int16_t Years, Months, Days;
    TDateTime Date, Result;
  } cases[] = {
      {0, 0, 3, start, start + 3},
      {0, 0, -40, start, start - 40},
      {2, 0, 0, start, EncodeDateTime(2014, 1, 31, 6, 0, 0, 0)},
      {0, 1, 0, EncodeDate(2012, 11, 15), EncodeDate(2012, 12, 15)},
      {0, 2, 0, EncodeDate(2012, 11, 15), EncodeDate(2013, 1, 15)},  // into the next year
      {0, -1, 0, EncodeDate(2012, 1, 15), EncodeDate(2011, 12, 15)},
      {1, 1, 0, start, start + 0.5},  // any other combination steps by `step`
      {0, 0, 0, start, start + 0.5},
  };
  // A step counts as years, months or days only when exactly one of the three is not zero.
  // November plus 2 gives month 13, which becomes January of the next year.
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(StepDate(c.Years, c.Months, c.Days, c.Date, 0.5), c.Result)
        << c.Years << " " << c.Months << " " << c.Days;
  // The day is not moved back to the end of a shorter month; the impossible date raises an error
  // instead.
  EXPECT_THROW(StepDate(0, 1, 0, start, 0), EConvertError) << "31 February";
  EXPECT_THROW(StepDate(1, 0, 0, EncodeDate(2012, 2, 29), 0), EConvertError);
  // January plus 25 is month 26; taking off 12 once leaves 14, which is still no month.
  EXPECT_THROW(StepDate(0, 25, 0, start, 0), EConvertError) << "the month wraps only once";
}

}  // namespace
