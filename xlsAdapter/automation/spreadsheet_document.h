#pragma once
// One workbook open in the spreadsheet server: the engine's file, the sheets
// as the server's objects know them (a sheet keeps its identity while others
// are added before it), the active sheet and the saved state.
#include <memory>
#include <vector>

#include "xlsAdapter/automation/cell_address.h"
#include "xlsAdapter/interface/xls_file.h"

// The identity of one sheet of a workbook.
struct TSheetHandle {};

class TSpreadsheetDocument {
 public:
  // A workbook from the embedded template (its single sheet named as the
  // template names it), called `name` until saved.
  static std::shared_ptr<TSpreadsheetDocument> New(const String& name);
  // The workbook in the file; the engine's error when it cannot be read.
  static std::shared_ptr<TSpreadsheetDocument> Open(const String& fileName);

  // The file name given on opening or saving; empty for a workbook never saved.
  const String& FileName() const { return FFileName; }
  // The file's name without its folder, else the name of the new workbook.
  String Name() const;

  int32_t SheetCount();
  // The sheet at a position from 1; Exception when there is none.
  std::shared_ptr<TSheetHandle> Sheet(int32_t index);
  // The sheet's position from 1; Exception when the sheet no longer exists.
  int32_t IndexOf(const TSheetHandle& sheet);
  bool IsWorksheet(const TSheetHandle& sheet);
  // The engine, acting on that sheet.
  TXLSFile& On(const TSheetHandle& sheet);

  std::shared_ptr<TSheetHandle> ActiveSheet() const { return FActive; }
  void Activate(const std::shared_ptr<TSheetHandle>& sheet);
  // Adds `count` (1 to 255) empty worksheets before the sheet at position
  // `before`; the first of them becomes the active sheet and is returned.
  std::shared_ptr<TSheetHandle> InsertSheets(int32_t before, int32_t count);

  String SheetName(const TSheetHandle& sheet);
  // Exception for an empty name, one longer than 31 characters or holding
  // one of : \ / ? * [ ], and for the name of another sheet (any case).
  void RenameSheet(const TSheetHandle& sheet, const String& name);

  // The block of cells in use on the sheet, A1 alone on an empty sheet.
  TCellBlock UsedBlock(const TSheetHandle& sheet);

  // Writes the workbook under its file name or a new one; the file is written
  // under a temporary name and moved over the target when complete.
  void Save();
  void SaveAs(const String& fileName);
  bool Saved() const { return FSaved; }
  void SetSaved(bool value) { FSaved = value; }
  void Changed() { FSaved = false; }

  // Frees the workbook; every later use raises "The workbook is closed".
  void Close();

 private:
  TSpreadsheetDocument();
  TXLSFile& File();

  std::unique_ptr<TXLSFile> FFile;
  std::vector<std::shared_ptr<TSheetHandle>> FSheets;
  std::shared_ptr<TSheetHandle> FActive;
  String FFileName, FNewName;
  bool FSaved = true;
};
