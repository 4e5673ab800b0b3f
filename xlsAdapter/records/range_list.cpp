/*
 * Holds a sheet's range entries and passes each list-wide operation on to them in list order. The
 * list has no range logic of its own: the entries shift, check, write and measure themselves, and
 * the size methods add up their answers. An exception from an entry ends the loop at once, so
 * later entries are not reached.
 */
#include "xlsAdapter/records/range_list.h"

void TRangeList::CopyFrom(const TRangeList& aList) {
  // Add appends to the vector being walked, which would invalidate the loop's iterators if a list
  // were copied into itself.
  if (&aList == this) return;
  // Entries already in this list stay, and the copies follow them.
  for (const auto& entry : aList.FList) Add(TRangeEntry::CopyTo(entry.get()));
}

void TRangeList::InsertAndCopyRowsOrCols(int32_t FirstRow, int32_t LastRow, int32_t DestRow, int32_t aCount,
                                         const TSheetInfo& SheetInfo, bool UseCols) {
  for (const auto& entry : FList)
    entry->InsertAndCopyRowsOrCols(FirstRow, LastRow, DestRow, aCount, SheetInfo, UseCols);
}

void TRangeList::DeleteRowsOrCols(int32_t aPos, int32_t aCount, const TSheetInfo& SheetInfo, bool UseCols) {
  for (const auto& entry : FList) entry->DeleteRowsOrCols(aPos, aCount, SheetInfo, UseCols);
}

void TRangeList::CheckArrangeInsert(int32_t aRowPos, int32_t aRowCount, int32_t aColPos, int32_t aColCount,
                                    const TSheetInfo& SheetInfo) const {
  for (const auto& entry : FList) entry->CheckArrangeInsert(aRowPos, aRowCount, aColPos, aColCount, SheetInfo);
}

void TRangeList::SaveToStream(TOle2File& DataStream) {
  for (const auto& entry : FList) entry->SaveToStream(DataStream);
}

void TRangeList::SaveRangeToStream(TOle2File& DataStream, const TXlsCellRange& CellRange) {
  for (const auto& entry : FList) entry->SaveRangeToStream(DataStream, CellRange);
}

int64_t TRangeList::TotalSize() {
  int64_t size = 0;
  for (const auto& entry : FList) size += entry->TotalSize();
  return size;
}

int64_t TRangeList::TotalRangeSize(const TXlsCellRange& CellRange) {
  int64_t size = 0;
  for (const auto& entry : FList) size += entry->TotalRangeSize(CellRange);
  return size;
}
