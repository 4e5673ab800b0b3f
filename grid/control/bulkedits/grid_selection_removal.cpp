// Removing and hiding rows and columns by their selection state. The rows
// (columns) to act on are all found before the first one goes, so that what
// a removal does to the current cell and the range selection cannot change
// the answer for the rest; they then go from the bottom (right) up. Only the
// normal rows and columns take part: fixed footer rows and fixed right
// columns belong to the grid, selected or not.
#include <algorithm>
#include <vector>

#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/control/window/grid_update_bracket.h"
#include "grid/model/int_list.h"
#include "grid/options/mouse_actions.h"

namespace {

// The normal rows, bottom first, whose selection state is Selected: the
// disjunct selection (by real row where it is kept so) when it is on,
// else the range selection.
std::vector<int32_t> NormalRowsBySelection(TRevUvarorEvur& Grid, bool Selected) {
  const TMouseActions& actions = *Grid.MouseActions();
  const TGridRect sel = Grid.Selection();
  std::vector<int32_t> rows;
  for (int32_t r = Grid.RowCount() - Grid.FixedFooters() - 1; r >= Grid.FixedRows(); --r) {
    bool selected = r >= std::min(sel.Top, sel.Bottom) && r <= std::max(sel.Top, sel.Bottom);
    if (actions.DisjunctRowSelect())
      selected = Grid.RowSelect(actions.RowSelectByRealRow() ? Grid.DisplToRealRow(r) : r);
    if (selected == Selected) rows.push_back(r);
  }
  return rows;
}

// The displayed normal columns, rightmost first, whose selection state is
// Selected: the disjunct column selection when it is on, else the range.
std::vector<int32_t> NormalColsBySelection(TRevUvarorEvur& Grid, bool Selected) {
  const TGridRect sel = Grid.Selection();
  const bool disjunct = Grid.MouseActions()->DisjunctColSelect();
  std::vector<int32_t> cols;
  for (int32_t c = Grid.ColCount() - Grid.FixedRightCols() - 1; c >= Grid.FixedCols(); --c) {
    const bool selected =
        disjunct ? Grid.ColSelect(c) : c >= std::min(sel.Left, sel.Right) && c <= std::max(sel.Left, sel.Right);
    if (selected == Selected) cols.push_back(c);
  }
  return cols;
}

}  // namespace

void TRevUvarorEvur::RemoveSelectedRows() {
  TUpdateBracket<TRevUvarorEvur> bracket(*this);
  for (int32_t r : NormalRowsBySelection(*this, true)) DropRows(r, 1);
  if (Priv->FMouseActions->DisjunctRowSelect()) ClearRowSelect();
}

void TRevUvarorEvur::RemoveUnSelectedRows() {
  TUpdateBracket<TRevUvarorEvur> bracket(*this);
  for (int32_t r : NormalRowsBySelection(*this, false)) DropRows(r, 1);
  if (Priv->FMouseActions->RowSelectPersistent())
    SelectRows(FixedRows(), RowCount() - FixedRows());
  else
    ClearRowSelect();
}

void TRevUvarorEvur::RemoveSelectedCols() {
  TUpdateBracket<TRevUvarorEvur> bracket(*this);
  // RemoveCols takes each column's selection flag with it.
  for (int32_t c : NormalColsBySelection(*this, true)) RemoveCols(DisplToRealCol(c), 1);
}

void TRevUvarorEvur::RemoveUnSelectedCols() {
  TUpdateBracket<TRevUvarorEvur> bracket(*this);
  for (int32_t c : NormalColsBySelection(*this, false)) RemoveCols(DisplToRealCol(c), 1);
  ClearColSelect();
}

void TRevUvarorEvur::HideSelectedRows() {
  TUpdateBracket<TRevUvarorEvur> bracket(*this);
  for (int32_t r : NormalRowsBySelection(*this, true)) HideRows(RealRowIndex(r), RealRowIndex(r));
}

void TRevUvarorEvur::HideUnSelectedRows() {
  TUpdateBracket<TRevUvarorEvur> bracket(*this);
  for (int32_t r : NormalRowsBySelection(*this, false)) HideRows(RealRowIndex(r), RealRowIndex(r));
}
