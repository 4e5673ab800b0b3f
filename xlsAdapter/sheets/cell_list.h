#pragma once
// The cells of a worksheet, one column-sorted list per row: values, formats
// and formulas read and written by position, the record a value becomes, the
// upkeep of the row records' column bounds, shared-formula expansion, and the
// sheet and name services that formula parsing and decoding ask for.
#include <cstdint>
#include <memory>

#include "xlsAdapter/formulas/formula_parser.h"
#include "xlsAdapter/interface_types.h"
#include "xlsAdapter/records/row_col_list.h"
#include "xlsAdapter/sheets/xls_cell_value.h"

class TSheetGlobals;
class TExcelFile;

class TCellList : public TBaseRowColList, public TFormulaParseContext {
 public:
  // Neither the globals nor the two lists are owned.
  TCellList(TSheetGlobals* aGlobals, TRowRecordList* aRowRecordList, TColInfoList* aColInfoList);

  TCellRecordList* Items(int32_t Index) const { return static_cast<TCellRecordList*>(TBaseRowColList::Items(Index)); }
  // The cells of row Row, empty rows appended up to it.
  TCellRecordList& RowCells(int32_t Row) { return static_cast<TCellRecordList&>(RowAt(Row)); }
  // The cell at (Row, Col), or nil.
  TCellRecord* FindCell(int32_t Row, int32_t Col) const;

  // Rows 0..65535 and columns 0..255, else "Invalid Row (%d)" or
  // "Invalid Column (%d)".
  void GetValueX2(int32_t Row, int32_t Col, TXlsCellValue& V, TRTFRunList& RTFRuns);
  TXlsCellValue Value(int32_t Row, int32_t Col);
  // The value alone, as GetValueX2 gives it, read straight from the cell.
  Variant CellValue(int32_t Row, int32_t Col) const;
  void SetValueX2(int32_t Row, int32_t Col, const TXlsCellValue& Value, const TRTFRunList& RTFRuns, bool Options1904);
  void SetFormat(int32_t Row, int32_t Col, int32_t XF);
  // The format a new cell at the position gets: the row's when formatted,
  // else its column's, else 15.
  int32_t DefaultFormat(int32_t Row, int32_t Col) const;

  // Parses the text into a FORMULA record with Value as its cached result;
  // an empty text removes the cell.
  void AssignFormulaX(int32_t Row, int32_t Col, const String& Formula, const Variant& Value, bool Options1904);
  // The formula text of the cell; empty when it holds no formula.
  String Formula(int32_t Row, int32_t Col);
  void SetFormula(int32_t Row, int32_t Col, const String& Formula) {
    AssignFormulaX(Row, Col, Formula, Variant(), false);
  }
  // The ARRAY or TABLE body attached to the formula at (Row, Col).
  const TRecordData& ArrayFormula(int32_t Row, int32_t Col);
  const TRecordData& TableFormula(int32_t Row, int32_t Col);

  // Merges the shared formulas into the cells that refer to them.
  void FixFormulas(TShrFmlaRecordList& ShrFmlas);
  // A sheet was copied: formulas take the copy's sheet references.
  void ArrangeInsertSheet(const TSheetInfo& SheetInfo);
  // Raises what ArrangeInsertSheet would raise, and changes nothing.
  void CheckArrangeInsertSheet(const TSheetInfo& SheetInfo) const;
  int64_t FixTotalSize(bool NeedsRecalc);
  // The cells of rows FirstRow..LastRow in the range, as
  // TCellRecordList::SaveRangeToStream writes them; answers one past the
  // highest column of those rows' cells (0 without).
  int32_t SaveRowsToStream(TOle2File& DataStream, const TXlsCellRange& CellRange, int32_t FirstRow, int32_t LastRow,
                           bool NeedsRecalc);

  // Sheet and name services.
  bool FindSheet(const String& SheetName, int32_t& SheetIndex);
  int32_t AddExternSheet(int32_t FirstSheet, int32_t LastSheet);

  // Column insertion and deletion also move the column infos.
  void InsertAndCopyCols(int32_t FirstCol, int32_t LastCol, int32_t DestCol, int32_t aCount,
                         const TSheetInfo& SheetInfo, bool OnlyFormulas) override;
  void ArrangeInsertRowsAndCols(int32_t InsRowPos, int32_t InsRowCount, int32_t InsColPos, int32_t InsColCount,
                                const TSheetInfo& SheetInfo) override;
  // Raises what ArrangeInsertRowsAndCols would raise for a formula whose
  // tokens it cannot shift, and changes nothing; formulas in Removed (when
  // given) are left out.
  void CheckArrangeInsert(int32_t InsRowPos, int32_t InsRowCount, int32_t InsColPos, int32_t InsColCount,
                          const TSheetInfo& SheetInfo, const TXlsCellRange* Removed) const;

  // TFormulaResolver and TFormulaParseContext.
  String GetName(int32_t externSheet, int32_t nameIndex) override;
  String GetSheetName(int32_t externSheet) override;
  const TRecordData& ArrayFormulaData(int32_t row, int32_t col) override { return ArrayFormula(row, col); }
  const TRecordData& TableFormulaData(int32_t row, int32_t col) override { return TableFormula(row, col); }
  int32_t FindSheet(const String& name) override;
  int32_t AddSheetReference(int32_t firstSheet, int32_t lastSheet) override {
    return AddExternSheet(firstSheet, lastSheet);
  }
  TReferencesState ReferencesState() override;
  void RestoreReferences(const TReferencesState& state) override;

  // Row autofit of the rows Row1..Row2 that have a ROW record and (unless
  // Forced) an automatic height; Workbook gives the cell formats.
  void RecalcRowHeights(TExcelFile& Workbook, int32_t Row1, int32_t Row2, bool Forced, bool KeepAutoFit,
                        long double Adjustment);
  // Column autofit of the columns Col1..Col2; a width above 0 goes to
  // Workbook's SetColumnWidth.
  void RecalcColWidths(TExcelFile& Workbook, int32_t Col1, int32_t Col2, bool IgnoreStrings, long double Adjustment);

  TSheetGlobals* Globals() const { return FGlobals; }

  // Raises the invalid-row or invalid-column error for a place outside the
  // sheet. Made for every cell read from a file: the test is inline.
  static void CheckRowAndCol(int32_t Row, int32_t Col) {
    if (static_cast<uint32_t>(Row) > static_cast<uint32_t>(WholeSheetRange.Bottom) ||
        static_cast<uint32_t>(Col) > static_cast<uint32_t>(WholeSheetRange.Right)) [[unlikely]]
      RaiseInvalidPlace(Row, Col);
  }

 private:
  [[noreturn]] static void RaiseInvalidPlace(int32_t Row, int32_t Col);
  TFormulaRecord* MasterFormula(int32_t Row, int32_t Col);
  // Runs walk(body, first token, end of the tokens) for every formula, and for
  // the ARRAY record that holds an array formula's tokens.
  template <class Walk>
  void WalkFormulaTokens(Walk&& walk) const;
  // Steps shared by values and formulas: the old cell goes, the row bounds and
  // the end of the sheet are kept right, and the new record (if any) goes in.
  void ReplaceCell(int32_t Row, int32_t Col, std::unique_ptr<TCellRecord> NewRecord);
  void TrimTrailingRows(int32_t Row, bool HasNewRecord);

  TSheetGlobals* FGlobals;
  TRowRecordList* FRowRecordList;
  TColInfoList* FColInfoList;
};
