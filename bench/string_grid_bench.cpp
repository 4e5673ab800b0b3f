// A string grid of 1,000,000 rows x 10 columns: filling it, reading random
// cells, scrolling to the end and repainting one screen. Fill and access report
// the time per cell (items/s) and the memory the cell table takes per cell.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "platform/backend/offscreen/test_driver.h"
#include "platform/rtl/number_format.h"
#include "platform/ui/components/form.h"
#include "platform/ui/grids/string_grid.h"

namespace {
constexpr int32_t kCols = 10;
constexpr int32_t kRows = 1000000;

String CellText(int32_t col, int32_t row) { return IntToStr(row) + u"." + IntToStr(col); }

void Fill(TStringGrid& grid) {
  grid.SetColCount(kCols);
  grid.SetRowCount(kRows);
  for (int32_t r = 0; r < kRows; ++r)
    for (int32_t c = 0; c < kCols; ++c) grid.SetCells(c, r, CellText(c, r));
}

void ReportPerCell(benchmark::State& state, const TStringGrid& grid) {
  double cells = double(kCols) * kRows;
  state.counters["bytes_per_cell"] = double(grid.CellStore().MemoryUsed()) / cells;
}

void BM_StringGridFill(benchmark::State& state) {
  for (auto _ : state) {
    TStringGrid grid(nullptr);
    Fill(grid);
    state.PauseTiming();
    ReportPerCell(state, grid);
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * int64_t(kCols) * kRows);
}
BENCHMARK(BM_StringGridFill)->Unit(benchmark::kMillisecond);

// The same fill with the texts made beforehand: the grid's own share of the cost.
void BM_StringGridFillPreparedTexts(benchmark::State& state) {
  std::vector<String> texts;
  for (int32_t i = 0; i < 1000; ++i) texts.push_back(CellText(i % kCols, 999000 + i));
  for (auto _ : state) {
    TStringGrid grid(nullptr);
    grid.SetColCount(kCols);
    grid.SetRowCount(kRows);
    for (int32_t r = 0; r < kRows; ++r)
      for (int32_t c = 0; c < kCols; ++c) grid.SetCells(c, r, texts[(r * kCols + c) % 1000]);
    state.PauseTiming();
    ReportPerCell(state, grid);
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * int64_t(kCols) * kRows);
}
BENCHMARK(BM_StringGridFillPreparedTexts)->Unit(benchmark::kMillisecond);

void BM_StringGridRandomRead(benchmark::State& state) {
  static TStringGrid* grid = [] {
    auto* g = new TStringGrid(nullptr);
    Fill(*g);
    return g;
  }();
  std::mt19937 random(7);
  std::uniform_int_distribution<int32_t> row(0, kRows - 1), col(0, kCols - 1);
  size_t length = 0;
  for (auto _ : state) length += grid->Cells(col(random), row(random)).size();
  benchmark::DoNotOptimize(length);
  state.SetItemsProcessed(state.iterations());
  ReportPerCell(state, *grid);
}
BENCHMARK(BM_StringGridRandomRead);

void BM_StringGridRandomWrite(benchmark::State& state) {
  TStringGrid grid(nullptr);
  Fill(grid);
  std::mt19937 random(11);
  std::uniform_int_distribution<int32_t> row(0, kRows - 1), col(0, kCols - 1);
  for (auto _ : state) grid.SetCells(col(random), row(random), u"rewritten text");
  state.SetItemsProcessed(state.iterations());
  ReportPerCell(state, grid);
}
BENCHMARK(BM_StringGridRandomWrite);

// Deleting the first scrollable row of the filled grid (the rest move up).
void BM_StringGridDeleteFirstRow(benchmark::State& state) {
  TStringGrid grid(nullptr);
  Fill(grid);
  for (auto _ : state) {
    grid.DeleteRow(1);
    grid.SetRowCount(kRows);
  }
}
BENCHMARK(BM_StringGridDeleteFirstRow)->Unit(benchmark::kMillisecond);

// A shown grid scrolled to its last row; each iteration scrolls there again
// from the top and paints the screen.
void BM_StringGridScrollToEndAndRepaint(benchmark::State& state) {
  TTestDriver driver;
  std::unique_ptr<TForm> form(MakeForm<TForm>(nullptr));
  form->SetBounds(0, 0, 800, 600);
  auto* grid = new TStringGrid(form.get());
  grid->SetParent(form.get());
  grid->SetAlign(alClient);
  Fill(*grid);
  form->Show();
  driver.RunUntilIdle();
  for (auto _ : state) {
    grid->SetTopRow(grid->FixedRows());
    grid->SetRow(kRows - 1);
    grid->Repaint();
  }
  state.counters["visible_rows"] = grid->VisibleRowCount();
}
BENCHMARK(BM_StringGridScrollToEndAndRepaint)->Unit(benchmark::kMillisecond);
}  // namespace
