// TXLSFile: cells, values, formats, fonts, palette, merged ranges and the
// workbook options of the active sheet. The interface counts rows, columns and
// sheets from 1; the model from 0.
#include <algorithm>

#include "xlsAdapter/formatting/format_records.h"
#include "xlsAdapter/sheets/sheet_settings.h"
#include "xlsAdapter/sheets/workbook.h"
#include "xlsAdapter/sheets/worksheet.h"
#include "xlsAdapter/interface/xls_file.h"

namespace {

constexpr int32_t PaletteSize = 56;

// Works in place. The floor of 0 matters when delta is -1: a run already at 0 would otherwise
// become -1 and wrap to 65535 in the 16-bit field.
void ShiftRuns(TRTFRunList& runs, int32_t delta) {
  for (TRTFRun& run : runs) run.FirstChar = static_cast<uint16_t>(std::max(0, run.FirstChar + delta));
}

TXlsCellRange OneBased(const TXlsCellRange& range) {
  return {range.Left + 1, range.Top + 1, range.Right + 1, range.Bottom + 1};
}

// The cells of a 1-based row in column order, or nil when it has none. A
// file may store a row's cells in another order, which the list keeps until
// a cell is first looked up: positions are read in column order either way.
TCellRecordList* RowCells(TWorkSheet* sheet, int32_t Row) {
  if (!sheet) return nullptr;
  const TCellList& cells = sheet->Cells().CellList();
  // The range test has to come before Items, which is handed the 0-based row.
  if (Row < 1 || Row > cells.Count()) return nullptr;
  TCellRecordList* rowCells = cells.Items(Row - 1);
  if (!rowCells || rowCells->Count() == 0) return nullptr;
  // This sorts the sheet's own list, not a copy, so even a read such as ColIndexCount can reorder
  // the stored cells of a row.
  if (!rowCells->Sorted()) rowCells->Sort();
  return rowCells;
}

// The list position of an interface font index: an index outside the list
// names font 0; -1 for index 4, which names no font.
int32_t FontPosition(int32_t index, int32_t count) {
  // Index 4 is skipped in the numbering, so indexes above it lie one past their list position.
  // With 5 fonts, index 3 gives position 3, index 5 gives position 4, and index 6 gives 5, which
  // is outside the list and falls back to 0.
  if (index == 4) return -1;
  const int32_t position = index > 4 ? index - 1 : index;
  return position >= 0 && position < count ? position : 0;
}

}  // namespace

// Values and formulas.

Variant TXLSFile::GetCellValue(int32_t aRow, int32_t aCol) { return GetCellData(aRow, aCol - FirstColumn - 1); }

// The column is turned into an offset from FirstColumn, and the callee adds FirstColumn back, so
// the bounds cancel out. With FirstColumn 2, column 5 becomes offset 2 and then model column 4,
// the same as without bounds.
void TXLSFile::SetCellValue(int32_t aRow, int32_t aCol, const Variant& Value) {
  AssignCellData(aRow, aCol - FirstColumn - 1, Value);
}

TXlsCellValue TXLSFile::GetCellValueX(int32_t aRow, int32_t aCol) {
  return GetCellDataX(aRow, aCol - FirstColumn - 1);
}

void TXLSFile::SetCellValueX(int32_t aRow, int32_t aCol, const TXlsCellValue& Value) {
  AssignCellDataX(aRow, aCol - FirstColumn - 1, Value);
}

// Formulas are addressed directly by row and column and do not pass through the column bounds.
// Without an active worksheet the result is an empty string.
String TXLSFile::GetCellFormula(int32_t aRow, int32_t aCol) {
  TWorkSheet* sheet = ActiveWorkSheet();
  return sheet ? sheet->Cells().CellList().Formula(aRow - 1, aCol - 1) : String();
}

void TXLSFile::SetCellFormula(int32_t aRow, int32_t aCol, const String& Value) {
  TWorkSheet* sheet = ActiveWorkSheet();
  if (!sheet) return;
  sheet->Cells().CellList().SetFormula(aRow - 1, aCol - 1, Value);
  IsFileModified = true;
}

// The workbook's date base goes along with the value, because the serial number of a date depends
// on it.
void TXLSFile::SetCellFormulaX(int32_t aRow, int32_t aCol, const String& Formula, const Variant& Value) {
  if (TWorkSheet* sheet = ActiveWorkSheet())
    sheet->Cells().CellList().AssignFormulaX(aRow - 1, aCol - 1, Formula, Value, Options1904Dates());
}

// Run positions count characters from 1 here and from 0 in GetCellDataX2, hence the shift after
// reading. AssignCellValueX2 undoes it, so runs read here can be written back unchanged.
void TXLSFile::GetCellValueX2(int32_t aRow, int32_t aCol, TXlsCellValue& v, TRTFRunList& RTFRuns) {
  GetCellDataX2(aRow, aCol - FirstColumn - 1, v, RTFRuns);
  ShiftRuns(RTFRuns, 1);
}

void TXLSFile::AssignCellValueX2(int32_t aRow, int32_t aCol, const TXlsCellValue& Value,
                                 const TRTFRunList& RTFRuns) {
  // The shift is made on a copy, as the caller's list is const. A run given as 1 is stored as 0,
  // and one given as 0 stays 0.
  TRTFRunList runs = RTFRuns;
  ShiftRuns(runs, -1);
  AssignCellDataX2(aRow, aCol - FirstColumn - 1, Value, runs);
}

// Cell data inside the column bounds.

void TXLSFile::SetBounds(int32_t aRangePos) {
  // aRangePos is the position of a defined name, counted from 1. The columns taken from it stay in
  // force for CellCount and the cell data methods until the next call.
  TNameRecord* name = GetTWorkbook().Globals().NameList().Items(aRangePos - 1);
  FirstColumn = name->GetC1();
  LastColumn = name->GetC2();
}

// Gives the width of the bounds, not the number of filled cells: columns 2 to 4 give 3 for each
// row up to the last one in the row list, and 0 beyond it.
int32_t TXLSFile::CellCount(int32_t aRow) {
  TWorkSheet* sheet = ActiveWorkSheet();
  if (!sheet || aRow > sheet->Cells().RowList().Count()) return 0;
  return LastColumn - FirstColumn + 1;
}

// The row counts from 1, but aColOffset counts from 0 at FirstColumn. It is not held to LastColumn
// and may be negative, which GetCellValue needs for columns left of the bounds: with FirstColumn
// 2, column 1 arrives as -2 and reads model column 0.
Variant TXLSFile::GetCellData(int32_t aRow, int32_t aColOffset) {
  TWorkSheet* sheet = ActiveWorkSheet();
  return sheet ? sheet->Cells().CellList().CellValue(aRow - 1, FirstColumn + aColOffset) : Variant();
}

// The rich text runs are read and dropped; use GetCellDataX2 to keep them.
TXlsCellValue TXLSFile::GetCellDataX(int32_t aRow, int32_t aColOffset) {
  TXlsCellValue value;
  TRTFRunList runs;
  GetCellDataX2(aRow, aColOffset, value, runs);
  return value;
}

void TXLSFile::GetCellDataX2(int32_t aRow, int32_t aColOffset, TXlsCellValue& v, TRTFRunList& RTFRuns) {
  // Both outputs are reset first, so a caller reusing its variables gets an empty value, not the
  // previous cell's, when there is no active worksheet.
  v = TXlsCellValue();
  RTFRuns.clear();
  if (TWorkSheet* sheet = ActiveWorkSheet())
    sheet->Cells().CellList().GetValueX2(aRow - 1, FirstColumn + aColOffset, v, RTFRuns);
}

void TXLSFile::AssignCellData(int32_t aRow, int32_t aColOffset, const Variant& Value) {
  const TXlsCellValue value{Value};
  AssignCellDataX2(aRow, aColOffset, value, {});
}

void TXLSFile::AssignCellDataX(int32_t aRow, int32_t aColOffset, const TXlsCellValue& Value) {
  AssignCellDataX2(aRow, aColOffset, Value, {});
}

// The other value setters all end up here, while the formula setters go to the cell list
// themselves. The file is marked as modified only once the write has returned, so an exception
// leaves the flag as it was.
void TXLSFile::AssignCellDataX2(int32_t aRow, int32_t aColOffset, const TXlsCellValue& Value,
                                const TRTFRunList& RTFRuns) {
  TWorkSheet* sheet = ActiveWorkSheet();
  if (!sheet) return;
  sheet->Cells().CellList().SetValueX2(aRow - 1, FirstColumn + aColOffset, Value, RTFRuns, Options1904Dates());
  IsFileModified = true;
}

// Rows and cells in use.

int32_t TXLSFile::MaxRow() {
  TWorkSheet* sheet = ActiveWorkSheet();
  return sheet ? sheet->Cells().RowList().Count() : 0;
}

// Goes through all rows of the cell list on each call, so a loop should keep the result instead of
// calling this as its limit.
int32_t TXLSFile::MaxCol() {
  TWorkSheet* sheet = ActiveWorkSheet();
  if (!sheet) return 0;
  const TCellList& cells = sheet->Cells().CellList();
  int32_t result = 0;
  for (int32_t row = 0; row < cells.Count(); ++row)
    if (const TCellRecordList* rowCells = cells.Items(row)) result = std::max(result, rowCells->MaxCol());
  return result;
}

bool TXLSFile::IsEmptyRow(int32_t aRow) {
  TWorkSheet* sheet = ActiveWorkSheet();
  if (!sheet) return true;
  TRowRecordList& rows = sheet->Cells().RowList();
  // A row number outside the list counts as empty, and the range test keeps it from reaching
  // HasRow. The answer comes from the row list, not from the cells.
  return !(aRow >= 1 && aRow <= rows.Count() && rows.HasRow(aRow - 1));
}

// ColIndexCount, ColByIndex and ColIndex number only the cells present in a row. With cells in
// columns 2 and 5 the count is 2, ColByIndex of 2 gives 5, and ColIndex of column 5 gives 2.
int32_t TXLSFile::ColIndexCount(int32_t Row) {
  TCellRecordList* cells = RowCells(ActiveWorkSheet(), Row);
  return cells ? cells->Count() : 0;
}

int32_t TXLSFile::ColByIndex(int32_t Row, int32_t ColIndex) {
  TCellRecordList* cells = RowCells(ActiveWorkSheet(), Row);
  // 0 is free to mean "no such cell", since real columns start at 1.
  if (!cells || ColIndex < 1 || ColIndex > cells->Count()) return 0;
  return cells->Items(ColIndex - 1)->Column() + 1;
}

int32_t TXLSFile::ColIndex(int32_t Row, int32_t Col) {
  TCellRecordList* cells = RowCells(ActiveWorkSheet(), Row);
  if (!cells) return 0;
  int32_t index = 0;
  // Whether Find met the column is not passed on, so a nonzero result does not prove that the cell
  // exists. To be sure, compare ColByIndex of the result with Col.
  cells->Find(Col - 1, index);
  return index + 1;
}

// Formats and fonts.

int32_t TXLSFile::GetCellFormat(int32_t aRow, int32_t aCol) { return GetCellValueX(aRow, aCol).XF; }

void TXLSFile::SetCellFormat(int32_t aRow, int32_t aCol, int32_t Value) {
  if (TWorkSheet* sheet = ActiveWorkSheet()) sheet->Cells().CellList().SetFormat(aRow - 1, aCol - 1, Value);
}

int32_t TXLSFile::GetColumnFormat(int32_t aColumn) {
  TWorkSheet* sheet = ActiveWorkSheet();
  // Without a worksheet this gives -1, whereas GetRowFormat gives 0, which is also a valid format
  // index.
  return sheet ? sheet->GetColFormat(aColumn - 1) : -1;
}

int32_t TXLSFile::GetRowFormat(int32_t aRow) {
  TWorkSheet* sheet = ActiveWorkSheet();
  return sheet ? sheet->GetRowFormat(aRow - 1) : 0;
}

void TXLSFile::SetColumnFormat(int32_t aColumn, int32_t Value) {
  // The column is checked before the sheet is looked up, so the check runs even when no worksheet
  // is active.
  CheckColumn(aColumn);
  if (TWorkSheet* sheet = ActiveWorkSheet()) sheet->SetColFormat(aColumn - 1, Value);
}

void TXLSFile::SetRowFormat(int32_t aRow, int32_t Value) {
  CheckRow(aRow);
  if (TWorkSheet* sheet = ActiveWorkSheet()) sheet->SetRowFormat(aRow - 1, Value);
}

int32_t TXLSFile::FormatListCount() { return GetTWorkbook().Globals().XF().Count(); }

TRazFormat TXLSFile::GetFormatList(int32_t index) {
  TWorkbookGlobals& globals = GetTWorkbook().Globals();
  if (index < 0 || index >= globals.XF().Count()) index = 0;
  return globals.XF().Items(index)->RazFormat(globals.Fonts(), globals.Formats());
}

void TXLSFile::SetFormatList(int32_t index, const TRazFormat& Value) {
  TWorkbookGlobals& globals = GetTWorkbook().Globals();
  // An index outside the list replaces format 0 and does not extend the list; AddFormat is the way
  // to get a new entry.
  if (index < 0 || index >= globals.XF().Count()) index = 0;
  globals.XF().SetItems(index, TXFRecord::CreateFromFormat(Value, globals.Fonts(), globals.Formats()));
}

int32_t TXLSFile::AddFormat(const TRazFormat& Fmt) {
  TWorkbookGlobals& globals = GetTWorkbook().Globals();
  // The record is built first because the search compares records. An equal format already in the
  // list is reused, so repeated calls with one format do not lengthen the list.
  std::unique_ptr<TXFRecord> xf = TXFRecord::CreateFromFormat(Fmt, globals.Fonts(), globals.Formats());
  int32_t index = -1;
  if (globals.XF().FindFormat(*xf, index)) return index;
  globals.XF().Add(std::move(xf));
  return globals.XF().Count() - 1;
}

// One more than the stored fonts, to make up for the unused index 4: 5 fonts have the indexes 0 to
// 3 and 5, so a loop below 6 reaches them all.
int32_t TXLSFile::FontListCount() { return GetTWorkbook().Globals().Fonts().Count() + 1; }

TRazFont TXLSFile::GetFontList(int32_t index) {
  TFontRecordList& fonts = GetTWorkbook().Globals().Fonts();
  // For index 4 FontPosition gives -1, which is raised to 0 here, so reading it returns the first
  // font.
  return fonts.Items(std::max(FontPosition(index, fonts.Count()), 0))->RazFont();
}

void TXLSFile::SetFontList(int32_t index, const TRazFont& Value) {
  TFontRecordList& fonts = GetTWorkbook().Globals().Fonts();
  const int32_t position = FontPosition(index, fonts.Count());
  // Writing to index 4 does nothing, but any other index outside the list replaces font 0.
  if (position >= 0) fonts.SetItems(position, TFontRecord::CreateFromRazFont(Value));
}

int32_t TXLSFile::AddFont(const TRazFont& Fmt) { return GetTWorkbook().Globals().Fonts().AddFont(Fmt); }

// Palette.

uint32_t TXLSFile::GetColorPalette(TColorPaletteRange Index) {
  return GetTWorkbook().Globals().GetColorPalette(Index - 1);
}

void TXLSFile::SetColorPalette(TColorPaletteRange Index, uint32_t Value) {
  GetTWorkbook().Globals().SetColorPalette(Index - 1, Value);
}

BooleanArray TXLSFile::GetUsedPaletteColors() {
  TWorkbookGlobals& globals = GetTWorkbook().Globals();
  // The colours are collected from the format and font lists without going through the cells.
  return globals.XF().GetUsedColors(PaletteSize + 1, globals.Fonts());
}

// Merged ranges.

TXlsCellRange TXLSFile::GetCellMergedBounds(int32_t aRow, int32_t aCol) {
  TWorkSheet* sheet = ActiveWorkSheet();
  return sheet ? OneBased(sheet->CellMergedBounds(aRow - 1, aCol - 1)) : TXlsCellRange();
}

TXlsCellRange TXLSFile::GetCellMergedList(int32_t index) {
  // Unlike rows and columns, the index counts from 0. The count is 0 without a worksheet, so this
  // test also keeps the next line from using a null sheet. A bad index yields the single cell A1.
  if (index < 0 || index >= CellMergedListCount()) return {1, 1, 1, 1};
  return OneBased(ActiveWorkSheet()->CellMergedList(index));
}

int32_t TXLSFile::CellMergedListCount() {
  TWorkSheet* sheet = ActiveWorkSheet();
  return sheet ? sheet->CellMergedListCount() : 0;
}

void TXLSFile::MergeCells(int32_t FirstRow, int32_t FirstCol, int32_t LastRow, int32_t LastCol) {
  // Both corners are checked in full before the sheet is touched.
  for (int32_t row : {FirstRow, LastRow}) CheckRow(row);
  for (int32_t col : {FirstCol, LastCol}) CheckColumn(col);
  if (TWorkSheet* sheet = ActiveWorkSheet()) sheet->MergeCells(FirstRow - 1, FirstCol - 1, LastRow - 1, LastCol - 1);
}

void TXLSFile::UnMergeCells(int32_t FirstRow, int32_t FirstCol, int32_t LastRow, int32_t LastCol) {
  if (TWorkSheet* sheet = ActiveWorkSheet()) sheet->UnMergeCells(FirstRow - 1, FirstCol - 1, LastRow - 1, LastCol - 1);
}

// Workbook options.

bool TXLSFile::Options1904Dates() { return GetTWorkbook().Globals().Is1904(); }

// Value writes pass on the setting in force at that moment, so choose the date base before writing
// dates.
void TXLSFile::SetOptions1904Dates(bool Value) { GetTWorkbook().Globals().SetIs1904(Value); }

// The setting is kept per sheet, and the first worksheet answers for the whole workbook. Sheets
// for which WorkSheets gives null are passed over.
bool TXLSFile::OptionsR1C1() {
  TWorkbook& workbook = GetTWorkbook();
  for (int32_t i = 0; i < workbook.Sheets().Count(); ++i)
    if (TWorkSheet* sheet = workbook.WorkSheets(i)) return TSheetSettings(*sheet).IsR1C1();
  return false;
}

// Written to every worksheet so that they agree, and OptionsR1C1 stays right whichever of them
// comes first.
void TXLSFile::SetOptionsR1C1(bool Value) {
  TWorkbook& workbook = GetTWorkbook();
  for (int32_t i = 0; i < workbook.Sheets().Count(); ++i)
    if (TWorkSheet* sheet = workbook.WorkSheets(i)) TSheetSettings(*sheet).SetIsR1C1(Value);
}

bool TXLSFile::OptionsSaveExternalLinkValues() { return GetTWorkbook().Globals().SaveExternalLinkValues(); }

// Held in the workbook globals, so it needs no active worksheet.
void TXLSFile::SetOptionsSaveExternalLinkValues(bool Value) {
  GetTWorkbook().Globals().SetSaveExternalLinkValues(Value);
}

bool TXLSFile::OptionsPrecisionAsDisplayed() { return GetTWorkbook().Globals().PrecisionAsDisplayed(); }

void TXLSFile::SetOptionsPrecisionAsDisplayed(bool Value) {
  GetTWorkbook().Globals().SetPrecisionAsDisplayed(Value);
}
