#pragma once
// Writing one grid into the active sheet of an open spreadsheet file: print
// settings, outline and grid-line options, row heights and column widths,
// then per cell its value or formula with its font, fill, borders,
// alignment, rotation, merged range, picture and comment, and the outline
// levels of the grid's nodes, as the export settings ask.
#include <cstdint>
#include <functional>

#include "grid/excelio/sheet_export_events.h"

class TExcelFile;
class TRevUvarorEvur;
class TDSGIOOptions;

struct TSheetExportSettings {
  const TDSGIOOptions* Options = nullptr;
  bool UseUnicode = false;
  int32_t GridStartCol = 1;
  int32_t GridStartRow = 1;
  int32_t XlsStartCol = 1;
  int32_t XlsStartRow = 1;
  String DateFormat;
  String TimeFormat;
  TRazGetCellFormulaEvent OnGetCellFormula;
  TRazFormatCellGenericEvent OnCellFormat;
  TExportColumnFormatEvent OnExportColumnFormat;
  TRazFormatCellEvent OnDateTimeFormat;
  TGetCommentBoxSizeEvent OnGetCommentBoxSize;
  // After each cell: the grid row and the last row, both counted from GridStartRow.
  std::function<void(int32_t RowNum, int32_t RowTot)> Progress;
};

void ExportGridIntoSheet(TExcelFile& File, TRevUvarorEvur& Grid, const TSheetExportSettings& Settings);
