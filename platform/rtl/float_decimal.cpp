#include "platform/rtl/float_decimal.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {
// More digits than any rounding position needs; glibc prints them exactly, so
// the digit that decides the rounding and everything after it are reliable.
constexpr int kPrintedDigits = 80;
// The significant digits an extended value has in decimal.
constexpr int kMaxDigits = 18;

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
}  // namespace

TFloatDecimal FloatToDecimal(long double value, int precision, int decimals) {
  TFloatDecimal result;
  if (std::isnan(value)) {
    result.NaN = true;
    return result;
  }
  result.Negative = std::signbit(value);
  if (std::isinf(value)) {
    result.Infinite = true;
    return result;
  }
  if (value == 0) {
    result.Negative = false;
    return result;
  }
  char buffer[kPrintedDigits + 32];
  std::snprintf(buffer, sizeof buffer, "%.*Le", kPrintedDigits, std::fabs(value));
  // buffer: d.ddd...e[+-]x
  std::string digits(1, buffer[0]);
  const char* p = buffer + 2;
  while (*p != 'e') digits += *p++;
  const int exponent10 = std::atoi(p + 1);
  int exponent = exponent10 + 1;

  // The value's 18 significant digits, then the digits asked for, then the
  // decimals: a value shown as 1.00500000000000 at 15 digits gives 1.01 at two
  // decimals, as its text promises.
  RoundDigits(digits, exponent, kMaxDigits);
  RoundDigits(digits, exponent, std::clamp(precision, 1, kMaxDigits));
  const long long byDecimals = static_cast<long long>(exponent) + decimals;
  if (byDecimals < static_cast<long long>(digits.size()))
    RoundDigits(digits, exponent, static_cast<int>(std::max<long long>(byDecimals, -1)));
  while (!digits.empty() && digits.back() == '0') digits.pop_back();
  if (digits.empty()) {
    result.Negative = false;
    return result;
  }
  result.Exponent = exponent;
  result.Digits = std::move(digits);
  return result;
}
