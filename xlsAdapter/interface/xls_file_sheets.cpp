// TXLSFile: sheets, named ranges, rows and columns, sizes, page setup,
// panes, fitting and the auto-filter of the active sheet.
#include <algorithm>

#include "platform/rtl/exceptions.h"
#include "platform/rtl/scoped_value.h"
#include "xlsAdapter/formulas/name_record.h"
#include "xlsAdapter/formulas/name_record_list.h"
#include "xlsAdapter/sheets/sheet_settings.h"
#include "xlsAdapter/sheets/workbook.h"
#include "xlsAdapter/sheets/worksheet.h"
#include "xlsAdapter/sheets/worksheet_autofilter.h"
#include "xlsAdapter/interface/xls_file.h"
#include "xlsAdapter/xls_messages.h"

namespace {

// The Neutral values are what the getters return when the active sheet is not a worksheet; they
// are never written to a sheet.
constexpr int32_t NeutralDefaultColWidth = 10;
constexpr int32_t NeutralDefaultRowHeight = 255;
constexpr int32_t NeutralResolution = 600;
// The limits are 1-based and inclusive. Lowered by one for the model, the last column is 255 and
// the last row 65535.
constexpr int32_t MaxColumns = 256;
constexpr int32_t MaxRows = 65536;

}  // namespace

// Guards the 1-based number as the caller gave it, so the error names the caller's row. It must
// run before the number is lowered by one or cast to 16 bits.
void TXLSFile::CheckRow(int32_t aRow) {
  if (aRow < 1 || aRow > MaxRows) throw Exception(XlsMessages::ErrIndexOutOfRange, {aRow, String(u"Row"), 1, MaxRows});
}

void TXLSFile::CheckColumn(int32_t aCol) {
  if (aCol < 1 || aCol > MaxColumns)
    throw Exception(XlsMessages::ErrIndexOutOfRange, {aCol, String(u"Column"), 1, MaxColumns});
}

// Sheets.

TSheet& TXLSFile::ActiveSheetSection() { return *GetTWorkbook().Sheets().Items(FActiveSheet - 1); }

// Null when the active sheet is of another kind, such as a chart. The methods below test for this
// and then return a neutral value or do nothing.
TWorkSheet* TXLSFile::ActiveWorkSheet() { return ActiveSheetSection().AsWorkSheet(); }

bool TXLSFile::IsWorksheet(int32_t index) { return GetTWorkbook().IsWorksheet(index - 1); }

// Names and visibility are kept in the workbook's globals by sheet position, so they work for a
// sheet of any kind. The code name is read from the sheet itself.
String TXLSFile::ActiveSheetName() { return GetTWorkbook().Globals().SheetName(FActiveSheet - 1); }

void TXLSFile::SetActiveSheetName(const String& Value) {
  GetTWorkbook().Globals().SetSheetName(FActiveSheet - 1, Value);
}

String TXLSFile::ActiveSheetCodeName() { return TSheetSettings(ActiveSheetSection()).CodeName(); }

void TXLSFile::SetActiveSheetCodeName(const String& Value) {
  TSheetList& sheets = GetTWorkbook().Sheets();
  // Sheets of every kind are compared before anything is written, so a duplicate throws and the
  // active sheet keeps its old code name.
  for (int32_t i = 0; i < sheets.Count(); ++i)
    if (TSheetSettings(*sheets.Items(i)).CodeName() == Value) throw Exception(XlsMessages::ErrDupSheetName, {Value});
  TSheetSettings(ActiveSheetSection()).SetCodeName(Value);
}

TXlsSheetVisible TXLSFile::ActiveSheetVisible() { return GetTWorkbook().Globals().SheetVisible(FActiveSheet - 1); }

void TXLSFile::SetActiveSheetVisible(TXlsSheetVisible Value) {
  GetTWorkbook().Globals().SetSheetVisible(FActiveSheet - 1, Value);
}

// Takes the 1-based sheet number and passes the 0-based position to the workbook.
void TXLSFile::SelectSheet(int32_t SheetNo) { GetTWorkbook().SetActiveSheet(SheetNo - 1); }

void TXLSFile::ClearSheet() {
  if (TWorkSheet* sheet = ActiveWorkSheet()) {
    sheet->ClearValues(GetTWorkbook().Globals().SST());
    SelectSheet(FActiveSheet);
    // Clearing may remove drawings, so an existing picture index is rebuilt from what is left on
    // the sheet.
    DrawingRowsChanged();
  }
  IsFileModified = true;
}

void TXLSFile::DeleteSheet(int32_t aSheetCount) {
  // At least one sheet has to remain: of three sheets two can be deleted, while a count of three
  // throws before anything is removed.
  if (aSheetCount >= SheetCount()) throw Exception(XlsMessages::ErrNoVisibleSheet);
  GetTWorkbook().DeleteSheets(FActiveSheet - 1, aSheetCount);
  // SheetCount() is read again after the deletion. With five sheets and sheet 4 active, deleting
  // two leaves three, so sheet 3 becomes active; without this FActiveSheet would point past the
  // end. If sheets follow the deleted ones, the number stays and names the first of them.
  FActiveSheet = std::min(FActiveSheet, SheetCount());
  IsFileModified = true;
}

// Named ranges: every NAME record of the workbook, 1-based.

namespace {

// Turns the 1-based index into a list position in one place for all the range methods. It makes no
// range check of its own.
TNameRecord& NameAt(TWorkbook& Workbook, int32_t index) { return *Workbook.Globals().NameList().Items(index - 1); }

}  // namespace

int32_t TXLSFile::RangeCount() { return GetTWorkbook().Globals().NameList().Count(); }

String TXLSFile::GetRangeName(int32_t index) { return NameAt(GetTWorkbook(), index).Name(); }

// The record holds 0-based rows and columns; the getters add one and the setters take it off, so a
// value read here can be written back unchanged.
int32_t TXLSFile::GetRangeR1(int32_t index) { return NameAt(GetTWorkbook(), index).GetR1() + 1; }

int32_t TXLSFile::GetRangeR2(int32_t index) { return NameAt(GetTWorkbook(), index).GetR2() + 1; }

int32_t TXLSFile::GetRangeC1(int32_t index) { return NameAt(GetTWorkbook(), index).GetC1() + 1; }

int32_t TXLSFile::GetRangeC2(int32_t index) { return NameAt(GetTWorkbook(), index).GetC2() + 1; }

void TXLSFile::SetRangeR1(int32_t index, int32_t value) { NameAt(GetTWorkbook(), index).SetR1(value - 1); }

void TXLSFile::SetRangeR2(int32_t index, int32_t value) { NameAt(GetTWorkbook(), index).SetR2(value - 1); }

void TXLSFile::SetRangeC1(int32_t index, int32_t value) { NameAt(GetTWorkbook(), index).SetC1(value - 1); }

void TXLSFile::SetRangeC2(int32_t index, int32_t value) { NameAt(GetTWorkbook(), index).SetC2(value - 1); }

int32_t TXLSFile::GetRangeSheet(int32_t index) {
  TWorkbookGlobals& globals = GetTWorkbook().Globals();
  // The sheet is worked out from what the name refers to, with the help of the globals' sheet
  // function, and then counted from 1.
  return NameAt(GetTWorkbook(), index).RefersToSheet(globals.GetSheetFunction()) + 1;
}

void TXLSFile::AddRange(TXlsNamedRange& NamedRange) {
  TWorkSheet* sheet = ActiveWorkSheet();
  if (!sheet) return;
  // The model wants a 0-based sheet index. It is lowered only for this call, so the caller's
  // NamedRange has its own value back afterwards: 1 goes in as 0, and 0 as -1.
  const TScopedValue<int32_t> zeroBased(NamedRange.NameSheetIndex, NamedRange.NameSheetIndex - 1);
  GetTWorkbook().Globals().AddName(NamedRange, &sheet->Cells().CellList());
}

// Rows and columns, 1-based.

int32_t TXLSFile::GetColumnWidth(int32_t aCol) {
  TWorkSheet* sheet = ActiveWorkSheet();
  return sheet ? sheet->GetColWidth(aCol - 1) : 0;
}

int32_t TXLSFile::GetColumnWidthHiddenIsZero(int32_t aCol) {
  TWorkSheet* sheet = ActiveWorkSheet();
  // The extra argument makes a hidden column read as 0; GetColumnWidth leaves it out and so asks
  // for the width without regard to hiding. The row height getters differ in the same way.
  return sheet ? sheet->GetColWidth(aCol - 1, true) : 0;
}

int32_t TXLSFile::GetRowHeight(int32_t aRow) {
  TWorkSheet* sheet = ActiveWorkSheet();
  return sheet ? sheet->GetRowHeight(aRow - 1) : 0;
}

int32_t TXLSFile::GetRowHeightHiddenIsZero(int32_t aRow) {
  TWorkSheet* sheet = ActiveWorkSheet();
  return sheet ? sheet->GetRowHeight(aRow - 1, true) : 0;
}

void TXLSFile::SetColumnWidth(int32_t aCol, int32_t Value) {
  // Checked before the sheet is looked at, so a bad column throws even when the active sheet is no
  // worksheet.
  CheckColumn(aCol);
  if (TWorkSheet* sheet = ActiveWorkSheet()) {
    sheet->SetColWidth(aCol - 1, Value);
    // Objects are placed relative to cells, so their coordinates are brought up to date once the
    // new width is in force. The order matters: run earlier, this would work with the old width.
    sheet->RestoreObjectCoords();
  }
}

void TXLSFile::SetRowHeight(int32_t aRow, int32_t Value) {
  CheckRow(aRow);
  if (TWorkSheet* sheet = ActiveWorkSheet()) {
    sheet->SetRowHeight(aRow - 1, Value);
    // As with column widths, the objects on the sheet follow only after the new height is stored.
    sheet->RestoreObjectCoords();
  }
}

bool TXLSFile::GetRowHidden(int32_t aRow) {
  TWorkSheet* sheet = ActiveWorkSheet();
  return sheet && sheet->GetRowHidden(aRow - 1);
}

bool TXLSFile::GetColumnHidden(int32_t aCol) {
  // A column off the sheet reads as not hidden and raises no error, which matches SetColumnHidden.
  if (aCol < 1 || aCol > MaxColumns) return false;
  TWorkSheet* sheet = ActiveWorkSheet();
  return sheet && sheet->GetColHidden(aCol - 1);
}

void TXLSFile::SetRowHidden(int32_t aRow, bool Value) {
  // A row off the sheet throws here, while SetColumnHidden ignores a column off the sheet. Callers
  // may rely on either, so keep the difference in mind.
  CheckRow(aRow);
  if (TWorkSheet* sheet = ActiveWorkSheet()) {
    sheet->SetRowHidden(aRow - 1, Value);
    // Hiding or showing a row changes the room it takes, so the objects are adjusted just as after
    // a change of height.
    sheet->RestoreObjectCoords();
  }
}

void TXLSFile::SetColumnHidden(int32_t aCol, bool Value) {
  // Returns silently, so a loop running past the last column does no harm.
  if (aCol < 1 || aCol > MaxColumns) return;
  if (TWorkSheet* sheet = ActiveWorkSheet()) {
    sheet->SetColHidden(aCol - 1, Value);
    sheet->RestoreObjectCoords();
  }
}

int32_t TXLSFile::DefaultColWidth() {
  TWorkSheet* sheet = ActiveWorkSheet();
  return sheet ? sheet->DefColWidth() : NeutralDefaultColWidth;
}

int32_t TXLSFile::DefaultRowHeight() {
  TWorkSheet* sheet = ActiveWorkSheet();
  return sheet ? sheet->DefRowHeight() : NeutralDefaultRowHeight;
}

bool TXLSFile::GetAutoRowHeight(int32_t Row) {
  TWorkSheet* sheet = ActiveWorkSheet();
  // Without a worksheet the answer is true, since no row there has a height set by hand.
  return !sheet || sheet->Cells().RowList().IsAutoRowHeight(Row - 1);
}

void TXLSFile::SetAutoRowHeight(int32_t Row, bool Value) {
  CheckRow(Row);
  // Only the row's automatic flag is passed on; no height is given, so the objects are not
  // adjusted here.
  if (TWorkSheet* sheet = ActiveWorkSheet()) sheet->Cells().RowList().AutoRowHeight(Row - 1, Value);
}

void TXLSFile::InsertAndCopyRows(int32_t FirstRow, int32_t LastRow, int32_t DestRow, int32_t aCount,
                                 bool OnlyFormulas) {
  // One workbook call serves rows and columns: the four zeros fill the column arguments, so only
  // rows are inserted. Positions are lowered by one, while aCount is a number of copies and passes
  // unchanged.
  GetTWorkbook().InsertAndCopyRowsAndCols(FActiveSheet - 1, FirstRow - 1, LastRow - 1, DestRow - 1, aCount, 0, 0, 0, 0,
                                          OnlyFormulas);
  // Inserted rows can push pictures down and copied rows can bring new ones, so an existing row
  // index is rebuilt afterwards.
  DrawingRowsChanged();
  IsFileModified = true;
}

void TXLSFile::InsertAndCopyCols(int32_t FirstCol, int32_t LastCol, int32_t DestCol, int32_t aCount,
                                 bool OnlyFormulas) {
  // The same call as for rows with the halves exchanged: the row arguments are zero and the column
  // block is filled in.
  GetTWorkbook().InsertAndCopyRowsAndCols(FActiveSheet - 1, 0, 0, 0, 0, FirstCol - 1, LastCol - 1, DestCol - 1,
                                          aCount, OnlyFormulas);
  IsFileModified = true;
}

namespace {

// The workbook counts what it deletes in 16 bits: a count of -1 would delete
// 65535 rows. Room is how many rows or columns there are from the first on.
void CheckDeleteCount(int32_t Count, int32_t Room) {
  // Zero is allowed, and so is a Count equal to Room, which reaches exactly to the end of the
  // sheet.
  if (Count < 0 || Count > Room) throw Exception(XlsMessages::ErrIndexOutOfRange, {Count, String(u"Count"), 0, Room});
}

}  // namespace

void TXLSFile::DeleteRows(int32_t aRow, int32_t aCount) {
  // The workbook counts rows in 16 bits: row 0 would be the last row.
  CheckRow(aRow);
  // The first row itself counts as room: from row 65530 there are 65536 - 65530 + 1 = 7 rows to
  // delete, so 8 is refused.
  CheckDeleteCount(aCount, MaxRows - aRow + 1);
  GetTWorkbook().DeleteRowsAndCols(FActiveSheet - 1, static_cast<uint16_t>(aRow - 1), static_cast<uint16_t>(aCount),
                                   0, 0);
  // Pictures below the deleted rows may now start on other rows, so the index is rebuilt after the
  // workbook has changed.
  DrawingRowsChanged();
  IsFileModified = true;
}

void TXLSFile::DeleteCols(int32_t aCol, int32_t aCount) {
  CheckColumn(aCol);
  // From column 250 the room is 256 - 250 + 1 = 7. The largest count that can pass is 256, which
  // the 16-bit argument below holds.
  CheckDeleteCount(aCount, MaxColumns - aCol + 1);
  GetTWorkbook().DeleteRowsAndCols(FActiveSheet - 1, 0, 0, static_cast<uint16_t>(aCol - 1),
                                   static_cast<uint16_t>(aCount));
  // The index is kept by row, but it stores drawing positions, and those may change if a drawing
  // goes with its columns.
  DrawingRowsChanged();
  IsFileModified = true;
}

namespace {

// Calls Action(row) for every stored row, last first, whose column A holds
// exactly Mark; a failure on one row moves on to the next.
template <typename TAction>
void ForMarkedRows(TWorkSheet& Sheet, const String& Mark, TAction Action) {
  TCellList& cells = Sheet.Cells().CellList();
  // Going upwards keeps the rows still to visit in place when Action deletes one. Going down, with
  // marks in rows 4 and 5, deleting row 4 would move the second mark up to row 4 while the loop
  // went on to row 5 and missed it.
  for (int32_t row = cells.Count() - 1; row >= 0; --row) {
    // The try stands inside the loop so that one failing row does not end the walk. Only Exception
    // and types derived from it are caught; nothing is reported to the caller.
    try {
      const TCellRecord* first = cells.FindCell(row, 0);
      // A row without a cell in column A is skipped. The value is compared as text, so a numeric
      // cell can match a Mark written in digits, while a cell that merely contains Mark does not
      // match.
      if (first && VarToStr(cells.Value(row, 0).Value) == Mark) Action(row);
    } catch (const Exception&) {
    }
  }
}

}  // namespace

void TXLSFile::DeleteMarkedRows(const String& Mark) {
  TWorkSheet* sheet = ActiveWorkSheet();
  if (!sheet) return;
  // Set before the search, so the file counts as modified even if no row carries the mark.
  IsFileModified = true;
  // ForMarkedRows hands out 0-based rows and DeleteRows takes 1-based ones. Each deletion goes
  // through DeleteRows' checks and also refreshes an existing picture index.
  ForMarkedRows(*sheet, Mark, [&](int32_t row) { DeleteRows(row + 1, 1); });
}

void TXLSFile::MakePageBreaks(const String& Mark) {
  TWorkSheet* sheet = ActiveWorkSheet();
  if (!sheet) return;
  ForMarkedRows(*sheet, Mark, [&](int32_t row) {
    // The mark is overwritten with an empty value so that it does not stay in the sheet as text;
    // the row itself remains.
    sheet->Cells().CellList().SetValueX2(row, 0, TXlsCellValue(), {}, false);
    // Takes the 0-based row as it comes: a mark in row 10 passes 9.
    sheet->InsertHPageBreak(row);
  });
}

// Page break numbers are passed on as given, without the usual lowering by one, here and in the
// methods that delete or look for breaks.
void TXLSFile::InsertHPageBreak(int32_t Row) { GetTWorkbook().InsertHPageBreak(FActiveSheet - 1, Row); }

void TXLSFile::InsertVPageBreak(int32_t Col) { GetTWorkbook().InsertVPageBreak(FActiveSheet - 1, Col); }

// Goes straight to the sheet section, so it works on any kind of sheet, whereas HasHPageBreak
// answers false for anything but a worksheet.
void TXLSFile::DeleteHPageBreak(int32_t Row) { ActiveSheetSection().DeleteHPageBreak(Row); }

void TXLSFile::DeleteVPageBreak(int32_t Col) { ActiveSheetSection().DeleteVPageBreak(Col); }

bool TXLSFile::HasHPageBreak(int32_t Row) {
  TWorkSheet* sheet = ActiveWorkSheet();
  return sheet && sheet->HasHPageBreak(Row);
}

bool TXLSFile::HasVPageBreak(int32_t Col) {
  TWorkSheet* sheet = ActiveWorkSheet();
  return sheet && sheet->HasVPageBreak(Col);
}

int32_t TXLSFile::GetRowOutlineLevel(int32_t aRow) {
  TWorkSheet* sheet = ActiveWorkSheet();
  return sheet ? sheet->RowOutlineLevel(aRow - 1) : 0;
}

void TXLSFile::SetRowOutlineLevel(int32_t FirstRow, int32_t LastRow, int32_t Value) {
  TWorkSheet* sheet = ActiveWorkSheet();
  // A reversed range is taken as empty and returns before the checks, so it raises no error even
  // if its ends are off the sheet.
  if (!sheet || LastRow < FirstRow) return;
  // Both ends are checked first, so a range off the sheet changes no row.
  CheckRow(FirstRow);
  CheckRow(LastRow);
  // The outline level is set row by row, both ends included: rows 3 to 5 reach the sheet as 2, 3
  // and 4.
  for (int32_t row = FirstRow; row <= LastRow; ++row) sheet->SetRowOulineLevel(row - 1, Value);
}

int32_t TXLSFile::GetColOutlineLevel(int32_t aCol) {
  TWorkSheet* sheet = ActiveWorkSheet();
  return sheet ? sheet->ColOutlineLevel(aCol - 1) : 0;
}

void TXLSFile::SetColOutlineLevel(int32_t FirstCol, int32_t LastCol, int32_t Level) {
  TWorkSheet* sheet = ActiveWorkSheet();
  if (!sheet || LastCol < FirstCol) return;
  // Both ends are checked before the loop, so a range running off the sheet throws with no column
  // changed.
  CheckColumn(FirstCol);
  CheckColumn(LastCol);
  for (int32_t col = FirstCol; col <= LastCol; ++col) sheet->SetColOulineLevel(col - 1, Level);
}

// Page setup and view. Settings that every sheet kind keeps work on any
// sheet; the others read neutral values when the active sheet is not a
// worksheet, and their writes do nothing there.

namespace {

// Wraps the sheet in a TSheetSettings for the length of the call and hands it to Read. Neutral
// also fixes the result type, to which Read's answer is cast, so its type should match the
// getter's. The result is returned by value and does not depend on the wrapper.
template <typename TValue, typename TRead>
TValue ReadOnWorksheet(TWorkSheet* Sheet, TValue Neutral, TRead Read) {
  return Sheet ? static_cast<TValue>(Read(TSheetSettings(*Sheet))) : Neutral;
}

template <typename TWrite>
void WriteOnWorksheet(TWorkSheet* Sheet, TWrite Write) {
  // The wrapper needs a name here because the callbacks take it by non-const reference, to which a
  // temporary cannot bind. The wrapper is gone on return, so a setting must reach the sheet within
  // Write.
  if (Sheet) {
    TSheetSettings settings(*Sheet);
    Write(settings);
  }
}

}  // namespace

// Header, footer and margins go through ActiveSheetSection() and not through the worksheet
// helpers, so they are read and written on every kind of sheet.
String TXLSFile::PageFooter() { return TSheetSettings(ActiveSheetSection()).PageFooter(); }

String TXLSFile::PageHeader() { return TSheetSettings(ActiveSheetSection()).PageHeader(); }

void TXLSFile::SetPageFooter(const String& Value) { TSheetSettings(ActiveSheetSection()).SetPageFooter(Value); }

void TXLSFile::SetPageHeader(const String& Value) { TSheetSettings(ActiveSheetSection()).SetPageHeader(Value); }

bool TXLSFile::ShowGridLines() {
  // Grid lines, headings and printed grid lines all read as true where there is no worksheet, so a
  // caller cannot tell that case from a real setting.
  return ReadOnWorksheet(ActiveWorkSheet(), true, [](const TSheetSettings& s) { return s.ShowGridLines(); });
}

void TXLSFile::SetShowGridLines(bool Value) {
  WriteOnWorksheet(ActiveWorkSheet(), [&](TSheetSettings& s) { s.SetShowGridLines(Value); });
}

bool TXLSFile::ShowGridHeaders() {
  return ReadOnWorksheet(ActiveWorkSheet(), true, [](const TSheetSettings& s) { return s.ShowGridHeaders(); });
}

void TXLSFile::SetShowGridHeaders(bool Value) {
  WriteOnWorksheet(ActiveWorkSheet(), [&](TSheetSettings& s) { s.SetShowGridHeaders(Value); });
}

bool TXLSFile::PrintGridLines() {
  return ReadOnWorksheet(ActiveWorkSheet(), true, [](const TSheetSettings& s) { return s.PrintGridLines(); });
}

void TXLSFile::SetPrintGridLines(bool Value) {
  WriteOnWorksheet(ActiveWorkSheet(), [&](TSheetSettings& s) { s.SetPrintGridLines(Value); });
}

int32_t TXLSFile::SheetZoom() { return TSheetSettings(ActiveSheetSection()).SheetZoom(); }

// The zoom of any sheet reads, but only a worksheet's is changed, as with the
// other view settings.
void TXLSFile::SetSheetZoom(int32_t Value) {
  // On a sheet of another kind the value is dropped without an error, so SheetZoom() goes on
  // returning the old zoom.
  WriteOnWorksheet(ActiveWorkSheet(), [&](TSheetSettings& s) { s.SetSheetZoom(Value); });
}

TXlsMargins TXLSFile::Margins() { return TSheetSettings(ActiveSheetSection()).Margins(); }

void TXLSFile::SetMargins(const TXlsMargins& Value) { TSheetSettings(ActiveSheetSection()).SetMargins(Value); }

uint16_t TXLSFile::PrintNumberOfHorizontalPages() {
  // Written as uint16_t{1} because the helper takes its result type from this argument; a plain 1
  // would make it int. One page is the neutral answer in both directions.
  return ReadOnWorksheet(ActiveWorkSheet(), uint16_t{1},
                         [](const TSheetSettings& s) { return s.PrintNumberOfHorizontalPages(); });
}

uint16_t TXLSFile::PrintNumberOfVerticalPages() {
  return ReadOnWorksheet(ActiveWorkSheet(), uint16_t{1},
                         [](const TSheetSettings& s) { return s.PrintNumberOfVerticalPages(); });
}

int32_t TXLSFile::PrintScale() {
  // Without a worksheet the scale reads as 100, and PrintToFit() as false, so the two neutral
  // answers agree with each other.
  return ReadOnWorksheet(ActiveWorkSheet(), 100, [](const TSheetSettings& s) { return s.PrintScale(); });
}

uint8_t TXLSFile::PrintOptions() {
  return ReadOnWorksheet(ActiveWorkSheet(), uint8_t{0}, [](const TSheetSettings& s) { return s.PrintOptions(); });
}

bool TXLSFile::PrintToFit() {
  return ReadOnWorksheet(ActiveWorkSheet(), false, [](const TSheetSettings& s) { return s.PrintToFit(); });
}

void TXLSFile::SetPrintNumberOfHorizontalPages(uint16_t Value) {
  WriteOnWorksheet(ActiveWorkSheet(), [&](TSheetSettings& s) { s.SetPrintNumberOfHorizontalPages(Value); });
}

void TXLSFile::SetPrintNumberOfVerticalPages(uint16_t Value) {
  WriteOnWorksheet(ActiveWorkSheet(), [&](TSheetSettings& s) { s.SetPrintNumberOfVerticalPages(Value); });
}

void TXLSFile::SetPrintScale(int32_t Value) {
  // The value is passed on without a check here, as in the other print setters; any limits are up
  // to the settings object.
  WriteOnWorksheet(ActiveWorkSheet(), [&](TSheetSettings& s) { s.SetPrintScale(Value); });
}

void TXLSFile::SetPrintOptions(uint8_t Value) {
  WriteOnWorksheet(ActiveWorkSheet(), [&](TSheetSettings& s) { s.SetPrintOptions(Value); });
}

void TXLSFile::SetPrintToFit(bool Value) {
  WriteOnWorksheet(ActiveWorkSheet(), [&](TSheetSettings& s) { s.SetPrintToFit(Value); });
}

bool TXLSFile::PrintHCentered() {
  return ReadOnWorksheet(ActiveWorkSheet(), false, [](const TSheetSettings& s) { return s.PrintHCentered(); });
}

bool TXLSFile::PrintVCentered() {
  return ReadOnWorksheet(ActiveWorkSheet(), false, [](const TSheetSettings& s) { return s.PrintVCentered(); });
}

void TXLSFile::SetPrintHCentered(bool Value) {
  WriteOnWorksheet(ActiveWorkSheet(), [&](TSheetSettings& s) { s.SetPrintHCentered(Value); });
}

void TXLSFile::SetPrintVCentered(bool Value) {
  WriteOnWorksheet(ActiveWorkSheet(), [&](TSheetSettings& s) { s.SetPrintVCentered(Value); });
}

int32_t TXLSFile::PrintCopies() {
  // The neutral answer is one copy, not zero, so a caller that uses the number as it stands still
  // prints.
  return ReadOnWorksheet(ActiveWorkSheet(), 1, [](const TSheetSettings& s) { return s.PrintCopies(); });
}

TPrinterDriverSettings TXLSFile::PrinterDriverSettings() {
  // Without a worksheet an empty, default-built settings object is returned. The result is by
  // value, so changing it has no effect until it is given to SetPrinterDriverSettings.
  return ReadOnWorksheet(ActiveWorkSheet(), TPrinterDriverSettings(),
                         [](const TSheetSettings& s) { return s.PrinterDriverSettings(); });
}

int32_t TXLSFile::PrintPaperSize() {
  return ReadOnWorksheet(ActiveWorkSheet(), 0, [](const TSheetSettings& s) { return s.PrintPaperSize(); });
}

int32_t TXLSFile::PrintXResolution() {
  // Both resolutions share one neutral value, so horizontal and vertical agree when there is no
  // worksheet to ask.
  return ReadOnWorksheet(ActiveWorkSheet(), NeutralResolution,
                         [](const TSheetSettings& s) { return s.PrintXResolution(); });
}

int32_t TXLSFile::PrintYResolution() {
  return ReadOnWorksheet(ActiveWorkSheet(), NeutralResolution,
                         [](const TSheetSettings& s) { return s.PrintYResolution(); });
}

void TXLSFile::SetPrintCopies(int32_t Value) {
  WriteOnWorksheet(ActiveWorkSheet(), [&](TSheetSettings& s) { s.SetPrintCopies(Value); });
}

void TXLSFile::SetPrinterDriverSettings(const TPrinterDriverSettings& Value) {
  WriteOnWorksheet(ActiveWorkSheet(), [&](TSheetSettings& s) { s.SetPrinterDriverSettings(Value); });
}

void TXLSFile::SetPrintPaperSize(int32_t Value) {
  WriteOnWorksheet(ActiveWorkSheet(), [&](TSheetSettings& s) { s.SetPrintPaperSize(Value); });
}

void TXLSFile::SetPrintXResolution(int32_t Value) {
  WriteOnWorksheet(ActiveWorkSheet(), [&](TSheetSettings& s) { s.SetPrintXResolution(Value); });
}

void TXLSFile::SetPrintYResolution(int32_t Value) {
  WriteOnWorksheet(ActiveWorkSheet(), [&](TSheetSettings& s) { s.SetPrintYResolution(Value); });
}

bool TXLSFile::OutlineSummaryColsRightOfDetail() {
  // The two summary positions read as true without a worksheet, and the automatic styles below as
  // false.
  return ReadOnWorksheet(ActiveWorkSheet(), true,
                         [](const TSheetSettings& s) { return s.OutlineSummaryColsRightOfDetail(); });
}

bool TXLSFile::OutlineSummaryRowsBelowDetail() {
  return ReadOnWorksheet(ActiveWorkSheet(), true,
                         [](const TSheetSettings& s) { return s.OutlineSummaryRowsBelowDetail(); });
}

bool TXLSFile::OutlineAutomaticStyles() {
  return ReadOnWorksheet(ActiveWorkSheet(), false,
                         [](const TSheetSettings& s) { return s.OutlineAutomaticStyles(); });
}

void TXLSFile::SetOutlineSummaryColsRightOfDetail(bool Value) {
  WriteOnWorksheet(ActiveWorkSheet(), [&](TSheetSettings& s) { s.SetOutlineSummaryColsRightOfDetail(Value); });
}

void TXLSFile::SetOutlineSummaryRowsBelowDetail(bool Value) {
  WriteOnWorksheet(ActiveWorkSheet(), [&](TSheetSettings& s) { s.SetOutlineSummaryRowsBelowDetail(Value); });
}

void TXLSFile::SetOutlineAutomaticStyles(bool Value) {
  WriteOnWorksheet(ActiveWorkSheet(), [&](TSheetSettings& s) { s.SetOutlineAutomaticStyles(Value); });
}

// Panes, fitting and the auto-filter.

void TXLSFile::FreezePanes(int32_t Row, int32_t Col) {
  // Row and Col are the first unfrozen row and column: at or below 1 nothing
  // freezes that way; past the sheet's last they would freeze it whole.
  if (Row > MaxRows) CheckRow(Row);
  // Only the upper limit is tested, so CheckColumn always throws when it is reached here; it is
  // called for its error message. Values below 1 pass on purpose.
  if (Col > MaxColumns) CheckColumn(Col);
  // Taking one off the first unfrozen row gives the number of frozen ones: row 3 and column 1 pass
  // 2 and 0, so two rows freeze and no column.
  TSheetSettings(ActiveSheetSection()).FreezePanes(Row - 1, Col - 1);
}

void TXLSFile::GetFrozenPanes(int32_t& Row, int32_t& Col) {
  TSheetSettings(ActiveSheetSection()).GetFrozenPanes(Row, Col);
  // Turns the frozen counts back into the first unfrozen row and column, the reverse of
  // FreezePanes: 2 and 0 read as 3 and 1, and with nothing frozen both are 1.
  ++Row;
  ++Col;
}

// The offsets are distances and not cell numbers, so they pass through unchanged both here and in
// GetSplitWindow.
void TXLSFile::SplitWindow(int32_t xOffset, int32_t yOffset) {
  TSheetSettings(ActiveSheetSection()).SplitWindow(xOffset, yOffset);
}

void TXLSFile::GetSplitWindow(int32_t& xOffset, int32_t& yOffset) {
  TSheetSettings(ActiveSheetSection()).GetSplitWindow(xOffset, yOffset);
}

void TXLSFile::AutofitRow(int32_t row1, int32_t row2, bool AutofitNotAutofittingRows, bool keepHeightAutomatic,
                          long double adjustment) {
  if (TWorkSheet* sheet = ActiveWorkSheet()) {
    // Rows are lowered by one for the sheet, and the whole file object goes along for the
    // calculation. The objects are adjusted afterwards, when the new heights are known.
    sheet->RecalcRowHeights(*this, row1 - 1, row2 - 1, AutofitNotAutofittingRows, keepHeightAutomatic, adjustment);
    sheet->RestoreObjectCoords();
  }
}

void TXLSFile::AutofitCol(int32_t Col1, int32_t Col2, bool IgnoreStrings, long double Adjustment) {
  if (TWorkSheet* sheet = ActiveWorkSheet()) {
    sheet->RecalcColWidths(*this, Col1 - 1, Col2 - 1, IgnoreStrings, Adjustment);
    // Must follow the width calculation, for the same reason as in SetColumnWidth.
    sheet->RestoreObjectCoords();
  }
}

void TXLSFile::AutofitRowsOnWorkbook(bool AutofitNotAutofittingRows, bool KeepSizesAutomatic,
                                     long double Adjustment) {
  TWorkbook& workbook = GetTWorkbook();
  // Visits every sheet by its 0-based position and leaves FActiveSheet alone, so the active sheet
  // is the same afterwards. Sheets that are not worksheets are skipped.
  for (int32_t i = 0; i < workbook.Sheets().Count(); ++i) {
    TWorkSheet* sheet = workbook.WorkSheets(i);
    if (!sheet) continue;
    // Covers the stored rows from the first to the last; a sheet with no stored rows passes the
    // range 0 to -1.
    sheet->RecalcRowHeights(*this, 0, sheet->Cells().RowList().Count() - 1, AutofitNotAutofittingRows,
                            KeepSizesAutomatic, Adjustment);
    sheet->RestoreObjectCoords();
  }
}

void TXLSFile::SetAutoFilter(int32_t row, int32_t col1, int32_t col2) {
  // A last column before the first removes the filter and names no place.
  if (col2 >= col1) {
    // All three numbers are checked before the filter is touched, so a place off the sheet leaves
    // the present filter as it was. The checks run even when the active sheet is no worksheet.
    CheckRow(row);
    CheckColumn(col1);
    CheckColumn(col2);
  }
  if (TWorkSheet* sheet = ActiveWorkSheet())
    TWorkSheetAutoFilter(*sheet, GetTWorkbook().Globals()).SetAutoFilter(FActiveSheet - 1, row - 1, col1 - 1, col2 - 1);
}

void TXLSFile::RemoveAutoFilter() {
  // The filter helper is built anew for each call from the sheet and the workbook's globals, so it
  // carries nothing from one call to the next.
  if (TWorkSheet* sheet = ActiveWorkSheet()) TWorkSheetAutoFilter(*sheet, GetTWorkbook().Globals()).RemoveAutoFilter();
}

// Asks whether the sheet has a filter at all; the overload with a row and a column asks about one
// cell.
bool TXLSFile::HasAutoFilter() {
  TWorkSheet* sheet = ActiveWorkSheet();
  return sheet && TWorkSheetAutoFilter(*sheet, GetTWorkbook().Globals()).HasAutoFilter();
}

bool TXLSFile::HasAutoFilter(int32_t row, int32_t col) {
  TWorkSheet* sheet = ActiveWorkSheet();
  // The row and column are lowered by one without a range check, and the sheet's 0-based position
  // goes with them.
  return sheet &&
         TWorkSheetAutoFilter(*sheet, GetTWorkbook().Globals()).HasAutoFilter(FActiveSheet - 1, row - 1, col - 1);
}

TXlsCellRange TXLSFile::GetAutoFilterRange() {
  TWorkSheet* sheet = ActiveWorkSheet();
  // Returned as it is, without the shift by one below, so -1 in all four fields cannot be mistaken
  // for a 1-based place.
  if (!sheet) return {-1, -1, -1, -1};
  const TXlsCellRange range =
      TWorkSheetAutoFilter(*sheet, GetTWorkbook().Globals()).GetAutoFilterRange(FActiveSheet - 1);
  // The fields go in the order left, top, right, bottom, so columns and rows alternate. A filter
  // on row 1 over columns A to C comes back with Left 1, Top 1 and Right 3.
  return {range.Left + 1, range.Top + 1, range.Right + 1, range.Bottom + 1};
}
