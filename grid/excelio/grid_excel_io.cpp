/*
 * Reads spreadsheet and text files into a grid or into a workbook control. The XLSImport overloads
 * turn their arguments into a sheet number and a name and leave the work to Import, which opens
 * the file by its extension, walks its sheets to record their names and has ImportSheet fill the
 * target. Grid and workbook exclude each other, so setting one drops the other. FWorkSheet and
 * FWorkSheetNum carry the position of the running import to the progress event, and FSheetNames
 * keeps the names for SheetNames after the file is closed.
 */
#include "grid/excelio/grid_excel_io.h"

#include <algorithm>

#include "grid/control/core/grid_control.h"
#include "grid/excelio/excel_file_session.h"
#include "grid/excelio/sheet_import.h"
#include "grid/workbook/grid_workbook.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/file_names.h"
#include "platform/rtl/format_settings.h"
#include "platform/rtl/messages.h"
#include "platform/rtl/streaming/property_table.h"
#include "platform/rtl/string_utils.h"
#include "xlsAdapter/engine_utilities.h"
#include "xlsAdapter/xls_messages.h"

namespace {

constexpr char16_t kVersion[] = u"3.4.1";
constexpr int32_t kMinZoom = 10;
constexpr int32_t kMaxZoom = 400;

}  // namespace

TDazGridExcelIO::TDazGridExcelIO(TComponent* AOwner) : TComponent(AOwner) {}

TDazGridExcelIO::~TDazGridExcelIO() = default;

const TPropertyTable& TDazGridExcelIO::PublishedProperties() const {
  using P = TPropertyOf<TDazGridExcelIO>;
  using X = TDazGridExcelIO;
  // Built on the first call and then shared by every instance, which works because the entries
  // hold member pointers and not an object.
  static const TPropertyTable table(
      TComponent::PublishedProperties(),
      {P::Component(u"RevUvarorEvur", &X::RevUvarorEvur, &X::SetRevUvarorEvur),
       P::Component(u"DazGridWorkbook", &X::DazGridWorkbook, &X::SetDazGridWorkbook),
       P::Boolean(u"AutoResizeGrid", &X::AutoResizeGrid, &X::SetAutoResizeGrid, {.Default = true}),
       P::Boolean(u"UseUnicode", &X::UseUnicode, &X::SetUseUnicode, {.Default = false}),
       P::Object(u"Options", &X::Options, &X::SetOptions),
       P::Integer(u"GridStartCol", &X::GridStartCol, &X::SetGridStartCol, {.Default = 1}),
       P::Integer(u"GridStartRow", &X::GridStartRow, &X::SetGridStartRow, {.Default = 1}),
       P::Integer(u"XlsStartCol", &X::XlsStartCol, &X::SetXlsStartCol, {.Default = 1}),
       P::Integer(u"XlsStartRow", &X::XlsStartRow, &X::SetXlsStartRow, {.Default = 1}),
       P::Boolean(u"ZoomSaved", &X::ZoomSaved, &X::SetZoomSaved, {.Default = true}),
       P::Integer(u"Zoom", &X::Zoom, &X::SetZoom, {.Default = 100}),
       P::Text(u"DateFormat", &X::DateFormat, &X::SetDateFormat),
       P::Text(u"TimeFormat", &X::TimeFormat, &X::SetTimeFormat), P::Text(u"Version", &X::Version, &X::SetVersion)});
  return table;
}

// The workbook is dropped even when value is null. The old grid's notification is taken back
// before FGrid changes, since afterwards nothing here would point to that grid any more.
void TDazGridExcelIO::SetRevUvarorEvur(TRevUvarorEvur* value) {
  if (FWorkbook) FWorkbook->RemoveFreeNotification(this);
  FWorkbook = nullptr;
  if (FGrid) FGrid->RemoveFreeNotification(this);
  FGrid = value;
  if (FGrid) FGrid->FreeNotification(this);
}

void TDazGridExcelIO::SetDazGridWorkbook(TDazGridWorkbook* value) {
  if (FGrid) FGrid->RemoveFreeNotification(this);
  FGrid = nullptr;
  if (FWorkbook) FWorkbook->RemoveFreeNotification(this);
  FWorkbook = value;
  if (FWorkbook) FWorkbook->FreeNotification(this);
}

// A target destroyed before this component reports itself here; without the reset, TargetGrid
// would hand out a dangling pointer.
void TDazGridExcelIO::Notification(TComponent* AComponent, TOperation Operation) {
  TComponent::Notification(AComponent, Operation);
  if (Operation != opRemove) return;
  if (AComponent == FGrid) FGrid = nullptr;
  if (AComponent == FWorkbook) FWorkbook = nullptr;
}

void TDazGridExcelIO::SetOptions(TDSGIOOptions* value) {
  // Resetting the pointer to the object it already owns would delete that object and keep its
  // address. Ignoring null keeps FOptions set, which Import relies on when it reads the options
  // unchecked.
  if (value && value != FOptions.get()) FOptions.reset(value);
}

void TDazGridExcelIO::SetZoom(int32_t value) { FZoom = std::clamp(value, kMinZoom, kMaxZoom); }

String TDazGridExcelIO::Version() const { return kVersion; }

String TDazGridExcelIO::SheetNames(int32_t Index) const {
  // With three names the valid indexes are 0 to 2; before the first import or LoadSheetNames the
  // list is empty and every index throws.
  if (Index < 0 || Index >= SheetNamesCount()) throw EListError(Messages::SListIndexError, {Index});
  return FSheetNames[Index];
}

TRevUvarorEvur* TDazGridExcelIO::TargetGrid() { return FWorkbook ? FWorkbook->Grid() : FGrid; }

void TDazGridExcelIO::XLSImport(const String& FileName) {
  Import(FileName, -1, String());
  // Import leaves the last filled sheet active, so the first one is brought back here. When
  // ImportActiveSheet is on, Import has already made the choice and it must not be overwritten.
  if (FWorkbook && !FOptions->ImportActiveSheet()) FWorkbook->SetActiveSheet(0);
}

void TDazGridExcelIO::XLSImport(const String& FileName, const String& SheetName) {
  // Import takes an empty name as no name given and would quietly read the first sheet, so it is
  // refused here.
  if (SheetName.empty()) throw Exception(u"Invalid sheet name: \"%s\"", {SheetName});
  Import(FileName, 0, SheetName);
}

void TDazGridExcelIO::XLSImport(const String& FileName, int32_t SheetNumber) {
  // The number is passed on as it is, so with a workbook any negative value imports all sheets.
  // Unlike the overload without a sheet, this one does not go back to sheet 0 afterwards.
  Import(FileName, SheetNumber, String());
}

void TDazGridExcelIO::OpenFile(TExcelFile& File, const String& FileName) {
  const String extension = UpperCase(ExtractFileExt(FileName));
  // A list separator of zero counts as not set and gives way to a comma.
  if (extension == u".CSV")
    ImportTextFile(File, FileName, FormatSettings.ListSeparator ? FormatSettings.ListSeparator : u',');
  else if (extension == u".TXT")
    ImportTextFile(File, FileName, u'\t');
  else
    File.OpenFile(FileName);
}

void TDazGridExcelIO::LoadSheetNames(const String& FileName) {
  TExcelFileSession session;
  TExcelFile& file = session.File();
  OpenFile(file, FileName);
  // Cleared only after the file has opened, so a file that fails to open leaves the earlier names
  // in place.
  FSheetNames.clear();
  for (int32_t i = 1; i <= file.SheetCount(); ++i) {
    file.SetActiveSheet(i);
    FSheetNames.push_back(file.ActiveSheetName());
  }
}

void TDazGridExcelIO::Import(const String& FileName, int32_t SheetNumber, const String& SheetName) {
  // Import has two modes: every file sheet into its own workbook sheet, or one chosen sheet into
  // the target grid. A plain grid always gets the second.
  const bool allSheets = FWorkbook && SheetNumber < 0 && SheetName.empty();
  TRevUvarorEvur* grid = TargetGrid();
  if (!grid) throw Exception(u"There is no RevUvarorEvur assigned to this component");

  TExcelFileSession session;
  TExcelFile& file = session.File();
  OpenFile(file, FileName);

  // Sheets already in the workbook stay in front of the imported ones when
  // they are not cleared.
  int32_t firstSheet = 0;
  if (allSheets) {
    FWorkbook->SetActiveSheet(0);
    if (FOptions->ImportClearCells()) FWorkbook->Sheets()->Clear();
    firstSheet = FWorkbook->Sheets()->Count();
  }
  // Must be read before the loop, which changes the file's active sheet with each pass.
  const int32_t activeFileSheet = file.ActiveSheet();
  const int32_t sheetCount = file.SheetCount();
  FSheetNames.assign(sheetCount, String());
  FWorkSheetNum = sheetCount;
  const String wanted = UpperCaseUnicode(SheetName);
  int32_t chosen = SheetNumber;
  bool nameFound = false;
  // Runs over all sheets even when only one is wanted, because the name list has to be complete
  // and the name search needs it. If two names match, the first one wins.
  for (int32_t i = 1; i <= sheetCount; ++i) {
    FWorkSheet = i;
    file.SetActiveSheet(i);
    FSheetNames[i - 1] = file.ActiveSheetName();
    if (!SheetName.empty() && !nameFound && UpperCaseUnicode(FSheetNames[i - 1]) == wanted) {
      chosen = i;
      nameFound = true;
    }
    if (!allSheets) continue;
    // With two sheets kept, firstSheet is 2 and file sheets 1 to 3 go to workbook sheets 2 to 4.
    const int32_t target = firstSheet + i - 1;
    FWorkbook->Sheets()->Add();
    // The same grid object is filled on every pass, so the new sheet has to be the active one
    // before ImportSheet runs.
    FWorkbook->SetActiveSheet(target);
    FWorkbook->Sheets()->Items(target)->SetName(FSheetNames[i - 1]);
    file.ParseComments();
    ImportSheet(file, *grid);
    grid->SetVAlignment(vtaBottom);
  }

  if (!allSheets) {
    if (!SheetName.empty() && !nameFound) throw Exception(u"Invalid sheet name: \"%s\"", {SheetName});
    // Turns the -1 of an import without a chosen sheet into the first sheet when the target is a
    // plain grid.
    chosen = std::max(chosen, 1);
    // Progress counts this as sheet 1 of 1, wherever the sheet stands in the file.
    FWorkSheetNum = 1;
    FWorkSheet = 1;
    // This also catches a file without sheets, where chosen is 1 and sheetCount 0.
    if (chosen > sheetCount)
      throw Exception(XlsMessages::ErrIndexOutOfRange, {chosen, u"ActiveSheet", 1, sheetCount});
    // The loop left the file's last sheet active, so the chosen one has to be activated again.
    file.SetActiveSheet(chosen);
    file.SelectSheet(chosen);
    file.ParseComments();
    ImportSheet(file, *grid);
    grid->SetVAlignment(vtaBottom);
  }
  // File sheets count from 1 and workbook sheets from 0: with firstSheet 2, active file sheet 3 is
  // workbook sheet 4.
  if (allSheets && FOptions->ImportActiveSheet()) FWorkbook->SetActiveSheet(firstSheet + activeFileSheet - 1);
}

void TDazGridExcelIO::ImportSheet(TExcelFile& File, TRevUvarorEvur& Grid) {
  TSheetImportSettings settings;
  settings.Options = FOptions.get();
  settings.AutoResizeGrid = FAutoResizeGrid;
  settings.UseUnicode = FUseUnicode;
  settings.GridStartCol = FGridStartCol;
  settings.GridStartRow = FGridStartRow;
  settings.XlsStartCol = FXlsStartCol;
  settings.XlsStartRow = FXlsStartRow;
  settings.ZoomSaved = FZoomSaved;
  settings.Zoom = FZoom;
  if (OnProgress)
    settings.Progress = [this](int32_t RowNum, int32_t RowTot) {
      // The sheet counters are read when the event fires, not when the lambda is made.
      OnProgress(this, FWorkSheet, FWorkSheetNum, RowNum, RowTot);
    };
  ImportSheetIntoGrid(File, Grid, settings);
}
