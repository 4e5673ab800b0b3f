/*
 * Checks how text is sorted into integer, float, hexadecimal or plain text, and how thousands
 * separators, hexadecimal digits and letter case are handled. The classification and the
 * hexadecimal values run as parameterised tables, the rest as plain tests. Results that depend on
 * separators are taken while a LocaleScope is alive, since the same text can be a float in one
 * locale and plain text in another. The hexadecimal and case-folding tests set no locale.
 */
#include "controls/dropdown/edit/number_text.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "platform/rtl/format_settings.h"
#include "platform/tests/support/locale_scope.h"

namespace {

// Locale identifiers for LocaleScope. The tests rely on the Swiss locale separating thousands with
// an apostrophe and the French one with a no-break space.
constexpr uint32_t kSwiss = 2055, kFrench = 1036;

struct NumberKindCase {
  uint32_t Locale;
  String Text;
  uint8_t Kind;
};

// GoogleTest allows only ASCII letters, digits and underscores here, so the Swiss case 1'000
// becomes "2055_1_000". The comparison with 0x80 comes first because isalnum must not be given
// values beyond a byte.
std::string Describe(const NumberKindCase& c) {
  std::string name = std::to_string(c.Locale) + "_";
  for (char16_t ch : c.Text) name += ch < 0x80 && std::isalnum(int(ch)) ? char(ch) : '_';
  return name;
}

class NumberKinds : public testing::TestWithParam<NumberKindCase> {};

// The scope has to be set up before the call, because the separators are looked up while
// classifying.
TEST_P(NumberKinds, ClassifyTheText) {
  LocaleScope locale(GetParam().Locale);
  EXPECT_EQ(GetNumberKind(GetParam().Text), GetParam().Kind);
}

// A comma between digits gives a float even in English, where it separates thousands. A minus is
// accepted after a digit, but two in front make the text plain. "-1e5" counts as hexadecimal
// because e is a hexadecimal digit; exponents are not recognised.
INSTANTIATE_TEST_SUITE_P(
    Table, NumberKinds,
    testing::Values(
        NumberKindCase{kEnglish, u"", number_text::nkText}, NumberKindCase{kEnglish, u"12", number_text::nkInteger},
        NumberKindCase{kEnglish, u"-", number_text::nkInteger},  // a lone minus counts as an integer
        NumberKindCase{kEnglish, u"-12", number_text::nkInteger},
        NumberKindCase{kEnglish, u"1-2", number_text::nkInteger}, NumberKindCase{kEnglish, u"--1", number_text::nkText},
        NumberKindCase{kEnglish, u"1.5", number_text::nkFloat}, NumberKindCase{kEnglish, u"1,5", number_text::nkFloat},
        NumberKindCase{kEnglish, u"1,000,000.25", number_text::nkFloat},
        NumberKindCase{kEnglish, u",5", number_text::nkText},     // a separator at the start
        NumberKindCase{kEnglish, u"1,0,0", number_text::nkText},  // separators too close
        NumberKindCase{kEnglish, u"1.2.3", number_text::nkText}, NumberKindCase{kEnglish, u"1A", number_text::nkHex},
        NumberKindCase{kEnglish, u"ff", number_text::nkHex}, NumberKindCase{kEnglish, u"-1e5", number_text::nkHex},
        NumberKindCase{kEnglish, u"1g", number_text::nkText}, NumberKindCase{kEnglish, u"12 ", number_text::nkText},
        NumberKindCase{kGerman, u"1,5", number_text::nkFloat},
        NumberKindCase{kGerman, u"1.234,5", number_text::nkFloat},
        NumberKindCase{kGerman, u"1,2,3", number_text::nkText},  // two decimal commas
        NumberKindCase{kGerman, u"1.2.3", number_text::nkText}, NumberKindCase{kGerman, u".5", number_text::nkText},
        NumberKindCase{kSwiss, u"1'000", number_text::nkText},  // the apostrophe is no float character
        NumberKindCase{kFrench, u"1\u00A0000", number_text::nkText},
        NumberKindCase{kFrench, u"2,5", number_text::nkFloat}),
    [](const testing::TestParamInfo<NumberKindCase>& info) {
      // The index keeps names unique: "1.5" and "1,5" both turn into "1_5" for the same locale.
      return Describe(info.param) + "_" + std::to_string(info.index);
    });

TEST(NumberText, SeparatorsAreReadAtEveryCall) {
  LocaleScope locale(kEnglish);
  EXPECT_EQ(StripThousandSeparators(u"1,234,567.5"), u"1234567.5");
  EXPECT_EQ(GetNumberKind(u".5"), number_text::nkFloat);
  // Switches the locale inside the same scope. Separators remembered from the English calls would
  // strip the comma here and leave the points.
  locale.Use(kGerman);
  EXPECT_EQ(StripThousandSeparators(u"1.234.567,5"), u"1234567,5");
  EXPECT_EQ(GetNumberKind(u".5"), number_text::nkText);  // '.' is now a thousands separator at the start
  locale.Use(kSwiss);
  EXPECT_EQ(StripThousandSeparators(u"1'234'567.5"), u"1234567.5");
  locale.Use(kFrench);
  EXPECT_EQ(StripThousandSeparators(u"1\u00A0234 567,5"), u"1234 567,5");  // only the locale's separator
  EXPECT_EQ(StripThousandSeparators(u""), u"");
}

struct HexCase {
  String Text;
  int32_t Value;
};

class HexTexts : public testing::TestWithParam<HexCase> {};

// Each digit shifts the value four bits up, so "1A" is 1 * 16 + 10 = 26. The result is the 32-bit
// pattern read as signed, which makes eight F digits -1. Characters that are no digits count as 0
// and raise no error.
TEST_P(HexTexts, ReadAs32BitValues) { EXPECT_EQ(HexToInt(GetParam().Text), GetParam().Value); }

INSTANTIATE_TEST_SUITE_P(Table, HexTexts,
                         testing::Values(HexCase{u"", 0}, HexCase{u"1A", 26}, HexCase{u"ff", 255},
                                         HexCase{u"FFFFFFFF", -1}, HexCase{u"7fffffff", INT_MAX},
                                         HexCase{u"80000000", INT_MIN},
                                         HexCase{u"100000001", 1},               // digits beyond eight wrap away
                                         HexCase{u"-1", 1}, HexCase{u"1-", 16},  // '-' is a 0 digit
                                         HexCase{u"zz", 0}));

// A digit value of 0 does not tell '0' from an invalid character such as 'g', so callers that care
// must check the character themselves. The point is not a range separator, unlike the hyphen,
// comma and semicolon.
TEST(NumberText, DigitValuesAndRangeSeparators) {
  const struct {
    char16_t Ch;
    int32_t Digit;
    bool Separator;
  } cases[] =
      {
          {u'0', 0, false},  {u'9', 9, false}, {u'A', 10, false},    {u'f', 15, false},
          {u'F', 15, false}, {u'g', 0, false}, {u'-', 0, true},      {u',', 0, true},
          {u';', 0, true},   {u'.', 0, false}, {u'\u0663', 0, false}};  // an Arabic-Indic digit is no hexadecimal digit
  for (const auto& c : cases) {
    // The cast makes a failure report the character's code, as a narrow stream has no character
    // output for char16_t.
    EXPECT_EQ(HexDigitValue(c.Ch), c.Digit) << int(c.Ch);
    EXPECT_EQ(IsRangeSeparator(c.Ch), c.Separator) << int(c.Ch);
  }
}

// With true the text comes back as it is, with false in upper case, umlauts included: ö becomes Ö.
// Both sides of a comparison need the same flag.
TEST(NumberText, CaseFoldingForLookups) {
  EXPECT_EQ(CaseFoldText(u"Äsche und Döbel", true), u"Äsche und Döbel");
  EXPECT_EQ(CaseFoldText(u"Äsche und Döbel", false), u"ÄSCHE UND DÖBEL");
}

}  // namespace
