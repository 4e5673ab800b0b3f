#pragma once
// A defined name (NAME record): a named range, a print area or another
// built-in name, for the whole workbook or one sheet, with its definition as
// a token array.
//
// Body: option flags (0-1, 0x0020 built-in), shortcut (2), name length in
// characters (3), token byte count (4-5), a copy of the sheet number in local
// names the engine builds (6-7), sheet number, 1-based, 0 for a workbook name
// (8-9), four text lengths (10-13), the name's option byte (14, bit 0:
// 16-bit characters) and characters from 15, then the tokens. Any further
// bytes are kept.
#include <cstdint>
#include <memory>

#include "xlsAdapter/records/base_records.h"
#include "xlsAdapter/interface_types.h"
#include "xlsAdapter/records/record_ids.h"

class TFormulaWorkbook;
class TFormulaParseContext;

// Option flag of the built-in names, whose text is one character 0x00..0x0D.
inline constexpr int32_t BuiltInNameFlag = 0x20;

class TNameRecord : public TRecordClass<TNameRecord, TBaseRecord> {
 public:
  using TRecordClass::TRecordClass;

  // Parses Range.RangeFormula as a reference with every plain reference made
  // an absolute 3-D reference to the name's sheet (sheet 0 for a workbook
  // name). A definition that is empty after trimming gives a name without
  // tokens. A name of 256 or more characters raises "Invalid String record";
  // a sheet the workbook does not have, "Invalid named range".
  static std::unique_ptr<TNameRecord> CreateFromData(const TXlsNamedRange& Range, const TFormulaWorkbook& Globals,
                                                     TFormulaParseContext* CellList);

  uint16_t OptionFlags() const { return GetWord(Data, 0); }
  String Name() const;
  // 0-based sheet of a local name, -1 for a workbook name.
  int32_t RangeSheet() const { return GetWord(Data, 8) - 1; }
  // The sheet the first token names when it is a 3-D cell or area, else -1.
  int32_t RefersToSheet(const TGetSheet& GetSheet) const;

  // Bounds of a first token that is a 3-D area or cell; -1 otherwise.
  int32_t GetR1() const { return Bound(3, 3); }
  int32_t GetR2() const { return Bound(5, 3); }
  int32_t GetC1() const { return ColumnOf(Bound(7, 5)); }
  int32_t GetC2() const { return ColumnOf(Bound(9, 5)); }
  // A 3-D cell is widened into an area first; the rows and columns set
  // become absolute. Other first tokens are left.
  void SetR1(int32_t value) { SetBound(3, static_cast<uint16_t>(value)); }
  void SetR2(int32_t value) { SetBound(5, static_cast<uint16_t>(value)); }
  void SetC1(int32_t value) { SetBound(7, static_cast<uint16_t>(value & 0xFF)); }
  void SetC2(int32_t value) { SetBound(9, static_cast<uint16_t>(value & 0xFF)); }

  // Token walk failures raise "Error in Worksheet name ...".
  void ArrangeInsertRowsAndCols(int32_t InsRow, int32_t aRowCount, int32_t InsCol, int32_t aColCount,
                                const TSheetInfo& SheetInfo);
  // Raises what ArrangeInsertRowsAndCols would raise; changes nothing.
  void CheckArrangeInsert(int32_t InsRow, int32_t aRowCount, int32_t InsCol, int32_t aColCount,
                          const TSheetInfo& SheetInfo) const;
  // A local name of FirstSheet or later moves by SheetCount; a sheet number
  // outside 0..65001 raises "Too many entries ...".
  void ArrangeInsertSheets(int32_t FirstSheet, int32_t SheetCount);
  // Points the definition at the copied sheet and makes the name local to
  // SheetInfo.InsSheet. Applied to a copy of a name.
  TNameRecord* ArrangeCopySheet(const TSheetInfo& SheetInfo);
  // Raises what ArrangeCopySheet would raise, and changes nothing.
  void CheckArrangeCopySheet(const TSheetInfo& SheetInfo) const;

 private:
  uint16_t TokenCount() const { return GetWord(Data, 4); }
  // Position of the first token, right after the name's characters.
  size_t TokenStart() const;
  bool FirstTokenIs(uint8_t baseId) const;
  // The word at offset from the first token of a 3-D area, or at
  // cellOffset of a 3-D cell; -1 for any other first token.
  int32_t Bound(size_t areaOffset, size_t cellOffset) const;
  void SetBound(size_t areaOffset, uint16_t value);
  static int32_t ColumnOf(int32_t columnWord) { return columnWord < 0 ? columnWord : columnWord & 0xFF; }
  void WidenRefToArea();
  // Runs walk(first, end) over the definition's tokens; a token the walk
  // refuses raises "Error in Worksheet name ...".
  template <class Walk>
  void ArrangeNameTokens(Walk&& walk) const;
};
