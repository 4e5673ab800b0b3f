#pragma once
// A grid with one header row for the sorting tests: a column is filled from
// a list of texts (row 1 on) and read back the same way.
#include <gtest/gtest.h>

#include <vector>

#include "grid/control/core/grid_control.h"
#include "grid/options/sort_settings.h"
#include "platform/rtl/number_format.h"
#include "platform/tests/support/locale_scope.h"

class GridSortTest : public ::testing::Test {
 protected:
  // Rows 1 .. texts.size() of the column take the texts; the row count fits.
  void Fill(int32_t col, const std::vector<String>& texts) {
    grid.SetRowCount(static_cast<int32_t>(texts.size()) + 1);
    for (size_t i = 0; i < texts.size(); ++i) grid.SetCells(col, static_cast<int32_t>(i) + 1, texts[i]);
  }
  std::vector<String> Column(int32_t col) {
    std::vector<String> texts;
    for (int32_t r = 1; r < grid.RowCount(); ++r) texts.push_back(grid.Cells(col, r));
    return texts;
  }
  void SortOn(int32_t col, TSortDirection direction) { grid.Sort(col, direction); }

  LocaleScope locale{kEnglish};
  TRevUvarorEvur grid{nullptr};
};
