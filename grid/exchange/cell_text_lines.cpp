/*
 * Builds and parses the lines of the cell text file. Texts are encoded on the way out, but both
 * cell parsers return them still encoded, so the caller decodes. A caller tests for a column width
 * line first, because the lenient parser would accept one as a cell.
 */
#include "grid/exchange/cell_text_lines.h"

#include <algorithm>

#include "grid/exchange/cell_line_codec.h"
#include "platform/rtl/number_parse.h"
#include "platform/rtl/number_format.h"
#include "rendering/markup/markup_strings.h"

namespace {

// The number before the first comma of rest, which loses it and the comma;
// 0 without a comma, rest unchanged.
int32_t CutNumberField(String& rest) {
  const size_t comma = rest.find(u',');
  if (comma == String::npos) return 0;
  const int32_t value = LeadingInteger(rest.substr(0, comma));
  rest.erase(0, comma + 1);
  return value;
}

}  // namespace

String CellTextHeaderLine(int32_t cols, int32_t rows) { return IntToStr(cols) + u"," + IntToStr(rows); }

String ColumnWidthLine(int32_t col, int32_t width) { return u"cw " + IntToStr(col) + u"," + IntToStr(width); }

String CellTextLine(int32_t col, int32_t row, const String& text) {
  return IntToStr(col) + u"," + IntToStr(row) + u"," + EncodeCellLine(text);
}

bool IsColumnWidthLine(const String& line) { return line.size() >= 2 && line[0] == u'c' && line[1] == u'w'; }

bool SplitCellTextLine(const String& line, int32_t& col, int32_t& row, String& text) {
  const size_t first = line.find(u',');
  if (first == String::npos) return false;
  const size_t second = line.find(u',', first + 1);
  if (second == String::npos) return false;
  // On failure col may already be overwritten, while text is untouched.
  if (!TryStrToInt(line.substr(0, first), col) || !TryStrToInt(line.substr(first + 1, second - first - 1), row))
    return false;
  // Later commas belong to the text: "2,5,a,b" gives column 2, row 5 and "a,b".
  text = line.substr(second + 1);
  return true;
}

void CutCellTextLine(const String& line, int32_t& col, int32_t& row, String& text) {
  text = line;
  // Each cut shortens text, so column must come before row.
  col = CutNumberField(text);
  row = CutNumberField(text);
}
