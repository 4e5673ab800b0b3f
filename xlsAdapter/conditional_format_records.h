#pragma once
// Conditional formats.
// Each class keeps its body as read; its fields and behaviour are added with
// the code that interprets it.
#include "xlsAdapter/base_records.h"

class TCondFmtRecord : public TRecordClass<TCondFmtRecord, TBaseRecord> {
 public:
  using TRecordClass::TRecordClass;
};

class TCFRecord : public TRecordClass<TCFRecord, TBaseRecord> {
 public:
  using TRecordClass::TRecordClass;
};
