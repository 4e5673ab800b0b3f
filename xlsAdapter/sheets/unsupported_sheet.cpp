/*
 * Loads, saves and copies a sheet section as one flat record list, while the base sheet caches
 * pointers to the records it knows.
 */
#include "xlsAdapter/sheets/unsupported_sheet.h"

#include "xlsAdapter/storage/compound_document.h"
#include "xlsAdapter/records/record_stream.h"

TRazUnsupportedSheet::TRazUnsupportedSheet(TSheetGlobals* aWorkbookGlobals) : TSheet(aWorkbookGlobals) {
  // Lets TSheetSettings add and delete print records directly in this sheet's only list.
  FPrintRecords = &FSheetRecords;
}

TRazUnsupportedSheet::~TRazUnsupportedSheet() { TRazUnsupportedSheet::Clear(); }

void TRazUnsupportedSheet::Clear() {
  TSheet::Clear();
  FSheetRecords.Clear();
}

int64_t TRazUnsupportedSheet::TotalSize() { return TSheet::TotalSize() + FSheetRecords.TotalSize(); }

void TRazUnsupportedSheet::LoadFromStream(TOle2File& DataStream, TRecordHeader& RecordHeader,
                                          std::unique_ptr<TBOFRecord> First, TSST* SST) {
  Clear();
  uint16_t id;
  do {
    // Kept because LoadRecord moves RecordHeader on to the next record; the loop must end after
    // the EOF record itself has been handled.
    id = RecordHeader.Id;
    std::unique_ptr<TBaseRecord> record = LoadRecord(DataStream, RecordHeader);
    CacheRecordPointer(record.get());
    if (!TakeSectionRecord(record, SST)) FSheetRecords.Add(std::move(record));
  } while (id != xlr_EOF);
  FBOF = std::move(First);
}

void TRazUnsupportedSheet::SaveToStream(TOle2File& DataStream) { SaveSection(DataStream, FSheetRecords); }

void TRazUnsupportedSheet::RelinkCachedRecords() {
  ClearCachedRecords();
  CacheRecordPointers(FSheetRecords);
}

std::unique_ptr<TSheet> TRazUnsupportedSheet::DoCopyTo() const {
  std::unique_ptr<TSheet> result = TSheet::DoCopyTo();
  auto& copy = static_cast<TRazUnsupportedSheet&>(*result);
  copy.FSheetRecords.CopyFrom(&FSheetRecords);
  // The copy's cached pointers must name its own records, not those of the source.
  copy.RelinkCachedRecords();
  return result;
}
