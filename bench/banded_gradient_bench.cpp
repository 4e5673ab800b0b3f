// Milliseconds to paint the banded gradient into 400 grid cells of 100 x 20
// pixels with 128 bands each (a screenful of gradient cells), on one thread.
#include <benchmark/benchmark.h>

#include "controls/dropdown/appearance/gradient_drawing.h"
#include "platform/graphics/bitmap.h"

namespace {

void BandedGradientCells(benchmark::State& state) {
  constexpr int32_t kColumns = 20, kRows = 20, kWidth = 100, kHeight = 20;
  TBitmap grid(kColumns * kWidth, kRows * kHeight);
  TCanvas* canvas = grid.Canvas();
  const bool horizontal = state.range(0) != 0;
  for (auto _ : state) {
    for (int32_t row = 0; row < kRows; ++row)
      for (int32_t column = 0; column < kColumns; ++column) {
        const TRect cell{column * kWidth, row * kHeight, (column + 1) * kWidth, (row + 1) * kHeight};
        DrawBandedGradient(canvas, clWhite, clSkyBlue, 128, cell, horizontal);
      }
    benchmark::DoNotOptimize(canvas->Pixels(0, 0));
  }
  state.counters["cells"] = kColumns * kRows;
}
BENCHMARK(BandedGradientCells)->ArgName("horizontal")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
