#pragma once
// The cell load the grid benchmarks share: 1,000,000 rows x 10 columns of
// short number-like texts, cycling through 1,000 prepared ones.
#include <vector>

#include "platform/rtl/number_format.h"
#include "platform/rtl/strings.h"

namespace grid_bench {

constexpr int32_t kCols = 10;
constexpr int32_t kRows = 1000000;
constexpr double kCells = double(kCols) * kRows;

inline const std::vector<String>& Texts() {
  static const std::vector<String> texts = [] {
    std::vector<String> t;
    for (int32_t i = 0; i < 1000; ++i) t.push_back(IntToStr(999000 + i) + u"." + IntToStr(i % kCols));
    return t;
  }();
  return texts;
}

// Sizes the grid to kCols x rows and writes every cell through SetCells.
template <typename Grid>
void FillCells(Grid& grid, int32_t rows = kRows) {
  const auto& texts = Texts();
  grid.SetColCount(kCols);
  grid.SetRowCount(rows);
  for (int32_t r = 0; r < rows; ++r)
    for (int32_t c = 0; c < kCols; ++c) grid.SetCells(c, r, texts[static_cast<size_t>(r * kCols + c) % 1000]);
}

}  // namespace grid_bench
