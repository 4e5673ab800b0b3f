#pragma once
// The chart substream (BOF to EOF) that follows the OBJ record of a chart
// drawn on a worksheet, kept record by record; only the formulas of its
// linked-data records follow moved rows, columns and sheets.
#include <cstdint>
#include <memory>

#include "platform/rtl/object.h"
#include "xlsAdapter/records/chart_records.h"
#include "xlsAdapter/records/other_records.h"

class TSST;

class TEmbeddedChart : public TObject {
 public:
  TEmbeddedChart();
  ~TEmbeddedChart() override;

  // The CONTINUE records that followed the EOF (further drawing bytes).
  std::unique_ptr<TBaseRecord> RemainingData;

  // Reads up to and including the EOF; a nested BOF raises "Error reading
  // Excel records. File invalid". Text cells join the shared string table.
  void LoadFromStream(TOle2File& DataStream, TRecordHeader& RecordHeader, std::unique_ptr<TBOFRecord> First,
                      TSST* SST);
  // "A section of the workbook is not loaded" without BOF or EOF.
  void SaveToStream(TOle2File& DataStream);
  int64_t TotalSize();
  // Without the remaining data.
  std::unique_ptr<TEmbeddedChart> CopyTo() const;

  void ArrangeInsertRowsAndCols(int32_t aRowPos, int32_t aRowCount, int32_t aColPos, int32_t aColCount,
                                const TSheetInfo& SheetInfo) {
    FChartRecords.ArrangeInsertRowsAndCols(aRowPos, aRowCount, aColPos, aColCount, SheetInfo);
  }
  void ArrangeCopyRowsAndCols(int32_t RowOffset, int32_t ColOffset) {
    FChartRecords.ArrangeCopyRowsAndCols(RowOffset, ColOffset);
  }
  void ArrangeCopySheet(const TSheetInfo& SheetInfo) { FChartRecords.ArrangeCopySheet(SheetInfo); }
  // Raises what ArrangeInsertRowsAndCols would raise; changes nothing.
  void CheckArrangeInsert(int32_t aRowPos, int32_t aRowCount, int32_t aColPos, int32_t aColCount,
                          const TSheetInfo& SheetInfo) const {
    FChartRecords.CheckArrangeInsert(aRowPos, aRowCount, aColPos, aColCount, SheetInfo);
  }
  void CheckArrangeCopySheet(const TSheetInfo& SheetInfo) const { FChartRecords.CheckArrangeCopySheet(SheetInfo); }

 private:
  void CheckLoaded() const;

  std::unique_ptr<TBOFRecord> FBOF;
  std::unique_ptr<TEOFRecord> FEOF;
  TChartRecordList FChartRecords;
};
