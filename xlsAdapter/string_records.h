#pragma once
// The shared string table and the text cell records.
// Each class keeps its body as read; its fields and behaviour are added with
// the code that interprets it.
#include "xlsAdapter/base_records.h"

class TSSTRecord : public TRecordClass<TSSTRecord, TBaseRecord> {
 public:
  using TRecordClass::TRecordClass;
};

class TLabelSSTRecord : public TRecordClass<TLabelSSTRecord, TCellRecord> {
 public:
  using TRecordClass::TRecordClass;
};

class TLabelRecord : public TRecordClass<TLabelRecord, TCellRecord> {
 public:
  using TRecordClass::TRecordClass;
};

class TRStringRecord : public TRecordClass<TRStringRecord, TCellRecord> {
 public:
  using TRecordClass::TRecordClass;
};
