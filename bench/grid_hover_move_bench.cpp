// A mouse move over a shown 1,000,000-row grid with HoverRow: the pointer
// goes back and forth between two rows. BM_GridHoverMouseMove times the
// handling of each move (every message it causes, up to the paint it leaves
// waiting; target at most 200 microseconds); BM_GridHoverRowRepaint times
// that paint. Both report the rows the paint touched per move (at most the
// old and the new hover row).
#include <benchmark/benchmark.h>

#include <memory>
#include <set>

#include "bench/grid_bench_cells.h"
#include "grid/control/core/grid_control.h"
#include "platform/backend/offscreen/test_driver.h"
#include "platform/ui/components/form.h"

namespace {

class TRowCountingGrid : public TRevUvarorEvur {
 public:
  using TRevUvarorEvur::TRevUvarorEvur;
  std::set<int32_t> PaintedRows;

  void PaintCellContent(TCanvas* Canvas, int32_t ACol, int32_t ARow, TRect ARect, TGridDrawState AState) override {
    PaintedRows.insert(ARow);
    TRevUvarorEvur::PaintCellContent(Canvas, ACol, ARow, ARect, AState);
  }
};

// The shown grid and the two points the pointer moves between.
class THoverBenchGrid {
 public:
  THoverBenchGrid() : form(MakeForm<TForm>(nullptr)) {
    form->SetBounds(0, 0, 800, 600);
    grid = new TRowCountingGrid(form.get());
    grid->SetParent(form.get());
    grid->SetAlign(alClient);
    grid->BeginUpdate();
    grid_bench::FillCells(*grid);
    grid->EndUpdate();
    grid->SetHoverRow(true);
    form->Show();
    driver.RunUntilIdle();
    const TRect first = grid->CellRect(2, 5), second = grid->CellRect(2, 6);
    points[0] = grid->ClientToScreen({first.Left + 10, first.Top + 5});
    points[1] = grid->ClientToScreen({second.Left + 10, second.Top + 5});
    driver.MouseMove(points[1]);
    driver.RunUntilIdle();
  }
  // The next move, handled up to the paint it leaves waiting.
  void Move() {
    grid->PaintedRows.clear();
    driver.MouseMove(points[moves++ % 2]);
    driver.RunUntilOnlyPaintsWait();
  }
  void Paint() {
    driver.RunUntilIdle();
    paintedRows += int64_t(grid->PaintedRows.size());
  }
  void Report(benchmark::State& state) const {
    state.counters["rows_painted"] = benchmark::Counter(double(paintedRows), benchmark::Counter::kAvgIterations);
  }

 private:
  TTestDriver driver;
  std::unique_ptr<TForm> form;
  TRowCountingGrid* grid = nullptr;
  TPoint points[2];
  int64_t moves = 0, paintedRows = 0;
};

void BM_GridHoverMouseMove(benchmark::State& state) {
  THoverBenchGrid bench;
  for (auto _ : state) {
    bench.Move();
    state.PauseTiming();
    bench.Paint();
    state.ResumeTiming();
  }
  bench.Report(state);
}
BENCHMARK(BM_GridHoverMouseMove)->Unit(benchmark::kMicrosecond);

void BM_GridHoverRowRepaint(benchmark::State& state) {
  THoverBenchGrid bench;
  for (auto _ : state) {
    state.PauseTiming();
    bench.Move();
    state.ResumeTiming();
    bench.Paint();
  }
  bench.Report(state);
}
BENCHMARK(BM_GridHoverRowRepaint)->Unit(benchmark::kMicrosecond);

}  // namespace
