// Printing a grid of 1,000 rows and five text columns into a PDF file: the
// printer's file, whose pages hold the drawing as it is (lines, fills and
// text), against the same pages put into the file as pictures of the printed
// page's 600-dot bitmap (the drawn part of each page as one image). Both
// count the pages first and then draw them; the counters give the file's
// size and its pages.
#include <benchmark/benchmark.h>
#include <cairo-pdf.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <memory>
#include <string>
#include <sys/stat.h>

#include "bench/grid_bench_cells.h"
#include "grid/control/core/grid_control.h"
#include "grid/settings/print_settings.h"
#include "platform/backend/offscreen/test_driver.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/device_context.h"
#include "platform/graphics/printing/printer.h"
#include "platform/ui/components/form.h"

namespace {

constexpr int32_t kRows = 1000;
constexpr int32_t kCols = 5;

struct PrintedGrid {
  PrintedGrid() {
    form.reset(MakeForm<TForm>(nullptr));
    grid = new TRevUvarorEvur(form.get());
    grid->SetParent(form.get());
    grid->SetColCount(kCols);
    grid->SetRowCount(kRows);
    const auto& texts = grid_bench::Texts();
    for (int32_t r = 1; r < kRows; ++r)
      for (int32_t c = 1; c < kCols; ++c) grid->SetCells(c, r, texts[static_cast<size_t>(r * 7 + c) % 1000]);
    grid->PrintSettings()->SetBorders(pbSingle);
  }
  ~PrintedGrid() { unlink(file.c_str()); }
  int64_t FileSize() const {
    struct stat status {};
    return stat(file.c_str(), &status) == 0 ? int64_t(status.st_size) : -1;
  }
  TTestDriver driver;
  std::unique_ptr<TForm> form;
  TRevUvarorEvur* grid = nullptr;
  std::string file = "/tmp/velmora_printed_grid_" + std::to_string(getpid()) + ".pdf";
};

void BM_PrintedGridPdf(benchmark::State& state) {
  PrintedGrid bench;
  Printer()->SetFileName(Utf8ToString(bench.file));
  Printer()->SetFileChooser(nullptr);
  int32_t pages = 0;
  bench.grid->OnPrintStart = [&](TObject*, int32_t count, int32_t&, int32_t&) { pages = count; };
  for (auto _ : state) bench.grid->Print();
  state.counters["pages"] = pages;
  state.counters["bytes"] = double(bench.FileSize());
}
BENCHMARK(BM_PrintedGridPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

// The drawn part of a 600-dot page bitmap as one image on a PDF page.
void ShipPicture(cairo_surface_t* pdf, TBitmap& page) {
  cairo_surface_t* surface = page.Canvas()->Handle()->Surface();
  cairo_surface_flush(surface);
  const int32_t width = page.Width(), height = page.Height();
  const int32_t stride = cairo_image_surface_get_stride(surface);
  const uint8_t* data = cairo_image_surface_get_data(surface);
  TRect area{width, height, 0, 0};
  for (int32_t y = 0; y < height; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * size_t(stride));
    int32_t left = 0, right = width;
    while (left < width && row[left] == 0xFFFFFFFFu) ++left;
    if (left == width) continue;
    while (row[right - 1] == 0xFFFFFFFFu) --right;
    area = {std::min(area.Left, left), std::min(area.Top, y), std::max(area.Right, right), y + 1};
  }
  cairo_t* cr = cairo_create(pdf);
  if (area.Left < area.Right) {
    cairo_scale(cr, 72.0 / TPrinter::kDotsPerInch, 72.0 / TPrinter::kDotsPerInch);
    cairo_surface_t* part = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, area.Width(), area.Height());
    cairo_t* copy = cairo_create(part);
    cairo_set_source_surface(copy, surface, -area.Left, -area.Top);
    cairo_set_operator(copy, CAIRO_OPERATOR_SOURCE);
    cairo_paint(copy);
    cairo_destroy(copy);
    cairo_set_source_surface(cr, part, area.Left, area.Top);
    cairo_paint(cr);
    cairo_surface_destroy(part);
  }
  cairo_show_page(cr);
  cairo_destroy(cr);
  // The next page starts white, whatever the canvas's mapping.
  cairo_t* clear = cairo_create(surface);
  cairo_set_source_rgb(clear, 1, 1, 1);
  cairo_paint(clear);
  cairo_destroy(clear);
  cairo_surface_mark_dirty(surface);
}

void BM_PrintedGridPicturePages(benchmark::State& state) {
  PrintedGrid bench;
  TBitmap page;
  const int32_t width = Printer()->PageWidth(), height = Printer()->PageHeight();
  page.SetSize(width, height);
  page.Canvas()->Brush()->SetColor(clWhite);
  page.Canvas()->FillRect({0, 0, width, height});
  page.Canvas()->Handle()->Dpi = TPrinter::kDotsPerInch;
  int32_t pages = 0;
  for (auto _ : state) {
    const double points = 72.0 / TPrinter::kDotsPerInch;
    cairo_surface_t* pdf = cairo_pdf_surface_create(bench.file.c_str(), width * points, height * points);
    // A page is finished when the next one starts.
    bench.grid->OnPrintPage = [&](TObject*, TCanvas*, int32_t number, int32_t, int32_t) {
      if (number > 1) ShipPicture(pdf, page);
    };
    TCanvas* canvas = page.Canvas();
    bench.grid->FPrintRect = {0, 0, kCols - 1, kRows - 1};
    bench.grid->PrevRect = {0, 0, 254 * width / TPrinter::kDotsPerInch, 254 * height / TPrinter::kDotsPerInch};
    bench.grid->PrintPageFrom = 1;
    bench.grid->PrintPageTo = std::numeric_limits<int32_t>::max();
    pages = bench.grid->PrintPages(canvas, pmPrinterCount, false, 0);
    bench.grid->PrintPageTo = pages;
    SetMapMode(canvas->Handle(), MM_TEXT);
    bench.grid->PrintPages(canvas, pmPrinterDraw, false, pages);
    SetMapMode(canvas->Handle(), MM_TEXT);
    ShipPicture(pdf, page);
    cairo_surface_destroy(pdf);
    bench.grid->OnPrintPage = nullptr;
  }
  state.counters["pages"] = pages;
  state.counters["bytes"] = double(bench.FileSize());
}
BENCHMARK(BM_PrintedGridPicturePages)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
