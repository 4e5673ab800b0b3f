// fuzz-deps: vlm_platform
// Format over arbitrary format texts with a fixed mix of argument kinds.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/rtl/exceptions.h"
#include "platform/rtl/format.h"
#include "platform/rtl/format_settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const String format = Utf8ToString(std::string_view(reinterpret_cast<const char*>(data), size));
  TFormatSettings german;
  GetLocaleFormatSettings(1031, german);
  try {
    Format(format, {42, u"text", 2.5L, -7LL, 1e300, u'c', static_cast<const void*>(data), 3, -1});
  } catch (const EConvertError&) {
  }
  try {
    Format(format, {-1.5, 12, u"", 0}, german);
  } catch (const EConvertError&) {
  }
  return 0;
}
