#pragma once
// Exact decimal digits of an extended value, rounded the class library's way
// (half away from zero, at a number of significant digits or of decimals).
#include <string>

struct TFloatDecimal {
  bool Negative = false;
  bool NaN = false;
  bool Infinite = false;
  // value = 0.d1d2d3... * 10^Exponent
  int Exponent = 0;
  // '0'..'9' without trailing zeros; empty for zero (which is never negative).
  std::string Digits;
};

// Rounds the value's 18 significant digits to `precision` significant digits
// (clamped to 1..18), then to at most `decimals` digits after the decimal point.
TFloatDecimal FloatToDecimal(long double value, int precision, int decimals);
