#pragma once
// Fonts, number formats, cell formats and styles.
// Each class keeps its body as read; its fields and behaviour are added with
// the code that interprets it.
#include "xlsAdapter/base_records.h"

class TFontRecord : public TRecordClass<TFontRecord, TBaseRecord> {
 public:
  using TRecordClass::TRecordClass;
};

class TFormatRecord : public TRecordClass<TFormatRecord, TBaseRecord> {
 public:
  using TRecordClass::TRecordClass;
};

class TXFRecord : public TRecordClass<TXFRecord, TBaseRecord> {
 public:
  using TRecordClass::TRecordClass;
};

class TStyleRecord : public TRecordClass<TStyleRecord, TBaseRecord> {
 public:
  using TRecordClass::TRecordClass;
};
