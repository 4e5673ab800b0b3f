#pragma once
// Section bounds, sheet list entries, code names, drawing objects, outline
// gutters, panes and data validation records.
// Each class keeps its body as read; its fields and behaviour are added with
// the code that interprets it.
#include "xlsAdapter/base_records.h"

class TBOFRecord : public TRecordClass<TBOFRecord, TBaseRecord> {
 public:
  using TRecordClass::TRecordClass;
};

class TEOFRecord : public TRecordClass<TEOFRecord, TBaseRecord> {
 public:
  using TRecordClass::TRecordClass;
};

class TTemplateRecord : public TRecordClass<TTemplateRecord, TBaseRecord> {
 public:
  using TRecordClass::TRecordClass;
};

class TBoundSheetRecord : public TRecordClass<TBoundSheetRecord, TBaseRecord> {
 public:
  using TRecordClass::TRecordClass;
};

class TCodeNameRecord : public TRecordClass<TCodeNameRecord, TBaseRecord> {
 public:
  using TRecordClass::TRecordClass;
};

class TObProjRecord : public TRecordClass<TObProjRecord, TBaseRecord> {
 public:
  using TRecordClass::TRecordClass;
};

class TObjRecord : public TRecordClass<TObjRecord, TBaseRecord> {
 public:
  using TRecordClass::TRecordClass;
};

class TTXORecord : public TRecordClass<TTXORecord, TBaseRecord> {
 public:
  using TRecordClass::TRecordClass;
};

class TGutsRecord : public TRecordClass<TGutsRecord, TBaseRecord> {
 public:
  using TRecordClass::TRecordClass;
};

class TPaneRecord : public TRecordClass<TPaneRecord, TBaseRecord> {
 public:
  using TRecordClass::TRecordClass;
};

class TRangeRecord : public TRecordClass<TRangeRecord, TBaseRecord> {
 public:
  using TRecordClass::TRecordClass;
};

class TDValRecord : public TRecordClass<TDValRecord, TBaseRecord> {
 public:
  using TRecordClass::TRecordClass;
};
