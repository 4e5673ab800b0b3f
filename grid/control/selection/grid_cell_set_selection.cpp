// The disjunct cell selection (cells packed as row x 65536 + column), the
// one question of whether a cell is selected in whichever mode is on, and
// setting the range selection.
#include <algorithm>

#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/model/int_list.h"
#include "grid/options/mouse_actions.h"

namespace {

// Row 2, column 3 gives 2 x 65536 + 3 = 131075. Both indexes must lie in 0 to 65535 to come back
// unchanged from SelectedCell. Rows from 32768 on give a negative value, which is why the
// unpacking goes through uint32_t.
int32_t PackCell(int32_t ACol, int32_t ARow) {
  return static_cast<int32_t>((static_cast<uint32_t>(ARow) << 16) | (static_cast<uint32_t>(ACol) & 0xFFFF));
}

}  // namespace

// Outside disjunct cell mode the corners are put in order first, so a range running from column 5
// to column 2 still contains column 3.
bool TRevUvarorEvur::SelectedCells(int32_t ACol, int32_t ARow) {
  if (Priv->FMouseActions->DisjunctCellSelect()) return Priv->FSelectedCells->HasValue(PackCell(ACol, ARow));
  const TGridRect sel = Selection();
  return ACol >= std::min(sel.Left, sel.Right) && ACol <= std::max(sel.Left, sel.Right) &&
         ARow >= std::min(sel.Top, sel.Bottom) && ARow <= std::max(sel.Top, sel.Bottom);
}

void TRevUvarorEvur::SetSelectedCells(int32_t ACol, int32_t ARow, bool Value) {
  const int32_t packed = PackCell(ACol, ARow);
  // Leaving early when nothing changes keeps a cell from entering the list twice and saves a
  // repaint.
  if (Value == Priv->FSelectedCells->HasValue(packed)) return;
  if (Value)
    Priv->FSelectedCells->Add(packed);
  else
    Priv->FSelectedCells->DeleteValue(packed);
  RepaintCell(ACol, ARow);
}

// Index counts in the list's own order. Outside disjunct cell mode, SelectedCellsCount has to be
// called first, as it is what fills the list from the current range.
TPoint TRevUvarorEvur::SelectedCell(int32_t Index) {
  const auto packed = static_cast<uint32_t>(Priv->FSelectedCells->Items(Index));
  return {static_cast<int32_t>(packed & 0xFFFF), static_cast<int32_t>(packed >> 16)};
}

// Columns 1 to 2 and rows 3 to 4 give 4 cells, listed as (1,3), (1,4), (2,3), (2,4). In disjunct
// cell mode the list is counted as it stands.
int32_t TRevUvarorEvur::SelectedCellsCount() {
  if (Priv->FMouseActions->DisjunctCellSelect()) return Priv->FSelectedCells->Count();
  // The list is rebuilt from the range selection, column by column.
  Priv->FSelectedCells->Clear();
  const TGridRect sel = Selection();
  if (sel.Left == sel.Right && sel.Top == sel.Bottom) {
    Priv->FSelectedCells->Add(PackCell(Col(), Row()));
    return 1;
  }
  for (int32_t c = std::min(sel.Left, sel.Right); c <= std::max(sel.Left, sel.Right); ++c)
    for (int32_t r = std::min(sel.Top, sel.Bottom); r <= std::max(sel.Top, sel.Bottom); ++r)
      Priv->FSelectedCells->Add(PackCell(c, r));
  return Priv->FSelectedCells->Count();
}

// Both stores are reset: the range shrinks to the first normal cell and the list is emptied.
// Outside disjunct cell mode that one cell therefore still counts as selected.
void TRevUvarorEvur::ClearSelectedCells() {
  SetSelection(TGridRect{FixedCols(), FixedRows(), FixedCols(), FixedRows()});
  Priv->FSelectedCells->Clear();
  Invalidate();
}

// Cells in the fixed rows at the top and fixed columns at the left are never selected. After that
// the first active mode answers, in the order cells, rows, columns, and the range only when none
// is on.
bool TRevUvarorEvur::IsSelected(int32_t ACol, int32_t ARow) {
  if (ARow < FixedRows() || ACol < FixedCols()) return false;
  if (Priv->FMouseActions->DisjunctCellSelect()) return Priv->FSelectedCells->HasValue(PackCell(ACol, ARow));
  if (Priv->FMouseActions->DisjunctRowSelect()) return RowSelect(TRevUvarorEvurSteps(*this).RowSelectIndex(ARow));
  if (Priv->FMouseActions->DisjunctColSelect()) return ColSelect(ACol);
  const TGridRect sel = Selection();
  return sel.Left <= ACol && ACol <= sel.Right && sel.Top <= ARow && ARow <= sel.Bottom;
}

void TRevUvarorEvur::SelectCells(int32_t FromCol, int32_t FromRow, int32_t ToCol, int32_t ToRow) {
  SetSelection(TGridRect{FromCol, FromRow, ToCol, ToRow});
}

// Takes both columns before both rows, unlike SelectCells. GotoCell comes first, so an end cell
// outside the grid throws before the range is set, and the range set last is the one that stands.
void TRevUvarorEvur::SelectRange(int32_t FromCol, int32_t ToCol, int32_t FromRow, int32_t ToRow) {
  GotoCell(ToCol, ToRow);
  SetSelection(TGridRect{FromCol, FromRow, ToCol, ToRow});
}
