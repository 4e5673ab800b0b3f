/*
 * Checks how text becomes a date or time value with a matching number format, which texts are too
 * doubtful to be dates, and how a value is written as a date without raising. TryTextToDateTime
 * returns its results through reference arguments, which several tests fill with stale or opposite
 * contents to prove that they are overwritten. Tests on the fixture choose the user locale before
 * their first conversion.
 */
#include "platform/tests/support/locale_scope.h"
#include "xlsAdapter/formatting/date_text_conversion.h"

#include <gtest/gtest.h>

#include "xlsAdapter/formatting/engine_locale.h"

namespace {

// The user's locale is set before the engine first reads it.
class DateTextConversionTest : public ::testing::Test {
 protected:
  void UseUserLocale(uint32_t localeId) { FLocale.Use(localeId); }

  LocaleScope FLocale{ResetEngineLocaleCaches};
};

TEST_F(DateTextConversionTest, ADateTextGivesTheShortDatePattern) {
  UseUserLocale(1031);
  double value = 0;
  String format = u"stale";
  bool hasDate = false, hasTime = true;
  EXPECT_TRUE(TryTextToDateTime(u"31.12.2012", value, format, hasDate, hasTime, u"", u""));
  // Days count from 30 December 1899: 1 April 2012 is 41000, and 31 December is 274 days later.
  EXPECT_EQ(value, 41274);
  EXPECT_TRUE(hasDate);
  EXPECT_FALSE(hasTime);
  EXPECT_EQ(format, u"dd.MM.yyyy");
}

TEST_F(DateTextConversionTest, ATimeTextGivesTheTimePattern) {
  UseUserLocale(1033);
  double value = 0;
  String format;
  bool hasDate = true, hasTime = false;
  EXPECT_TRUE(TryTextToDateTime(u"10:30", value, format, hasDate, hasTime, u"", u""));
  // 10.5 of 24 hours is 0.4375.
  EXPECT_DOUBLE_EQ(value, 0.4375);
  EXPECT_FALSE(hasDate);
  EXPECT_TRUE(hasTime);
  EXPECT_EQ(format, u"h:mm AM/PM");  // "AMPM" of the short time pattern becomes "AM/PM"
}

TEST_F(DateTextConversionTest, DateAndTimeJoinTheGivenPatternsWithABlank) {
  UseUserLocale(1031);
  double value = 0;
  String format;
  bool hasDate = false, hasTime = false;
  // Patterns given by the caller replace the locale's; the quoted "ampm" stays text while the bare
  // one becomes AM/PM.
  EXPECT_TRUE(TryTextToDateTime(u"31.12.2012 10:30", value, format, hasDate, hasTime, u"d/m/yy", u"h:mm \"ampm\" ampm"));
  EXPECT_TRUE(hasDate && hasTime);
  EXPECT_EQ(format, u"d/m/yy h:mm \"ampm\" AM/PM");
}

TEST_F(DateTextConversionTest, OtherTextIsNoDate) {
  UseUserLocale(1033);
  double value = 0;
  String format = u"stale";
  bool hasDate = true, hasTime = true;
  EXPECT_FALSE(TryTextToDateTime(u"river", value, format, hasDate, hasTime, u"", u""));
  EXPECT_FALSE(hasDate);
  EXPECT_FALSE(hasTime);
  EXPECT_EQ(format, u"");
}

TEST_F(DateTextConversionTest, CallerSettingsGiveThePatternsAndSeparators) {
  UseUserLocale(1031);
  TFormatSettings english;
  GetLocaleFormatSettings(1033, english);
  double value = 0;
  String format;
  bool hasDate = false, hasTime = false;
  // Locale 1031 alone would give dd.MM.yyyy, so M/d/yyyy shows that the passed settings win.
  EXPECT_TRUE(TryTextToDateTime(u"31.12.2012", value, format, hasDate, hasTime, u"", u"", &english));
  EXPECT_EQ(format, u"M/d/yyyy");
}

TEST(IsPlausibleDateText, RefusesDottedWholeNumbersWithoutADay) {
  // Without a day part, digits and dots alone count as a number; a colon, letter, sign or missing
  // dot lifts the refusal.
  EXPECT_FALSE(IsPlausibleDateText(u"12.30", 0.5));
  EXPECT_FALSE(IsPlausibleDateText(u"1.2.3", 0));
  EXPECT_TRUE(IsPlausibleDateText(u"12:30", 0.5));
  EXPECT_TRUE(IsPlausibleDateText(u"1", 0));
  EXPECT_TRUE(IsPlausibleDateText(u"12.5x", 0.5));
  EXPECT_TRUE(IsPlausibleDateText(u"12.30", 41000));  // a day part is accepted at once
  EXPECT_TRUE(IsPlausibleDateText(u"-1.30", 0));
}

TEST(FormatDateTimeSafe, AddsThe1904OffsetAndNeverFails) {
  TFormatSettings settings;
  GetLocaleFormatSettings(1033, settings);
  // The 1904 system adds 1462 days, which moves value 0 from 30 December 1899 to 1 January 1904.
  EXPECT_EQ(FormatDateTimeSafe(u"d mmm yyyy", true, settings, 0), u"1 Jan 1904");
  EXPECT_EQ(FormatDateTimeSafe(u"d mmm yyyy", false, settings, 0), u"30 Dec 1899");
  // A value beyond the date range gives ## instead of an exception.
  EXPECT_EQ(FormatDateTimeSafe(u"yyyy", false, settings, 1e12), u"##");
}

}  // namespace
