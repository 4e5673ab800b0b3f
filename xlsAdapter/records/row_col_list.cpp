/*
 * Keeps records in one list per row, where the index in FList is the row number; empty lists fill
 * the gaps so that the two agree. An edit has two halves that must match: lists or records are
 * added or removed here, and ArrangeInsertRowsAndCols passes the shift to every row's list.
 * Insertions arrange first, so the new copies are not shifted again; deletions remove first, so
 * the removed records take no part.
 */
#include "xlsAdapter/records/row_col_list.h"

#include <algorithm>
#include <cassert>

#include "platform/rtl/messages.h"
#include "xlsAdapter/formulas/formula_records.h"

TBaseRowColRecordList* TBaseRowColList::Items(int32_t Index) const {
  if (Index < 0 || Index >= Count()) throw EListError(Messages::SListIndexError, {Index});
  assert(FList[Index] && "a row's list is never nil");
  return FList[Index].get();
}

void TBaseRowColList::Add(std::unique_ptr<TBaseRowColRecordList> aList) { FList.push_back(std::move(aList)); }

void TBaseRowColList::Insert(int32_t Index, std::unique_ptr<TBaseRowColRecordList> aList) {
  if (Index < 0 || Index > Count()) throw EListError(Messages::SListIndexError, {Index});
  FList.insert(FList.begin() + Index, std::move(aList));
}

void TBaseRowColList::Delete(int32_t Index) {
  // Called for its range check alone, since erasing at a bad index is undefined.
  Items(Index);
  FList.erase(FList.begin() + Index);
}

void TBaseRowColList::AddRecord(std::unique_ptr<TBaseRowColRecord> aRecord, int32_t aRow) {
  RowAt(aRow).Add(std::move(aRecord));
}

// Grows the list up to the row: asking for row 4 of a list of 2 adds 3 empty lists. A negative row
// adds nothing and raises in Items.
TBaseRowColRecordList& TBaseRowColList::RowAt(int32_t aRow) {
  while (Count() <= aRow) Add(ListClass());
  return *Items(aRow);
}

// Appends to the rows already here instead of replacing them. Copying from itself would grow FList
// while the loop walks it.
void TBaseRowColList::CopyFrom(const TBaseRowColList& aList) {
  if (&aList == this) return;
  for (const auto& source : aList.FList) {
    auto copy = ListClass();
    copy->CopyFrom(source.get());
    Add(std::move(copy));
  }
}

void TBaseRowColList::SaveToStream(TOle2File& DataStream) {
  for (const auto& list : FList) list->SaveToStream(DataStream);
}

void TBaseRowColList::SaveRangeToStream(TOle2File& DataStream, const TXlsCellRange& CellRange) {
  // Clamped to the rows present: a bottom of 65535 with 10 rows gives 9, and an empty list gives
  // -1, so the loop does not run.
  const int32_t last = std::min(CellRange.Bottom, Count() - 1);
  for (int32_t r = std::max(CellRange.Top, 0); r <= last; ++r) {
    PrefetchAhead(r);
    FList[r]->SaveRangeToStream(DataStream, CellRange);
  }
}

int64_t TBaseRowColList::TotalSize() {
  int64_t size = 0;
  for (const auto& list : FList) size += list->TotalSize();
  return size;
}

int64_t TBaseRowColList::TotalRangeSize(const TXlsCellRange& CellRange) {
  int64_t size = 0;
  const int32_t last = std::min(CellRange.Bottom, Count() - 1);
  for (int32_t r = std::max(CellRange.Top, 0); r <= last; ++r) {
    PrefetchAhead(r);
    size += FList[r]->TotalRangeSize(CellRange, false);
  }
  return size;
}

// Returns nil for a record that is to be left out, so callers must test the result.
std::unique_ptr<TBaseRowColRecord> TBaseRowColList::CopyOf(const TBaseRowColRecord& aRecord, bool OnlyFormulas) {
  if (OnlyFormulas && !RecordAs<TFormulaRecord>(&aRecord)) return nullptr;
  std::unique_ptr<TBaseRecord> copy = aRecord.DoCopyTo();
  return std::unique_ptr<TBaseRowColRecord>(static_cast<TBaseRowColRecord*>(copy.release()));
}

// Find leaves in index either the match or the place to insert; a record already in that column is
// replaced.
void TBaseRowColList::InsertSorted(TBaseRowColRecordList& aList, std::unique_ptr<TBaseRowColRecord> aRecord) {
  int32_t index = 0;
  if (aList.Find(aRecord->Column(), index))
    aList.SetItems(index, std::move(aRecord));
  else
    aList.Insert(index, std::move(aRecord));
}

void TBaseRowColList::InsertAndCopyRows(int32_t FirstRow, int32_t LastRow, int32_t DestRow, int32_t aCount,
                                        const TSheetInfo& SheetInfo, bool OnlyFormulas) {
  const int32_t height = LastRow - FirstRow + 1;
  if (height <= 0 || aCount <= 0 || DestRow < 0) return;
  ArrangeInsertRowsAndCols(DestRow, height * aCount, 0, 0, SheetInfo);

  int32_t destination = DestRow;
  int32_t offset = 0;
  for (int32_t copy = 0; copy < aCount; ++copy) {
    for (int32_t r = FirstRow; r <= LastRow; ++r) {
      auto rowList = ListClass();
      // When the source lies at or below the destination, each list inserted so far has pushed it
      // down by one. Copying rows 5 and 6 to row 2 reads index 5, then 7, where the old row 6 now
      // is.
      const int32_t source = r + offset;
      if (source >= 0 && source < Count()) {
        const TBaseRowColRecordList& sourceList = *FList[source];
        for (int32_t i = 0; i < sourceList.Count(); ++i)
          if (const TBaseRowColRecord* record = sourceList.Items(i))
            if (auto copied = CopyOf(*record, OnlyFormulas)) rowList->Add(std::move(copied));
        // The distance is taken from the record's present row, which the arranging above may have
        // changed.
        if (rowList->Count() > 0) rowList->ArrangeCopyRowsAndCols(destination - rowList->Items(0)->Row(), 0);
      }
      while (Count() < destination) Add(ListClass());
      Insert(destination, std::move(rowList));
      ++destination;
      if (FirstRow >= DestRow) ++offset;
    }
  }
}

void TBaseRowColList::InsertAndCopyCols(int32_t FirstCol, int32_t LastCol, int32_t DestCol, int32_t aCount,
                                        const TSheetInfo& SheetInfo, bool OnlyFormulas) {
  const int32_t width = LastCol - FirstCol + 1;
  if (width <= 0 || aCount <= 0 || DestCol < 0) return;
  ArrangeInsertRowsAndCols(0, 0, DestCol, width * aCount, SheetInfo);

  // The arranging has already moved source columns at or right of DestCol. Copying columns 3 and 4
  // twice to column 1 gives offset 4, so they are found at 7 and 8 and the copies fill 1 to 4.
  const int32_t offset = DestCol <= FirstCol ? width * aCount : 0;
  for (auto& rowList : FList) {
    int32_t destination = DestCol;
    for (int32_t copy = 0; copy < aCount; ++copy) {
      for (int32_t c = FirstCol; c <= LastCol; ++c, ++destination) {
        int32_t index = 0;
        if (!rowList->Find(c + offset, index)) continue;
        auto copied = CopyOf(*rowList->Items(index), OnlyFormulas);
        if (!copied) continue;
        copied->ArrangeCopyRowsAndCols(0, destination - copied->Column());
        InsertSorted(*rowList, std::move(copied));
      }
    }
  }
}

void TBaseRowColList::DeleteRows(int32_t aRow, uint16_t aCount, const TSheetInfo& SheetInfo) {
  if (aRow < 0) return;
  const int32_t end = std::min(aRow + int32_t{aCount}, Count());
  // Goes backwards so that an erased row does not shift those still to be deleted.
  for (int32_t r = end - 1; r >= aRow; --r) Delete(r);
  // Passes the full aCount even when fewer rows existed, because the shift concerns row numbers,
  // not lists.
  ArrangeInsertRowsAndCols(aRow, -int32_t{aCount}, 0, 0, SheetInfo);
}

void TBaseRowColList::DeleteCols(int32_t aCol, uint16_t aCount, const TSheetInfo& SheetInfo) {
  for (auto& rowList : FList) {
    // Backwards, as deleting moves the later records down by one.
    for (int32_t i = rowList->Count() - 1; i >= 0; --i) {
      const TBaseRowColRecord* record = rowList->Items(i);
      if (record && record->Column() >= aCol && record->Column() < aCol + int32_t{aCount}) rowList->Delete(i);
    }
  }
  ArrangeInsertRowsAndCols(0, 0, aCol, -int32_t{aCount}, SheetInfo);
}

void TBaseRowColList::ArrangeInsertRowsAndCols(int32_t InsRowPos, int32_t InsRowCount, int32_t InsColPos,
                                               int32_t InsColCount, const TSheetInfo& SheetInfo) {
  for (auto& rowList : FList)
    rowList->ArrangeInsertRowsAndCols(InsRowPos, InsRowCount, InsColPos, InsColCount, SheetInfo);
}
