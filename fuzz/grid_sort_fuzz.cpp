// fuzz-deps: vlm_grid
// Sorting arbitrary cell texts: the first bytes choose the sort style and
// the settings (blanks, direction, ties, detection), the rest are the texts
// of two columns, one line each. Custom and raw comparisons answer from the
// input, so they need not be consistent. A sort keeps every row (the rows
// are a permutation of the input, the row count stays), undoing it gives
// the input back, and a sort without a format handler orders the rows as
// the general comparison does.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "grid/control/core/grid_control.h"
#include "grid/options/sort_settings.h"
#include "platform/rtl/text_encoding.h"

namespace {
constexpr int32_t kStyleCount = ssAlphaNumericNoCase + 1;

std::vector<String> SplitLines(const String& text) {
  std::vector<String> lines;
  size_t start = 0;
  for (size_t i = 0; i <= text.size(); ++i)
    if (i == text.size() || text[i] == u'\n') {
      lines.push_back(text.substr(start, i - start));
      start = i + 1;
    }
  return lines;
}

std::vector<String> RowsOf(TRevUvarorEvur& grid) {
  std::vector<String> rows;
  for (int32_t r = 0; r < grid.RowCount(); ++r) rows.push_back(grid.GridCells(1, r) + u"\n" + grid.GridCells(2, r));
  return rows;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 3) return 0;
  const auto style = static_cast<TSortStyle>(data[0] % kStyleCount);
  const uint8_t flags = data[1];
  const uint8_t seed = data[2];
  const std::vector<String> lines = SplitLines(TEncoding::UTF8()->GetString(TBytes(data + 3, data + size)));
  if (lines.size() > 400) return 0;

  // Without a format handler the sort may compare values read once per row;
  // a second grid, whose handler changes nothing, compares on the general
  // road, and both must put the rows in the same order.
  const bool formatted = flags & (64 | 128);
  const auto prepare = [&](TRevUvarorEvur& grid, bool generalRoad) {
    const int32_t rows = static_cast<int32_t>(lines.size() + 1) / 2 + 1;
    grid.SetRowCount(std::max(rows, 2));
    for (size_t i = 0; i < lines.size(); ++i)
      grid.SetCells(1 + static_cast<int32_t>(i % 2), 1 + static_cast<int32_t>(i / 2), lines[i]);
    TSortSettings& settings = *grid.SortSettings();
    settings.SetIgnoreBlanks(flags & 1);
    settings.SetBlankPos(flags & 2 ? blLast : blFirst);
    settings.SetFull(flags & 4);
    settings.SetAutoFormat(flags & 8);
    settings.SetIgnoreCase(flags & 16);
    settings.SetSortOnVirtualCells(flags & 32);
    if (formatted || generalRoad)
      grid.OnGetFormat = [&](TObject*, int32_t, TSortStyle& Style, String& Prefix, String&) {
        if (flags & 64) Style = style;
        if (flags & 128) Prefix = u"$";
      };
    grid.OnCustomCompare = [&](TObject*, const String& A, const String& B, int32_t& Res) {
      Res = static_cast<int32_t>((A.size() * 31 + B.size() * 7 + seed) % 3) - 1;
    };
    grid.OnRawCompare = [&](TObject*, int32_t, int32_t Row1, int32_t Row2, int32_t& Res) {
      Res = (Row1 * 13 + Row2 * 5 + seed) % 3 - 1;
    };
  };
  const auto sortBoth = [seed](TRevUvarorEvur& grid) {
    grid.Sort(1, seed & 1 ? sdDescending : sdAscending);
    grid.Sort(2, seed & 2 ? sdDescending : sdAscending);
  };

  TRevUvarorEvur grid(nullptr);
  prepare(grid, false);
  const std::vector<String> input = RowsOf(grid);
  sortBoth(grid);
  std::vector<String> sorted = RowsOf(grid), expected = input;
  if (!formatted) {
    TRevUvarorEvur general(nullptr);
    prepare(general, true);
    sortBoth(general);
    if (RowsOf(general) != sorted || general.Compares() != grid.Compares()) abort();
  }
  if (static_cast<int32_t>(sorted.size()) != grid.RowCount() || sorted[0] != input[0]) abort();
  std::sort(sorted.begin(), sorted.end());
  std::sort(expected.begin(), expected.end());
  if (sorted != expected) abort();
  grid.QUnSort();
  if (RowsOf(grid) != input) abort();
  return 0;
}
