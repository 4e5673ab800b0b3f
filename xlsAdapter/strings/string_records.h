#pragma once
// The shared-string header record and the text cell records: LABELSST (the
// only text cell the engine makes), LABEL and RSTRING (read only).
#include <cstdint>

#include "xlsAdapter/records/base_records.h"
#include "xlsAdapter/interface_types.h"
#include "xlsAdapter/records/record_ids.h"

class TSST;

// Total references (ignored on reading), number of strings, then the strings.
class TSSTRecord : public TRecordClass<TSSTRecord, TBaseRecord> {
 public:
  using TRecordClass::TRecordClass;
  uint32_t Count() const { return GetLongWord(Data, 4); }
};

// Row, column, XF, then the 32-bit index of its text in the shared string
// table. While it holds an entry, the entry's reference count includes it.
class TLabelSSTRecord : public TRecordClass<TLabelSSTRecord, TCellRecord, TRecordKind::LabelSST> {
 public:
  using TRecordClass::TRecordClass;
  ~TLabelSSTRecord() override;
  // A 10-byte LABELSST that holds no entry yet.
  static std::unique_ptr<TLabelSSTRecord> CreateFromData(uint16_t aRow, uint16_t aCol, uint16_t aXF, TSST* aSST);

  // Takes the entry the stored index names and adds a reference; an index
  // outside the table raises "Error reading Excel records. File invalid".
  void AttachToSST(TSST* aSST);

  String AsString() const;
  void SetAsString(const String& value);
  TRichString AsRichString() const;
  void SetAsRichString(const TRichString& value);
  String AsRTF() const { return String(); }
  void SetAsRTF(const String&) {}

  Variant GetValue() override;
  void SetValue(const Variant& value) override;

  // The copy shares the table and the entry, with a reference of its own.
  std::unique_ptr<TBaseRecord> DoCopyTo() const override;
  // Writes the entry's index in the string table of the last save.
  void SaveToStream(TOle2File& Workbook) override;

  TSST* SST = nullptr;      // not owned
  int64_t pSSTEntry = -1;  // entry offset, -1 while none
};

// Row, column, XF, then the text with a 2-byte count.
class TLabelRecord : public TRecordClass<TLabelRecord, TCellRecord, TRecordKind::Label> {
 public:
  using TRecordClass::TRecordClass;
  Variant GetValue() override;
};

// A LABEL followed by a run count and the runs.
class TRStringRecord : public TRecordClass<TRStringRecord, TCellRecord, TRecordKind::RString> {
 public:
  using TRecordClass::TRecordClass;
  Variant GetValue() override;
  TRichString AsRichString() const;
};
