// Sizing columns to their content: AutoSizeColumns over 100,000 rows of
// mixed plain and word-wrapped texts, in processor time; cells_per_second
// counts the cells measured (the target is at least 100,000 per second).
#include <benchmark/benchmark.h>

#include <ctime>

#include "grid/control/core/grid_control.h"
#include "platform/rtl/number_format.h"

namespace {

constexpr int32_t kMeasuredRows = 100000;
constexpr int32_t kMeasuredCols = 3;

double ProcessSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// Column 1 holds short plain texts, column 2 sentences that wrap.
void FillMixedTexts(TRevUvarorEvur& grid) {
  grid.SetColCount(kMeasuredCols);
  grid.SetRowCount(kMeasuredRows + 1);
  grid.SetFixedRows(1);
  for (int32_t r = 1; r <= kMeasuredRows; ++r) {
    grid.SetCells(1, r, u"trout " + IntToStr(r));
    grid.SetCells(2, r, u"the brown trout of pool " + IntToStr(r % 97) + u" swims upstream in spring");
  }
}

void BM_GridAutoSizeColumnsMixedTexts(benchmark::State& state) {
  TRevUvarorEvur grid(nullptr);
  FillMixedTexts(grid);
  double seconds = 0;
  for (auto _ : state) {
    grid.SetWordWrap(true);
    const double start = ProcessSeconds();
    grid.AutoSizeColumns(false, 0);
    seconds += ProcessSeconds() - start;
  }
  const double cells = double(kMeasuredRows) * kMeasuredCols * double(state.iterations());
  state.counters["cells_per_second"] = seconds > 0 ? cells / seconds : 0;
}
BENCHMARK(BM_GridAutoSizeColumnsMixedTexts)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
