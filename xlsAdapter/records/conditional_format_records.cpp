/*
 * Loads, moves, copies and writes conditional formats, each made of cell areas, one area bounding
 * them and the rules that apply. Loading takes the rule count from the first record and then
 * expects that many CF records right behind it. Saving splits the areas into blocks and repeats
 * the bounds and all rules in each. Row and column changes reach the areas, the bounds and the
 * rule formulas; the bounds must keep covering the areas, because a copy consults only them to
 * decide whether the format takes part.
 */
#include "xlsAdapter/records/conditional_format_records.h"

#include <algorithm>

#include "xlsAdapter/storage/compound_document.h"
#include "xlsAdapter/records/record_stream.h"
#include "xlsAdapter/formulas/token_array.h"
#include "xlsAdapter/xls_messages.h"

namespace {

constexpr int32_t MaxAreasPerRecord = 513;
constexpr uint16_t CondFmtOtherData = 12;  // rule count, option word and bounding area
constexpr size_t CFFixedSize = 6;

}  // namespace

// TCFRecord

TCFRecord::TCFRecord(uint16_t aId, TRecordData aData) : TRecordClass(aId, std::move(aData)) {
  // GetWord raises on a body that is too short, so reading the two lengths first also covers the
  // direct reads of bytes 0 and 1.
  Cce1 = GetWord(Data, 2);
  Cce2 = GetWord(Data, 4);
  CfType = Data[0];
  Op = Data[1];
  // This also keeps the subtractions in WalkFormulas from going below zero. Lengths 9 and 5 need a
  // body of at least 20 bytes.
  if (CFFixedSize + Cce1 + Cce2 > Data.size()) throw Exception(XlsMessages::ErrReadingRecord);
}

template <class Walk>
void TCFRecord::WalkFormulas(Walk&& walk) const {
  const size_t size = Data.size();
  // The formulas are found from the end of the body, so whatever lies between the fixed part and
  // them is passed over. A body of 40 bytes with lengths 7 and 3 gives 30-37 and 37-40. An empty
  // formula is not walked.
  const size_t formulas[][2] = {{size - Cce1 - Cce2, size - Cce2}, {size - Cce2, size}};
  try {
    for (const auto& [first, end] : formulas)
      if (end > first) walk(first, end);
  } catch (const ETokenException& e) {
    throw Exception(XlsMessages::ErrBadCondFmt, {e.Token});
  }
}

void TCFRecord::ArrangeInsertRowsAndCols(int32_t aRowPos, int32_t aRowCount, int32_t aColPos, int32_t aColCount,
                                         const TSheetInfo& SheetInfo) {
  WalkFormulas([&](size_t first, size_t end) {
    ArrangeTokensInsert(Data, first, end, aRowPos, aRowCount, 0, aColPos, aColCount, 0, SheetInfo, true);
  });
}

void TCFRecord::CheckArrangeInsert(int32_t aRowPos, int32_t aRowCount, int32_t aColPos, int32_t aColCount,
                                   const TSheetInfo& SheetInfo) const {
  WalkFormulas([&](size_t first, size_t end) {
    CheckTokensInsert(Data, first, end, aRowPos, aRowCount, aColPos, aColCount, SheetInfo, true);
  });
}

// TCFRecordList

namespace {

// Null is let through, which is why the loops over the rules test each item.
std::unique_ptr<TBaseRecord> OnlyCF(std::unique_ptr<TBaseRecord> aRecord) {
  if (aRecord && !dynamic_cast<TCFRecord*>(aRecord.get())) throw Exception(XlsMessages::ErrInternal);
  return aRecord;
}

}  // namespace

int32_t TCFRecordList::Add(std::unique_ptr<TBaseRecord> aRecord) { return TBaseRecordList::Add(OnlyCF(std::move(aRecord))); }

void TCFRecordList::Insert(int32_t Index, std::unique_ptr<TBaseRecord> aRecord) {
  TBaseRecordList::Insert(Index, OnlyCF(std::move(aRecord)));
}

void TCFRecordList::ArrangeInsertRowsAndCols(int32_t aRowPos, int32_t aRowCount, int32_t aColPos, int32_t aColCount,
                                             const TSheetInfo& SheetInfo) {
  for (int32_t i = 0; i < Count(); ++i)
    if (TCFRecord* rule = Items(i)) rule->ArrangeInsertRowsAndCols(aRowPos, aRowCount, aColPos, aColCount, SheetInfo);
}

// TCondFmt

TCondFmt::TCondFmt() : CFs(std::make_unique<TCFRecordList>()) {
  RangeValuesList = std::make_unique<TRangeValuesList>(MaxAreasPerRecord, CondFmtOtherData);
}

std::unique_ptr<TRangeEntry> TCondFmt::Create() const { return std::make_unique<TCondFmt>(); }

std::unique_ptr<TRangeEntry> TCondFmt::CloneEntry() const {
  // The cast below needs the base clone to be a TCondFmt, the type Create returns. The clone gets
  // its own copies of the rules.
  std::unique_ptr<TRangeEntry> clone = TRangeEntry::CloneEntry();
  auto& format = static_cast<TCondFmt&>(*clone);
  format.Flag = Flag;
  format.AllRange = AllRange;
  format.CFs->CopyFrom(CFs.get());
  return clone;
}

void TCondFmt::LoadFromStream(TOle2File& DataStream, TRecordHeader& RecordHeader, std::unique_ptr<TBaseRecord> First) {
  RangeValuesList->Clear();
  CFs->Clear();
  const uint16_t ruleCount = GetWord(First->Data, 0);
  Flag = GetWord(First->Data, 2);
  const TBaseRecord* record = First.get();
  size_t position = 4;
  uint8_t bounds[8];
  ReadRecordMem(record, position, sizeof bounds, bounds);
  AllRange = {GetWord(bounds, 0), GetWord(bounds, 2), GetWord(bounds, 4), GetWord(bounds, 6)};
  // The areas start at byte 12, after the rule count, the option word and eight bytes of bounds.
  RangeValuesList->Load(First.get(), 12);
  for (uint16_t i = 0; i < ruleCount; ++i) {
    std::unique_ptr<TBaseRecord> rule = LoadRecord(DataStream, RecordHeader);
    // A missing record fails the cast too, so a stream that ends early raises the same error as a
    // record of another kind.
    if (!dynamic_cast<TCFRecord*>(rule.get())) throw Exception(XlsMessages::ErrInvalidCondFmt);
    CFs->Add(std::move(rule));
  }
}

void TCondFmt::WriteBlocks(TOle2File& DataStream, int32_t n, const TXlsCellRange* CellRange) {
  // A format without areas is not written at all, and its rules go with it.
  if (n == 0) return;
  for (int32_t k = 0; k < RangeValuesList->RepeatCountR(n); ++k) {
    DataStream.WriteHeader(xlr_CONDFMT, static_cast<uint16_t>(RangeValuesList->RecordSizeR(k, n)));
    DataStream.Write16(static_cast<uint16_t>(CFs->Count()));
    DataStream.Write16(Flag);
    // Every block carries the bounds of the whole format, not those of its own areas.
    for (uint16_t value : {AllRange.R1, AllRange.R2, AllRange.C1, AllRange.C2}) DataStream.Write16(value);
    if (CellRange)
      RangeValuesList->SaveRangeToStreamR(DataStream, k, *CellRange, n);
    else
      RangeValuesList->SaveToStreamR(DataStream, k);
    // The rules must follow each block directly, since LoadFromStream reads them right after the
    // header record. With 513 areas at most in a record, 600 areas need two blocks and so two sets
    // of rules.
    CFs->SaveToStream(DataStream);
  }
}

int64_t TCondFmt::BlocksSize(int32_t n) {
  if (n == 0) return 0;
  // Must match what WriteBlocks writes: two blocks with 100 bytes of rules add 200 bytes to the
  // size of the area records.
  return RangeValuesList->TotalSizeR(n) + RangeValuesList->RepeatCountR(n) * CFs->TotalSize();
}

void TCondFmt::SaveToStream(TOle2File& DataStream) { WriteBlocks(DataStream, RangeValuesList->Count(), nullptr); }

void TCondFmt::SaveRangeToStream(TOle2File& DataStream, const TXlsCellRange& CellRange) {
  WriteBlocks(DataStream, RangeValuesList->CountRangeRecords(CellRange), &CellRange);
}

int64_t TCondFmt::TotalSize() { return BlocksSize(RangeValuesList->Count()); }

int64_t TCondFmt::TotalRangeSize(const TXlsCellRange& CellRange) {
  return BlocksSize(RangeValuesList->CountRangeRecords(CellRange));
}

void TCondFmt::ArrangeInsertRowsAndCols(int32_t aRowPos, int32_t aRowCount, int32_t aColPos, int32_t aColCount,
                                        const TSheetInfo& SheetInfo) {
  // Both tests are made before anything moves, as the shifts below change the bounds they read.
  const bool rows = AllRange.R2 >= aRowPos, cols = AllRange.C2 >= aColPos;
  if (rows || cols) RangeValuesList->ArrangeInsertRowsAndCols(aRowPos, aRowCount, aColPos, aColCount);
  auto shift = [](uint16_t& first, uint16_t& last, int32_t position, int32_t count, int32_t maximum) {
    // The start moves only when it lies at or past the position. The end comes second because the
    // moved start is its lower limit. Inserting 3 rows at 7 turns bounds 5-10 into 5-13.
    if (first >= position) IncWordClamped(first, count, maximum, position);
    IncWordClamped(last, count, maximum, first);
  };
  if (rows) shift(AllRange.R1, AllRange.R2, aRowPos, aRowCount, 0xFFFF);
  if (cols) shift(AllRange.C1, AllRange.C2, aColPos, aColCount, 0xFF);
  // Must come after both the areas and the bounds have moved. Deleting 4 rows at 8 takes the
  // bounds 5-10 to 5-6, while an area 5-10 keeps rows 5 to 7, so the end is widened to 7.
  CoverAreas();
  // Done even when the areas stay put, because the rule formulas can refer to cells elsewhere on
  // the sheet.
  CFs->ArrangeInsertRowsAndCols(aRowPos, aRowCount, aColPos, aColCount, SheetInfo);
}

// An area cut by deleted rows keeps the rows left above them, while the
// bounds' own arithmetic ends at the count taken away: bounds ending above
// their areas make a later copy inside the format miss it and are saved
// smaller than the areas. So the bounds are widened over the areas.
void TCondFmt::CoverAreas() {
  // The bounds only grow here; they are not narrowed when the areas cover less.
  for (int32_t i = 0; i < RangeValuesList->Count(); ++i) {
    const TRangeItem& area = RangeValuesList->Items(i);
    AllRange.R1 = std::min(AllRange.R1, area.FirstRow);
    AllRange.R2 = std::max(AllRange.R2, area.LastRow);
    AllRange.C1 = std::min(AllRange.C1, area.FirstCol);
    AllRange.C2 = std::max(AllRange.C2, area.LastCol);
  }
}

void TCondFmt::CheckArrangeInsert(int32_t aRowPos, int32_t aRowCount, int32_t aColPos, int32_t aColCount,
                                  const TSheetInfo& SheetInfo) const {
  // Only the rule formulas are tested, as their tokens are what can raise.
  for (int32_t i = 0; i < CFs->Count(); ++i)
    if (const TCFRecord* rule = CFs->Items(i))
      rule->CheckArrangeInsert(aRowPos, aRowCount, aColPos, aColCount, SheetInfo);
}

void TCondFmt::InsertAndCopyRowsOrCols(int32_t FirstRow, int32_t LastRow, int32_t DestRow, int32_t aCount,
                                       const TSheetInfo& SheetInfo, bool UseCols) {
  // References into AllRange let one body serve rows and columns, and they show any change the
  // base call makes to the bounds.
  uint16_t& first = UseCols ? AllRange.C1 : AllRange.R1;
  uint16_t& last = UseCols ? AllRange.C2 : AllRange.R2;
  // Tested before the base call, which may move the bounds. Rows 3 to 4 overlap bounds 4-9 but not
  // 5-9, and then no areas are copied.
  const bool overlapped = FirstRow <= last && LastRow >= first;
  TRangeEntry::InsertAndCopyRowsOrCols(FirstRow, LastRow, DestRow, aCount, SheetInfo, UseCols);
  if (!overlapped) return;
  // Taken after the base call so that they start from the current bounds. The copy works on these
  // 32-bit values, which are then stored back in the 16-bit fields.
  int32_t minimum = first, maximum = last;
  RangeValuesList->CopyRowsInclusive(FirstRow, LastRow, DestRow, aCount, minimum, maximum, UseCols);
  first = static_cast<uint16_t>(minimum);
  last = static_cast<uint16_t>(maximum);
}

void TCondFmt::DeleteRowsOrCols(int32_t aPos, int32_t aCount, const TSheetInfo& SheetInfo, bool UseCols) {
  // The areas are cut before the base call can shift anything, while aPos still fits their
  // positions.
  RangeValuesList->DeleteRows(aPos, aCount, true, UseCols);
  TRangeEntry::DeleteRowsOrCols(aPos, aCount, SheetInfo, UseCols);
}
