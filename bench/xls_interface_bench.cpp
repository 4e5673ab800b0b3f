// Writing and reading a workbook of 100,000 cells through the spreadsheet-file
// interface: 10,000 rows of four numbers, three texts and three formulas. The
// counter "cells/s" is what scripts/compare_xls_speed.py sets beside the same
// work done by other libraries on this machine.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "platform/rtl/memory_stream.h"
#include "platform/rtl/number_format.h"
#include "platform/rtl/variant.h"
#include "xlsAdapter/interface/xls_file.h"

namespace {

constexpr int32_t kRows = 10000;
constexpr int32_t kNumberCols = 4;
constexpr int32_t kTextCols = 3;
constexpr int32_t kFormulaCols = 3;
constexpr int32_t kCols = kNumberCols + kTextCols + kFormulaCols;
constexpr int64_t kCells = int64_t{kRows} * kCols;

// Fills a new one-sheet workbook with the cells and saves it into Out.
void WriteWorkbook(TMemoryStream& Out) {
  TXLSFile file;
  file.Connect();
  file.NewFile(1);
  file.SetActiveSheet(1);
  for (int32_t row = 1; row <= kRows; ++row) {
    const String rowText = IntToStr(row);
    for (int32_t col = 1; col <= kNumberCols; ++col) file.SetCellValue(row, col, Variant(row * 0.25 + col));
    for (int32_t col = 1; col <= kTextCols; ++col)
      file.SetCellValue(row, kNumberCols + col, Variant(u"text " + rowText + u"." + IntToStr(col)));
    for (int32_t col = 1; col <= kFormulaCols; ++col)
      file.SetCellFormula(row, kNumberCols + kTextCols + col,
                          u"=A" + rowText + u"*" + IntToStr(col) + u"+B" + rowText);
  }
  file.Save(false, u"", nullptr, nullptr, &Out);
}

// Opens the workbook in Data and reads every cell's value; returns how many
// cells held something.
int64_t ReadWorkbook(TMemoryStream& Data) {
  Data.SetPosition(0);
  TXLSFile file;
  file.Connect();
  file.LoadFromStream(Data);
  file.SetActiveSheet(1);
  int64_t filled = 0;
  for (int32_t row = 1; row <= kRows; ++row)
    for (int32_t col = 1; col <= kCols; ++col)
      if (!VarIsEmpty(file.GetCellValue(row, col))) ++filled;
  return filled;
}

void BM_XlsInterfaceWrite(benchmark::State& state) {
  for (auto _ : state) {
    TMemoryStream out;
    WriteWorkbook(out);
    benchmark::DoNotOptimize(out.Size());
  }
  state.counters["cells/s"] = benchmark::Counter(double(kCells), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_XlsInterfaceWrite)->Unit(benchmark::kMillisecond);

void BM_XlsInterfaceRead(benchmark::State& state) {
  TMemoryStream data;
  WriteWorkbook(data);
  for (auto _ : state) {
    const int64_t filled = ReadWorkbook(data);
    if (filled != kCells) state.SkipWithError("cells lost between writing and reading");
    benchmark::DoNotOptimize(filled);
  }
  state.counters["cells/s"] = benchmark::Counter(double(kCells), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_XlsInterfaceRead)->Unit(benchmark::kMillisecond);

}  // namespace
