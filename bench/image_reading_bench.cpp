// Reading run-length encoded bitmaps: the time per declared pixel for a file of
// a few hundred bytes that declares a large image (the runs cover a little of
// it, the rest keeps the first palette colour), against a small image. The
// decoder allocates the pixels once; the time follows the declared size.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "platform/graphics/bmp_codec.h"

namespace {

// A bottom-up 8-bit RLE file of width x height with a two-colour palette and
// a few runs on the first rows.
std::vector<uint8_t> RleFile(int32_t width, int32_t height) {
  std::vector<uint8_t> file(14 + 40 + 8, 0);
  auto put32 = [&](size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) file[at + i] = uint8_t(value >> (8 * i));
  };
  file[0] = 'B', file[1] = 'M';
  put32(10, 14 + 40 + 8);
  put32(14, 40), put32(18, uint32_t(width)), put32(22, uint32_t(height));
  file[26] = 1, file[28] = 8;
  put32(30, 1);  // RLE8
  put32(46, 2);  // two palette entries
  file[14 + 40 + 4 + 1] = 0xFF;
  for (int row = 0; row < 16; ++row) file.insert(file.end(), {200, 1, 0, 0});
  file.insert(file.end(), {0, 1});
  return file;
}

void BM_ReadRle8(benchmark::State& state) {
  const int32_t side = int32_t(state.range(0));
  const std::vector<uint8_t> file = RleFile(side, side);
  for (auto _ : state) benchmark::DoNotOptimize(ReadBmpFile(file));
  state.SetItemsProcessed(state.iterations() * int64_t(side) * side);
  state.counters["file_bytes"] = double(file.size());
}
BENCHMARK(BM_ReadRle8)->Arg(64)->Arg(1024)->Arg(4096)->Unit(benchmark::kMillisecond);

}  // namespace
