#pragma once
// The worksheet addresses the automation exchange writes and reads: the
// column letters of a block's last column, and the used range a sheet
// reports ("$A$1:$D$20", "$1:$20", "$B$2", "A1").
#include <cstdint>
#include <optional>

#include "platform/rtl/strings.h"

// "A" to "Z" for 1 to 26, then two letters up to "ZZ" (702);
// EDazGridError for a column outside 1 to 702.
String BlockColumnLetters(int32_t column);

// The address "A<row>:<letters of columns><row + rows - 1>" of a block
// starting in column A.
String BlockAddress(int32_t firstRow, int32_t rows, int32_t columns);

// A used range; a bound the address does not give is missing.
struct TUsedRange {
  std::optional<int32_t> Col1, Row1, Col2, Row2;
  bool SingleCell = false;
  bool Complete() const { return Col1 && Row1 && Col2 && Row2; }
};

// Two corners split at ":" (each with one leading "$" dropped): without a
// further "$" they are whole rows over columns 1 to 256; otherwise each is
// letters, "$" and a row. One cell: without "$" cell (1, 1), otherwise its
// own column and row. One or two letters A to Z make a column. Corners given
// last to first are put first to last.
TUsedRange ParseUsedRange(const String& address);
