#pragma once
// A small grid whose every cell names itself ("c2r5": column 2, row 5), so
// that a test sees at once which row or column went where.
#include <gtest/gtest.h>

#include <vector>

#include "grid/control/core/grid_control.h"
#include "platform/rtl/number_format.h"
#include "platform/rtl/number_parse.h"

inline String CellName(int32_t col, int32_t row) { return u"c" + IntToStr(col) + u"r" + IntToStr(row); }

class GridRowsTest : public ::testing::Test {
 protected:
  void Build(int32_t cols, int32_t rows) {
    grid.SetColCount(cols);
    grid.SetRowCount(rows);
    for (int32_t r = 0; r < rows; ++r)
      for (int32_t c = 0; c < cols; ++c) grid.SetCells(c, r, CellName(c, r));
  }
  // The original row number each displayed row holds, read from column 0.
  std::vector<int32_t> RowOrder() {
    std::vector<int32_t> order;
    for (int32_t r = 0; r < grid.RowCount(); ++r) {
      const String text = grid.GridCells(0, r);
      order.push_back(text.empty() ? -1 : StrToInt(text.substr(text.find(u'r') + 1)));
    }
    return order;
  }

  TRevUvarorEvur grid{nullptr};
};
