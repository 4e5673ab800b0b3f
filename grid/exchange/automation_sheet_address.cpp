/*
 * Converts between numbers and worksheet addresses. Writing goes through BlockAddress, which takes
 * its column letters from BlockColumnLetters; reading goes through ParseUsedRange, which cuts the
 * address into corners for RowNumber and ColumnNumber. Text these two cannot read gives a missing
 * bound, not an exception, so callers check Complete() before using the bounds.
 */
#include "grid/exchange/automation_sheet_address.h"

#include <utility>

#include "grid/control/core/grid_error.h"
#include "platform/rtl/number_format.h"

namespace {

constexpr int32_t kLastColumn = 26 * 26 + 26;  // "ZZ"
constexpr int32_t kWholeRowColumns = 256;

String Letter(int32_t index) { return String(1, static_cast<char16_t>(u'A' + index - 1)); }

// Decimal digits only, as a row number; missing when anything else is there.
std::optional<int32_t> RowNumber(const String& text) {
  // Nine digits, at most 999999999, fit in int32_t; ten might not.
  if (text.empty() || text.size() > 9) return std::nullopt;
  int32_t value = 0;
  for (const char16_t c : text) {
    if (c < u'0' || c > u'9') return std::nullopt;
    value = value * 10 + (c - u'0');
  }
  return value;
}

std::optional<int32_t> ColumnNumber(const String& letters) {
  if (letters.empty() || letters.size() > 2) return std::nullopt;
  int32_t value = 0;
  for (const char16_t c : letters) {
    if (c < u'A' || c > u'Z') return std::nullopt;
    // Letters are digits from 1 to 26 with no zero: "AB" is 1 * 26 + 2 = 28.
    value = value * 26 + (c - u'A' + 1);
  }
  return value;
}

String DropLeadingDollar(const String& text) { return !text.empty() && text[0] == u'$' ? text.substr(1) : text; }

// "B$2" (after its leading "$" is gone): the column and the row.
void ParseCorner(const String& corner, std::optional<int32_t>& column, std::optional<int32_t>& row) {
  const size_t dollar = corner.find(u'$');
  // Without a "$" the whole corner is taken as the column, so "B" gives column 2 and no row.
  column = ColumnNumber(corner.substr(0, dollar));
  row = dollar == String::npos ? std::nullopt : RowNumber(corner.substr(dollar + 1));
}

}  // namespace

String BlockColumnLetters(int32_t column) {
  if (column < 1 || column > kLastColumn)
    throw EDazGridError(u"Column " + IntToStr(column) + u" cannot be addressed in a worksheet (at most " +
                        IntToStr(kLastColumn) + u" columns)");
  if (column <= 26) return Letter(column);
  // 28 gives 1 and 2, "AB". Multiples of 26 have no remainder to name a letter, so they end in "Z"
  // and borrow one from the first: 52 gives "AZ", 702 "ZZ".
  if (column % 26 != 0) return Letter(column / 26) + Letter(column % 26);
  return Letter(column / 26 - 1) + u"Z";
}

String BlockAddress(int32_t firstRow, int32_t rows, int32_t columns) {
  // The last row is inclusive: row 5, 3 rows and 28 columns give "A5:AB7".
  return u"A" + IntToStr(firstRow) + u":" + BlockColumnLetters(columns) + IntToStr(firstRow + rows - 1);
}

TUsedRange ParseUsedRange(const String& address) {
  TUsedRange range;
  const size_t colon = address.find(u':');
  if (colon != String::npos) {
    const String first = DropLeadingDollar(address.substr(0, colon));
    const String last = DropLeadingDollar(address.substr(colon + 1));
    // "$A:$D" comes here too; RowNumber refuses its letters and the rows stay missing.
    if (first.find(u'$') == String::npos && last.find(u'$') == String::npos) {
      range.Col1 = 1;
      range.Col2 = kWholeRowColumns;
      range.Row1 = RowNumber(first);
      range.Row2 = RowNumber(last);
    } else {
      ParseCorner(first, range.Col1, range.Row1);
      ParseCorner(last, range.Col2, range.Row2);
    }
    // Corners given last to first span the same block.
    if (range.Col1 && range.Col2 && *range.Col1 > *range.Col2) std::swap(range.Col1, range.Col2);
    // Rows and columns are ordered separately, so "$D$1:$A$20" becomes columns 1 to 4, rows 1 to
    // 20.
    if (range.Row1 && range.Row2 && *range.Row1 > *range.Row2) std::swap(range.Row1, range.Row2);
    return range;
  }
  range.SingleCell = true;
  if (address.find(u'$') == String::npos) {
    range.Col1 = range.Col2 = range.Row1 = range.Row2 = 1;
    return range;
  }
  ParseCorner(DropLeadingDollar(address), range.Col1, range.Row1);
  range.Col2 = range.Col1;
  range.Row2 = range.Row1;
  return range;
}
