/*
 * Keeps merged areas as lists of four bounds, reads and writes them as records of limited size,
 * and moves them when rows or columns are inserted, deleted or copied. TMergedCells decides the
 * order of the steps and writes the record headers, while the TRangeValuesList it owns does the
 * arithmetic on the items. Rows and columns share one code path: Along picks the pair of bounds to
 * work on through member pointers. The order of calls matters: items are deleted before the shift,
 * since DeleteRows compares old positions, and copied after it, since the copy methods expect the
 * gap to be open already.
 */
#include "xlsAdapter/records/merged_cell_records.h"

#include <algorithm>

#include "platform/rtl/messages.h"
#include "xlsAdapter/storage/compound_document.h"
#include "xlsAdapter/records/record_stream.h"
#include "xlsAdapter/xls_messages.h"

namespace {

constexpr int32_t MaxRow = 65535;
constexpr int32_t MaxCol = 255;

// The dimension being shifted (rows, or columns with UseCols) or the other.
struct TDimension {
  uint16_t TRangeItem::*First;
  uint16_t TRangeItem::*Last;
  int32_t Max;
};

TDimension Along(bool UseCols) {
  return UseCols ? TDimension{&TRangeItem::FirstCol, &TRangeItem::LastCol, MaxCol}
                 : TDimension{&TRangeItem::FirstRow, &TRangeItem::LastRow, MaxRow};
}

// Takes 64 bits so that a sum of positions arrives unwrapped. A value outside 0..maximum raises
// instead of being cut to 16 bits, where 65536 would turn into row 0.
uint16_t CheckedPosition(int64_t value, int32_t maximum) {
  if (value < 0 || value > maximum) throw Exception(XlsMessages::ErrTooManyEntries, {value, maximum});
  return static_cast<uint16_t>(value);
}

bool IsValidRange(int32_t R1, int32_t C1, int32_t R2, int32_t C2) {
  return 0 <= R1 && R1 <= R2 && R2 <= MaxRow && 0 <= C1 && C1 <= C2 && C2 <= MaxCol && (R1 != R2 || C1 != C2);
}

// The whole item must lie in the range; one that crosses its border does not count. Counting and
// saving a range both use this test, so the record sizes match the items written.
bool IsInside(const TRangeItem& item, const TXlsCellRange& range) {
  return item.FirstRow >= range.Top && item.LastRow <= range.Bottom && item.FirstCol >= range.Left &&
         item.LastCol <= range.Right;
}

// An end inside deleted rows moves to the last row kept before them.
void ShiftClamped(TRangeItem& item, const TDimension& d, int32_t position, int32_t count) {
  // First moves before Last because its new value is the lower bound for Last below.
  if (item.*d.First >= position) IncWordClamped(item.*d.First, count, d.Max, position);
  if (item.*d.Last >= position) {
    // Deleting rows 5..9 (position 5, count -5) from an item at 3..7 gives max(7 - 5, 4) = 4, so
    // 3..4 remains. The sum is 64-bit, so an insertion near the sheet's end is clamped before it
    // is narrowed.
    const int64_t last = std::max<int64_t>(int64_t(item.*d.Last) + count, int64_t(position) - 1);
    item.*d.Last = static_cast<uint16_t>(std::clamp<int64_t>(last, item.*d.First, d.Max));
  }
}

}  // namespace

// ---- TRangeValuesList

void TRangeValuesList::Load(const TBaseRecord* aRecord, size_t aPos) {
  uint8_t bytes[8];
  ReadRecordMem(aRecord, aPos, 2, bytes);
  const uint16_t count = GetWord(bytes, 0);
  for (uint16_t i = 0; i < count; ++i) {
    ReadRecordMem(aRecord, aPos, 8, bytes);
    // The words come as first row, last row, first column, last column; WriteItems must keep the
    // same order. Items are appended, so a caller that wants a fresh list clears it first.
    Add({GetWord(bytes, 0), GetWord(bytes, 2), GetWord(bytes, 4), GetWord(bytes, 6)});
  }
}

// Appends to what is there, and leaves the record limit and other data length of the target as
// they are.
void TRangeValuesList::CopyFrom(const TRangeValuesList& Source) {
  FItems.insert(FItems.end(), Source.FItems.begin(), Source.FItems.end());
}

void TRangeValuesList::ArrangeInsertRowsAndCols(int32_t aRowPos, int32_t aRowCount, int32_t aColPos,
                                                int32_t aColCount) {
  for (auto it = FItems.rbegin(); it != FItems.rend(); ++it) {
    ShiftClamped(*it, Along(false), aRowPos, aRowCount);
    ShiftClamped(*it, Along(true), aColPos, aColCount);
  }
}

// Compares positions from before the shift; the rows that go are aPos..aPos + aCount - 1.
void TRangeValuesList::DeleteRows(int32_t aPos, int32_t aCount, bool Allow1Cell, bool UseCols) {
  const TDimension d = Along(UseCols), other = Along(!UseCols);
  std::erase_if(FItems, [&](const TRangeItem& item) {
    if (item.*d.First < aPos) return false;
    // With aPos 5 and aCount 2, an item at 5..6 vanishes. One at 5..7 keeps only old row 7, so the
    // next test removes it too if it is one column wide and Allow1Cell is false.
    if (item.*d.Last < aPos + aCount) return true;
    return !Allow1Cell && item.*d.Last == aPos + aCount && item.*other.First == item.*other.Last;
  });
}

void TRangeValuesList::CopyRowsExclusive(int32_t FirstRow, int32_t LastRow, int32_t DestRow, int32_t aCount,
                                         bool UseCols) {
  const TDimension d = Along(UseCols);
  const int32_t H = LastRow - FirstRow + 1;
  // The insertion has already been applied: a block at or after DestRow now lies aCount * H
  // further on, a block before it has not moved.
  const int64_t moved = FirstRow < DestRow ? 0 : static_cast<int64_t>(aCount) * H;
  std::vector<TRangeItem> copies;
  for (const TRangeItem& item : FItems) {
    if (item.*d.First < FirstRow + moved || item.*d.Last > LastRow + moved) continue;
    for (int32_t k = 0; k < aCount; ++k) {
      // For a block after DestRow the copies fill the gap from its end. Rows 10..11 copied three
      // times to row 4 now lie at 16..17; k = 0 gives offset -8 and rows 8..9, k = 2 gives -12 and
      // rows 4..5.
      const int64_t offset = FirstRow < DestRow ? int64_t(DestRow) - FirstRow + int64_t(H) * k
                                                : int64_t(DestRow) - FirstRow - int64_t(H) * (k + 1);
      TRangeItem copy = item;
      copy.*d.First = CheckedPosition(item.*d.First + offset, d.Max);
      copy.*d.Last = CheckedPosition(item.*d.Last + offset, d.Max);
      // Collected apart because adding to FItems here would invalidate the loop's iterators, and
      // because a later copy may still raise.
      copies.push_back(copy);
    }
  }
  FItems.insert(FItems.end(), copies.begin(), copies.end());
}

// Like CopyRowsExclusive, expects the gap to be open already. The parameter MaxRow hides the sheet
// limit of the same name, so limits are taken from d.Max here.
void TRangeValuesList::CopyRowsInclusive(int32_t FirstRow, int32_t LastRow, int32_t DestRow, int32_t aCount,
                                         int32_t& MinRow, int32_t& MaxRow, bool UseCols) {
  const TDimension d = Along(UseCols);
  const int64_t H = LastRow - FirstRow + 1;
  const int64_t B = aCount * H;
  const bool blockAfter = FirstRow >= DestRow;
  const int64_t srcFirst = blockAfter ? FirstRow + B : FirstRow;
  const int64_t srcLast = blockAfter ? LastRow + B : LastRow;
  std::vector<TRangeItem> items = FItems;  // changed as a whole or not at all
  // The caller's bounds are widened in local copies, so an exception leaves them as untouched as
  // the list.
  int32_t minRow = MinRow, maxRow = MaxRow;
  auto addCopy = [&](const TRangeItem& item, int64_t first, int64_t last) {
    TRangeItem copy = item;
    copy.*d.First = CheckedPosition(first, d.Max);
    copy.*d.Last = CheckedPosition(last, d.Max);
    items.push_back(copy);
    minRow = static_cast<int32_t>(std::min<int64_t>(minRow, first));
    maxRow = static_cast<int32_t>(std::max<int64_t>(maxRow, last));
  };
  // Fixed before the loop, so that copies appended to items are not copied again.
  const size_t existing = items.size();
  for (size_t i = 0; i < existing; ++i) {
    // Taken by value, since addCopy may reallocate items while the item is still in use.
    const TRangeItem item = items[i];
    const int64_t first = item.*d.First, last = item.*d.Last;
    if (last < srcFirst || first > srcLast) continue;
    if (blockAfter) {
      // An item that starts before the end of the gap began before DestRow, and the shift has
      // already stretched it over the inserted rows.
      if (first < DestRow + B) continue;
      // The item starts right after the gap and covers the block to its end, so its start is
      // pulled back over the gap. Copying rows 5..6 once to row 5 turns an item now at 7..9 into
      // 5..9.
      if (first == DestRow + B && last >= srcLast) {
        items[i].*d.First = CheckedPosition(first - B, d.Max);
        minRow = static_cast<int32_t>(std::min<int64_t>(minRow, first - B));
        continue;
      }
    } else {
      // The mirrored case: an item that reaches past the gap is already stretched or lies behind
      // it, and one that ends right before the gap is extended. Copying rows 2..3 twice to row 6
      // turns 2..5 into 2..9.
      if (last > DestRow - 1) continue;
      if (last == DestRow - 1 && first <= srcFirst) {
        items[i].*d.Last = CheckedPosition(last + B, d.Max);
        maxRow = static_cast<int32_t>(std::max<int64_t>(maxRow, last + B));
        continue;
      }
    }
    // An item that covers the whole block would give copies that touch each other, so one copy
    // spans all inserted rows instead.
    if (first <= srcFirst && last >= srcLast) {
      addCopy(item, DestRow, DestRow + B - 1);
    } else {
      // Only the part inside the block is repeated. With rows 2..3 copied twice to row 6, an item
      // at 3..4 is cut to row 3 and gives copies at rows 7 and 9.
      for (int32_t k = 0; k < aCount; ++k)
        addCopy(item, std::max(first, srcFirst) - srcFirst + DestRow + H * k,
                std::min(last, srcLast) - srcFirst + DestRow + H * k);
    }
  }
  FItems = std::move(items);
  MinRow = minRow;
  MaxRow = maxRow;
}

void TRangeValuesList::PreAddNewRange(int32_t& R1, int32_t& C1, int32_t& R2, int32_t& C2) {
  if (!IsValidRange(R1, C1, R2, C2)) return;
  // Runs from the end so that Delete does not move items still to be visited. The bounds are read
  // before Delete because item refers into the list.
  for (int32_t i = Count() - 1; i >= 0; --i) {
    const TRangeItem& item = FItems[i];
    if (item.FirstRow > R2 || item.LastRow < R1 || item.FirstCol > C2 || item.LastCol < C1) continue;
    R1 = std::min<int32_t>(R1, item.FirstRow);
    R2 = std::max<int32_t>(R2, item.LastRow);
    C1 = std::min<int32_t>(C1, item.FirstCol);
    C2 = std::max<int32_t>(C2, item.LastCol);
    Delete(i);
  }
}

// Ignores an invalid range silently and does not look for overlaps; PreAddNewRange does that
// beforehand. Note that an item takes both rows first, then both columns.
void TRangeValuesList::AddNewRange(int32_t R1, int32_t C1, int32_t R2, int32_t C2) {
  if (!IsValidRange(R1, C1, R2, C2)) return;
  Add({static_cast<uint16_t>(R1), static_cast<uint16_t>(R2), static_cast<uint16_t>(C1), static_cast<uint16_t>(C2)});
}

int32_t TRangeValuesList::CountRangeRecords(const TXlsCellRange& CellRange) const {
  return static_cast<int32_t>(
      std::count_if(FItems.begin(), FItems.end(), [&](const TRangeItem& item) { return IsInside(item, CellRange); }));
}

// Divides by MaxRangesPerRecord, so the list needs a limit above 0. With 513, 513 items take one
// record and 514 take two; no items still count as one record, so callers that want none must test
// for 0 themselves.
int32_t TRangeValuesList::RepeatCountR(int32_t n) const { return n <= 0 ? 1 : (n - 1) / MaxRangesPerRecord + 1; }

// With a limit of 513 and n = 600, record 0 holds 513 items, record 1 holds 87 and record 2 holds
// none.
int32_t TRangeValuesList::ItemsInRecord(int32_t RecordNumber, int32_t n) const {
  const int64_t first = static_cast<int64_t>(RecordNumber) * MaxRangesPerRecord;
  return static_cast<int32_t>(std::clamp<int64_t>(std::min<int64_t>(n, first + MaxRangesPerRecord) - first, 0, n));
}

// The body only: other data, the 2-byte count and 8 bytes per item. The 4-byte record header is
// not included.
int32_t TRangeValuesList::RecordSizeR(int32_t RecordNumber, int32_t n) const {
  return FOtherDataLen + 2 + 8 * ItemsInRecord(RecordNumber, n);
}

// Each record costs 6 bytes besides other data, 4 for the header and 2 for the count. 600 items at
// 513 per record give 2 * 6 + 4800 = 4812 bytes.
int64_t TRangeValuesList::TotalSizeR(int32_t n) const {
  return static_cast<int64_t>(RepeatCountR(n)) * (FOtherDataLen + 6) + 8 * static_cast<int64_t>(n);
}

void TRangeValuesList::WriteItems(TOle2File& DataStream, const std::vector<TRangeItem>& items, int32_t RecordNumber,
                                  int32_t n) {
  const int32_t count = ItemsInRecord(RecordNumber, n);
  DataStream.Write16(static_cast<uint16_t>(count));
  const size_t first = static_cast<size_t>(RecordNumber) * MaxRangesPerRecord;
  for (size_t i = first; i < first + count; ++i)
    for (uint16_t value : {items[i].FirstRow, items[i].LastRow, items[i].FirstCol, items[i].LastCol})
      DataStream.Write16(value);
}

void TRangeValuesList::SaveToStreamR(TOle2File& DataStream, int32_t RecordNumber) {
  WriteItems(DataStream, FItems, RecordNumber, Count());
}

// n must be CountRangeRecords for the same CellRange, because the caller has sized the header with
// it. The items are filtered again for each record, so RecordNumber counts within the filtered
// list.
void TRangeValuesList::SaveRangeToStreamR(TOle2File& DataStream, int32_t RecordNumber, const TXlsCellRange& CellRange,
                                          int32_t n) {
  std::vector<TRangeItem> inside;
  std::copy_if(FItems.begin(), FItems.end(), std::back_inserter(inside),
               [&](const TRangeItem& item) { return IsInside(item, CellRange); });
  WriteItems(DataStream, inside, RecordNumber, std::min<int32_t>(n, static_cast<int32_t>(inside.size())));
}

// ---- TRangeEntry

TRangeEntry::TRangeEntry() : RangeValuesList(std::make_unique<TRangeValuesList>(0, 0)) {}

// Create makes the object, so a derived class that overrides it gets a clone of its own type and
// record limit.
std::unique_ptr<TRangeEntry> TRangeEntry::CloneEntry() const {
  std::unique_ptr<TRangeEntry> clone = Create();
  clone->RangeValuesList->CopyFrom(*RangeValuesList);
  return clone;
}

// This class has no record format of its own: Create and the five methods below raise until a
// derived class overrides them, and CloneEntry raises with them.
std::unique_ptr<TRangeEntry> TRangeEntry::Create() const { throw EAbstractError(Messages::SAbstractError); }

void TRangeEntry::LoadFromStream(TOle2File&, TRecordHeader&, std::unique_ptr<TBaseRecord>) {
  throw EAbstractError(Messages::SAbstractError);
}

void TRangeEntry::SaveToStream(TOle2File&) { throw EAbstractError(Messages::SAbstractError); }

void TRangeEntry::SaveRangeToStream(TOle2File&, const TXlsCellRange&) { throw EAbstractError(Messages::SAbstractError); }

int64_t TRangeEntry::TotalSize() { throw EAbstractError(Messages::SAbstractError); }

int64_t TRangeEntry::TotalRangeSize(const TXlsCellRange&) { throw EAbstractError(Messages::SAbstractError); }

void TRangeEntry::ArrangeInsertRowsAndCols(int32_t aRowPos, int32_t aRowCount, int32_t aColPos, int32_t aColCount,
                                           const TSheetInfo&) {
  RangeValuesList->ArrangeInsertRowsAndCols(aRowPos, aRowCount, aColPos, aColCount);
}

// Only opens the gap, aCount times the block's height or width; copying items into it is left to
// derived classes. The dimension not affected gets a count of 0.
void TRangeEntry::InsertAndCopyRowsOrCols(int32_t FirstRow, int32_t LastRow, int32_t DestRow, int32_t aCount,
                                          const TSheetInfo& SheetInfo, bool UseCols) {
  const int32_t inserted = aCount * (LastRow - FirstRow + 1);
  if (UseCols)
    ArrangeInsertRowsAndCols(0, 0, DestRow, inserted, SheetInfo);
  else
    ArrangeInsertRowsAndCols(DestRow, inserted, 0, 0, SheetInfo);
}

// A deletion is a shift by a negative count, which ShiftClamped handles.
void TRangeEntry::DeleteRowsOrCols(int32_t aPos, int32_t aCount, const TSheetInfo& SheetInfo, bool UseCols) {
  if (UseCols)
    ArrangeInsertRowsAndCols(0, 0, aPos, -aCount, SheetInfo);
  else
    ArrangeInsertRowsAndCols(aPos, -aCount, 0, 0, SheetInfo);
}

// ---- TMergedCells

TMergedCells::TMergedCells() { RangeValuesList = std::make_unique<TRangeValuesList>(513, 0); }

std::unique_ptr<TRangeEntry> TMergedCells::Create() const { return std::make_unique<TMergedCells>(); }

void TMergedCells::LoadFromStream(TOle2File&, TRecordHeader&, std::unique_ptr<TBaseRecord> First) {
  RangeValuesList->Clear();
  RangeValuesList->Load(First.get(), 0);
}

void TMergedCells::SaveToStream(TOle2File& DataStream) {
  const int32_t n = RangeValuesList->Count();
  // RepeatCountR(0) is 1, so without this test an empty list would write a record with no items.
  // TotalSize has the same test, to agree with the bytes written.
  if (n == 0) return;
  for (int32_t k = 0; k < RangeValuesList->RepeatCountR(n); ++k) {
    DataStream.WriteHeader(xlr_MERGEDCELLS, static_cast<uint16_t>(RangeValuesList->RecordSizeR(k, n)));
    RangeValuesList->SaveToStreamR(DataStream, k);
  }
}

void TMergedCells::SaveRangeToStream(TOle2File& DataStream, const TXlsCellRange& CellRange) {
  const int32_t n = RangeValuesList->CountRangeRecords(CellRange);
  if (n == 0) return;
  for (int32_t k = 0; k < RangeValuesList->RepeatCountR(n); ++k) {
    DataStream.WriteHeader(xlr_MERGEDCELLS, static_cast<uint16_t>(RangeValuesList->RecordSizeR(k, n)));
    RangeValuesList->SaveRangeToStreamR(DataStream, k, CellRange, n);
  }
}

int64_t TMergedCells::TotalSize() {
  const int32_t n = RangeValuesList->Count();
  return n == 0 ? 0 : RangeValuesList->TotalSizeR(n);
}

int64_t TMergedCells::TotalRangeSize(const TXlsCellRange& CellRange) {
  const int32_t n = RangeValuesList->CountRangeRecords(CellRange);
  return n == 0 ? 0 : RangeValuesList->TotalSizeR(n);
}

void TMergedCells::InsertAndCopyRowsOrCols(int32_t FirstRow, int32_t LastRow, int32_t DestRow, int32_t aCount,
                                           const TSheetInfo& SheetInfo, bool UseCols) {
  // The shift comes first because CopyRowsExclusive looks for the source block at its moved
  // position.
  TRangeEntry::InsertAndCopyRowsOrCols(FirstRow, LastRow, DestRow, aCount, SheetInfo, UseCols);
  RangeValuesList->CopyRowsExclusive(FirstRow, LastRow, DestRow, aCount, UseCols);
}

void TMergedCells::DeleteRowsOrCols(int32_t aPos, int32_t aCount, const TSheetInfo& SheetInfo, bool UseCols) {
  // Must precede the shift, which would clamp items inside the deleted rows instead of removing
  // them.
  RangeValuesList->DeleteRows(aPos, aCount, false, UseCols);
  TRangeEntry::DeleteRowsOrCols(aPos, aCount, SheetInfo, UseCols);
}

// CellBounds is set only when an area is found; otherwise it keeps the caller's value.
bool TMergedCells::CheckCell(int32_t aRow, int32_t aCol, TXlsCellRange& CellBounds) const {
  for (int32_t i = 0; i < MergedCount(); ++i) {
    const TRangeItem& item = RangeValuesList->Items(i);
    if (item.FirstRow <= aRow && aRow <= item.LastRow && item.FirstCol <= aCol && aCol <= item.LastCol) {
      CellBounds = MergedCell(i);
      return true;
    }
  }
  return false;
}

TXlsCellRange TMergedCells::MergedCell(int32_t Index) const {
  const TRangeItem& item = RangeValuesList->Items(Index);
  // The cell range takes left, top, right, bottom, so columns come before rows, unlike in
  // TRangeItem.
  return {item.FirstCol, item.FirstRow, item.LastCol, item.LastRow};
}

void TMergedCells::UnMergeCells(int32_t R1, int32_t C1, int32_t R2, int32_t C2) {
  for (int32_t i = MergedCount() - 1; i >= 0; --i) {
    const TRangeItem& item = RangeValuesList->Items(i);
    if (item.FirstRow == R1 && item.LastRow == R2 && item.FirstCol == C1 && item.LastCol == C2)
      RangeValuesList->Delete(i);
  }
}
