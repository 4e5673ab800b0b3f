#include "grid/exchange/cell_text_lines.h"

#include <algorithm>

#include "grid/exchange/cell_line_codec.h"
#include "platform/rtl/number_parse.h"
#include "platform/rtl/number_format.h"

namespace {

int32_t DigitValue(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  return 99;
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
  if (!TryStrToInt(line.substr(0, first), col) || !TryStrToInt(line.substr(first + 1, second - first - 1), row))
    return false;
  text = line.substr(second + 1);
  return true;
}

int32_t LeadingInteger(const String& text) {
  size_t i = 0;
  while (i < text.size() && text[i] == u' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) negative = text[i++] == u'-';
  int32_t base = 10;
  if (i < text.size() && text[i] == u'$') {
    base = 16;
    ++i;
  } else if (i + 1 < text.size() && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X')) {
    base = 16;
    i += 2;
  }
  int64_t value = 0;
  for (; i < text.size() && DigitValue(text[i]) < base; ++i)
    value = std::min<int64_t>(value * base + DigitValue(text[i]), int64_t{1} << 32);
  value = negative ? -value : value;
  return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}
