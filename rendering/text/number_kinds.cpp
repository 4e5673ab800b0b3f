/*
 * Decides what kind of number a text is and rewrites numeric texts with a plain decimal point.
 * DetectNumberKind starts with all kinds possible and lets each character rule some out, then
 * settles the overlaps at the end. NormalizeNumberText strips what surrounds a number, whereas
 * NormalizeDecimalText changes only the separators and keeps all other characters.
 */
#include "rendering/text/number_kinds.h"

#include "platform/rtl/string_utils.h"
#include "rendering/text/locale_accessors.h"

namespace {

bool IsExponentMark(char16_t c) { return c == u'e' || c == u'E'; }

}  // namespace

bool IsDigitOrMinus(char16_t c) { return IsNumberChar(c) || c == u'-'; }

bool IsNumberFormatChar(char16_t c) {
  return IsNumberChar(c) || c == LocaleThousandSeparator() || c == LocaleDecimalSeparator() || IsExponentMark(c);
}

bool IsSignedNumberFormatChar(char16_t c) { return IsNumberFormatChar(c) || c == u'+' || c == u'-'; }

bool IsCanonicalNumberChar(char16_t c) {
  return IsNumberChar(c) || c == u'-' || c == u'.' || IsExponentMark(c) || c == u'+';
}

int32_t DetectNumberKind(const String& text) {
  if (text.empty()) return nkNotANumber;
  // ASCII digits alone, a minus before them allowed, read as an integer
  // whatever the locale: the walk below gives them nothing else.
  size_t digits = text[0] == u'-' ? 1 : 0;
  while (digits < text.size() && text[digits] >= u'0' && text[digits] <= u'9') ++digits;
  if (digits == text.size()) return nkInteger;
  const char16_t thousand = LocaleThousandSeparator(), decimal = LocaleDecimalSeparator();
  bool isInt = true, isFloat = true, isExp = true, hasE = false;
  size_t lastGroup = 0;  // 1-based position of the last thousand separator, 0 for none
  int decimals = 0, minuses = 0;
  const size_t n = text.size();
  for (size_t i = 1; i <= n; ++i) {
    const char16_t c = text[i - 1];
    if (!IsDigitOrMinus(c)) isInt = false;
    if (IsExponentMark(c)) {
      if (hasE) isExp = false;
      hasE = true;
    }
    // A minus further in can only belong to an exponent, as in "1e-3", so isExp is left alone
    // here.
    if (i > 1 && c == u'-') isInt = isFloat = false;
    if (i == 1 && IsExponentMark(c)) isExp = false;
    // An exponent needs something after its mark and sign: "1e" and "1e+" are refused.
    if (i == n && (IsExponentMark(c) || c == u'+' || c == u'-')) isExp = false;
    if (!IsNumberChar(c) && c != u'-' && c != thousand && c != decimal) isFloat = false;
    if (c == thousand || !(IsNumberChar(c) || c == decimal || IsExponentMark(c) || c == u'+' || c == u'-'))
      isExp = false;
    if (c == thousand) {
      // Two separators enclosing three digits are 4 positions apart. In "1,23,4" they stand at 2
      // and 5, a distance of 3, which rules out a float.
      if (lastGroup != 0 && i - lastGroup < 4) isFloat = false;
      lastGroup = i;
    }
    if (c == decimal) ++decimals;
    if (c == u'-') ++minuses;
  }
  if (isInt) return nkInteger;
  int32_t kind = nkNotANumber;
  if (isFloat && !hasE) kind = nkFloat;
  if (isExp && hasE) {
    kind = nkExponent;
    // "-1.5e-3" has two minuses and must pass the test below; a third one still fails it.
    if (minuses == 2) minuses = 1;  // the mantissa's sign and the exponent's
  }
  // "1.2.3" gets through the walk as a float and is refused only here, by its two decimal
  // separators.
  return minuses > 1 || decimals > 1 ? nkNotANumber : kind;
}

String NormalizeNumberText(const String& text) {
  // The text between its leading and trailing blanks, read in place.
  size_t begin = 0, end = text.size();
  while (begin < end && text[begin] <= u' ') ++begin;
  while (end > begin && text[end - 1] <= u' ') --end;
  if (begin == end) return {};
  bool negative = end - begin >= 2 && text[begin] == u'(' && text[end - 1] == u')';
  size_t start = begin;
  while (end - start >= 2 && !IsNumberFormatChar(text[start])) {
    // The loop drops this minus, so it is remembered and written back in front of the digits. An
    // opening parenthesis is skipped the same way, its sign having been noted above.
    if (text[start] == u'-') negative = true;
    ++start;
  }
  const char16_t thousand = LocaleThousandSeparator(), decimal = LocaleDecimalSeparator();
  String result;
  result.reserve(end - start + 1);
  if (negative) result.push_back(u'-');
  for (size_t i = start; i < end; ++i) {
    const char16_t c = text[i];
    // Has to precede the canonical test: where "." groups thousands, that test would copy it as a
    // decimal point.
    if (c == thousand) continue;
    if (c == decimal) {
      result.push_back(u'.');
    } else if (IsCanonicalNumberChar(c)) {
      result.push_back(c);
    } else {
      break;
    }
  }
  return result;
}

String NormalizeDecimalText(const String& text) {
  const char16_t thousand = LocaleThousandSeparator(), decimal = LocaleDecimalSeparator();
  String result;
  result.reserve(text.size());
  for (char16_t c : text) {
    if (c == decimal) {
      result.push_back(u'.');
    } else if (c != thousand) {
      result.push_back(c);
    }
  }
  return result;
}
