#pragma once
// A grid for node trees: column 0 is left to the nodes, column 1 of every
// row names the row it started as ("r5"), so a test sees at once which rows
// are shown and in which order.
#include <gtest/gtest.h>

#include <vector>

#include "grid/control/core/grid_control.h"
#include "grid/model/cell_properties.h"
#include "platform/rtl/number_format.h"
#include "platform/rtl/number_parse.h"

class NodeGridTest : public ::testing::Test {
 protected:
  void Build(int32_t rows, int32_t cols = 3) {
    grid.SetColCount(cols);
    grid.SetRowCount(rows);
    for (int32_t r = 0; r < rows; ++r) grid.SetCells(1, r, u"r" + IntToStr(r));
  }
  // The starting row of each displayed row, -1 for a row without a name.
  std::vector<int32_t> Shown() {
    std::vector<int32_t> order;
    for (int32_t r = 0; r < grid.RowCount(); ++r) {
      const String text = grid.Cells(1, r);
      order.push_back(text.size() > 1 && text[0] == u'r' ? StrToInt(text.substr(1)) : -1);
    }
    return order;
  }
  int32_t Level(int32_t row) { return grid.HasCellProps(0, row) ? grid.CellProperties(0, row)->NodeLevel() : 0; }

  TRevUvarorEvur grid{nullptr};
};
