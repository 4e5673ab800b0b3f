// Painting one full screen of grid cells into an offscreen bitmap: about 800
// visible cells in mixed looks (gradient headers, bands, borders, check
// boxes, a modified-row bar, a background gradient beside the cells) of a
// 100-row and of a 1,000,000-row grid; both should cost the same.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/grid_bench_cells.h"
#include "grid/control/core/grid_control.h"
#include "grid/options/background.h"
#include "grid/options/bands.h"
#include "grid/options/show_modified.h"
#include "platform/backend/offscreen/test_driver.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/graphics_objects.h"
#include "platform/ui/form.h"

namespace {

constexpr int32_t kPaintWidth = 1620;  // 25 columns of 64 pixels
constexpr int32_t kPaintHeight = 820;  // 33 rows of 24 pixels (+ lines)
constexpr int32_t kPaintCols = 26;     // one more than fits: the grid runs on to the right

void BM_GridCellPaintScreen(benchmark::State& state) {
  const auto rows = static_cast<int32_t>(state.range(0));
  TTestDriver driver;
  std::unique_ptr<TForm> form(MakeForm<TForm>(nullptr));
  form->SetBounds(0, 0, kPaintWidth + 20, kPaintHeight + 40);
  auto* grid = new TRevUvarorEvur(form.get());
  grid->SetParent(form.get());
  grid->SetBounds(0, 0, kPaintWidth, kPaintHeight);
  grid->SetColCount(kPaintCols);
  grid->SetRowCount(rows);
  grid->SetLook(glOffice2007);
  grid->Bands()->SetActive(true);
  grid->BackGround()->SetDisplay(bdGradientVert);
  grid->BackGround()->SetColor(0xF0F0F0);
  grid->BackGround()->SetColorTo(0xC0C0C0);
  grid->ShowModified()->SetEnabled(true);
  const auto& texts = grid_bench::Texts();
  const int32_t filled = rows < 40 ? rows : 40;
  for (int32_t r = 1; r < filled; ++r) {
    for (int32_t c = 1; c < kPaintCols; ++c)
      grid->SetCells(c, r, texts[static_cast<size_t>(r * kPaintCols + c) % 1000]);
    grid->AddCheckBox(2, r, r % 2 == 0, false);
    if (r % 5 == 0) grid->SetRowModified(r, true);
  }
  grid->OnGetCellBorder = [](TObject*, int32_t ARow, int32_t ACol, TPen* pen, TCellBorders& borders) {
    if ((ARow + ACol) % 7 != 0) return;
    pen->SetColor(clNavy);
    borders = {cbLeft, cbBottom};
  };
  form->Show();
  driver.RunUntilIdle();
  TBitmap target(kPaintWidth, kPaintHeight);
  for (auto _ : state) grid->PaintTo(target.Canvas()->Handle(), 0, 0);
  state.counters["cells"] =
      double(grid->VisibleColCount() + grid->FixedCols()) * double(grid->VisibleRowCount() + grid->FixedRows());
}
BENCHMARK(BM_GridCellPaintScreen)->Arg(100)->Arg(grid_bench::kRows)->Unit(benchmark::kMillisecond);

}  // namespace
