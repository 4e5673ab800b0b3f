/*
 * Converts between a cell with an offset inside it and an absolute position on the sheet. Columns
 * and rows share the same two helpers and differ only in the size function, the last index and the
 * offset units.
 */
#include "xlsAdapter/drawing/sheet_metrics.h"

#include <algorithm>
#include <functional>

#include "platform/rtl/math.h"

namespace {

using TSizeOf = std::function<int64_t(int32_t)>;

// With widths 100 and 200, column 1 and offset 512 of 1024 give 100 + 512 * 200 / 1024 = 200.
int64_t AbsPosition(const TSizeOf& size, int32_t index, int32_t offset, int32_t units) {
  int64_t sum = 0;
  for (int32_t i = 0; i < index; ++i) sum += size(i);
  return sum + Round(static_cast<long double>(offset) * size(index) / units);
}

void FromAbs(const TSizeOf& size, int32_t last, int32_t units, int64_t position, int32_t& index, int32_t& offset) {
  int64_t sum = 0, before = 0;
  int32_t i = 0;
  // A position on a boundary belongs to the next cell, and cells of size 0 are passed over. With
  // widths 100 and 200, position 200 stops with i = 2 and before = 100, so the index is 1 and the
  // offset 100 / 200 * 1024 = 512.
  while (i <= last && sum <= position) {
    before = sum;
    sum += size(i);
    ++i;
  }
  index = i - 1;
  offset = 0;
  if (index < 0) {
    index = 0;
    return;
  }
  const int64_t width = size(index);
  // Only the last cell can end up here with size 0; returning avoids a division by zero.
  if (width <= 0) return;
  const int64_t scaled = Round(static_cast<long double>(position - before) / width * units);
  offset = static_cast<int32_t>(std::min<int64_t>(scaled, units));
}

}  // namespace

int64_t CalcAbsCol(const TSheetMetrics& Sheet, int32_t Col, int32_t dx) {
  return AbsPosition([&](int32_t c) { return Sheet.GetColWidth(c, true); }, Col, dx, ColOffsetUnits);
}

int64_t CalcAbsRow(const TSheetMetrics& Sheet, int32_t Row, int32_t dy) {
  return AbsPosition([&](int32_t r) { return Sheet.GetRowHeight(r, true); }, Row, dy, RowOffsetUnits);
}

void CalcColFromAbs(const TSheetMetrics& Sheet, int64_t x, int32_t& Col, int32_t& dx) {
  FromAbs([&](int32_t c) { return Sheet.GetColWidth(c, true); }, MaxAnchorCol, ColOffsetUnits, x, Col, dx);
}

void CalcRowFromAbs(const TSheetMetrics& Sheet, int64_t y, int32_t& Row, int32_t& dy) {
  FromAbs([&](int32_t r) { return Sheet.GetRowHeight(r, true); }, MaxAnchorRow, RowOffsetUnits, y, Row, dy);
}
