// fuzz-deps: vlm_controls
// The track label's text from arbitrary format texts and values: the first
// four bytes are the value, the rest the format (UTF-8). Every "%d" must become
// the value and nothing else may change.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "controls/trackbar/track_label_format.h"
#include "platform/rtl/number_format.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  int32_t value = 0;
  const size_t head = size < sizeof value ? size : sizeof value;
  std::memcpy(&value, data, head);
  const String format = Utf8ToString(std::string_view(reinterpret_cast<const char*>(data + head), size - head));
  const String text = FormatTrackLabel(format, value);
  // Rebuild the expected text by splitting at "%d".
  const String number = IntToStr(value);
  String expected;
  size_t from = 0;
  for (size_t at = format.find(u"%d"); at != String::npos; at = format.find(u"%d", from)) {
    expected += format.substr(from, at - from) + number;
    from = at + 2;
  }
  expected += format.substr(from);
  if (text != expected) std::abort();
  return 0;
}
