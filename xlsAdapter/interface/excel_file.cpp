/*
 * Gives the operations of TExcelFile their base bodies, all of which end in the same abstract-call
 * error whatever the arguments are. Control arrives here when the object's class has no override
 * for an operation, whether the call was made directly or through one of the inline readers in the
 * header. Nothing is read, stored or checked on the way, so no order of calls matters and the
 * object stays as it was. Working behaviour comes from a derived class such as TXLSFile, which
 * TXLSAdapter hands out as a TExcelFile.
 */
#include "xlsAdapter/interface/excel_file.h"

#include "platform/rtl/exceptions.h"
#include "platform/rtl/messages.h"

namespace {

// The noreturn attribute is what lets the value-returning bodies below do without a return
// statement: the compiler knows that control does not come back. If this function ever returned,
// the attribute would be broken and the behaviour undefined, so it has to keep throwing on every
// path.
[[noreturn]] void AbstractCall() { throw EAbstractError(Messages::SAbstractError); }

}  // namespace

// The parameters stay unnamed because the bodies do not use them, which also avoids
// unused-parameter warnings. Row 0 or a negative column gives the same error as a valid cell,
// since no range is checked here.
Variant TExcelFile::GetCellValue(int32_t, int32_t) { AbstractCall(); }
void TExcelFile::SetCellValue(int32_t, int32_t, const Variant&) { AbstractCall(); }
// The X form does not fall back on GetCellValue, nor the other way round: a class that overrides
// one of the two still gets the error from the other.
TXlsCellValue TExcelFile::GetCellValueX(int32_t, int32_t) { AbstractCall(); }
void TExcelFile::SetCellValueX(int32_t, int32_t, const TXlsCellValue&) { AbstractCall(); }
// No empty string is returned for a cell without a formula. The exception leaves before there is a
// result, so a variable that was to be assigned from the call keeps its earlier value.
String TExcelFile::GetCellFormula(int32_t, int32_t) { AbstractCall(); }
void TExcelFile::SetCellFormula(int32_t, int32_t, const String&) { AbstractCall(); }
// Counts do not default to 0. A loop up to CommentsCount(Row) therefore fails on the count itself
// instead of passing over the row as if it had no comments.
int32_t TExcelFile::GetCommentsCount(int32_t) { AbstractCall(); }
String TExcelFile::GetCommentText(int32_t, int32_t) { AbstractCall(); }
int32_t TExcelFile::GetCommentColumn(int32_t, int32_t) { AbstractCall(); }
String TExcelFile::GetPictureName(int32_t, int32_t) { AbstractCall(); }
int32_t TExcelFile::GetPicturesCount(int32_t) { AbstractCall(); }
int32_t TExcelFile::RangeCount() { AbstractCall(); }
String TExcelFile::GetRangeName(int32_t) { AbstractCall(); }
// The four numbers of a range are separate operations, so a subclass needs eight overrides, four
// readers and four writers, before a range can be both read and moved.
int32_t TExcelFile::GetRangeR1(int32_t) { AbstractCall(); }
int32_t TExcelFile::GetRangeR2(int32_t) { AbstractCall(); }
int32_t TExcelFile::GetRangeC1(int32_t) { AbstractCall(); }
int32_t TExcelFile::GetRangeC2(int32_t) { AbstractCall(); }
void TExcelFile::SetRangeR1(int32_t, int32_t) { AbstractCall(); }
void TExcelFile::SetRangeR2(int32_t, int32_t) { AbstractCall(); }
void TExcelFile::SetRangeC1(int32_t, int32_t) { AbstractCall(); }
void TExcelFile::SetRangeC2(int32_t, int32_t) { AbstractCall(); }
int32_t TExcelFile::GetRangeSheet(int32_t) { AbstractCall(); }
int32_t TExcelFile::ActiveSheet() { AbstractCall(); }
// There is no field behind this pair in the base. Setting the sheet and reading it back works only
// when a subclass overrides both and keeps the number itself.
void TExcelFile::SetActiveSheet(int32_t) { AbstractCall(); }
String TExcelFile::ActiveSheetName() { AbstractCall(); }
void TExcelFile::SetActiveSheetName(const String&) { AbstractCall(); }
String TExcelFile::ActiveSheetCodeName() { AbstractCall(); }
void TExcelFile::SetActiveSheetCodeName(const String&) { AbstractCall(); }
TXlsSheetVisible TExcelFile::ActiveSheetVisible() { AbstractCall(); }
void TExcelFile::SetActiveSheetVisible(TXlsSheetVisible) { AbstractCall(); }
int32_t TExcelFile::GetColumnWidth(int32_t) { AbstractCall(); }
// The answer is not worked out from GetColumnWidth and GetColumnHidden. A subclass that has both
// of those still needs its own body here, and likewise for GetRowHeightHiddenIsZero.
int32_t TExcelFile::GetColumnWidthHiddenIsZero(int32_t) { AbstractCall(); }
int32_t TExcelFile::GetRowHeight(int32_t) { AbstractCall(); }
int32_t TExcelFile::GetRowHeightHiddenIsZero(int32_t) { AbstractCall(); }
void TExcelFile::SetColumnWidth(int32_t, int32_t) { AbstractCall(); }
void TExcelFile::SetRowHeight(int32_t, int32_t) { AbstractCall(); }
// Returning false would look like a real answer, a visible row; the exception keeps a forgotten
// override from being mistaken for one.
bool TExcelFile::GetRowHidden(int32_t) { AbstractCall(); }
bool TExcelFile::GetColumnHidden(int32_t) { AbstractCall(); }
void TExcelFile::SetRowHidden(int32_t, bool) { AbstractCall(); }
void TExcelFile::SetColumnHidden(int32_t, bool) { AbstractCall(); }
int32_t TExcelFile::DefaultColWidth() { AbstractCall(); }
int32_t TExcelFile::DefaultRowHeight() { AbstractCall(); }
bool TExcelFile::GetAutoRowHeight(int32_t) { AbstractCall(); }
void TExcelFile::SetAutoRowHeight(int32_t, bool) { AbstractCall(); }
int32_t TExcelFile::GetColumnFormat(int32_t) { AbstractCall(); }
int32_t TExcelFile::GetRowFormat(int32_t) { AbstractCall(); }
void TExcelFile::SetColumnFormat(int32_t, int32_t) { AbstractCall(); }
void TExcelFile::SetRowFormat(int32_t, int32_t) { AbstractCall(); }
int32_t TExcelFile::GetCellFormat(int32_t, int32_t) { AbstractCall(); }
void TExcelFile::SetCellFormat(int32_t, int32_t, int32_t) { AbstractCall(); }
uint32_t TExcelFile::GetColorPalette(TColorPaletteRange) { AbstractCall(); }
void TExcelFile::SetColorPalette(TColorPaletteRange, uint32_t) { AbstractCall(); }
// No default font stands in for a bad index or an empty list: any index raises the error.
TRazFont TExcelFile::GetFontList(int32_t) { AbstractCall(); }
void TExcelFile::SetFontList(int32_t, const TRazFont&) { AbstractCall(); }
TRazFormat TExcelFile::GetFormatList(int32_t) { AbstractCall(); }
void TExcelFile::SetFormatList(int32_t, const TRazFormat&) { AbstractCall(); }
String TExcelFile::PageFooter() { AbstractCall(); }
String TExcelFile::PageHeader() { AbstractCall(); }
void TExcelFile::SetPageFooter(const String&) { AbstractCall(); }
void TExcelFile::SetPageHeader(const String&) { AbstractCall(); }
bool TExcelFile::ShowGridLines() { AbstractCall(); }
void TExcelFile::SetShowGridLines(bool) { AbstractCall(); }
bool TExcelFile::ShowGridHeaders() { AbstractCall(); }
void TExcelFile::SetShowGridHeaders(bool) { AbstractCall(); }
bool TExcelFile::PrintGridLines() { AbstractCall(); }
void TExcelFile::SetPrintGridLines(bool) { AbstractCall(); }
int32_t TExcelFile::SheetZoom() { AbstractCall(); }
void TExcelFile::SetSheetZoom(int32_t) { AbstractCall(); }
TXlsMargins TExcelFile::Margins() { AbstractCall(); }
void TExcelFile::SetMargins(const TXlsMargins&) { AbstractCall(); }
// The page counts are uint16_t, the print options uint8_t and the scale int32_t. An override has
// to repeat the exact return type, as a different one does not compile.
uint16_t TExcelFile::PrintNumberOfHorizontalPages() { AbstractCall(); }
uint16_t TExcelFile::PrintNumberOfVerticalPages() { AbstractCall(); }
int32_t TExcelFile::PrintScale() { AbstractCall(); }
uint8_t TExcelFile::PrintOptions() { AbstractCall(); }
bool TExcelFile::PrintToFit() { AbstractCall(); }
// A wider integer is narrowed at the call, before any body runs: 65536 arrives as 0 and -1 as
// 65535. An override can no longer detect such values.
void TExcelFile::SetPrintNumberOfHorizontalPages(uint16_t) { AbstractCall(); }
void TExcelFile::SetPrintNumberOfVerticalPages(uint16_t) { AbstractCall(); }
void TExcelFile::SetPrintScale(int32_t) { AbstractCall(); }
// Only the low eight bits of a wider integer arrive: 256 comes in as 0 and 300 as 44.
void TExcelFile::SetPrintOptions(uint8_t) { AbstractCall(); }
void TExcelFile::SetPrintToFit(bool) { AbstractCall(); }
bool TExcelFile::PrintHCentered() { AbstractCall(); }
bool TExcelFile::PrintVCentered() { AbstractCall(); }
void TExcelFile::SetPrintHCentered(bool) { AbstractCall(); }
void TExcelFile::SetPrintVCentered(bool) { AbstractCall(); }
int32_t TExcelFile::PrintCopies() { AbstractCall(); }
TPrinterDriverSettings TExcelFile::PrinterDriverSettings() { AbstractCall(); }
int32_t TExcelFile::PrintPaperSize() { AbstractCall(); }
int32_t TExcelFile::PrintXResolution() { AbstractCall(); }
int32_t TExcelFile::PrintYResolution() { AbstractCall(); }
void TExcelFile::SetPrintCopies(int32_t) { AbstractCall(); }
void TExcelFile::SetPrinterDriverSettings(const TPrinterDriverSettings&) { AbstractCall(); }
void TExcelFile::SetPrintPaperSize(int32_t) { AbstractCall(); }
void TExcelFile::SetPrintXResolution(int32_t) { AbstractCall(); }
void TExcelFile::SetPrintYResolution(int32_t) { AbstractCall(); }
// Despite its verb this is the reading half of a property: it returns a bool, and
// SetInvalidateFormulas takes the new value.
bool TExcelFile::InvalidateFormulas() { AbstractCall(); }
void TExcelFile::SetInvalidateFormulas(bool) { AbstractCall(); }
bool TExcelFile::IsXltTemplate() { AbstractCall(); }
void TExcelFile::SetIsXltTemplate(bool) { AbstractCall(); }
TXlsCellRange TExcelFile::GetCellMergedBounds(int32_t, int32_t) { AbstractCall(); }
TXlsCellRange TExcelFile::GetCellMergedList(int32_t) { AbstractCall(); }
bool TExcelFile::Options1904Dates() { AbstractCall(); }
bool TExcelFile::OptionsR1C1() { AbstractCall(); }
bool TExcelFile::OptionsSaveExternalLinkValues() { AbstractCall(); }
void TExcelFile::SetOptions1904Dates(bool) { AbstractCall(); }
void TExcelFile::SetOptionsR1C1(bool) { AbstractCall(); }
void TExcelFile::SetOptionsSaveExternalLinkValues(bool) { AbstractCall(); }
bool TExcelFile::OptionsPrecisionAsDisplayed() { AbstractCall(); }
void TExcelFile::SetOptionsPrecisionAsDisplayed(bool) { AbstractCall(); }
bool TExcelFile::OutlineSummaryColsRightOfDetail() { AbstractCall(); }
bool TExcelFile::OutlineSummaryRowsBelowDetail() { AbstractCall(); }
bool TExcelFile::OutlineAutomaticStyles() { AbstractCall(); }
void TExcelFile::SetOutlineSummaryColsRightOfDetail(bool) { AbstractCall(); }
void TExcelFile::SetOutlineSummaryRowsBelowDetail(bool) { AbstractCall(); }
void TExcelFile::SetOutlineAutomaticStyles(bool) { AbstractCall(); }
void TExcelFile::Connect() { AbstractCall(); }
// A destructor of this class that called Disconnect or CloseFile would reach these bodies and not
// the overrides, because the derived part is already gone by then. The exception leaving the
// destructor would end the program, so such cleanup has to sit in the derived class.
void TExcelFile::Disconnect() { AbstractCall(); }
void TExcelFile::OpenFile(const String&) { AbstractCall(); }
void TExcelFile::OpenFileAndSearch(const String&) { AbstractCall(); }
void TExcelFile::NewFile(int32_t) { AbstractCall(); }
// The stream is not read, so its position is the same after the error as before the call.
void TExcelFile::LoadFromStream(TStream&) { AbstractCall(); }
void TExcelFile::CloseFile() { AbstractCall(); }
// A count of 0 is not treated as nothing to do: the error is raised for it too, as it is for the
// row and column operations further down.
void TExcelFile::InsertAndCopySheets(int32_t, int32_t, int32_t) { AbstractCall(); }
void TExcelFile::ClearSheet() { AbstractCall(); }
void TExcelFile::DeleteSheet(int32_t) { AbstractCall(); }
int32_t TExcelFile::SheetCount() { AbstractCall(); }
void TExcelFile::SelectSheet(int32_t) { AbstractCall(); }
void TExcelFile::DeleteMarkedRows(const String&) { AbstractCall(); }
void TExcelFile::MakePageBreaks(const String&) { AbstractCall(); }
void TExcelFile::InsertHPageBreak(int32_t) { AbstractCall(); }
void TExcelFile::InsertVPageBreak(int32_t) { AbstractCall(); }
void TExcelFile::DeleteHPageBreak(int32_t) { AbstractCall(); }
void TExcelFile::DeleteVPageBreak(int32_t) { AbstractCall(); }
bool TExcelFile::HasHPageBreak(int32_t) { AbstractCall(); }
bool TExcelFile::HasVPageBreak(int32_t) { AbstractCall(); }
void TExcelFile::RefreshPivotTables() { AbstractCall(); }
void TExcelFile::RefreshChartRanges(const String&) { AbstractCall(); }
// The two callbacks are neither tested nor called, and DataStream is not checked for nullptr. The
// throw comes first, so AutoClose has no effect here either.
void TExcelFile::Save(bool, const String&, const TOnGetFileNameEvent&, const TOnGetOutStreamEvent&, TStream*) {
  AbstractCall();
}
void TExcelFile::InsertAndCopyRows(int32_t, int32_t, int32_t, int32_t, bool) { AbstractCall(); }
void TExcelFile::InsertAndCopyCols(int32_t, int32_t, int32_t, int32_t, bool) { AbstractCall(); }
void TExcelFile::DeleteRows(int32_t, int32_t) { AbstractCall(); }
void TExcelFile::DeleteCols(int32_t, int32_t) { AbstractCall(); }
void TExcelFile::BeginSheet() { AbstractCall(); }
void TExcelFile::EndSheet(int32_t) { AbstractCall(); }
// Even this yes-or-no question has no default of false; a subclass has to answer it explicitly.
bool TExcelFile::CanOptimizeRead() { AbstractCall(); }
void TExcelFile::AddRange(TXlsNamedRange&) { AbstractCall(); }
void TExcelFile::AssignPicture(int32_t, int32_t, const ByteArray&, TXlsImgTypes) { AbstractCall(); }
// The longer form and the shorter one above do not forward to each other with default properties.
// If a subclass overrides one of them, a call of the other through a TExcelFile reference still
// ends here.
void TExcelFile::AssignPicture(int32_t, int32_t, const ByteArray&, TXlsImgTypes, const TImageProperties&, TRazAnchorType) {
  AbstractCall();
}
void TExcelFile::AssignPictureProperties(int32_t, int32_t, const TImageProperties&, TRazAnchorType) { AbstractCall(); }
// Pic, PicType and Anchor are left as the caller passed them, since the throw comes before any
// assignment.
void TExcelFile::GetPicture(int32_t, int32_t, TStream&, TXlsImgTypes&, TClientAnchor&) { AbstractCall(); }
void TExcelFile::DeleteImage(int32_t) { AbstractCall(); }
void TExcelFile::ClearImage(int32_t) { AbstractCall(); }
void TExcelFile::AddImage(const ByteArray&, TXlsImgTypes, const TImageProperties&, TRazAnchorType) { AbstractCall(); }
void TExcelFile::AssignComment(int32_t, int32_t, const String&) { AbstractCall(); }
void TExcelFile::SetCellComment(int32_t, int32_t, const String&, const TImageProperties&) { AbstractCall(); }
String TExcelFile::GetCellComment(int32_t, int32_t) { AbstractCall(); }
int32_t TExcelFile::CellCount(int32_t) { AbstractCall(); }
Variant TExcelFile::GetCellData(int32_t, int32_t) { AbstractCall(); }
TXlsCellValue TExcelFile::GetCellDataX(int32_t, int32_t) { AbstractCall(); }
void TExcelFile::GetCellDataX2(int32_t, int32_t, TXlsCellValue&, TRTFRunList&) { AbstractCall(); }
void TExcelFile::AssignCellData(int32_t, int32_t, const Variant&) { AbstractCall(); }
void TExcelFile::AssignCellDataX(int32_t, int32_t, const TXlsCellValue&) { AbstractCall(); }
void TExcelFile::AssignCellDataX2(int32_t, int32_t, const TXlsCellValue&, const TRTFRunList&) { AbstractCall(); }
void TExcelFile::GetCellValueX2(int32_t, int32_t, TXlsCellValue&, TRTFRunList&) { AbstractCall(); }
void TExcelFile::AssignCellValueX2(int32_t, int32_t, const TXlsCellValue&, const TRTFRunList&) { AbstractCall(); }
void TExcelFile::SetCellString(int32_t, int32_t, const String&, const String&, const String&) { AbstractCall(); }
void TExcelFile::SetCellString(int32_t, int32_t, const String&, const TRazFormat&, const String&, const String&) {
  AbstractCall();
}
int32_t TExcelFile::MaxRow() { AbstractCall(); }
int32_t TExcelFile::MaxCol() { AbstractCall(); }
bool TExcelFile::IsEmptyRow(int32_t) { AbstractCall(); }
// The call is not split into SetCellFormula and a separate value write, so overriding those two
// does not make this one work.
void TExcelFile::SetCellFormulaX(int32_t, int32_t, const String&, const Variant&) { AbstractCall(); }
int32_t TExcelFile::ColByIndex(int32_t, int32_t) { AbstractCall(); }
int32_t TExcelFile::ColIndexCount(int32_t) { AbstractCall(); }
int32_t TExcelFile::ColIndex(int32_t, int32_t) { AbstractCall(); }
void TExcelFile::SetBounds(int32_t) { AbstractCall(); }
int32_t TExcelFile::GetFirstColumn() { AbstractCall(); }
// The three block operations share no buffer in this class. A subclass that wants data to survive
// from one of them to the next has to hold it itself.
void TExcelFile::PrepareBlockData(int32_t, int32_t, int32_t, int32_t) { AbstractCall(); }
void TExcelFile::AssignBlockData(int32_t, int32_t, const Variant&) { AbstractCall(); }
void TExcelFile::PasteBlockData() { AbstractCall(); }
bool TExcelFile::IsWorksheet(int32_t) { AbstractCall(); }
BooleanArray TExcelFile::GetUsedPaletteColors() { AbstractCall(); }
int32_t TExcelFile::FontListCount() { AbstractCall(); }
int32_t TExcelFile::FormatListCount() { AbstractCall(); }
int32_t TExcelFile::AddFormat(const TRazFormat&) { AbstractCall(); }
int32_t TExcelFile::AddFont(const TRazFont&) { AbstractCall(); }
void TExcelFile::MergeCells(int32_t, int32_t, int32_t, int32_t) { AbstractCall(); }
void TExcelFile::UnMergeCells(int32_t, int32_t, int32_t, int32_t) { AbstractCall(); }
int32_t TExcelFile::CellMergedListCount() { AbstractCall(); }
// Copying without a range is not turned into a call of the next form with some widest range; each
// form needs its own override.
void TExcelFile::CopyToClipboard() { AbstractCall(); }
void TExcelFile::CopyToClipboard(const TXlsCellRange&) { AbstractCall(); }
void TExcelFile::PasteFromClipboard(int32_t, int32_t) { AbstractCall(); }
void TExcelFile::ParseComments() { AbstractCall(); }
int32_t TExcelFile::HyperLinkCount() { AbstractCall(); }
THyperLink TExcelFile::GetHyperLink(int32_t) { AbstractCall(); }
void TExcelFile::SetHyperLink(int32_t, const THyperLink&) { AbstractCall(); }
TXlsCellRange TExcelFile::GetHyperLinkCellRange(int32_t) { AbstractCall(); }
void TExcelFile::SetHyperLinkCellRange(int32_t, const TXlsCellRange&) { AbstractCall(); }
void TExcelFile::AddHyperLink(const TXlsCellRange&, const THyperLink&) { AbstractCall(); }
void TExcelFile::DeleteHyperLink(int32_t) { AbstractCall(); }
int32_t TExcelFile::GetRowOutlineLevel(int32_t) { AbstractCall(); }
void TExcelFile::SetRowOutlineLevel(int32_t, int32_t, int32_t) { AbstractCall(); }
int32_t TExcelFile::GetColOutlineLevel(int32_t) { AbstractCall(); }
void TExcelFile::SetColOutlineLevel(int32_t, int32_t, int32_t) { AbstractCall(); }
void TExcelFile::FreezePanes(int32_t, int32_t) { AbstractCall(); }
// Code that catches the error must not rely on Row and Col: if they were uninitialised before the
// call, they still are.
void TExcelFile::GetFrozenPanes(int32_t&, int32_t&) { AbstractCall(); }
void TExcelFile::SplitWindow(int32_t, int32_t) { AbstractCall(); }
void TExcelFile::GetSplitWindow(int32_t&, int32_t&) { AbstractCall(); }
// The adjustment is a long double, and an override has to spell that type. With double it would be
// a different function, which the override keyword turns into a compile error.
void TExcelFile::AutofitRow(int32_t, int32_t, bool, bool, long double) { AbstractCall(); }
void TExcelFile::AutofitCol(int32_t, int32_t, bool, long double) { AbstractCall(); }
void TExcelFile::AutofitRowsOnWorkbook(bool, bool, long double) { AbstractCall(); }
void TExcelFile::SetAutoFilter(int32_t, int32_t, int32_t) { AbstractCall(); }
void TExcelFile::RemoveAutoFilter() { AbstractCall(); }
// Neither form asks the other, and neither consults GetAutoFilterRange. The absence of a filter is
// thus not reported as false here.
bool TExcelFile::HasAutoFilter() { AbstractCall(); }
bool TExcelFile::HasAutoFilter(int32_t, int32_t) { AbstractCall(); }
TXlsCellRange TExcelFile::GetAutoFilterRange() { AbstractCall(); }
