#pragma once
// Column information.
// Each class keeps its body as read; its fields and behaviour are added with
// the code that interprets it.
#include "xlsAdapter/base_records.h"

class TColInfoRecord : public TRecordClass<TColInfoRecord, TBaseRecord> {
 public:
  using TRecordClass::TRecordClass;
};
