#pragma once
// Number patterns ("#,##0.00", "0.0E+00", "0 \"kg\"", "# ?/8") for both the
// class library's FormatFloat and the spreadsheet engine's number formats. A
// pattern is compiled once into steps and then applied to any number of values.
//
// The language: "0" (a digit, 0 where the number has none) and "#" (a digit
// where the number has one) are digit placeholders; the first "." marks the
// decimal point and later ones are dropped; a "," anywhere asks for thousands
// separators; "E+", "E-", "e+", "e-" followed by up to four "0" switch to
// scientific notation; text in double quotes or apostrophes is literal (an
// unclosed quote runs to the end); every other character is written where it
// stands. The value is rounded half away from zero to the decimals the pattern
// shows (fixed notation) or to as many significant digits as it has
// placeholders (scientific notation). A value that rounds to zero has no sign;
// a negative one writes "-" before everything else. Integer digits without a
// placeholder of their own come with the first placeholder; a pattern without
// placeholders writes only its literals. The decimal separator is written just
// before the first decimal digit, and only when one is written. A value of 1E18
// or more in fixed notation, NaN and the infinities are written as FloatToStr
// writes them.
#include <cstdint>
#include <vector>

#include "platform/rtl/format_settings.h"
#include "platform/rtl/strings.h"
#include "platform/rtl/text_buffer.h"

// Where the class library and the spreadsheet engine are specified to differ;
// everything else is one rule.
struct TNumberPatternRules {
  // ";" cuts up to three sections, for positive, negative and zero values: the
  // negative section writes no sign of its own, an empty one is the first, and a
  // value that rounds to zero takes the zero section. Without it ";" is literal
  // (the engine's number formats cut their sections themselves).
  bool Sections;
  // The significant digits a value keeps in fixed notation.
  int FixedPrecision;
  // "?" is a digit placeholder (a "#", or a blank where "0" would write a zero
  // inside a fraction), and "/" between placeholders builds a fraction:
  // "# ?/?", "??/??" (the nearest fraction with at most that many denominator
  // digits), "# ?/8" (a fixed denominator). Without it both are literal.
  bool Fractions;
};

inline constexpr TNumberPatternRules ClassLibraryNumberRules{true, 15, false};
inline constexpr TNumberPatternRules SpreadsheetNumberRules{false, 18, true};

class TCompiledNumberPattern {
 public:
  // Longer patterns are refused when a value is formatted.
  static constexpr size_t MaxLength = 224;

  TCompiledNumberPattern(String pattern, const TNumberPatternRules& rules);

  // Raises EConvertError "Format-String zu lang" for a pattern longer than MaxLength.
  String Format(long double value, const TFormatSettings& settings) const;
  // The same text appended to `out`.
  void FormatInto(TTextBuffer& out, long double value, const TFormatSettings& settings) const;

  // One thing a section writes, in order.
  struct TStep {
    enum TKind : uint8_t { Literal, Digit, Exponent } Kind;
    char16_t Code = 0;      // Digit: '0', '#' or '?'; Exponent: 'E' or 'e'
    bool PlusSign = false;  // Exponent: "+" for non-negative exponents
    int Count = 0;          // Digit: its index among the placeholders; Exponent: least digits
    String Text;            // Literal
  };
  // "# ??/??", "?/8": an integer part (optional), the text between it and the
  // fraction, numerator placeholders, "/", denominator placeholders or digits.
  struct TFraction {
    String Prefix, IntegerPart, Between, Numerator, Denominator, Suffix;
    int64_t FixedDenominator = 0;  // 0: the nearest fraction with Denominator.size() digits
    bool Thousands = false;
  };
  struct TSection {
    std::vector<TStep> Steps;
    int DigitCount = 0;    // placeholders
    int DecimalIndex = 0;  // placeholders before the decimal point
    int FirstZero = 0;     // index of the first "0" (DigitCount if none)
    int LastZero = -1;     // index of the last "0" (-1 if none)
    bool Thousands = false;
    bool Scientific = false;
    bool Empty = false;  // no text at all
    bool IsFraction = false;
    TFraction Fraction;
  };

 private:
  String FPattern;
  TNumberPatternRules FRules;
  std::vector<TSection> FSections;
};
