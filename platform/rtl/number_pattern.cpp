#include "platform/rtl/number_pattern.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "platform/rtl/exceptions.h"
#include "platform/rtl/float_decimal.h"
#include "platform/rtl/messages.h"
#include "platform/rtl/number_format.h"
#include "platform/rtl/text_buffer.h"

namespace {

using TStep = TCompiledNumberPattern::TStep;
using TSection = TCompiledNumberPattern::TSection;
using TFraction = TCompiledNumberPattern::TFraction;

constexpr int MaxFixedExponent = 18;  // 1E18 and more are written as plain text
constexpr int MaxExponentDigits = 4;
constexpr int MaxFractionDigits = 4;                // "?????/?????" looks no further than 9999
constexpr long double MaxImproperFraction = 1e13L;  // times a denominator of at most 99999
constexpr size_t MaxSections = 3;

bool IsQuote(char16_t c) { return c == u'"' || c == u'\''; }
bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

bool IsPlaceholder(char16_t c, const TNumberPatternRules& rules) {
  return c == u'0' || c == u'#' || (rules.Fractions && c == u'?');
}

// The index after the quoted text starting at `start` (an unclosed quote runs to the end).
size_t QuoteEnd(const String& text, size_t start) {
  const size_t close = text.find(text[start], start + 1);
  return close == String::npos ? text.size() : close + 1;
}

// The characters of [from, to) with the quotes taken out.
String LiteralText(const String& text, size_t from, size_t to) {
  String out;
  for (size_t i = from; i < to;) {
    if (IsQuote(text[i])) {
      const size_t end = std::min(QuoteEnd(text, i), to);
      const size_t close = end > i + 1 && text[end - 1] == text[i] ? end - 1 : end;
      out.append(text, i + 1, close - i - 1);
      i = end;
    } else {
      out += text[i++];
    }
  }
  return out;
}

// An exponent "E+00" / "e-0" at `start`: its length (letter, sign, zeros) and
// its number of zeros; 0 when there is none.
size_t ExponentLength(const String& text, size_t start, int& zeros) {
  zeros = 0;
  if (text[start] != u'E' && text[start] != u'e') return 0;
  if (start + 1 >= text.size() || (text[start + 1] != u'+' && text[start + 1] != u'-')) return 0;
  size_t end = start + 2;
  while (end < text.size() && text[end] == u'0' && zeros < MaxExponentDigits) {
    ++zeros;
    ++end;
  }
  return end - start;
}

// Up to three sections split at ";" outside quotes; a fourth ";" ends the pattern.
std::vector<String> SplitSections(const String& pattern) {
  std::vector<String> sections(1);
  char16_t quote = 0;
  for (char16_t c : pattern) {
    if (quote != 0) {
      if (c == quote) quote = 0;
    } else if (IsQuote(c)) {
      quote = c;
    } else if (c == u';') {
      if (sections.size() == MaxSections) break;
      sections.emplace_back();
      continue;
    }
    sections.back() += c;
  }
  return sections;
}

// The "/" of a fraction: outside quotes, a placeholder before it and a
// placeholder or a digit after it.
size_t FindFractionSlash(const String& text, const TNumberPatternRules& rules) {
  if (!rules.Fractions) return String::npos;
  for (size_t i = 0; i < text.size();) {
    if (IsQuote(text[i])) {
      i = QuoteEnd(text, i);
      continue;
    }
    if (text[i] == u'/' && i > 0 && i + 1 < text.size() && IsPlaceholder(text[i - 1], rules) &&
        (IsPlaceholder(text[i + 1], rules) || (text[i + 1] >= u'1' && text[i + 1] <= u'9')))
      return i;
    ++i;
  }
  return String::npos;
}

TFraction CompileFraction(const String& text, size_t slash, const TNumberPatternRules& rules) {
  TFraction fraction;
  size_t numeratorStart = slash;
  while (numeratorStart > 0 && IsPlaceholder(text[numeratorStart - 1], rules)) --numeratorStart;
  fraction.Numerator = text.substr(numeratorStart, slash - numeratorStart);

  size_t end = slash + 1;
  if (IsPlaceholder(text[end], rules)) {
    while (end < text.size() && IsPlaceholder(text[end], rules)) ++end;
  } else {
    while (end < text.size() && IsDigit(text[end])) {
      fraction.FixedDenominator = fraction.FixedDenominator * 10 + (text[end] - u'0');
      ++end;
      if (fraction.FixedDenominator > 99999) break;
    }
  }
  fraction.Denominator = text.substr(slash + 1, end - slash - 1);
  fraction.Suffix = LiteralText(text, end, text.size());

  // The integer part: the placeholders before the numerator, outside quotes.
  size_t first = String::npos, last = String::npos;
  for (size_t i = 0; i < numeratorStart;) {
    if (IsQuote(text[i])) {
      i = QuoteEnd(text, i);
      continue;
    }
    if (IsPlaceholder(text[i], rules)) {
      if (first == String::npos) first = i;
      last = i;
    }
    ++i;
  }
  if (first == String::npos) {
    fraction.Prefix = LiteralText(text, 0, numeratorStart);
    return fraction;
  }
  fraction.Prefix = LiteralText(text, 0, first);
  for (size_t i = first; i <= last; ++i) {
    if (IsPlaceholder(text[i], rules))
      fraction.IntegerPart += text[i];
    else if (text[i] == u',')
      fraction.Thousands = true;
  }
  fraction.Between = LiteralText(text, last + 1, numeratorStart);
  return fraction;
}

TSection CompileSection(const String& text, const TNumberPatternRules& rules) {
  TSection section;
  section.Empty = text.empty();
  if (const size_t slash = FindFractionSlash(text, rules); slash != String::npos) {
    section.IsFraction = true;
    section.Fraction = CompileFraction(text, slash, rules);
    return section;
  }
  auto addLiteral = [&](String literal) {
    if (literal.empty()) return;
    if (!section.Steps.empty() && section.Steps.back().Kind == TStep::Literal)
      section.Steps.back().Text += literal;
    else
      section.Steps.push_back(TStep{TStep::Literal, 0, false, 0, std::move(literal)});
  };
  bool decimalSeen = false;
  for (size_t i = 0; i < text.size();) {
    const char16_t c = text[i];
    int zeros = 0;
    if (IsPlaceholder(c, rules)) {
      if (c == u'0') {
        if (section.LastZero < 0) section.FirstZero = section.DigitCount;
        section.LastZero = section.DigitCount;
      }
      section.Steps.push_back(TStep{TStep::Digit, c, false, section.DigitCount++, {}});
      ++i;
    } else if (c == u'.') {
      if (!decimalSeen) section.DecimalIndex = section.DigitCount;
      decimalSeen = true;
      ++i;
    } else if (c == u',') {
      section.Thousands = true;
      ++i;
    } else if (IsQuote(c)) {
      const size_t end = QuoteEnd(text, i);
      addLiteral(LiteralText(text, i, end));
      i = end;
    } else if (const size_t length = ExponentLength(text, i, zeros)) {
      section.Scientific = true;
      section.Steps.push_back(TStep{TStep::Exponent, c, text[i + 1] == u'+', zeros, {}});
      i += length;
    } else {
      addLiteral(String(1, c));
      ++i;
    }
  }
  if (!decimalSeen) section.DecimalIndex = section.DigitCount;
  if (section.LastZero < 0) section.FirstZero = section.DigitCount;
  return section;
}

// Writes the digits of a decimal number into the placeholders of a section.
class TDigitWriter {
 public:
  TDigitWriter(const TFloatDecimal& number, int integerDigits, const TFormatSettings& settings, bool thousands)
      : FNumber(number), FIntegerDigits(integerDigits), FSettings(settings), FThousands(thousands) {}

  bool HasIntegerDigit(int position) const { return position < FIntegerDigits; }
  bool HasFractionDigit(int position) const { return FIntegerDigits + position < FNumber.Length; }
  // Digit `position` counted from the units (0) leftwards, then a thousands
  // separator when whole groups of three follow.
  void WriteInteger(TTextBuffer& out, int position) const {
    out.Append(static_cast<char16_t>(FNumber.DigitAt(FIntegerDigits - 1 - position)));
    WriteThousands(out, position);
  }
  void WriteForcedZero(TTextBuffer& out, int position) const {
    out.Append(u'0');
    WriteThousands(out, position);
  }
  // Every integer digit from the leftmost down to `lowest`.
  void WriteIntegersDownTo(TTextBuffer& out, int lowest) const {
    for (int position = FIntegerDigits - 1; position >= lowest; --position) WriteInteger(out, position);
  }
  // Fraction digit `position` (0 = tenths).
  char16_t FractionDigit(int position) const {
    return static_cast<char16_t>(FNumber.DigitAt(FIntegerDigits + position));
  }

 private:
  void WriteThousands(TTextBuffer& out, int position) const {
    if (FThousands && position > 0 && position % 3 == 0 && FSettings.ThousandSeparator != 0)
      out.Append(FSettings.ThousandSeparator);
  }

  const TFloatDecimal& FNumber;
  int FIntegerDigits;
  const TFormatSettings& FSettings;
  bool FThousands;
};

void WriteExponent(TTextBuffer& out, const TStep& step, int exponent) {
  out.Append(step.Code);
  if (exponent < 0)
    out.Append(u'-');
  else if (step.PlusSign)
    out.Append(u'+');
  out.AppendNumber(static_cast<uint64_t>(std::abs(static_cast<int64_t>(exponent))), step.Count);
}

void WriteSection(TTextBuffer& out, const TSection& section, const TFloatDecimal& number, bool sign,
                  const TFormatSettings& settings) {
  const bool zero = number.IsZero();
  const int integerDigits = zero ? 0 : section.Scientific ? section.DecimalIndex : number.Exponent;
  const int exponent = zero ? 0 : number.Exponent - section.DecimalIndex;
  const TDigitWriter writer(number, integerDigits, settings, section.Thousands);

  if (sign) out.Append(u'-');
  bool decimalWritten = false;
  for (const TStep& step : section.Steps) {
    if (step.Kind == TStep::Literal) {
      out.Append(step.Text);
    } else if (step.Kind == TStep::Exponent) {
      WriteExponent(out, step, exponent);
    } else if (const int index = step.Count; index < section.DecimalIndex) {
      const int position = section.DecimalIndex - 1 - index;
      if (index == 0) writer.WriteIntegersDownTo(out, section.DecimalIndex);
      if (writer.HasIntegerDigit(position))
        writer.WriteInteger(out, position);
      else if (index >= section.FirstZero)
        writer.WriteForcedZero(out, position);
    } else {
      if (index == 0) writer.WriteIntegersDownTo(out, 0);
      const int position = index - section.DecimalIndex;
      const bool hasDigit = writer.HasFractionDigit(position);
      if (hasDigit || index <= section.LastZero) {
        if (!decimalWritten && settings.DecimalSeparator != 0) out.Append(settings.DecimalSeparator);
        decimalWritten = true;
        out.Append(hasDigit ? writer.FractionDigit(position) : u'0');
      }
    }
  }
}

// The digits of `value` in the placeholders of a fraction part: one digit per
// placeholder from the side given, wider numbers keep all their digits, and a
// placeholder without a digit writes "0" for "0", a blank for "?" and nothing
// for "#".
String PlaceDigits(int64_t value, const String& placeholders, bool alignRight, bool showZero) {
  const String digits = value == 0 && !showZero ? String() : IntToStr(value);
  if (digits.size() >= placeholders.size()) return digits;
  const size_t free = placeholders.size() - digits.size();
  String padding;
  for (size_t k = 0; k < free; ++k) {
    const char16_t code = alignRight ? placeholders[k] : placeholders[digits.size() + k];
    if (code == u'0')
      padding += u'0';
    else if (code == u'?')
      padding += u' ';
  }
  return alignRight ? padding + digits : digits + padding;
}

String GroupThousands(const String& digits, const TFormatSettings& settings) {
  if (settings.ThousandSeparator == 0) return digits;
  String out;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0 && digits[i - 1] != u' ') out += settings.ThousandSeparator;
    out += digits[i];
  }
  return out;
}

// The nearest fraction to `value` whose denominator is at most `maxDenominator`
// (the smallest such denominator when several are as near).
void NearestFraction(long double value, int64_t maxDenominator, int64_t& numerator, int64_t& denominator) {
  long double bestError = std::numeric_limits<long double>::infinity();
  numerator = 0;
  denominator = 1;
  for (int64_t d = 1; d <= maxDenominator; ++d) {
    const int64_t n = static_cast<int64_t>(std::floor(value * d + 0.5L));
    const long double error = std::fabs(value - static_cast<long double>(n) / d);
    if (error < bestError) {
      bestError = error;
      numerator = n;
      denominator = d;
      if (error == 0) break;
    }
  }
}

String WriteFraction(const TFraction& fraction, long double magnitude, bool negative, const TFormatSettings& settings) {
  const bool hasInteger = !fraction.IntegerPart.empty();
  // A numerator that would not fit in 64 bits: the plain text, as for values
  // too large for a pattern.
  if (!hasInteger && magnitude >= MaxImproperFraction)
    return FloatToText(negative ? -magnitude : magnitude, ffGeneral, 15, 0, settings);
  const long double whole = hasInteger ? std::floor(magnitude) : 0;
  const long double rest = magnitude - whole;
  int64_t integer = static_cast<int64_t>(whole);
  int64_t numerator = 0, denominator = fraction.FixedDenominator;
  if (denominator > 0) {
    numerator = static_cast<int64_t>(std::floor(rest * denominator + 0.5L));
  } else {
    const int digits = std::min(static_cast<int>(fraction.Denominator.size()), MaxFractionDigits);
    NearestFraction(rest, static_cast<int64_t>(std::pow(10.0L, digits)) - 1, numerator, denominator);
  }
  if (hasInteger && numerator == denominator) {
    ++integer;
    numerator = 0;
  }

  String out = negative && (integer != 0 || numerator != 0) ? u"-" : u"";
  out += fraction.Prefix;
  const bool wholeNumber = hasInteger && numerator == 0;
  if (hasInteger) {
    String digits = PlaceDigits(integer, fraction.IntegerPart, true, wholeNumber);
    if (fraction.Thousands) digits = GroupThousands(digits, settings);
    out += digits;
    // No digit before the fraction: no text between them either, only blanks
    // where "?" keeps the place.
    if (digits.find_first_not_of(u' ') != String::npos)
      out += fraction.Between;
    else if (!digits.empty())
      out.append(fraction.Between.size(), u' ');
  }
  if (wholeNumber) {
    // Blanks where the fraction would stand, so that whole numbers line up.
    const String shape = fraction.Numerator + u'/' + fraction.Denominator;
    if (shape.find(u'?') != String::npos) out.append(shape.size(), u' ');
  } else {
    out += PlaceDigits(numerator, fraction.Numerator, true, true);
    out += u'/';
    out += fraction.FixedDenominator > 0 ? fraction.Denominator
                                         : PlaceDigits(denominator, fraction.Denominator, false, true);
  }
  return out + fraction.Suffix;
}

TFloatDecimal RoundForSection(long double magnitude, const TSection& section, const TNumberPatternRules& rules) {
  if (section.Scientific) return FloatToDecimal(magnitude, section.DigitCount, 9999);
  return FloatToDecimal(magnitude, rules.FixedPrecision, section.DigitCount - section.DecimalIndex);
}

}  // namespace

TCompiledNumberPattern::TCompiledNumberPattern(String pattern, const TNumberPatternRules& rules)
    : FPattern(std::move(pattern)), FRules(rules) {
  if (FPattern.size() > MaxLength) return;
  if (FRules.Sections) {
    for (const String& section : SplitSections(FPattern)) FSections.push_back(CompileSection(section, FRules));
  } else {
    FSections.push_back(CompileSection(FPattern, FRules));
  }
}

String TCompiledNumberPattern::Format(long double value, const TFormatSettings& settings) const {
  TTextBuffer out;
  FormatInto(out, value, settings);
  return out.Str();
}

void TCompiledNumberPattern::FormatInto(TTextBuffer& out, long double value, const TFormatSettings& settings) const {
  if (FPattern.size() > MaxLength) throw EConvertError(Messages::SFormatTooLong);
  if (std::isnan(value) || std::isinf(value)) {
    out.Append(FloatToText(value, ffGeneral, 15, 0, settings));
    return;
  }
  const bool negative = value < 0;
  const long double magnitude = std::fabs(value);

  size_t chosen = negative && FSections.size() >= 2 && !FSections[1].Empty ? 1 : 0;
  const TSection* section = &FSections[chosen];
  if (section->IsFraction && magnitude < 1e18L) {
    out.Append(WriteFraction(section->Fraction, magnitude, negative && chosen == 0, settings));
    return;
  }
  TFloatDecimal number = RoundForSection(magnitude, *section, FRules);
  bool sign = negative && chosen == 0;
  if (number.IsZero()) {
    sign = false;
    chosen = FSections.size() >= 3 && !FSections[2].Empty ? 2 : 0;
    section = &FSections[chosen];
    number = TFloatDecimal();
    if (section->IsFraction) {
      out.Append(WriteFraction(section->Fraction, 0, false, settings));
      return;
    }
  }
  if (section->IsFraction || (!section->Scientific && number.Exponent > MaxFixedExponent))
    out.Append(FloatToText(value, ffGeneral, 15, 0, settings));
  else
    WriteSection(out, *section, number, sign, settings);
}
