// fuzz-deps: vlm_grid vlm_controls vlm_rendering vlm_platform
// Reading CSV text into a grid. The first byte chooses the delimiter (0: the
// guess, else one of the candidates), Java mode and whether the first line is
// skipped; the rest is the file. Outside Java mode what was read must write
// and read back as the same cells (rich-text cells excepted, which export as
// their plain text, and texts with unpaired surrogates, which UTF-8 cannot hold).
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "fuzz/scratch_file.h"
#include "grid/control/core/grid_control.h"
#include "grid/exchange/csv_delimiter.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/memory_stream.h"
#include "rendering/text/text_kind.h"

namespace {

// UTF-8 files hold no unpaired surrogate: one comes back as U+FFFD.
bool HasLoneSurrogate(const String& text) {
  for (size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF)
      ++i;
    else if (c >= 0xD800 && c <= 0xDFFF)
      return true;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1 || size > 64 * 1024) return 0;
  const uint8_t mode = data[0];
  const size_t candidate = mode % 11;
  const char16_t delimiter = candidate == 0 ? 0 : CsvDelimiterCandidates[candidate - 1];
  const bool java = mode & 0x10;

  TRevUvarorEvur grid(nullptr);
  grid.Delimiter = delimiter;
  grid.JavaCSV = java;
  grid.LoadFirstRow = !(mode & 0x20);
  TBytesStream input(TBytes(data + 1, data + size));
  try {
    grid.LoadFromCSVStream(&input, 0);
  } catch (const Exception&) {
    return 0;
  }
  if (grid.Delimiter != delimiter) std::abort();
  // Java escapes turn lone line breaks into pairs, so only the plain form
  // promises the round trip.
  if (java) return 0;

  grid.Delimiter = delimiter ? delimiter : u',';
  const String path = ScratchFile("round-trip.csv").u16string();
  grid.SaveToCSV(path, true);
  TRevUvarorEvur copy(nullptr);
  copy.Delimiter = grid.Delimiter;
  copy.LoadFromCSV(path, 0);
  if (copy.RowCount() != grid.RowCount()) std::abort();
  for (int32_t r = 0; r < grid.RowCount(); ++r)
    for (int32_t c = 0; c < grid.ColCount(); ++c) {
      const String text = grid.Cells(c, r);
      if (DetectTextKind(text, true) == tkRichText || HasLoneSurrogate(text)) continue;
      if (copy.Cells(c, r) != text) std::abort();
    }
  return 0;
}
