#pragma once
// Numeric cell texts: what kind of number a text is, and its canonical form for
// sorting and conversion. The locale's separators are read at every call.
#include <cstdint>

#include "platform/rtl/strings.h"

enum : int32_t {
  nkInteger = 0,
  nkFloat = 1,  // a floating-point number without exponent
  nkNotANumber = 2,
  nkExponent = 5,  // a number with exponent
};

// Character classes; a number character is one of Unicode's number
// categories (decimal digits, letter numbers, other numerals).
bool IsDigitOrMinus(char16_t c);
// A number character, the locale's thousand or decimal separator, "e" or "E".
bool IsNumberFormatChar(char16_t c);
bool IsSignedNumberFormatChar(char16_t c);
// A number character, "-", ".", "e", "E" or "+".
bool IsCanonicalNumberChar(char16_t c);

// "-12" is an integer (and so is a lone "-"), "1,234.5" a float, "1,23,4"
// (groups shorter than three digits) and "1.2.3" are no numbers, "-1.5e-3" is a
// number with exponent.
int32_t DetectNumberKind(const String& text);

// "." as decimal point, no grouping, a leading "-" for negatives: the
// accounting form "(1.234,50)" under German settings gives "-1234.50"; leading
// signs and symbols are dropped ("$ 12" gives "12") and the text ends at the
// first character that belongs to no number ("12 kg" gives "12").
String NormalizeNumberText(const String& text);

// Each decimal separator becomes ".", each thousand separator is dropped.
String NormalizeDecimalText(const String& text);
