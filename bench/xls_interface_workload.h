#pragma once
// The workbook the spreadsheet engine's speed is measured on: one sheet of
// 10,000 rows of four numbers, three texts and three formulas (100,000
// cells), written through the spreadsheet-file interface and read back cell
// by cell. scripts/compare_xls_speed.py has other libraries do the same work.
#include <cstdint>

#include "platform/rtl/memory_stream.h"
#include "platform/rtl/number_format.h"
#include "platform/rtl/variant.h"
#include "xlsAdapter/interface/xls_file.h"

namespace xls_workload {

constexpr int32_t kRows = 10000;
constexpr int32_t kNumberCols = 4;
constexpr int32_t kTextCols = 3;
constexpr int32_t kFormulaCols = 3;
constexpr int32_t kCols = kNumberCols + kTextCols + kFormulaCols;
constexpr int64_t kCells = int64_t{kRows} * kCols;

// Fills a new one-sheet workbook with the cells and saves it into Out.
inline void WriteWorkbook(TStream& Out) {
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
      file.SetCellFormula(row, kNumberCols + kTextCols + col, u"=A" + rowText + u"*" + IntToStr(col) + u"+B" + rowText);
  }
  file.Save(false, u"", nullptr, nullptr, &Out);
}

// Opens the workbook in Data into File, its first sheet active.
inline void OpenWorkbook(TXLSFile& File, TStream& Data) {
  Data.SetPosition(0);
  File.Connect();
  File.LoadFromStream(Data);
  File.SetActiveSheet(1);
}

// Reads every cell's value of the active sheet; returns how many cells held
// something.
inline int64_t CountFilledCells(TXLSFile& File) {
  int64_t filled = 0;
  for (int32_t row = 1; row <= kRows; ++row)
    for (int32_t col = 1; col <= kCols; ++col)
      if (!VarIsEmpty(File.GetCellValue(row, col))) ++filled;
  return filled;
}

// Opens the workbook in Data and reads every cell's value; returns how many
// cells held something.
inline int64_t ReadWorkbook(TStream& Data) {
  TXLSFile file;
  OpenWorkbook(file, Data);
  return CountFilledCells(file);
}

}  // namespace xls_workload
