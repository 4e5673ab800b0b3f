#pragma once
// The data behind a client data or client text box atom: BIFF records (OBJ,
// TXO and what follows them) written right after the atom's drawing bytes.
#include <cstdint>
#include <memory>

#include "platform/rtl/object.h"
#include "xlsAdapter/records/record_bytes.h"

class TOle2File;
class TBaseRecord;
class TSST;

class TBaseClientData : public TObject {
 public:
  // CONTINUE records found after the object's own data; they carry further
  // drawing bytes.
  std::unique_ptr<TBaseRecord> RemainingData;

  ~TBaseClientData() override;

  virtual uint16_t GetId() const { return 0; }
  virtual void SetId(uint16_t) {}
  // Takes the next free object id (MaxId + 1) and raises MaxId.
  virtual void ArrangeId(uint16_t&) {}
  // Frees the records held, remaining data included.
  virtual void Clear() = 0;
  virtual std::unique_ptr<TBaseClientData> CopyTo() const = 0;
  // Takes First (the OBJ or TXO record just read) and may read the records
  // that belong to it; RecordHeader then holds the next header.
  virtual void LoadFromStream(TOle2File& DataStream, TRecordHeader& RecordHeader, std::unique_ptr<TBaseRecord> First,
                              TSST* SST) = 0;
  virtual void SaveToStream(TOle2File& DataStream) = 0;
  virtual int64_t TotalSize() = 0;
  virtual void ArrangeCopyRowsAndCols(int32_t, int32_t) {}
  virtual void ArrangeInsertRowsAndCols(int32_t aRowPos, int32_t aRowCount, int32_t aColPos, int32_t aColCount,
                                        const TSheetInfo& SheetInfo) = 0;
  virtual void ArrangeCopySheet(const TSheetInfo& SheetInfo) = 0;
};
