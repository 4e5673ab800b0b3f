// Moving a column and a row of the grid class on 1,000,000 rows x 10 columns
// of short texts: the column move rotates a column of every row, the row move
// one row among a million. Reported as processor time per move.
#include <benchmark/benchmark.h>

#include <ctime>

#include "bench/grid_bench_cells.h"
#include "grid/control/core/grid_control.h"

namespace {

double GridMovesCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

void BM_GridMoveColumn(benchmark::State& state) {
  TRevUvarorEvur grid(nullptr);
  grid_bench::FillCells(grid);
  double seconds = 0;
  for (auto _ : state) {
    const double start = GridMovesCpuSeconds();
    grid.MoveColumn(1, grid_bench::kCols - 2);
    seconds += GridMovesCpuSeconds() - start;
  }
  state.counters["move_column_ms"] = seconds * 1e3 / double(state.iterations());
  benchmark::DoNotOptimize(grid.Cells(1, grid_bench::kRows / 2));
}
BENCHMARK(BM_GridMoveColumn)->Unit(benchmark::kMillisecond)->Iterations(4);

void BM_GridMoveRow(benchmark::State& state) {
  TRevUvarorEvur grid(nullptr);
  grid_bench::FillCells(grid);
  double seconds = 0;
  for (auto _ : state) {
    const double start = GridMovesCpuSeconds();
    grid.MoveRow(2, grid_bench::kRows - 2);
    seconds += GridMovesCpuSeconds() - start;
  }
  state.counters["move_row_ms"] = seconds * 1e3 / double(state.iterations());
  benchmark::DoNotOptimize(grid.Cells(1, grid_bench::kRows / 2));
}
BENCHMARK(BM_GridMoveRow)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
