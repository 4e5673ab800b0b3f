#include "xlsAdapter/formatting/number_pattern_formatter.h"

#include "platform/rtl/exceptions.h"
#include "platform/rtl/float_decimal.h"
#include "platform/rtl/messages.h"
#include "platform/rtl/number_format.h"

namespace {

constexpr int MaxFixedExponent = 18;  // 1E18 and more are written as plain text
constexpr int MaxExponentDigits = 4;

bool IsQuote(char16_t c) { return c == u'"' || c == u'\''; }

// The quoted literal starting at `start`: its text and the index after it (an
// unclosed quote runs to the end).
struct TQuoted {
  size_t textStart, textLength, next;
};
TQuoted ReadQuoted(const String& pattern, size_t start) {
  const size_t close = pattern.find(pattern[start], start + 1);
  if (close == String::npos) return {start + 1, pattern.size() - start - 1, pattern.size()};
  return {start + 1, close - start - 1, close + 1};
}

// An exponent "E+00" / "e-0" at `start`: its length (letter, sign, zeros) and
// its number of zeros; 0 when there is none.
size_t ExponentLength(const String& pattern, size_t start, int& zeros) {
  zeros = 0;
  if (pattern[start] != u'E' && pattern[start] != u'e') return 0;
  if (start + 1 >= pattern.size() || (pattern[start + 1] != u'+' && pattern[start + 1] != u'-')) return 0;
  size_t end = start + 2;
  while (end < pattern.size() && pattern[end] == u'0' && zeros < MaxExponentDigits) {
    ++zeros;
    ++end;
  }
  return end - start;
}

// Writes the digits of a decimal number into the placeholders of a pattern.
class TDigitWriter {
 public:
  TDigitWriter(const TFloatDecimal& number, int integerDigits, const TFormatSettings& settings, bool thousands)
      : FNumber(number), FIntegerDigits(integerDigits), FSettings(settings), FThousands(thousands) {}

  bool HasIntegerDigit(int position) const { return position < FIntegerDigits; }
  bool HasFractionDigit(int position) const {
    return FIntegerDigits + position < static_cast<int>(FNumber.Digits.size());
  }

  // Digit `position` counted from the units (0) leftwards, then a thousands
  // separator when whole groups of three follow.
  void WriteInteger(String& out, int position) const {
    out += DigitAt(FIntegerDigits - 1 - position);
    WriteThousands(out, position);
  }
  void WriteForcedZero(String& out, int position) const {
    out += u'0';
    WriteThousands(out, position);
  }
  // Every integer digit from the leftmost down to `lowest`.
  void WriteIntegersDownTo(String& out, int lowest) const {
    for (int position = FIntegerDigits - 1; position >= lowest; --position) WriteInteger(out, position);
  }
  // Fraction digit `position` (0 = tenths).
  char16_t FractionDigit(int position) const { return DigitAt(FIntegerDigits + position); }

 private:
  char16_t DigitAt(int index) const {
    return index >= 0 && index < static_cast<int>(FNumber.Digits.size()) ? FNumber.Digits[index] : u'0';
  }
  void WriteThousands(String& out, int position) const {
    if (FThousands && position > 0 && position % 3 == 0 && FSettings.ThousandSeparator != 0)
      out += FSettings.ThousandSeparator;
  }

  const TFloatDecimal& FNumber;
  int FIntegerDigits;
  const TFormatSettings& FSettings;
  bool FThousands;
};

void WriteExponent(String& out, char16_t letter, char16_t sign, int exponent, int minDigits) {
  out += letter;
  if (exponent < 0)
    out += u'-';
  else if (sign == u'+')
    out += u'+';
  String digits = IntToStr(exponent < 0 ? -static_cast<int64_t>(exponent) : exponent);
  if (static_cast<int>(digits.size()) < minDigits) out.append(minDigits - digits.size(), u'0');
  out += digits;
}

}  // namespace

TNumberPattern::TNumberPattern(String pattern) : FPattern(std::move(pattern)) {
  if (FPattern.size() > MaxLength) return;
  bool decimalSeen = false;
  for (size_t i = 0; i < FPattern.size();) {
    const char16_t c = FPattern[i];
    int zeros = 0;
    if (c == u'#' || c == u'0') {
      if (c == u'0') {
        if (FLastZero < 0) FFirstZero = FDigitCount;
        FLastZero = FDigitCount;
      }
      ++FDigitCount;
      ++i;
    } else if (c == u'.') {
      if (!decimalSeen) FDecimalIndex = FDigitCount;
      decimalSeen = true;
      ++i;
    } else if (c == u',') {
      FThousands = true;
      ++i;
    } else if (IsQuote(c)) {
      i = ReadQuoted(FPattern, i).next;
    } else if (const size_t length = ExponentLength(FPattern, i, zeros)) {
      FScientific = true;
      i += length;
    } else {
      ++i;
    }
  }
  if (!decimalSeen) FDecimalIndex = FDigitCount;
  if (FLastZero < 0) FFirstZero = FDigitCount;
}

String TNumberPattern::Format(long double value, const TFormatSettings& settings) const {
  if (FPattern.size() > MaxLength) throw EConvertError(Messages::SFormatTooLong);

  const TFloatDecimal number = FScientific ? FloatToDecimal(value, FDigitCount, 9999)
                                           : FloatToDecimal(value, 18, FDigitCount - FDecimalIndex);
  if (number.NaN || number.Infinite || (!FScientific && number.Exponent > MaxFixedExponent))
    return FloatToStr(value);

  const bool zero = number.Digits.empty();
  const int integerDigits = zero ? 0 : FScientific ? FDecimalIndex : number.Exponent;
  const int exponent = zero ? 0 : number.Exponent - FDecimalIndex;
  const TDigitWriter writer(number, integerDigits, settings, FThousands);

  String out = number.Negative ? u"-" : u"";
  int placeholder = 0;
  bool decimalWritten = false;
  for (size_t i = 0; i < FPattern.size();) {
    const char16_t c = FPattern[i];
    int zeros = 0;
    if (c == u'#' || c == u'0') {
      const int index = placeholder++;
      if (index < FDecimalIndex) {
        const int position = FDecimalIndex - 1 - index;
        if (index == 0) writer.WriteIntegersDownTo(out, FDecimalIndex);
        if (writer.HasIntegerDigit(position))
          writer.WriteInteger(out, position);
        else if (index >= FFirstZero)
          writer.WriteForcedZero(out, position);
      } else {
        if (index == 0) writer.WriteIntegersDownTo(out, 0);
        const int position = index - FDecimalIndex;
        const bool hasDigit = writer.HasFractionDigit(position);
        if (hasDigit || index <= FLastZero) {
          if (!decimalWritten && settings.DecimalSeparator != 0) out += settings.DecimalSeparator;
          decimalWritten = true;
          out += hasDigit ? writer.FractionDigit(position) : u'0';
        }
      }
      ++i;
    } else if (c == u'.' || c == u',') {
      ++i;
    } else if (IsQuote(c)) {
      const TQuoted quoted = ReadQuoted(FPattern, i);
      out.append(FPattern, quoted.textStart, quoted.textLength);
      i = quoted.next;
    } else if (const size_t length = ExponentLength(FPattern, i, zeros)) {
      WriteExponent(out, c, FPattern[i + 1], exponent, zeros);
      i += length;
    } else {
      out += c;
      ++i;
    }
  }
  return out;
}

String FormatNumberPattern(const String& pattern, long double value, const TFormatSettings& settings) {
  return TNumberPattern(pattern).Format(value, settings);
}
