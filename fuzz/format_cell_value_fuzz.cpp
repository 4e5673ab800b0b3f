// fuzz-deps: vlm_xls vlm_platform
// FormatCellValue over (format, value) pairs: the first byte picks the kind of
// value, the next eight bytes are a double, the rest is the format text (UTF-8).
#include <cstdint>
#include <cstring>

#include "platform/rtl/exceptions.h"
#include "platform/rtl/format_settings.h"
#include "xlsAdapter/formatting/number_formatting.h"

namespace {

Variant ValueOf(uint8_t kind, double number) {
  switch (kind % 5) {
    case 0:
      return Variant(number);
    case 1:
      return Variant::FromDate(number);
    case 2:
      return Variant(static_cast<int32_t>(number > -2e9 && number < 2e9 ? number : 0));
    case 3:
      return Variant(String(u"text"));
    default:
      return Variant(number > 0);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 9) return 0;
  double number = 0;
  std::memcpy(&number, data + 1, sizeof number);
  const String format = Utf8ToString(std::string_view(reinterpret_cast<const char*>(data + 9), size - 9));
  int32_t colour = 0;
  try {
    FormatCellValue(ValueOf(data[0], number), format, (data[0] & 0x80) != 0, colour);
    bool hasDate = false, hasTime = false;
    IsDateTimeFormat(format, hasDate, hasTime);
  } catch (const EConvertError&) {
    // a number pattern longer than the formatter takes
  }
  return 0;
}
