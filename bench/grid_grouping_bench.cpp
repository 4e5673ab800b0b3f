// Grouping the grid class: 100,000 rows grouped on a column into 1,000
// groups and ungrouped again, and collapsing and expanding all of those
// groups, in processor time.
#include <benchmark/benchmark.h>

#include <memory>

#include "grid/control/core/grid_control.h"
#include "grid/options/sort_settings.h"
#include "platform/rtl/number_format.h"

namespace {

constexpr int32_t kGroupRows = 100000;
constexpr int32_t kGroups = 1000;

// Column 1 names the row, column 2 holds its group (runs of 100 equal
// values, already in order), column 3 a number.
std::unique_ptr<TRevUvarorEvur> GroupGrid() {
  auto grid = std::make_unique<TRevUvarorEvur>(nullptr);
  grid->SetColCount(4);
  grid->SetRowCount(kGroupRows + 1);
  grid->SortSettings()->SetAutoSortForGrouping(false);
  for (int32_t r = 1; r <= kGroupRows; ++r) {
    grid->SetCells(1, r, IntToStr(r));
    grid->SetCells(2, r, u"g" + IntToStr(100000 + (r - 1) / (kGroupRows / kGroups)));
    grid->SetCells(3, r, IntToStr(r % 97));
  }
  return grid;
}

void BM_GridGroup(benchmark::State& state) {
  auto grid = GroupGrid();
  for (auto _ : state) {
    grid->Group(2);
    state.PauseTiming();
    grid->UnGroup();
    state.ResumeTiming();
  }
  state.counters["nodes"] = grid->NumNodes();
}
BENCHMARK(BM_GridGroup)->Unit(benchmark::kMillisecond)->Iterations(2)->MeasureProcessCPUTime();

void BM_GridUnGroup(benchmark::State& state) {
  auto grid = GroupGrid();
  for (auto _ : state) {
    state.PauseTiming();
    grid->Group(2);
    state.ResumeTiming();
    grid->UnGroup();
  }
}
BENCHMARK(BM_GridUnGroup)->Unit(benchmark::kMillisecond)->Iterations(2)->MeasureProcessCPUTime();

void BM_GridContractAll(benchmark::State& state) {
  auto grid = GroupGrid();
  grid->Group(2);
  for (auto _ : state) {
    grid->ContractAll();
    state.PauseTiming();
    grid->ExpandAll();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_GridContractAll)->Unit(benchmark::kMillisecond)->Iterations(2)->MeasureProcessCPUTime();

void BM_GridExpandAll(benchmark::State& state) {
  auto grid = GroupGrid();
  grid->Group(2);
  for (auto _ : state) {
    state.PauseTiming();
    grid->ContractAll();
    state.ResumeTiming();
    grid->ExpandAll();
  }
}
BENCHMARK(BM_GridExpandAll)->Unit(benchmark::kMillisecond)->Iterations(2)->MeasureProcessCPUTime();

}  // namespace
