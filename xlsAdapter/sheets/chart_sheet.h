#pragma once
// A chart sheet: its records kept in stream order and written back unchanged;
// only the references of its linked-data records follow moved rows, columns
// and sheets. A chart drawn on a worksheet is not a sheet: its drawing object
// keeps it as a TEmbeddedChart (drawing/embedded_chart.h), which has no
// window or print settings and no globals to give.
#include <cstdint>
#include <memory>

#include "xlsAdapter/records/chart_records.h"
#include "xlsAdapter/sheets/sheet.h"

class TRazChart : public TSheet {
 public:
  explicit TRazChart(TSheetGlobals* aWorkbookGlobals);
  ~TRazChart() override;

  // The CONTINUE records that followed the section's EOF, written back after
  // it; nil when none did.
  std::unique_ptr<TBaseRecord> RemainingData;

  void Clear() override;
  int64_t TotalSize() override;
  int64_t TotalRangeSize(int32_t, const TXlsCellRange&) override { return TotalSize(); }
  // Reads up to and including the EOF. Records inside BEGIN ... END blocks
  // are kept but never cached.
  void LoadFromStream(TOle2File& DataStream, TRecordHeader& RecordHeader, std::unique_ptr<TBOFRecord> First,
                      TSST* SST) override;
  // BOF, the records, CODENAME, EOF, then the remaining data.
  void SaveToStream(TOle2File& DataStream) override;
  void SaveRangeToStream(TOle2File& DataStream, int32_t, const TXlsCellRange&) override { SaveToStream(DataStream); }

  void RelinkCachedRecords() override;
  void SetHeaderFooterText(TPageHeaderFooterRecord* aRecord, const String& Text) override {
    SetRecordText(FChartRecords, aRecord, Text);
  }
  // Appends an SCL record of 100% and caches it.
  void AddZoomRecord() override;
  // A copy without remaining data and without code name.
  std::unique_ptr<TSheet> DoCopyTo() const override;

  void InsertAndCopyRowsAndCols(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t,
                                const TSheetInfo&, bool) override {}
  void DeleteRowsAndCols(uint16_t, uint16_t, uint16_t, uint16_t, const TSheetInfo&) override {}
  void ArrangeInsertRowsAndCols(int32_t InsRowPos, int32_t InsRowCount, int32_t InsColPos, int32_t InsColCount,
                                const TSheetInfo& SheetInfo) override {
    FChartRecords.ArrangeInsertRowsAndCols(InsRowPos, InsRowCount, InsColPos, InsColCount, SheetInfo);
  }
  void CheckArrangeInsert(int32_t InsRowPos, int32_t InsRowCount, int32_t InsColPos, int32_t InsColCount,
                          const TSheetInfo& SheetInfo, const TXlsCellRange*) const override {
    // Rows and columns of the chart sheet itself move nothing.
    if (SheetInfo.FormulaSheet == SheetInfo.InsSheet) return;
    FChartRecords.CheckArrangeInsert(InsRowPos, InsRowCount, InsColPos, InsColCount, SheetInfo);
  }
  void ArrangeCopySheet(const TSheetInfo& SheetInfo) override { FChartRecords.ArrangeCopySheet(SheetInfo); }
  void CheckArrangeCopySheet(const TSheetInfo& SheetInfo) const override {
    FChartRecords.CheckArrangeCopySheet(SheetInfo);
  }
  // The chart was copied to another place together with its drawing object.
  void ArrangeCopyRowsAndCols(int32_t RowOffset, int32_t ColOffset) {
    FChartRecords.ArrangeCopyRowsAndCols(RowOffset, ColOffset);
  }

  TChartRecordList& ChartRecords() { return FChartRecords; }

 protected:
  std::unique_ptr<TSheet> CreateSame(TSheetGlobals* aWorkbookGlobals) const override {
    return std::make_unique<TRazChart>(aWorkbookGlobals);
  }

 private:
  TChartRecordList FChartRecords;
};
