#pragma once
// A folder of its own for each test's files, removed afterwards, and the grid
// shapes the exchange tests start from.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "grid/control/core/grid_control.h"
#include "platform/tests/support/test_folder.h"

class ExchangeFiles : public ::testing::Test {
 protected:
  String PathOf(const std::string& name) const { return (FDir / name).u16string(); }
  void WriteBytes(const std::string& name, const std::string& bytes) const {
    std::ofstream(FDir / name, std::ios::binary) << bytes;
  }
  std::string ReadBytes(const std::string& name) const {
    std::ifstream in(FDir / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

 private:
  const TestFolder FDir{"vlm-exchange"};
};

// A grid of plain cells: no fixed rows or columns, the given size.
inline void MakePlainGrid(TRevUvarorEvur& grid, int32_t cols, int32_t rows) {
  grid.SetFixedRows(0);
  grid.SetFixedCols(0);
  grid.SetColCount(cols);
  grid.SetRowCount(rows);
}

// The cells of a grid row by row, cols columns of each.
inline std::vector<std::vector<String>> CellsOf(TRevUvarorEvur& grid, int32_t cols) {
  std::vector<std::vector<String>> cells(grid.RowCount());
  for (int32_t r = 0; r < grid.RowCount(); ++r)
    for (int32_t c = 0; c < cols; ++c) cells[r].push_back(grid.Cells(c, r));
  return cells;
}
