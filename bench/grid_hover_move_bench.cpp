// A mouse move over a shown 1,000,000-row grid with HoverRow: the pointer
// goes back and forth between two rows, each move handled and painted to
// idle. Reported per move: the time (the iteration time, in microseconds;
// target at most 200) and the rows the paint touched (at most the old and
// the new hover row).
#include <benchmark/benchmark.h>

#include <memory>
#include <set>

#include "bench/grid_bench_cells.h"
#include "grid/control/core/grid_control.h"
#include "platform/backend/offscreen/test_driver.h"
#include "platform/ui/form.h"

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

void BM_GridHoverMouseMove(benchmark::State& state) {
  TTestDriver driver;
  std::unique_ptr<TForm> form(MakeForm<TForm>(nullptr));
  form->SetBounds(0, 0, 800, 600);
  auto* grid = new TRowCountingGrid(form.get());
  grid->SetParent(form.get());
  grid->SetAlign(alClient);
  grid->BeginUpdate();
  grid_bench::FillCells(*grid);
  grid->EndUpdate();
  grid->SetHoverRow(true);
  form->Show();
  driver.RunUntilIdle();
  const TRect first = grid->CellRect(2, 5), second = grid->CellRect(2, 6);
  const TPoint points[2] = {grid->ClientToScreen({first.Left + 10, first.Top + 5}),
                            grid->ClientToScreen({second.Left + 10, second.Top + 5})};
  driver.MouseMove(points[1]);
  driver.RunUntilIdle();
  int64_t moves = 0, paintedRows = 0;
  for (auto _ : state) {
    grid->PaintedRows.clear();
    driver.MouseMove(points[moves % 2]);
    driver.RunUntilIdle();
    paintedRows += int64_t(grid->PaintedRows.size());
    ++moves;
  }
  state.counters["rows_painted"] = benchmark::Counter(double(paintedRows), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_GridHoverMouseMove)->Unit(benchmark::kMicrosecond);

}  // namespace
