#pragma once
// Records of chart sheets, kept as read in their nesting, and the chart
// sheet's record list, which follows moved rows, columns and sheets only in
// the formulas of its linked-data (AI) records.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/rtl/object.h"
#include "xlsAdapter/records/base_records.h"
#include "xlsAdapter/records/record_lists.h"
#include "xlsAdapter/records/record_ids.h"

class TChartRecord : public TRecordClass<TChartRecord, TBaseRecord> {
 public:
  using TRecordClass::TRecordClass;
};

// Opens a nested block of chart records.
class TBeginRecord : public TRecordClass<TBeginRecord, TChartRecord> {
 public:
  using TRecordClass::TRecordClass;
};

class TEndRecord : public TRecordClass<TEndRecord, TChartRecord> {
 public:
  using TRecordClass::TRecordClass;
};

// Linked data of a series or text: options (0-1), the formula's byte length
// (6-7) and its tokens from byte 8 on. The fields are read once.
class TChartAIRecord : public TRecordClass<TChartAIRecord, TChartRecord> {
 public:
  // A body shorter than 8 bytes raises "Error reading record".
  TChartAIRecord(uint16_t aId, TRecordData aData);
  uint16_t Flags;
  uint16_t FLen;

  // Each changes the formula's references in place; a token the shift does
  // not know raises "Error in Chart formula. Token Id: 0x%2x", and a formula
  // longer than the body "Error reading record".
  void ArrangeInsertRowsAndCols(int32_t aRowPos, int32_t aRowCount, int32_t aColPos, int32_t aColCount,
                                const TSheetInfo& SheetInfo);
  void ArrangeCopyRowsAndCols(int32_t RowOffset, int32_t ColOffset);
  void ArrangeCopySheet(const TSheetInfo& SheetInfo);
  // Raise what ArrangeInsertRowsAndCols and ArrangeCopySheet would raise; change nothing.
  void CheckArrangeInsert(int32_t aRowPos, int32_t aRowCount, int32_t aColPos, int32_t aColCount,
                          const TSheetInfo& SheetInfo) const;
  void CheckArrangeCopySheet(const TSheetInfo& SheetInfo) const;

 private:
  // Runs shift(first, end) over the formula's tokens.
  template <class Shift>
  void ShiftFormula(Shift&& shift) const;
};

// The AI records of a chart record list, in the order they were added; not owned.
class TChartAIRecordCache : public TObject {
 public:
  int32_t Count() const { return static_cast<int32_t>(FItems.size()); }
  TChartAIRecord* Items(int32_t Index) const { return FItems.at(Index); }
  void Add(TChartAIRecord* aRecord) { FItems.push_back(aRecord); }
  void Insert(int32_t Index, TChartAIRecord* aRecord);
  // By identity; nothing when absent.
  void Remove(const TChartAIRecord* aRecord);

  void ArrangeInsertRowsAndCols(int32_t aRowPos, int32_t aRowCount, int32_t aColPos, int32_t aColCount,
                                const TSheetInfo& SheetInfo);
  void ArrangeCopyRowsAndCols(int32_t RowOffset, int32_t ColOffset);
  void ArrangeCopySheet(const TSheetInfo& SheetInfo);

 private:
  std::vector<TChartAIRecord*> FItems;
};

// All records of one chart sheet in stream order.
class TChartRecordList : public TBaseRecordList {
 public:
  TChartAIRecordCache AICache;

  void ArrangeInsertRowsAndCols(int32_t aRowPos, int32_t aRowCount, int32_t aColPos, int32_t aColCount,
                                const TSheetInfo& SheetInfo) {
    AICache.ArrangeInsertRowsAndCols(aRowPos, aRowCount, aColPos, aColCount, SheetInfo);
  }
  void ArrangeCopyRowsAndCols(int32_t RowOffset, int32_t ColOffset) {
    AICache.ArrangeCopyRowsAndCols(RowOffset, ColOffset);
  }
  void ArrangeCopySheet(const TSheetInfo& SheetInfo) { AICache.ArrangeCopySheet(SheetInfo); }
  // Raises what ArrangeInsertRowsAndCols would raise; changes nothing.
  void CheckArrangeInsert(int32_t aRowPos, int32_t aRowCount, int32_t aColPos, int32_t aColCount,
                          const TSheetInfo& SheetInfo) const {
    for (int32_t i = 0; i < AICache.Count(); ++i)
      AICache.Items(i)->CheckArrangeInsert(aRowPos, aRowCount, aColPos, aColCount, SheetInfo);
  }
  // Raises what ArrangeCopySheet would raise; changes nothing.
  void CheckArrangeCopySheet(const TSheetInfo& SheetInfo) const {
    for (int32_t i = 0; i < AICache.Count(); ++i) AICache.Items(i)->CheckArrangeCopySheet(SheetInfo);
  }

 protected:
  void RecordAdded(TBaseRecord* aRecord) override;
  void RecordRemoved(TBaseRecord* aRecord) override;
};
