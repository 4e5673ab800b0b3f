/*
 * Keeps the references in chart formulas right when rows, columns or sheets are inserted or
 * copied. The record list notes its AI records in a cache as they are added and drops them on
 * removal, so a shift visits that cache instead of searching all chart records. Each record then
 * runs its shift or check through ShiftFormula, which tests the formula's bounds and turns token
 * errors into chart errors. The cache holds plain pointers, so it stays valid only while both list
 * hooks run.
 */
#include "xlsAdapter/records/chart_records.h"

#include <algorithm>

#include "xlsAdapter/formulas/token_array.h"
#include "xlsAdapter/xls_messages.h"

namespace {

constexpr size_t FormulaPos = 8;

}  // namespace

TChartAIRecord::TChartAIRecord(uint16_t aId, TRecordData aData) : TRecordClass(aId, std::move(aData)) {
  Flags = GetWord(Data, 0);
  FLen = GetWord(Data, 6);
}

// Const so that the checks can use it too. It hands out offsets only; a changing caller reaches
// Data through its own non-const object.
template <class Shift>
void TChartAIRecord::ShiftFormula(Shift&& shift) const {
  if (FLen == 0) return;
  // With FLen 12 the body must hold at least 20 bytes, 8 before the tokens and 12 of them.
  if (FormulaPos + FLen > Data.size()) throw Exception(XlsMessages::ErrReadingRecord);
  try {
    shift(FormulaPos, FormulaPos + FLen);
  } catch (const ETokenException& e) {
    throw Exception(XlsMessages::ErrChartFormula, {e.Token});
  }
}

void TChartAIRecord::ArrangeInsertRowsAndCols(int32_t aRowPos, int32_t aRowCount, int32_t aColPos, int32_t aColCount,
                                              const TSheetInfo& SheetInfo) {
  ShiftFormula([&](size_t first, size_t end) {
    // The two zeros are the copy offsets. ArrangeCopyRowsAndCols does the reverse, passing offsets
    // with zero counts.
    ArrangeTokensInsert(Data, first, end, aRowPos, aRowCount, 0, aColPos, aColCount, 0, SheetInfo, false);
  });
}

void TChartAIRecord::CheckArrangeInsert(int32_t aRowPos, int32_t aRowCount, int32_t aColPos, int32_t aColCount,
                                        const TSheetInfo& SheetInfo) const {
  ShiftFormula([&](size_t first, size_t end) {
    CheckTokensInsert(Data, first, end, aRowPos, aRowCount, aColPos, aColCount, SheetInfo, false);
  });
}

void TChartAIRecord::ArrangeCopyRowsAndCols(int32_t RowOffset, int32_t ColOffset) {
  static const TSheetInfo NoSheets{};
  ShiftFormula([&](size_t first, size_t end) {
    ArrangeTokensInsert(Data, first, end, 0, 0, RowOffset, 0, 0, ColOffset, NoSheets, false);
  });
}

void TChartAIRecord::ArrangeCopySheet(const TSheetInfo& SheetInfo) {
  ShiftFormula([&](size_t first, size_t end) { ArrangeTokensCopySheet(Data, first, end, SheetInfo); });
}

void TChartAIRecord::CheckArrangeCopySheet(const TSheetInfo& SheetInfo) const {
  ShiftFormula([&](size_t first, size_t end) { CheckTokensCopySheet(Data, first, end, SheetInfo); });
}

void TChartAIRecordCache::Insert(int32_t Index, TChartAIRecord* aRecord) {
  // An index outside the list is moved to its nearest end: with 3 items, 7 appends and -1 puts the
  // record first.
  FItems.insert(FItems.begin() + std::clamp<int32_t>(Index, 0, Count()), aRecord);
}

void TChartAIRecordCache::Remove(const TChartAIRecord* aRecord) {
  auto at = std::find(FItems.begin(), FItems.end(), aRecord);
  if (at != FItems.end()) FItems.erase(at);
}

void TChartAIRecordCache::ArrangeInsertRowsAndCols(int32_t aRowPos, int32_t aRowCount, int32_t aColPos,
                                                   int32_t aColCount, const TSheetInfo& SheetInfo) {
  // An exception part way leaves the earlier records shifted, which is why the list offers a check
  // to run beforehand.
  for (TChartAIRecord* record : FItems) record->ArrangeInsertRowsAndCols(aRowPos, aRowCount, aColPos, aColCount, SheetInfo);
}

void TChartAIRecordCache::ArrangeCopyRowsAndCols(int32_t RowOffset, int32_t ColOffset) {
  for (TChartAIRecord* record : FItems) record->ArrangeCopyRowsAndCols(RowOffset, ColOffset);
}

void TChartAIRecordCache::ArrangeCopySheet(const TSheetInfo& SheetInfo) {
  for (TChartAIRecord* record : FItems) record->ArrangeCopySheet(SheetInfo);
}

void TChartRecordList::RecordAdded(TBaseRecord* aRecord) {
  TBaseRecordList::RecordAdded(aRecord);
  if (auto* ai = dynamic_cast<TChartAIRecord*>(aRecord)) AICache.Add(ai);
}

void TChartRecordList::RecordRemoved(TBaseRecord* aRecord) {
  TBaseRecordList::RecordRemoved(aRecord);
  // The cast reads the object, so the record must still be alive when this hook runs.
  if (auto* ai = dynamic_cast<TChartAIRecord*>(aRecord)) AICache.Remove(ai);
}
