#pragma once
// The engine's classes by name, so that any unit can refer to them before it
// needs their declarations. Each class is declared in the header of what it
// holds; records are made by the record factory (record_stream.h).

// Records: bases and this layer's own.
class TBaseRecord;
class TContinueRecord;
class TIgnoreRecord;
class TSubListRecord;
class TBaseRowColRecord;
class TCellRecord;

// Sheet, window and page-setup records (sheet_records.h).
class TRowRecord;
class TDimensionsRecord;
class TStringRecord;
class TWindow1Record;
class TWindow2Record;
class TSCLRecord;
class TDefColWidthRecord;
class TStandardWidthRecord;
class TDefRowHeightRecord;
class TPageHeaderFooterRecord;
class TPageHeaderRecord;
class TPageFooterRecord;
class TPrintGridLinesRecord;
class TMarginRecord;
class TSetupRecord;
class TPlsRecord;
class TPrintCenteredRecord;
class TWsBoolRecord;
class T1904Record;
class TRefModeRecord;
class TPrecisionRecord;
class TBookBoolRecord;
class TAutoFilterInfoRecord;

// Section bounds and other records (other_records.h).
class TBOFRecord;
class TEOFRecord;
class TTemplateRecord;
class TBoundSheetRecord;
class TCodeNameRecord;
class TObProjRecord;
class TObjRecord;
class TTXORecord;
class TGutsRecord;
class TPaneRecord;
class TRangeRecord;
class TDValRecord;

// Strings (string_records.h).
class TSSTRecord;
class TLabelSSTRecord;
class TLabelRecord;
class TRStringRecord;
class TExcelString;  // excel_string.h
class TSST;          // shared_string_table.h

// Fonts, formats, cell formats, styles, palette (format_records.h).
class TFontRecord;
class TFormatRecord;
class TXFRecord;
class TStyleRecord;
class TPaletteRecord;

// Cell values (cell_value_records.h).
class TBlankRecord;
class TNumberRecord;
class TBoolErrRecord;
class TRKRecord;
class TMultipleValueRecord;
class TMulBlankRecord;
class TMulRKRecord;

// Formulas, names, external references (formula_records.h).
class TFormulaRecord;
class TArrayRecord;
class TTableRecord;
class TShrFmlaRecord;
class TNameRecord;
class TExternSheetRecord;
class TExternNameRecord;
class TSupBookRecord;
class TExternRefList;      // external_reference_records.h
class TReferences;         // external_references.h
class TParseString;        // formula_parser.h
class TFormulaResolver;    // formula_decoder.h
class TFormulaNameList;    // formula_names.h
class TFormulaWorkbook;    // formula_names.h
class ETokenException;     // token_array.h

// Sheet contents (sheet_content_records.h; column info in column_info_record.h,
// merged areas and range lists in merged_cell_records.h).
class TColInfoRecord;
class TColInfo;
class TColInfoList;
class TCellMergingRecord;
class TRangeValuesList;
class TRangeEntry;
class TMergedCells;
class TCondFmtRecord;
class TCFRecord;
class THPageBreakRecord;
class TVPageBreakRecord;
class THLinkRecord;
class TScreenTipRecord;
class TNoteRecord;

// Drawings and charts (drawing_records.h).
class TXlsEscherRecord;
class TDrawingGroupRecord;
class TDrawingRecord;
class TChartRecord;
class TBeginRecord;
class TEndRecord;
class TChartAIRecord;

// Record lists (record_lists.h).
class TBaseRecordList;
class TBaseRowColRecordList;
class TCellRecordList;
class TRowRecordList;
class TBoundSheetRecordList;
class TShrFmlaRecordList;
class TNameRecordList;
class TSheetRecordList;
class TChartRecordList;

// Sections and the workbook model.
class TBaseSection;
class TWorkbookGlobals;
class TSheet;
class TWorkSheet;
class TRazChart;
class TRazUnsupportedSheet;
class TSheetList;
class TCells;
class TCellList;
class TWorkbook;
class TSheetNameList;  // sheet_name_list.h

// The compound document.
class TOle2File;
