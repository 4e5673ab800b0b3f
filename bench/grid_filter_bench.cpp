// Filtering the grid of 1,000,000 rows x 10 columns of short number-like
// texts, in processor time: ApplyFilter with a numeric comparison that hides
// about half the rows, with a wildcard pattern that hides 99 rows in 100, and
// with one that every row matches (the matching alone), each followed
// (untimed) by the removal of the level it added.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/grid_bench_cells.h"
#include "grid/control/core/grid_control.h"
#include "grid/options/filter.h"

namespace {

TRevUvarorEvur& FilterGrid() {
  static const std::unique_ptr<TRevUvarorEvur> grid = [] {
    auto g = std::make_unique<TRevUvarorEvur>(nullptr);
    grid_bench::FillCells(*g);
    return g;
  }();
  return *grid;
}

void ApplyOneCondition(benchmark::State& state, const String& condition) {
  TRevUvarorEvur& grid = FilterGrid();
  grid.Filter()->Clear();
  TFilterData* item = grid.Filter()->Add();
  item->SetColumn(3);
  item->SetCondition(condition);
  int32_t shown = 0;
  for (auto _ : state) {
    grid.ApplyFilter();
    state.PauseTiming();
    shown = grid.RowCount();
    grid.RemoveLastFilter();
    state.ResumeTiming();
  }
  state.counters["rows_shown"] = shown;
  state.counters["rows"] = grid.RowCount();
}

void BM_GridApplyFilterNumericComparison(benchmark::State& state) { ApplyOneCondition(state, u"<999500"); }
BENCHMARK(BM_GridApplyFilterNumericComparison)->Unit(benchmark::kMillisecond)->Iterations(3)->MeasureProcessCPUTime();

void BM_GridApplyFilterWildcard(benchmark::State& state) { ApplyOneCondition(state, u"*12*"); }
BENCHMARK(BM_GridApplyFilterWildcard)->Unit(benchmark::kMillisecond)->Iterations(3)->MeasureProcessCPUTime();

void BM_GridApplyFilterWildcardMatchingEveryRow(benchmark::State& state) { ApplyOneCondition(state, u"*9*"); }
BENCHMARK(BM_GridApplyFilterWildcardMatchingEveryRow)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->MeasureProcessCPUTime();

}  // namespace
