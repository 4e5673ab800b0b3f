#pragma once
// `TXLSFile`: the spreadsheet-file interface over the in-memory BIFF8 workbook.
// It owns the workbook model between Connect and Disconnect, and keeps every
// stream of the last file read besides the workbook stream (as a compound
// document whose workbook stream is empty), to write them back on saving.
#include <cstdint>
#include <memory>

#include "xlsAdapter/excel_file.h"
#include "xlsAdapter/xls_classes.h"

class TXLSAdapter;

class TXLSFile : public TExcelFile {
 public:
  // aAdapter may be absent; it is not owned. Overwriting files is not allowed.
  explicit TXLSFile(TXLSAdapter* aAdapter = nullptr);
  TXLSFile(TXLSAdapter* aAdapter, bool aAllowOverwritingFiles);
  ~TXLSFile() override;

  // A new empty model; a model held before is freed.
  void Connect() override;
  void Disconnect() override;

  // Opening replaces the model only when the whole file was read: a file that
  // fails to load leaves the model, the kept streams and ActiveSheet as they were.
  // Files are opened read-only; only BIFF8 workbooks are accepted.
  void OpenFile(const String& FileName) override;
  // As OpenFile, looking first in the adapter's BasePathToOpen.
  void OpenFileAndSearch(const String& FileName) override;
  // Reads a compound document from the stream, which stays the caller's.
  void LoadFromStream(TStream& Stream) override;
  // The embedded empty workbook with SheetCount - 1 empty sheets after "Sheet1".
  void NewFile(int32_t SheetCount) override;
  void CloseFile() override;

  // Writes the native format (and refuses the text formats, which the engine
  // cannot write, before anything is written). A file is written under a
  // temporary name in the target's folder and moved over the target only when
  // complete, so a failed save leaves an existing file as it was. AutoClose has
  // no effect.
  void Save(bool AutoClose, const String& FileName, const TOnGetFileNameEvent& OnGetFileName,
            const TOnGetOutStreamEvent& OnGetOutStream, TStream* DataStream) override;

  int32_t ActiveSheet() override { return FActiveSheet; }
  // A plain store, not checked.
  void SetActiveSheet(int32_t Value) override { FActiveSheet = Value; }
  int32_t SheetCount() override;
  void InsertAndCopySheets(int32_t CopyFrom, int32_t InsertBefore, int32_t SheetCount) override;

  bool InvalidateFormulas() override { return IsFileModified; }
  void SetInvalidateFormulas(bool Value) override { IsFileModified = Value; }
  bool IsXltTemplate() override;
  void SetIsXltTemplate(bool Value) override;

  // Operations with nothing to do here.
  void RefreshPivotTables() override {}
  void RefreshChartRanges(const String&) override {}
  void EndSheet(int32_t) override {}
  void PrepareBlockData(int32_t, int32_t, int32_t, int32_t) override {}
  void PasteBlockData() override {}
  void ParseComments() override {}
  bool CanOptimizeRead() override { return true; }

  // ---- Cells, values, formats, fonts, palette, merged ranges and workbook
  // options of the active sheet (xls_file_cells.cpp). Rows and columns count
  // from 1; on a sheet that is not a worksheet reads give neutral values and
  // writes do nothing.
  Variant GetCellValue(int32_t aRow, int32_t aCol) override;
  void SetCellValue(int32_t aRow, int32_t aCol, const Variant& Value) override;
  TXlsCellValue GetCellValueX(int32_t aRow, int32_t aCol) override;
  void SetCellValueX(int32_t aRow, int32_t aCol, const TXlsCellValue& Value) override;
  String GetCellFormula(int32_t aRow, int32_t aCol) override;
  void SetCellFormula(int32_t aRow, int32_t aCol, const String& Value) override;
  void SetCellFormulaX(int32_t aRow, int32_t aCol, const String& Formula, const Variant& Value) override;
  // Rich-text runs count their first character from 1 here.
  void GetCellValueX2(int32_t aRow, int32_t aCol, TXlsCellValue& v, TRTFRunList& RTFRuns) override;
  void AssignCellValueX2(int32_t aRow, int32_t aCol, const TXlsCellValue& Value, const TRTFRunList& RTFRuns) override;
  // A text stored as the number, boolean or date it reads as, else as text.
  void SetCellString(int32_t aRow, int32_t aCol, const String& Text, const String& DateFormat,
                     const String& TimeFormat) override;
  void SetCellString(int32_t aRow, int32_t aCol, const String& Text, const TRazFormat& Fm, const String& DateFormat,
                     const String& TimeFormat) override;

  // Cell data inside the column bounds: aColOffset counts from 0 at FirstColumn.
  void SetBounds(int32_t aRangePos) override;
  int32_t GetFirstColumn() override { return FirstColumn + 1; }
  int32_t CellCount(int32_t aRow) override;
  Variant GetCellData(int32_t aRow, int32_t aColOffset) override;
  TXlsCellValue GetCellDataX(int32_t aRow, int32_t aColOffset) override;
  void GetCellDataX2(int32_t aRow, int32_t aColOffset, TXlsCellValue& v, TRTFRunList& RTFRuns) override;
  void AssignCellData(int32_t aRow, int32_t aColOffset, const Variant& Value) override;
  void AssignCellDataX(int32_t aRow, int32_t aColOffset, const TXlsCellValue& Value) override;
  void AssignCellDataX2(int32_t aRow, int32_t aColOffset, const TXlsCellValue& Value,
                        const TRTFRunList& RTFRuns) override;
  void AssignBlockData(int32_t Row, int32_t Col, const Variant& v) override { AssignCellData(Row, Col, v); }

  int32_t MaxRow() override;
  int32_t MaxCol() override;
  bool IsEmptyRow(int32_t aRow) override;
  int32_t ColIndexCount(int32_t Row) override;
  int32_t ColByIndex(int32_t Row, int32_t ColIndex) override;
  int32_t ColIndex(int32_t Row, int32_t Col) override;

  int32_t GetCellFormat(int32_t aRow, int32_t aCol) override;
  void SetCellFormat(int32_t aRow, int32_t aCol, int32_t Value) override;
  int32_t GetColumnFormat(int32_t aColumn) override;
  int32_t GetRowFormat(int32_t aRow) override;
  void SetColumnFormat(int32_t aColumn, int32_t Value) override;
  void SetRowFormat(int32_t aRow, int32_t Value) override;
  int32_t FormatListCount() override;
  TRazFormat GetFormatList(int32_t index) override;
  void SetFormatList(int32_t index, const TRazFormat& Value) override;
  int32_t AddFormat(const TRazFormat& Fmt) override;
  int32_t FontListCount() override;
  TRazFont GetFontList(int32_t index) override;
  void SetFontList(int32_t index, const TRazFont& Value) override;
  int32_t AddFont(const TRazFont& Fmt) override;

  uint32_t GetColorPalette(TColorPaletteRange Index) override;
  void SetColorPalette(TColorPaletteRange Index, uint32_t Value) override;
  BooleanArray GetUsedPaletteColors() override;

  TXlsCellRange GetCellMergedBounds(int32_t aRow, int32_t aCol) override;
  TXlsCellRange GetCellMergedList(int32_t index) override;
  int32_t CellMergedListCount() override;
  void MergeCells(int32_t FirstRow, int32_t FirstCol, int32_t LastRow, int32_t LastCol) override;
  void UnMergeCells(int32_t FirstRow, int32_t FirstCol, int32_t LastRow, int32_t LastCol) override;

  bool Options1904Dates() override;
  void SetOptions1904Dates(bool Value) override;
  bool OptionsR1C1() override;
  void SetOptionsR1C1(bool Value) override;
  bool OptionsSaveExternalLinkValues() override;
  void SetOptionsSaveExternalLinkValues(bool Value) override;
  bool OptionsPrecisionAsDisplayed() override;
  void SetOptionsPrecisionAsDisplayed(bool Value) override;

  // ---- Clipboard (xls_file_clipboard.cpp). Copying places nothing on the
  // clipboard; pasting takes workbook data in the "Biff8" format.
  void CopyToClipboard() override;
  void CopyToClipboard(const TXlsCellRange&) override {}
  void PasteFromClipboard(int32_t Row, int32_t Col) override;
  // ---- end of cells and clipboard

 protected:
  // The model; raises when the file is not connected.
  TWorkbook& GetTWorkbook();

 private:
  void Open(const String& FileName, bool Search);
  // Reads the compound document in Source into a new model and keeps its
  // other streams; the current model is replaced only on success.
  void LoadDocument(TStream& Source);
  bool WritesFormat(TExcelSaveFormatNative Format) const;
  void SaveFormat(TExcelSaveFormatNative Format, const String& FileName, const TOnGetFileNameEvent& OnGetFileName,
                  const TOnGetOutStreamEvent& OnGetOutStream, TStream* DataStream);
  void WriteNative(TStream& Out);
  void WriteNativeFile(const String& FileName);

  // ---- Cells and clipboard helpers.
  // The active sheet when it is a worksheet, else nil.
  TWorkSheet* ActiveCellSheet();
  // SetCellString with the given format, or with the cell's when Fm is nil.
  void StoreCellString(int32_t aRow, int32_t aCol, const String& Text, const TRazFormat* Fm, const String& DateFormat,
                       const String& TimeFormat);
  void PasteFromXlsClipboardFormat(int32_t Row, int32_t Col, TStream& Stream);
  int32_t FirstColumn = 0;  // 0-based column bounds of the cell-data operations
  int32_t LastColumn = 0;
  // ---- end of cells and clipboard helpers

  TXLSAdapter* FAdapter;
  int32_t FActiveSheet = 0;
  std::unique_ptr<TWorkbook> FWorkbook;
  ByteArray FOtherStreams;
  bool AllowOverwritingFiles;
  bool IsFileModified = false;
};
