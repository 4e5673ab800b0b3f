// Painting one full screen of grid cells into an offscreen bitmap: about 800
// visible cells in mixed looks (gradient headers, bands, borders, check
// boxes, a modified-row bar, a background gradient beside the cells) of a
// 100-row and of a 1,000,000-row grid; both should cost the same. A second
// benchmark adds progress bars, buttons, ratings and shapes.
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
#include "platform/ui/components/form.h"
#include "rendering/drawing/cell_shapes.h"

namespace {

constexpr int32_t kPaintWidth = 1620;  // 25 columns of 64 pixels
constexpr int32_t kPaintHeight = 820;  // 33 rows of 24 pixels (+ lines)
constexpr int32_t kPaintCols = 26;     // one more than fits: the grid runs on to the right

// A grid of the given rows on a shown form, filled for one screen with texts
// in mixed looks; with graphics, most rows also carry a levelled progress
// bar, a button, a star rating and a shape.
struct PaintScreen {
  TTestDriver driver;
  std::unique_ptr<TForm> form;
  TRevUvarorEvur* grid = nullptr;

  PaintScreen(int32_t rows, bool graphics) : form(MakeForm<TForm>(nullptr)) {
    form->SetBounds(0, 0, kPaintWidth + 20, kPaintHeight + 40);
    grid = new TRevUvarorEvur(form.get());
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
      if (!graphics) continue;
      grid->AddDazProgress(4, r, 0, 40);
      grid->SetInts(4, r, r);
      grid->AddButton(6, r, 50, 18, u"Count", haLeft, vaCenter);
      grid->AddRating(8, r, 5, clRed, clSilver);
      grid->SetFloats(8, r, (r % 11) / 2.0);
      grid->AddShape(10, r, TCellShape(r % 3), clYellow, clNavy, haLeft, vaTop);
    }
    grid->OnGetCellBorder = [](TObject*, int32_t ARow, int32_t ACol, TPen* pen, TCellBorders& borders) {
      if ((ARow + ACol) % 7 != 0) return;
      pen->SetColor(clNavy);
      borders = {cbLeft, cbBottom};
    };
    form->Show();
    driver.RunUntilIdle();
  }
};

void PaintRepeatedly(benchmark::State& state, bool graphics) {
  PaintScreen screen(static_cast<int32_t>(state.range(0)), graphics);
  TBitmap target(kPaintWidth, kPaintHeight);
  for (auto _ : state) screen.grid->PaintTo(target.Canvas()->Handle(), 0, 0);
  TRevUvarorEvur& grid = *screen.grid;
  state.counters["cells"] =
      double(grid.VisibleColCount() + grid.FixedCols()) * double(grid.VisibleRowCount() + grid.FixedRows());
}

void BM_GridCellPaintScreen(benchmark::State& state) { PaintRepeatedly(state, false); }
BENCHMARK(BM_GridCellPaintScreen)->Arg(100)->Arg(grid_bench::kRows)->Unit(benchmark::kMillisecond);

// The same screen with graphics of several kinds in its cells.
void BM_GridCellPaintScreenGraphics(benchmark::State& state) { PaintRepeatedly(state, true); }
BENCHMARK(BM_GridCellPaintScreenGraphics)->Arg(100)->Arg(grid_bench::kRows)->Unit(benchmark::kMillisecond);

}  // namespace
