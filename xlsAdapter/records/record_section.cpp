/*
 * Frees and measures a section's bounds; measuring raises unless both are loaded, and a cell range
 * leaves the size unchanged.
 */
#include "xlsAdapter/records/record_section.h"

#include "xlsAdapter/xls_messages.h"

void TBaseSection::Clear() {
  FBOF.reset();
  FEOF.reset();
}

void TBaseSection::CheckLoaded() const {
  if (!FBOF || !FEOF) throw Exception(XlsMessages::ErrSectionNotLoaded);
}

int64_t TBaseSection::TotalSize() {
  CheckLoaded();
  return FEOF->TotalSize() + FBOF->TotalSize();
}

int64_t TBaseSection::TotalRangeSize(int32_t, const TXlsCellRange&) { return TotalSize(); }
