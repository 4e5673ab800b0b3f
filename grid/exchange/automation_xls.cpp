// The grid's cells written into and read from worksheets through the
// spreadsheet application's automation server ("excel.application").
#include <vector>

#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_error.h"
#include "grid/exchange/automation_session.h"
#include "grid/exchange/automation_sheet_address.h"
#include "platform/rtl/files.h"
#include "platform/rtl/string_list.h"
#include "platform/rtl/string_utils.h"
#include "platform/rtl/scope_exit.h"

namespace {

constexpr char16_t kSpreadsheetServer[] = u"excel.application";
constexpr char16_t kSpreadsheetNotFound[] = u"Excel OLE server not found";

String WithoutCR(String text) {
  std::erase(text, u'\r');
  return text;
}

// The last sheet among the workbook's sheets whose name is `name`, or Empty.
// Names are compared as the application compares them, without regard to
// case: it takes "SECTION 1" for "Section 1" and refuses a second sheet of
// such a name.
Variant SheetNamed(const Variant& book, const String& name) {
  const Variant sheets = OleGet(book, u"Sheets");
  const int32_t count = OleGet(sheets, u"Count").AsInteger();
  Variant found;
  for (int32_t i = 1; i <= count; ++i) {
    const Variant sheet = OleGet(book, u"Sheets", {Variant(i)});
    if (AnsiSameText(OleGet(sheet, u"Name").AsString(), name)) found = sheet;
  }
  return found;
}

// The export range as one block of texts, rows by columns from 0.
Variant ExportBlock(TRevUvarorEvur& grid, int32_t rows, int32_t columns) {
  const int32_t startRow = grid.SaveStartRow();
  const int32_t startCol = grid.SaveStartCol();
  Variant block = VarArrayCreate({0, rows - 1, 0, columns - 1}, varVariant);
  grid.ExportNotification(esExportStart, startRow);
  for (int32_t r = startRow; r < grid.RowCount(); ++r) {
    grid.ExportNotification(esExportNextRow, r);
    for (int32_t c = startCol; c < grid.ColCount(); ++c) {
      String text;
      grid.GetCellSaveText(grid.RealColIndex(c), r, text);
      VarArrayPut(block, Variant(WithoutCR(text)), {r - startRow, c - startCol});
    }
  }
  grid.ExportNotification(esExportDone, -1);
  return block;
}

// Writes the export range into `sheet` from row `firstRow` in one call.
void WriteBlock(TRevUvarorEvur& grid, const Variant& sheet, int32_t firstRow) {
  const int32_t rows = grid.RowCount() - grid.SaveStartRow();
  const int32_t columns = grid.ColCount() - grid.SaveStartCol();
  // An export range without cells has no block and no address: the sheet
  // is left as it is (and still saved), instead of failing on an empty array.
  if (rows <= 0 || columns <= 0) return;
  const String address = BlockAddress(firstRow, rows, columns);
  const Variant block = ExportBlock(grid, rows, columns);
  OlePut(OleGet(sheet, u"Range", {Variant(address)}), u"Value", block);
}

void NotifyCellsChanged(TRevUvarorEvur& grid) {
  grid.DoCellsChanged(TRect{0, 0, grid.ColCount(), grid.RowCount()});
  grid.DoCellsModified();
}

// Sizes the grid to the used range and fills it from the sheet.
void ReadUsedRange(TRevUvarorEvur& grid, const Variant& sheet) {
  const String address = OleGet(OleGet(sheet, u"UsedRange"), u"Address").AsString();
  const TUsedRange used = ParseUsedRange(address);
  const int32_t fixedCols = grid.FixedCols();
  const int32_t fixedRows = grid.FixedRows();
  if (used.Complete()) {
    grid.SetColCount(*used.Col2 - *used.Col1 + 1);
    grid.SetRowCount(*used.Row2 - *used.Row1 + 1);
  }
  int32_t colOffset = 0;
  if (!grid.SaveFixedCells && !grid.SaveFixedCols) {
    colOffset = fixedCols;
    grid.SetColCount(grid.ColCount() + fixedCols);
  }
  int32_t rowOffset = 0;
  if (!grid.SaveFixedCells && !grid.SaveFixedRows) {
    rowOffset = fixedRows;
    grid.SetRowCount(grid.RowCount() + fixedRows);
  }
  if (fixedCols < grid.ColCount()) grid.SetFixedCols(fixedCols);
  if (fixedRows < grid.RowCount()) grid.SetFixedRows(fixedRows);

  try {
    if (used.SingleCell) {
      // A cell whose column or row could not be read names no cell.
      if (!used.Complete()) throw Exception(u"The used cell " + address + u" cannot be addressed");
      const Variant cell = OleGet(OleGet(sheet, u"Rows"), u"Cells", {Variant(*used.Row1), Variant(*used.Col1)});
      grid.SetCellLoadText(grid.RealColIndex(colOffset), rowOffset, VarToStr(OleGet(cell, u"Value")));
      return;
    }
    const Variant values = OleGet(OleGet(sheet, u"Range", {Variant(address)}), u"Value");
    for (int32_t i = 1; i <= grid.RowCount() - rowOffset; ++i) {
      for (int32_t j = 1; j <= grid.ColCount() - colOffset; ++j) {
        const Variant value = VarArrayGet(values, {i, j});
        if (VarIsError(value) || VarIsDispatch(value)) continue;
        // The sheet's columns fill the shown columns, as SaveToXLSSheet wrote them.
        grid.SetCellLoadText(grid.RealColIndex(j + colOffset - 1), i + rowOffset - 1,
                             VarIsEmpty(value) ? String() : VarToStr(value));
      }
    }
  } catch (const Exception&) {
    throw Exception(u"Incorrect XLS file");
  }
}

// Reads the named sheet (the active one for an empty name) of the file.
void ReadWorksheet(TRevUvarorEvur& grid, const String& fileName, const String& sheetName) {
  TAutomationSession session(kSpreadsheetServer, kSpreadsheetNotFound, false);
  TScopeExit notify([&grid] { NotifyCellsChanged(grid); });
  // A failed read still ends the server before the grid hears of its cells.
  TScopeExit endSession([&session] { session.End(); }, TScopeEnd::OnFailure);
  const Variant book = OleCall(OleGet(session.Server(), u"WorkBooks"), u"Open", {Variant(fileName)});
  Variant sheet;
  if (sheetName.empty()) {
    sheet = OleGet(book, u"ActiveSheet");
  } else {
    sheet = SheetNamed(book, sheetName);
    if (!VarIsDispatch(sheet)) throw EDazGridError(u"Excel worksheet " + sheetName + u" not found");
  }
  ReadUsedRange(grid, sheet);
  OleCall(book, u"Close", {}, {{u"SaveChanges", Variant(false)}});
  session.End();
}

}  // namespace

void TRevUvarorEvur::SaveToXLSSheet(const String& FileName, const String& SheetName) {
  TAutomationSession session(kSpreadsheetServer, kSpreadsheetNotFound, true);
  const Variant books = OleGet(session.Server(), u"WorkBooks");
  // An existing file that cannot be opened raises here and stays as it is:
  // a new workbook saved over it would destroy it.
  const bool inPlace = FileExists(FileName);
  const Variant book = inPlace ? OleCall(books, u"Open", {Variant(FileName)}) : OleCall(books, u"Add");
  Variant sheet = SheetNamed(book, SheetName);
  if (!VarIsDispatch(sheet)) {
    sheet = OleCall(OleGet(book, u"WorkSheets"), u"Add");
    OlePut(sheet, u"Name", Variant(SheetName));
  }
  WriteBlock(*this, sheet, 1);
  if (inPlace)
    OleCall(book, u"Save");
  else
    OleCall(book, u"SaveAs", {Variant(FileName)});
  session.End();
}

void TRevUvarorEvur::SaveToXLS(const String& FileName, bool CreateNewSheet) {
  TAutomationSession session(kSpreadsheetServer, kSpreadsheetNotFound, true);
  const Variant books = OleGet(session.Server(), u"WorkBooks");
  Variant book;
  Variant sheet;
  int32_t firstRow = 1;
  if (CreateNewSheet || OleGet(books, u"Count").AsInteger() == 0) {
    book = OleCall(books, u"Add");
    sheet = OleGet(book, u"Sheets", {Variant(1)});
  } else {
    book = OleGet(session.Server(), u"ActiveWorkBook");
    sheet = OleGet(session.Server(), u"ActiveSheet");
    firstRow = OleGet(OleGet(session.Server(), u"ActiveCell"), u"Row").AsInteger();
  }
  WriteBlock(*this, sheet, firstRow);
  OleCall(book, u"SaveAs", {Variant(FileName)});
  session.End();
}

void TRevUvarorEvur::LoadFromXLS(const String& FileName) { ReadWorksheet(*this, FileName, String()); }

void TRevUvarorEvur::LoadFromXLSSheet(const String& FileName, const String& SheetName) {
  ReadWorksheet(*this, FileName, SheetName);
}

std::unique_ptr<TStringList> TRevUvarorEvur::GetXLSSheets(const String& FileName) {
  TAutomationSession session(kSpreadsheetServer, kSpreadsheetNotFound, false);
  auto names = std::make_unique<TStringList>();
  const Variant book = OleCall(OleGet(session.Server(), u"WorkBooks"), u"Open", {Variant(FileName)});
  const Variant sheets = OleGet(book, u"WorkSheets");
  const int32_t count = OleGet(sheets, u"Count").AsInteger();
  for (int32_t i = 1; i <= count; ++i) names->Add(OleGet(OleCall(sheets, u"item", {Variant(i)}), u"Name").AsString());
  OlePut(book, u"Saved", Variant(true));
  session.End();
  return names;
}
