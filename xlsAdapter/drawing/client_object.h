#pragma once
// What a shape is to the spreadsheet: the OBJ record behind a client data
// atom (picture, comment, drop-down, chart, OLE object ...), with the chart
// substream or picture data record that may follow it.
#include <cstdint>
#include <memory>

#include "xlsAdapter/drawing/base_client_data.h"
#include "xlsAdapter/drawing/embedded_chart.h"
#include "xlsAdapter/records/other_records.h"

class ZUvObj : public TBaseClientData {
 public:
  ZUvObj();
  ~ZUvObj() override;
  // New objects from the engine's templates; each takes the id MaxId + 1
  // and raises MaxId.
  static std::unique_ptr<ZUvObj> CreateEmptyImg(uint16_t& MaxId);
  static std::unique_ptr<ZUvObj> CreateEmptyNote(uint16_t& MaxId);
  static std::unique_ptr<ZUvObj> CreateEmptyAutoFilter(uint16_t& MaxId);

  // The OBJ has a picture-formula sub-record: an embedded OLE object.
  bool HasPictFmla = false;

  TObjRecord* ObjRecord() const { return FObjRecord.get(); }
  TEmbeddedChart* Chart() const { return FChart.get(); }
  TBaseRecord* ImData() const { return FImData.get(); }
  // An autofilter drop-down button as the engine makes them.
  bool IsAutoFilter() const;
  // A cell comment's box: common object data of the comment type.
  bool IsComment() const;

  // The object id of the common object data; 0 without OBJ record.
  uint16_t GetId() const override;
  void SetId(uint16_t aId) override;
  // "Too many entries ..." when no id is left.
  void ArrangeId(uint16_t& MaxId) override;
  void Clear() override;
  // An OLE object raises "Can't copy OLE objects embedded on a sheet".
  std::unique_ptr<TBaseClientData> CopyTo() const override;
  void LoadFromStream(TOle2File& DataStream, TRecordHeader& RecordHeader, std::unique_ptr<TBaseRecord> First,
                      TSST* SST) override;
  // OBJ, picture data, chart; without OBJ "Error reading Excel records. File invalid".
  void SaveToStream(TOle2File& DataStream) override;
  int64_t TotalSize() override;
  void ArrangeCopyRowsAndCols(int32_t RowOffset, int32_t ColOffset) override;
  void ArrangeInsertRowsAndCols(int32_t aRowPos, int32_t aRowCount, int32_t aColPos, int32_t aColCount,
                                const TSheetInfo& SheetInfo) override;
  void ArrangeCopySheet(const TSheetInfo& SheetInfo) override;

 private:
  static std::unique_ptr<ZUvObj> FromTemplate(const TRecordData& aTemplate, uint16_t& MaxId);
  // Walks the sub-records; the CONTINUE records that carry drawing bytes
  // become remaining data.
  void ReadSubRecords();
  TObjRecord& Record() const;

  std::unique_ptr<TObjRecord> FObjRecord;
  std::unique_ptr<TEmbeddedChart> FChart;
  std::unique_ptr<TBaseRecord> FImData;
};
