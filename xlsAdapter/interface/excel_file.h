/*
 * Lets callers work with a workbook through one polymorphic type, without naming the class that
 * implements it. The virtual operations are the points a subclass overrides; the non-virtual
 * readers at the end of the class forward to the matching Get operation, so control runs from
 * reader to virtual to override. Fonts, formats, hyperlinks and named ranges are addressed by
 * index, and cells by row and column. Two callback types let the caller redirect the file name or
 * the stream of a save format; they are handed to Save with the call and not kept here.
 */
#pragma once
// `TExcelFile`: the abstract spreadsheet-file interface. A workbook is seen as
// numbered sheets of numbered rows and columns; sheets, rows and columns count
// from 1 here (the model behind it counts from 0). The class holds no data; every
// operation of the base raises the abstract-call error. The operations keep
// their fixed order.
#include <cstdint>
#include <functional>

#include "platform/rtl/object.h"
#include "platform/rtl/stream.h"
#include "platform/rtl/strings.h"
#include "platform/rtl/variant.h"
#include "xlsAdapter/interface_types.h"
#include "xlsAdapter/records/sheet_records.h"
#include "xlsAdapter/sheets/xls_cell_value.h"
#include "xlsAdapter/interface/xls_image_types.h"

// May replace the file name that one save format is written to. FileFormat is
// the ordinal of the TExcelSaveFormatNative being written.
using TOnGetFileNameEvent = std::function<void(TObject* Sender, int32_t FileFormat, String& Filename)>;
// May supply the stream that one save format is written to.
using TOnGetOutStreamEvent = std::function<void(TObject* Sender, int32_t FileFormat, TStream*& OutStream)>;

// No operation is pure virtual, so a subclass that leaves some out still compiles and links, and
// the gap shows up as an exception at the first call. Overrides need the override keyword, or a
// slip in a parameter type adds a new function and leaves the base body in place. The operations
// are not const, the readers included, so a const TExcelFile& cannot be used to call them.
class TExcelFile : public TObject {
 public:
  // Cells, rows, columns and the named ranges of the workbook.
  virtual Variant GetCellValue(int32_t aRow, int32_t aCol);
  // The row comes before the column: (3, 2) is row 3, column 2, which is cell B3. No sheet is
  // passed, so which sheet is meant depends on state that the subclass keeps.
  virtual void SetCellValue(int32_t aRow, int32_t aCol, const Variant& Value);
  // The X forms carry a TXlsCellValue where the plain ones carry a Variant. Rich-text runs pass
  // through neither; the X2 forms further down have a TRTFRunList for them.
  virtual TXlsCellValue GetCellValueX(int32_t aRow, int32_t aCol);
  virtual void SetCellValueX(int32_t aRow, int32_t aCol, const TXlsCellValue& Value);
  virtual String GetCellFormula(int32_t aRow, int32_t aCol);
  // Value is the formula as text. SetCellFormulaX is the form that takes a separate value along
  // with the formula.
  virtual void SetCellFormula(int32_t aRow, int32_t aCol, const String& Value);
  virtual int32_t GetCommentsCount(int32_t Row);
  // aPos is a position within the row and not a column number; GetCommentColumn takes the same
  // pair and gives the column. GetCellComment is the call to use when the column is already known.
  virtual String GetCommentText(int32_t Row, int32_t aPos);
  virtual int32_t GetCommentColumn(int32_t Row, int32_t aPos);
  virtual String GetPictureName(int32_t Row, int32_t aPos);
  virtual int32_t GetPicturesCount(int32_t Row);
  virtual int32_t RangeCount();
  virtual String GetRangeName(int32_t index);
  // The numbers of a named range are read one by one under the same index, and its sheet comes
  // from GetRangeSheet. No operation here returns them together as a TXlsCellRange.
  virtual int32_t GetRangeR1(int32_t index);
  virtual int32_t GetRangeR2(int32_t index);
  virtual int32_t GetRangeC1(int32_t index);
  virtual int32_t GetRangeC2(int32_t index);
  // Each writer passes a single number, so moving a range takes up to four calls, and an override
  // has to cope with a mix of old and new numbers in between. The index comes first; swapping the
  // two arguments compiles unnoticed.
  virtual void SetRangeR1(int32_t index, int32_t value);
  virtual void SetRangeR2(int32_t index, int32_t value);
  virtual void SetRangeC1(int32_t index, int32_t value);
  virtual void SetRangeC2(int32_t index, int32_t value);
  virtual int32_t GetRangeSheet(int32_t index);
  virtual int32_t ActiveSheet();
  virtual void SetActiveSheet(int32_t Value);
  virtual String ActiveSheetName();
  virtual void SetActiveSheetName(const String& Value);
  virtual String ActiveSheetCodeName();
  virtual void SetActiveSheetCodeName(const String& Value);
  // The sheet has a type of its own, named for being visible, while rows and columns use a bool
  // that is true when hidden. The two cannot be exchanged without a conversion.
  virtual TXlsSheetVisible ActiveSheetVisible();
  virtual void SetActiveSheetVisible(TXlsSheetVisible Value);
  virtual int32_t GetColumnWidth(int32_t aCol);
  virtual int32_t GetColumnWidthHiddenIsZero(int32_t aCol);
  virtual int32_t GetRowHeight(int32_t aRow);
  virtual int32_t GetRowHeightHiddenIsZero(int32_t aRow);
  virtual void SetColumnWidth(int32_t aCol, int32_t Value);
  virtual void SetRowHeight(int32_t aRow, int32_t Value);
  virtual bool GetRowHidden(int32_t aRow);
  virtual bool GetColumnHidden(int32_t aCol);
  virtual void SetRowHidden(int32_t aRow, bool Value);
  virtual void SetColumnHidden(int32_t aCol, bool Value);
  // The default sizes have readers only; this interface offers no operation to set them.
  virtual int32_t DefaultColWidth();
  virtual int32_t DefaultRowHeight();
  virtual bool GetAutoRowHeight(int32_t Row);
  virtual void SetAutoRowHeight(int32_t Row, bool Value);
  // Columns, rows and cells all refer to a format by an int32_t number. The contents behind a
  // number are a TRazFormat, which GetFormatList returns.
  virtual int32_t GetColumnFormat(int32_t aColumn);
  virtual int32_t GetRowFormat(int32_t aRow);
  virtual void SetColumnFormat(int32_t aColumn, int32_t Value);
  virtual void SetRowFormat(int32_t aRow, int32_t Value);
  virtual int32_t GetCellFormat(int32_t aRow, int32_t aCol);
  virtual void SetCellFormat(int32_t aRow, int32_t aCol, int32_t Value);
  // The index has its own type, TColorPaletteRange, where the font and format lists take a plain
  // int32_t.
  virtual uint32_t GetColorPalette(TColorPaletteRange Index);
  virtual void SetColorPalette(TColorPaletteRange Index, uint32_t Value);
  // The entry comes back by value, so assigning to a field of the result changes the caller's copy
  // alone. To edit an entry, read it, change the copy and pass it to SetFontList with the same
  // index; formats work the same way.
  virtual TRazFont GetFontList(int32_t index);
  virtual void SetFontList(int32_t index, const TRazFont& Value);
  virtual TRazFormat GetFormatList(int32_t index);
  virtual void SetFormatList(int32_t index, const TRazFormat& Value);

  // Page setup and window settings of the active sheet.
  virtual String PageFooter();
  virtual String PageHeader();
  virtual void SetPageFooter(const String& Value);
  virtual void SetPageHeader(const String& Value);
  virtual bool ShowGridLines();
  virtual void SetShowGridLines(bool Value);
  virtual bool ShowGridHeaders();
  virtual void SetShowGridHeaders(bool Value);
  virtual bool PrintGridLines();
  virtual void SetPrintGridLines(bool Value);
  virtual int32_t SheetZoom();
  virtual void SetSheetZoom(int32_t Value);
  // The margins travel as one value. To change a single margin, read them all, alter that one and
  // pass the whole back to SetMargins, or the others are overwritten too.
  virtual TXlsMargins Margins();
  virtual void SetMargins(const TXlsMargins& Value);
  virtual uint16_t PrintNumberOfHorizontalPages();
  virtual uint16_t PrintNumberOfVerticalPages();
  virtual int32_t PrintScale();
  virtual uint8_t PrintOptions();
  virtual bool PrintToFit();
  virtual void SetPrintNumberOfHorizontalPages(uint16_t Value);
  virtual void SetPrintNumberOfVerticalPages(uint16_t Value);
  virtual void SetPrintScale(int32_t Value);
  virtual void SetPrintOptions(uint8_t Value);
  virtual void SetPrintToFit(bool Value);
  virtual bool PrintHCentered();
  virtual bool PrintVCentered();
  virtual void SetPrintHCentered(bool Value);
  virtual void SetPrintVCentered(bool Value);
  virtual int32_t PrintCopies();
  virtual TPrinterDriverSettings PrinterDriverSettings();
  virtual int32_t PrintPaperSize();
  virtual int32_t PrintXResolution();
  virtual int32_t PrintYResolution();
  virtual void SetPrintCopies(int32_t Value);
  virtual void SetPrinterDriverSettings(const TPrinterDriverSettings& Value);
  virtual void SetPrintPaperSize(int32_t Value);
  virtual void SetPrintXResolution(int32_t Value);
  virtual void SetPrintYResolution(int32_t Value);

  // Workbook flags and options.
  virtual bool InvalidateFormulas();
  virtual void SetInvalidateFormulas(bool Value);
  virtual bool IsXltTemplate();
  virtual void SetIsXltTemplate(bool Value);
  virtual TXlsCellRange GetCellMergedBounds(int32_t aRow, int32_t aCol);
  // A merged range can be reached from a cell through GetCellMergedBounds or by index through this
  // operation. The number of entries comes from CellMergedListCount, declared further down.
  virtual TXlsCellRange GetCellMergedList(int32_t index);
  virtual bool Options1904Dates();
  virtual bool OptionsR1C1();
  virtual bool OptionsSaveExternalLinkValues();
  virtual void SetOptions1904Dates(bool Value);
  virtual void SetOptionsR1C1(bool Value);
  virtual void SetOptionsSaveExternalLinkValues(bool Value);
  virtual bool OptionsPrecisionAsDisplayed();
  virtual void SetOptionsPrecisionAsDisplayed(bool Value);
  virtual bool OutlineSummaryColsRightOfDetail();
  virtual bool OutlineSummaryRowsBelowDetail();
  virtual bool OutlineAutomaticStyles();
  virtual void SetOutlineSummaryColsRightOfDetail(bool Value);
  virtual void SetOutlineSummaryRowsBelowDetail(bool Value);
  virtual void SetOutlineAutomaticStyles(bool Value);

  // The model, files and sheets.
  virtual void Connect();
  virtual void Disconnect();
  virtual void OpenFile(const String& FileName);
  // The folder searched first is BasePathToOpen, a setting of the adapter and not of this class.
  virtual void OpenFileAndSearch(const String& FileName);
  // The parameter has the name of the SheetCount() operation. In an override that keeps it,
  // SheetCount means the requested number, and the operation has to be called as
  // this->SheetCount().
  virtual void NewFile(int32_t SheetCount);
  // Only a stream comes in, so an override has no file name to work with after such a load.
  virtual void LoadFromStream(TStream& Stream);
  virtual void CloseFile();
  // The source comes first, then the destination, then the count; as all three are int32_t, a
  // wrong order compiles.
  virtual void InsertAndCopySheets(int32_t CopyFrom, int32_t InsertBefore, int32_t SheetCount);
  virtual void ClearSheet();
  // The argument is a count and not a sheet number, so the sheet to start from has to come from
  // the object's own state.
  virtual void DeleteSheet(int32_t aSheetCount);
  // Because sheets count from 1, a loop over them runs from 1 up to and including this number: 1,
  // 2, 3 for three sheets.
  virtual int32_t SheetCount();
  virtual void SelectSheet(int32_t SheetNo);
  virtual void DeleteMarkedRows(const String& Mark);
  virtual void MakePageBreaks(const String& Mark);
  // A horizontal break is given by its row and a vertical one by its column.
  virtual void InsertHPageBreak(int32_t Row);
  virtual void InsertVPageBreak(int32_t Col);
  virtual void DeleteHPageBreak(int32_t Row);
  virtual void DeleteVPageBreak(int32_t Col);
  virtual bool HasHPageBreak(int32_t Row);
  virtual bool HasVPageBreak(int32_t Col);
  virtual void RefreshPivotTables();
  virtual void RefreshChartRanges(const String& VarStr);
  // DataStream may be absent (nullptr).
  virtual void Save(bool AutoClose, const String& FileName, const TOnGetFileNameEvent& OnGetFileName,
                    const TOnGetOutStreamEvent& OnGetOutStream, TStream* DataStream);
  // The source is given by its first and last row: (5, 7, 20, 2, false) names rows 5 to 7,
  // destination 20 and a count of 2. aCount is thus not the number of source rows, which is 3
  // here.
  virtual void InsertAndCopyRows(int32_t FirstRow, int32_t LastRow, int32_t DestRow, int32_t aCount,
                                 bool OnlyFormulas);
  virtual void InsertAndCopyCols(int32_t FirstCol, int32_t LastCol, int32_t DestCol, int32_t aCount,
                                 bool OnlyFormulas);
  // This takes a start and a count, unlike the first and last row above: rows 5 to 7 are
  // DeleteRows(5, 3), as 7 - 5 + 1 = 3.
  virtual void DeleteRows(int32_t aRow, int32_t aCount);
  virtual void DeleteCols(int32_t aCol, int32_t aCount);
  virtual void BeginSheet();
  virtual void EndSheet(int32_t RowOffset);
  virtual bool CanOptimizeRead();
  // The non-const reference means that the caller needs a variable, not a temporary, and that an
  // override may change it.
  virtual void AddRange(TXlsNamedRange& NamedRange);

  // Pictures, comments and cell data inside column bounds.
  virtual void AssignPicture(int32_t Row, int32_t aPos, const ByteArray& Pic, TXlsImgTypes PicType);
  // There are no default arguments, so a call has either four arguments or all six. A subclass
  // that overrides one overload hides the other from callers using the subclass type, unless it
  // adds a using-declaration; the same goes for the other overloaded names in this class.
  virtual void AssignPicture(int32_t Row, int32_t aPos, const ByteArray& Pic, TXlsImgTypes PicType,
                             const TImageProperties& Props, TRazAnchorType Anchor);
  virtual void AssignPictureProperties(int32_t Row, int32_t aPos, const TImageProperties& Props,
                                       TRazAnchorType Anchor);
  // The caller provides the stream; the picture type and the anchor come back through the last two
  // references.
  virtual void GetPicture(int32_t Row, int32_t aPos, TStream& Pic, TXlsImgTypes& PicType, TClientAnchor& Anchor);
  // A single index picks the image here, not the row and position pair that GetPicture takes.
  virtual void DeleteImage(int32_t Index);
  virtual void ClearImage(int32_t Index);
  virtual void AddImage(const ByteArray& Data, TXlsImgTypes DataType, const TImageProperties& Properties,
                        TRazAnchorType Anchor);
  virtual void AssignComment(int32_t Row, int32_t aPos, const String& Comment);
  virtual void SetCellComment(int32_t Row, int32_t Col, const String& Value, const TImageProperties& Properties);
  virtual String GetCellComment(int32_t Row, int32_t Col);
  virtual int32_t CellCount(int32_t aRow);
  // aColOffset is an offset and not a column number, so a column meant for GetCellValue cannot
  // simply be passed on.
  virtual Variant GetCellData(int32_t aRow, int32_t aColOffset);
  virtual TXlsCellValue GetCellDataX(int32_t aRow, int32_t aColOffset);
  // The runs come back apart from the value. To carry both to another cell, hand both to
  // AssignCellDataX2, as AssignCellDataX has no argument for the runs.
  virtual void GetCellDataX2(int32_t aRow, int32_t aColOffset, TXlsCellValue& v, TRTFRunList& RTFRuns);
  virtual void AssignCellData(int32_t aRow, int32_t aColOffset, const Variant& Value);
  virtual void AssignCellDataX(int32_t aRow, int32_t aColOffset, const TXlsCellValue& Value);
  virtual void AssignCellDataX2(int32_t aRow, int32_t aColOffset, const TXlsCellValue& Value,
                                const TRTFRunList& RTFRuns);
  virtual void GetCellValueX2(int32_t aRow, int32_t aCol, TXlsCellValue& v, TRTFRunList& RTFRuns);
  virtual void AssignCellValueX2(int32_t aRow, int32_t aCol, const TXlsCellValue& Value, const TRTFRunList& RTFRuns);
  virtual void SetCellString(int32_t aRow, int32_t aCol, const String& Text, const String& DateFormat,
                             const String& TimeFormat);
  // Fm stands between Text and the two format strings, so the last two arguments have the same
  // meaning in both forms.
  virtual void SetCellString(int32_t aRow, int32_t aCol, const String& Text, const TRazFormat& Fm,
                             const String& DateFormat, const String& TimeFormat);
  virtual int32_t MaxRow();
  virtual int32_t MaxCol();
  virtual bool IsEmptyRow(int32_t aRow);
  virtual void SetCellFormulaX(int32_t aRow, int32_t aCol, const String& Formula, const Variant& Value);
  // ColByIndex goes from an index to a column and ColIndex from a column to an index, both within
  // one row. Their signatures are alike, so a mix-up compiles.
  virtual int32_t ColByIndex(int32_t Row, int32_t ColIndex);
  virtual int32_t ColIndexCount(int32_t Row);
  virtual int32_t ColIndex(int32_t Row, int32_t Col);
  virtual void SetBounds(int32_t aRangePos);
  virtual int32_t GetFirstColumn();
  virtual void PrepareBlockData(int32_t R1, int32_t C1, int32_t R2, int32_t C2);
  virtual void AssignBlockData(int32_t Row, int32_t Col, const Variant& v);
  virtual void PasteBlockData();
  virtual bool IsWorksheet(int32_t index);

  // Palette, fonts, formats and merged ranges.
  virtual BooleanArray GetUsedPaletteColors();
  virtual int32_t FontListCount();
  virtual int32_t FormatListCount();
  virtual int32_t AddFormat(const TRazFormat& Fmt);
  virtual int32_t AddFont(const TRazFont& Fmt);
  // Corners are given as row and column pairs: (2, 3, 5, 4) covers rows 2 to 5 and columns 3 to 4.
  // The row and column copying operations order their numbers differently.
  virtual void MergeCells(int32_t FirstRow, int32_t FirstCol, int32_t LastRow, int32_t LastCol);
  virtual void UnMergeCells(int32_t FirstRow, int32_t FirstCol, int32_t LastRow, int32_t LastCol);
  virtual int32_t CellMergedListCount();

  // Clipboard.
  virtual void CopyToClipboard();
  virtual void CopyToClipboard(const TXlsCellRange& Range);
  virtual void PasteFromClipboard(int32_t Row, int32_t Col);

  // Comments and hyperlinks of the active sheet.
  virtual void ParseComments();
  virtual int32_t HyperLinkCount();
  virtual THyperLink GetHyperLink(int32_t HyperLinkIndex);
  virtual void SetHyperLink(int32_t HyperLinkIndex, const THyperLink& value);
  virtual TXlsCellRange GetHyperLinkCellRange(int32_t HyperLinkIndex);
  // A link and its cells are two properties under one index. SetHyperLink has no argument for a
  // range, so moving a link goes through this call.
  virtual void SetHyperLinkCellRange(int32_t HyperLinkIndex, const TXlsCellRange& CellRange);
  virtual void AddHyperLink(const TXlsCellRange& CellRange, const THyperLink& value);
  virtual void DeleteHyperLink(int32_t HyperLinkIndex);

  // Outlines, panes, fitting and the auto-filter.
  virtual int32_t GetRowOutlineLevel(int32_t aRow);
  // The writers take a first and a last row or column with one level for both ends; the readers
  // take a single row or column.
  virtual void SetRowOutlineLevel(int32_t FirstRow, int32_t LastRow, int32_t Value);
  virtual int32_t GetColOutlineLevel(int32_t aCol);
  virtual void SetColOutlineLevel(int32_t FirstCol, int32_t LastCol, int32_t Level);
  virtual void FreezePanes(int32_t Row, int32_t Col);
  virtual void GetFrozenPanes(int32_t& Row, int32_t& Col);
  // The order is x, then y, whereas FreezePanes takes the row first. The vertical measure is
  // therefore the second argument here and the first one there.
  virtual void SplitWindow(int32_t xOffset, int32_t yOffset);
  virtual void GetSplitWindow(int32_t& xOffset, int32_t& yOffset);
  // Two bools stand side by side, and swapping them compiles unnoticed. AutofitRowsOnWorkbook has
  // the same pair, without the row numbers.
  virtual void AutofitRow(int32_t row1, int32_t row2, bool AutofitNotAutofittingRows, bool keepHeightAutomatic,
                          long double adjustment);
  virtual void AutofitCol(int32_t Col1, int32_t Col2, bool IgnoreStrings, long double Adjustment);
  virtual void AutofitRowsOnWorkbook(bool AutofitNotAutofittingRows, bool KeepSizesAutomatic,
                                     long double Adjustment);
  // One row and two columns are passed, with no last row; GetAutoFilterRange is the operation that
  // returns a full range.
  virtual void SetAutoFilter(int32_t row, int32_t col1, int32_t col2);
  virtual void RemoveAutoFilter();
  virtual bool HasAutoFilter();
  virtual bool HasAutoFilter(int32_t row, int32_t col);
  virtual TXlsCellRange GetAutoFilterRange();

  // Indexed properties: readers named after the property; the writers are the
  // Set... operations above.
  Variant CellValue(int32_t aRow, int32_t aCol) { return GetCellValue(aRow, aCol); }
  // The readers are not virtual. To change what one gives, override its Get operation; redefining
  // the reader in a subclass would go unseen through a TExcelFile pointer.
  TXlsCellValue CellValueX(int32_t aRow, int32_t aCol) { return GetCellValueX(aRow, aCol); }
  // Nothing is cached: each use makes a new virtual call, so a loop that needs the same text twice
  // does better to keep it.
  String CellFormula(int32_t aRow, int32_t aCol) { return GetCellFormula(aRow, aCol); }
  int32_t CellFormat(int32_t aRow, int32_t aCol) { return GetCellFormat(aRow, aCol); }
  int32_t CommentsCount(int32_t Row) { return GetCommentsCount(Row); }
  String CommentText(int32_t Row, int32_t aPos) { return GetCommentText(Row, aPos); }
  int32_t CommentColumn(int32_t Row, int32_t aPos) { return GetCommentColumn(Row, aPos); }
  int32_t PicturesCount(int32_t Row) { return GetPicturesCount(Row); }
  String PictureName(int32_t Row, int32_t aPos) { return GetPictureName(Row, aPos); }
  String RangeName(int32_t index) { return GetRangeName(index); }
  int32_t RangeR1(int32_t index) { return GetRangeR1(index); }
  int32_t RangeR2(int32_t index) { return GetRangeR2(index); }
  int32_t RangeC1(int32_t index) { return GetRangeC1(index); }
  int32_t RangeC2(int32_t index) { return GetRangeC2(index); }
  int32_t RangeSheet(int32_t index) { return GetRangeSheet(index); }
  // The number is passed on as it is, with no shift between counts from 1 and from 0:
  // ColumnWidth(3) is GetColumnWidth(3).
  int32_t ColumnWidth(int32_t aCol) { return GetColumnWidth(aCol); }
  int32_t ColumnWidthHiddenIsZero(int32_t aCol) { return GetColumnWidthHiddenIsZero(aCol); }
  int32_t RowHeight(int32_t aRow) { return GetRowHeight(aRow); }
  int32_t RowHeightHiddenIsZero(int32_t aRow) { return GetRowHeightHiddenIsZero(aRow); }
  bool ColumnHidden(int32_t aCol) { return GetColumnHidden(aCol); }
  bool RowHidden(int32_t aRow) { return GetRowHidden(aRow); }
  int32_t ColumnFormat(int32_t aColumn) { return GetColumnFormat(aColumn); }
  int32_t RowFormat(int32_t aRow) { return GetRowFormat(aRow); }
  bool AutoRowHeight(int32_t Row) { return GetAutoRowHeight(Row); }
  uint32_t ColorPalette(TColorPaletteRange Index) { return GetColorPalette(Index); }
  TRazFont FontList(int32_t index) { return GetFontList(index); }
  TRazFormat FormatList(int32_t index) { return GetFormatList(index); }
  TXlsCellRange CellMergedBounds(int32_t aRow, int32_t aCol) { return GetCellMergedBounds(aRow, aCol); }
  // Some Get operations have no such reader, among them those for hyperlinks and outline levels,
  // which are called by their Get names.
  TXlsCellRange CellMergedList(int32_t index) { return GetCellMergedList(index); }
};
