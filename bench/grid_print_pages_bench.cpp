// The print engine on a 100,000-row grid of five text columns: counting its
// pages (a whole layout without drawing, goal 2 s) and drawing one page of
// it as a preview onto an A4 page bitmap (goal 100 ms).
#include <benchmark/benchmark.h>

#include <limits>
#include <memory>

#include "bench/grid_bench_cells.h"
#include "grid/control/core/grid_control.h"
#include "grid/settings/print_settings.h"
#include "platform/backend/offscreen/test_driver.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/device_context.h"
#include "platform/ui/components/form.h"

namespace {

constexpr int32_t kPrintRows = 100000;
constexpr int32_t kPrintCols = 5;
// A4 at 96 dots per inch.
constexpr int32_t kPageWidth = 794, kPageHeight = 1123;

struct PrintBenchGrid {
  PrintBenchGrid() {
    form.reset(MakeForm<TForm>(nullptr));
    grid = new TRevUvarorEvur(form.get());
    grid->SetParent(form.get());
    grid->SetColCount(kPrintCols);
    grid->SetRowCount(kPrintRows);
    const auto& texts = grid_bench::Texts();
    for (int32_t r = 1; r < kPrintRows; ++r)
      for (int32_t c = 1; c < kPrintCols; ++c) grid->SetCells(c, r, texts[static_cast<size_t>(r * 7 + c) % 1000]);
    grid->PrintSettings()->SetBorders(pbSingle);
    page.SetSize(kPageWidth, kPageHeight);
  }
  TTestDriver driver;
  std::unique_ptr<TForm> form;
  TRevUvarorEvur* grid = nullptr;
  TBitmap page;
};

void BM_GridPrintCountPages(benchmark::State& state) {
  PrintBenchGrid bench;
  TCanvas* canvas = bench.page.Canvas();
  int32_t pages = 0;
  for (auto _ : state) {
    SetMapMode(canvas->Handle(), MM_LOMETRIC);
    bench.grid->FPrintRect = {0, 0, kPrintCols - 1, kPrintRows - 1};
    bench.grid->PrevRect = {0, 0, kPageWidth, kPageHeight};
    bench.grid->PrintPageFrom = 1;
    bench.grid->PrintPageTo = std::numeric_limits<int32_t>::max();
    pages = bench.grid->PrintPages(canvas, pmPreviewCount, false, 0);
    SetMapMode(canvas->Handle(), MM_TEXT);
  }
  state.counters["pages"] = pages;
}
BENCHMARK(BM_GridPrintCountPages)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_GridPrintPreviewOnePage(benchmark::State& state) {
  PrintBenchGrid bench;
  bench.grid->SetFastPrint(true);  // the page alone, without the counting pass
  bench.grid->SetPreviewPage(1);
  for (auto _ : state) bench.grid->PrintPreview(bench.page.Canvas(), {0, 0, kPageWidth, kPageHeight});
}
BENCHMARK(BM_GridPrintPreviewOnePage)->Unit(benchmark::kMillisecond);

}  // namespace
