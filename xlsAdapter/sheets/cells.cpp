#include "xlsAdapter/sheets/cells.h"

#include <algorithm>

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
void TCells::AddCell(std::unique_ptr<TCellRecord> aRecord, int32_t aRow) {
  TCellRecordList& cells = FCellList.RowCells(aRow);
  if (cells.Count() == 0 && FRowList.HasRow(aRow)) {
    const TRowRecord* row = FRowList.Items(aRow);
    cells.Reserve(std::min<int32_t>(row->MaxCol() - row->MinCol(), WholeSheetRange.Right + 1));
  }
  cells.AppendCell(std::move(aRecord));
}

void TCells::AddMultipleCells(TMultipleValueRecord& aRecord) {
  while (!aRecord.Eof()) {
    std::unique_ptr<TCellRecord> cell = aRecord.ExtractOneRecord();
    const int32_t row = cell->Row();
    TCellList::CheckRowAndCol(row, cell->Column());
    AddCell(std::move(cell), row);
  }
}

void TCells::FixRows() {
  for (int32_t r = 0; r < FCellList.Count(); ++r)
    if (FCellList.Items(r)->Count() > 0) FRowList.AddRow(r);
  if (FRowList.Count() < FCellList.Count()) FRowList.AddRow(FCellList.Count() - 1);
}

TXlsCellRange TCells::CalcUsedRange() const {
  TXlsCellRange range;
  range.Top = FRowList.Count();
  range.Bottom = FRowList.Count() - 1;
  int32_t maxCol = 0;
  for (int32_t r = 0; r < FRowList.Count(); ++r) {
    FRowList.PrefetchRecordAhead(r);
    if (!FRowList.HasRow(r)) continue;
    range.Top = std::min(range.Top, r);
    maxCol = std::max<int32_t>(maxCol, FRowList.Items(r)->MaxCol());
  }
  // Cells past their row's stored bounds (a damaged file) are still written.
  // A sorted row's last cell has its highest column.
  for (int32_t r = 0; r < FCellList.Count(); ++r) {
    FCellList.PrefetchAhead(r);
    const TCellRecordList* rowList = FCellList.Items(r);
    const int32_t first = rowList->Sorted() ? std::max(rowList->Count() - 1, 0) : 0;
    for (int32_t i = first; i < rowList->Count(); ++i)
      maxCol = std::max<int32_t>(maxCol, rowList->Items(i)->Column() + 1);
  }
  // Columns past the sheet's last one (a damaged file) are neither counted nor written.
  range.Right = std::min(maxCol > 0 ? maxCol - 1 : 0, WholeSheetRange.Right);
  return range;
}

void TCells::WriteDimensions(TOle2File& DataStream, const TXlsCellRange& CellRange) {
  DataStream.WriteHeader(xlr_DIMENSIONS, DimensionsSize - 4);
  DataStream.Write32(static_cast<uint32_t>(CellRange.Top));
  DataStream.Write32(static_cast<uint32_t>(CellRange.Bottom + 1));
  DataStream.Write16(static_cast<uint16_t>(CellRange.Left));
  DataStream.Write16(static_cast<uint16_t>(CellRange.Right + 1));
  DataStream.Write16(0);
}

void TCells::SaveToStream(TOle2File& DataStream) { SaveRangeToStream(DataStream, CalcUsedRange()); }

void TCells::SaveRangeToStream(TOle2File& DataStream, const TXlsCellRange& CellRange) {
  WriteDimensions(DataStream, CellRange);
  for (int32_t block = CellRange.Top; block <= CellRange.Bottom; block += RowBlockSize) {
    const int32_t last = std::min(block + RowBlockSize - 1, CellRange.Bottom);
    for (int32_t r = block; r <= last; ++r) {
      FRowList.PrefetchRecordAhead(r);
      if (FRowList.HasRow(r))
        FRowList.Items(r)->SaveRangeToStream(DataStream, static_cast<uint16_t>(CellRange.Left),
                                             static_cast<uint16_t>(CellRange.Right));
    }
    for (int32_t r = block; r <= last && r < FCellList.Count(); ++r) {
      FCellList.PrefetchAhead(r);
      FCellList.Items(r)->SaveRangeToStream(DataStream, CellRange);
    }
  }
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
