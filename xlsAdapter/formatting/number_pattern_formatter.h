#pragma once
// The number pattern language of the engine's number formatting: digit
// placeholders "#" and "0", a decimal point ".", "," for thousands separators,
// "E+"/"E-" for scientific notation and quoted literal text. Patterns never
// contain ";" (sections are cut by the caller).
#include "platform/rtl/format_settings.h"
#include "platform/rtl/strings.h"

// A pattern scanned once and applied to any number of values.
class TNumberPattern {
 public:
  // Longer patterns are refused when a value is formatted.
  static constexpr size_t MaxLength = 224;

  explicit TNumberPattern(String pattern);

  // Raises EConvertError "Format-String zu lang" for a pattern longer than MaxLength.
  String Format(long double value, const TFormatSettings& settings) const;

 private:
  String FPattern;
  int FDigitCount = 0;        // placeholders "#" and "0"
  int FDecimalIndex = 0;      // placeholders before the decimal point
  int FFirstZero = 0;         // index of the first "0" placeholder (FDigitCount if none)
  int FLastZero = -1;         // index of the last "0" placeholder (-1 if none)
  bool FThousands = false;
  bool FScientific = false;
};

String FormatNumberPattern(const String& pattern, long double value, const TFormatSettings& settings);
