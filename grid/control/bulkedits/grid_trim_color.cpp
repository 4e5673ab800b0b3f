// Trimming the texts of a rectangle, a column, a row or the whole grid, and
// colouring a rectangle of cells.
#include <algorithm>

#include "grid/control/cells/grid_cell_ranges.h"
#include "grid/control/core/grid_control.h"
#include "grid/control/window/grid_update_bracket.h"
#include "platform/rtl/string_utils.h"

void TRevUvarorEvur::TrimRect(int32_t ACol1, int32_t ARow1, int32_t ACol2, int32_t ARow2) {
  TUpdateBracket<TRevUvarorEvur> bracket(*this);
  const TGridRect cells = CellsOfRect(*this, ACol1, ARow1, ACol2, ARow2);
  for (int32_t r = cells.Top; r <= cells.Bottom; ++r)
    for (int32_t c = cells.Left; c <= cells.Right; ++c) {
      const int32_t a = SaveHiddenCells ? DisplToRealCol(c) : c;
      const String text = Cells(a, r);
      // Only a text that loses something is written back, so a cell whose
      // display text comes from the display hooks keeps its stored text.
      if (String trimmed = Trim(text); trimmed.size() != text.size()) SetCells(a, r, trimmed);
    }
}

void TRevUvarorEvur::TrimColumn(int32_t ACol) { TrimRect(ACol, 0, ACol, RowCount() - 1); }

namespace {

// The last column of a whole row for TrimRect: its columns are displayed ones
// under SaveHiddenCells, else storage columns, which hidden columns make more.
int32_t LastTrimColumn(const TRevUvarorEvur& Grid) {
  return (Grid.SaveHiddenCells ? Grid.ColCount() : Grid.TotalColCount()) - 1;
}

}  // namespace

void TRevUvarorEvur::TrimRow(int32_t ARow) { TrimRect(0, ARow, LastTrimColumn(*this), ARow); }

void TRevUvarorEvur::TrimAll() { TrimRect(0, 0, LastTrimColumn(*this), RowCount() - 1); }

void TRevUvarorEvur::ColorRect(int32_t ACol1, int32_t ARow1, int32_t ACol2, int32_t ARow2, TColor AColor) {
  TUpdateBracket<TRevUvarorEvur> bracket(*this);
  const TGridRect cells = CellsOfRect(*this, std::min(ACol1, ACol2), std::min(ARow1, ARow2), std::max(ACol1, ACol2),
                                  std::max(ARow1, ARow2));
  for (int32_t r = cells.Top; r <= cells.Bottom; ++r)
    for (int32_t c = cells.Left; c <= cells.Right; ++c) SetColors(c, r, AColor);
}
