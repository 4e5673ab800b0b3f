// The grid's column calculations over 1,000,000 rows: ColumnSum reading
// numeric texts of mixed forms, and AutoNumberCol writing running numbers.
// Times are per row (items_per_second is rows a second).
#include <benchmark/benchmark.h>

#include "grid/control/core/grid_control.h"
#include "grid/model/int_list.h"
#include "platform/rtl/number_format.h"

namespace {
constexpr int32_t kRows = 1000000;

// A grid of two columns whose data column holds integers, decimals, empty
// cells and words in turn.
TRevUvarorEvur& FilledGrid() {
  static TRevUvarorEvur* grid = [] {
    auto* g = new TRevUvarorEvur(nullptr);
    g->SetColCount(2);
    g->SetRowCount(kRows + 1);
    const String forms[] = {u"12", u"3.25", u"", u"-1,250.5", u"abc", u"7"};
    for (int32_t r = 1; r <= kRows; ++r) g->SetCells(1, r, forms[r % 6] + (r % 6 == 2 || r % 6 == 4 ? u"" : u"0"));
    return g;
  }();
  return *grid;
}

void BM_ColumnSum(benchmark::State& state) {
  TRevUvarorEvur& grid = FilledGrid();
  for (auto _ : state) benchmark::DoNotOptimize(grid.ColumnSum(1, -1, -1));
  state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_ColumnSum)->Unit(benchmark::kMillisecond);

// The same rows with every second one hidden, summed over real rows.
void BM_ColumnSumOverRealRowsHalfHidden(benchmark::State& state) {
  static TRevUvarorEvur* grid = [] {
    TRevUvarorEvur& filled = FilledGrid();
    auto* g = new TRevUvarorEvur(nullptr);
    g->SetColCount(2);
    g->SetRowCount(kRows + 1);
    for (int32_t r = 1; r <= kRows; ++r) g->SetCells(1, r, filled.Cells(1, r));
    TIntList everySecond(0, 0);
    for (int32_t r = 2; r <= kRows; r += 2) everySecond.Add(r);
    g->HideRowList(&everySecond);
    return g;
  }();
  for (auto _ : state) benchmark::DoNotOptimize(grid->ColumnSum(1, 1, kRows));
  state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_ColumnSumOverRealRowsHalfHidden)->Unit(benchmark::kMillisecond);

void BM_AutoNumberCol(benchmark::State& state) {
  TRevUvarorEvur& grid = FilledGrid();
  for (auto _ : state) grid.AutoNumberCol(0);
  state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_AutoNumberCol)->Unit(benchmark::kMillisecond);

}  // namespace
