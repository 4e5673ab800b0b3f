/*
 * Pins the exact text the number-to-string routines produce, comparing it with literal expected
 * strings. The float tests run tables of values through each routine, with one column for English
 * and one for German settings, so a row shows which characters follow the settings and which stay
 * fixed. One test leaves the settings argument out and switches the program-wide locale instead.
 * The rows sit on the borders of the rules: rounding halves, the change to exponent form, negative
 * zero, and the longest accepted pattern.
 */
#include "platform/rtl/number_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/rtl/exceptions.h"
#include "platform/tests/locale_settings.h"
#include "platform/tests/support/locale_scope.h"

namespace {

// The value is a long double, so a double literal such as 0.1 arrives with its double rounding
// error. Fifteen digits hide that error, but not the larger one of a float: 1.1f prints as
// 1.10000002384186.
struct TextCase {
  long double value;
  const char16_t* english;
  const char16_t* german;
};

TEST(FloatToStrTest, ShortestTextWithFifteenDigits) {
  // The form is chosen after rounding to 15 digits: 999999999999999.9 becomes 10^15, which needs
  // 16 digits, so it prints as 1E15, while 123456789012345 stays plain. On the small side 0.0001
  // is still plain and 0.00001 turns into 1E-5.
  const TextCase cases[] = {
      {2, u"2", u"2"},
      {2.5, u"2.5", u"2,5"},
      {-0.5, u"-0.5", u"-0,5"},
      {0, u"0", u"0"},
      {0.1, u"0.1", u"0,1"},
      {0.0001, u"0.0001", u"0,0001"},
      {0.00001, u"1E-5", u"1E-5"},
      {1.5e20, u"1.5E20", u"1,5E20"},
      {123456789012345.0L, u"123456789012345", u"123456789012345"},
      {1234567890123456.0L, u"1.23456789012346E15", u"1,23456789012346E15"},
      {999999999999999.9L, u"1E15", u"1E15"},
      {1.0L / 3, u"0.333333333333333", u"0,333333333333333"},
      {1.1f, u"1.10000002384186", u"1,10000002384186"},
      {-1e-300L, u"-1E-300", u"-1E-300"},
      {std::numeric_limits<long double>::quiet_NaN(), u"NAN", u"NAN"},
      {std::numeric_limits<long double>::infinity(), u"INF", u"INF"},
      {-std::numeric_limits<long double>::infinity(), u"-INF", u"-INF"},
  };
  for (const TextCase& c : cases) {
    EXPECT_EQ(FloatToStr(c.value, kEnglishSettings), c.english) << StringToUtf8(c.english);
    EXPECT_EQ(FloatToStr(c.value, kGermanSettings), c.german) << StringToUtf8(c.english);
  }
}

TEST(FloatToStrTest, UsesTheProgramWideSettings) {
  LocaleScope locale(1031);
  // Without a settings argument the program-wide settings are read at the time of the call, so the
  // same value changes its text after Use.
  EXPECT_EQ(FloatToStr(2.5), u"2,5");
  locale.Use(1033);
  EXPECT_EQ(FloatToStr(2.5), u"2.5");
}

// precision counts significant digits. digits means decimals for ffFixed, ffNumber and ffCurrency,
// but the minimum number of exponent digits for ffExponent and ffGeneral: -0.000123 with 3 and 3
// gives -1.23E-004.
struct FloatFormatCase {
  long double value;
  TFloatFormat format;
  int precision;
  int digits;
  const char16_t* english;
  const char16_t* german;
};

TEST(FloatToStrFTest, AllFormatsUnderBothLocales) {
  // Rounding goes to precision first and to the decimals second, halves away from zero. The double
  // nearest 1.005 lies slightly below it, yet 15 digits make it 1.00500000000000 and two decimals
  // then give 1.01. A result of zero loses its minus sign (-0.001 gives 0.00). 123456789 has nine
  // integer digits against a precision of 8, so ffNumber falls back to exponent form. Asking for
  // 20 decimals yields 18.
  const FloatFormatCase cases[] = {
      {12345.6, ffNumber, 8, 0, u"12,346", u"12.346"},
      {0.2f, ffNumber, 8, 2, u"0.20", u"0,20"},
      {1234567.891, ffNumber, 15, 2, u"1,234,567.89", u"1.234.567,89"},
      {-999.5, ffNumber, 15, 0, u"-1,000", u"-1.000"},
      {123456789, ffNumber, 8, 0, u"1.2345679E8", u"1,2345679E8"},
      {1234567.891, ffFixed, 15, 2, u"1234567.89", u"1234567,89"},
      {0.5, ffFixed, 15, 0, u"1", u"1"},
      {2.5, ffFixed, 15, 0, u"3", u"3"},
      {-2.5, ffFixed, 15, 0, u"-3", u"-3"},
      {-0.001, ffFixed, 15, 2, u"0.00", u"0,00"},
      {0.125, ffFixed, 15, 2, u"0.13", u"0,13"},
      {1.005, ffFixed, 15, 2, u"1.01", u"1,01"},
      {1.0L / 3, ffFixed, 15, 20, u"0.333333333333333000", u"0,333333333333333000"},
      {-1234.5, ffCurrency, 15, 2, u"($1,234.50)", u"-1.234,50 €"},
      {1234.5, ffCurrency, 15, 0, u"$1,235", u"1.235 €"},
      {1234.5, ffExponent, 4, 2, u"1.235E+03", u"1,235E+03"},
      {-0.000123, ffExponent, 3, 3, u"-1.23E-004", u"-1,23E-004"},
      {0, ffExponent, 3, 3, u"0.00E+000", u"0,00E+000"},
      {9.99, ffExponent, 2, 0, u"1.0E+1", u"1,0E+1"},
      {1234.5678, ffGeneral, 6, 0, u"1234.57", u"1234,57"},
      {1234567, ffGeneral, 4, 0, u"1.235E6", u"1,235E6"},
      {0.000123, ffGeneral, 15, 2, u"0.000123", u"0,000123"},
      {0.0000123, ffGeneral, 15, 2, u"1.23E-05", u"1,23E-05"},
      {std::numeric_limits<long double>::quiet_NaN(), ffFixed, 15, 2, u"NAN", u"NAN"},
  };
  for (const FloatFormatCase& c : cases) {
    EXPECT_EQ(FloatToStrF(c.value, c.format, c.precision, c.digits, kEnglishSettings), c.english)
        << StringToUtf8(c.english);
    // The German column goes through FloatToText and the English one through FloatToStrF, so the
    // table covers both entry points with the same arguments.
    EXPECT_EQ(FloatToText(c.value, c.format, c.precision, c.digits, kGermanSettings), c.german)
        << StringToUtf8(c.german);
  }
}

TEST(FloatToStrFTest, EveryNegativeCurrencyPattern) {
  // The position in this array is the NegCurrFormat value, so the order of the entries matters: 0
  // is the bracketed form and 8 is "-1.5 $".
  const char16_t* expected[] = {u"($1.5)", u"-$1.5", u"$-1.5", u"$1.5-", u"(1.5$)", u"-1.5$", u"1.5-$", u"1.5$-",
                                u"-1.5 $", u"-$ 1.5", u"1.5 $-", u"$ 1.5-", u"$ -1.5", u"1.5- $", u"($ 1.5)",
                                u"(1.5 $)"};
  TFormatSettings settings = kEnglishSettings;
  for (uint8_t pattern = 0; pattern < 16; ++pattern) {
    settings.NegCurrFormat = pattern;
    // The cast makes the failure message show a number; a uint8_t would be streamed as a
    // character.
    EXPECT_EQ(FloatToStrF(-1.5, ffCurrency, 15, 1, settings), expected[pattern]) << int(pattern);
  }
  // Indexed by CurrencyFormat in the same way. NegCurrFormat still holds 15 from the loop above,
  // which must not affect a positive amount.
  const char16_t* positive[] = {u"$1.5", u"1.5$", u"$ 1.5", u"1.5 $"};
  for (uint8_t pattern = 0; pattern < 4; ++pattern) {
    settings.CurrencyFormat = pattern;
    EXPECT_EQ(FloatToStrF(1.5, ffCurrency, 15, 1, settings), positive[pattern]) << int(pattern);
  }
}

TEST(IntegerTextTest, IntToStrAndIntToHex) {
  EXPECT_EQ(IntToStr(0), u"0");
  EXPECT_EQ(IntToStr(-42), u"-42");
  // The magnitude of this value does not fit in int64_t, so code that negates first and then
  // writes digits would overflow here.
  EXPECT_EQ(IntToStr(std::numeric_limits<int64_t>::min()), u"-9223372036854775808");
  EXPECT_EQ(IntToStr(std::numeric_limits<int64_t>::max()), u"9223372036854775807");
  EXPECT_EQ(UIntToStr(0), u"0");
  EXPECT_EQ(UIntToStr(std::numeric_limits<uint64_t>::max()), u"18446744073709551615");
  // The second argument is a minimum width: 255 is padded to 00FF, while ABCDEF is not cut to two
  // digits. A negative int is widened to 64 bits, hence sixteen F digits for -1.
  EXPECT_EQ(IntToHex(255, 4), u"00FF");
  EXPECT_EQ(IntToHex(0xABCDEF, 2), u"ABCDEF");
  EXPECT_EQ(IntToHex(-1, 2), u"FFFFFFFFFFFFFFFF");
}

TEST(CurrToStrTest, FourDecimalsAtMost) {
  // The fifth decimal decides the rounding, so 1234.56789 ends in 5679 and 0.00005 becomes 0.0001.
  // Trailing zeros are dropped, which leaves -2 without decimals.
  EXPECT_EQ(CurrToStr(1234.56789L, kEnglishSettings), u"1234.5679");
  EXPECT_EQ(CurrToStr(1234.56789L, kGermanSettings), u"1234,5679");
  EXPECT_EQ(CurrToStr(-2, kEnglishSettings), u"-2");
  EXPECT_EQ(CurrToStr(0.00004L, kEnglishSettings), u"0");
  EXPECT_EQ(CurrToStr(0.00005L, kEnglishSettings), u"0.0001");
}

struct PatternCase {
  const char16_t* pattern;
  long double value;
  const char16_t* english;
  const char16_t* german;
};

TEST(FormatFloatTest, PatternsUnderBothLocales) {
  // Semicolons outside quotes split a pattern into positive, negative and zero sections. The zero
  // section also takes values that round to zero, as 0.4 does under "0"; an empty negative section
  // falls back to the first one with a minus sign. Extra integer digits are kept even without
  // placeholders (.00 turns 12.5 into 12.50). 999999999999999999 rounds up to 1E18 and is then
  // written in exponent form, not by the pattern.
  const PatternCase cases[] = {
      {u"#,##0.###", 1234567.891, u"1,234,567.891", u"1.234.567,891"},
      {u"#,##0.###", 0.5, u"0.5", u"0,5"},
      {u"#,##0", -1234567, u"-1,234,567", u"-1.234.567"},
      {u"0.00", 0.285, u"0.29", u"0,29"},
      {u"0", 2.5, u"3", u"3"},
      {u"0", -2.5, u"-3", u"-3"},
      {u"0.00", -0.001, u"0.00", u"0,00"},
      {u"##0.## %", 12.345, u"12.35 %", u"12,35 %"},
      {u"0;(0);zero", -5, u"(5)", u"(5)"},
      {u"0;(0);zero", 0, u"zero", u"zero"},
      {u"0;(0);zero", 0.4, u"zero", u"zero"},
      {u"0;;zero", -5, u"-5", u"-5"},
      {u"#,##0.00;(#,##0.00)", -1234.5, u"(1,234.50)", u"(1.234,50)"},
      {u"#.0 \"x10\" E+0", 1234, u"1.2 x10 E+3", u"1,2 x10 E+3"},
      {u"0.00E+00", 0.000123, u"1.23E-04", u"1,23E-04"},
      {u"0.00E-00", 12345, u"1.23E04", u"1,23E04"},
      {u"0.00E+00", 0, u"0.00E+00", u"0,00E+00"},
      {u"00000", 42, u"00042", u"00042"},
      {u"0000.00", -3.14159, u"-0003.14", u"-0003,14"},
      {u"#", 0, u"", u""},
      {u"0.#", 3, u"3", u"3"},
      {u".00", 12.5, u"12.50", u"12,50"},
      {u"'Value: '0.0", 3.14159, u"Value: 3.1", u"Value: 3,1"},
      {u"0-00", 123, u"1-23", u"1-23"},
      {u"\"a;b\"0;x", 5, u"a;b5", u"a;b5"},
      {u"", 2.5, u"2.5", u"2,5"},
      {u"0", 1e20, u"1E20", u"1E20"},
      {u"0", 999999999999999999.0L, u"1E18", u"1E18"},
  };
  for (const PatternCase& c : cases) {
    EXPECT_EQ(FormatFloat(c.pattern, c.value, kEnglishSettings), c.english) << StringToUtf8(c.pattern);
    EXPECT_EQ(FormatFloat(c.pattern, c.value, kGermanSettings), c.german) << StringToUtf8(c.pattern);
  }
}

TEST(FormatFloatTest, PatternOf225CharactersIsTooLong) {
  // 224 characters is the longest pattern accepted. Each 0 placeholder yields a digit, so the
  // value 1 appears as 223 zeros followed by a 1.
  EXPECT_EQ(FormatFloat(String(224, u'0'), 1, kEnglishSettings), String(224, u'0').replace(223, 1, u"1"));
  try {
    FormatFloat(String(225, u'0'), 1, kEnglishSettings);
    ADD_FAILURE() << "no error";
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), u"Format-String zu lang");
  }
}

}  // namespace
