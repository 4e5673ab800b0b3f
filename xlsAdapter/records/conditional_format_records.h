#pragma once
// Conditional formats: a CONDFMT record (the areas a format applies to)
// followed by its CF records (one rule each). The rules are kept as read;
// the areas and the rules' formula references follow inserted, deleted and
// copied rows and columns.
#include <cstdint>
#include <memory>

#include "xlsAdapter/records/base_records.h"
#include "xlsAdapter/records/merged_cell_records.h"
#include "xlsAdapter/records/record_lists.h"
#include "xlsAdapter/records/record_ids.h"

// Rows R1..R2 and columns C1..C2.
struct TExcelRange {
  uint16_t R1 = 0;
  uint16_t R2 = 0;
  uint16_t C1 = 0;
  uint16_t C2 = 0;
  bool operator==(const TExcelRange&) const = default;
};

// Rule count (0-1), option word (2-3), bounding area (4-11), areas (12-).
class TCondFmtRecord : public TRecordClass<TCondFmtRecord, TBaseRecord, TRecordKind::CondFmt> {
 public:
  using TRecordClass::TRecordClass;
};

// One rule: type (0), operator (1), the byte sizes of its two formulas (2-3,
// 4-5), the format block, and at the end the two formulas' tokens. The fields
// are read once; the body is written back as it is.
class TCFRecord : public TRecordClass<TCFRecord, TBaseRecord> {
 public:
  // A body whose formulas do not fit raises "Error reading record".
  TCFRecord(uint16_t aId, TRecordData aData);
  uint8_t CfType;
  uint8_t Op;
  uint16_t Cce1;
  uint16_t Cce2;

  // Shifts the references of both formulas; a token the shift does not know
  // raises "Bad Conditional format. Token Id: 0x%2x".
  void ArrangeInsertRowsAndCols(int32_t aRowPos, int32_t aRowCount, int32_t aColPos, int32_t aColCount,
                                const TSheetInfo& SheetInfo);
  // Raises what ArrangeInsertRowsAndCols would raise; changes nothing.
  void CheckArrangeInsert(int32_t aRowPos, int32_t aRowCount, int32_t aColPos, int32_t aColCount,
                          const TSheetInfo& SheetInfo) const;
  // Rules are not copied with cells.
  void ArrangeCopyRowsAndCols(int32_t, int32_t) {}

 private:
  // Runs walk(first, end) over the token range of each formula.
  template <class Walk>
  void WalkFormulas(Walk&& walk) const;
};

class TCFRecordList : public TBaseRecordList {
 public:
  TCFRecord* Items(int32_t Index) const { return static_cast<TCFRecord*>(TBaseRecordList::Items(Index)); }
  // Only CF records are taken.
  int32_t Add(std::unique_ptr<TBaseRecord> aRecord) override;
  void Insert(int32_t Index, std::unique_ptr<TBaseRecord> aRecord) override;
  void ArrangeInsertRowsAndCols(int32_t aRowPos, int32_t aRowCount, int32_t aColPos, int32_t aColCount,
                                const TSheetInfo& SheetInfo);
};

// One conditional format of a worksheet's range list.
class TCondFmt : public TRangeEntry {
 public:
  TCondFmt();

  uint16_t Flag = 0;
  TExcelRange AllRange;
  std::unique_ptr<TCFRecordList> CFs;

  std::unique_ptr<TRangeEntry> CloneEntry() const override;
  std::unique_ptr<TRangeEntry> Create() const override;
  // Takes the CONDFMT record and reads its rules from the stream; a record
  // other than CF where a rule is expected raises "Invalid conditional
  // format record".
  void LoadFromStream(TOle2File& DataStream, TRecordHeader& RecordHeader, std::unique_ptr<TBaseRecord> First) override;
  // One CONDFMT record per 513 areas, each followed by every rule.
  void SaveToStream(TOle2File& DataStream) override;
  // The areas wholly inside the range; nothing when none is.
  void SaveRangeToStream(TOle2File& DataStream, const TXlsCellRange& CellRange) override;
  int64_t TotalSize() override;
  int64_t TotalRangeSize(const TXlsCellRange& CellRange) override;
  void ArrangeInsertRowsAndCols(int32_t aRowPos, int32_t aRowCount, int32_t aColPos, int32_t aColCount,
                                const TSheetInfo& SheetInfo) override;
  void CheckArrangeInsert(int32_t aRowPos, int32_t aRowCount, int32_t aColPos, int32_t aColCount,
                          const TSheetInfo& SheetInfo) const override;
  void InsertAndCopyRowsOrCols(int32_t FirstRow, int32_t LastRow, int32_t DestRow, int32_t aCount,
                               const TSheetInfo& SheetInfo, bool UseCols) override;
  void DeleteRowsOrCols(int32_t aPos, int32_t aCount, const TSheetInfo& SheetInfo, bool UseCols) override;

 private:
  // Writes the records of n areas: all of them, or those inside CellRange.
  void WriteBlocks(TOle2File& DataStream, int32_t n, const TXlsCellRange* CellRange);
  int64_t BlocksSize(int32_t n);
  // Widens AllRange until every area lies inside it.
  void CoverAreas();
};
