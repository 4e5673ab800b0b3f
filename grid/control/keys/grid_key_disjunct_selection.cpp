// The disjunct row and column selections under the keyboard: a page or
// arrow key clears them, extends them with Shift or adds the current row
// (column) with Ctrl; Space toggles the current row (column).
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/options/mouse_actions.h"
#include "platform/ui/windowing/keyboard.h"

void TRevUvarorEvurSteps::FollowMoveInDisjunctSelection(TShiftState Shift) {
  const bool shift = Shift.Contains(ssShift), ctrl = Shift.Contains(ssCtrl);
  if (Priv->FMouseActions->DisjunctRowSelect()) {
    if (!shift && !ctrl)
      G.ClearRowSelect();
    else if (shift)
      G.SyncRowSelect(true);
    else
      G.SetRowSelect(RowSelectIndex(G.Row()), true);
  }
  if (Priv->FMouseActions->DisjunctColSelect()) {
    if (!shift && !ctrl)
      G.ClearColSelect();
    else if (shift)
      G.SyncColSelect(true);
    else
      G.SetColSelect(G.Col(), true);
  }
}

void TRevUvarorEvurSteps::ToggleDisjunctSelection() {
  if (Priv->FMouseActions->DisjunctRowSelect()) {
    const int32_t row = RowSelectIndex(G.Row());
    G.SetRowSelect(row, !G.RowSelect(row));
  }
  if (Priv->FMouseActions->DisjunctColSelect()) G.SetColSelect(G.Col(), !G.ColSelect(G.Col()));
}
