#pragma once
// Exact decimal digits of an extended value, rounded the class library's way
// (half away from zero, at a number of significant digits or of decimals).
#include <optional>
#include <string_view>

struct TFloatDecimal {
  // The significant digits an extended value has in decimal.
  static constexpr int MaxDigits = 18;

  bool Negative = false;
  bool NaN = false;
  bool Infinite = false;
  // value = 0.d1d2d3... * 10^Exponent
  int Exponent = 0;
  // Digits in use: '0'..'9' without trailing zeros; none for zero (which is never negative).
  int Length = 0;
  char Digits[MaxDigits] = {};

  bool IsZero() const { return Length == 0; }
  std::string_view Text() const { return {Digits, static_cast<size_t>(Length)}; }
  // Digit `index` counted from the first; '0' outside the digits.
  char DigitAt(int index) const { return index >= 0 && index < Length ? Digits[index] : '0'; }
};

// Rounds the value's 18 significant digits to `precision` significant digits
// (clamped to 1..18), then to at most `decimals` digits after the decimal point.
TFloatDecimal FloatToDecimal(long double value, int precision, int decimals);

// The two ways FloatToDecimal has, with the same results. By integer arithmetic
// on the value's mantissa and exponent: for magnitudes from 1E-20 up to 2^128
// (nothing outside them).
std::optional<TFloatDecimal> FloatToDecimalByIntegers(long double value, int precision, int decimals);
// From the value's exact expansion printed by the C library: any value, slower.
TFloatDecimal FloatToDecimalByPrinting(long double value, int precision, int decimals);
