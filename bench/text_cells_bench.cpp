// Text in grid cells on a 640 x 480 bitmap: a screen of 30 rows by 8 columns,
// each cell measured and then drawn clipped to its rectangle, as a grid paints
// them; Latin cells, and Arabic and mixed cells read right to left.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/graphics/device_context.h"
#include "platform/graphics/fonts.h"
#include "platform/graphics/gdi_objects.h"
#include "platform/graphics/text_out.h"

namespace {

constexpr int32_t kRows = 30, kCols = 8, kCellWidth = 80, kCellHeight = 16;

class CellScreen {
 public:
  CellScreen() {
    FBitmap = CreateBitmap(kCols * kCellWidth, kRows * kCellHeight, 1, 32, nullptr);
    FDC = CreateCompatibleDC(nullptr);
    FPrevious = SelectObject(FDC, FBitmap);
    LOGFONTW log;
    log.lfHeight = -11;
    SetFaceName(log, u"Tahoma");
    FFont = CreateFontIndirect(log);
    FPreviousFont = SelectObject(FDC, FFont);
  }
  ~CellScreen() {
    SelectObject(FDC, FPreviousFont);
    DeleteObject(FFont);
    SelectObject(FDC, FPrevious);
    DeleteDC(FDC);
    DeleteObject(FBitmap);
  }
  // Every cell: its text measured, then drawn right-aligned and clipped.
  void Paint(const String& text, uint32_t options) {
    for (int32_t row = 0; row < kRows; ++row)
      for (int32_t col = 0; col < kCols; ++col) {
        TRect cell{col * kCellWidth, row * kCellHeight, (col + 1) * kCellWidth, (row + 1) * kCellHeight};
        TSize size;
        GetTextExtentPoint32(FDC, text.data(), int32_t(text.size()), &size);
        ExtTextOut(FDC, cell.Right - 2 - size.cx, cell.Top + 2, options | ETO_CLIPPED | ETO_OPAQUE, &cell, text.data(),
                   uint32_t(text.size()), nullptr);
      }
  }

 private:
  HBITMAP FBitmap;
  HDC FDC;
  HGDIOBJ FPrevious;
  HFONT FFont;
  HGDIOBJ FPreviousFont;
};

void BM_TextCellsLatin(benchmark::State& state) {
  CellScreen screen;
  for (auto _ : state) screen.Paint(u"Weir 12.5 m", 0);
}
BENCHMARK(BM_TextCellsLatin)->Unit(benchmark::kMillisecond);

void BM_TextCellsArabic(benchmark::State& state) {
  CellScreen screen;
  for (auto _ : state) screen.Paint(u"\u0633\u0644\u0627\u0645 \u0639\u0644\u064A\u0643\u0645", ETO_RTLREADING);
}
BENCHMARK(BM_TextCellsArabic)->Unit(benchmark::kMillisecond);

void BM_TextCellsMixed(benchmark::State& state) {
  CellScreen screen;
  for (auto _ : state) screen.Paint(u"Weir \u0633\u0644\u0627\u0645 12", ETO_RTLREADING);
}
BENCHMARK(BM_TextCellsMixed)->Unit(benchmark::kMillisecond);

}  // namespace
