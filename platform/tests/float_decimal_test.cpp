#include "platform/rtl/float_decimal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "platform/tests/support/german_locale.h"
#include "platform/tests/support/needs_tool.h"

namespace {

// Decimals as the callers ask for them: none, a few, more than the value has,
// "as many as the digits allow" (9999), and a position left of the digits.
const int kDecimals[] = {9999, 0, 1, 2, 3, 5, 8, 12, 15, 18, 25, -1, -3};

std::string Describe(long double value, int precision, int decimals) {
  char text[80];
  std::snprintf(text, sizeof text, "%.25Lg (%La)", value, value);
  return std::string(text) + " precision " + std::to_string(precision) + " decimals " + std::to_string(decimals);
}

// Both ways agree on sign, exponent and digits for every other precision from
// 0 to 19 (which half of them, and the sign, change with `variant`) and a
// spread of decimals; `integerPathExpected` says the integer path must take
// the value itself.
void ExpectSameDigits(long double value, bool integerPathExpected, size_t variant, int& mismatches) {
  const long double signedValue = variant % 2 == 0 ? value : -value;
  for (int precision = static_cast<int>(variant / 2 % 2); precision <= 19; precision += 2) {
    const int decimals = kDecimals[(precision + variant) % std::size(kDecimals)];
    for (int asked : {9999, decimals}) {
      const TFloatDecimal printed = FloatToDecimalByPrinting(signedValue, precision, asked);
      const std::optional<TFloatDecimal> computed = FloatToDecimalByIntegers(signedValue, precision, asked);
      const TFloatDecimal chosen = FloatToDecimal(signedValue, precision, asked);
      if (integerPathExpected && !computed) {
        ADD_FAILURE() << "no integer result for " << Describe(signedValue, precision, asked);
        ++mismatches;
        continue;
      }
      for (const TFloatDecimal* result : {computed ? &*computed : &chosen, &chosen}) {
        if (result->Negative != printed.Negative || result->Exponent != printed.Exponent ||
            result->Text() != printed.Text() || result->NaN != printed.NaN || result->Infinite != printed.Infinite) {
          if (++mismatches < 20)
            ADD_FAILURE() << Describe(signedValue, precision, asked) << ": got 0." << result->Text() << "E"
                          << result->Exponent << ", printed 0." << printed.Text() << "E" << printed.Exponent;
        }
      }
    }
  }
}

// Values the integer path covers (magnitudes from 1E-20 to 2^128): random
// mantissas over the whole binary range, values read from decimal texts whose
// 19th and 20th digits sit at a rounding half, exact halves, powers of ten and
// their neighbours, runs of nines that carry, and doubles as cells hold them.
std::vector<long double> ValuesInRange() {
  std::mt19937_64 random(20261212);
  std::vector<long double> values;
  for (int i = 0; i < 2500; ++i) {
    const uint64_t mantissa = random() | (uint64_t{1} << 63);
    const int exponent = static_cast<int>(random() % 194) - 66 - 63;  // value in [2^-66, 2^128)
    values.push_back(std::ldexp(static_cast<long double>(mantissa), exponent));
  }
  for (int i = 0; i < 1500; ++i) {
    // 18 to 20 significant digits ending in 5, the point anywhere.
    std::string digits = std::to_string(1 + random() % 9);
    const int length = 17 + static_cast<int>(random() % 3);
    while (static_cast<int>(digits.size()) < length) digits += static_cast<char>('0' + random() % 10);
    if (random() % 4 == 0) digits.replace(1, std::string::npos, length - 1, random() % 2 ? '9' : '4');
    digits += '5';
    const int exponent = static_cast<int>(random() % 56) - 19;
    const long double value = std::strtold(("0." + digits + "e" + std::to_string(exponent)).c_str(), nullptr);
    values.push_back(value);
    values.push_back(std::nextafter(value, 0.0L));
    values.push_back(std::nextafter(value, 1e40L));
  }
  for (int i = 0; i < 600; ++i) {
    const uint64_t whole = random() >> (random() % 64);
    values.push_back(static_cast<long double>(whole) + 0.5L);
    values.push_back(std::ldexp(static_cast<long double>(random() | 1), -static_cast<int>(random() % 66)));
  }
  for (int power = -20; power <= 38; ++power) {
    const long double ten = std::pow(10.0L, power);
    for (long double value : {ten, std::nextafter(ten, 0.0L), std::nextafter(ten, 1e40L)}) {
      values.push_back(value);
      values.push_back(value * 5);
      values.push_back(value * 0.99999999999999999995L);
    }
  }
  for (int i = 0; i < 1500; ++i) {
    const double cell = std::ldexp(static_cast<double>(random() >> 11), static_cast<int>(random() % 120) - 100);
    values.push_back(cell);
    values.push_back(static_cast<double>(static_cast<int64_t>(random() % 2000000) - 1000000) / 100);
  }
  return values;
}

TEST(FloatToDecimalTest, IntegerArithmeticGivesThePrintedDigits) {
  int mismatches = 0;
  const std::vector<long double> values = ValuesInRange();
  for (size_t i = 0; i < values.size(); ++i) {
    if (values[i] == 0) continue;
    ExpectSameDigits(values[i], std::fabs(values[i]) >= 1e-20L && std::fabs(values[i]) < 0x1p128L, i, mismatches);
  }
  EXPECT_EQ(mismatches, 0);
}

TEST(FloatToDecimalTest, ValuesOutsideTheTablesArePrinted) {
  const long double values[] = {1e-21L,   1e-300L, 1e-4940L, std::numeric_limits<long double>::denorm_min(),
                                0x1p128L, 1e39L,   1e300L,   std::numeric_limits<long double>::max()};
  int mismatches = 0;
  for (size_t i = 0; i < std::size(values); ++i) {
    EXPECT_FALSE(FloatToDecimalByIntegers(values[i], 15, 9999)) << Describe(values[i], 15, 9999);
    for (size_t variant = 0; variant < 4; ++variant) ExpectSameDigits(values[i], false, variant, mismatches);
  }
  EXPECT_EQ(mismatches, 0);
}

TEST(FloatToDecimalTest, SpecialValuesAndZero) {
  const long double nan = std::numeric_limits<long double>::quiet_NaN();
  const long double infinity = std::numeric_limits<long double>::infinity();
  EXPECT_TRUE(FloatToDecimal(nan, 15, 2).NaN);
  EXPECT_TRUE(FloatToDecimal(infinity, 15, 2).Infinite);
  EXPECT_FALSE(FloatToDecimal(infinity, 15, 2).Negative);
  EXPECT_TRUE(FloatToDecimal(-infinity, 15, 2).Negative);
  for (long double zero : {0.0L, -0.0L, 0.004L, -0.004L}) {
    const TFloatDecimal result = FloatToDecimal(zero, 15, 2);
    EXPECT_TRUE(result.IsZero());
    EXPECT_FALSE(result.Negative);
    EXPECT_EQ(result.Exponent, 0);
  }
}

TEST(FloatToDecimalTest, RoundsTheEighteenDigitsFirst) {
  struct Case {
    long double value;
    int precision, decimals;
    const char* digits;
    int exponent;
  };
  const Case cases[] = {
      {1.005L, 15, 2, "101", 1},  // shown as 1.00500000000000 at 15 digits
      {0.5L, 15, 0, "1", 1},
      {0.49999999999999999995L, 18, 9999, "5", 0},
      {0.049L, 15, 0, "", 0},
      {999999999999999999.5L, 18, 9999, "1", 19},
      {123456789.0L, 4, 9999, "1235", 9},
      {-2.5L, 1, 9999, "3", 1},
  };
  for (const Case& c : cases) {
    const TFloatDecimal result = FloatToDecimal(c.value, c.precision, c.decimals);
    EXPECT_EQ(result.Text(), c.digits) << Describe(c.value, c.precision, c.decimals);
    EXPECT_EQ(result.Exponent, c.exponent) << Describe(c.value, c.precision, c.decimals);
  }
}

// The printed way reads the C library's text by position: a locale whose
// decimal mark is a comma (as the display libraries switch on) gives the same
// digits as the plain one.
TEST(FloatDecimal, ThePrintedWayGivesTheSameDigitsUnderALocaleWithADecimalComma) {
  const std::vector<long double> values = {1.5L, 0.125L, 12345.678L, 1e-300L, 6.02214076e23L};
  std::vector<std::string> plain;
  for (long double value : values) plain.emplace_back(FloatToDecimalByPrinting(value, 18, 9999).Text());
  const GermanCLocaleScope german;
  VLM_NEEDS_TOOL(german.Active(), "no German locale and no localedef");
  for (size_t i = 0; i < values.size(); ++i) {
    const TFloatDecimal printed = FloatToDecimalByPrinting(values[i], 18, 9999);
    EXPECT_EQ(printed.Text(), plain[i]) << Describe(values[i], 18, 9999);
    EXPECT_EQ(printed.Exponent, FloatToDecimalByIntegers(values[i], 18, 9999).value_or(printed).Exponent);
  }
}

}  // namespace
