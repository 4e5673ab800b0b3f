#pragma once
// The whole BIFF8 workbook in memory: the globals section and the sheet
// sections in stream order. Reads the workbook stream section by section,
// writes it back with every sheet's stream offset fixed in the globals, and
// carries the operations that concern more than one sheet: inserting,
// copying and deleting sheets, inserting and deleting rows and columns with
// the adjustment of every other sheet, and the active sheet.
#include <cstdint>
#include <memory>

#include "platform/rtl/object.h"
#include "xlsAdapter/interface_types.h"
#include "xlsAdapter/sheets/sheet_list.h"
#include "xlsAdapter/sheets/workbook_globals.h"

class TWorkSheet;

class TWorkbook : public TObject {
 public:
  TWorkbook();
  ~TWorkbook() override;

  TWorkbookGlobals& Globals() { return FGlobals; }
  TSheetList& Sheets() { return FSheets; }

  // Replaces the whole content with the stream's, which is positioned at the
  // start of the workbook stream. A failure keeps what was loaded before it.
  void LoadFromStream(TOle2File& DataStream);
  // Measures every section, fixes the sheets' offsets and writes the stream.
  void SaveToStream(TOle2File& DataStream, bool NeedsRecalc);
  // The globals and one sheet reduced to a cell range; no visibility checks.
  void SaveRangeToStream(TOle2File& DataStream, int32_t SheetIndex, const TXlsCellRange& CellRange,
                         bool NeedsRecalc);

  int32_t ActiveSheet() const { return FGlobals.ActiveSheet(); }
  // Every sheet is deselected, then the sheet becomes active and selected.
  void SetActiveSheet(int32_t Value);
  bool IsXltTemplate() const { return FGlobals.IsXltTemplate(); }
  void SetIsXltTemplate(bool Value) { FGlobals.SetIsXltTemplate(Value); }
  bool IsWorksheet(int32_t index) const;
  // The sheet as a worksheet; nil for another sheet kind.
  TWorkSheet* WorkSheets(int32_t index) const {
    TSheet* sheet = FSheets.Items(index);
    return sheet ? sheet->AsWorkSheet() : nullptr;
  }

  // SheetCount copies of sheet CopyFrom (-1: blank worksheets) at InsertBefore.
  void InsertSheets(int32_t CopyFrom, int32_t InsertBefore, int32_t SheetCount);
  void DeleteSheets(int32_t SheetPos, int32_t SheetCount);
  // "Ivalid arguments to call InsertAndCopyRows" for a block or destination
  // outside the sheet, or a negative number of copies.
  void InsertAndCopyRowsAndCols(int32_t SheetNo, int32_t FirstRow, int32_t LastRow, int32_t DestRow,
                                int32_t aRowCount, int32_t FirstCol, int32_t LastCol, int32_t DestCol,
                                int32_t aColCount, bool OnlyFormulas);
  void DeleteRowsAndCols(int32_t SheetNo, uint16_t aRow, uint16_t aRowCount, uint16_t aCol, uint16_t aColCount);
  void InsertHPageBreak(int32_t SheetNo, int32_t aRow) { Sheet(SheetNo).InsertHPageBreak(aRow); }
  void InsertVPageBreak(int32_t SheetNo, int32_t aCol) { Sheet(SheetNo).InsertVPageBreak(aCol); }
  void RestoreObjectCoords(int32_t SheetNo) { Sheet(SheetNo).RestoreObjectCoords(); }

 private:
  // The sheet; an index outside the list raises the sheet-number message.
  TSheet& Sheet(int32_t SheetNo) const;
  // A TSheetInfo whose sheet mapping is the references'.
  TSheetInfo NewSheetInfo(int32_t InsSheet, int32_t FormulaSheet);
  // Gives every sheet without a code name one made from its sheet name.
  void EnsureCodeNames();
  // Code names, row records and the string table made ready for writing.
  void PrepareSave();
  // The lowest visible sheet becomes the first tab shown.
  void CheckVisibleSheets();
  // Raises what moving rows and columns on sheet SheetNo (counts negative
  // for a deletion of the block Removed) would raise for a formula whose
  // tokens cannot be shifted, in any sheet or name, before anything moves:
  // such a formula then leaves the workbook as it was.
  void CheckTokenShifts(int32_t SheetNo, int32_t RowPos, int32_t RowCount, int32_t ColPos, int32_t ColCount,
                        const TXlsCellRange* RemovedRows, const TXlsCellRange* RemovedCols);

  TWorkbookGlobals FGlobals;
  TSheetList FSheets;
};
