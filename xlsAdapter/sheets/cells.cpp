#include "xlsAdapter/sheets/cells.h"

#include <algorithm>
#include <cassert>

#include "xlsAdapter/records/cell_value_records.h"
#include "xlsAdapter/storage/compound_document.h"
#include "xlsAdapter/records/sheet_records.h"

namespace {
constexpr int32_t RowBlockSize = 32;
}

TCells::TCells(TSheetGlobals* aGlobals, TColInfoList* aColInfoList) : FCellList(aGlobals, &FRowList, aColInfoList) {}

void TCells::Clear() {
  FRowList.Clear();
  FCellList.Clear();
}

void TCells::CopyFrom(const TCells& aList) {
  if (&aList == this) return;
  for (int32_t r = 0; r < aList.FRowList.Count(); ++r) {
    if (!aList.FRowList.HasRow(r)) continue;
    std::unique_ptr<TBaseRecord> copy = aList.FRowList.Items(r)->DoCopyTo();
    FRowList.AddRecord(std::unique_ptr<TRowRecord>(static_cast<TRowRecord*>(copy.release())));
  }
  if (FRowList.Count() < aList.FRowList.Count()) FRowList.SetCount(aList.FRowList.Count());
  FCellList.CopyFrom(aList.FCellList);
}

void TCells::AddRow(std::unique_ptr<TRowRecord> aRecord) { FRowList.AddRecord(std::move(aRecord)); }

// The first cell of a row read from a file makes room for as many cells as
// the row's ROW record spans, so the row's list is allocated once.
TCellRecordList& TCells::CellsToFill(int32_t aRow) {
  TCellRecordList& cells = FCellList.RowCells(aRow);
  if (cells.Count() == 0 && FRowList.HasRow(aRow)) {
    const TRowRecord* row = FRowList.Items(aRow);
    cells.Reserve(std::min<int32_t>(row->MaxCol() - row->MinCol(), WholeSheetRange.Right + 1));
  }
  return cells;
}

TCellRecordList& TCells::AddCell(std::unique_ptr<TCellRecord> aRecord, int32_t aRow) {
  TCellRecordList& cells = CellsToFill(aRow);
  cells.AppendCell(std::move(aRecord));
  return cells;
}

// The cells of a run share its row, whose list is found once for all of them.
TCellRecordList* TCells::AddMultipleCells(TMultipleValueRecord& aRecord) {
  TCellRecordList* cells = nullptr;
  [[maybe_unused]] int32_t runRow = -1;
  while (!aRecord.Eof()) {
    std::unique_ptr<TCellRecord> cell = aRecord.ExtractOneRecord();
    const int32_t row = cell->Row();
    TCellList::CheckRowAndCol(row, cell->Column());
    if (!cells) {
      cells = &CellsToFill(row);
      runRow = row;
    }
    assert(row == runRow && "a run's cells share one row");
    cells->AppendCell(std::move(cell));
  }
  return cells;
}

void TCells::FixRows() {
  for (int32_t r = 0; r < FCellList.Count(); ++r)
    if (FCellList.Items(r)->Count() > 0) FRowList.AddRow(r);
  if (FRowList.Count() < FCellList.Count()) FRowList.AddRow(FCellList.Count() - 1);
}

void TCells::WriteDimensions(TOle2File& DataStream, const TXlsCellRange& CellRange) {
  DataStream.WriteHeader(xlr_DIMENSIONS, DimensionsSize - 4);
  DataStream.Write32(static_cast<uint32_t>(CellRange.Top));
  DataStream.Write32(static_cast<uint32_t>(CellRange.Bottom + 1));
  DataStream.Write16(static_cast<uint16_t>(CellRange.Left));
  DataStream.Write16(static_cast<uint16_t>(CellRange.Right + 1));
  DataStream.Write16(0);
}

// The used range's last column is known only once every cell has been seen,
// and the DIMENSIONS record that holds it goes before the cells. Rather than
// walking the cells once to find it and again to write them, the walk that
// writes them finds it and the record is completed afterwards: where a sheet
// outgrows the processor's caches, each walk costs a trip to memory for every
// cell. No cell lies past the used range's last column but past the sheet's
// last one, so the walk takes the sheet's last column as its bound.
void TCells::SaveToStream(TOle2File& DataStream, bool NeedsRecalc) {
  TXlsCellRange range;
  range.Top = FRowList.Count();
  range.Bottom = FRowList.Count() - 1;
  for (int32_t r = 0; r < FRowList.Count(); ++r)
    if (FRowList.HasRow(r)) {
      range.Top = r;
      break;
    }
  range.Right = WholeSheetRange.Right;
  const int64_t dimensions = DataStream.Position();
  int32_t maxCol = WriteRows(DataStream, range, NeedsRecalc);
  // Cells of rows outside the range are not written but still widen it.
  for (int32_t r = 0; r < std::min(range.Top, FCellList.Count()); ++r)
    maxCol = std::max(maxCol, FCellList.Items(r)->MaxCol());
  for (int32_t r = std::max(range.Bottom + 1, 0); r < FCellList.Count(); ++r)
    maxCol = std::max(maxCol, FCellList.Items(r)->MaxCol());
  // Columns past the sheet's last one (a damaged file) are neither counted nor written.
  const int32_t right = std::min(maxCol > 0 ? maxCol - 1 : 0, WholeSheetRange.Right);
  DataStream.Overwrite16(dimensions + DimensionsRightPosition, static_cast<uint16_t>(right + 1));
}

void TCells::SaveRangeToStream(TOle2File& DataStream, const TXlsCellRange& CellRange) {
  WriteRows(DataStream, CellRange, false);
}

int32_t TCells::WriteRows(TOle2File& DataStream, const TXlsCellRange& CellRange, bool NeedsRecalc) {
  WriteDimensions(DataStream, CellRange);
  int32_t maxCol = 0;
  for (int32_t block = CellRange.Top; block <= CellRange.Bottom; block += RowBlockSize) {
    const int32_t last = std::min(block + RowBlockSize - 1, CellRange.Bottom);
    const int32_t rowsMaxCol = FRowList.SaveRowsToStream(DataStream, block, last, static_cast<uint16_t>(CellRange.Left),
                                                         static_cast<uint16_t>(CellRange.Right));
    const int32_t cellsMaxCol = FCellList.SaveRowsToStream(DataStream, CellRange, block, last, NeedsRecalc);
    maxCol = std::max({maxCol, rowsMaxCol, cellsMaxCol});
  }
  return maxCol;
}

int64_t TCells::FixTotalSize(bool NeedsRecalc) {
  return FRowList.TotalSize() + DimensionsSize + FCellList.FixTotalSize(NeedsRecalc);
}

// Rows of the range without a ROW record write none, so they count none.
int64_t TCells::TotalRangeSize(const TXlsCellRange& CellRange) {
  int64_t rows = 0;
  const int32_t last = std::min(CellRange.Bottom, FRowList.Count() - 1);
  for (int32_t r = std::max(CellRange.Top, 0); r <= last; ++r)
    if (FRowList.HasRow(r)) rows += FRowList.Items(r)->TotalSize();
  return rows + DimensionsSize + FCellList.TotalRangeSize(CellRange);
}

void TCells::FixColumnBounds() {
  for (int32_t r = 0; r < FRowList.Count(); ++r) {
    if (!FRowList.HasRow(r)) continue;
    TRowRecord* row = FRowList.Items(r);
    const TCellRecordList* rowList = r < FCellList.Count() ? FCellList.Items(r) : nullptr;
    if (rowList && rowList->Count() > 0) {
      row->SetMinCol(rowList->Items(0)->Column());
      row->SetMaxCol(rowList->Items(rowList->Count() - 1)->Column() + 1);
    } else {
      row->SetMinCol(0);
      row->SetMaxCol(0);
    }
  }
}

void TCells::InsertAndCopyRows(int32_t FirstRow, int32_t LastRow, int32_t DestRow, int32_t aCount,
                               const TSheetInfo& SheetInfo, bool OnlyFormulas) {
  FRowList.InsertAndCopyRows(FirstRow, LastRow, DestRow, aCount, SheetInfo);
  FCellList.InsertAndCopyRows(FirstRow, LastRow, DestRow, aCount, SheetInfo, OnlyFormulas);
}

void TCells::InsertAndCopyCols(int32_t FirstCol, int32_t LastCol, int32_t DestCol, int32_t aCount,
                               const TSheetInfo& SheetInfo, bool OnlyFormulas) {
  FCellList.InsertAndCopyCols(FirstCol, LastCol, DestCol, aCount, SheetInfo, OnlyFormulas);
  FixColumnBounds();
}

void TCells::DeleteRows(int32_t aRow, uint16_t aCount, const TSheetInfo& SheetInfo) {
  FRowList.DeleteRows(aRow, aCount, SheetInfo);
  FCellList.DeleteRows(aRow, aCount, SheetInfo);
}

void TCells::DeleteCols(int32_t aCol, uint16_t aCount, const TSheetInfo& SheetInfo) {
  FCellList.DeleteCols(aCol, aCount, SheetInfo);
  FixColumnBounds();
}

void TCells::ArrangeInsertRowsAndCols(int32_t InsRowPos, int32_t InsRowCount, int32_t InsColPos, int32_t InsColCount,
                                      const TSheetInfo& SheetInfo) {
  FRowList.ArrangeInsertRowsAndCols(InsRowPos, InsRowCount, InsColPos, InsColCount, SheetInfo);
  FCellList.ArrangeInsertRowsAndCols(InsRowPos, InsRowCount, InsColPos, InsColCount, SheetInfo);
}
