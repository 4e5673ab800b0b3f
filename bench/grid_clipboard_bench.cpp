// Copying 100,000 x 10 cells to the clipboard (as text, and with the private
// cell format) and pasting them into an empty grid (each at most a second),
// and writing the HTML page of 100,000 rows (at most two seconds).
#include <benchmark/benchmark.h>

#include "grid/control/core/grid_control.h"
#include "grid/options/navigation.h"
#include "platform/rtl/number_format.h"
#include "platform/ui/components/clipboard_object.h"

namespace {

constexpr int32_t kClipCols = 10;
constexpr int32_t kClipRows = 100000;

void FillClipboardGrid(TRevUvarorEvur& grid) {
  grid.SetFixedRows(1);
  grid.SetFixedCols(0);
  grid.SetColCount(kClipCols);
  grid.SetRowCount(kClipRows + 1);
  for (int32_t r = 0; r <= kClipRows; ++r)
    for (int32_t c = 0; c < kClipCols; ++c) grid.SetCells(c, r, IntToStr(r * 7 + c) + (c % 3 ? u"" : u" fish"));
}

// Copies 100,000 x 10 cells; CellsFormat adds the private cell format.
void CopyCells(benchmark::State& state, bool CellsFormat) {
  TRevUvarorEvur grid(nullptr);
  FillClipboardGrid(grid);
  grid.Navigation()->SetAllowFmtClipboard(CellsFormat);
  grid.SetSelection(TGridRect{0, 1, kClipCols - 1, kClipRows});
  for (auto _ : state) grid.CopySelectionToClipboard();
  Clipboard()->Clear();
}

// Pastes 100,000 x 10 copied cells into an empty grid: as text, or with
// CellsFormat from the private cell format.
void PasteCells(benchmark::State& state, bool CellsFormat) {
  TRevUvarorEvur source(nullptr);
  FillClipboardGrid(source);
  source.Navigation()->SetAllowFmtClipboard(CellsFormat);
  source.SetSelection(TGridRect{0, 1, kClipCols - 1, kClipRows});
  source.CopySelectionToClipboard();
  for (auto _ : state) {
    state.PauseTiming();
    TRevUvarorEvur target(nullptr);
    target.SetFixedCols(0);
    target.SetColCount(kClipCols);
    target.SetRowCount(kClipRows + 1);
    target.Navigation()->SetAllowFmtClipboard(CellsFormat);
    TGridOptions options = target.Options();
    options.Include(goEditing);
    target.SetOptions(options);
    target.SetSelection(TGridRect{0, 1, 0, 1});
    state.ResumeTiming();
    target.PasteSelectionFromClipboard();
  }
  Clipboard()->Clear();
}

void BM_ClipboardCopy(benchmark::State& state) { CopyCells(state, false); }
BENCHMARK(BM_ClipboardCopy)->Unit(benchmark::kMillisecond);

void BM_ClipboardCopyWithCells(benchmark::State& state) { CopyCells(state, true); }
BENCHMARK(BM_ClipboardCopyWithCells)->Unit(benchmark::kMillisecond);

void BM_ClipboardPaste(benchmark::State& state) { PasteCells(state, false); }
BENCHMARK(BM_ClipboardPaste)->Unit(benchmark::kMillisecond);

void BM_ClipboardPasteCells(benchmark::State& state) { PasteCells(state, true); }
BENCHMARK(BM_ClipboardPasteCells)->Unit(benchmark::kMillisecond);

void BM_HtmlExport(benchmark::State& state) {
  TRevUvarorEvur grid(nullptr);
  FillClipboardGrid(grid);
  for (auto _ : state) benchmark::DoNotOptimize(grid.SaveToHTMLString(u""));
}
BENCHMARK(BM_HtmlExport)->Unit(benchmark::kMillisecond);

}  // namespace
