// fuzz-deps: vlm_platform
// The rich text reader: any input reads without failing, and what it read
// writes out as text that reads back to the same written form.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/ui/richedit/rtf_reader.h"
#include "platform/ui/richedit/rtf_writer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TRichText text = ReadRichText({reinterpret_cast<const char*>(data), size});
  int32_t covered = 0;
  for (const TRichRun& run : text.Runs()) covered += run.Length;
  if (covered != text.Length()) std::abort();
  AnsiString written = WriteRichText(text);
  if (WriteRichText(ReadRichText(written)) != written) std::abort();
  return 0;
}
