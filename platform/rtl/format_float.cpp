// FormatFloat: a value through a number pattern.
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/rtl/exceptions.h"
#include "platform/rtl/float_decimal.h"
#include "platform/rtl/messages.h"
#include "platform/rtl/number_format.h"

namespace {

constexpr size_t kMaxPatternLength = 224;
constexpr int kFixedPrecision = 15;
constexpr int kFixedLimitExponent = 18;

bool IsQuote(char16_t c) { return c == u'"' || c == u'\''; }

bool IsExponentAt(const String& section, size_t i) {
  return (section[i] == u'E' || section[i] == u'e') && i + 1 < section.size() &&
         (section[i + 1] == u'+' || section[i + 1] == u'-');
}

// Up to three sections split at ";" outside quotes.
std::vector<String> SplitSections(const String& pattern) {
  std::vector<String> sections(1);
  char16_t quote = 0;
  for (char16_t c : pattern) {
    if (quote != 0) {
      if (c == quote) quote = 0;
    } else if (IsQuote(c)) {
      quote = c;
    } else if (c == u';') {
      if (sections.size() == 3) break;
      sections.emplace_back();
      continue;
    }
    sections.back() += c;
  }
  return sections;
}

struct SectionLayout {
  int intPlaces = 0;     // digit placeholders before the decimal point
  int minIntDigits = 0;  // placeholders from the first "0" before the point on
  int decPlaces = 0;     // digit placeholders after the point
  int minDecimals = 0;   // up to the last "0" after the point
  bool grouping = false;
  bool scientific = false;
};

SectionLayout Analyse(const String& section) {
  SectionLayout layout;
  int firstZero = -1;
  bool point = false;
  for (size_t i = 0; i < section.size(); ++i) {
    const char16_t c = section[i];
    if (IsQuote(c)) {
      const size_t close = section.find(c, i + 1);
      if (close == String::npos) break;
      i = close;
    } else if (c == u'0' || c == u'#') {
      if (!point) {
        if (c == u'0' && firstZero < 0) firstZero = layout.intPlaces;
        ++layout.intPlaces;
      } else {
        ++layout.decPlaces;
        if (c == u'0') layout.minDecimals = layout.decPlaces;
      }
    } else if (c == u'.') {
      point = true;
    } else if (c == u',') {
      layout.grouping = true;
    } else if (IsExponentAt(section, i)) {
      layout.scientific = true;
      break;
    }
  }
  layout.minIntDigits = firstZero < 0 ? 0 : layout.intPlaces - firstZero;
  return layout;
}

class SectionWriter {
 public:
  SectionWriter(const String& section, const SectionLayout& layout, const TFloatDecimal& number,
                const TFormatSettings& settings)
      : FSection(section), FLayout(layout), FNumber(number), FSettings(settings) {
    const int count = static_cast<int>(number.Digits.size());
    if (layout.scientific) {
      FIntDigits = layout.intPlaces;
      FDecimals = std::max(layout.minDecimals, std::min(layout.decPlaces, count - layout.intPlaces));
      FExponent = number.Digits.empty() ? 0 : number.Exponent - layout.intPlaces;
      FPointExponent = layout.intPlaces;
    } else {
      FIntDigits = std::max(number.Exponent, layout.minIntDigits);
      FDecimals = std::max(layout.minDecimals, std::min(layout.decPlaces, count - number.Exponent));
      FPointExponent = number.Exponent;
    }
    FDecimals = std::max(FDecimals, 0);
  }

  String Write() {
    for (size_t i = 0; i < FSection.size(); ++i) {
      const char16_t c = FSection[i];
      if (IsQuote(c)) {
        const size_t close = FSection.find(c, i + 1);
        const size_t end = close == String::npos ? FSection.size() : close;
        FOut.append(FSection, i + 1, end - i - 1);
        i = end;
      } else if ((c == u'0' || c == u'#') && !FAfterExponent) {
        Placeholder();
      } else if (c == u'.' && !FAfterExponent) {
        Point();
      } else if (c == u',' && !FAfterExponent) {
        // grouping only
      } else if (IsExponentAt(FSection, i) && !FAfterExponent) {
        i = Exponent(i);
      } else {
        FOut += c;
      }
    }
    if (!FPointSeen) WriteLeadingIntegerDigits();
    return FOut;
  }

 private:
  // The digit at a power of ten (0 = units).
  char16_t DigitAt(int power) const {
    const int index = FPointExponent - 1 - power;
    if (index < 0 || index >= static_cast<int>(FNumber.Digits.size())) return u'0';
    return static_cast<char16_t>(FNumber.Digits[index]);
  }

  void WriteIntegerDigit(int power) {
    FOut += DigitAt(power);
    if (FLayout.grouping && !FLayout.scientific && power > 0 && power % 3 == 0 && FSettings.ThousandSeparator != 0)
      FOut += FSettings.ThousandSeparator;
  }

  // Integer digits beyond the placeholders go in front of the first one.
  void WriteLeadingIntegerDigits() {
    if (FLeadingDone) return;
    FLeadingDone = true;
    for (int power = FIntDigits - 1; power >= FLayout.intPlaces; --power) WriteIntegerDigit(power);
  }

  void Placeholder() {
    if (!FPointSeen) {
      WriteLeadingIntegerDigits();
      const int power = FLayout.intPlaces - 1 - FIntIndex++;
      if (power < FIntDigits) WriteIntegerDigit(power);
    } else if (FDecIndex < FDecimals) {
      FOut += DigitAt(-1 - FDecIndex++);
    }
  }

  void Point() {
    if (FPointSeen) return;
    WriteLeadingIntegerDigits();
    FPointSeen = true;
    if (FDecimals > 0) FOut += FSettings.DecimalSeparator;
  }

  size_t Exponent(size_t i) {
    if (!FPointSeen) WriteLeadingIntegerDigits();
    FAfterExponent = true;
    FOut += FSection[i];
    const bool alwaysSign = FSection[i + 1] == u'+';
    size_t j = i + 2;
    int minDigits = 0;
    while (j < FSection.size() && FSection[j] == u'0') {
      ++minDigits;
      ++j;
    }
    if (FExponent < 0) FOut += u'-';
    else if (alwaysSign) FOut += u'+';
    String digits = IntToStr(FExponent < 0 ? -static_cast<int64_t>(FExponent) : FExponent);
    if (static_cast<int>(digits.size()) < minDigits) FOut.append(minDigits - digits.size(), u'0');
    FOut += digits;
    return j - 1;
  }

  const String& FSection;
  const SectionLayout& FLayout;
  const TFloatDecimal& FNumber;
  const TFormatSettings& FSettings;
  int FIntDigits = 0;
  int FDecimals = 0;
  int FExponent = 0;
  int FPointExponent = 0;
  int FIntIndex = 0;
  int FDecIndex = 0;
  bool FPointSeen = false;
  bool FLeadingDone = false;
  bool FAfterExponent = false;
  String FOut;
};

TFloatDecimal RoundForSection(long double magnitude, const SectionLayout& layout) {
  if (layout.scientific) return FloatToDecimal(magnitude, std::max(layout.intPlaces + layout.decPlaces, 1), 9999);
  return FloatToDecimal(magnitude, kFixedPrecision, layout.decPlaces);
}

}  // namespace

String FormatFloat(const String& pattern, long double value) { return FormatFloat(pattern, value, FormatSettings); }

String FormatFloat(const String& pattern, long double value, const TFormatSettings& settings) {
  if (pattern.size() > kMaxPatternLength) throw EConvertError(Messages::SFormatTooLong);
  if (pattern.empty() || std::isnan(value) || std::isinf(value)) return FloatToText(value, ffGeneral, 15, 0, settings);
  const std::vector<String> sections = SplitSections(pattern);
  const bool negative = value < 0;
  const long double magnitude = negative ? -value : value;

  size_t chosen = 0;
  if (negative && sections.size() >= 2 && !sections[1].empty()) chosen = 1;
  SectionLayout layout = Analyse(sections[chosen]);
  TFloatDecimal number = RoundForSection(magnitude, layout);
  bool sign = negative && chosen == 0;
  if (number.Digits.empty()) {
    sign = false;
    chosen = sections.size() >= 3 && !sections[2].empty() ? 2 : 0;
    layout = Analyse(sections[chosen]);
    number = TFloatDecimal();
  }
  if (!layout.scientific && number.Exponent > kFixedLimitExponent) return FloatToText(value, ffGeneral, 15, 0, settings);
  const String text = SectionWriter(sections[chosen], layout, number, settings).Write();
  return sign ? u'-' + text : text;
}
