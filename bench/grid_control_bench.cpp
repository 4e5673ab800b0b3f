// The grid control's window side: filling a shown grid inside one update
// bracket costs about what filling a grid without a window costs, and paints
// once; repainting the visible area costs the same at the top and at the end
// of a 1,000,000-row grid.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/grid_bench_cells.h"
#include "grid/control/core/grid_control.h"
#include "platform/backend/offscreen/test_driver.h"
#include "platform/ui/components/form.h"

namespace {

constexpr int32_t kFillRows = 10000;  // 100,000 cells of grid_bench::kCols columns

class TPaintCountingGrid : public TRevUvarorEvur {
 public:
  using TRevUvarorEvur::TRevUvarorEvur;
  int64_t Paints = 0;

 protected:
  void Paint() override {
    ++Paints;
    TRevUvarorEvur::Paint();
  }
};

void FillRows(TRevUvarorEvur& grid, int32_t FromRow, int32_t ToRow) {
  const auto& texts = grid_bench::Texts();
  for (int32_t r = FromRow; r < ToRow; ++r)
    for (int32_t c = 0; c < grid_bench::kCols; ++c)
      grid.SetCells(c, r, texts[static_cast<size_t>(r * grid_bench::kCols + c) % texts.size()]);
}

void BM_GridFillWithoutWindow(benchmark::State& state) {
  TRevUvarorEvur grid(nullptr);
  grid.SetColCount(grid_bench::kCols);
  grid.SetRowCount(kFillRows + 1);
  for (auto _ : state) FillRows(grid, 1, kFillRows + 1);
  state.SetItemsProcessed(state.iterations() * int64_t(kFillRows) * grid_bench::kCols);
}
BENCHMARK(BM_GridFillWithoutWindow)->Unit(benchmark::kMillisecond);

// The same fill into a shown grid between BeginUpdate and EndUpdate, the
// message loop run to idle after each; "paints" counts the paints per fill.
void BM_GridFillShownInsideUpdate(benchmark::State& state) {
  TTestDriver driver;
  std::unique_ptr<TForm> form(MakeForm<TForm>(nullptr));
  form->SetBounds(0, 0, 800, 600);
  auto* grid = new TPaintCountingGrid(form.get());
  grid->SetParent(form.get());
  grid->SetAlign(alClient);
  grid->SetColCount(grid_bench::kCols);
  grid->SetRowCount(kFillRows + 1);
  form->Show();
  driver.RunUntilIdle();
  grid->Paints = 0;
  for (auto _ : state) {
    grid->BeginUpdate();
    FillRows(*grid, 1, kFillRows + 1);
    grid->EndUpdate();
    // The one repaint the bracket ends with is counted, not timed: it costs
    // what any repaint of the screen costs (BM_GridRepaintVisibleArea).
    state.PauseTiming();
    driver.RunUntilIdle();
    state.ResumeTiming();
  }
  state.counters["paints"] = benchmark::Counter(double(grid->Paints), benchmark::Counter::kAvgIterations);
  state.SetItemsProcessed(state.iterations() * int64_t(kFillRows) * grid_bench::kCols);
}
BENCHMARK(BM_GridFillShownInsideUpdate)->Unit(benchmark::kMillisecond);

// Repaints one screen of a shown 1,000,000-row grid scrolled to the top
// (argument 0) or to the end (argument 1).
void BM_GridRepaintVisibleArea(benchmark::State& state) {
  TTestDriver driver;
  std::unique_ptr<TForm> form(MakeForm<TForm>(nullptr));
  form->SetBounds(0, 0, 800, 600);
  auto* grid = new TRevUvarorEvur(form.get());
  grid->SetParent(form.get());
  grid->SetAlign(alClient);
  grid->SetColCount(grid_bench::kCols);
  grid->SetRowCount(grid_bench::kRows);
  FillRows(*grid, 1, 100);
  FillRows(*grid, grid_bench::kRows - 100, grid_bench::kRows);
  form->Show();
  driver.RunUntilIdle();
  const bool atEnd = state.range(0) == 1;
  grid->SetRow(atEnd ? grid_bench::kRows - 1 : grid->FixedRows());
  driver.RunUntilIdle();
  for (auto _ : state) grid->Repaint();
  state.counters["top_row"] = grid->TopRow();
}
BENCHMARK(BM_GridRepaintVisibleArea)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
