/*
 * Checks how number texts are classified and brought into a form with "." as decimal sign and no
 * grouping. The separators come from the current locale, so the tests set a LocaleScope before
 * each call. DetectNumberKind judges a text as a whole, NormalizeNumberText picks one number out
 * of it, and NormalizeDecimalText only replaces separators.
 */
#include "rendering/text/number_kinds.h"

#include <gtest/gtest.h>

#include "platform/tests/support/locale_scope.h"

namespace {

struct NumberKindCase {
  // The locale belongs to the row because the same characters can change their role: "." groups
  // digits in German and marks decimals in English.
  uint32_t Locale;
  String Text;
  int32_t Kind;
};

class NumberKinds : public testing::TestWithParam<NumberKindCase> {};

TEST_P(NumberKinds, Classify) {
  LocaleScope locale(GetParam().Locale);
  EXPECT_EQ(DetectNumberKind(GetParam().Text), GetParam().Kind) << testing::PrintToString(GetParam().Text);
}

// A grouping sign alone is enough to make a number nkFloat, as in "1,234,567", although it has no
// decimals. Two decimal signs are refused, so "1,2,3" is no number in German.
INSTANTIATE_TEST_SUITE_P(
    Table, NumberKinds,
    testing::Values(NumberKindCase{kEnglish, u"", nkNotANumber}, NumberKindCase{kEnglish, u"12", nkInteger},
                    NumberKindCase{kEnglish, u"-12", nkInteger}, NumberKindCase{kEnglish, u"-0", nkInteger},
                    NumberKindCase{kEnglish, u"007", nkInteger}, NumberKindCase{kEnglish, u"12-", nkNotANumber},
                    NumberKindCase{kEnglish, u"-\u0663", nkInteger},  // a minus before digits beyond ASCII
                    NumberKindCase{kEnglish, u"-", nkInteger},        // kept: a lone minus reads as an integer
                    NumberKindCase{kEnglish, u"1-2", nkNotANumber}, NumberKindCase{kEnglish, u"--1", nkNotANumber},
                    NumberKindCase{kEnglish, u"1,234.5", nkFloat}, NumberKindCase{kEnglish, u"1,234,567", nkFloat},
                    NumberKindCase{kEnglish, u"12,34", nkFloat},  // one group may be short
                    NumberKindCase{kEnglish, u"1,23,4", nkNotANumber}, NumberKindCase{kEnglish, u"1.2.3", nkNotANumber},
                    NumberKindCase{kEnglish, u".5", nkFloat}, NumberKindCase{kEnglish, u"1.5e-3", nkExponent},
                    NumberKindCase{kEnglish, u"-1.5e-3", nkExponent}, NumberKindCase{kEnglish, u"2E+10", nkExponent},
                    NumberKindCase{kEnglish, u"12e", nkNotANumber}, NumberKindCase{kEnglish, u"e5", nkNotANumber},
                    NumberKindCase{kEnglish, u"1e5e3", nkNotANumber},
                    NumberKindCase{kEnglish, u"1,000e3", nkNotANumber},  // no grouping with an exponent
                    NumberKindCase{kEnglish, u"1e-3-", nkNotANumber},    // ends in a sign
                    NumberKindCase{kEnglish, u"+5", nkNotANumber}, NumberKindCase{kEnglish, u"12 kg", nkNotANumber},
                    NumberKindCase{kEnglish, u"\u0663\u0664", nkInteger},  // Arabic-Indic digits are digits
                    NumberKindCase{kEnglish, u"\u00bd", nkInteger},        // so is a vulgar fraction (No)
                    NumberKindCase{kGerman, u"1.234,5", nkFloat}, NumberKindCase{kGerman, u"1,5", nkFloat},
                    NumberKindCase{kGerman, u"1,2,3", nkNotANumber}, NumberKindCase{kGerman, u"1,5e3", nkExponent}),
    [](const testing::TestParamInfo<NumberKindCase>& info) { return "case" + std::to_string(info.index); });

// Brackets around a number mean a negative one: the German "(1.234,50)" loses its group sign, gets
// a point for the comma and a minus in front, giving "-1234.50". The walk stops at the first
// character that does not fit, so "12 kg" gives "12" and "EUR 3" stops at the "U".
TEST(NumberText, NormalizeToCanonicalForm) {
  struct Case {
    uint32_t Locale;
    String Text, Normal;
  } cases[] = {
      {kGerman, u"(1.234,50)", u"-1234.50"},
      {kEnglish, u"(1,234.50)", u"-1234.50"},
      {kEnglish, u"$ 12", u"12"},
      {kEnglish, u"12 kg", u"12"},
      {kEnglish, u"  -7.5 ", u"-7.5"},
      {kEnglish, u"--1", u"-1"},
      {kEnglish, u"US$ -3", u"-3"},
      {kEnglish, u"EUR 3", u"E"},  // "E" may belong to a number, so the walk starts there
      {kEnglish, u"1.5e-3", u"1.5e-3"},
      {kEnglish, u"-", u"-"},
      {kEnglish, u"abc", u""},
      {kEnglish, u"", u""},
      {kGerman, u"3,14159", u"3.14159"},
  };
  for (const auto& c : cases) {
    LocaleScope locale(c.Locale);
    EXPECT_EQ(NormalizeNumberText(c.Text), c.Normal) << testing::PrintToString(c.Text);
  }
}

TEST(NumberText, DecimalTextKeepsOtherCharactersAndFollowsTheLocale) {
  LocaleScope locale(kGerman);
  // Unlike NormalizeNumberText, this keeps the unit and the blank before it.
  EXPECT_EQ(NormalizeDecimalText(u"1.234,5 kg"), u"1234.5 kg");
  locale.Use(kEnglish);
  EXPECT_EQ(NormalizeDecimalText(u"1,234.5"), u"1234.5");
  // In English the comma is the grouping sign and is dropped, while the point stays where it is.
  EXPECT_EQ(NormalizeDecimalText(u"1.234,5"), u"1.2345") << "the separators are read at every call";
}

TEST(NumberText, CharacterClassesFollowTheLocale) {
  LocaleScope locale(kGerman);
  EXPECT_TRUE(IsNumberFormatChar(u','));
  EXPECT_TRUE(IsNumberFormatChar(u'.'));
  EXPECT_TRUE(IsNumberFormatChar(u'E'));
  // The sign belongs only to the signed class, so code that must accept negative numbers needs the
  // other function.
  EXPECT_FALSE(IsNumberFormatChar(u'-'));
  EXPECT_TRUE(IsSignedNumberFormatChar(u'-'));
  // The canonical form has a fixed decimal point, so the comma is refused even in German.
  EXPECT_FALSE(IsCanonicalNumberChar(u','));
  EXPECT_TRUE(IsCanonicalNumberChar(u'+'));
  EXPECT_TRUE(IsDigitOrMinus(u'-'));
  EXPECT_FALSE(IsDigitOrMinus(u'a'));
}

}  // namespace
