// fuzz-deps: vlm_controls
// The drop-down editors' numeric text helpers over arbitrary text under four
// locales (English, German, Swiss German, French): number kinds stay in their
// range, stripping removes exactly the thousands separators, and a hexadecimal
// value depends only on the last eight characters.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "controls/dropdown/edit/number_text.h"
#include "platform/rtl/format_settings.h"

namespace {

void Check(const String& text) {
  const uint8_t kind = GetNumberKind(text);
  if (kind != number_text::nkInteger && kind != number_text::nkFloat && kind != number_text::nkText &&
      kind != number_text::nkHex)
    std::abort();
  if (kind == number_text::nkInteger)
    for (char16_t ch : text)
      if (ch != u'-' && (ch < u'0' || ch > u'9')) std::abort();

  const char16_t thousands = FormatSettings.ThousandSeparator;
  const String stripped = StripThousandSeparators(text);
  size_t separators = 0;
  for (char16_t ch : text) separators += ch == thousands;
  if (stripped.size() != text.size() - separators || stripped.find(thousands) != String::npos) std::abort();
  if (StripThousandSeparators(stripped) != stripped) std::abort();

  const String tail = text.size() > 8 ? text.substr(text.size() - 8) : text;
  if (HexToInt(text) != HexToInt(tail)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const String text = Utf8ToString(std::string_view(reinterpret_cast<const char*>(data), size));
  const TFormatSettings saved = FormatSettings;
  for (uint32_t locale : {1033u, 1031u, 2055u, 1036u}) {
    GetLocaleFormatSettings(locale, FormatSettings);
    Check(text);
  }
  FormatSettings = saved;
  return 0;
}
