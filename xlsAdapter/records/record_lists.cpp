/*
 * Stores records in owning vectors and keeps, searches, measures and writes them. Changes to a
 * list pass through a few base primitives, whose hooks keep a running byte total; a row's cell
 * list turns those hooks off and is measured by the same walk that writes it. Column and
 * shared-formula lists sort lazily: a flag says whether the order holds, and a lookup sorts first
 * when it does not. The row list instead uses the position as the row number, so its edits must
 * move positions and the row numbers inside the records together.
 */
#include "xlsAdapter/records/record_lists.h"

#include <algorithm>
#include <cstdint>

#include "platform/rtl/messages.h"
#include "platform/rtl/merge_sort.h"
#include "xlsAdapter/formulas/formula_records.h"
#include "xlsAdapter/records/other_records.h"
#include "xlsAdapter/records/sheet_records.h"
#include "xlsAdapter/xls_messages.h"

// TBaseRecordList

TBaseRecordList::~TBaseRecordList() {
  // Derived hooks are gone by now: free the items without them.
  FList.clear();
}

void TBaseRecordList::CheckIndex(int32_t Index) const {
  if (Index < 0 || Index >= Count()) RaiseIndexError(Index);
}

void TBaseRecordList::RaiseIndexError(int32_t Index) { throw EListError(Messages::SListIndexError, {Index}); }

// Compares addresses, not contents. Passing nullptr finds the first nil item.
int32_t TBaseRecordList::IndexOf(const TBaseRecord* aRecord) const {
  for (int32_t i = 0; i < Count(); ++i)
    if (FList[i].get() == aRecord) return i;
  return -1;
}

void TBaseRecordList::RecordAdded(TBaseRecord* aRecord) { FTotalSize += aRecord->TotalSize(); }

void TBaseRecordList::RecordRemoved(TBaseRecord* aRecord) { FTotalSize -= aRecord->TotalSize(); }

int32_t TBaseRecordList::Add(std::unique_ptr<TBaseRecord> aRecord) {
  // Insert is virtual, so the checks of a derived Insert also run for records appended here.
  Insert(Count(), std::move(aRecord));
  return Count() - 1;
}

void TBaseRecordList::Insert(int32_t Index, std::unique_ptr<TBaseRecord> aRecord) {
  // Index equal to Count() is the append position, which CheckIndex would reject.
  if (Index != Count()) CheckIndex(Index);
  // The raw pointer is taken before the move empties aRecord; the hook still needs it after the
  // insertion.
  TBaseRecord* record = aRecord.get();
  FList.insert(FList.begin() + Index, std::move(aRecord));
  if (record) RecordAdded(record);
}

std::unique_ptr<TBaseRecord> TBaseRecordList::Extract(int32_t Index) {
  CheckIndex(Index);
  // The hook reads the record's size, so it must run while the list still holds the record. The
  // result is nil when the place held nil.
  if (FList[Index]) RecordRemoved(FList[Index].get());
  std::unique_ptr<TBaseRecord> record = std::move(FList[Index]);
  FList.erase(FList.begin() + Index);
  return record;
}

// The extracted pointer is discarded, and that frees the record.
void TBaseRecordList::Delete(int32_t Index) { Extract(Index); }

void TBaseRecordList::SetItems(int32_t Index, std::unique_ptr<TBaseRecord> aRecord) {
  CheckIndex(Index);
  // The old record's size has to be subtracted before the assignment below frees it. No kind check
  // is made here, unlike in the derived Add and Insert.
  if (FList[Index]) RecordRemoved(FList[Index].get());
  FList[Index] = std::move(aRecord);
  if (FList[Index]) RecordAdded(FList[Index].get());
}

void TBaseRecordList::SetCount(int32_t aCount) {
  if (aCount < 0) throw EListError(Messages::SListCountError, {aCount});
  while (Count() > aCount) Delete(Count() - 1);
  // The loop above removes surplus items one at a time so that each record passes its removal
  // hook; this resize then only adds nil items. Going from 5 to 3 deletes items 4 and 3, going
  // from 3 to 5 adds two nils.
  FList.resize(aCount);
}

void TBaseRecordList::SortItems(const std::function<bool(const TBaseRecord*, const TBaseRecord*)>& less) {
  // Only the pointers change places, so record addresses stay valid while indexes held by callers
  // do not. The predicate must accept nil on either side.
  MergeSort(FList, [&](const std::unique_ptr<TBaseRecord>& a, const std::unique_ptr<TBaseRecord>& b) {
    return less(a.get(), b.get());
  });
}

void TBaseRecordList::SaveToStream(TOle2File& DataStream) {
  for (const auto& record : FList)
    if (record) record->SaveToStream(DataStream);
}

void TBaseRecordList::CopyFrom(const TBaseRecordList* aBaseRecordList) {
  // Copying a list onto itself would append to the vector while iterating over it, which
  // invalidates the iterators.
  if (!aBaseRecordList || aBaseRecordList == this) return;
  // Nil items are skipped, so a copy may sit at a lower index than its source. Add is virtual, so
  // the receiving list applies its own kind check.
  for (const auto& record : aBaseRecordList->FList)
    if (record) Add(record->DoCopyTo());
}

// TBaseRowColRecordList

namespace {

// Callers work out isRightKind in a separate statement first: within one call, the move could
// empty the pointer before the test reads it. Nil passes; a record of the wrong kind is freed as
// the exception unwinds.
std::unique_ptr<TBaseRecord> CheckedRecord(std::unique_ptr<TBaseRecord> aRecord, bool isRightKind) {
  if (aRecord && !isRightKind) throw Exception(XlsMessages::ErrInternal);
  return aRecord;
}

bool IsRowCol(const TBaseRecord* aRecord) { return RecordAs<TBaseRowColRecord>(aRecord); }
bool IsCell(const TBaseRecord* aRecord) { return RecordAs<TCellRecord>(aRecord); }
bool IsShrFmla(const TBaseRecord* aRecord) { return RecordAs<TShrFmlaRecord>(aRecord); }

// Binary search over a sorted list by a key of its items; nil items sort last.
template <class List, class KeyOf>
bool FindByKey(const List& list, int64_t key, int32_t& Index, KeyOf keyOf) {
  // The list must already be sorted by the same key. For columns 2, 5, 9 and key 6, mid 1 holds 5
  // and low becomes 2; mid 2 holds 9 and high becomes 1; the loop ends with Index 2, the place
  // before 9. An empty list gives Index 0. With duplicate keys, whichever match is hit first is
  // returned.
  int32_t low = 0, high = list.Count() - 1;
  while (low <= high) {
    const int32_t mid = low + (high - low) / 2;
    const auto* record = list.Items(mid);
    // Nil gets a value above every 32-bit key, which agrees with sorting nil items last.
    const int64_t value = record ? keyOf(*record) : INT64_MAX;
    if (value == key) {
      Index = mid;
      return true;
    }
    if (value < key)
      low = mid + 1;
    else
      high = mid - 1;
  }
  Index = low;
  return false;
}

}  // namespace

int32_t TBaseRowColRecordList::Add(std::unique_ptr<TBaseRecord> aRecord) {
  const bool kind = IsRowCol(aRecord.get());
  std::unique_ptr<TBaseRecord> checked = CheckedRecord(std::move(aRecord), kind);
  // The kind check has passed, so the downcast is valid. AppendOfKind also updates the sorted
  // flag.
  return AppendOfKind(std::unique_ptr<TBaseRowColRecord>(static_cast<TBaseRowColRecord*>(checked.release())));
}

void TBaseRowColRecordList::Insert(int32_t Index, std::unique_ptr<TBaseRecord> aRecord) {
  const bool kind = IsRowCol(aRecord.get());
  TBaseRecordList::Insert(Index, CheckedRecord(std::move(aRecord), kind));
}

void TBaseRowColRecordList::Sort() {
  SortItems([](const TBaseRecord* a, const TBaseRecord* b) {
    // True only for a record against nil. Two nils compare as equal, as a strict ordering
    // requires.
    if (!a || !b) return a && !b;
    return static_cast<const TBaseRowColRecord*>(a)->Column() < static_cast<const TBaseRowColRecord*>(b)->Column();
  });
  FSorted = true;
}

bool TBaseRowColRecordList::Search(int32_t aItem, int32_t& Index) {
  if (!FSorted) {
    Sort();
    // Find skips its direct look while the list is unsorted, so it is made here once the order is
    // right.
    if (HoldsColumnAtItsIndex(aItem)) {
      Index = aItem;
      return true;
    }
  }
  // A row filled from left to right looks for a place after its last cell.
  if (const int32_t count = Count(); count > 0)
    if (const TBaseRowColRecord* last = Items(count - 1); last && last->Column() < aItem) {
      // With a last column of 7 and aItem 8, the answer is Count() without a search. A nil last
      // item falls through to the binary search.
      Index = count;
      return false;
    }
  return FindByKey(*this, aItem, Index, [](const TBaseRowColRecord& r) { return int64_t{r.Column()}; });
}

void TBaseRowColRecordList::ArrangeCopyRowsAndCols(int32_t RowOffset, int32_t ColOffset) {
  for (int32_t i = 0; i < Count(); ++i)
    if (TBaseRowColRecord* record = Items(i)) record->ArrangeCopyRowsAndCols(RowOffset, ColOffset);
}

void TBaseRowColRecordList::ArrangeInsertRowsAndCols(int32_t aRowPos, int32_t aRowCount, int32_t aColPos,
                                                     int32_t aColCount, const TSheetInfo& SheetInfo) {
  for (int32_t i = 0; i < Count(); ++i)
    if (TBaseRowColRecord* record = Items(i))
      record->ArrangeInsertRowsAndCols(aRowPos, aRowCount, aColPos, aColCount, SheetInfo);
}

bool TBaseRowColRecordList::InRange(const TBaseRowColRecord* aRecord, const TXlsCellRange& CellRange) const {
  // All four bounds are inclusive.
  return aRecord && aRecord->Row() >= CellRange.Top && aRecord->Row() <= CellRange.Bottom &&
         aRecord->Column() >= CellRange.Left && aRecord->Column() <= CellRange.Right;
}

void TBaseRowColRecordList::SaveRangeToStream(TOle2File& DataStream, const TXlsCellRange& CellRange) {
  for (int32_t i = 0; i < Count(); ++i)
    if (TBaseRowColRecord* record = Items(i); InRange(record, CellRange)) record->SaveToStream(DataStream);
}

int64_t TBaseRowColRecordList::TotalRangeSize(const TXlsCellRange& CellRange, bool NeedsRecalc) {
  int64_t size = 0;
  // Uses the same InRange filter as SaveRangeToStream, so both cover the same records.
  for (int32_t i = 0; i < Count(); ++i)
    if (TBaseRowColRecord* record = Items(i); InRange(record, CellRange)) size += record->FixTotalSize(NeedsRecalc);
  return size;
}

// TCellRecordList

int32_t TCellRecordList::Add(std::unique_ptr<TBaseRecord> aRecord) {
  const bool kind = IsCell(aRecord.get());
  // The narrower cell check comes first; the base Add then repeats its row-and-column check, which
  // nil also passes.
  return TBaseRowColRecordList::Add(CheckedRecord(std::move(aRecord), kind));
}

void TCellRecordList::Insert(int32_t Index, std::unique_ptr<TBaseRecord> aRecord) {
  const bool kind = IsCell(aRecord.get());
  TBaseRowColRecordList::Insert(Index, CheckedRecord(std::move(aRecord), kind));
}

// Measuring and writing share this walk so that both group the cells identically; a null
// DataStream means measure only.
int64_t TCellRecordList::WalkRange(TOle2File* DataStream, const TXlsCellRange& CellRange, bool NeedsRecalc) {
  int32_t first = 0;
  while (first < Count() && !Items(first)) ++first;
  if (first == Count()) return 0;
  // One cell's row stands for the whole list, so all cells must belong to the same row. If it lies
  // outside the range, nothing is counted or written.
  const int32_t row = Items(first)->Row();
  if (row < CellRange.Top || row > CellRange.Bottom) return 0;

  auto inColumns = [&](const TCellRecord* cell) {
    return cell && cell->Column() >= CellRange.Left && cell->Column() <= CellRange.Right;
  };
  // Gives nullptr after the last cell, so CanJoinNext is also asked at the end of the row.
  auto next = [&](int32_t i) { return i + 1 < Count() ? Items(i + 1) : nullptr; };

  int64_t total = 0;
  for (int32_t i = first; i < Count(); ++i) {
    TCellRecord* cell = Items(i);
    if (!inColumns(cell)) continue;
    if (!cell->CanJoinNext(next(i), CellRange.Right)) {
      // FixTotalSize comes before the save because with NeedsRecalc it may change what the cell
      // writes. Joined cells below do not receive NeedsRecalc.
      total += cell->FixTotalSize(NeedsRecalc);
      if (DataStream) cell->SaveToStream(*DataStream);
      continue;
    }
    // Finds the end of a joined run. For three joining cells at indexes 0, 1 and 2, last moves
    // from 1 to 2 and size is the first part of 0, the middle part of 1 and the last part of 2.
    int32_t last = i + 1;
    int64_t size = cell->TotalSizeFirst();
    while (Items(last)->CanJoinNext(next(last), CellRange.Right)) {
      size += Items(last)->TotalSizeMid();
      ++last;
    }
    size += Items(last)->TotalSizeLast();
    // Checked before any part of the run is written, and also when only measuring. Cells saved
    // earlier in the walk are already in the stream when this throws.
    if (size > 0xFFFF + 4) throw Exception(XlsMessages::ErrTooManyEntries, {size, 0xFFFF + 4});
    if (DataStream) {
      cell->SaveFirstMul(*DataStream, static_cast<uint16_t>(size));
      for (int32_t k = i + 1; k < last; ++k) Items(k)->SaveMidMul(*DataStream);
      Items(last)->SaveLastMul(*DataStream);
    }
    total += size;
    // The loop's own increment then steps past the run's last cell.
    i = last;
  }
  return total;
}

void TCellRecordList::SaveRangeToStream(TOle2File& DataStream, const TXlsCellRange& CellRange, bool NeedsRecalc) {
  WalkRange(&DataStream, CellRange, NeedsRecalc);
}

// A sorted row's last cell has its highest column.
int32_t TCellRecordList::MaxCol() const {
  int32_t maxCol = 0;
  for (int32_t i = Count() - 1; i >= 0; --i) {
    const TCellRecord* cell = Items(i);
    if (!cell) continue;
    maxCol = std::max<int32_t>(maxCol, cell->Column() + 1);
    // Sorted lists stop at the first cell found from the end; unsorted ones must look at every
    // cell. A highest column of 7 gives 8.
    if (Sorted()) break;
  }
  return maxCol;
}

int64_t TCellRecordList::TotalRangeSize(const TXlsCellRange& CellRange, bool NeedsRecalc) {
  return WalkRange(nullptr, CellRange, NeedsRecalc);
}

// TRowRecordList

TRowRecord* TRowRecordList::Row(int32_t Index) const {
  // Nil is returned as is, while an index outside the list still raises the index error. Items
  // below turns nil into the missing-row error.
  return static_cast<TRowRecord*>(TBaseRecordList::Items(Index));
}

TRowRecord* TRowRecordList::Items(int32_t Index) const {
  TRowRecord* record = Row(Index);
  if (!record) throw Exception(XlsMessages::ErrMissingRow, {Index});
  return record;
}

// The bounds are tested before Row, which would raise an error for an index outside the list.
bool TRowRecordList::HasRow(int32_t Index) const { return Index >= 0 && Index < Count() && Row(Index); }

int32_t TRowRecordList::AddRecord(std::unique_ptr<TRowRecord> aRecord) {
  const int32_t position = aRecord->Row();
  if (HasRow(position)) throw Exception(XlsMessages::ErrDuplicatedRow);
  // With 2 items and a record for row 5, the list grows to 6 and positions 2 to 5 are nil until
  // SetItems fills position 5. aRecord must not be null, since its row is read first.
  if (Count() <= position) SetCount(position + 1);
  SetItems(position, std::move(aRecord));
  return position;
}

void TRowRecordList::AddRow(int32_t Index) {
  if (!HasRow(Index)) AddRecord(TRowRecord::CreateStandard(static_cast<uint16_t>(Index)));
}

int32_t TRowRecordList::RowHeight(int32_t aRow) const { return HasRow(aRow) ? Row(aRow)->Height() : 0; }

void TRowRecordList::SetRowHeight(int32_t aRow, uint16_t Height) {
  // Guarantees a record at this position, so the two calls below never meet nil.
  AddRow(aRow);
  Row(aRow)->SetHeight(Height);
  Row(aRow)->ManualHeight();
}

void TRowRecordList::AutoRowHeight(int32_t aRow, bool Value) {
  // A missing row is left missing; no record is created just to hold the flag.
  if (!HasRow(aRow)) return;
  if (Value)
    Row(aRow)->AutoHeight();
  else
    Row(aRow)->ManualHeight();
}

bool TRowRecordList::IsAutoRowHeight(int32_t aRow) const { return !HasRow(aRow) || Row(aRow)->IsAutoHeight(); }

void TRowRecordList::DeleteRows(int32_t aRow, int32_t aRowCount, const TSheetInfo& SheetInfo) {
  if (aRow < 0 || aRowCount <= 0) return;
  // Adding in 64 bits keeps a huge aRowCount from overflowing before the sum is cut to the list's
  // end.
  const int32_t end = std::min<int64_t>(int64_t{aRow} + aRowCount, Count());
  // Deleting from the back keeps the remaining indexes valid.
  for (int32_t i = end - 1; i >= aRow; --i) Delete(i);
  // The deletion moved only the positions; the records still carry their old row numbers. After
  // deleting 2 rows at 3, the record at position 4 came from row 6 and needs the shift of -2.
  for (int32_t i = aRow; i < Count(); ++i)
    if (TRowRecord* record = Row(i)) record->ArrangeInsertRowsAndCols(aRow, -aRowCount, 0, 0, SheetInfo);
}

void TRowRecordList::InsertAndCopyRows(int32_t FirstRow, int32_t LastRow, int32_t DestRow, int32_t aCount,
                                       const TSheetInfo& SheetInfo) {
  const int32_t n = LastRow - FirstRow + 1;
  if (n <= 0 || aCount <= 0 || DestRow < 0) return;
  // Renumbers the records from DestRow on before anything is inserted, so the new copies are not
  // shifted as well.
  for (int32_t i = DestRow; i < Count(); ++i)
    if (TRowRecord* record = Row(i)) record->ArrangeInsertRowsAndCols(DestRow, n * aCount, 0, 0, SheetInfo);

  int32_t destination = DestRow;
  int32_t inserted = 0;
  for (int32_t copy = 0; copy < aCount; ++copy) {
    for (int32_t r = FirstRow; r <= LastRow; ++r) {
      // Each insertion in front of the source block pushes it down by one. Copying rows 5 and 6 to
      // row 2 reads position 5 first, then position 7, because one row has been inserted by then.
      const int32_t source = r + (FirstRow >= DestRow ? inserted : 0);
      std::unique_ptr<TBaseRecord> row;
      if (source >= 0 && source < Count() && Row(source)) {
        row = Row(source)->DoCopyTo();
        auto& moved = static_cast<TRowRecord&>(*row);
        // The offset is taken from the copy's current row number, which the loop at the start may
        // already have shifted.
        moved.ArrangeCopyRowsAndCols(destination - moved.Row(), 0);
      }
      if (Count() < destination) SetCount(destination);
      // A source row without a record inserts nil, so that later positions still match their row
      // numbers.
      Insert(destination, std::move(row));
      ++destination;
      ++inserted;
    }
  }
  // Positions past the last row can only hold nil: drop them.
  while (Count() > 0x10000 && !Row(Count() - 1)) Delete(Count() - 1);
}

int32_t TRowRecordList::SaveRowsToStream(TOle2File& DataStream, int32_t FirstRow, int32_t LastRow, uint16_t Left,
                                         uint16_t Right) {
  int32_t maxCol = 0;
  for (int32_t r = FirstRow; r <= LastRow; ++r) {
    PrefetchRecordAhead(r);
    // Skips absent rows, for which Items would throw.
    if (!HasRow(r)) continue;
    TRowRecord* row = Items(r);
    // MaxCol is not given Left and Right, so the answer may exceed the columns being saved.
    maxCol = std::max<int32_t>(maxCol, row->MaxCol());
    row->SaveRangeToStream(DataStream, Left, Right);
  }
  return maxCol;
}

int64_t TRowRecordList::TotalRangeSize(const TXlsCellRange& CellRange, bool NeedsRecalc) {
  int64_t size = 0;
  // Items throws for a row without a record, whereas SaveRowsToStream passes over it.
  for (int32_t r = CellRange.Top; r <= CellRange.Bottom; ++r) size += Items(r)->FixTotalSize(NeedsRecalc);
  return size;
}

void TRowRecordList::CalcGuts(TGutsRecord& Guts) const {
  int32_t level = 0;
  for (int32_t i = 0; i < Count(); ++i)
    if (const TRowRecord* record = Row(i)) level = std::max(level, record->Options() & 7);
  Guts.SetRowLevel(level);
}

// TBoundSheetRecordList

TBoundSheetRecord* TBoundSheetRecordList::Items(int32_t Index) const {
  return static_cast<TBoundSheetRecord*>(TBaseRecordList::Items(Index));
}

String TBoundSheetRecordList::SheetName(int32_t Index) const { return Items(Index)->SheetName(); }

void TBoundSheetRecordList::SetSheetName(int32_t Index, const String& Value) {
  TBoundSheetRecord* record = Items(Index);
  // The size is read before and after the change because the list does not see edits made inside a
  // record. Growing from 20 to 26 bytes adds 6 to the total.
  const int64_t oldSize = record->TotalSize();
  record->SetSheetName(Value);
  AdaptSize(record->TotalSize() - oldSize);
}

TXlsSheetVisible TBoundSheetRecordList::SheetVisible(int32_t Index) const { return Items(Index)->SheetVisible(); }

void TBoundSheetRecordList::SetSheetVisible(int32_t Index, TXlsSheetVisible Value) {
  Items(Index)->SetSheetVisible(Value);
}

// TShrFmlaRecordList

TShrFmlaRecord* TShrFmlaRecordList::Items(int32_t Index) const {
  return static_cast<TShrFmlaRecord*>(TBaseRecordList::Items(Index));
}

int32_t TShrFmlaRecordList::Add(std::unique_ptr<TBaseRecord> aRecord) {
  const bool kind = IsShrFmla(aRecord.get());
  const int32_t index = TBaseRecordList::Add(CheckedRecord(std::move(aRecord), kind));
  // Cleared even if the record happens to go last in key order. The returned index holds only
  // until a later Find sorts the list.
  FSorted = false;
  return index;
}

void TShrFmlaRecordList::Insert(int32_t Index, std::unique_ptr<TBaseRecord> aRecord) {
  const bool kind = IsShrFmla(aRecord.get());
  // The sorted flag is left alone, so the caller must insert at the place Find gave, or the binary
  // search will miss records.
  TBaseRecordList::Insert(Index, CheckedRecord(std::move(aRecord), kind));
}

void TShrFmlaRecordList::Sort() {
  SortItems([](const TBaseRecord* a, const TBaseRecord* b) {
    if (!a || !b) return a && !b;
    return static_cast<const TShrFmlaRecord*>(a)->Key < static_cast<const TShrFmlaRecord*>(b)->Key;
  });
  FSorted = true;
}

bool TShrFmlaRecordList::Find(uint32_t aItem, int32_t& Index) {
  if (!FSorted) Sort();
  // Keys are widened to 64 bits, so those above 0x7FFFFFFF stay positive and still come before
  // nil.
  return FindByKey(*this, aItem, Index, [](const TShrFmlaRecord& r) { return int64_t{r.Key}; });
}
