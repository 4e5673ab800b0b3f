#pragma once
// The formats of a sheet's cells as the grid reads them while importing or
// exporting: a cell's own format, else its row's, else its column's, else the
// default one. A format keeps its index in the file's list while a sheet is
// read or written, so each index is read from the file once: a sheet of a
// million cells shares a handful of formats.
#include <cstdint>
#include <unordered_map>

#include "xlsAdapter/interface_types.h"

class TExcelFile;

class TSheetFormats {
 public:
  explicit TSheetFormats(TExcelFile& File) : FFile(File) {}

  const TRazFormat& At(int32_t index);
  const TRazFormat& OfCell(int32_t r, int32_t c);

 private:
  TExcelFile& FFile;
  std::unordered_map<int32_t, TRazFormat> FFormats;
};
