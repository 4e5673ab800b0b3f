/*
 * Picks the column whose cell an export writes at a given place, looking past hidden columns at
 * the left of a merged area.
 */
#include "grid/exchange/shown_merged_area.h"

#include "grid/control/core/grid_control.h"

std::optional<int32_t> ShownAreaSource(const TRevUvarorEvur& grid, int32_t col, int32_t row) {
  if (!grid.IsMergedNonBaseCell(col, row)) return col;
  const TPoint base = grid.BaseCell(col, row);
  if (row != base.y || !grid.IsHiddenColumn(base.x)) return std::nullopt;
  // With base column 2 and columns 2 and 3 hidden, column 4 gives 2, but column 5 gives nothing
  // because 4 is shown.
  for (int32_t c = base.x + 1; c < col; ++c)
    if (!grid.IsHiddenColumn(c)) return std::nullopt;
  return base.x;
}
