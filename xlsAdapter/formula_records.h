#pragma once
// Formula cells and the records that travel with them: the shared formula,
// the array formula and the data table attached to a formula.
// Each class keeps its body as read; its fields and behaviour are added with
// the code that interprets it.
#include "xlsAdapter/base_records.h"

class TArrayRecord : public TRecordClass<TArrayRecord, TBaseRecord> {
 public:
  using TRecordClass::TRecordClass;
};

class TTableRecord : public TRecordClass<TTableRecord, TBaseRecord> {
 public:
  using TRecordClass::TRecordClass;
};

class TShrFmlaRecord : public TRecordClass<TShrFmlaRecord, TBaseRecord> {
 public:
  using TRecordClass::TRecordClass;
  // The cell it belongs to: column in the high 16 bits, row in the low ones;
  // set by the worksheet loader.
  uint32_t Key = 0;
};

// A formula owns the ARRAY and TABLE records read after it and writes them
// after itself.
class TFormulaRecord : public TRecordClass<TFormulaRecord, TCellRecord> {
 public:
  using TRecordClass::TRecordClass;

  TTableRecord* TableRecord() const { return FTableRecord.get(); }
  void SetTableRecord(std::unique_ptr<TTableRecord> value) { FTableRecord = std::move(value); }
  TArrayRecord* ArrayRecord() const { return FArrayRecord.get(); }
  void SetArrayRecord(std::unique_ptr<TArrayRecord> value) { FArrayRecord = std::move(value); }

  std::unique_ptr<TBaseRecord> DoCopyTo() const override;
  void SaveToStream(TOle2File& Workbook) override;
  int64_t TotalSize() override;
  int64_t TotalSizeNoHeaders() override;

 private:
  std::unique_ptr<TTableRecord> FTableRecord;
  std::unique_ptr<TArrayRecord> FArrayRecord;
};
