#pragma once
// Defined names.
// Each class keeps its body as read; its fields and behaviour are added with
// the code that interprets it.
#include "xlsAdapter/base_records.h"

class TNameRecord : public TRecordClass<TNameRecord, TBaseRecord> {
 public:
  using TRecordClass::TRecordClass;
};
