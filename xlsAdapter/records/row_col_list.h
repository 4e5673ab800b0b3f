#pragma once
// Records kept row by row: item i is the column-ordered record list of row i.
// The base of the cell list and of the note list; it knows how whole rows and
// columns of records are inserted, copied, deleted, measured and written.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/rtl/object.h"
#include "xlsAdapter/interface_types.h"
#include "xlsAdapter/records/record_lists.h"

class TBaseRowColList : public TObject {
 public:
  // Makes an empty row list of the kind this list holds.
  using TListClass = std::function<std::unique_ptr<TBaseRowColRecordList>()>;

  explicit TBaseRowColList(TListClass aListClass) : ListClass(std::move(aListClass)) {}
  TBaseRowColList(const TBaseRowColList&) = delete;
  TBaseRowColList& operator=(const TBaseRowColList&) = delete;

  int32_t Count() const { return static_cast<int32_t>(FList.size()); }
  // Never nil; an index outside the list raises the list-index error.
  TBaseRowColRecordList* Items(int32_t Index) const;
  void Add(std::unique_ptr<TBaseRowColRecordList> aList);
  void Insert(int32_t Index, std::unique_ptr<TBaseRowColRecordList> aList);
  void Delete(int32_t Index);
  void Clear() { FList.clear(); }

  // Appends empty row lists up to aRow, then appends the record to row aRow.
  void AddRecord(std::unique_ptr<TBaseRowColRecord> aRecord, int32_t aRow);
  // The list of row aRow, empty row lists appended up to it.
  TBaseRowColRecordList& RowAt(int32_t aRow);
  // Appends a deep copy of every row list of aList.
  void CopyFrom(const TBaseRowColList& aList);

  void SaveToStream(TOle2File& DataStream);
  // Rows Top..Bottom of the range that the list reaches.
  void SaveRangeToStream(TOle2File& DataStream, const TXlsCellRange& CellRange);
  int64_t TotalSize();
  int64_t TotalRangeSize(const TXlsCellRange& CellRange);

  // Inserts aCount copies of rows FirstRow..LastRow at DestRow; the records
  // at or below DestRow move down first.
  void InsertAndCopyRows(int32_t FirstRow, int32_t LastRow, int32_t DestRow, int32_t aCount,
                         const TSheetInfo& SheetInfo, bool OnlyFormulas);
  virtual void InsertAndCopyCols(int32_t FirstCol, int32_t LastCol, int32_t DestCol, int32_t aCount,
                                 const TSheetInfo& SheetInfo, bool OnlyFormulas);
  void DeleteRows(int32_t aRow, uint16_t aCount, const TSheetInfo& SheetInfo);
  void DeleteCols(int32_t aCol, uint16_t aCount, const TSheetInfo& SheetInfo);
  // Moves the records (and their formula references) for inserted (positive
  // counts) or deleted (negative counts) rows and columns.
  virtual void ArrangeInsertRowsAndCols(int32_t InsRowPos, int32_t InsRowCount, int32_t InsColPos,
                                        int32_t InsColCount, const TSheetInfo& SheetInfo);

 protected:
  // A walk over the rows in order calls this at each row: the rows a little
  // ahead are asked for in stages (the row's list, then its item array, then
  // its records, each needing the one before), so that they are in cache
  // when the walk reaches them.
  void PrefetchAhead(int32_t Row) const {
    constexpr size_t Stage = 8;
    const size_t row = static_cast<size_t>(Row);
    if (row + 3 * Stage < FList.size()) __builtin_prefetch(FList[row + 3 * Stage].get());
    if (row + 2 * Stage < FList.size()) FList[row + 2 * Stage]->PrefetchItems();
    if (row + Stage < FList.size()) FList[row + Stage]->PrefetchRecords();
  }

  TListClass ListClass;

 private:
  // A copy of the record, or nothing when only formulas are copied and it is none.
  static std::unique_ptr<TBaseRowColRecord> CopyOf(const TBaseRowColRecord& aRecord, bool OnlyFormulas);
  void InsertSorted(TBaseRowColRecordList& aList, std::unique_ptr<TBaseRowColRecord> aRecord);

  using TRowListPtr = std::unique_ptr<TBaseRowColRecordList>;
  std::vector<TRowListPtr, TRecordPoolAllocator<TRowListPtr>> FList;
};
