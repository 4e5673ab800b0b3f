// fuzz-deps: vlm_grid vlm_controls vlm_rendering vlm_platform
// Filtering a grid with conditions and typed narrowing texts taken from the
// input. Each line is a step: "?" adds a condition (the next three
// characters choose column, kind of text and operation, the rest is the
// condition) and applies the filter as a new level; "~" narrows down on
// column 1 by the rest of the line; "-" removes the newest level; "*"
// switches the filter on or off; any other line is the text of a new row.
// However the steps go, no row is ever lost or doubled, every row keeps its
// real index, and removing every level brings back every row in its place.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "grid/control/core/grid_control.h"
#include "grid/options/filter.h"
#include "platform/rtl/number_format.h"
#include "platform/rtl/strings.h"

namespace {

constexpr int32_t kCols = 3;
constexpr int32_t kMostRows = 40;
constexpr int32_t kMostSteps = 24;

// The row's original number, kept in column 0 as "r<n>".
int32_t RowNumber(TRevUvarorEvur& grid, int32_t ARow) {
  const String text = grid.GridCells(0, ARow);
  return text.size() > 1 ? static_cast<int32_t>(std::stol(StringToUtf8(text.substr(1)))) : -1;
}

void CheckEveryRowOnce(TRevUvarorEvur& grid, int32_t rows) {
  if (grid.RowCount() + grid.NumHiddenRows() != rows) std::abort();
  // Rows only come at the end while nothing is filtered, so a row's number
  // is its real index, whichever levels hide it.
  for (int32_t d = 1; d < grid.RowCount(); ++d) {
    const int32_t real = RowNumber(grid, d);
    if (grid.DisplToRealRow(d) != real || grid.RealToDisplRow(real) != d || grid.IsHiddenRow(real)) std::abort();
  }
  int32_t hidden = 0;
  for (int32_t r = 1; r < rows; ++r) {
    if (grid.AllGridCells(0, r) != u"r" + IntToStr(r)) std::abort();
    if (grid.IsHiddenRow(r)) ++hidden;
  }
  if (hidden != grid.NumHiddenRows()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const String input = Utf8ToString(std::string_view(reinterpret_cast<const char*>(data), size));
  TRevUvarorEvur grid(nullptr);
  grid.SetColCount(kCols);
  grid.SetRowCount(2);
  grid.SetCells(0, 1, u"r1");
  int32_t rows = 2, steps = 0;
  size_t start = 0;
  while (start <= input.size() && steps < kMostSteps) {
    const size_t end = std::min(input.find(u'\n', start), input.size());
    const String line = input.substr(start, end - start);
    start = end + 1;
    const char16_t kind = line.empty() ? u' ' : line[0];
    if (kind == u'?' && line.size() >= 4) {
      TFilterData* condition = grid.Filter()->Add();
      condition->SetColumn(static_cast<int16_t>(line[1] % (kCols + 1)));
      condition->SetData(static_cast<TFilterCells>(line[2] % (fcRow + 1)));
      condition->SetOperation(static_cast<TFilterOperation>(line[3] % (foOR + 1)));
      condition->SetCaseSensitive(line[3] & 0x10);
      condition->SetCondition(line.substr(4));
      grid.ApplyFilter();
      ++steps;
    } else if (kind == u'~') {
      grid.NarrowDown(line.substr(1), 1);
      ++steps;
    } else if (kind == u'-') {
      grid.RemoveLastFilter();
      ++steps;
    } else if (kind == u'*') {
      grid.SetFilterActive(!grid.FilterActive());
      ++steps;
    } else if (rows < kMostRows && grid.FilterLevel() == 0) {
      // New rows go in only while nothing is filtered, at the end.
      grid.SetRowCount(rows + 1);
      grid.SetCells(0, rows, u"r" + IntToStr(rows));
      grid.SetCells(1, rows, line.substr(0, 64));
      grid.SetCells(2, rows, line.size() > 64 ? line.substr(64, 64) : line);
      ++rows;
    }
    CheckEveryRowOnce(grid, rows);
  }
  grid.RemoveAllFilters();
  if (grid.FilterLevel() != 0 || grid.RowCount() != rows) std::abort();
  for (int32_t r = 1; r < rows; ++r)
    if (RowNumber(grid, r) != r) std::abort();
  return 0;
}
