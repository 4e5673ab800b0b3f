// fuzz-deps: vlm_chart vlm_platform
// The "Items" block of stored series marks: the look and text of the marks of
// single points. A damaged block must end in a streaming error; a block that
// reads must write a block that reads back to as many items.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "chart/series/chart_series.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/memory_stream.h"

namespace {

// Reads block into the series' marks; false when it raised a streaming error.
bool ReadItemsBlock(TChartSeries& series, const uint8_t* data, size_t size) {
  TMemoryStream stream;
  stream.Write(data, static_cast<int64_t>(size));
  stream.SetPosition(0);
  try {
    series.Marks()->ReadItems(stream);
    return true;
  } catch (const EFilerError&) {
    return false;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 65536) return 0;
  TChartSeries first(nullptr);
  const bool read = ReadItemsBlock(first, data, size);
  // Every item costs at least its two list markers.
  if (static_cast<size_t>(first.Marks()->Items().Count()) > size / 2 + 1) std::abort();
  if (!read) return 0;

  TMemoryStream written;
  first.Marks()->WriteItems(written);
  TChartSeries second(nullptr);
  if (!ReadItemsBlock(second, static_cast<const uint8_t*>(written.Memory()), static_cast<size_t>(written.Size())))
    std::abort();
  if (second.Marks()->Items().Count() != first.Marks()->Items().Count()) std::abort();
  return 0;
}
