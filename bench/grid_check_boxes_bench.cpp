// Check boxes of the grid class on a column of 1,000,000 rows, in processor
// time: adding a box to every row and checking them all. bytes_per_box is the
// heap a box takes beyond the cell's properties, which the grid already held
// (the target is at most 16 bytes).
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <ctime>

#include "bench/grid_bench_cells.h"
#include "grid/control/core/grid_control.h"

namespace {
using grid_bench::kRows;

double ProcessSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

size_t HeapInUse() { return mallinfo2().uordblks; }

// A grid of kRows rows whose column 1 cells already have properties.
void PrepareColumn(TRevUvarorEvur& grid) {
  grid.SetColCount(3);
  grid.SetRowCount(kRows);
  for (int32_t r = 0; r < kRows; ++r) grid.SetColors(1, r, clYellow);
}

void BM_GridAddCheckBoxColumn(benchmark::State& state) {
  double seconds = 0;
  size_t bytes = 0;
  for (auto _ : state) {
    TRevUvarorEvur grid(nullptr);
    PrepareColumn(grid);
    const size_t before = HeapInUse();
    const double start = ProcessSeconds();
    grid.AddCheckBoxColumn(1, false, false);
    seconds += ProcessSeconds() - start;
    bytes += HeapInUse() - before;
  }
  state.counters["seconds_per_column"] = seconds / double(state.iterations());
  state.counters["bytes_per_box"] = double(bytes) / double(state.iterations()) / double(kRows - 1);
}
BENCHMARK(BM_GridAddCheckBoxColumn)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_GridCheckAll(benchmark::State& state) {
  TRevUvarorEvur grid(nullptr);
  PrepareColumn(grid);
  grid.AddCheckBoxColumn(1, false, false);
  double seconds = 0;
  bool check = true;
  for (auto _ : state) {
    const double start = ProcessSeconds();
    check ? grid.CheckAll(1) : grid.UnCheckAll(1);
    seconds += ProcessSeconds() - start;
    check = !check;
  }
  state.counters["seconds_per_column"] = seconds / double(state.iterations());
}
BENCHMARK(BM_GridCheckAll)->Unit(benchmark::kMillisecond)->Iterations(4);

}  // namespace
