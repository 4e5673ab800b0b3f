#pragma once
// Cell comments.
// Each class keeps its body as read; its fields and behaviour are added with
// the code that interprets it.
#include "xlsAdapter/base_records.h"

class TNoteRecord : public TRecordClass<TNoteRecord, TBaseRowColRecord> {
 public:
  using TRecordClass::TRecordClass;
};
