#pragma once
// Formula cells and the records that travel with them: the cached text result
// (STRING), the shared formula (SHRFMLA), the array formula (ARRAY) and the
// data table (TABLE). The engine never calculates: a formula keeps the result
// cached in the file and is marked for calculation when the file is opened.
#include <cstdint>
#include <memory>
#include <span>

#include "platform/rtl/variant.h"
#include "xlsAdapter/formulas/formula_result.h"
#include "xlsAdapter/records/base_records.h"
#include "xlsAdapter/records/record_ids.h"

// Option flags of a FORMULA record.
inline constexpr uint16_t fmlaAlwaysCalc = 0x0001;
inline constexpr uint16_t fmlaCalcOnOpen = 0x0002;
inline constexpr uint16_t fmlaShared = 0x0008;

// First row (0-1), last row (2-3), first column (4), last column (5); the
// range of cells an ARRAY or TABLE record covers.
class TRangedFormulaRecord : public TBaseRecord {
 public:
  using TBaseRecord::TBaseRecord;
  uint16_t FirstRow() const { return GetWord(Data, 0); }
  uint16_t LastRow() const { return GetWord(Data, 2); }
  uint8_t FirstCol() const { return static_cast<uint8_t>(GetWord(Data, 4)); }
  uint8_t LastCol() const { return static_cast<uint8_t>(GetWord(Data, 4) >> 8); }

  // Rows or columns inserted (count > 0) or deleted (count < 0) on the
  // formula's sheet.
  virtual void ArrangeInsertRowsAndCols(int32_t aRowPos, int32_t aRowCount, int32_t aColPos, int32_t aColCount,
                                        const TSheetInfo& SheetInfo) = 0;
  // The formula was copied by the offsets.
  virtual void ArrangeCopyRowsAndCols(int32_t RowOffset, int32_t ColOffset) = 0;

 protected:
  // Moves the range: with positions only the rows and columns at or after
  // them. 0xFFFF rows and 255 columns stay. A result outside the sheet raises
  // "Too many entries ..." and leaves the range as it was.
  void MoveRange(int32_t aRowPos, int32_t aRowCount, int32_t aColPos, int32_t aColCount);
};

// Option flags (6-7), reserved (8-11), token count (12-13), tokens from 14.
// The range and the tokens move with the formula that owns the record; the
// tokens also follow other sheets their references point at.
class TArrayRecord : public TRecordClass<TArrayRecord, TRangedFormulaRecord, TRecordKind::Array> {
 public:
  using TRecordClass::TRecordClass;
  void ArrangeInsertRowsAndCols(int32_t aRowPos, int32_t aRowCount, int32_t aColPos, int32_t aColCount,
                                const TSheetInfo& SheetInfo) override;
  // Raises the ETokenException the tokens' shift would raise; changes nothing.
  void CheckArrangeInsert(int32_t aRowPos, int32_t aRowCount, int32_t aColPos, int32_t aColCount,
                          const TSheetInfo& SheetInfo) const;
  void ArrangeCopyRowsAndCols(int32_t RowOffset, int32_t ColOffset) override;
};

// Option flags (6-7, 0x0008 two inputs), first input cell row and column
// (8-9, 10-11), second input cell (12-13, 14-15); 0xFFFF: no input cell.
class TTableRecord : public TRecordClass<TTableRecord, TRangedFormulaRecord, TRecordKind::Table> {
 public:
  // The table is marked to be calculated always and on open.
  TTableRecord(uint16_t aId, TRecordData aData);
  // An input cell moved off the sheet is cleared. A body shorter than 16
  // bytes raises "Error reading record" and is left as it was.
  void ArrangeInsertRowsAndCols(int32_t aRowPos, int32_t aRowCount, int32_t aColPos, int32_t aColCount,
                                const TSheetInfo& SheetInfo) override;
  void ArrangeCopyRowsAndCols(int32_t RowOffset, int32_t ColOffset) override;

 private:
  void MoveInputCells(int32_t aRowPos, int32_t aRowCount, int32_t aColPos, int32_t aColCount);
};

// First and last row and column (0-5), use count (7), token count (8-9),
// tokens and extra data from 10.
class TShrFmlaRecord : public TRecordClass<TShrFmlaRecord, TBaseRecord, TRecordKind::ShrFmla> {
 public:
  using TRecordClass::TRecordClass;
  uint16_t FirstRow() const { return GetWord(Data, 0); }
  uint16_t LastRow() const { return GetWord(Data, 2); }
  uint8_t FirstCol() const { return static_cast<uint8_t>(GetWord(Data, 4)); }
  uint8_t LastCol() const { return static_cast<uint8_t>(GetWord(Data, 4) >> 8); }

  std::unique_ptr<TBaseRecord> DoCopyTo() const override;

  // The cell it belongs to: column in the high 16 bits, row in the low ones;
  // set by the worksheet loader.
  uint32_t Key = 0;
};

// Row, column, XF (0-5), cached result (6-13), option flags (14-15),
// reserved (16-19), token count (20-21), tokens and extra data from 22.
// When bytes 12-13 hold 0xFFFF, byte 6 is the result's type (0 text, 1
// Boolean in byte 8, 2 error code in byte 8, 3 empty); otherwise the 8 bytes
// are a double. A text result is written in a STRING record after the
// formula. The formula owns the ARRAY and TABLE records read after it.
class TFormulaRecord : public TRecordClass<TFormulaRecord, TCellRecord, TRecordKind::Formula> {
 public:
  // Reads the cached result and marks the formula for calculation on open.
  // A body shorter than 22 bytes raises "Record with ID 0x%x is invalid".
  TFormulaRecord(uint16_t aId, TRecordData aData);
  // A formula of aDataSize zero bytes caching Value: numbers and dates as a
  // double (dates less 1462 in a 1904 workbook), the error texts ("#DIV/0!")
  // as those errors, other texts and Booleans as such; empty, Null and other
  // kinds cache the empty result. The caller adds the tokens. A result given
  // here is kept by a save that marks the formulas for recalculation.
  static std::unique_ptr<TFormulaRecord> CreateFromData(uint16_t aId, uint16_t aDataSize, uint16_t aRow, uint16_t aCol,
                                                        uint16_t aXF, const Variant& Value, bool Options1904);

  // The cached result: empty, a double, a Boolean or a text (errors as their text).
  Variant FormulaValue() const { return FResult.Value(); }
  void SetFormulaValue(const Variant& value) { FResult.Set(value); }
  Variant GetValue() override { return FResult.Value(); }

  uint16_t OptionFlags() const { return GetWord(Data, 14); }
  TTableRecord* TableRecord() const { return FTableRecord.get(); }
  void SetTableRecord(std::unique_ptr<TTableRecord> value) { FTableRecord = std::move(value); }
  TArrayRecord* ArrayRecord() const { return FArrayRecord.get(); }
  void SetArrayRecord(std::unique_ptr<TArrayRecord> value) { FArrayRecord = std::move(value); }

  // True for a formula that is only a pointer to a shared formula (the
  // shared master token); Key: its column shl 16 or its row.
  bool IsExp(uint32_t& Key) const;
  // Takes the tokens and extra data of a shared formula's body and turns its
  // relative references into references seen from this cell.
  void MixShared(std::span<const uint8_t> SharedData);
  // The cached result becomes the error #NULL! and the value empty; it is no
  // longer a given result.
  void ResetCachedValue();

  // A copy with copies of the ARRAY and TABLE records, its cached result reset.
  std::unique_ptr<TBaseRecord> DoCopyTo() const override;
  // The FORMULA record, then ARRAY, TABLE and the STRING record of a text result.
  void SaveToStream(TOle2File& Workbook) override;
  int64_t TotalSize() override { return FixTotalSize(false); }
  int64_t TotalSizeNoHeaders() override;
  // NeedsRecalc resets the cached result unless it was given with the formula.
  int64_t FixTotalSize(bool NeedsRecalc) override;

  void ArrangeInsertRowsAndCols(int32_t aRowPos, int32_t aRowCount, int32_t aColPos, int32_t aColCount,
                                const TSheetInfo& SheetInfo) override;
  // Raises what ArrangeInsertRowsAndCols would raise for a token it cannot
  // shift, and changes nothing.
  void CheckArrangeInsert(int32_t aRowPos, int32_t aRowCount, int32_t aColPos, int32_t aColCount,
                          const TSheetInfo& SheetInfo) const;
  void ArrangeCopyRowsAndCols(int32_t RowOffset, int32_t ColOffset) override;

 private:
  bool HasTextResult() const;
  // Writes (with a stream) or measures the STRING record and its CONTINUE
  // records; 0 without a text result.
  int64_t WriteStringRecord(TOle2File* Workbook, bool WithHeaders) const;
  template <class Walk>
  void ArrangeFormulaTokens(Walk&& walk) const;

  // A workbook holds one formula record per formula cell: the flag below
  // takes the bytes left free at the end of the result, 8 bytes less a record.
  [[no_unique_address]] TFormulaResult FResult;
  // The result came with the formula (CreateFromData), not from a file whose
  // values may have changed since.
  bool FResultGiven = false;
  std::unique_ptr<TTableRecord> FTableRecord;
  std::unique_ptr<TArrayRecord> FArrayRecord;
};
