#pragma once
// Merged cell ranges.
// Each class keeps its body as read; its fields and behaviour are added with
// the code that interprets it.
#include "xlsAdapter/base_records.h"
#include "xlsAdapter/other_records.h"

class TCellMergingRecord : public TRecordClass<TCellMergingRecord, TRangeRecord> {
 public:
  using TRecordClass::TRecordClass;
};
