#pragma once
// Cell addresses in the A1 style of worksheet ranges: "B3", "$A$1:$D$20",
// whole rows "$1:$20", whole columns "$A:$D"; "$" signs are optional.
#include <cstdint>

#include "platform/rtl/strings.h"

constexpr int32_t kSheetColumns = 256;
constexpr int32_t kSheetRows = 65536;

// A block of cells, rows and columns from 1, corners in order.
struct TCellBlock {
  int32_t Row1 = 1, Col1 = 1, Row2 = 1, Col2 = 1;
  int32_t RowCount() const { return Row2 - Row1 + 1; }
  int32_t ColCount() const { return Col2 - Col1 + 1; }
  bool operator==(const TCellBlock&) const = default;
};

// The block an address names; Exception "Invalid cell address: ..." for text
// that is no address or lies outside the sheet.
TCellBlock ParseCellAddress(const String& address);
// The smallest block holding both.
TCellBlock Enclose(const TCellBlock& a, const TCellBlock& b);
// The absolute address: "$A$1" for one cell, "$1:$20" for whole rows,
// "$A:$D" for whole columns, "$A$1:$D$20" otherwise.
String AbsoluteAddress(const TCellBlock& block);
// "A" to "IV".
String ColumnLetters(int32_t column);
