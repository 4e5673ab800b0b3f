// Rows of the grid class on 1,000,000 rows x 10 columns of short texts, in
// processor time:
// clearing the whole grid against filling it (ratio_to_fill below 1 means
// clearing is faster); removing and inserting one row near the top (rows
// move as units); hiding every second row as one filter level and showing
// it again (bytes_per_hidden_row: the heap the hidden rows take beyond what
// the grid held before, per row; the milliseconds and page faults of the
// first hide and show, which touch fresh memory, and of the second); and
// converting real and displayed row indices with 500,000 rows hidden.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>

#include <ctime>
#include <memory>
#include <vector>

#include "bench/grid_bench_cells.h"
#include "grid/control/core/grid_control.h"
#include "grid/model/int_list.h"

namespace {
using grid_bench::kRows;

// Processor time of the process (the work is single-threaded), which a
// loaded machine inflates far less than wall time.
struct Clock {
  using time_point = double;
  static double now() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
  }
};
double SecondsSince(Clock::time_point start) { return Clock::now() - start; }

// Fills every cell; returns the seconds taken.
double Fill(TRevUvarorEvur& grid) {
  const auto start = Clock::now();
  grid_bench::FillCells(grid);
  return SecondsSince(start);
}

std::unique_ptr<TRevUvarorEvur> FilledGrid() {
  auto grid = std::make_unique<TRevUvarorEvur>(nullptr);
  Fill(*grid);
  return grid;
}

void BM_GridClearAllAgainstFill(benchmark::State& state) {
  double fill = 0, clear = 0;
  for (auto _ : state) {
    TRevUvarorEvur grid(nullptr);
    fill += Fill(grid);
    const auto start = Clock::now();
    grid.ClearAll();
    clear += SecondsSince(start);
    benchmark::DoNotOptimize(grid.Cells(3, kRows / 2));
  }
  const double n = double(state.iterations());
  state.counters["fill_ms"] = fill * 1e3 / n;
  state.counters["clear_all_ms"] = clear * 1e3 / n;
  state.counters["ratio_to_fill"] = clear / fill;
}
BENCHMARK(BM_GridClearAllAgainstFill)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_GridRemoveAndInsertOneRowNearTheTop(benchmark::State& state) {
  auto grid = FilledGrid();
  double removing = 0, inserting = 0;
  for (auto _ : state) {
    auto start = Clock::now();
    grid->RemoveRows(5, 1);
    removing += SecondsSince(start);
    start = Clock::now();
    grid->InsertRows(5, 1);
    inserting += SecondsSince(start);
  }
  const double n = double(state.iterations());
  state.counters["remove_ms"] = removing * 1e3 / n;
  state.counters["insert_ms"] = inserting * 1e3 / n;
  state.counters["rows"] = grid->RowCount();
}
BENCHMARK(BM_GridRemoveAndInsertOneRowNearTheTop)->Unit(benchmark::kMillisecond)->Iterations(20);

// The heap in use, large blocks that malloc maps on their own included.
size_t HeapInUse() {
  const struct mallinfo2 heap = mallinfo2();
  return heap.uordblks + heap.hblkhd;
}

// The page faults of the process so far (a page touched for the first time
// is one).
double PageFaults() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return double(usage.ru_minflt + usage.ru_majflt);
}

void BM_GridHideEverySecondRowAndShowItAgain(benchmark::State& state) {
  auto grid = FilledGrid();
  TIntList everySecond(0, 0);
  for (int32_t r = 1; r < kRows; r += 2) everySecond.Add(r);
  // Each pass: the hide's and the show's milliseconds and page faults.
  struct Pass {
    double HideMs, HideFaults, ShowMs, ShowFaults;
  };
  std::vector<Pass> passes;
  double bytes = 0;
  for (auto _ : state) {
    Pass pass{};
    const size_t heapBefore = HeapInUse();
    double faults = PageFaults();
    auto start = Clock::now();
    grid->HideRowList(&everySecond);
    pass.HideMs = SecondsSince(start) * 1e3;
    pass.HideFaults = PageFaults() - faults;
    bytes += double(HeapInUse()) - double(heapBefore);
    faults = PageFaults();
    start = Clock::now();
    grid->UnHideRowList();
    pass.ShowMs = SecondsSince(start) * 1e3;
    pass.ShowFaults = PageFaults() - faults;
    passes.push_back(pass);
  }
  const double n = double(state.iterations());
  double hiding = 0, showing = 0;
  for (const Pass& pass : passes) {
    hiding += pass.HideMs;
    showing += pass.ShowMs;
  }
  state.counters["hide_row_list_ms"] = hiding / n;
  state.counters["unhide_row_list_ms"] = showing / n;
  state.counters["bytes_per_hidden_row"] = bytes / n / double(everySecond.Count());
  state.counters["first_hide_ms"] = passes.front().HideMs;
  state.counters["second_hide_ms"] = passes.back().HideMs;
  state.counters["first_hide_page_faults"] = passes.front().HideFaults;
  state.counters["second_hide_page_faults"] = passes.back().HideFaults;
  state.counters["first_show_ms"] = passes.front().ShowMs;
  state.counters["first_show_page_faults"] = passes.front().ShowFaults;
  state.counters["second_show_page_faults"] = passes.back().ShowFaults;
  state.counters["rows"] = grid->RowCount();
}
BENCHMARK(BM_GridHideEverySecondRowAndShowItAgain)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_GridRowIndexConversionsWithHalfTheRowsHidden(benchmark::State& state) {
  static std::unique_ptr<TRevUvarorEvur> grid = [] {
    auto g = FilledGrid();
    TIntList everySecond(0, 0);
    for (int32_t r = 1; r < kRows; r += 2) everySecond.Add(r);
    g->HideRowList(&everySecond);
    return g;
  }();
  int64_t sum = 0;
  uint32_t row = 12345;
  for (auto _ : state) {
    row = row * 1664525u + 1013904223u;  // rows spread over the whole grid
    const int32_t displ = static_cast<int32_t>(row % static_cast<uint32_t>(kRows / 2));
    sum += grid->DisplToRealRow(displ);
    sum += grid->RealToDisplRow(displ * 2);
  }
  benchmark::DoNotOptimize(sum);
  state.counters["hidden_rows"] = grid->NumHiddenRows();
  state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_GridRowIndexConversionsWithHalfTheRowsHidden);

}  // namespace
