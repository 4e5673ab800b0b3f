/*
 * Holds the engine's error and assertion texts as UTF-16 arrays, so code that raises an error
 * names a constant instead of repeating the wording. Some texts are complete as they stand, while
 * others carry "%d", "%s" or "%x" conversions that need values before the text is shown. Nothing
 * here ties a text to its arguments, so the number, order and type of the conversions form a
 * contract with the code that fills them. Because the arrays are `inline constexpr`, many source
 * files can include the header and still share one definition of each.
 */
#pragma once
// The engine's own message texts; "%" conversions are filled by `Format`.

namespace XlsMessages {
// The current count comes first and the limit second: 300 and 255 give "(300 out of a maximum of
// 255)". Swapping the arguments would still format, but would read backwards.
inline constexpr char16_t ErrTooManyEntries[] = u"Too many entries for this kind of record (%d out of a maximum of %d)";
inline constexpr char16_t ErrFileIsInvalid[] = u"The file \"%s\" is invalid";
inline constexpr char16_t ErrExcelInvalid[] = u"Error reading Excel records. File invalid";
// The number is how many bytes were still wanted when the stream ended, not the position reached.
inline constexpr char16_t ErrEofReached[] = u"End of stream reached with %d bytes left to read";
inline constexpr char16_t ErrInvalidOle2Stream[] = u"Invalid OLE Stream operation on stream: \"%s\"";
inline constexpr char16_t ErrCantReadProperties[] = u"ZeviDuv can't read the properties of this file.";
inline constexpr char16_t ErrFileIsPasswordProtected[] = u"File is password protected";
inline constexpr char16_t ErrReadingRecord[] = u"Error reading record";
// The "0x" is part of the text, so the argument is the plain number: 2057 is shown as "0x809".
inline constexpr char16_t ErrInvalidRecordId[] = u"Record with ID 0x%x is invalid";
inline constexpr char16_t ErrInvalidVersion[] = u"Template file is saved with an invalid Excel version";
inline constexpr char16_t ErrTwoContinues[] = u"Trying to add more than one CONTINUE record to the same record";
inline constexpr char16_t ErrLoadingEscher[] = u"Error loading Escher record";
// This text and the next three begin with the same words as `ErrLoadingEscher`; the ending tells
// which item was found twice.
inline constexpr char16_t ErrBStoreDuplicated[] = u"Error loading Escher record. Duplicated BStore";
inline constexpr char16_t ErrDgDuplicated[] = u"Error loading Escher record. Duplicated Dg";
inline constexpr char16_t ErrDggDuplicated[] = u"Error loading Escher record. Duplicated Dgg";
inline constexpr char16_t ErrSolverDuplicated[] = u"Error loading Escher record. Duplicated Solver container";
inline constexpr char16_t ErrNotImplementedRecord[] = u"This file has a not implemented kind of record: %s";
inline constexpr char16_t ErrProcessingEscher[] = u"Error processing Escher record";
inline constexpr char16_t ErrEscherNotLoaded[] = u"Escher record is not fully loaded";
inline constexpr char16_t ErrInvalidWmf[] = u"Wmf file is invalid";
inline constexpr char16_t ErrInternal[] = u"ZeviDuv: Logical Error";
inline constexpr char16_t ErrInvalidStringRecord[] = u"Invalid String record";
inline constexpr char16_t ErrStrLenLength[] = u"StrLenLength should be 1 or 2";
inline constexpr char16_t ErrInvalidCellValue[] = u"Invalid cell value: \"%s\"";
inline constexpr char16_t ErrInvalidErrorCode[] = u"Invalid cell error code: \"%s\"";
// Takes four values in this order: index, property name, lowest and highest allowed index. The
// name sits between numbers, so a changed order puts a string where "%d" expects an integer.
inline constexpr char16_t ErrIndexOutOfRange[] = u"The index \"%d\" of the property \"%s\" is not in the range %d-%d";
inline constexpr char16_t ErrDupSheetName[] = u"Sheet name already exists: %s";
inline constexpr char16_t ErrDuplicatedRow[] = u"Duplicated ROW record";
inline constexpr char16_t ErrMissingRow[] = u"Missing ROW Record for row %d";
inline constexpr char16_t ErrSectionNotLoaded[] = u"A section of the workbook is not loaded";
inline constexpr char16_t ErrChartFormula[] = u"Error in Chart formula. Token Id: 0x%2x";
inline constexpr char16_t ErrInvalidCondFmt[] = u"Invalid conditional format record";
inline constexpr char16_t ErrBadCondFmt[] = u"Bad Conditional format. Token Id: 0x%2x";
inline constexpr char16_t ErrUnsupportedDrawingRecord[] = u"The file has an usupported drawing record";
inline constexpr char16_t ErrCantCopyOle[] = u"Can't copy OLE objects embedded on a sheet";
inline constexpr char16_t ErrTooManyPageBreaks[] = u"Too many manual Page breaks for this sheet";
// Takes the rejected number, then the lower and upper bounds: 5, 1 and 3 give "Sheet number "5"
// invalid. Must be between 1 and 3".
inline constexpr char16_t ErrInvalidSheetNo[] = u"Sheet number \"%d\" invalid. Must be between %d and %d";
inline constexpr char16_t ErrNoMacroDelete[] = u"Can't delete a sheet on a file containing macros";
inline constexpr char16_t ErrHiddenSheetSelected[] = u"To save this file, you must select a visible sheet";
inline constexpr char16_t ErrNoVisibleSheet[] = u"There are not visible sheets on the file";
inline constexpr char16_t ErrNoOpenFile[] = u"There is no open file";
inline constexpr char16_t ErrBadCopyRows[] = u"Ivalid arguments to call InsertAndCopyRows";
inline constexpr char16_t ErrInvalidNamedRange[] = u"Invalid named range: \"%s\"";
// The name comes before the token, which is printed in hexadecimal.
inline constexpr char16_t ErrBadName[] = u"Error in Worksheet name: \"%s\". Token Id: 0x%2x";
// Row comes before column, and the token is last. All three are integers, so a swapped row and
// column would go unnoticed and point to the wrong cell.
inline constexpr char16_t ErrBadFormula[] = u"Formula at Row %d, column %d is not supported. Token Id: 0x%2x";
// Internal: the sheet-name list and the BOUNDSHEET records disagree.
inline constexpr char16_t ErrSheetNameNotInList[] = u"Sheet name \"%s\" is not in the sheet name list";

// Internal consistency failures, raised as EAssertionFailed.
inline constexpr char16_t AssertNewStreamIO[] = u"New Stream IO Error";
// Like the other texts in this group, it has no conversions and needs no arguments.
inline constexpr char16_t AssertMarginRecord[] = u"Error in Margin Record";
inline constexpr char16_t AssertSetupRecord[] = u"Error in Setup Record";
inline constexpr char16_t AssertBStoreNil[] = u"BStore can't be nil";
inline constexpr char16_t AssertRefs[] = u"Refs should be >0";
inline constexpr char16_t AssertDrawingGroupNil[] = u"DrawingGroup can't be nil";
// Unlike `ErrIndexOutOfRange`, this carries neither the index nor the bounds.
inline constexpr char16_t AssertIndexOutOfRange[] = u"Index out of range";
inline constexpr char16_t AssertNoSST[] = u"Text cell without a shared string table";
}  // namespace XlsMessages
