#pragma once
// Numbers to text with the class library's rules: integers, FloatToText in its
// five formats, FloatToStr (15 significant digits, shortest form).
#include <cstdint>

#include "platform/rtl/format_settings.h"
#include "platform/rtl/strings.h"

enum TFloatFormat { ffGeneral, ffExponent, ffFixed, ffNumber, ffCurrency };

String IntToStr(int64_t value);
String UIntToStr(uint64_t value);
// Upper-case hexadecimal with at least `digits` digits; negative values as
// their 64-bit two's complement.
String IntToHex(int64_t value, int digits);

// ffGeneral: at most `precision` significant digits, fixed notation unless the
//   value has more than `precision` integer digits or is below 0.0001; then
//   scientific with an exponent of at least `digits` digits ("1E20", "1,5E-5").
// ffExponent: "d.dddE+ddd" with `precision` digits and at least `digits` exponent digits.
// ffFixed / ffNumber / ffCurrency: `digits` decimals (ffNumber and ffCurrency group
//   thousands; ffCurrency places the currency string); a value with more integer
//   digits than `precision` falls back to ffGeneral.
// Rounding is decimal, halves away from zero. NaN and infinities give "NAN", "INF", "-INF".
String FloatToText(long double value, TFloatFormat format, int precision, int digits,
                   const TFormatSettings& settings);
String FloatToStrF(long double value, TFloatFormat format, int precision, int digits);
String FloatToStrF(long double value, TFloatFormat format, int precision, int digits,
                   const TFormatSettings& settings);
// ffGeneral, 15 significant digits: 2 gives "2", 2.5 gives "2,5" with a decimal comma.
String FloatToStr(long double value);
String FloatToStr(long double value, const TFormatSettings& settings);

// Shortest text of a currency amount: at most 4 decimals, no grouping.
String CurrToStr(long double value);
String CurrToStr(long double value, const TFormatSettings& settings);

// A value through a number pattern (number_pattern.h) under the class library's
// rules: sections for positive;negative;zero values, 15 significant digits in
// fixed notation. An empty pattern gives FloatToStr's text. A pattern of 225 or
// more characters raises EConvertError "Format-String zu lang".
String FormatFloat(const String& pattern, long double value);
String FormatFloat(const String& pattern, long double value, const TFormatSettings& settings);
