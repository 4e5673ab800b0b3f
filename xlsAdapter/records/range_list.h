#pragma once
// A worksheet's range entries (conditional formats and merged areas) in
// stream order; each list-wide operation goes to every entry in order.
#include <cstdint>
#include <memory>
#include <vector>

#include "xlsAdapter/records/merged_cell_records.h"

class TRangeList : public TObject {
 public:
  int32_t Count() const { return static_cast<int32_t>(FList.size()); }
  TRangeEntry* Items(int32_t Index) const { return FList.at(Index).get(); }
  void Add(std::unique_ptr<TRangeEntry> aEntry) { FList.push_back(std::move(aEntry)); }
  void Insert(int32_t Index, std::unique_ptr<TRangeEntry> aEntry) {
    FList.insert(FList.begin() + Index, std::move(aEntry));
  }
  void Clear() { FList.clear(); }

  // Adds a copy of every entry of the other list.
  void CopyFrom(const TRangeList& aList);
  void InsertAndCopyRowsOrCols(int32_t FirstRow, int32_t LastRow, int32_t DestRow, int32_t aCount,
                               const TSheetInfo& SheetInfo, bool UseCols);
  void DeleteRowsOrCols(int32_t aPos, int32_t aCount, const TSheetInfo& SheetInfo, bool UseCols);
  // Raises what the entries' formula shifts would raise; changes nothing.
  void CheckArrangeInsert(int32_t aRowPos, int32_t aRowCount, int32_t aColPos, int32_t aColCount,
                          const TSheetInfo& SheetInfo) const;
  void SaveToStream(TOle2File& DataStream);
  void SaveRangeToStream(TOle2File& DataStream, const TXlsCellRange& CellRange);
  int64_t TotalSize();
  int64_t TotalRangeSize(const TXlsCellRange& CellRange);

 private:
  std::vector<std::unique_ptr<TRangeEntry>> FList;
};
