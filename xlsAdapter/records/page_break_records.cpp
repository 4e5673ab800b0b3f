/*
 * Holds page breaks keyed by row or column, merges in those read from records, shifts them when
 * keys are inserted or deleted, and writes them as a single record. FSorted is the state the
 * methods share: Add clears it, and searching, deleting and writing sort first when it is not set.
 * BreaksSize serves both the size totals and WriteBreaks, so the announced size and the bytes
 * written follow one formula.
 */
#include "xlsAdapter/records/page_break_records.h"

#include <algorithm>

#include "xlsAdapter/storage/compound_document.h"
#include "xlsAdapter/xls_messages.h"

namespace {

constexpr int64_t EntrySize = 6;
// The most entries one record body (count and entries) can hold.
constexpr int32_t MaxBreaksPerRecord = (0xFFFF - 2) / EntrySize;

}  // namespace

// Must pass before entries are read: a count of 3 needs 2 + 18 = 20 bytes of body. Bytes beyond
// the entries are accepted.
void TPageBreakRecord::CheckEntries() const {
  if (2 + EntrySize * Count() > static_cast<int64_t>(Data.size())) throw Exception(XlsMessages::ErrReadingRecord);
}

void TPageBreakList::Add(const TPageBreak& aBreak) {
  FList.push_back(aBreak);
  FSorted = false;
}

// Leaves FSorted alone, so the caller must pass an index that keeps the order, as AddUnique does
// with the one from Find.
void TPageBreakList::Insert(int32_t Index, const TPageBreak& aBreak) {
  FList.insert(FList.begin() + std::clamp<int32_t>(Index, 0, Count()), aBreak);
}

void TPageBreakList::Sort() {
  std::stable_sort(FList.begin(), FList.end(), [](const TPageBreak& a, const TPageBreak& b) { return a.Key < b.Key; });
  FSorted = true;
}

// When the key is missing, Index is the place where it would have to be inserted.
bool TPageBreakList::Find(int32_t Key, int32_t& Index) {
  if (!FSorted) Sort();
  auto at = std::lower_bound(FList.begin(), FList.end(), Key,
                             [](const TPageBreak& item, int32_t key) { return item.Key < key; });
  Index = static_cast<int32_t>(at - FList.begin());
  return at != FList.end() && at->Key == Key;
}

// The first break with a key wins; a later one is dropped together with its span.
void TPageBreakList::AddUnique(const TPageBreak& aBreak) {
  int32_t index;
  if (!Find(aBreak.Key, index)) Insert(index, aBreak);
}

void TPageBreakList::AddRecordBreaks(const TPageBreakRecord& aRecord) {
  // Comes before the first addition, so a damaged record adds nothing.
  aRecord.CheckEntries();
  for (int32_t i = 0; i < aRecord.Count(); ++i) AddUnique(aRecord.Entry(i));
}

void TPageBreakList::AddBreak(int32_t Key) {
  // Tested before the search, so a full list raises even for a key it already holds. Breaks read
  // from records do not pass this limit.
  if (Count() >= MaxManualBreaks) throw Exception(XlsMessages::ErrTooManyPageBreaks);
  if (Key < 0 || Key > FMaxKey) throw Exception(XlsMessages::ErrTooManyEntries, {Key, FMaxKey});
  AddUnique({static_cast<uint16_t>(Key), 0, FNewSpanLast});
}

void TPageBreakList::DeleteBreak(int32_t Key) {
  int32_t index;
  if (Find(Key, index)) FList.erase(FList.begin() + index);
}

bool TPageBreakList::HasPageBreak(int32_t Key) {
  int32_t index;
  return Find(Key, index);
}

void TPageBreakList::CopyFrom(const TPageBreakList* aList) {
  // Adding a list to itself would grow the vector while it is being iterated.
  if (!aList || aList == this) return;
  for (const TPageBreak& item : aList->FList) Add(item);
}

void TPageBreakList::InsertKeys(int32_t First, int32_t Count) {
  for (TPageBreak& item : FList) {
    if (item.Key < First) continue;
    const int64_t key = int64_t{item.Key} + Count;
    if (key > FMaxKey || key < 0) throw Exception(XlsMessages::ErrTooManyEntries, {key, FMaxKey});
    item.Key = static_cast<uint16_t>(key);
  }
}

void TPageBreakList::DeleteKeys(int32_t First, int32_t Count) {
  if (!FSorted) Sort();
  // The list is sorted, so the walk from the end can stop at the first key below First, and
  // erasing does not disturb the indexes still to come. Deleting 3 keys from 5 on removes key 6
  // and turns 9 into 6.
  for (int32_t i = this->Count() - 1; i >= 0 && FList[i].Key >= First; --i) {
    if (FList[i].Key < int64_t{First} + Count)
      FList.erase(FList.begin() + i);
    else
      FList[i].Key = static_cast<uint16_t>(FList[i].Key - Count);
  }
}

void TPageBreakList::KeyRange(const TXlsCellRange& CellRange, int32_t& First, int32_t& Last) const {
  First = FKeyIsColumn ? CellRange.Left : CellRange.Top;
  Last = FKeyIsColumn ? CellRange.Right : CellRange.Bottom;
}

bool TPageBreakList::FindBreakRange(int32_t First, int32_t Last, int32_t& Start, int32_t& n) {
  if (!FSorted) Sort();
  auto keyBelow = [](const TPageBreak& item, int64_t key) { return item.Key < key; };
  // Start and end bound a half-open range of indexes, with end at the first key above Last. The
  // key is 64-bit so that Last + 1 cannot overflow.
  Start = static_cast<int32_t>(std::lower_bound(FList.begin(), FList.end(), int64_t{First}, keyBelow) - FList.begin());
  const int32_t end =
      static_cast<int32_t>(std::lower_bound(FList.begin(), FList.end(), int64_t{Last} + 1, keyBelow) - FList.begin());
  n = std::max(0, end - Start);
  return n > 0;
}

int64_t TPageBreakList::BreaksSize(int32_t n) {
  if (n == 0) return 0;
  if (n > MaxBreaksPerRecord) throw Exception(XlsMessages::ErrTooManyEntries, {n, MaxBreaksPerRecord});
  // The 6 extra bytes are the 4-byte record header and the 2-byte count: 10 breaks take 66 bytes.
  return EntrySize * n + 6;
}

void TPageBreakList::WriteBreaks(TOle2File& DataStream, int32_t Start, int32_t n) {
  // Also raises when there are too many breaks for one record, before anything is written.
  if (BreaksSize(n) == 0) return;
  DataStream.WriteHeader(FRecordId, static_cast<uint16_t>(EntrySize * n + 2));
  DataStream.Write16(static_cast<uint16_t>(n));
  for (int32_t i = Start; i < Start + n; ++i) {
    DataStream.Write16(FList[i].Key);
    DataStream.Write16(FList[i].SpanFirst);
    DataStream.Write16(FList[i].SpanLast);
  }
}

void TPageBreakList::SaveToStream(TOle2File& DataStream) {
  if (!FSorted) Sort();
  WriteBreaks(DataStream, 0, Count());
}

void TPageBreakList::SaveRangeToStream(TOle2File& DataStream, const TXlsCellRange& CellRange) {
  int32_t first, last, start, n;
  KeyRange(CellRange, first, last);
  if (FindBreakRange(first, last, start, n)) WriteBreaks(DataStream, start, n);
}

int64_t TPageBreakList::TotalSize() { return BreaksSize(Count()); }

int64_t TPageBreakList::TotalRangeSize(const TXlsCellRange& CellRange) {
  int32_t first, last, start, n;
  KeyRange(CellRange, first, last);
  // The result can be ignored, since n is 0 when no break matches and BreaksSize then gives 0.
  FindBreakRange(first, last, start, n);
  return BreaksSize(n);
}
