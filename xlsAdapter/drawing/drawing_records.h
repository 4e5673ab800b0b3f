#pragma once
// The records that carry drawing data.
// Each class keeps its body as read; its fields and behaviour are added with
// the code that interprets it.
#include "xlsAdapter/records/base_records.h"

class TXlsEscherRecord : public TRecordClass<TXlsEscherRecord, TBaseRecord> {
 public:
  using TRecordClass::TRecordClass;
};

class TDrawingGroupRecord : public TRecordClass<TDrawingGroupRecord, TXlsEscherRecord> {
 public:
  using TRecordClass::TRecordClass;
};

class TDrawingRecord : public TRecordClass<TDrawingRecord, TXlsEscherRecord, TRecordKind::Drawing> {
 public:
  using TRecordClass::TRecordClass;
};
