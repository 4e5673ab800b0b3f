#pragma once
// `TDazGridExcelIO`: moves cells between grids and binary spreadsheet files
// through the spreadsheet engine. It works on one grid (RevUvarorEvur) or on a
// workbook control (DazGridWorkbook); its switches are a TDSGIOOptions.
//
// Importing a whole file into a workbook control replaces the control's
// sheets by one sheet per worksheet, named like it; importing into a grid, or
// importing one chosen sheet, fills the target grid from that sheet. File row
// XlsStartRow and column XlsStartCol land in grid row GridStartRow and column
// GridStartCol (all 1 by default: file cell A1 is grid cell (1, 1)).
//
// Every import opens, reads and frees its own file object; nothing stays open
// between calls. Errors of the engine (a missing, protected or damaged file)
// reach the caller before the grid or the workbook is touched.
//
// The component lives in grid/ beside the grid and the workbook control it
// fills, above the engine it reads with.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "grid/excelio/dsgio_options.h"
#include "grid/excelio/sheet_export_events.h"
#include "platform/rtl/component.h"

class TRevUvarorEvur;
class TDazGridWorkbook;
class TExcelFile;

// Called once per imported file row with the sheet being read (1-based), the
// number of sheets read, the row (from 0) and the last row.
using TDSGIOProgressEvent =
    std::function<void(TObject* Sender, int32_t SheetNum, int32_t SheetTot, int32_t RowNum, int32_t RowTot)>;

class TDazGridExcelIO : public TComponent {
 public:
  explicit TDazGridExcelIO(TComponent* AOwner);
  ~TDazGridExcelIO() override;
  const TPropertyTable& PublishedProperties() const override;

  // The target grid; setting it forgets the workbook control.
  TRevUvarorEvur* RevUvarorEvur() const { return FGrid; }
  void SetRevUvarorEvur(TRevUvarorEvur* value);
  // The target workbook control; setting it forgets the grid.
  TDazGridWorkbook* DazGridWorkbook() const { return FWorkbook; }
  void SetDazGridWorkbook(TDazGridWorkbook* value);

  bool AutoResizeGrid() const { return FAutoResizeGrid; }
  void SetAutoResizeGrid(bool value) { FAutoResizeGrid = value; }
  bool UseUnicode() const { return FUseUnicode; }
  void SetUseUnicode(bool value) { FUseUnicode = value; }
  TDSGIOOptions* Options() const { return FOptions.get(); }
  // Takes the given option object and owns it from now on; nil is ignored.
  void SetOptions(TDSGIOOptions* value);
  // A negative grid start stores 1; 0 is allowed.
  int32_t GridStartCol() const { return FGridStartCol; }
  void SetGridStartCol(int32_t value) { FGridStartCol = value < 0 ? 1 : value; }
  int32_t GridStartRow() const { return FGridStartRow; }
  void SetGridStartRow(int32_t value) { FGridStartRow = value < 0 ? 1 : value; }
  // A file start of 0 or less stores 1.
  int32_t XlsStartCol() const { return FXlsStartCol; }
  void SetXlsStartCol(int32_t value) { FXlsStartCol = value <= 0 ? 1 : value; }
  int32_t XlsStartRow() const { return FXlsStartRow; }
  void SetXlsStartRow(int32_t value) { FXlsStartRow = value <= 0 ? 1 : value; }
  // Sizes and fonts follow each sheet's own zoom, else Zoom (10..400 per cent).
  bool ZoomSaved() const { return FZoomSaved; }
  void SetZoomSaved(bool value) { FZoomSaved = value; }
  int32_t Zoom() const { return FZoom; }
  void SetZoom(int32_t value);
  // Date and time formats of the export.
  const String& DateFormat() const { return FDateFormat; }
  void SetDateFormat(const String& value) { FDateFormat = value; }
  const String& TimeFormat() const { return FTimeFormat; }
  void SetTimeFormat(const String& value) { FTimeFormat = value; }
  String Version() const;
  void SetVersion(const String& /*value*/) {}

  TDSGIOProgressEvent OnProgress;
  TRazGetCellFormulaEvent OnGetCellFormula;
  TRazFormatCellGenericEvent OnCellFormat;
  TExportColumnFormatEvent OnExportColumnFormat;
  TRazFormatCellEvent OnDateTimeFormat;
  TGetCommentBoxSizeEvent OnGetCommentBoxSize;

  // All sheets into the workbook control (sheet 0 shown afterwards unless
  // ImportActiveSheet), else the first sheet into the grid.
  void XLSImport(const String& FileName);
  // The sheet of that name (any letter case) into the target grid (the
  // workbook's grid: its shown sheet, no sheet is added).
  void XLSImport(const String& FileName, const String& SheetName);
  // Sheet SheetNumber (from 1; below 1 means 1) into the target grid; -1
  // with a workbook control imports all sheets.
  void XLSImport(const String& FileName, int32_t SheetNumber);
  // Writes the target grid, or every sheet of the target workbook control,
  // into FileName (grid_excel_export.cpp). SheetName: the sheet to write
  // (found in an existing file in any letter case and treated as
  // InsertInSheet says; empty: a new file's single sheet, or with a workbook
  // control and SheetPos -1 all its sheets under their names). SheetPos: the
  // 1-based place of a sheet added to an existing file (-1 behind the last).
  // SelectSheet: the sheet the file opens on. The workbook is written under a
  // temporary name beside FileName and renamed over it when complete, so a
  // refused or failed export leaves an existing file as it was.
  void XLSExport(const String& FileName, const String& SheetName = String(), int32_t SheetPos = -1,
                 int32_t SelectSheet = 1, TInsertInSheet InsertInSheet = InsertInSheet_Clear);
  // The sheet names of a file, without touching any grid.
  void LoadSheetNames(const String& FileName);
  // Name of file sheet Index + 1 after the last import or LoadSheetNames.
  String SheetNames(int32_t Index) const;
  int32_t SheetNamesCount() const { return static_cast<int32_t>(FSheetNames.size()); }

 protected:
  void Notification(TComponent* AComponent, TOperation Operation) override;
  // Reads a text file (".csv" with the locale's list separator, ".txt" with
  // TAB) into File as one sheet named after the file, in place of opening a
  // spreadsheet file (text_sheet_import.cpp).
  virtual void ImportTextFile(TExcelFile& File, const String& FileName, char16_t Delimiter);

 private:
  TRevUvarorEvur* TargetGrid();
  void Import(const String& FileName, int32_t SheetNumber, const String& SheetName);
  void OpenFile(TExcelFile& File, const String& FileName);
  // Reads the active sheet of File into Grid.
  void ImportSheet(TExcelFile& File, TRevUvarorEvur& Grid);
  // Whether an export may write FileName (ExportOverwrite, with the
  // question of omWarn).
  bool MayOverwrite(const String& FileName);
  // Opens FileName and makes the sheet named SheetName active, prepared as
  // InsertInSheet says, or a new empty sheet at SheetPos.
  void OpenExportSheet(TExcelFile& File, const String& FileName, const String& SheetName, int32_t SheetPos,
                       TInsertInSheet InsertInSheet);
  void PrepareFoundSheet(TExcelFile& File, TRevUvarorEvur& Grid, TInsertInSheet InsertInSheet);
  void ExportAllSheets(TExcelFile& File);
  // Writes Grid into the active sheet of File.
  void ExportSheet(TExcelFile& File, TRevUvarorEvur& Grid);

  TRevUvarorEvur* FGrid = nullptr;
  TDazGridWorkbook* FWorkbook = nullptr;
  bool FAutoResizeGrid = true;
  bool FUseUnicode = false;
  std::unique_ptr<TDSGIOOptions> FOptions = std::make_unique<TDSGIOOptions>();
  int32_t FGridStartCol = 1;
  int32_t FGridStartRow = 1;
  int32_t FXlsStartCol = 1;
  int32_t FXlsStartRow = 1;
  bool FZoomSaved = true;
  int32_t FZoom = 100;
  String FDateFormat;
  String FTimeFormat;
  std::vector<String> FSheetNames;
  int32_t FWorkSheet = 0;
  int32_t FWorkSheetNum = 0;
};
