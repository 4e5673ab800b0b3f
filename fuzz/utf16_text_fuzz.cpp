// fuzz-deps: vlm_platform
// UTF-16 text: the input as little- and big-endian UTF-16 and as a text file
// whose encoding its byte-order mark names. The UTF-16 bytes must come back
// unchanged, and the text through UTF-8 too, except that a lone surrogate
// becomes U+FFFD. A line of the text is drawn, surrogate pairs as one glyph.
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "platform/graphics/bitmap.h"
#include "platform/rtl/memory_stream.h"
#include "platform/rtl/string_list.h"
#include "platform/rtl/strings.h"
#include "platform/rtl/text_encoding.h"

namespace {

bool IsHigh(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLow(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// The text with each surrogate that is not part of a pair replaced.
String WithoutLoneSurrogates(const String& text) {
  String out = text;
  for (size_t i = 0; i < out.size(); ++i) {
    if (IsHigh(out[i]) && i + 1 < out.size() && IsLow(out[i + 1])) {
      ++i;
    } else if (IsHigh(out[i]) || IsLow(out[i])) {
      out[i] = 0xFFFD;
    }
  }
  return out;
}

void CheckUtf16(const TEncoding* encoding, const uint8_t* data, size_t size) {
  const String text = encoding->GetString(data, size);
  const TBytes bytes = encoding->GetBytes(text);
  if (bytes.size() != size / 2 * 2 || !std::equal(bytes.begin(), bytes.end(), data)) std::abort();
  if (Utf8ToString(StringToUtf8(text)) != WithoutLoneSurrogates(text)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 64 * 1024) return 0;
  CheckUtf16(TEncoding::Unicode(), data, size);
  CheckUtf16(TEncoding::BigEndianUnicode(), data, size);

  const TEncoding* found = nullptr;
  const size_t mark = TEncoding::GetBufferEncoding(data, size, found);
  if (mark > size || !found) std::abort();
  TBytesStream stream(TBytes(data, data + size));
  TStringList lines;
  lines.LoadFromStream(stream);
  if (lines.Count() == 0) return 0;

  const String line = lines.Strings(0).substr(0, 48);
  TBitmap target(64, 16);
  target.Canvas()->TextOut(0, 0, line);
  target.Canvas()->TextWidth(line);
  return 0;
}
