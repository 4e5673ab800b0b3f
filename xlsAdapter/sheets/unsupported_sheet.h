#pragma once
// A sheet of a kind the engine does not model (macro sheets, dialog sheets
// and any other): its records kept in stream order and written back
// unchanged; structure changes elsewhere leave it alone.
#include <cstdint>
#include <memory>

#include "xlsAdapter/sheets/sheet.h"

// The records of such a sheet.
class TSheetRecordList : public TBaseRecordList {};

class TRazUnsupportedSheet : public TSheet {
 public:
  explicit TRazUnsupportedSheet(TSheetGlobals* aWorkbookGlobals);
  ~TRazUnsupportedSheet() override;

  void Clear() override;
  int64_t TotalSize() override;
  int64_t TotalRangeSize(int32_t, const TXlsCellRange&) override { return TotalSize(); }
  void LoadFromStream(TOle2File& DataStream, TRecordHeader& RecordHeader, std::unique_ptr<TBOFRecord> First,
                      TSST* SST) override;
  void SaveToStream(TOle2File& DataStream) override;
  void SaveRangeToStream(TOle2File& DataStream, int32_t, const TXlsCellRange&) override { SaveToStream(DataStream); }

  void RelinkCachedRecords() override;
  void SetHeaderFooterText(TPageHeaderFooterRecord* aRecord, const String& Text) override {
    SetRecordText(FSheetRecords, aRecord, Text);
  }
  void AddZoomRecord() override {}
  std::unique_ptr<TSheet> DoCopyTo() const override;

  void InsertAndCopyRowsAndCols(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t,
                                const TSheetInfo&, bool) override {}
  void DeleteRowsAndCols(uint16_t, uint16_t, uint16_t, uint16_t, const TSheetInfo&) override {}
  void ArrangeInsertRowsAndCols(int32_t, int32_t, int32_t, int32_t, const TSheetInfo&) override {}

  TSheetRecordList& SheetRecords() { return FSheetRecords; }

 protected:
  std::unique_ptr<TSheet> CreateSame(TSheetGlobals* aWorkbookGlobals) const override {
    return std::make_unique<TRazUnsupportedSheet>(aWorkbookGlobals);
  }

 private:
  TSheetRecordList FSheetRecords;
};
