/*
 * Keeps a chart's records in reading order, with the BOF and EOF held apart from the list between
 * them. Loading fills all three, saving and sizing go through BOF, list and EOF in that order, and
 * a copy duplicates each of them.
 */
#include "xlsAdapter/drawing/embedded_chart.h"

#include "xlsAdapter/storage/compound_document.h"
#include "xlsAdapter/records/record_stream.h"
#include "xlsAdapter/strings/string_records.h"
#include "xlsAdapter/xls_messages.h"

TEmbeddedChart::TEmbeddedChart() = default;

TEmbeddedChart::~TEmbeddedChart() = default;

void TEmbeddedChart::LoadFromStream(TOle2File& DataStream, TRecordHeader& RecordHeader,
                                    std::unique_ptr<TBOFRecord> First, TSST* SST) {
  FChartRecords.Clear();
  // Cleared first and set only when the end is reached, so after a failed load CheckLoaded refuses
  // to save or size the chart.
  FEOF.reset();
  RemainingData.reset();
  while (!FEOF) {
    std::unique_ptr<TBaseRecord> record = LoadRecord(DataStream, RecordHeader);
    if (dynamic_cast<TBOFRecord*>(record.get())) throw Exception(XlsMessages::ErrExcelInvalid);
    // Records of this kind are dropped and so are not written back on saving.
    if (dynamic_cast<TIgnoreRecord*>(record.get())) continue;
    if (auto* eof = dynamic_cast<TEOFRecord*>(record.get())) {
      // Taken off the EOF before it is stored, leaving the drawing bytes to whoever reads
      // RemainingData.
      RemainingData = std::move(eof->Continue);
      FEOF.reset(static_cast<TEOFRecord*>(record.release()));
      break;
    }
    if (auto* label = dynamic_cast<TLabelSSTRecord*>(record.get()); label && SST) label->AttachToSST(SST);
    FChartRecords.Add(std::move(record));
  }
  FBOF = std::move(First);
}

void TEmbeddedChart::CheckLoaded() const {
  if (!FBOF || !FEOF) throw Exception(XlsMessages::ErrSectionNotLoaded);
}

void TEmbeddedChart::SaveToStream(TOle2File& DataStream) {
  CheckLoaded();
  FBOF->SaveToStream(DataStream);
  FChartRecords.SaveToStream(DataStream);
  FEOF->SaveToStream(DataStream);
}

int64_t TEmbeddedChart::TotalSize() {
  CheckLoaded();
  return FBOF->TotalSize() + FChartRecords.TotalSize() + FEOF->TotalSize();
}

std::unique_ptr<TEmbeddedChart> TEmbeddedChart::CopyTo() const {
  auto copy = std::make_unique<TEmbeddedChart>();
  copy->FBOF.reset(static_cast<TBOFRecord*>(TBaseRecord::CopyTo(FBOF.get()).release()));
  copy->FEOF.reset(static_cast<TEOFRecord*>(TBaseRecord::CopyTo(FEOF.get()).release()));
  copy->FChartRecords.CopyFrom(&FChartRecords);
  return copy;
}
