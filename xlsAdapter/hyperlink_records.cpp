/*
 * Keeps a hyperlink and its optional screen tip together, so that copying, saving and sizing a
 * link take in the tip as well.
 */
#include "xlsAdapter/hyperlink_records.h"

std::unique_ptr<TBaseRecord> THLinkRecord::DoCopyTo() const {
  std::unique_ptr<TBaseRecord> copy = TRecordClass::DoCopyTo();
  // The tip is copied too, because each link owns its own.
  if (FHint)
    static_cast<THLinkRecord*>(copy.get())
        ->AddHint(std::unique_ptr<TScreenTipRecord>(static_cast<TScreenTipRecord*>(FHint->DoCopyTo().release())));
  return copy;
}

void THLinkRecord::SaveToStream(TOle2File& Workbook) {
  TRecordClass::SaveToStream(Workbook);
  if (FHint) FHint->SaveToStream(Workbook);
}

int64_t THLinkRecord::TotalSize() { return TRecordClass::TotalSize() + (FHint ? FHint->TotalSize() : 0); }

int64_t THLinkRecord::TotalSizeNoHeaders() {
  return TRecordClass::TotalSizeNoHeaders() + (FHint ? FHint->TotalSizeNoHeaders() : 0);
}
