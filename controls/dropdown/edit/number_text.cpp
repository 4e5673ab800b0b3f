/*
 * Classifies a text as integer, float, hexadecimal or plain text and converts it to a number. The
 * functions keep no state of their own; GetNumberKind, StripThousandSeparators and TextToFloat
 * depend on the separators in FormatSettings. The conversions do not check the kind first: what
 * does not parse becomes 0, or a digit 0 within a hexadecimal text, so a caller that must tell "0"
 * from "abc" has to ask GetNumberKind.
 */
#include "controls/dropdown/edit/number_text.h"

#include "platform/rtl/format_settings.h"
#include "platform/rtl/number_parse.h"
#include "platform/rtl/string_utils.h"

namespace {

bool IsDigit(char16_t ch) { return ch >= u'0' && ch <= u'9'; }

bool IsHexLetter(char16_t ch) { return (ch >= u'A' && ch <= u'F') || (ch >= u'a' && ch <= u'f'); }

}  // namespace

bool IsRangeSeparator(char16_t ch) { return ch == u'-' || ch == u',' || ch == u';'; }

uint8_t GetNumberKind(const String& text) {
  const char16_t thousands = FormatSettings.ThousandSeparator;
  const char16_t decimal = FormatSettings.DecimalSeparator;
  // All three start true unless the text is empty, and each character can only rule kinds out.
  // "12" leaves all three true, so the order of the tests below makes it nkInteger.
  bool isInt = !text.empty(), isFloat = isInt, isHex = isInt;
  int64_t lastThousandPos = -1;
  int32_t decimalCount = 0, minusCount = 0;
  for (size_t index = 0; index < text.size(); ++index) {
    const char16_t ch = text[index];
    const auto position = int64_t(index) + 1;
    if (ch != u'-' && !IsDigit(ch)) isInt = false;
    if (ch != u',' && ch != u'-' && ch != u'.' && !IsDigit(ch)) isFloat = false;
    if (ch != u'-' && !IsDigit(ch) && !IsHexLetter(ch)) isHex = false;
    if (ch == thousands) {
      // Positions count from 1 and the start value is -1, so a separator at position 1 fails (2 <
      // 3) and one at position 2 passes. "1,234" stays a float; "1,2,3" does not, its commas being
      // 2 apart.
      if (position - lastThousandPos < 3) isFloat = false;
      lastThousandPos = position;
    }
    if (ch == decimal) ++decimalCount;
    if (ch == u'-') ++minusCount;
  }
  uint8_t kind = number_text::nkText;
  if (isHex && !isInt) kind = number_text::nkHex;
  if (isInt)
    kind = number_text::nkInteger;
  else if (isFloat)
    kind = number_text::nkFloat;
  // Comes last because it overrides every kind found above: "1-2-3" has only digits and '-' but
  // ends as nkText.
  if (minusCount > 1 || decimalCount > 1) kind = number_text::nkText;
  return kind;
}

String StripThousandSeparators(const String& text) {
  const char16_t thousands = FormatSettings.ThousandSeparator;
  String result;
  result.reserve(text.size());
  for (char16_t ch : text)
    if (ch != thousands) result += ch;
  return result;
}

double TextToFloat(const String& text) {
  double value = 0;
  return TryStrToFloat(StripThousandSeparators(text), value) ? value : 0;
}

int32_t HexDigitValue(char16_t ch) {
  if (IsDigit(ch)) return ch - u'0';
  if (ch >= u'A' && ch <= u'F') return ch - u'A' + 10;
  if (ch >= u'a' && ch <= u'f') return ch - u'a' + 10;
  return 0;
}

int32_t HexToInt(const String& text) {
  uint32_t value = 0;
  // Unsigned arithmetic makes the overflow defined: "1F" gives 1 * 16 + 15 = 31, and from the
  // ninth digit on the leading ones drop out.
  for (char16_t ch : text) value = value * 16 + uint32_t(HexDigitValue(ch));
  return int32_t(value);
}

String CaseFoldText(const String& text, bool caseSensitive) { return caseSensitive ? text : AnsiUpperCase(text); }
