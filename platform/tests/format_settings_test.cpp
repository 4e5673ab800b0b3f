/*
 * Checks the two sources of number, date and currency settings: a lookup by numeric locale id, and
 * one by locale name that can draw on the locales of the system. GetFormatSettings fills the
 * global FormatSettings from the environment, so the test that calls it has to put LC_ALL back as
 * it was. The German expectations appear once for each source, and they differ in places.
 */
#include "platform/rtl/format_settings.h"

#include <gtest/gtest.h>

#include <locale.h>

#include <cstdlib>
#include <string>

#include "platform/tests/support/german_locale.h"
#include "platform/tests/support/locale_scope.h"
#include "platform/tests/support/needs_tool.h"

namespace {

TEST(FormatSettingsTest, EnglishAndGermanTableEntries) {
  TFormatSettings english;
  ASSERT_TRUE(GetLocaleFormatSettings(1033, english));
  EXPECT_EQ(english.DecimalSeparator, u'.');
  EXPECT_EQ(english.ThousandSeparator, u',');
  EXPECT_EQ(english.DateSeparator, u'/');
  EXPECT_EQ(english.ShortDateFormat, u"M/d/yyyy");
  EXPECT_EQ(english.LongTimeFormat, u"h:mm:ss AMPM");
  EXPECT_EQ(english.TimePMString, u"PM");
  // The name arrays count from 0, months from January and days from Sunday, so 11 is December and,
  // in the German check below, 6 is Samstag.
  EXPECT_EQ(english.LongMonthNames[11], u"December");
  EXPECT_EQ(english.ShortDayNames[0], u"Sun");

  TFormatSettings german;
  ASSERT_TRUE(GetLocaleFormatSettings(1031, german));
  EXPECT_EQ(german.DecimalSeparator, u',');
  EXPECT_EQ(german.ThousandSeparator, u'.');
  EXPECT_EQ(german.DateSeparator, u'.');
  EXPECT_EQ(german.ListSeparator, u';');
  EXPECT_EQ(german.CurrencyString, u"€");
  EXPECT_EQ(german.CurrencyFormat, 3);
  EXPECT_EQ(german.NegCurrFormat, 8);
  EXPECT_EQ(german.ShortDateFormat, u"dd.MM.yyyy");
  EXPECT_EQ(german.LongMonthNames[2], u"März");
  EXPECT_EQ(german.LongDayNames[6], u"Samstag");
}

TEST(FormatSettingsTest, UnknownIdLeavesTheRecordAlone) {
  TFormatSettings settings;
  // A marker value: if it survives, the failed lookup has not written to the field.
  settings.DecimalSeparator = u'#';
  EXPECT_FALSE(GetLocaleFormatSettings(0x7777, settings));
  EXPECT_EQ(settings.DecimalSeparator, u'#');
  EXPECT_EQ(TFormatSettings().DecimalSeparator, 0) << "an unfilled record has a null decimal separator";
}

TEST(FormatSettingsTest, PlainAndUnknownLocaleNamesGiveEnglish) {
  for (const char* name : {"C", "POSIX", "C.UTF-8", "xx_NOWHERE.UTF-8"}) {
    const TFormatSettings settings = FormatSettingsFromLocaleName(name);
    EXPECT_EQ(settings.DecimalSeparator, u'.') << name;
    EXPECT_EQ(settings.ShortDateFormat, u"M/d/yyyy") << name;
  }
}

TEST(FormatSettingsTest, GetFormatSettingsRereadsTheEnvironment) {
  const LocaleScope locale;
  const char* previous = std::getenv("LC_ALL");
  // Copies the text because setenv may invalidate the pointer that getenv returned. From here on
  // the pointer just tells whether the variable was set at all.
  const std::string kept = previous ? previous : "";
  setenv("LC_ALL", "C", 1);
  // The marker makes sure that the point checked below comes from the reread and was not there
  // before.
  FormatSettings.DecimalSeparator = u'#';
  GetFormatSettings();
  EXPECT_EQ(FormatSettings.DecimalSeparator, u'.');
  if (previous) setenv("LC_ALL", kept.c_str(), 1);
  else unsetenv("LC_ALL");
}

TEST(FormatSettingsTest, GermanProcessLocaleIsRead) {
  const LocalePathLeakIgnored ignored;
  VLM_NEEDS_TOOL(ProvideGermanLocale(), "no German locale and no localedef");
  const TFormatSettings settings = FormatSettingsFromLocaleName("de_DE.UTF-8");
  EXPECT_EQ(settings.DecimalSeparator, u',');
  EXPECT_EQ(settings.ThousandSeparator, u'.');
  EXPECT_EQ(settings.DateSeparator, u'.');
  EXPECT_EQ(settings.TimeSeparator, u':');
  // Here the month is mm and the minutes are nn, whereas the table entry for 1031 spells the month
  // MM, so the two German date formats are not equal as text.
  EXPECT_EQ(settings.ShortDateFormat, u"dd.mm.yyyy");
  EXPECT_EQ(settings.LongTimeFormat, u"hh:nn:ss");
  EXPECT_EQ(settings.ShortTimeFormat, u"hh:nn");
  EXPECT_EQ(settings.LongMonthNames[2], u"März");
  EXPECT_EQ(settings.ShortDayNames[1], u"Mo");
  EXPECT_EQ(settings.CurrencyString, u"€");
  EXPECT_EQ(settings.CurrencyFormat, 3) << "1 €";
  EXPECT_EQ(settings.NegCurrFormat, 8) << "-1 €";
  EXPECT_EQ(settings.CurrencyDecimals, 2);
  EXPECT_EQ(settings.ListSeparator, u';');
}

}  // namespace
