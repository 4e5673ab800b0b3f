#pragma once
// Turns a BIFF8 token array into formula text ("=" followed by the formula),
// with "," between arguments and "." as decimal separator whatever the locale.
#include <cstdint>
#include <span>

#include "platform/rtl/strings.h"
#include "xlsAdapter/records/record_bytes.h"

// The services of the worksheet cell store that decoding needs.
class TFormulaResolver {
 public:
  virtual ~TFormulaResolver() = default;
  // Text of a name: externSheet -1 for the workbook's own names, else an
  // extern-sheet index; nameIndex 0-based. Bad indexes raise range errors.
  virtual String GetName(int32_t externSheet, int32_t nameIndex) = 0;
  // The quoted sheet prefix ('Sheet1'!) of an extern-sheet index, or "".
  virtual String GetSheetName(int32_t externSheet) = 0;
  // The ARRAY or TABLE record body of the formula at a master cell.
  virtual const TRecordData& ArrayFormulaData(int32_t row, int32_t col) = 0;
  virtual const TRecordData& TableFormulaData(int32_t row, int32_t col) = 0;
};

// data holds the 16-bit token count at start - 2 and the tokens from start;
// extra data (array constants, memory-area lists) follows the counted tokens.
// Failures raise: "Error reading formula, Token Id: 0x%2x is not supported",
// "String Stack is empty", the range messages, "Error reading record" for a
// token that runs past the data. cells may be nullptr for formulas without
// names, 3-D references and master cells.
String FormulaToText(std::span<const uint8_t> data, size_t start, TFormulaResolver* cells);

// True when FormulaToText is sure to succeed on this token array (the tokens
// alone, without their count or extra data) with any resolver: every token is
// whole and of a kind that needs nothing looked up, and the operands suffice.
// False says nothing: the tokens may still decode.
bool TokensDecodeWithoutLookups(std::span<const uint8_t> tokens);

// "$A$1" style text of a row and a column word (flags in bits 14 and 15).
String CellReferenceText(uint16_t row, uint16_t columnWord);
