// Sorting the grid class on 100,000 and 1,000,000 rows x 10 columns, in
// processor time: a column of distinct numbers, a column of distinct words
// (style detected at every comparison), and undoing a sort. Each measured
// sort starts from the unsorted rows. scripts/compare_grid_speed.py sorts the
// same texts with pandas.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/grid_bench_cells.h"
#include "grid/control/core/grid_control.h"
#include "grid/options/sort_settings.h"

namespace {
using grid_bench::kRows;

// Distinct values in a scrambled order: a multiplicative step modulo a prime
// above the row count.
int32_t Scrambled(int32_t row) { return static_cast<int32_t>((int64_t(row) * 7919) % 1000003); }

String WordOf(int32_t value) {
  String word;
  for (int32_t i = 0; i < 5; ++i, value /= 26) word += char16_t(u'a' + value % 26);
  return word;
}

std::unique_ptr<TRevUvarorEvur> SortGrid(int32_t rows) {
  auto grid = std::make_unique<TRevUvarorEvur>(nullptr);
  grid_bench::FillCells(*grid, rows);
  for (int32_t r = 1; r < rows; ++r) {
    grid->SetCells(1, r, IntToStr(Scrambled(r)));
    grid->SetCells(2, r, WordOf(Scrambled(r)));
  }
  return grid;
}

void SortColumn(benchmark::State& state, int32_t col) {
  const auto rows = static_cast<int32_t>(state.range(0));
  auto grid = SortGrid(rows);
  for (auto _ : state) {
    grid->Sort(col, sdAscending);
    state.PauseTiming();
    grid->QUnSort();
    state.ResumeTiming();
  }
  state.counters["compares_per_row"] = double(grid->Compares()) / double(state.iterations()) / rows;
}

void BM_GridQSortNumeric(benchmark::State& state) { SortColumn(state, 1); }
BENCHMARK(BM_GridQSortNumeric)
    ->Arg(100000)
    ->Arg(kRows)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2)
    ->MeasureProcessCPUTime();

void BM_GridQSortAutomaticText(benchmark::State& state) { SortColumn(state, 2); }
BENCHMARK(BM_GridQSortAutomaticText)
    ->Arg(100000)
    ->Arg(kRows)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2)
    ->MeasureProcessCPUTime();

void BM_GridQUnSort(benchmark::State& state) {
  auto grid = SortGrid(kRows);
  for (auto _ : state) {
    state.PauseTiming();
    grid->Sort(1, sdAscending);
    state.ResumeTiming();
    grid->QUnSort();
  }
}
BENCHMARK(BM_GridQUnSort)->Unit(benchmark::kMillisecond)->Iterations(2)->MeasureProcessCPUTime();

}  // namespace
