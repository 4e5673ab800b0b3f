/*
 * Checks which texts the string-to-number routines accept, what value they give and what they
 * leave behind on failure. The throwing, Try and Def variants are run on the same tables, so they
 * must agree about what is valid. The float tests also set locale-dependent parsing against Val,
 * which takes no settings and reports an error position. The last test uses std::from_chars as the
 * reference for Val on whole numbers.
 */
#include "platform/rtl/number_parse.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "platform/rtl/exceptions.h"
#include "platform/tests/locale_settings.h"

namespace {

TEST(StrToIntTest, AcceptedTexts) {
  // Leading spaces are skipped and a sign may stand before the hex prefix. Hex may fill all 32
  // bits, so $FFFFFFFF is the bit pattern of -1, although the decimal 2147483648 is refused.
  const std::pair<const char16_t*, int32_t> cases[] = {
      {u"123", 123},       {u"  42", 42},          {u"-17", -17},     {u"+5", 5},
      {u"$FF", 255},       {u"$ff", 255},          {u"0x1A", 26},     {u"-$10", -16},
      {u"$FFFFFFFF", -1},  {u"2147483647", 2147483647}, {u"-2147483648", std::numeric_limits<int32_t>::min()},
      {u"007", 7},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(StrToInt(text), expected) << StringToUtf8(text);
    int32_t value = 0;
    EXPECT_TRUE(TryStrToInt(text, value));
    EXPECT_EQ(value, expected);
  }
}

TEST(StrToIntTest, RejectedTextsRaiseTheConversionError) {
  // Spaces are tolerated in front but not behind, and a leading tab is refused. $100000000 needs
  // 33 bits, one more than hex digits may fill.
  const char16_t* cases[] = {u"",    u" ",   u"2147483648", u"-2147483649", u"12 ", u"1.0", u"abc", u"$",
                             u"0x",  u"--1", u"1e3",        u"$100000000",  u"\t1", u"1,000"};
  for (const char16_t* text : cases) {
    try {
      StrToInt(text);
      ADD_FAILURE() << "accepted " << StringToUtf8(text);
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.Message(), u"'" + String(text) + u"' ist kein gültiger Integerwert");
    }
    // 99 is a marker: if it survives the call, nothing was written to the variable.
    int32_t value = 99;
    EXPECT_FALSE(TryStrToInt(text, value));
    EXPECT_EQ(value, 99) << "a failed conversion keeps the variable";
    EXPECT_EQ(StrToIntDef(text, -5), -5);
  }
}

TEST(StrToIntTest, SixtyFourBitRange) {
  EXPECT_EQ(StrToInt64(u"9223372036854775807"), std::numeric_limits<int64_t>::max());
  EXPECT_EQ(StrToInt64(u"-9223372036854775808"), std::numeric_limits<int64_t>::min());
  EXPECT_EQ(StrToInt64(u"$FFFFFFFFFFFFFFFF"), -1);
  EXPECT_EQ(StrToInt64(u"4294967296"), 4294967296LL);
  // One above the largest int64_t, so the default comes back instead of a wrapped negative number.
  EXPECT_EQ(StrToInt64Def(u"9223372036854775808", 3), 3);
  EXPECT_THROW(StrToInt64(u"x"), EConvertError);
}

// value is compared only under a locale whose flag is true; in rows refused by both it has no
// effect.
struct FloatCase {
  const char16_t* text;
  bool englishOk;
  bool germanOk;
  long double value;
};

TEST(StrToFloatTest, LocaleDecimalSeparatorOnly) {
  // Unlike the integer routines, these accept a trailing space, though not a trailing tab. Digits
  // on one side of the separator are enough (5. and -.5), but a lone point is refused. 1e-5000
  // underflows to 0 and counts as valid, whereas 1e5000 overflows and fails. The 1e4000 row needs
  // a long double with a wider range than double.
  const FloatCase cases[] = {
      {u"2.5", true, false, 2.5L},
      {u"2,5", false, true, 2.5L},
      {u" 1.5e3 ", true, false, 1500},
      {u"1,5E-3", false, true, 0.0015L},
      {u"-.5", true, false, -0.5L},
      {u"5.", true, false, 5},
      {u"+7", true, true, 7},
      {u"0.1", true, false, 0.1L},
      {u"1e-5000", true, true, 0},
      {u"1.2e+308", true, false, 1.2e308L},
      {u"1e4000", true, true, 1e4000L},
      {u"", false, false, 0},
      {u" ", false, false, 0},
      {u"1,234.5", false, false, 0},
      {u"1.234,5", false, false, 0},
      {u"e5", false, false, 0},
      {u"1e", false, false, 0},
      {u"1e+", false, false, 0},
      {u"--1", false, false, 0},
      {u"1 2", false, false, 0},
      {u"INF", false, false, 0},
      {u"NAN", false, false, 0},
      {u"1e5000", false, false, 0},
      {u".", false, false, 0},
      {u"1\t", false, false, 0},
  };
  for (const FloatCase& c : cases) {
    long double value = -1;
    EXPECT_EQ(TryStrToFloat(c.text, value, kEnglishSettings), c.englishOk) << StringToUtf8(c.text);
    if (c.englishOk) {
      // The comparison is exact, so parsing has to round to the same long double as the compiler
      // does for the literal.
      EXPECT_EQ(value, c.value) << StringToUtf8(c.text);
    }
    // Reset because the English pass may have stored a result. No accepted row expects -1, so a
    // leftover shows up.
    value = -1;
    EXPECT_EQ(TryStrToFloat(c.text, value, kGermanSettings), c.germanOk) << StringToUtf8(c.text);
    if (c.germanOk) {
      EXPECT_EQ(value, c.value) << StringToUtf8(c.text);
    }
    if (!c.germanOk) {
      EXPECT_EQ(value, -1) << "a failed conversion keeps the variable";
      EXPECT_EQ(StrToFloatDef(c.text, 4.5L, kGermanSettings), 4.5L);
    }
  }
}

TEST(StrToFloatTest, ErrorMessageAndDoubleRange) {
  try {
    // Refused although it is ordinary German notation: thousands separators are not accepted even
    // in their own locale.
    StrToFloat(u"1.234,5", kGermanSettings);
    ADD_FAILURE() << "no error";
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), u"'1.234,5' ist kein gültiger Gleitkommawert");
  }
  double value = 0;
  // The double overload applies the narrower range; the long double table above accepts 1e4000.
  EXPECT_FALSE(TryStrToFloat(u"1e400", value, kEnglishSettings)) << "beyond the double range";
  EXPECT_TRUE(TryStrToFloat(u"0.1", value, kEnglishSettings));
  EXPECT_EQ(value, 0.1);
}

TEST(ValTest, PlainConversionReportsTheErrorPosition) {
  // The third entry is the code: 0 for success, otherwise the 1-based position where reading
  // stopped. In "1,5" the comma is character 2; text that ends too early, like "1e", reports one
  // past its end. On failure the value becomes 0, in contrast to TryStrToFloat, which leaves it
  // alone. A leading tab is accepted here.
  const std::tuple<const char16_t*, long double, int> cases[] = {
      {u"1.5", 1.5L, 0}, {u"  -2e2", -200, 0}, {u"1,5", 0, 2}, {u"", 0, 1},  {u"12x", 0, 3},
      {u"1e", 0, 3},     {u"\t-42", -42, 0},   {u"42 ", 0, 3}, {u"-", 0, 2},
  };
  for (const auto& [text, expected, expectedCode] : cases) {
    long double value = -1;
    int code = -1;
    Val(text, value, code);
    EXPECT_EQ(code, expectedCode) << StringToUtf8(text);
    EXPECT_EQ(value, expected) << StringToUtf8(text);
  }
}

// Whole numbers are read without the general conversion up to 18 digits:
// the value, its sign included, is the one std::from_chars gives, on both
// sides of that length and in every form ScanFloat passes on.
TEST(ValTest, WholeNumbersReadAsTheGeneralConversionReadsThem) {
  // Lengths on both sides of 18 digits. 18446744073709551617 is 2^64 + 1, which would wrap to 1 in
  // a 64-bit accumulator, and the long run of zeros before 42 has many digits but a small value.
  std::vector<std::string> texts = {"0",
                                    "-0",
                                    "+0",
                                    "7",
                                    "-7",
                                    "000123",
                                    "-000",
                                    "999999999999999999",
                                    "-999999999999999999",
                                    "1000000000000000000",
                                    "9223372036854775807",
                                    "18446744073709551617",
                                    "123456789012345678",
                                    "00000000000000000000000042",
                                    "12.",
                                    "12.0",
                                    "12e0"};
  // The fixed seed gives the same 2000 texts on each run: 1 to 20 digits, every second one
  // negative, leading zeros possible.
  std::mt19937_64 random(138);
  for (int i = 0; i < 2000; ++i) {
    std::string text = i % 2 ? "-" : "";
    const int digits = 1 + static_cast<int>(random() % 20);
    for (int d = 0; d < digits; ++d) text += static_cast<char>('0' + random() % 10);
    texts.push_back(text);
  }
  for (const std::string& text : texts) {
    long double value = -1;
    int code = -1;
    Val(String(text.begin(), text.end()), value, code);
    ASSERT_EQ(code, 0) << text;
    // std::from_chars accepts a minus sign but no plus sign, so the plus is removed for the
    // reference only.
    const std::string plain = text[0] == '+' ? text.substr(1) : text;
    long double expected = 0;
    std::from_chars(plain.data(), plain.data() + plain.size(), expected);
    EXPECT_EQ(value, expected) << text;
    // Needed for -0 and -000, since negative and positive zero compare equal.
    EXPECT_EQ(std::signbit(value), std::signbit(expected)) << text;
  }
}

}  // namespace
