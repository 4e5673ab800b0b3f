/*
 * Copies, sizes, shifts and writes records, each a body of bytes with an optional chain of
 * CONTINUE records behind it. Saving writes the record and then its chain, and the size methods
 * walk the same links, so a change to what is written needs the same change to what is counted.
 * Row-and-column records edit their position inside the body. The cell methods at the end are
 * neutral defaults for classes that hold no value or do not join runs.
 */
#include "xlsAdapter/records/base_records.h"

#include <cassert>

#include "xlsAdapter/storage/compound_document.h"
#include "xlsAdapter/records/record_lists.h"
#include "xlsAdapter/records/record_pool.h"
#include "xlsAdapter/xls_messages.h"

// Chains can be long: they are walked in loops, never by recursion.

TBaseRecord::TBaseRecord(uint16_t aId, TRecordData&& aData) : Id(aId), Data(std::move(aData)) {
  // DataSize() narrows the length to 16 bits, so a body of 65536 bytes would be counted and
  // written as 0 long.
  if (Data.size() > 0xFFFF) throw Exception(XlsMessages::ErrTooManyEntries, {static_cast<int64_t>(Data.size()), 0xFFFF});
}

// Each step detaches the rest of the chain before the current link is deleted, so that link's
// destructor finds no Continue and does not call back in here.
void TBaseRecord::FreeContinues() {
  std::unique_ptr<TContinueRecord> next = std::move(Continue);
  while (next) next = std::move(next->Continue);
}

void CheckRecordDataSize(size_t size) {
  if (size > MaxRecordDataSize)
    throw Exception(XlsMessages::ErrTooManyEntries,
                    {static_cast<int64_t>(size), static_cast<int64_t>(MaxRecordDataSize)});
}

void TBaseRecord::AddContinue(std::unique_ptr<TContinueRecord> aContinue) {
  if (Continue) throw Exception(XlsMessages::ErrTwoContinues);
  Continue = std::move(aContinue);
}

std::unique_ptr<TBaseRecord> TBaseRecord::CreateSame(uint16_t aId, TRecordData aData) const {
  return std::make_unique<TBaseRecord>(aId, std::move(aData));
}

std::unique_ptr<TBaseRecord> TBaseRecord::DoCopyTo() const {
  // CreateSame is virtual, so the copy keeps this object's class.
  std::unique_ptr<TBaseRecord> copy = CreateSame(Id, Data);
  TBaseRecord* tail = copy.get();
  for (const TContinueRecord* c = Continue.get(); c; c = c->Continue.get()) {
    tail->Continue = std::make_unique<TContinueRecord>(c->Id, c->Data);
    tail = tail->Continue.get();
  }
  return copy;
}

void TBaseRecord::SaveRecordOnly(TOle2File& Workbook) const {
  Workbook.WriteHeader(Id, DataSize());
  if (!Data.empty()) Workbook.Write(Data, Data.size());
}

void TBaseRecord::SaveContinues(TOle2File& Workbook) const {
  for (const TContinueRecord* c = Continue.get(); c; c = c->Continue.get()) c->SaveRecordOnly(Workbook);
}

void TBaseRecord::SaveToStream(TOle2File& Workbook) {
  SaveRecordOnly(Workbook);
  SaveContinues(Workbook);
}

// Each record adds 4 header bytes: a body of 10 with one CONTINUE of 6 gives 14 + 10 = 24, or 16
// without headers.
int64_t TBaseRecord::TotalSize() {
  int64_t size = 4 + DataSize();
  for (const TContinueRecord* c = Continue.get(); c; c = c->Continue.get()) size += 4 + c->DataSize();
  return size;
}

int64_t TBaseRecord::TotalSizeNoHeaders() {
  int64_t size = DataSize();
  for (const TContinueRecord* c = Continue.get(); c; c = c->Continue.get()) size += c->DataSize();
  return size;
}

void TIgnoreRecord::SaveToStream(TOle2File&) {}

std::unique_ptr<TSubListRecord> TSubListRecord::CreateAndAssign(TBaseRecordList* aSubList) {
  auto record = std::make_unique<TSubListRecord>(0, TRecordData());
  record->FSubList = aSubList;
  return record;
}

// The copy refers to the same list, which neither record owns.
std::unique_ptr<TBaseRecord> TSubListRecord::DoCopyTo() const { return CreateAndAssign(FSubList); }

void TSubListRecord::SaveToStream(TOle2File& Workbook) {
  if (FSubList) FSubList->SaveToStream(Workbook);
}

TBaseRowColRecord::TBaseRowColRecord(uint16_t aId, TRecordData&& aData) : TBaseRecord(aId, std::move(aData)) {
  FKind = TRecordKind::RowCol;
  CheckSize();
}

void TBaseRowColRecord::CheckSize() const {
  if (Data.size() < 4) throw Exception(XlsMessages::ErrInvalidRecordId, {static_cast<int>(Id)});
}

void TBaseRowColRecord::MoveBy(int32_t rowDelta, int32_t colDelta) {
  // Only a field that moves is checked: a damaged column read from a file
  // must not stop rows from moving halfway through a sheet.
  uint16_t row = Row(), column = Column();
  if (rowDelta != 0) IncWordRef(row, rowDelta, 0xFFFF);
  if (colDelta != 0) IncWordRef(column, colDelta, 0xFF);
  // Both sums were made on local copies, so a column that fails its check leaves the stored row
  // unchanged too.
  SetRow(row);
  SetColumn(column);
  assert(Row() == row && Column() == column);
}

void TBaseRowColRecord::ArrangeInsertRowsAndCols(int32_t aRowPos, int32_t aRowCount, int32_t aColPos,
                                                 int32_t aColCount, const TSheetInfo& SheetInfo) {
  // Data is public and may have been replaced since the constructor checked it.
  CheckSize();
  if (SheetInfo.InsSheet < 0 || SheetInfo.FormulaSheet != SheetInfo.InsSheet) return;
  // Inserting 2 rows at row 5 moves row 7 to 9 and leaves row 4; a count of 0 makes MoveBy skip
  // that field and its check.
  MoveBy(Row() >= aRowPos ? aRowCount : 0, Column() >= aColPos ? aColCount : 0);
}

void TBaseRowColRecord::ArrangeCopyRowsAndCols(int32_t RowOffset, int32_t ColOffset) {
  CheckSize();
  MoveBy(RowOffset, ColOffset);
}

int64_t TBaseRowColRecord::FixTotalSize(bool) { return TotalSize(); }

Variant TCellRecord::GetValue() { return Variant(); }

void TCellRecord::SetValue(const Variant&) {}

bool TCellRecord::CanJoinNext(TCellRecord*, int32_t) { return false; }

void TCellRecord::SaveFirstMul(TOle2File& Workbook, uint16_t) { SaveToStream(Workbook); }

void TCellRecord::SaveMidMul(TOle2File&) {}

void TCellRecord::SaveLastMul(TOle2File&) {}

int64_t TCellRecord::TotalSizeFirst() { return TotalSize(); }

int64_t TCellRecord::TotalSizeMid() { return TotalSize(); }

int64_t TCellRecord::TotalSizeLast() { return TotalSize(); }
