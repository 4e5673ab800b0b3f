#pragma once
// Cell value records: blanks, numbers, booleans and errors, RK numbers and
// the multiple-cell records.
// Each class keeps its body as read; its fields and behaviour are added with
// the code that interprets it.
#include "xlsAdapter/base_records.h"

class TBlankRecord : public TRecordClass<TBlankRecord, TCellRecord> {
 public:
  using TRecordClass::TRecordClass;
};

class TNumberRecord : public TRecordClass<TNumberRecord, TCellRecord> {
 public:
  using TRecordClass::TRecordClass;
};

class TBoolErrRecord : public TRecordClass<TBoolErrRecord, TCellRecord> {
 public:
  using TRecordClass::TRecordClass;
};

class TRKRecord : public TRecordClass<TRKRecord, TCellRecord> {
 public:
  using TRecordClass::TRecordClass;
};

class TMultipleValueRecord : public TRecordClass<TMultipleValueRecord, TBaseRecord> {
 public:
  using TRecordClass::TRecordClass;
};

class TMulBlankRecord : public TRecordClass<TMulBlankRecord, TMultipleValueRecord> {
 public:
  using TRecordClass::TRecordClass;
};

class TMulRKRecord : public TRecordClass<TMulRKRecord, TMultipleValueRecord> {
 public:
  using TRecordClass::TRecordClass;
};
