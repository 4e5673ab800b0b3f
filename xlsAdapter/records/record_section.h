#pragma once
// The base of every section of the workbook stream (the globals and each
// sheet): a BOF record, the section's contents and an EOF record, loaded
// and saved as one unit.
#include <cstdint>
#include <memory>

#include "platform/rtl/object.h"
#include "xlsAdapter/interface_types.h"
#include "xlsAdapter/records/other_records.h"

class TSST;

class TBaseSection : public TObject {
 public:
  TBaseSection() = default;
  TBaseSection(const TBaseSection&) = delete;
  TBaseSection& operator=(const TBaseSection&) = delete;
  ~TBaseSection() override { TBaseSection::Clear(); }

  // Frees the BOF and EOF records.
  virtual void Clear();
  // The bounds' bytes; a descendant adds its contents. A section that was
  // never loaded raises "A section of the workbook is not loaded".
  virtual int64_t TotalSize();
  virtual int64_t TotalRangeSize(int32_t SheetIndex, const TXlsCellRange& CellRange);
  // First is the section's BOF record, already read; RecordHeader holds the
  // header of the record after it.
  virtual void LoadFromStream(TOle2File& DataStream, TRecordHeader& RecordHeader, std::unique_ptr<TBOFRecord> First,
                              TSST* SST) = 0;
  virtual void SaveToStream(TOle2File& DataStream) = 0;
  virtual void SaveRangeToStream(TOle2File& DataStream, int32_t SheetIndex, const TXlsCellRange& CellRange) = 0;

 protected:
  // Raises "A section of the workbook is not loaded" without both bounds.
  void CheckLoaded() const;

  std::unique_ptr<TBOFRecord> FBOF;
  std::unique_ptr<TEOFRecord> FEOF;
};
