/*
 * Translates between cell addresses as text and blocks with 1-based, inclusive bounds.
 * ParseCellAddress splits at the colon, lets ParseCorner read each side and fills a missing row or
 * column with the sheet's full extent. AbsoluteAddress goes the other way and shortens full
 * extents to whole rows or columns.
 */
#include "xlsAdapter/automation/cell_address.h"

#include <algorithm>
#include <optional>

#include "platform/rtl/exceptions.h"
#include "platform/rtl/number_format.h"
#include "platform/rtl/string_utils.h"

namespace {

struct TCorner {
  std::optional<int32_t> Row, Col;
};

// One corner: optional "$", letters, optional "$", digits; either part may be
// missing (whole rows or columns), not both.
std::optional<TCorner> ParseCorner(const String& text) {
  size_t at = 0;
  auto skipDollar = [&] {
    if (at < text.size() && text[at] == u'$') ++at;
  };
  TCorner corner;
  skipDollar();
  int64_t column = 0;
  size_t start = at;
  for (; at < text.size(); ++at) {
    char16_t c = text[at];
    if (c >= u'a' && c <= u'z') c -= u'a' - u'A';
    if (c < u'A' || c > u'Z') break;
    // Letters count from 1, so "AB" is 1 * 26 + 2 = 28.
    column = column * 26 + (c - u'A' + 1);
    // Checking after each letter also keeps a long run of letters from overflowing column.
    if (column > kSheetColumns) return std::nullopt;
  }
  if (at > start) corner.Col = static_cast<int32_t>(column);
  // Allowed only after letters; otherwise "$$5" would be accepted.
  if (at > start) skipDollar();
  int64_t row = 0;
  start = at;
  for (; at < text.size() && text[at] >= u'0' && text[at] <= u'9'; ++at) {
    row = row * 10 + (text[at] - u'0');
    if (row > kSheetRows) return std::nullopt;
  }
  if (at > start) {
    if (row < 1) return std::nullopt;
    corner.Row = static_cast<int32_t>(row);
  }
  // Refuses leftover characters, as in "A1B", and a corner with neither part.
  if (at != text.size() || (!corner.Row && !corner.Col)) return std::nullopt;
  return corner;
}

}  // namespace

TCellBlock ParseCellAddress(const String& address) {
  const String text = Trim(address);
  const size_t colon = text.find(u':');
  const std::optional<TCorner> first = ParseCorner(text.substr(0, colon));
  const std::optional<TCorner> last = colon == String::npos ? first : ParseCorner(text.substr(colon + 1));
  // Both corners must have the same parts, so "A1:B" fails. Without a colon a full cell is
  // required: "A:A" is a column, "A" alone is an error.
  const bool consistent = first && last && first->Row.has_value() == last->Row.has_value() &&
                          first->Col.has_value() == last->Col.has_value() &&
                          (colon != String::npos || (first->Row && first->Col));
  if (!consistent) throw Exception(u"Invalid cell address: \"" + address + u"\"");
  TCellBlock block{first->Row.value_or(1), first->Col.value_or(1), last->Row.value_or(kSheetRows),
                   last->Col.value_or(kSheetColumns)};
  // Rows and columns are ordered separately, so "A5:C2" becomes rows 2 to 5 and columns 1 to 3.
  if (block.Row1 > block.Row2) std::swap(block.Row1, block.Row2);
  if (block.Col1 > block.Col2) std::swap(block.Col1, block.Col2);
  return block;
}

TCellBlock Enclose(const TCellBlock& a, const TCellBlock& b) {
  return {std::min(a.Row1, b.Row1), std::min(a.Col1, b.Col1), std::max(a.Row2, b.Row2), std::max(a.Col2, b.Col2)};
}

String ColumnLetters(int32_t column) {
  String letters;
  // Subtracting 1 first allows for the missing zero digit: 28 gives "B", then 27 / 26 = 1 gives
  // "A" in front. Zero or less gives an empty text.
  for (int32_t n = column; n > 0; n = (n - 1) / 26) letters.insert(letters.begin(), static_cast<char16_t>(u'A' + (n - 1) % 26));
  return letters;
}

String AbsoluteAddress(const TCellBlock& block) {
  auto row = [](int32_t r) { return u"$" + IntToStr(r); };
  auto column = [](int32_t c) { return u"$" + ColumnLetters(c); };
  // Tested first, so a block covering the whole sheet is written as rows.
  if (block.Col1 == 1 && block.Col2 == kSheetColumns) return row(block.Row1) + u":" + row(block.Row2);
  if (block.Row1 == 1 && block.Row2 == kSheetRows) return column(block.Col1) + u":" + column(block.Col2);
  const String first = column(block.Col1) + row(block.Row1);
  if (block.Row1 == block.Row2 && block.Col1 == block.Col2) return first;
  return first + u":" + column(block.Col2) + row(block.Row2);
}
