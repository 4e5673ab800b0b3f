#pragma once
// The cell ranges the grid's bulk operations cover: every cell, or the normal
// cells between the fixed columns and rows, the fixed right columns and the
// fixed footer rows.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "grid/control/core/grid_control.h"

inline TGridRect NormalCellRange(const TRevUvarorEvur& grid) {
  return {grid.FixedCols(), grid.FixedRows(), grid.ColCount() - grid.FixedRightCols() - 1,
          grid.RowCount() - grid.FixedFooters() - 1};
}

inline TGridRect CellRange(const TRevUvarorEvur& grid, bool DoFixed) {
  return DoFixed ? TGridRect{0, 0, grid.ColCount() - 1, grid.RowCount() - 1} : NormalCellRange(grid);
}

// The last of Count rows (columns) from First; a count reaching past the
// largest index ends there instead of wrapping round.
inline int32_t LastOfLines(int32_t First, int32_t Count) {
  return static_cast<int32_t>(std::min<int64_t>(int64_t{First} + Count - 1, std::numeric_limits<int32_t>::max()));
}

// Whether Count more rows (columns) fit beside Held ones without passing the
// largest index.
inline bool RoomForLines(int32_t Held, int32_t Count) { return Count <= std::numeric_limits<int32_t>::max() - Held; }

// The part of a rectangle of storage columns and displayed rows that lies in
// the grid: a range reaching past it (or to the ends of the integer range)
// covers the grid's cells only.
inline TGridRect CellsOfRect(const TRevUvarorEvur& grid, int32_t FromCol, int32_t FromRow, int32_t ToCol,
                             int32_t ToRow) {
  return {std::max(FromCol, 0), std::max(FromRow, 0), std::min(ToCol, grid.TotalColCount() - 1),
          std::min(ToRow, grid.RowCount() - 1)};
}
