// The export of TDazGridExcelIO: a grid, or every sheet of a workbook
// control, written into a new spreadsheet file or into a sheet of an existing
// one.
#include <algorithm>

#include "grid/control/core/grid_control.h"
#include "grid/excelio/excel_file_session.h"
#include "grid/excelio/grid_excel_io.h"
#include "grid/excelio/sheet_export.h"
#include "grid/workbook/grid_workbook.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/files.h"
#include "platform/rtl/format.h"
#include "platform/rtl/number_format.h"
#include "platform/ui/components/application.h"
#include "platform/ui/shell/shell_execute.h"
#include "platform/ui/windowing/message_box.h"
#include "xlsAdapter/engine_utilities.h"
#include "xlsAdapter/xls_messages.h"

namespace {

constexpr char16_t kNoGrid[] = u"There is no RevUvarorEvur assigned to this component";
constexpr char16_t kConfirmCaption[] = u"Confirm";
// The sheet's last row and column: copying these empty ones inserts empty rows and columns.
constexpr int32_t kLastSheetRow = 65536;
constexpr int32_t kLastSheetCol = 256;
// Rows and columns an ...ExceptFirstAndSecond insertion leaves out.
constexpr int32_t kKeptLeadingLines = 2;

// Shows the sheet that was shown before, however the export ends.
class TShownSheetKeeper {
 public:
  // Notes the active sheet at construction, so the keeper has to be made before the first switch
  // to another sheet. It holds a reference, and the workbook must outlive it.
  explicit TShownSheetKeeper(TDazGridWorkbook& Workbook) : FWorkbook(Workbook), FSheet(Workbook.ActiveSheet()) {}
  ~TShownSheetKeeper() {
    // An exception leaving a destructor would end the program, so a failed switch back is dropped
    // and an error of the export itself still reaches the caller.
    try {
      FWorkbook.SetActiveSheet(FSheet);
    } catch (const std::exception&) {
    }
  }
  // A copy would switch the sheet back a second time, at the end of its own life.
  TShownSheetKeeper(const TShownSheetKeeper&) = delete;
  TShownSheetKeeper& operator=(const TShownSheetKeeper&) = delete;

 private:
  TDazGridWorkbook& FWorkbook;
  int32_t FSheet;
};

// A name no sheet keeps: the sheets of a new file are named so before they
// get the workbook's names, which may be those of the new file's sheets.
String PlaceholderSheetName(int32_t Sheet) {
  // Sheet 2 becomes "_xx_@2__2"; the number keeps the placeholders distinct from each other.
  return u"_xx_@" + IntToStr(Sheet) + u"__" + IntToStr(Sheet);
}

}  // namespace

// Fills the file object first and saves it last, so an exception on the way comes before anything
// is saved under FileName. Grid and overwrite question come before the session, which is then not
// created in vain.
void TDazGridExcelIO::XLSExport(const String& FileName, const String& SheetName, int32_t SheetPos,
                                int32_t SelectSheet, TInsertInSheet InsertInSheet) {
  TRevUvarorEvur* grid = TargetGrid();
  if (!grid) throw Exception(kNoGrid);
  // A refused question ends the export quietly, without an exception.
  if (!MayOverwrite(FileName)) return;
  // Only omNever adds to an existing file; the other modes replace it.
  const bool extend = FOptions->ExportOverwrite() == omNever && FileExists(FileName);

  // Overwriting is needed even when a file is extended, because it is saved under the name it was
  // opened from.
  TExcelFileSession session(true);
  TExcelFile& file = session.File();
  // All sheets are exported only when the caller names neither a sheet nor a position; -1 stands
  // for no position. Otherwise only the target grid is written.
  if (FWorkbook && SheetName.empty() && SheetPos == -1) {
    ExportAllSheets(file);
  } else {
    if (extend)
      OpenExportSheet(file, FileName, SheetName, SheetPos, InsertInSheet);
    else
      file.NewFile(1);
    // Progress is reported as sheet 1 of 1; ExportSheet's callback reads both fields.
    FWorkSheetNum = 1;
    FWorkSheet = 1;
    ExportSheet(file, *grid);
    // A sheet found regardless of case also takes the spelling asked for here.
    if (!SheetName.empty()) file.SetActiveSheetName(SheetName);
  }
  // Checked only now because the number of sheets is not known before the file is filled. Sheets
  // count from 1, so 0 is refused.
  if (SelectSheet < 1 || SelectSheet > file.SheetCount())
    throw Exception(XlsMessages::ErrIndexOutOfRange, {SelectSheet, u"SelectSheet", 1, file.SheetCount()});
  file.SelectSheet(SelectSheet);
  file.Save(true, FileName, nullptr, nullptr, nullptr);
  if (FOptions->ExportShowInExcel()) ShellExecute(nullptr, u"open", FileName, String(), String(), SW_SHOWNORMAL);
}

bool TDazGridExcelIO::MayOverwrite(const String& FileName) {
  if (FOptions->ExportOverwrite() != omWarn || !FileExists(FileName)) return true;
  const String question = Format(FOptions->ExportOverwriteMessage(), {FileName});
  return Application()->MessageBox(question, kConfirmCaption, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

// Leaves the sheet to be written active in File: the one named SheetName, compared without regard
// to case, or else a newly inserted one.
void TDazGridExcelIO::OpenExportSheet(TExcelFile& File, const String& FileName, const String& SheetName,
                                      int32_t SheetPos, TInsertInSheet InsertInSheet) {
  File.OpenFile(FileName);
  const String wanted = UpperCaseUnicode(SheetName);
  for (int32_t i = 1; i <= File.SheetCount(); ++i) {
    // A sheet's name can be read only while it is active, so the search activates each in turn,
    // and the match is already active on return.
    File.SetActiveSheet(i);
    if (UpperCaseUnicode(File.ActiveSheetName()) == wanted) {
      PrepareFoundSheet(File, *TargetGrid(), InsertInSheet);
      return;
    }
  }
  // With 3 sheets, a SheetPos of 2 puts the new sheet second, while -1, 0 or 4 append it as the
  // fourth.
  const int32_t position = SheetPos >= 1 && SheetPos <= File.SheetCount() ? SheetPos : File.SheetCount() + 1;
  File.InsertAndCopySheets(-1, position, 1);
  File.SetActiveSheet(position);
}

void TDazGridExcelIO::PrepareFoundSheet(TExcelFile& File, TRevUvarorEvur& Grid, TInsertInSheet InsertInSheet) {
  // Rows before the start row are not exported: 10 rows from start row 1 need 9.
  const int32_t rows = Grid.RowCount() - FGridStartRow;
  const int32_t cols =
      Grid.ColCount() + (FOptions->ExportHiddenColumns() ? Grid.NumHiddenColumns() : 0) - FGridStartCol;
  // A count can be zero or negative, as when a one-row grid less the two kept lines gives -1;
  // nothing is inserted then.
  auto insertRows = [&File](int32_t count, int32_t before) {
    if (count > 0) File.InsertAndCopyRows(kLastSheetRow, kLastSheetRow, before, count, true);
  };
  auto insertCols = [&File](int32_t count, int32_t before) {
    if (count > 0) File.InsertAndCopyCols(kLastSheetCol, kLastSheetCol, before, count, true);
  };
  switch (InsertInSheet) {
    case InsertInSheet_Clear: File.ClearSheet(); break;
    case InsertInSheet_OverwriteCells: break;
    case InsertInSheet_InsertRows: insertRows(rows, FXlsStartRow); break;
    case InsertInSheet_InsertCols: insertCols(cols, FXlsStartCol); break;
    case InsertInSheet_InsertRowsExceptFirstAndSecond:
      // Ten rows from sheet row 1 insert 8 before row 2. The old rows 1 and 2 become rows 1 and
      // 10, so they enclose the new ones as the first and last row of the range.
      insertRows(rows - kKeptLeadingLines, FXlsStartRow + 1);
      break;
    case InsertInSheet_InsertColsExceptFirstAndSecond:
      // The same for columns: the two existing ones end up on either side of the inserted ones.
      insertCols(cols - kKeptLeadingLines, FXlsStartCol + 1);
      break;
  }
}

void TDazGridExcelIO::ExportAllSheets(TExcelFile& File) {
  const int32_t count = FWorkbook->Sheets()->Count();
  File.NewFile(count);
  // A workbook control without sheets leaves the new file's one sheet as it is.
  for (int32_t i = 1; i <= count; ++i) {
    File.SetActiveSheet(i);
    File.SetActiveSheetName(PlaceholderSheetName(i));
  }
  FWorkSheetNum = count;
  // Declared ahead of the loop, which switches the workbook's sheet on every pass.
  TShownSheetKeeper keeper(*FWorkbook);
  for (int32_t i = 0; i < count; ++i) {
    FWorkSheet = i + 1;
    File.SetActiveSheet(i + 1);
    // The workbook counts its sheets from 0 and the file from 1. The switch has to precede
    // ExportSheet, which reads the workbook's one grid.
    FWorkbook->SetActiveSheet(i);
    ExportSheet(File, *FWorkbook->Grid());
    // Sheets not yet reached still bear placeholders, so naming the first one "Sheet2" does not
    // clash with the second.
    File.SetActiveSheetName(FWorkbook->Sheets()->Items(i)->Name());
  }
}

void TDazGridExcelIO::ExportSheet(TExcelFile& File, TRevUvarorEvur& Grid) {
  TSheetExportSettings settings;
  // FOptions keeps the ownership; the settings borrow the pointer for this call only.
  settings.Options = FOptions.get();
  settings.UseUnicode = FUseUnicode;
  settings.GridStartCol = FGridStartCol;
  settings.GridStartRow = FGridStartRow;
  settings.XlsStartCol = FXlsStartCol;
  settings.XlsStartRow = FXlsStartRow;
  settings.DateFormat = FDateFormat;
  settings.TimeFormat = FTimeFormat;
  settings.OnGetCellFormula = OnGetCellFormula;
  settings.OnCellFormat = OnCellFormat;
  settings.OnExportColumnFormat = OnExportColumnFormat;
  settings.OnDateTimeFormat = OnDateTimeFormat;
  settings.OnGetCommentBoxSize = OnGetCommentBoxSize;
  // Without a handler Progress is left unset. The callback adds the sheet number and count, so
  // callers set FWorkSheet and FWorkSheetNum before they come here.
  if (OnProgress)
    settings.Progress = [this](int32_t RowNum, int32_t RowTot) {
      OnProgress(this, FWorkSheet, FWorkSheetNum, RowNum, RowTot);
    };
  ExportGridIntoSheet(File, Grid, settings);
}
