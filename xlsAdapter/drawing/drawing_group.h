#pragma once
// The workbook's drawing group: the drawing group container read from and
// written to MSODRAWINGGROUP records, with the drawing group atom that hands
// out drawing and shape ids and the picture store shared by every sheet.
#include <cstdint>
#include <memory>

#include "platform/rtl/object.h"
#include "xlsAdapter/records/base_records.h"
#include "xlsAdapter/drawing/escher_caches.h"

class TOle2File;
class TEscherContainerRecord;

class TDrawingGroup : public TObject {
 public:
  TDrawingGroup();
  ~TDrawingGroup() override;

  void Clear();
  // Loads the tree from First (an MSODRAWINGGROUP record) and the records of
  // that kind that follow it; RecordHeader then holds the next header.
  void LoadFromStream(TOle2File& DataStream, TRecordHeader& RecordHeader, std::unique_ptr<TBaseRecord> First);
  void SaveToStream(TOle2File& DataStream);
  // Bytes SaveToStream writes: BIFF headers and drawing bytes.
  int64_t TotalSize();
  // Builds the container, group atom, picture store, default properties and
  // split menu colours that are missing.
  void EnsureDwgGroup();
  TEscherDwgGroupCache* RecordCache() { return &FRecordCache; }
  TEscherContainerRecord* DggContainer() const { return FDggContainer.get(); }

 private:
  TEscherDwgGroupCache FRecordCache;  // outlives the tree, whose records clear it
  std::unique_ptr<TEscherContainerRecord> FDggContainer;
};
