#pragma once
// Records of chart sheets.
// Each class keeps its body as read; its fields and behaviour are added with
// the code that interprets it.
#include "xlsAdapter/base_records.h"

class TChartRecord : public TRecordClass<TChartRecord, TBaseRecord> {
 public:
  using TRecordClass::TRecordClass;
};

class TBeginRecord : public TRecordClass<TBeginRecord, TChartRecord> {
 public:
  using TRecordClass::TRecordClass;
};

class TEndRecord : public TRecordClass<TEndRecord, TChartRecord> {
 public:
  using TRecordClass::TRecordClass;
};

class TChartAIRecord : public TRecordClass<TChartAIRecord, TChartRecord> {
 public:
  using TRecordClass::TRecordClass;
};
