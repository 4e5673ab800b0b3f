#include "app/model/SectionCellValue.h"

#include <cstddef>

#include "app/model/Allgemein.h"
#include "platform/rtl/format_settings.h"

namespace {

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// The text without the locale's thousands separators when they stand only
// in the integer part, after a first group of one to three digits and before
// every further group of exactly three; else an empty text.
String WithoutThousandSeparators(const String& text) {
  const char16_t separator = FormatSettings.ThousandSeparator;
  if (separator == 0 || text.find(separator) == String::npos) return String();
  size_t start = 0;
  while (start < text.size() && text[start] == u' ') ++start;
  if (start < text.size() && (text[start] == u'+' || text[start] == u'-')) ++start;
  size_t end = start;
  while (end < text.size() && (IsDigit(text[end]) || text[end] == separator)) ++end;
  // The integer part: groups joined by single separators.
  size_t digits = 0;
  bool firstGroup = true;
  for (size_t i = start; i < end; ++i) {
    if (text[i] != separator) {
      ++digits;
      continue;
    }
    if (digits == 0 || digits > 3 || (!firstGroup && digits != 3)) return String();
    firstGroup = false;
    digits = 0;
  }
  if (firstGroup || digits != 3) return String();
  if (text.find(separator, end) != String::npos) return String();
  String plain = text;
  std::erase(plain, separator);
  return plain;
}

}  // namespace

String SectionParameterValue(const String& aText) {
  if (IsNumericText(aText, 2)) return aText;
  const String plain = WithoutThousandSeparators(aText);
  if (!plain.empty() && IsNumericText(plain, 2)) return plain;
  return u"0";
}
