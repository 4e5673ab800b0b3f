#pragma once
// A grid to group: column 1 names each row's starting place ("r3"), the
// other columns hold the values a test lists for them.
#include <gtest/gtest.h>

#include <vector>

#include "grid/control/core/grid_control.h"
#include "platform/rtl/number_format.h"
#include "platform/rtl/number_parse.h"

class GroupGridTest : public ::testing::Test {
 protected:
  // Row 0 holds the titles "t0", "t1", ...; data row k (from 1) takes Rows[k - 1]
  // in columns 2, 3, ...
  void Build(const std::vector<std::vector<String>>& Rows) {
    const int32_t cols = 2 + static_cast<int32_t>(Rows.front().size());
    grid.SetColCount(cols);
    grid.SetRowCount(1 + static_cast<int32_t>(Rows.size()));
    for (int32_t c = 0; c < cols; ++c) grid.SetCells(c, 0, u"t" + IntToStr(c));
    for (size_t k = 0; k < Rows.size(); ++k) {
      const int32_t r = static_cast<int32_t>(k) + 1;
      grid.SetCells(1, r, u"r" + IntToStr(r));
      for (size_t v = 0; v < Rows[k].size(); ++v) grid.SetCells(2 + static_cast<int32_t>(v), r, Rows[k][v]);
    }
  }
  std::vector<String> Column(int32_t ACol) {
    std::vector<String> texts;
    for (int32_t r = 0; r < grid.RowCount(); ++r) texts.push_back(grid.Cells(ACol, r));
    return texts;
  }
  std::vector<int32_t> Spans() {
    std::vector<int32_t> spans;
    for (int32_t r = 0; r < grid.RowCount(); ++r) spans.push_back(grid.GetNodeSpan(r));
    return spans;
  }

  TRevUvarorEvur grid{nullptr};
};
