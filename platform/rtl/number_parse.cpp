/*
 * Reads integers and floating-point numbers from text. Integers are accumulated digit by digit
 * against a limit; floating text is scanned into a plain ASCII form, which is then converted
 * independently of the locale. The public functions wrap these two parsers and differ in how they
 * report failure: an exception, a false result, a fallback value or, for Val, a character
 * position. The decimal separator comes from the settings, except in Val, which expects a point.
 */
#include "platform/rtl/number_parse.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "platform/rtl/exceptions.h"
#include "platform/rtl/messages.h"

namespace {

int HexDigit(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  return -1;
}

// Parses an integer of `bits` bits (32 or 64); false on any syntax error or overflow.
bool ParseInteger(const String& text, int bits, int64_t& result) {
  // Leading spaces are skipped but trailing ones are not, so " 12" is accepted and "12 " is
  // refused.
  size_t i = 0;
  while (i < text.size() && text[i] == u' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) negative = text[i++] == u'-';
  bool hex = false;
  if (i < text.size() && text[i] == u'$') {
    hex = true;
    ++i;
  } else if (i + 1 < text.size() && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X')) {
    hex = true;
    i += 2;
  }
  // Refuses empty text as well as a lone sign or prefix such as "-", "$" or "0x".
  if (i == text.size()) return false;
  const uint64_t hexLimit = bits == 32 ? 0xFFFFFFFFull : ~0ull;
  // A negative number may be one larger in magnitude, so that -2147483648 is accepted while
  // 2147483648 is not.
  const uint64_t decimalLimit = bits == 32 ? (negative ? 2147483648ull : 2147483647ull)
                                           : (negative ? 9223372036854775808ull : 9223372036854775807ull);
  const uint64_t limit = hex ? hexLimit : decimalLimit;
  const unsigned base = hex ? 16 : 10;
  uint64_t magnitude = 0;
  for (; i < text.size(); ++i) {
    const int digit = hex ? HexDigit(text[i]) : (text[i] >= u'0' && text[i] <= u'9' ? text[i] - u'0' : -1);
    if (digit < 0) return false;
    // Tested before multiplying, so magnitude cannot wrap. At limit 2147483647 and magnitude
    // 214748364, digit 7 gives a bound of 214748364 and passes; digit 8 gives 214748363 and fails.
    if (magnitude > (limit - digit) / base) return false;
    magnitude = magnitude * base + digit;
  }
  // 32-bit hexadecimal is read as a bit pattern and sign-extended, so $FFFFFFFF becomes -1.
  if (hex && bits == 32) magnitude = static_cast<uint64_t>(static_cast<int64_t>(static_cast<int32_t>(magnitude)));
  result = negative ? static_cast<int64_t>(0 - magnitude) : static_cast<int64_t>(magnitude);
  return true;
}

// Scans a decimal number from `start`; returns the index of the first
// character not taken, and fills `ascii` with a text std::from_chars reads.
size_t ScanFloat(const String& text, size_t start, char16_t decimal, std::string& ascii, bool& valid) {
  size_t i = start;
  valid = false;
  if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
    // A plus sign is taken but not copied, because std::from_chars does not accept one in front.
    if (text[i] == u'-') ascii += '-';
    ++i;
  }
  // Set by a digit on either side of the separator, so "5." and ".5" are valid but a lone
  // separator is not.
  bool digits = false;
  for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i, digits = true) ascii += static_cast<char>(text[i]);
  if (i < text.size() && text[i] == decimal) {
    ascii += '.';
    ++i;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i, digits = true)
      ascii += static_cast<char>(text[i]);
  }
  if (!digits) return i;
  if (i < text.size() && (text[i] == u'e' || text[i] == u'E')) {
    size_t e = i + 1;
    // Kept apart from ascii until a digit is found. The letter is written in lower case whatever
    // the input, which ToExtended relies on when it looks for "e-".
    std::string exponent = "e";
    if (e < text.size() && (text[e] == u'+' || text[e] == u'-')) exponent += static_cast<char>(text[e++]);
    const size_t firstDigit = e;
    for (; e < text.size() && text[e] >= u'0' && text[e] <= u'9'; ++e) exponent += static_cast<char>(text[e]);
    // An exponent without digits, as in "1e+", makes the whole number invalid; the index returned
    // lies behind the sign, where a digit was expected.
    if (e == firstDigit) return e;
    ascii += exponent;
    i = e;
  }
  valid = true;
  return i;
}

// A whole number of up to 18 digits is below 2^63: the extended value holds
// it exactly, so it is the value the general conversion gives, made without it.
template <class Char>
bool ReadWholeNumber(std::basic_string_view<Char> digits, long double& value) {
  static_assert(std::numeric_limits<long double>::digits >= 63);
  // A plus sign is not handled here, so "+5" read by Val takes the longer way through ScanFloat.
  const size_t first = !digits.empty() && digits[0] == '-' ? 1 : 0;
  if (digits.size() == first || digits.size() - first > 18) return false;
  uint64_t magnitude = 0;
  for (size_t i = first; i < digits.size(); ++i) {
    if (digits[i] < '0' || digits[i] > '9') return false;
    magnitude = magnitude * 10 + static_cast<uint64_t>(digits[i] - '0');
  }
  // The sign is applied after the conversion, so "-0" gives negative zero, which an integer could
  // not hold.
  value = first == 1 ? -static_cast<long double>(magnitude) : static_cast<long double>(magnitude);
  return true;
}

bool ToExtended(const std::string& ascii, long double& value) {
  if (ReadWholeNumber(std::string_view(ascii), value)) return true;
  long double parsed = 0;
  const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), parsed);
  // Underflow to zero or a denormal is fine; beyond the range is not.
  if (error == std::errc::result_out_of_range) {
    // Both extremes report the same error, so the exponent's sign decides: "1e-9999" becomes 0 and
    // "1e9999" fails.
    if (ascii.find("e-") == std::string::npos) return false;
    parsed = 0;
  } else if (error != std::errc() || end != ascii.data() + ascii.size() || std::isinf(parsed)) {
    return false;
  }
  value = parsed;
  return true;
}

bool ParseFloat(const String& text, char16_t decimal, long double& value) {
  size_t i = 0;
  while (i < text.size() && text[i] == u' ') ++i;
  std::string ascii;
  bool valid = false;
  i = ScanFloat(text, i, decimal, ascii, valid);
  if (!valid) return false;
  while (i < text.size() && text[i] == u' ') ++i;
  // Trailing spaces are allowed here, unlike for integers; other leftover text makes the parse
  // fail.
  return i == text.size() && ToExtended(ascii, value);
}

[[noreturn]] void InvalidInteger(const String& text) { throw EConvertError(Messages::SInvalidInteger, {text}); }
[[noreturn]] void InvalidFloat(const String& text) { throw EConvertError(Messages::SInvalidFloat, {text}); }

}  // namespace

int32_t StrToInt(const String& text) {
  int32_t value = 0;
  if (!TryStrToInt(text, value)) InvalidInteger(text);
  return value;
}

int64_t StrToInt64(const String& text) {
  int64_t value = 0;
  if (!TryStrToInt64(text, value)) InvalidInteger(text);
  return value;
}

bool TryStrToInt(const String& text, int32_t& value) {
  int64_t parsed = 0;
  // The caller's value stays untouched on failure, since it is assigned only after a successful
  // parse.
  if (!ParseInteger(text, 32, parsed)) return false;
  value = static_cast<int32_t>(parsed);
  return true;
}

bool TryStrToInt64(const String& text, int64_t& value) { return ParseInteger(text, 64, value); }

int32_t StrToIntDef(const String& text, int32_t fallback) {
  int32_t value = fallback;
  return TryStrToInt(text, value) ? value : fallback;
}

int64_t StrToInt64Def(const String& text, int64_t fallback) {
  int64_t value = fallback;
  return TryStrToInt64(text, value) ? value : fallback;
}

long double StrToFloat(const String& text) { return StrToFloat(text, FormatSettings); }

long double StrToFloat(const String& text, const TFormatSettings& settings) {
  long double value = 0;
  if (!ParseFloat(text, settings.DecimalSeparator, value)) InvalidFloat(text);
  return value;
}

bool TryStrToFloat(const String& text, long double& value) { return TryStrToFloat(text, value, FormatSettings); }

bool TryStrToFloat(const String& text, long double& value, const TFormatSettings& settings) {
  return ParseFloat(text, settings.DecimalSeparator, value);
}

bool TryStrToFloat(const String& text, double& value) { return TryStrToFloat(text, value, FormatSettings); }

bool TryStrToFloat(const String& text, double& value, const TFormatSettings& settings) {
  long double extended = 0;
  // A number such as 1e400 can fit the extended type and still be infinite as a double, so the
  // narrowed value is tested too.
  if (!ParseFloat(text, settings.DecimalSeparator, extended) || std::isinf(static_cast<double>(extended)))
    return false;
  value = static_cast<double>(extended);
  return true;
}

long double StrToFloatDef(const String& text, long double fallback) {
  return StrToFloatDef(text, fallback, FormatSettings);
}

long double StrToFloatDef(const String& text, long double fallback, const TFormatSettings& settings) {
  long double value = fallback;
  return ParseFloat(text, settings.DecimalSeparator, value) ? value : fallback;
}

// On success code is 0; otherwise it is the 1-based position where reading stopped and value is 0.
// Leading tabs are skipped as well as spaces, but trailing spaces count as an error.
void Val(const String& text, long double& value, int& code) {
  value = 0;
  size_t i = 0;
  while (i < text.size() && (text[i] == u' ' || text[i] == u'\t')) ++i;
  // Most texts read here are whole numbers: read straight from the text, as
  // the scan below would hand them on.
  if (ReadWholeNumber(std::u16string_view(text).substr(i), value)) {
    code = 0;
    return;
  }
  std::string ascii;
  bool valid = false;
  const size_t end = ScanFloat(text, i, u'.', ascii, valid);
  long double parsed = 0;
  if (valid && end == text.size() && ToExtended(ascii, parsed)) {
    value = parsed;
    code = 0;
    return;
  }
  // For "12x" the scan stops at index 2, giving code 3; empty text gives 1. A number that is well
  // formed but too large gives the length plus one.
  code = static_cast<int>(std::min(end, text.size())) + 1;
}
