// fuzz-deps: vlm_chart vlm_platform
// The "Data" block of a stored series: the first byte chooses the series'
// shape (bit 0 horizontal, bits 1-2 the number of further value lists), the
// rest is the block. A damaged block must end in the streaming read error with
// the update bracket closed; a block that reads must write a block that reads
// back to the same points: written again, it gives the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "chart/series/chart_series.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/memory_stream.h"

namespace {

struct TShapedSeries {
  TChartSeries series{nullptr};
  explicit TShapedSeries(uint8_t shape) {
    if (shape & 1) series.MakeHorizontal();
    for (int i = 0; i < ((shape >> 1) & 3); ++i) new TChartValueList(&series, u"V");
  }
};

// Reads block into series; false when it raised the read error.
bool ReadBlock(TChartSeries& series, const uint8_t* data, size_t size) {
  TMemoryStream stream;
  stream.Write(data, static_cast<int64_t>(size));
  stream.SetPosition(0);
  try {
    series.ReadDataStream(stream);
    return true;
  } catch (const EReadError&) {
    return false;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1 || size > 65536) return 0;
  const uint8_t shape = data[0];
  TShapedSeries first(shape);
  const bool read = ReadBlock(first.series, data + 1, size - 1);
  // Every point costs at least one stored double.
  if (first.series.Updating() || static_cast<size_t>(first.series.Count()) > size / 8) std::abort();
  if (!read) return 0;

  TMemoryStream written;
  first.series.WriteDataStream(written);
  TShapedSeries second(shape);
  if (!ReadBlock(second.series, written.Memory(), static_cast<size_t>(written.Size()))) std::abort();
  if (second.series.Count() != first.series.Count()) std::abort();
  TMemoryStream again;
  second.series.WriteDataStream(again);
  if (again.Size() != written.Size() ||
      std::memcmp(again.Memory(), written.Memory(), static_cast<size_t>(written.Size())) != 0)
    std::abort();
  return 0;
}
