// Rows of the grid class on 1,000,000 rows x 10 columns of short texts, in
// processor time:
// clearing the whole grid against filling it (ratio_to_fill below 1 means
// clearing is faster); removing and inserting one row near the top (rows
// move as units); hiding every second row as one filter level and showing
// it again (bytes_per_hidden_row: the heap the hidden rows take beyond what
// the grid held before, per row; the page faults of the first hide and show,
// which touch fresh memory, and of the second); and converting real and
// displayed row indices with 500,000 rows hidden.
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
  double hiding = 0, showing = 0, bytes = 0;
  std::vector<double> hideFaults, showFaults;
  for (auto _ : state) {
    const size_t heapBefore = HeapInUse();
    const double faultsBefore = PageFaults();
    auto start = Clock::now();
    grid->HideRowList(&everySecond);
    hiding += SecondsSince(start);
    hideFaults.push_back(PageFaults() - faultsBefore);
    bytes += double(HeapInUse()) - double(heapBefore);
    const double faultsShowing = PageFaults();
    start = Clock::now();
    grid->UnHideRowList();
    showing += SecondsSince(start);
    showFaults.push_back(PageFaults() - faultsShowing);
  }
  const double n = double(state.iterations());
  state.counters["hide_row_list_ms"] = hiding * 1e3 / n;
  state.counters["unhide_row_list_ms"] = showing * 1e3 / n;
  state.counters["bytes_per_hidden_row"] = bytes / n / double(everySecond.Count());
  state.counters["first_hide_page_faults"] = hideFaults.front();
  state.counters["second_hide_page_faults"] = hideFaults.back();
  state.counters["first_show_page_faults"] = showFaults.front();
  state.counters["second_show_page_faults"] = showFaults.back();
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
