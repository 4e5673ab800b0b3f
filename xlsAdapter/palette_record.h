#pragma once
// The colour palette record.
// Each class keeps its body as read; its fields and behaviour are added with
// the code that interprets it.
#include "xlsAdapter/base_records.h"

class TPaletteRecord : public TRecordClass<TPaletteRecord, TBaseRecord> {
 public:
  using TRecordClass::TRecordClass;
};
