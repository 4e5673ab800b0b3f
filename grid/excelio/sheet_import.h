#pragma once
// Reading the active sheet of an open spreadsheet file into a grid, step by
// step: zoom, orientation, grid size, default and individual sizes, pictures,
// row formats, merged ranges, locked cells, fonts, fills, rotation,
// alignment, formulas, display texts or typed values, comments and outline
// nodes, as the import settings ask.
#include <cstdint>
#include <functional>

class TExcelFile;
class TRevUvarorEvur;
class TDSGIOOptions;

struct TSheetImportSettings {
  const TDSGIOOptions* Options = nullptr;
  bool AutoResizeGrid = true;
  bool UseUnicode = false;
  int32_t GridStartCol = 1;
  int32_t GridStartRow = 1;
  int32_t XlsStartCol = 1;
  int32_t XlsStartRow = 1;
  bool ZoomSaved = true;
  int32_t Zoom = 100;
  // After each file row: the row and the last row, both counted from XlsStartRow.
  std::function<void(int32_t RowNum, int32_t RowTot)> Progress;
};

// The grid's update bracket closes also when a step fails.
void ImportSheetIntoGrid(TExcelFile& File, TRevUvarorEvur& Grid, const TSheetImportSettings& Settings);
