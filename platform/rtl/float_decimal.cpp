#include "platform/rtl/float_decimal.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

#include "platform/rtl/decimal_digits.h"

namespace {

static_assert(std::numeric_limits<long double>::digits == 64, "extended values carry a 64-bit mantissa");

using UInt128 = unsigned __int128;
constexpr int kMaxDigits = TFloatDecimal::MaxDigits;

// 10^k, exactly, for k = 0..38.
constexpr int kMaxPower = 38;
constexpr std::array<UInt128, kMaxPower + 1> kPowersOfTen = [] {
  std::array<UInt128, kMaxPower + 1> powers{};
  powers[0] = 1;
  for (int k = 1; k <= kMaxPower; ++k) powers[k] = powers[k - 1] * 10;
  return powers;
}();
// The binary exponents of the leading mantissa bit the tables cover: values
// from 2^-69 (about 1.7E-21) up to 2^128. Scaling them to 18 or 19 digits
// takes 10^38 at most (a 192-bit product) or a division by at most 10^21 of a
// value within 128 bits.
constexpr int kLowestLeadingExponent = -69;
constexpr int kHighestLeadingExponent = 127;

constexpr uint64_t kTenTo17 = 100'000'000'000'000'000ULL;
constexpr uint64_t kTenTo18 = 1'000'000'000'000'000'000ULL;

// floor(log10(2^exponent)) for exponents of magnitude up to 1650.
int DecimalExponentOfPowerOfTwo(int exponent) { return (exponent * 78913) >> 18; }

// floor(mantissa * 2^binaryExponent * 10^power), a number below 10^19, and
// whether the fraction it drops is a half or more.
void ScaleToInteger(uint64_t mantissa, int binaryExponent, int power, uint64_t& integer, bool& half) {
  if (power >= 0) {
    // A value below 10^18: the 192-bit product shifted right by
    // -binaryExponent (1..132 in the covered range).
    const UInt128 ten = kPowersOfTen[power];
    const UInt128 low = static_cast<UInt128>(mantissa) * static_cast<uint64_t>(ten);
    const UInt128 high = static_cast<UInt128>(mantissa) * static_cast<uint64_t>(ten >> 64) + (low >> 64);
    const uint64_t words[4] = {static_cast<uint64_t>(low), static_cast<uint64_t>(high),
                               static_cast<uint64_t>(high >> 64), 0};
    const int shift = -binaryExponent;
    const int word = shift / 64, offset = shift % 64;
    integer = offset == 0 ? words[word] : words[word] >> offset | words[word + 1] << (64 - offset);
    half = (words[(shift - 1) / 64] >> ((shift - 1) % 64) & 1) != 0;
    return;
  }
  const UInt128 numerator = static_cast<UInt128>(mantissa) << std::max(binaryExponent, 0);
  const UInt128 divisor = kPowersOfTen[-power] << std::max(-binaryExponent, 0);
  integer = static_cast<uint64_t>(numerator / divisor);
  half = 2 * (numerator % divisor) >= divisor;
}

// Rounds the digits of `number` to `keep` leading ones, halves up; a carry
// past the first digit moves the exponent.
void RoundAt(TFloatDecimal& number, int keep) {
  if (keep >= number.Length) return;
  if (keep < 0) {
    number.Length = 0;
    return;
  }
  const bool up = number.Digits[keep] >= '5';
  number.Length = keep;
  if (!up) return;
  int position = keep - 1;
  while (position >= 0 && number.Digits[position] == '9') number.Digits[position--] = '0';
  if (position >= 0) {
    ++number.Digits[position];
  } else {
    number.Digits[0] = '1';
    number.Length = std::max(keep, 1);
    ++number.Exponent;
  }
}

// Rounds the 18 digits of `number` to the digits and decimals asked for, then
// takes off the trailing zeros.
void RoundToAsked(TFloatDecimal& number, int precision, int decimals) {
  const int kept = std::clamp(precision, 1, kMaxDigits);
  RoundAt(number, kept);
  const long long byDecimals = static_cast<long long>(number.Exponent) + decimals;
  if (byDecimals < kept) RoundAt(number, static_cast<int>(std::max<long long>(byDecimals, -1)));
  while (number.Length > 0 && number.Digits[number.Length - 1] == '0') --number.Length;
  if (number.Length == 0) number = TFloatDecimal();
}

// The special values and zero; false for any other value.
bool IsSpecial(long double value, TFloatDecimal& result) {
  if (std::isnan(value)) {
    result.NaN = true;
    return true;
  }
  result.Negative = std::signbit(value);
  if (std::isinf(value)) {
    result.Infinite = true;
    return true;
  }
  if (value == 0) {
    result.Negative = false;
    return true;
  }
  return false;
}

// Rounds `digits` (value 0.digits * 10^exponent) to `keep` leading digits.
void RoundDigits(std::string& digits, int& exponent, int keep) {
  if (keep >= static_cast<int>(digits.size())) return;
  if (keep < 0) {
    digits.clear();
    return;
  }
  const bool up = digits[keep] >= '5';
  digits.resize(keep);
  if (!up) return;
  int position = keep - 1;
  while (position >= 0 && digits[position] == '9') digits[position--] = '0';
  if (position >= 0) {
    ++digits[position];
  } else {
    digits.insert(digits.begin(), '1');
    ++exponent;
    digits.resize(std::max(keep, 1));
  }
}

// FloatToDecimalByIntegers into `result`; false outside the covered range.
bool ConvertByIntegers(long double value, int precision, int decimals, TFloatDecimal& result) {
  // The extended format: a 64-bit mantissa with its leading bit, then the sign
  // and a 15-bit exponent biased by 16383.
  unsigned char bytes[sizeof(long double)];
  std::memcpy(bytes, &value, sizeof bytes);
  uint64_t mantissa;
  uint16_t signAndExponent;
  std::memcpy(&mantissa, bytes, sizeof mantissa);
  std::memcpy(&signAndExponent, bytes + 8, sizeof signAndExponent);
  const int leadingExponent = (signAndExponent & 0x7FFF) - 16383;
  if (leadingExponent < kLowestLeadingExponent || leadingExponent > kHighestLeadingExponent || mantissa >> 63 == 0)
    return IsSpecial(value, result);
  const int binaryExponent = leadingExponent - 63;  // value = mantissa * 2^binaryExponent

  // The value lies in [10^estimate, 10^(estimate + 2)): scaled by
  // 10^(17 - estimate) it has 18 or 19 integer digits.
  const int estimate = DecimalExponentOfPowerOfTwo(leadingExponent);
  uint64_t integer = 0;
  bool half = false;
  ScaleToInteger(mantissa, binaryExponent, kMaxDigits - 1 - estimate, integer, half);
  result.Exponent = estimate + 1;
  // 18 digits and the half bit, or 19 digits: the 19th decides.
  if (integer >= kTenTo18) {
    half = integer % 10 >= 5;
    integer /= 10;
    ++result.Exponent;
  }
  if (half && ++integer == kTenTo18) {
    integer = kTenTo17;
    ++result.Exponent;
  }
  result.Negative = (signAndExponent & 0x8000) != 0;
  // Two halves of nine digits, each in 32-bit arithmetic.
  constexpr uint32_t kTenTo9 = 1'000'000'000;
  WriteDecimalDigits(static_cast<uint32_t>(integer / kTenTo9), 9, result.Digits + 9);
  WriteDecimalDigits(static_cast<uint32_t>(integer % kTenTo9), 9, result.Digits + 18);
  result.Length = kMaxDigits;
  RoundToAsked(result, precision, decimals);
  return true;
}

}  // namespace

std::optional<TFloatDecimal> FloatToDecimalByIntegers(long double value, int precision, int decimals) {
  TFloatDecimal result;
  if (!ConvertByIntegers(value, precision, decimals, result)) return std::nullopt;
  return result;
}

TFloatDecimal FloatToDecimalByPrinting(long double value, int precision, int decimals) {
  TFloatDecimal result;
  if (IsSpecial(value, result)) return result;
  // More digits than any rounding position needs; glibc prints them exactly, so
  // the digit that decides the rounding and everything after it are reliable.
  constexpr int kPrintedDigits = 80;
  char buffer[kPrintedDigits + 32];
  std::snprintf(buffer, sizeof buffer, "%.*Le", kPrintedDigits, std::fabs(value));
  // buffer: d.ddd...e[+-]x
  std::string digits(1, buffer[0]);
  const char* p = buffer + 2;
  while (*p != 'e') digits += *p++;
  int exponent = std::atoi(p + 1) + 1;

  // The value's 18 significant digits, then the digits asked for, then the
  // decimals: a value shown as 1.00500000000000 at 15 digits gives 1.01 at two
  // decimals, as its text promises.
  RoundDigits(digits, exponent, kMaxDigits);
  RoundDigits(digits, exponent, std::clamp(precision, 1, kMaxDigits));
  const long long byDecimals = static_cast<long long>(exponent) + decimals;
  if (byDecimals < static_cast<long long>(digits.size()))
    RoundDigits(digits, exponent, static_cast<int>(std::max<long long>(byDecimals, -1)));
  while (!digits.empty() && digits.back() == '0') digits.pop_back();
  if (digits.empty()) return TFloatDecimal();
  result.Exponent = exponent;
  result.Length = static_cast<int>(digits.size());
  digits.copy(result.Digits, digits.size());
  return result;
}

TFloatDecimal FloatToDecimal(long double value, int precision, int decimals) {
  TFloatDecimal result;
  if (ConvertByIntegers(value, precision, decimals, result)) return result;
  return FloatToDecimalByPrinting(value, precision, decimals);
}
