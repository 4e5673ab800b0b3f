#pragma once
// `TXLSFile`: the spreadsheet-file interface over the in-memory BIFF8 workbook.
// It owns the workbook model between Connect and Disconnect, and keeps every
// stream of the last file read besides the workbook stream (as a compound
// document whose workbook stream is empty), to write them back on saving.
#include <cstdint>
#include <memory>

#include "xlsAdapter/interface/excel_file.h"
#include "xlsAdapter/interface/row_comments.h"
#include "xlsAdapter/xls_classes.h"

class TXLSAdapter;
class TSheet;
class TWorkSheet;
class TNoteRecord;
class THLinkRecord;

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
  // writes do nothing. An ActiveSheet outside 1..SheetCount raises the
  // list-index error, as the sheet operations do, instead of dropping writes.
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

  // The merged range holding the cell, else the cell; 0, 0, 0, 0 on a sheet
  // that is not a worksheet (the range is returned, so there is no caller's
  // record to leave as it was).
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

  // --- Sheets, rows, columns, page setup, pictures, comments and hyperlinks
  // (xls_file_sheets.cpp, xls_file_pictures.cpp). They act on the sheet
  // numbered ActiveSheet; reads on a sheet that is not a worksheet give
  // neutral answers and writes do nothing.
  bool IsWorksheet(int32_t index) override;
  String ActiveSheetName() override;
  void SetActiveSheetName(const String& Value) override;
  String ActiveSheetCodeName() override;
  void SetActiveSheetCodeName(const String& Value) override;
  TXlsSheetVisible ActiveSheetVisible() override;
  void SetActiveSheetVisible(TXlsSheetVisible Value) override;
  void SelectSheet(int32_t SheetNo) override;
  void ClearSheet() override;
  void DeleteSheet(int32_t aSheetCount) override;

  int32_t RangeCount() override;
  String GetRangeName(int32_t index) override;
  int32_t GetRangeR1(int32_t index) override;
  int32_t GetRangeR2(int32_t index) override;
  int32_t GetRangeC1(int32_t index) override;
  int32_t GetRangeC2(int32_t index) override;
  void SetRangeR1(int32_t index, int32_t value) override;
  void SetRangeR2(int32_t index, int32_t value) override;
  void SetRangeC1(int32_t index, int32_t value) override;
  void SetRangeC2(int32_t index, int32_t value) override;
  int32_t GetRangeSheet(int32_t index) override;
  void AddRange(TXlsNamedRange& NamedRange) override;

  int32_t GetColumnWidth(int32_t aCol) override;
  int32_t GetColumnWidthHiddenIsZero(int32_t aCol) override;
  int32_t GetRowHeight(int32_t aRow) override;
  int32_t GetRowHeightHiddenIsZero(int32_t aRow) override;
  void SetColumnWidth(int32_t aCol, int32_t Value) override;
  void SetRowHeight(int32_t aRow, int32_t Value) override;
  bool GetRowHidden(int32_t aRow) override;
  bool GetColumnHidden(int32_t aCol) override;
  void SetRowHidden(int32_t aRow, bool Value) override;
  void SetColumnHidden(int32_t aCol, bool Value) override;
  int32_t DefaultColWidth() override;
  int32_t DefaultRowHeight() override;
  bool GetAutoRowHeight(int32_t Row) override;
  void SetAutoRowHeight(int32_t Row, bool Value) override;
  void InsertAndCopyRows(int32_t FirstRow, int32_t LastRow, int32_t DestRow, int32_t aCount,
                         bool OnlyFormulas) override;
  void InsertAndCopyCols(int32_t FirstCol, int32_t LastCol, int32_t DestCol, int32_t aCount,
                         bool OnlyFormulas) override;
  void DeleteRows(int32_t aRow, int32_t aCount) override;
  void DeleteCols(int32_t aCol, int32_t aCount) override;
  void DeleteMarkedRows(const String& Mark) override;
  void MakePageBreaks(const String& Mark) override;
  void InsertHPageBreak(int32_t Row) override;
  void InsertVPageBreak(int32_t Col) override;
  void DeleteHPageBreak(int32_t Row) override;
  void DeleteVPageBreak(int32_t Col) override;
  bool HasHPageBreak(int32_t Row) override;
  bool HasVPageBreak(int32_t Col) override;
  int32_t GetRowOutlineLevel(int32_t aRow) override;
  void SetRowOutlineLevel(int32_t FirstRow, int32_t LastRow, int32_t Value) override;
  int32_t GetColOutlineLevel(int32_t aCol) override;
  void SetColOutlineLevel(int32_t FirstCol, int32_t LastCol, int32_t Level) override;

  String PageFooter() override;
  String PageHeader() override;
  void SetPageFooter(const String& Value) override;
  void SetPageHeader(const String& Value) override;
  bool ShowGridLines() override;
  void SetShowGridLines(bool Value) override;
  bool ShowGridHeaders() override;
  void SetShowGridHeaders(bool Value) override;
  bool PrintGridLines() override;
  void SetPrintGridLines(bool Value) override;
  int32_t SheetZoom() override;
  void SetSheetZoom(int32_t Value) override;
  TXlsMargins Margins() override;
  void SetMargins(const TXlsMargins& Value) override;
  uint16_t PrintNumberOfHorizontalPages() override;
  uint16_t PrintNumberOfVerticalPages() override;
  int32_t PrintScale() override;
  uint8_t PrintOptions() override;
  bool PrintToFit() override;
  void SetPrintNumberOfHorizontalPages(uint16_t Value) override;
  void SetPrintNumberOfVerticalPages(uint16_t Value) override;
  void SetPrintScale(int32_t Value) override;
  void SetPrintOptions(uint8_t Value) override;
  void SetPrintToFit(bool Value) override;
  bool PrintHCentered() override;
  bool PrintVCentered() override;
  void SetPrintHCentered(bool Value) override;
  void SetPrintVCentered(bool Value) override;
  int32_t PrintCopies() override;
  TPrinterDriverSettings PrinterDriverSettings() override;
  int32_t PrintPaperSize() override;
  int32_t PrintXResolution() override;
  int32_t PrintYResolution() override;
  void SetPrintCopies(int32_t Value) override;
  void SetPrinterDriverSettings(const TPrinterDriverSettings& Value) override;
  void SetPrintPaperSize(int32_t Value) override;
  void SetPrintXResolution(int32_t Value) override;
  void SetPrintYResolution(int32_t Value) override;
  bool OutlineSummaryColsRightOfDetail() override;
  bool OutlineSummaryRowsBelowDetail() override;
  bool OutlineAutomaticStyles() override;
  void SetOutlineSummaryColsRightOfDetail(bool Value) override;
  void SetOutlineSummaryRowsBelowDetail(bool Value) override;
  void SetOutlineAutomaticStyles(bool Value) override;

  void FreezePanes(int32_t Row, int32_t Col) override;
  void GetFrozenPanes(int32_t& Row, int32_t& Col) override;
  void SplitWindow(int32_t xOffset, int32_t yOffset) override;
  void GetSplitWindow(int32_t& xOffset, int32_t& yOffset) override;
  void AutofitRow(int32_t row1, int32_t row2, bool AutofitNotAutofittingRows, bool keepHeightAutomatic,
                  long double adjustment) override;
  void AutofitCol(int32_t Col1, int32_t Col2, bool IgnoreStrings, long double Adjustment) override;
  void AutofitRowsOnWorkbook(bool AutofitNotAutofittingRows, bool KeepSizesAutomatic,
                             long double Adjustment) override;
  void SetAutoFilter(int32_t row, int32_t col1, int32_t col2) override;
  void RemoveAutoFilter() override;
  bool HasAutoFilter() override;
  bool HasAutoFilter(int32_t row, int32_t col) override;
  TXlsCellRange GetAutoFilterRange() override;

  // Pictures with Row above 0 are found through the per-row index that
  // BeginSheet builds (on first use when BeginSheet was not called).
  void BeginSheet() override;
  int32_t GetPicturesCount(int32_t Row) override;
  String GetPictureName(int32_t Row, int32_t aPos) override;
  void GetPicture(int32_t Row, int32_t aPos, TStream& Pic, TXlsImgTypes& PicType, TClientAnchor& Anchor) override;
  void AssignPicture(int32_t Row, int32_t aPos, const ByteArray& Pic, TXlsImgTypes PicType) override;
  void AssignPicture(int32_t Row, int32_t aPos, const ByteArray& Pic, TXlsImgTypes PicType,
                     const TImageProperties& Props, TRazAnchorType Anchor) override;
  void AssignPictureProperties(int32_t Row, int32_t aPos, const TImageProperties& Props,
                               TRazAnchorType Anchor) override;
  void AddImage(const ByteArray& Data, TXlsImgTypes DataType, const TImageProperties& Properties,
                TRazAnchorType Anchor) override;
  void DeleteImage(int32_t Index) override;
  void ClearImage(int32_t Index) override;
  int32_t GetCommentsCount(int32_t Row) override;
  String GetCommentText(int32_t Row, int32_t aPos) override;
  int32_t GetCommentColumn(int32_t Row, int32_t aPos) override;
  String GetCellComment(int32_t Row, int32_t Col) override;
  void SetCellComment(int32_t Row, int32_t Col, const String& Value, const TImageProperties& Properties) override;
  void AssignComment(int32_t Row, int32_t aPos, const String& Comment) override;
  int32_t HyperLinkCount() override;
  THyperLink GetHyperLink(int32_t HyperLinkIndex) override;
  void SetHyperLink(int32_t HyperLinkIndex, const THyperLink& value) override;
  TXlsCellRange GetHyperLinkCellRange(int32_t HyperLinkIndex) override;
  void SetHyperLinkCellRange(int32_t HyperLinkIndex, const TXlsCellRange& CellRange) override;
  void AddHyperLink(const TXlsCellRange& CellRange, const THyperLink& value) override;
  void DeleteHyperLink(int32_t HyperLinkIndex) override;
  // --- end of sheets, rows, columns, pictures, comments and hyperlinks

 protected:
  // The model; raises when the file is not connected.
  TWorkbook& GetTWorkbook();

 private:
  void Open(const String& FileName, bool Search);
  // Reads the compound document in Source into a new model and keeps its
  // other streams; the current model is replaced only on success.
  // `FileName` names the document in load errors when Source is no file of its own.
  void LoadDocument(TStream& Source, const String& FileName = String());
  bool WritesFormat(TExcelSaveFormatNative Format) const;
  void SaveFormat(TExcelSaveFormatNative Format, const String& FileName, const TOnGetFileNameEvent& OnGetFileName,
                  const TOnGetOutStreamEvent& OnGetOutStream, TStream* DataStream);
  void WriteNative(TStream& Out);
  void WriteNativeFile(const String& FileName);

  // ---- Cells and clipboard helpers.
  // SetCellString with the given format, or with the cell's when Fm is nil.
  void StoreCellString(int32_t aRow, int32_t aCol, const String& Text, const TRazFormat* Fm, const String& DateFormat,
                       const String& TimeFormat);
  void PasteFromXlsClipboardFormat(int32_t Row, int32_t Col, TStream& Stream);
  int32_t FirstColumn = 0;  // 0-based column bounds of the cell-data operations
  int32_t LastColumn = 0;
  // ---- end of cells and clipboard helpers

  // Sheets, pictures and comments helpers (xls_file_sheets.cpp, xls_file_pictures.cpp).
  // A row or column that a write names must lie on the sheet: the model keeps
  // 16-bit numbers, which would name another row or column, or none, in the file.
  static void CheckRow(int32_t aRow);
  static void CheckColumn(int32_t aCol);
  // The rows and columns of a picture or comment box.
  static void CheckBox(const TImageProperties& Box);
  // Raises the list-index error when ActiveSheet is outside 1..SheetCount.
  TSheet& ActiveSheetSection();
  // Null when the active sheet is not a worksheet.
  TWorkSheet* ActiveWorkSheet();
  TWorkSheet& ActiveWorkSheetOrFail();
  int32_t DrawingIndex(int32_t Row, int32_t aPos);
  // Drawings of the active sheet were removed (the later ones renumbered)
  // or moved to other rows: a per-row index already built is built again.
  void DrawingRowsChanged();
  TNoteRecord* NoteAt(int32_t Row, int32_t aPos);
  THLinkRecord* HyperLinkAt(int32_t HyperLinkIndex);

  TXLSAdapter* FAdapter;
  int32_t FActiveSheet = 0;
  std::unique_ptr<TWorkbook> FWorkbook;
  ByteArray FOtherStreams;
  bool AllowOverwritingFiles;
  bool IsFileModified = false;
  std::unique_ptr<TRowComments> RowPictures;
};
