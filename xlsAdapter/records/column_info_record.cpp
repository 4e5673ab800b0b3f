/*
 * Holds column settings as one entry per column and converts them from and to COLINFO runs.
 * AddRecord spreads a run over its columns, and WriteColInfoRuns joins equal neighbours again;
 * without a stream it only adds up sizes, so sizes and written bytes come from the same loop.
 * FSorted is the state the methods share: Add clears it, and searching, saving, shifting and
 * copying sort first when it is false. Insert and Delete leave it alone and rely on the caller for
 * a fitting index.
 */
#include "xlsAdapter/records/column_info_record.h"

#include <algorithm>

#include "xlsAdapter/storage/compound_document.h"

namespace {

constexpr int32_t MaxColInfoColumn = 256;  // entries at or past it are not written

std::unique_ptr<TColInfo> CopyEntry(const TColInfo& entry, uint16_t column) {
  return std::make_unique<TColInfo>(column, entry.Width, entry.XF, entry.Options);
}

}  // namespace

TColInfoDat TColInfoRecord::D() const {
  return {GetWord(Data, 0), GetWord(Data, 2), GetWord(Data, 4), GetWord(Data, 6), GetWord(Data, 8), GetWord(Data, 10)};
}

void TColInfoList::Add(std::unique_ptr<TColInfo> aItem) {
  FList.push_back(std::move(aItem));
  FSorted = false;
}

void TColInfoList::Insert(int32_t Index, std::unique_ptr<TColInfo> aItem) {
  FList.insert(FList.begin() + Index, std::move(aItem));
}

void TColInfoList::Delete(int32_t Index) { FList.erase(FList.begin() + Index); }

void TColInfoList::Sort() {
  // The sort is stable, so entries for the same column keep the order they were added in and Find
  // returns the earliest.
  std::stable_sort(FList.begin(), FList.end(), [](const auto& a, const auto& b) { return a->Column < b->Column; });
  FSorted = true;
}

void TColInfoList::AddRecord(std::unique_ptr<TColInfoRecord> aRecord) {
  const TColInfoDat d = aRecord->D();
  // A run from 250 to 300 gives the seven entries 250 to 256; a run starting past 256 gives none.
  const int32_t last = std::min<int32_t>(d.LastColumn, MaxColInfoColumn);
  for (int32_t c = d.FirstColumn; c <= last; ++c)
    Add(std::make_unique<TColInfo>(static_cast<uint16_t>(c), d.Width, d.XF, d.Options));
}

bool TColInfoList::Find(int32_t Column, int32_t& Index) {
  if (!FSorted) Sort();
  // With columns 2, 5 and 9, looking for 5 gives index 1 and true, and looking for 6 gives index 2
  // and false, the place to insert it.
  auto at = std::lower_bound(FList.begin(), FList.end(), Column,
                             [](const auto& item, int32_t column) { return item->Column < column; });
  Index = static_cast<int32_t>(at - FList.begin());
  return at != FList.end() && (*at)->Column == Column;
}

void TColInfoList::CopyFrom(const TColInfoList& Source) {
  Clear();
  for (const auto& item : Source.FList) Add(CopyEntry(*item, item->Column));
  // Add has cleared the flag for each entry, but the order is the source's, so its flag holds here
  // too.
  FSorted = Source.FSorted;
}

int64_t TColInfoList::WriteColInfoRuns(TOle2File* DataStream, int32_t s, int32_t n) {
  if (!FSorted) Sort();
  int64_t total = 0;
  const int32_t end = s + n;
  for (int32_t a = s; a < end;) {
    const TColInfo& first = *FList[a];
    // The list is sorted, so all later entries lie past the limit as well. Column 256 starts no
    // run but can end one: equal entries 250 to 256 are written as one run.
    if (first.Column >= MaxColInfoColumn) break;
    int32_t b = a;
    while (b + 1 < end && FList[b + 1]->IsEqual(first) && FList[b + 1]->Column == FList[b]->Column + 1) ++b;
    if (DataStream) {
      DataStream->WriteHeader(xlr_COLINFO, 12);
      for (int32_t value : {int32_t(first.Column), std::min<int32_t>(FList[b]->Column, MaxColInfoColumn),
                            int32_t(first.Width), int32_t(first.XF), int32_t(first.Options), 0})
        DataStream->Write16(static_cast<uint16_t>(value));
    }
    // Four bytes of record header and twelve of data. Equal entries for columns 3, 4, 5 and 7 make
    // two runs, 3-5 and 7-7, and 32 bytes.
    total += 16;
    a = b + 1;
  }
  return total;
}

// Both ends of the range count. With columns 1, 3, 4 and 8, a range from 3 to 5 gives s = 1 and n
// = 2.
void TColInfoList::FindRangeEntries(const TXlsCellRange& CellRange, int32_t& s, int32_t& n) {
  if (!FSorted) Sort();
  auto first = std::lower_bound(FList.begin(), FList.end(), CellRange.Left,
                                [](const auto& item, int32_t column) { return item->Column < column; });
  auto pastLast = std::upper_bound(FList.begin(), FList.end(), CellRange.Right,
                                   [](int32_t column, const auto& item) { return column < item->Column; });
  s = static_cast<int32_t>(first - FList.begin());
  n = static_cast<int32_t>(pastLast - first);
  if (n <= 0) s = n = 0;
}

void TColInfoList::SaveToStream(TOle2File& DataStream) { WriteColInfoRuns(&DataStream, 0, Count()); }

void TColInfoList::SaveRangeToStream(TOle2File& DataStream, const TXlsCellRange& CellRange) {
  int32_t s, n;
  FindRangeEntries(CellRange, s, n);
  WriteColInfoRuns(&DataStream, s, n);
}

int64_t TColInfoList::TotalSize() { return WriteColInfoRuns(nullptr, 0, Count()); }

int64_t TColInfoList::TotalRangeSize(const TXlsCellRange& CellRange) {
  int32_t s, n;
  FindRangeEntries(CellRange, s, n);
  return WriteColInfoRuns(nullptr, s, n);
}

void TColInfoList::ArrangeInsertCols(int32_t DestCol, int32_t aColCount, const TSheetInfo& SheetInfo) {
  if (SheetInfo.FormulaSheet != SheetInfo.InsSheet) return;
  if (!FSorted) Sort();
  // Deleted columns (a negative count) take their entries with them and the
  // columns to their right move left with their settings; left in place, a
  // deleted hidden column would hide its neighbour and widths would land on
  // the wrong columns.
  const int32_t deletedEnd = DestCol - std::min(aColCount, 0);
  // Going from right to left, Delete moves only entries already handled. With DestCol 4 and a
  // count of -2, deletedEnd is 6: entries 4 and 5 go and 6 becomes 4. With a positive count
  // deletedEnd equals DestCol, so nothing is deleted.
  for (int32_t i = Count() - 1; i >= 0 && FList[i]->Column >= DestCol; --i) {
    if (FList[i]->Column < deletedEnd)
      Delete(i);
    else
      IncWordRef(FList[i]->Column, aColCount, 0xFFFF);
  }
}

void TColInfoList::CopyCols(int32_t FirstCol, int32_t LastCol, int32_t DestCol, int32_t aColCount,
                            const TSheetInfo&) {
  if (!FSorted) Sort();
  const int32_t blockWidth = LastCol - FirstCol + 1;
  for (int32_t k = 0; k < aColCount; ++k) {
    for (int32_t i = 0; i < Count() && FList[i]->Column <= LastCol; ++i) {
      // This pointer outlives the changes below, because the vector moves only the owning pointers
      // and not the entries.
      TColInfo* entry = FList[i].get();
      const int32_t c = entry->Column;
      if (c < FirstCol) continue;
      // Copying columns 2 to 3 twice to column 6 puts column 3 at 7 in the first round and at 9 in
      // the second.
      const int32_t target = DestCol + c - FirstCol + k * blockWidth;
      // A target equal to the source is skipped, since replacing it would delete the entry being
      // copied.
      if (target < 0 || target > MaxColInfoColumn || target == c) continue;
      int32_t index;
      // The index fits in both cases: after deleting the old entry its place is free, and without
      // one it is the insertion point.
      if (Find(target, index)) Delete(index);
      Insert(index, CopyEntry(*entry, static_cast<uint16_t>(target)));
      // Go on after the entry just copied, wherever the changes moved it.
      i = static_cast<int32_t>(std::find_if(FList.begin(), FList.end(), [&](const auto& p) { return p.get() == entry; }) -
                               FList.begin());
    }
  }
}

int32_t TColInfoList::CalcGuts() {
  int32_t level = 0;
  for (const auto& item : FList) level = std::max(level, item->GetColOutlineLevel());
  return level;
}
