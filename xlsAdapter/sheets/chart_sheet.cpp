#include "xlsAdapter/sheets/chart_sheet.h"

#include "xlsAdapter/storage/compound_document.h"
#include "xlsAdapter/records/record_stream.h"
#include "xlsAdapter/sheets/sheet_settings.h"

TRazChart::TRazChart(TSheetGlobals* aWorkbookGlobals) : TSheet(aWorkbookGlobals) { FPrintRecords = &FChartRecords; }

TRazChart::~TRazChart() { TRazChart::Clear(); }

void TRazChart::Clear() {
  TSheet::Clear();
  FChartRecords.Clear();
  RemainingData.reset();
}

int64_t TRazChart::TotalSize() {
  return TSheet::TotalSize() + FChartRecords.TotalSize() + (RemainingData ? RemainingData->TotalSize() : 0);
}

void TRazChart::LoadFromStream(TOle2File& DataStream, TRecordHeader& RecordHeader, std::unique_ptr<TBOFRecord> First,
                               TSST* SST) {
  Clear();
  // Nesting is counted, not recursed into, so a damaged file cannot exhaust
  // the stack; an END outside every block does not end the section, and an
  // EOF ends it even inside a block, so reading never runs on into the next
  // sheet.
  int32_t depth = 0;
  for (;;) {
    std::unique_ptr<TBaseRecord> record = LoadRecord(DataStream, RecordHeader);
    if (depth == 0) CacheRecordPointer(record.get());
    if (record->Id == xlr_EOF && record->Continue) RemainingData = std::move(record->Continue);
    const uint16_t id = record->Id;
    if (!TakeSectionRecord(record, SST)) FChartRecords.Add(std::move(record));
    if (id == xlr_EOF) break;
    if (id == xlr_CHARTBEGIN) ++depth;
    if (id == xlr_CHARTEND && depth > 0) --depth;
  }
  FBOF = std::move(First);
}

// Embedded charts are sections of their own kind that hand what follows their
// EOF to their drawing object; here it belongs to no other part of the
// workbook, so the sheet writes it back after its EOF instead of losing it.
void TRazChart::SaveToStream(TOle2File& DataStream) {
  SaveSection(DataStream, FChartRecords);
  if (RemainingData) RemainingData->SaveToStream(DataStream);
}

void TRazChart::RelinkCachedRecords() {
  ClearCachedRecords();
  int32_t depth = 0;
  for (int32_t i = 0; i < FChartRecords.Count(); ++i) {
    TBaseRecord* record = FChartRecords.Items(i);
    if (!record) continue;
    if (depth == 0) CacheRecordPointer(record);
    if (record->Id == xlr_CHARTBEGIN) ++depth;
    if (record->Id == xlr_CHARTEND && depth > 0) --depth;
  }
}

void TRazChart::AddZoomRecord() { TSheetSettings::AppendZoomRecord(*this, FChartRecords); }

std::unique_ptr<TSheet> TRazChart::DoCopyTo() const {
  std::unique_ptr<TSheet> result = TSheet::DoCopyTo();
  auto& copy = static_cast<TRazChart&>(*result);
  copy.FChartRecords.CopyFrom(&FChartRecords);
  copy.RelinkCachedRecords();
  return result;
}
