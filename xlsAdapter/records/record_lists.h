#pragma once
// Owning, ordered record lists that know the bytes they will write. A plain
// list keeps its byte total current on every change; a row's cell list is
// measured by walking it, because its multiple-cell records depend on
// neighbours.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/rtl/object.h"
#include "xlsAdapter/records/base_records.h"
#include "xlsAdapter/interface_types.h"
#include "xlsAdapter/xls_classes.h"

// Columns 0..255 and rows 0..65535.
inline constexpr TXlsCellRange WholeSheetRange{0, 0, 255, 65535};

class TBaseRecordList : public TObject {
 public:
  TBaseRecordList() = default;
  TBaseRecordList(const TBaseRecordList&) = delete;
  TBaseRecordList& operator=(const TBaseRecordList&) = delete;
  ~TBaseRecordList() override;

  int32_t Count() const { return static_cast<int32_t>(FList.size()); }
  // The item (nil where a list allows it); an index outside the list raises
  // the list-index error.
  TBaseRecord* Items(int32_t Index) const {
    if (static_cast<size_t>(static_cast<uint32_t>(Index)) >= FList.size()) RaiseIndexError(Index);
    return FList[static_cast<size_t>(Index)].get();
  }
  int32_t IndexOf(const TBaseRecord* aRecord) const;

  // The byte total grows by the record's size.
  virtual int32_t Add(std::unique_ptr<TBaseRecord> aRecord);
  virtual void Insert(int32_t Index, std::unique_ptr<TBaseRecord> aRecord);
  // Frees the item; the byte total shrinks by its size.
  void Delete(int32_t Index);
  // Frees the old item and puts the new one (or nil) in its place.
  void SetItems(int32_t Index, std::unique_ptr<TBaseRecord> aRecord);
  // Hands the item over without freeing it; its place is removed.
  std::unique_ptr<TBaseRecord> Extract(int32_t Index);
  // Grows with nil items or shrinks, freeing the items past the new count.
  void SetCount(int32_t aCount);
  void Clear() { SetCount(0); }
  // Makes room for aCount items without changing the list.
  void Reserve(int32_t aCount) { FList.reserve(static_cast<size_t>(std::max(aCount, 0))); }

  // Called by the owner after it changed a record's size in place.
  void AdaptSize(int64_t Delta) { FTotalSize += Delta; }
  int64_t TotalSize() { return GetTotalSize(); }
  virtual int64_t GetTotalSize() { return FTotalSize; }
  // Saves every item that is not nil, in order.
  virtual void SaveToStream(TOle2File& DataStream);
  // Appends a copy of every record of the other list.
  void CopyFrom(const TBaseRecordList* aBaseRecordList);

 protected:
  // After a record came into the list and before one leaves it.
  virtual void RecordAdded(TBaseRecord* aRecord);
  virtual void RecordRemoved(TBaseRecord* aRecord);
  void CheckIndex(int32_t Index) const;
  [[noreturn]] static void RaiseIndexError(int32_t Index);
  // Appends past the class's own Insert, for an Add that has already made
  // every check that Insert makes; answers the new index.
  int32_t AppendChecked(std::unique_ptr<TBaseRecord> aRecord) {
    TBaseRecord* record = aRecord.get();
    FList.push_back(std::move(aRecord));
    if (record) RecordAdded(record);
    return Count() - 1;
  }
  TBaseRecord* LastItem() const { return FList.empty() ? nullptr : FList.back().get(); }
  // Stable; the byte total is unchanged.
  void SortItems(const std::function<bool(const TBaseRecord*, const TBaseRecord*)>& less);

  // The walks of a list of rows ask for the rows ahead of them.
  friend class TBaseRowColList;

  // Hints for walks over many lists, which otherwise wait on memory at each
  // one: the item array, and the first bytes of every record, are asked for
  // ahead of use. None of these changes anything.
  void PrefetchItems() const {
    if (FList.empty()) return;
    __builtin_prefetch(FList.data());
    __builtin_prefetch(FList.data() + FList.size() - 1);
  }
  // For a walk over the items in order, at item Index: the record a little ahead.
  void PrefetchRecordAhead(int32_t Index) const {
    const size_t ahead = static_cast<size_t>(static_cast<uint32_t>(Index)) + 16;
    if (ahead < FList.size()) __builtin_prefetch(FList[ahead].get());
  }
  void PrefetchRecords() const {
    for (const auto& record : FList) {
      __builtin_prefetch(record.get());
      __builtin_prefetch(reinterpret_cast<const char*>(record.get()) + 64);
    }
  }

 private:
  std::vector<std::unique_ptr<TBaseRecord>, TRecordPoolAllocator<std::unique_ptr<TBaseRecord>>> FList;
  int64_t FTotalSize = 0;
};

// Records with a row and a column, ordered by column.
class TBaseRowColRecordList : public TBaseRecordList {
 public:
  TBaseRowColRecord* Items(int32_t Index) const { return static_cast<TBaseRowColRecord*>(TBaseRecordList::Items(Index)); }
  bool Sorted() const { return FSorted; }

  // Appends; Sorted stays only when the record goes last in column order.
  // Only row-and-column records (or nil) are taken.
  int32_t Add(std::unique_ptr<TBaseRecord> aRecord) override;
  // The caller inserts at the right place: Sorted is unchanged.
  void Insert(int32_t Index, std::unique_ptr<TBaseRecord> aRecord) override;
  // By column, unsigned; nil items go last.
  void Sort();
  // Sorts first when needed; Index is the record of column aItem or the
  // place where it would go.
  bool Find(int32_t aItem, int32_t& Index) {
    if (FSorted && HoldsColumnAtItsIndex(aItem)) {
      Index = aItem;
      return true;
    }
    return Search(aItem, Index);
  }

  void ArrangeCopyRowsAndCols(int32_t RowOffset, int32_t ColOffset);
  void ArrangeInsertRowsAndCols(int32_t aRowPos, int32_t aRowCount, int32_t aColPos, int32_t aColCount,
                                const TSheetInfo& SheetInfo);

  // The records whose row and column lie in the range.
  virtual void SaveRangeToStream(TOle2File& DataStream, const TXlsCellRange& CellRange);
  virtual int64_t TotalRangeSize(const TXlsCellRange& CellRange, bool NeedsRecalc);

 protected:
  // Add for a record whose type already shows it to be of the list's kind.
  // Every cell read from a file comes this way: it is inline.
  int32_t AppendOfKind(std::unique_ptr<TBaseRowColRecord> aRecord) {
    const bool staysSorted = FSorted && GoesLast(aRecord.get());
    // The lists of this family insert with nothing beyond the kind checks
    // made in their own Add.
    const int32_t index = AppendChecked(std::move(aRecord));
    FSorted = staysSorted;
    return index;
  }

 private:
  bool InRange(const TBaseRowColRecord* aRecord, const TXlsCellRange& CellRange) const;
  // A sorted row filled from its first column holds column c at index c: one
  // look instead of a search through records spread over memory.
  bool HoldsColumnAtItsIndex(int32_t aItem) const {
    if (aItem < 0 || aItem >= Count()) return false;
    const TBaseRowColRecord* record = Items(aItem);
    return record && record->Column() == aItem;
  }
  // Find past the look at the column's own index.
  bool Search(int32_t aItem, int32_t& Index);
  // True when appending the record keeps the list in the order Sort makes
  // (rows read from a file come in column order and need no sorting).
  bool GoesLast(const TBaseRowColRecord* aRecord) const {
    if (Count() == 0 || !aRecord) return true;
    const auto* last = static_cast<const TBaseRowColRecord*>(LastItem());
    return last && aRecord->Column() >= last->Column();
  }
  bool FSorted = true;
};

// The cells of one row in column order; neighbouring cells that join are
// written as one multiple-cell record.
class TCellRecordList : public TBaseRowColRecordList {
 public:
  TCellRecord* Items(int32_t Index) const { return static_cast<TCellRecord*>(TBaseRecordList::Items(Index)); }

  int32_t Add(std::unique_ptr<TBaseRecord> aRecord) override;
  void Insert(int32_t Index, std::unique_ptr<TBaseRecord> aRecord) override;
  // Add for a cell: its type is the kind check.
  void AppendCell(std::unique_ptr<TCellRecord> aCell) { AppendOfKind(std::move(aCell)); }

  int64_t GetTotalSize() override { return FixTotalSize(false); }
  int64_t FixTotalSize(bool NeedsRecalc) { return TotalRangeSize(WholeSheetRange, NeedsRecalc); }
  void SaveToStream(TOle2File& DataStream) override { SaveRangeToStream(DataStream, WholeSheetRange); }
  void SaveRangeToStream(TOle2File& DataStream, const TXlsCellRange& CellRange) override {
    SaveRangeToStream(DataStream, CellRange, false);
  }
  // With NeedsRecalc, formulas whose results were not given drop their cached
  // values before they are written.
  void SaveRangeToStream(TOle2File& DataStream, const TXlsCellRange& CellRange, bool NeedsRecalc);
  int64_t TotalRangeSize(const TXlsCellRange& CellRange, bool NeedsRecalc) override;
  // One past the highest column of the row's cells; 0 without cells.
  int32_t MaxCol() const;

 protected:
  // A row's cells are measured by walking them: no running byte total to keep.
  void RecordAdded(TBaseRecord*) override {}
  void RecordRemoved(TBaseRecord*) override {}

 private:
  // Writes (with a stream) or measures the cells of the range.
  int64_t WalkRange(TOle2File* DataStream, const TXlsCellRange& CellRange, bool NeedsRecalc);
};

// Position i holds the ROW record of row i, or nil.
class TRowRecordList : public TBaseRowColRecordList {
 public:
  // "Missing ROW Record for row %d" when the position holds nil.
  TRowRecord* Items(int32_t Index) const;
  // Puts the record at the position of its row, padding with nil; a second
  // record for a row raises "Duplicated ROW record". Returns the position.
  int32_t AddRecord(std::unique_ptr<TRowRecord> aRecord);
  bool HasRow(int32_t Index) const;
  // A standard ROW record for a row that has none.
  void AddRow(int32_t Index);

  // 0 for a row without a record.
  int32_t RowHeight(int32_t aRow) const;
  // Adds the record when needed; the height counts as set by hand.
  void SetRowHeight(int32_t aRow, uint16_t Height);
  // Switches a present row between automatic and set-by-hand height.
  void AutoRowHeight(int32_t aRow, bool Value);
  // Rows without a record count as automatic.
  bool IsAutoRowHeight(int32_t aRow) const;

  // Removes the positions of the deleted rows; the later records move up.
  void DeleteRows(int32_t aRow, int32_t aRowCount, const TSheetInfo& SheetInfo);
  // Inserts aCount copies of rows FirstRow..LastRow at DestRow.
  void InsertAndCopyRows(int32_t FirstRow, int32_t LastRow, int32_t DestRow, int32_t aCount,
                         const TSheetInfo& SheetInfo);

  // The ROW records of rows FirstRow..LastRow that have one, their cells'
  // columns limited to Left..Right; answers one past the highest column of
  // their cells (0 without).
  int32_t SaveRowsToStream(TOle2File& DataStream, int32_t FirstRow, int32_t LastRow, uint16_t Left, uint16_t Right);
  // Every row top..bottom must have a record.
  int64_t TotalRangeSize(const TXlsCellRange& CellRange, bool NeedsRecalc) override;
  // The highest row outline level becomes the gutter's row level.
  void CalcGuts(TGutsRecord& Guts) const;

 private:
  TRowRecord* Row(int32_t Index) const;  // nil without a record
};

class TBoundSheetRecordList : public TBaseRecordList {
 public:
  TBoundSheetRecord* Items(int32_t Index) const;

  String SheetName(int32_t Index) const;
  // The byte total follows the record's new size.
  void SetSheetName(int32_t Index, const String& Value);
  TXlsSheetVisible SheetVisible(int32_t Index) const;
  void SetSheetVisible(int32_t Index, TXlsSheetVisible Value);
};

// Shared formulas ordered by the key of the cell each belongs to.
class TShrFmlaRecordList : public TBaseRecordList {
 public:
  TShrFmlaRecord* Items(int32_t Index) const;
  bool Sorted() const { return FSorted; }
  // Appends and clears Sorted. Only shared formulas (or nil) are taken.
  int32_t Add(std::unique_ptr<TBaseRecord> aRecord) override;
  void Insert(int32_t Index, std::unique_ptr<TBaseRecord> aRecord) override;
  // By key, unsigned; nil items go last.
  void Sort();
  // Sorts first when needed; Index is the record with key aItem or the
  // place where it would go.
  bool Find(uint32_t aItem, int32_t& Index);

 private:
  bool FSorted = true;
};
