// Undoing and redoing a paste of 10,000 rows (one column) as one sequence in
// a grid of 100,000 rows x 10 columns whose rows were sorted after the paste,
// so that every change is found again by its row's record, in wall time per
// Undo and per Redo of the whole sequence.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "bench/grid_bench_cells.h"
#include "grid/control/core/grid_control.h"
#include "grid/model/undo_redo.h"
#include "grid/options/sort_settings.h"

namespace {

constexpr int32_t kGridRows = 100000;
constexpr int32_t kPastedRows = 10000;
constexpr int32_t kPastedCol = 3;

void BM_GridUndoRedoOfAPastedBlockAfterASort(benchmark::State& state) {
  TRevUvarorEvur grid(nullptr);
  grid_bench::FillCells(grid, kGridRows);
  TDazGridUndoRedo undo(nullptr);
  grid.SetUndoRedo(&undo);
  // The paste: rows spread over the whole grid, each written and recorded.
  undo.StartSequence();
  for (int32_t i = 0; i < kPastedRows; ++i) {
    const int32_t row = 1 + i * (kGridRows / kPastedRows);
    const String old = grid.Cells(kPastedCol, row);
    const String pasted = u"p" + IntToStr(i);
    grid.SetCells(kPastedCol, row, pasted);
    undo.RegisterChange(kPastedCol, row, old, pasted);
  }
  undo.StopSequence();
  grid.Sort(0, sdDescending);

  using Clock = std::chrono::steady_clock;
  double undoing = 0, redoing = 0;
  for (auto _ : state) {
    auto start = Clock::now();
    undo.Undo();
    undoing += std::chrono::duration<double>(Clock::now() - start).count();
    start = Clock::now();
    undo.Redo();
    redoing += std::chrono::duration<double>(Clock::now() - start).count();
  }
  const double n = double(state.iterations());
  state.counters["undo_ms"] = undoing * 1e3 / n;
  state.counters["redo_ms"] = redoing * 1e3 / n;
  state.counters["changes"] = kPastedRows;
  grid.SetUndoRedo(nullptr);
}
BENCHMARK(BM_GridUndoRedoOfAPastedBlockAfterASort)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
