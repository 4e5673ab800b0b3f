// The disjunct row and column selections under the keyboard: a page or
// arrow key clears them, extends them with Shift or adds the current row
// (column) with Ctrl; Space toggles the current row (column).
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/options/mouse_actions.h"
#include "platform/ui/windowing/keyboard.h"

void TRevUvarorEvur::FollowMoveInDisjunctSelection(TShiftState Shift) {
  const bool shift = Shift.Contains(ssShift), ctrl = Shift.Contains(ssCtrl);
  if (Priv->FMouseActions->DisjunctRowSelect()) {
    if (!shift && !ctrl)
      ClearRowSelect();
    else if (shift)
      SyncRowSelect(true);
    else
      SetRowSelect(RowSelectIndex(Row()), true);
  }
  if (Priv->FMouseActions->DisjunctColSelect()) {
    if (!shift && !ctrl)
      ClearColSelect();
    else if (shift)
      SyncColSelect(true);
    else
      SetColSelect(Col(), true);
  }
}

void TRevUvarorEvur::ToggleDisjunctSelection() {
  if (Priv->FMouseActions->DisjunctRowSelect()) {
    const int32_t row = RowSelectIndex(Row());
    SetRowSelect(row, !RowSelect(row));
  }
  if (Priv->FMouseActions->DisjunctColSelect()) SetColSelect(Col(), !ColSelect(Col()));
}
