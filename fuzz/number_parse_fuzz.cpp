// fuzz-deps: vlm_rendering vlm_platform
// The integer and float parsers over arbitrary text, under English and German
// settings; an accepted float must print and parse back. The cell-text number
// tests under the same settings: a kind from the table, a canonical form of
// digits, signs, "." and exponent marks only, and exactly the thousand
// separators dropped from the decimal form.
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/rtl/format_settings.h"
#include "platform/rtl/number_format.h"
#include "platform/rtl/number_parse.h"
#include "rendering/text/number_kinds.h"

namespace {

void CheckCellNumberText(const String& text) {
  const int32_t kind = DetectNumberKind(text);
  if (kind != nkInteger && kind != nkFloat && kind != nkNotANumber && kind != nkExponent) std::abort();
  if (kind == nkExponent && text.find_first_of(u"eE") == String::npos) std::abort();
  const String normal = NormalizeNumberText(text);
  for (size_t i = 0; i < normal.size(); ++i)
    if (!IsCanonicalNumberChar(normal[i])) std::abort();
  // Exactly the thousand separators leave.
  size_t separators = 0;
  for (char16_t c : text) separators += c == FormatSettings.ThousandSeparator;
  if (NormalizeDecimalText(text).size() != text.size() - separators) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const String text = Utf8ToString(std::string_view(reinterpret_cast<const char*>(data), size));
  int32_t integer = 0;
  int64_t integer64 = 0;
  if (TryStrToInt(text, integer) && StrToInt(IntToStr(integer)) != integer) std::abort();
  if (TryStrToInt64(text, integer64) && StrToInt64(IntToStr(integer64)) != integer64) std::abort();
  for (uint32_t locale : {1033u, 1031u}) {
    TFormatSettings settings;
    GetLocaleFormatSettings(locale, settings);
    // The cell-text routines read the program's settings.
    const TFormatSettings saved = FormatSettings;
    FormatSettings = settings;
    CheckCellNumberText(text);
    FormatSettings = saved;
    long double value = 0;
    if (TryStrToFloat(text, value, settings)) {
      const String printed = FloatToText(value, ffExponent, 18, 4, settings);
      long double back = 0;
      // 18 rounded digits of a value next to the extended limit may lie beyond it.
      if (std::fabs(value) < 1e4000L && !TryStrToFloat(printed, back, settings)) std::abort();
      FormatFloat(u"#,##0.00;(#,##0.00);\"zero\"", value, settings);
    }
  }
  long double plain = 0;
  int code = 0;
  Val(text, plain, code);
  if (code < 0 || static_cast<size_t>(code) > text.size() + 1) std::abort();
  // A whole number Val reads has the value, sign included, the general
  // conversion gives it.
  if (code == 0 && text.find_first_not_of(u"-0123456789") == String::npos) {
    const std::string ascii(text.begin(), text.end());
    long double expected = 0;
    std::from_chars(ascii.data(), ascii.data() + ascii.size(), expected);
    if (plain != expected || std::signbit(plain) != std::signbit(expected)) std::abort();
  }
  return 0;
}
