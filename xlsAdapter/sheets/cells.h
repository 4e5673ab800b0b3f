#pragma once
// A worksheet's cell store: the ROW records by row and the cells by row,
// loaded by appending, measured and written with a DIMENSIONS record and the
// rows in blocks of 32, and moved together when rows or columns change.
#include <cstdint>
#include <memory>

#include "platform/rtl/object.h"
#include "xlsAdapter/sheets/cell_list.h"
#include "xlsAdapter/interface_types.h"
#include "xlsAdapter/records/record_lists.h"
#include "xlsAdapter/records/record_ids.h"

class TCells : public TObject {
 public:
  // The column infos are the worksheet's; not owned.
  TCells(TSheetGlobals* aGlobals, TColInfoList* aColInfoList);

  TRowRecordList& RowList() { return FRowList; }
  TCellList& CellList() { return FCellList; }
  const TCellList& CellList() const { return FCellList; }

  void Clear();
  void CopyFrom(const TCells& aList);

  // "Duplicated ROW record" for a second record of one row.
  void AddRow(std::unique_ptr<TRowRecord> aRecord);
  // Answers the row's list, to which a loader appends the next cells of the
  // row (TCellRecordList::AppendCell) without finding it again.
  TCellRecordList& AddCell(std::unique_ptr<TCellRecord> aRecord, int32_t aRow);
  // Each cell of the run goes under its own row; a cell outside the sheet
  // raises the invalid-row or invalid-column error. Answers the list of the
  // run's row, nil for a run without cells.
  TCellRecordList* AddMultipleCells(TMultipleValueRecord& aRecord);

  // Every row with cells gets a ROW record, and the row list reaches the last
  // row list.
  void FixRows();
  // Writes the used range: from the first row with a ROW record to the last
  // index of the row list, columns from 0 to the largest column bound less 1.
  // With NeedsRecalc, formulas whose results were not given drop their cached
  // values as they are written.
  void SaveToStream(TOle2File& DataStream, bool NeedsRecalc = false);
  void SaveRangeToStream(TOle2File& DataStream, const TXlsCellRange& CellRange);
  int64_t TotalSize() { return FixTotalSize(false); }
  int64_t FixTotalSize(bool NeedsRecalc);
  int64_t TotalRangeSize(const TXlsCellRange& CellRange);
  static constexpr int64_t DimensionsSize = 18;

  void InsertAndCopyRows(int32_t FirstRow, int32_t LastRow, int32_t DestRow, int32_t aCount,
                         const TSheetInfo& SheetInfo, bool OnlyFormulas);
  void InsertAndCopyCols(int32_t FirstCol, int32_t LastCol, int32_t DestCol, int32_t aCount,
                         const TSheetInfo& SheetInfo, bool OnlyFormulas);
  void DeleteRows(int32_t aRow, uint16_t aCount, const TSheetInfo& SheetInfo);
  void DeleteCols(int32_t aCol, uint16_t aCount, const TSheetInfo& SheetInfo);
  // Another sheet changed: only formula references follow.
  void ArrangeInsertRowsAndCols(int32_t InsRowPos, int32_t InsRowCount, int32_t InsColPos, int32_t InsColCount,
                                const TSheetInfo& SheetInfo);
  void ArrangeInsertSheet(const TSheetInfo& SheetInfo) { FCellList.ArrangeInsertSheet(SheetInfo); }

 private:
  static void WriteDimensions(TOle2File& DataStream, const TXlsCellRange& CellRange);
  // The list of the row's cells, with room made for its first cell read from a file.
  TCellRecordList& CellsToFill(int32_t aRow);
  // After the record's header, first row, row past the last and first column.
  static constexpr int64_t DimensionsRightPosition = 14;
  // DIMENSIONS for the range, then the ROW records and cells of its rows in
  // blocks; answers the largest column bound among them.
  int32_t WriteRows(TOle2File& DataStream, const TXlsCellRange& CellRange, bool NeedsRecalc);
  // Each row's MinCol and MaxCol from its first and last cell (0 and 0 without cells).
  void FixColumnBounds();

  TRowRecordList FRowList;
  TCellList FCellList;
};
