#pragma once
// Hyperlinks and their screen tips.
// Each class keeps its body as read; its fields and behaviour are added with
// the code that interprets it.
#include "xlsAdapter/base_records.h"

class TScreenTipRecord : public TRecordClass<TScreenTipRecord, TBaseRecord> {
 public:
  using TRecordClass::TRecordClass;
};

// A hyperlink owns the screen tip read after it and writes it after itself.
class THLinkRecord : public TRecordClass<THLinkRecord, TBaseRecord> {
 public:
  using TRecordClass::TRecordClass;

  TScreenTipRecord* Hint() const { return FHint.get(); }
  // Replaces (and frees) any tip the link had.
  void AddHint(std::unique_ptr<TScreenTipRecord> aHint) { FHint = std::move(aHint); }

  std::unique_ptr<TBaseRecord> DoCopyTo() const override;
  void SaveToStream(TOle2File& Workbook) override;
  int64_t TotalSize() override;
  int64_t TotalSizeNoHeaders() override;

 private:
  std::unique_ptr<TScreenTipRecord> FHint;
};
