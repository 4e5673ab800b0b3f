#pragma once
// Lists of rectangular cell ranges as worksheet records hold them (merged
// areas, the areas of conditional formats): loading, splitting into records
// of limited size, and shifting when rows or columns are inserted, deleted
// or copied. A range is kept as its four bounds, whatever its size.
#include <cstdint>
#include <memory>
#include <vector>

#include "xlsAdapter/records/base_records.h"
#include "xlsAdapter/interface_types.h"
#include "xlsAdapter/records/other_records.h"
#include "xlsAdapter/records/record_ids.h"

class TCellMergingRecord : public TRecordClass<TCellMergingRecord, TRangeRecord, TRecordKind::CellMerging> {
 public:
  using TRecordClass::TRecordClass;
};

// One area: rows 0..65535, columns 0..255.
struct TRangeItem {
  uint16_t FirstRow = 0;
  uint16_t LastRow = 0;
  uint16_t FirstCol = 0;
  uint16_t LastCol = 0;
  bool operator==(const TRangeItem&) const = default;
};

class TRangeValuesList : public TObject {
 public:
  // How many items one record holds, and the record's bytes besides the
  // item count and the items.
  TRangeValuesList(int32_t aMaxRangesPerRecord, uint16_t aOtherDataLen)
      : MaxRangesPerRecord(aMaxRangesPerRecord), FOtherDataLen(aOtherDataLen) {}

  int32_t Count() const { return static_cast<int32_t>(FItems.size()); }
  const TRangeItem& Items(int32_t Index) const { return FItems.at(Index); }
  void Add(const TRangeItem& aItem) { FItems.push_back(aItem); }
  void Delete(int32_t Index) { FItems.erase(FItems.begin() + Index); }
  void Clear() { FItems.clear(); }

  // Reads a 16-bit count at aPos, then that many 8-byte items, across the
  // record's CONTINUE chain.
  void Load(const TBaseRecord* aRecord, size_t aPos);
  void CopyFrom(const TRangeValuesList& Source);

  // Shifts by the counts (negative for deletions) and clamps to the sheet.
  void ArrangeInsertRowsAndCols(int32_t aRowPos, int32_t aRowCount, int32_t aColPos, int32_t aColCount);
  // Removes the items that vanish when aCount rows (columns) at aPos go;
  // without Allow1Cell also those that would shrink to one cell.
  void DeleteRows(int32_t aPos, int32_t aCount, bool Allow1Cell, bool UseCols);
  // Adds aCount copies of every item inside the copied block, one per
  // inserted block; a copy off the sheet raises "Too many entries ..." and
  // leaves the list unchanged.
  void CopyRowsExclusive(int32_t FirstRow, int32_t LastRow, int32_t DestRow, int32_t aCount, bool UseCols);
  // Extends the items that touch the inserted rows, copies the others that
  // overlap the block, and widens MinRow..MaxRow over the results.
  void CopyRowsInclusive(int32_t FirstRow, int32_t LastRow, int32_t DestRow, int32_t aCount, int32_t& MinRow,
                         int32_t& MaxRow, bool UseCols);

  // A valid range (not one cell) swallows the items it overlaps.
  void PreAddNewRange(int32_t& R1, int32_t& C1, int32_t& R2, int32_t& C2);
  void AddNewRange(int32_t R1, int32_t C1, int32_t R2, int32_t C2);

  int32_t CountRangeRecords(const TXlsCellRange& CellRange) const;
  int32_t RepeatCountR(int32_t n) const;
  int32_t RecordSizeR(int32_t RecordNumber, int32_t n) const;
  int64_t TotalSizeR(int32_t n) const;
  // Item count and items of one record (the caller writes header and other data).
  void SaveToStreamR(TOle2File& DataStream, int32_t RecordNumber);
  void SaveRangeToStreamR(TOle2File& DataStream, int32_t RecordNumber, const TXlsCellRange& CellRange, int32_t n);

  int32_t MaxRangesPerRecord;
  uint16_t FOtherDataLen;

 private:
  int32_t ItemsInRecord(int32_t RecordNumber, int32_t n) const;
  void WriteItems(TOle2File& DataStream, const std::vector<TRangeItem>& items, int32_t RecordNumber, int32_t n);

  std::vector<TRangeItem> FItems;
};

// An entry of a worksheet's range list: owns one range list.
class TRangeEntry : public TObject {
 public:
  TRangeEntry();
  std::unique_ptr<TRangeValuesList> RangeValuesList;

  static std::unique_ptr<TRangeEntry> CopyTo(const TRangeEntry* aEntry) {
    return aEntry ? aEntry->CloneEntry() : nullptr;
  }

  // A new entry of the same class with a copy of every item.
  virtual std::unique_ptr<TRangeEntry> CloneEntry() const;
  // The virtual constructor.
  virtual std::unique_ptr<TRangeEntry> Create() const;
  // Takes over the first record the section read; the stream and header let
  // an entry read the records that belong to it.
  virtual void LoadFromStream(TOle2File& DataStream, TRecordHeader& RecordHeader, std::unique_ptr<TBaseRecord> First);
  virtual void SaveToStream(TOle2File& DataStream);
  virtual void SaveRangeToStream(TOle2File& DataStream, const TXlsCellRange& CellRange);
  virtual int64_t TotalSize();
  virtual int64_t TotalRangeSize(const TXlsCellRange& CellRange);
  virtual void ArrangeInsertRowsAndCols(int32_t aRowPos, int32_t aRowCount, int32_t aColPos, int32_t aColCount,
                                        const TSheetInfo& SheetInfo);
  // Raises what the formulas' shift would raise, changing nothing; an entry
  // without formulas raises nothing.
  virtual void CheckArrangeInsert(int32_t, int32_t, int32_t, int32_t, const TSheetInfo&) const {}
  virtual void InsertAndCopyRowsOrCols(int32_t FirstRow, int32_t LastRow, int32_t DestRow, int32_t aCount,
                                       const TSheetInfo& SheetInfo, bool UseCols);
  virtual void DeleteRowsOrCols(int32_t aPos, int32_t aCount, const TSheetInfo& SheetInfo, bool UseCols);
};

// Merged areas, up to 513 per MERGEDCELLS record.
class TMergedCells : public TRangeEntry {
 public:
  TMergedCells();

  std::unique_ptr<TRangeEntry> Create() const override;
  void LoadFromStream(TOle2File& DataStream, TRecordHeader& RecordHeader, std::unique_ptr<TBaseRecord> First) override;
  void SaveToStream(TOle2File& DataStream) override;
  void SaveRangeToStream(TOle2File& DataStream, const TXlsCellRange& CellRange) override;
  int64_t TotalSize() override;
  int64_t TotalRangeSize(const TXlsCellRange& CellRange) override;
  void InsertAndCopyRowsOrCols(int32_t FirstRow, int32_t LastRow, int32_t DestRow, int32_t aCount,
                               const TSheetInfo& SheetInfo, bool UseCols) override;
  void DeleteRowsOrCols(int32_t aPos, int32_t aCount, const TSheetInfo& SheetInfo, bool UseCols) override;

  // The first area holding the cell.
  bool CheckCell(int32_t aRow, int32_t aCol, TXlsCellRange& CellBounds) const;
  int32_t MergedCount() const { return RangeValuesList->Count(); }
  TXlsCellRange MergedCell(int32_t Index) const;
  void PreMerge(int32_t& R1, int32_t& C1, int32_t& R2, int32_t& C2) { RangeValuesList->PreAddNewRange(R1, C1, R2, C2); }
  void MergeCells(int32_t R1, int32_t C1, int32_t R2, int32_t C2) { RangeValuesList->AddNewRange(R1, C1, R2, C2); }
  // Removes the areas equal to the range; overlapping ones stay.
  void UnMergeCells(int32_t R1, int32_t C1, int32_t R2, int32_t C2);
};
