#pragma once
// Cell value records: blanks, numbers, booleans and errors, RK numbers and
// the multiple-cell records MULBLANK and MULRK, which are split into single
// cells on load and joined again when a row is written.
#include <cstdint>
#include <optional>

#include "xlsAdapter/records/base_records.h"
#include "xlsAdapter/records/record_ids.h"

// RK numbers: bit 0 divides by 100, bit 1 marks a 30-bit integer, otherwise
// the value is the upper 30 bits of a double whose lower 34 bits are 0.
double DecodeRK(uint32_t rk);
// The RK value of a number, trying the factors 1 and 100 and for each the
// float form before the integer form; nothing when none holds it exactly.
std::optional<uint32_t> TryEncodeRK(double value);
bool IsRKValue(double value);

// The error texts of BOOLERR cells; an unknown code reads as "#NULL!".
String ErrorCodeToText(uint8_t code);
// The code of an error text (exact comparison); nothing for another text.
std::optional<uint8_t> ErrorTextToCode(const String& text);

// Format only; its value is empty. Runs of blanks are written as MULBLANK.
class TBlankRecord : public TRecordClass<TBlankRecord, TCellRecord, TRecordKind::Blank> {
 public:
  using TRecordClass::TRecordClass;
  static std::unique_ptr<TBlankRecord> CreateFromData(uint16_t aRow, uint16_t aCol, uint16_t aXF);

  bool CanJoinNext(TCellRecord* NextRecord, int32_t MaxCol) override;
  void SaveFirstMul(TOle2File& Workbook, uint16_t JoinedRecordSize) override;
  void SaveMidMul(TOle2File& Workbook) override;
  void SaveLastMul(TOle2File& Workbook) override;
  int64_t TotalSizeFirst() override { return 10; }
  int64_t TotalSizeMid() override { return 2; }
  int64_t TotalSizeLast() override { return 4; }
};

class TNumberRecord : public TRecordClass<TNumberRecord, TCellRecord, TRecordKind::Number> {
 public:
  using TRecordClass::TRecordClass;
  static std::unique_ptr<TNumberRecord> CreateFromData(uint16_t aRow, uint16_t aCol, uint16_t aXF);

  Variant GetValue() override;
  // Any value is taken as a double.
  void SetValue(const Variant& value) override;
};

// A Boolean, or an error when byte 7 is set.
class TBoolErrRecord : public TRecordClass<TBoolErrRecord, TCellRecord, TRecordKind::BoolErr> {
 public:
  using TRecordClass::TRecordClass;
  static std::unique_ptr<TBoolErrRecord> CreateFromData(uint16_t aRow, uint16_t aCol, uint16_t aXF);

  Variant GetValue() override;
  // Text sets an error, a Boolean a Boolean; anything else is refused.
  void SetValue(const Variant& value) override;
};

class TRKRecord : public TRecordClass<TRKRecord, TCellRecord, TRecordKind::RK> {
 public:
  using TRecordClass::TRecordClass;
  static std::unique_ptr<TRKRecord> CreateFromData(uint16_t aRow, uint16_t aCol, uint16_t aXF);

  uint32_t RK() const { return GetLongWord(Data, 6); }
  Variant GetValue() override;
  // A value without an RK form raises "Invalid cell value" and keeps the old one.
  void SetValue(const Variant& value) override;

  bool CanJoinNext(TCellRecord* NextRecord, int32_t MaxCol) override;
  void SaveFirstMul(TOle2File& Workbook, uint16_t JoinedRecordSize) override;
  void SaveMidMul(TOle2File& Workbook) override;
  void SaveLastMul(TOle2File& Workbook) override;
  int64_t TotalSizeFirst() override { return 14; }
  int64_t TotalSizeMid() override { return 6; }
  int64_t TotalSizeLast() override { return 8; }
};

// A run of neighbouring cells of one row, taken apart one cell at a time.
class TMultipleValueRecord : public TRecordClass<TMultipleValueRecord, TBaseRecord, TRecordKind::Multiple> {
 public:
  using TRecordClass::TRecordClass;
  static constexpr bool HoldsKind(TRecordKind aKind) {
    return aKind == TRecordKind::Multiple || aKind == TRecordKind::MulBlank || aKind == TRecordKind::MulRK;
  }
  int32_t CurrentCol = 0;

  // True when no cell is left to extract.
  virtual bool Eof();
  // The next cell, made from the run's row and column; raises
  // "Error reading record" when the body holds no more cells.
  virtual std::unique_ptr<TCellRecord> ExtractOneRecord();

 protected:
  uint16_t Row() const { return GetWord(Data, 0); }
  uint16_t Column() const;
};

class TMulBlankRecord : public TRecordClass<TMulBlankRecord, TMultipleValueRecord, TRecordKind::MulBlank> {
 public:
  using TRecordClass::TRecordClass;
  bool Eof() override;
  std::unique_ptr<TCellRecord> ExtractOneRecord() override;
};

class TMulRKRecord : public TRecordClass<TMulRKRecord, TMultipleValueRecord, TRecordKind::MulRK> {
 public:
  using TRecordClass::TRecordClass;
  bool Eof() override;
  std::unique_ptr<TCellRecord> ExtractOneRecord() override;
};
