// The spreadsheet export of a workbook control with two sheets of 50,000 rows
// x 10 columns (100,000 x 10 cells, as a sheet holds at most 65,536 rows):
// numbers, decimals, dates and texts, every seventh row in one of twenty
// colours that the file's palette takes on. Target: at most 3 s per export.
// About half of it is the workbook control storing and loading its sheets
// through their binary cell streams; BM_ExcelExportOneGrid shows the export
// of one sheet's grid alone.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "grid/control/core/grid_control.h"
#include "grid/excelio/grid_excel_io.h"
#include "grid/workbook/grid_workbook.h"
#include "platform/rtl/number_format.h"

namespace {

constexpr int32_t kSheets = 2;
constexpr int32_t kRowsPerSheet = 50000;
constexpr int32_t kCols = 10;
constexpr int32_t kColours = 20;

String ExportCellText(int32_t col, int32_t row) {
  switch ((row + col) % 4) {
    case 0: return IntToStr(row * 37 % 100003);
    case 1: return IntToStr(row % 1000) + u"." + IntToStr(col);
    case 2: return IntToStr(1 + row % 12) + u"/" + IntToStr(1 + col) + u"/20" + IntToStr(10 + row % 15);
    default: return u"Brown trout " + IntToStr(row % 89);
  }
}

void FillSheet(TRevUvarorEvur& grid) {
  grid.SetColCount(kCols + 1);
  grid.SetRowCount(kRowsPerSheet + 1);
  for (int32_t r = 1; r <= kRowsPerSheet; ++r) {
    for (int32_t c = 1; c <= kCols; ++c) grid.SetCells(c, r, ExportCellText(c, r));
    if (r % 7 == 0) grid.SetColors(1 + r % kCols, r, static_cast<TColor>(0x102030 + (r / 7 % kColours) * 0x030507));
  }
}

void BM_ExcelExportTwoSheets(benchmark::State& state) {
  TDazGridWorkbook book(nullptr);
  book.Sheets()->Clear();
  for (int32_t i = 0; i < kSheets; ++i) {
    book.Sheets()->Add();
    book.Sheets()->Items(i)->SetName(u"Reach " + IntToStr(i + 1));
    book.SetActiveSheet(i);
    FillSheet(*book.Grid());
  }
  TDazGridExcelIO io(nullptr);
  io.SetDazGridWorkbook(&book);
  io.Options()->SetExportOverwrite(omAlways);
  io.Options()->SetUseExcelStandardColorPalette(false);
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "velmora-export-bench.xls";
  for (auto _ : state) io.XLSExport(file.u16string());
  std::filesystem::remove(file);
  state.counters["cells"] = double(kSheets) * kRowsPerSheet * kCols;
}
BENCHMARK(BM_ExcelExportTwoSheets)->Unit(benchmark::kMillisecond)->Iterations(3);

// One sheet's grid alone, without the workbook control's sheet switching.
void BM_ExcelExportOneGrid(benchmark::State& state) {
  TRevUvarorEvur grid(nullptr);
  FillSheet(grid);
  TDazGridExcelIO io(nullptr);
  io.SetRevUvarorEvur(&grid);
  io.Options()->SetExportOverwrite(omAlways);
  io.Options()->SetUseExcelStandardColorPalette(false);
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "velmora-export-bench-grid.xls";
  for (auto _ : state) io.XLSExport(file.u16string());
  std::filesystem::remove(file);
  state.counters["cells"] = double(kRowsPerSheet) * kCols;
}
BENCHMARK(BM_ExcelExportOneGrid)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
