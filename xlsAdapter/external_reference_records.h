#pragma once
// External references: sheet references, external names, supporting books.
// Each class keeps its body as read; its fields and behaviour are added with
// the code that interprets it.
#include "xlsAdapter/base_records.h"

class TExternSheetRecord : public TRecordClass<TExternSheetRecord, TBaseRecord> {
 public:
  using TRecordClass::TRecordClass;
};

class TExternNameRecord : public TRecordClass<TExternNameRecord, TBaseRecord> {
 public:
  using TRecordClass::TRecordClass;
};

class TSupBookRecord : public TRecordClass<TSupBookRecord, TBaseRecord> {
 public:
  using TRecordClass::TRecordClass;
};
