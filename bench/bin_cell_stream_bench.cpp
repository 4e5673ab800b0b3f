// The binary cell stream and the workbook's sheet switch on 100,000 cells:
// 10,000 rows of ten columns, a third of the cells with properties and one
// cell in fifty with a progress graphic; and the stream of 100,000 short
// cells with texts only (bytes_per_cell: the stream's size per cell).
#include <benchmark/benchmark.h>

#include <memory>

#include "grid/control/core/grid_control.h"
#include "grid/workbook/grid_workbook.h"
#include "platform/rtl/memory_stream.h"
#include "platform/rtl/number_format.h"

namespace {

constexpr int32_t kCols = 10, kRows = 10000;

void Fill(TRevUvarorEvur& grid, bool withObjects = true) {
  grid.SetColCount(kCols);
  grid.SetRowCount(kRows);
  for (int32_t r = 0; r < kRows; ++r)
    for (int32_t c = 0; c < kCols; ++c) {
      const int32_t n = r * kCols + c;
      grid.SetCells(c, r, IntToStr(n));
      if (!withObjects) continue;
      if (n % 3 == 0) grid.CellProperties(c, r)->SetBrushColor(n & 0xFFFFFF);
      if (n % 50 == 0) {
        TCellGraphic* graphic = grid.CreateCellGraphic(c, r);
        graphic->SetCellType(ctProgress);
        graphic->SetCellValue(n % 100);
      }
    }
}

void WriteStream(benchmark::State& state, bool withObjects) {
  TRevUvarorEvur grid(nullptr);
  Fill(grid, withObjects);
  int64_t size = 0;
  for (auto _ : state) {
    TMemoryStream stream;
    grid.SaveToBinStream(&stream);
    size = stream.Size();
  }
  state.counters["cells/s"] = benchmark::Counter(double(kCols) * kRows, benchmark::Counter::kIsIterationInvariantRate);
  state.counters["bytes_per_cell"] = double(size) / (double(kCols) * kRows);
}

void ReadStream(benchmark::State& state, bool withObjects) {
  TRevUvarorEvur source(nullptr);
  Fill(source, withObjects);
  TMemoryStream stream;
  source.SaveToBinStream(&stream);
  TRevUvarorEvur grid(nullptr);
  for (auto _ : state) {
    stream.SetPosition(0);
    grid.LoadFromBinStream(&stream);
  }
  state.counters["cells/s"] = benchmark::Counter(double(kCols) * kRows, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_WriteBinCellStream(benchmark::State& state) { WriteStream(state, true); }
BENCHMARK(BM_WriteBinCellStream)->Unit(benchmark::kMillisecond);

void BM_ReadBinCellStream(benchmark::State& state) { ReadStream(state, true); }
BENCHMARK(BM_ReadBinCellStream)->Unit(benchmark::kMillisecond);

void BM_WriteBinCellStreamShortTexts(benchmark::State& state) { WriteStream(state, false); }
BENCHMARK(BM_WriteBinCellStreamShortTexts)->Unit(benchmark::kMillisecond);

void BM_ReadBinCellStreamShortTexts(benchmark::State& state) { ReadStream(state, false); }
BENCHMARK(BM_ReadBinCellStreamShortTexts)->Unit(benchmark::kMillisecond);

// One switch stores the shown sheet and loads the other.
void BM_WorkbookSheetSwitch(benchmark::State& state) {
  TDazGridWorkbook book(nullptr);
  Fill(*book.Grid());
  book.SetActiveSheet(1);
  Fill(*book.Grid());
  int32_t next = 0;
  for (auto _ : state) {
    book.SetActiveSheet(next);
    next = 1 - next;
  }
}
BENCHMARK(BM_WorkbookSheetSwitch)->Unit(benchmark::kMillisecond);

}  // namespace
