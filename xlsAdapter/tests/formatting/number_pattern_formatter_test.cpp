#include "xlsAdapter/formatting/number_pattern_formatter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/rtl/exceptions.h"
#include "platform/rtl/strings.h"
#include "platform/tests/locale_settings.h"

namespace {

struct TPatternCase {
  const char16_t* Pattern;
  long double Value;
  uint32_t LocaleId;
  const char16_t* Expected;
};

class NumberPatternTest : public ::testing::TestWithParam<TPatternCase> {};

TEST_P(NumberPatternTest, FormatsValue) {
  const TPatternCase& c = GetParam();
  const TFormatSettings settings = LocaleSettings(c.LocaleId);
  EXPECT_EQ(StringToUtf8(FormatNumberPattern(c.Pattern, c.Value, settings)), StringToUtf8(c.Expected))
      << "pattern " << StringToUtf8(c.Pattern) << " value " << static_cast<double>(c.Value);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NumberPatternTest,
    ::testing::Values(
        // "#" writes nothing where the number has no digit, "0" writes 0.
        TPatternCase{u"#.##", 5, 1033, u"5"}, TPatternCase{u"0.00", 5, 1033, u"5.00"},
        TPatternCase{u"#.##", 0.5, 1033, u".5"}, TPatternCase{u"#", 0, 1033, u""},
        TPatternCase{u"0.#0", 5, 1033, u"5.00"}, TPatternCase{u"00.0", 5.25, 1033, u"05.3"},
        TPatternCase{u"0.00", 1234.567, 1031, u"1234,57"},
        // The first placeholder takes every integer digit without one of its own.
        TPatternCase{u"0", 123456, 1033, u"123456"}, TPatternCase{u".00", 12.5, 1033, u"12.50"},
        // Thousands: "," anywhere switches them on.
        TPatternCase{u"#,##0", 1234567, 1033, u"1,234,567"}, TPatternCase{u"#,##0", 1234567, 1031, u"1.234.567"},
        TPatternCase{u"0,", 1234, 1033, u"1,234"}, TPatternCase{u"#,##0", 999, 1033, u"999"},
        TPatternCase{u"0,000", 5, 1033, u"0,005"},
        // Rounding half away from zero; what rounds to zero has no sign.
        TPatternCase{u"0", 2.5, 1033, u"3"}, TPatternCase{u"0", -2.5, 1033, u"-3"},
        TPatternCase{u"0", 3.5, 1033, u"4"}, TPatternCase{u"0.00", -0.001, 1033, u"0.00"},
        TPatternCase{u"0.0", 0.05, 1033, u"0.1"}, TPatternCase{u"0", -0.0L, 1033, u"0"},
        // Scientific notation.
        TPatternCase{u"0.00E+00", 12345, 1033, u"1.23E+04"}, TPatternCase{u"0.0E-0", 12345, 1033, u"1.2E4"},
        TPatternCase{u"0.00E+00", 0.00012345, 1033, u"1.23E-04"}, TPatternCase{u"0.0e+000", 12345, 1033, u"1.2e+004"},
        TPatternCase{u"0.00E+00", 0, 1033, u"0.00E+00"}, TPatternCase{u"##0.0E+0", 12345, 1033, u"123.5E+2"},
        TPatternCase{u"0.0E-0", 0.001, 1031, u"1,0E-3"},
        // "E" without a sign is a letter; quotes are literal text.
        TPatternCase{u"0E", 5, 1033, u"5E"}, TPatternCase{u"0\" #0\"", 5, 1033, u"5 #0"},
        TPatternCase{u"0' kg'", 5, 1033, u"5 kg"}, TPatternCase{u"0\"unclosed", 5, 1033, u"5unclosed"},
        // The minus sign goes before any literal; no placeholders: only literals.
        TPatternCase{u"$0", -5, 1033, u"-$5"}, TPatternCase{u"-", 41000, 1033, u"-"},
        TPatternCase{u"-", -5, 1033, u"--"}, TPatternCase{u"%", 0.4, 1033, u"%"},
        // Only the first "." is the decimal point; later ones are dropped.
        TPatternCase{u"0.0.0", 1.25, 1033, u"1.25"},
        // 1E18 and more in fixed notation, NaN and infinity: the plain text of the value.
        TPatternCase{u"0", 1e18L, 1033, u"1E18"}, TPatternCase{u"0.00", 123456789012345678.0L, 1033, u"123456789012345678.00"},
        TPatternCase{u"0", std::numeric_limits<long double>::infinity(), 1033, u"INF"},
        TPatternCase{u"0.00E+00", 1e300L, 1033, u"1.00E+300"}));

TEST(NumberPatternLength, PatternsLongerThan224CharactersAreRefused) {
  const TFormatSettings settings = LocaleSettings(1033);
  EXPECT_EQ(FormatNumberPattern(String(224, u'0'), 5, settings), String(223, u'0') + u"5");
  try {
    FormatNumberPattern(String(225, u'0'), 5, settings);
    FAIL() << "no exception";
  } catch (const EConvertError& error) {
    EXPECT_EQ(StringToUtf8(error.Message()), "Format-String zu lang");
  }
}

TEST(NumberPatternLength, ScanningIsDeferredToFormatting) {
  const TNumberPattern pattern(String(300, u'#'));  // constructing never raises
  EXPECT_THROW(pattern.Format(1, LocaleSettings(1033)), EConvertError);
}

}  // namespace
