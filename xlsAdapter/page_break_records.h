#pragma once
// Page breaks.
// Each class keeps its body as read; its fields and behaviour are added with
// the code that interprets it.
#include "xlsAdapter/base_records.h"

class THPageBreakRecord : public TRecordClass<THPageBreakRecord, TBaseRecord> {
 public:
  using TRecordClass::TRecordClass;
};

class TVPageBreakRecord : public TRecordClass<TVPageBreakRecord, TBaseRecord> {
 public:
  using TRecordClass::TRecordClass;
};
