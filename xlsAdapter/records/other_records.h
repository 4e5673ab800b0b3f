#pragma once
// Section bounds, the template marker, sheet list entries, code names, the
// macro-project marker, drawing objects and text boxes, outline gutters,
// panes and data validation records. Each keeps its body as read and reads
// or writes its fields in place; what it does not name is written back
// unchanged.
#include <cstdint>
#include <memory>

#include "xlsAdapter/records/base_records.h"
#include "xlsAdapter/interface_types.h"
#include "xlsAdapter/records/record_ids.h"

// Types of sections.
inline constexpr uint16_t xlb_Globals = 0x0005;
inline constexpr uint16_t xlb_Worksheet = 0x0010;
inline constexpr uint16_t xlb_Chart = 0x0020;

class TBOFRecord : public TRecordClass<TBOFRecord, TBaseRecord, TRecordKind::Bof> {
 public:
  // A version other than BIFF8 (0x0600) raises "Template file is saved with
  // an invalid Excel version".
  TBOFRecord(uint16_t aId, TRecordData aData);
  uint16_t BOFType() const { return GetWord(Data, 2); }
};

class TEOFRecord : public TRecordClass<TEOFRecord, TBaseRecord, TRecordKind::Eof> {
 public:
  using TRecordClass::TRecordClass;
};

// Marks a template workbook; never kept, the globals remember a flag.
class TTemplateRecord : public TRecordClass<TTemplateRecord, TBaseRecord> {
 public:
  using TRecordClass::TRecordClass;
  static int64_t GetSize(bool HasTemplate) { return HasTemplate ? 4 : 0; }
  static void SaveNewRecord(TOle2File& Workbook);
};

// Stream offset of the sheet (0-3), option flags (4-5, visibility in bits
// 0-1) and the sheet name with a 1-byte count.
class TBoundSheetRecord : public TRecordClass<TBoundSheetRecord, TBaseRecord> {
 public:
  using TRecordClass::TRecordClass;
  static std::unique_ptr<TBoundSheetRecord> CreateNew(uint16_t OptionFlags, const String& aName);

  uint32_t OffsetBOF() const { return GetLongWord(Data, 0); }
  void SetOffsetBOF(uint32_t value) { SetLongWord(Data, 0, value); }
  uint16_t OptionFlags() const { return GetWord(Data, 4); }
  void SetOptionFlags(uint16_t value) { SetWord(Data, 4, value); }
  TXlsSheetVisible SheetVisible() const;
  void SetSheetVisible(TXlsSheetVisible value);
  String SheetName() const;
  // Rebuilds the name; the body's size follows it.
  void SetSheetName(const String& value);
};

// The whole body is one string with a 2-byte count.
class TCodeNameRecord : public TRecordClass<TCodeNameRecord, TBaseRecord, TRecordKind::CodeName> {
 public:
  using TRecordClass::TRecordClass;
  static std::unique_ptr<TCodeNameRecord> CreateNew(const String& aName);
  String SheetName() const;
  void SetSheetName(const String& value);
};

// Present only in workbooks with a macro project.
class TObProjRecord : public TRecordClass<TObProjRecord, TBaseRecord> {
 public:
  using TRecordClass::TRecordClass;
};

// A drawing object. Its fields are read once when the record is made.
class TObjRecord : public TRecordClass<TObjRecord, TBaseRecord> {
 public:
  // A body too short for the fields raises "Error reading record".
  TObjRecord(uint16_t aId, TRecordData aData);
  static constexpr uint16_t ftCmo = 21;  // common object data
  uint16_t ObjId;  // type of the first sub-record
  uint16_t CmoId;  // object type when the first sub-record is common object data, else 0
};

// The header of a text box; text and formatting runs follow in CONTINUE records.
class TTXORecord : public TRecordClass<TTXORecord, TBaseRecord> {
 public:
  using TRecordClass::TRecordClass;
  // 18 bytes: left and top aligned, locked; no rotation, text or runs.
  static std::unique_ptr<TTXORecord> CreateFromData();
};

// Outline gutters: widths (0-1 rows, 2-3 columns) and levels (4-5 rows, 6-7
// columns); a level word is the number of outline levels + 1, 0 for none.
class TGutsRecord : public TRecordClass<TGutsRecord, TBaseRecord> {
 public:
  using TRecordClass::TRecordClass;
  bool RecalcNeeded = false;

  uint16_t RowLevel() const { return GetWord(Data, 4); }
  void SetRowLevel(int32_t Value) { SetLevel(0, 4, Value); }
  uint16_t ColLevel() const { return GetWord(Data, 6); }
  void SetColLevel(int32_t Value) { SetLevel(2, 6, Value); }

  std::unique_ptr<TBaseRecord> DoCopyTo() const override;

 private:
  void SetLevel(size_t widthPos, size_t levelPos, int32_t Value);
};

class TPaneRecord : public TRecordClass<TPaneRecord, TBaseRecord> {
 public:
  using TRecordClass::TRecordClass;
  uint16_t ColSplit() const { return GetWord(Data, 0); }
  void SetColSplit(uint16_t value) { SetWord(Data, 0, value); }
  uint16_t RowSplit() const { return GetWord(Data, 2); }
  void SetRowSplit(uint16_t value) { SetWord(Data, 2, value); }
  uint16_t FirstVisibleRow() const { return GetWord(Data, 4); }
  void SetFirstVisibleRow(uint16_t value) { SetWord(Data, 4, value); }
  uint16_t FirstVisibleCol() const { return GetWord(Data, 6); }
  void SetFirstVisibleCol(uint16_t value) { SetWord(Data, 6, value); }
  // 0 bottom right, 1 top right, 2 bottom left, 3 top left.
  uint16_t ActivePane() const { return GetWord(Data, 8); }
  void SetActivePane(uint16_t value) { SetWord(Data, 8, value); }
  // Makes the active pane one that exists for the current splits.
  void EnsureSelectedVisible();
};

// The base of the range-list records.
class TRangeRecord : public TRecordClass<TRangeRecord, TBaseRecord> {
 public:
  using TRecordClass::TRecordClass;
};

class TDValRecord : public TRecordClass<TDValRecord, TBaseRecord> {
 public:
  using TRecordClass::TRecordClass;
};
