/*
 * Carries the attached array and table records along when a formula is copied, saved or measured.
 * Saving and both size totals must cover the same records, or the sizes no longer match what is
 * written.
 */
#include "xlsAdapter/formula_records.h"

namespace {

template <class Record>
std::unique_ptr<Record> CopyAttached(const Record* record) {
  // The cast relies on DoCopyTo returning the record's own class; release passes ownership to the
  // typed pointer, and null stays null.
  return record ? std::unique_ptr<Record>(static_cast<Record*>(record->DoCopyTo().release())) : nullptr;
}

}  // namespace

std::unique_ptr<TBaseRecord> TFormulaRecord::DoCopyTo() const {
  std::unique_ptr<TBaseRecord> copy = TRecordClass::DoCopyTo();
  auto* formula = static_cast<TFormulaRecord*>(copy.get());
  formula->SetTableRecord(CopyAttached(TableRecord()));
  formula->SetArrayRecord(CopyAttached(ArrayRecord()));
  return copy;
}

void TFormulaRecord::SaveToStream(TOle2File& Workbook) {
  TRecordClass::SaveToStream(Workbook);
  if (FArrayRecord) FArrayRecord->SaveToStream(Workbook);
  if (FTableRecord) FTableRecord->SaveToStream(Workbook);
}

int64_t TFormulaRecord::TotalSize() {
  return TRecordClass::TotalSize() + (FArrayRecord ? FArrayRecord->TotalSize() : 0) +
         (FTableRecord ? FTableRecord->TotalSize() : 0);
}

int64_t TFormulaRecord::TotalSizeNoHeaders() {
  return TRecordClass::TotalSizeNoHeaders() + (FArrayRecord ? FArrayRecord->TotalSizeNoHeaders() : 0) +
         (FTableRecord ? FTableRecord->TotalSizeNoHeaders() : 0);
}
