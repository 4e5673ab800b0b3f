// The right button: with SelectOnRightClick a press selects the cell under
// it as a left click would, then OnRightClickCell fires; a link cell may
// open its editor. The release is swallowed while a column or row is being
// dragged.
#include "grid/control/cells/display_base_cell.h"
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/options/mouse_actions.h"
#include "grid/options/navigation.h"
#include "platform/ui/components/control_messages.h"
#include "platform/ui/components/screen.h"
#include "platform/ui/windowing/cursors.h"
#include "platform/ui/windowing/keyboard.h"
#include "rendering/text/links.h"

// The class library gets the message first, then the cell is selected, and OnRightClickCell fires
// after that, so its handler sees the new selection. A press outside the cells stops after the
// first step.
void TRevUvarorEvurSteps::HandleWmRButtonDown(TMessage& Message) {
  PassMouseToClassLibrary(Message);
  const TWMMouse mouse(Message);
  const int32_t X = mouse.XPos(), Y = mouse.YPos();
  int32_t ACol = -1, ARow = -1;
  G.MouseToCell(X, Y, ACol, ARow);
  if (ACol < 0 || ARow < 0) return;
  const bool realCell = ACol >= G.FixedCols() && ARow >= G.FixedRows();
  // Read before the simulated click below, which changes the selection. With disjunct cell
  // selection a cell that is already selected is left alone, so a right click does not break up
  // the set.
  const bool selected = G.IsSelected(ACol, ARow);
  if (Priv->FMouseActions->SelectOnRightClick() && realCell && !G.IsFixed(ACol, ARow) &&
      !(Priv->FMouseActions->DisjunctCellSelect() && selected)) {
    // The empty shift state makes this a plain click whatever keys are held. The row selection
    // further down reads the real keys from the message.
    G.HandleMouseDown(mbLeft, TShiftState{}, X, Y);
    G.HandleMouseUp(mbLeft, TShiftState{}, X, Y);
    if (selected) {
      bool canSelect = true;
      if (G.OnSelectCell) G.OnSelectCell(&G, ACol, ARow, canSelect);
    } else {
      const TPoint base = DisplayBaseCell(G, ACol, ARow);
      // Kept before the move, which may scroll the grid sideways to show the cell.
      const int32_t left = G.LeftCol();
      G.MoveColRow(base.x, base.y, true, true);
      if (Priv->FNavigation->KeepHorizScroll()) G.SetLeftCol(left);
    }
    if (Priv->FMouseActions->DisjunctRowSelect()) {
      const TShiftState shift = KeysToShiftState(mouse.Keys());
      // The clicked row's entry (its real row with RowSelectPersistent).
      const int32_t entry = RowSelectIndex(ARow);
      if (shift.Contains(ssCtrl) || Priv->FMouseActions->DisjunctRowSelectNoCtrl()) {
        G.SetRowSelect(entry, !G.RowSelect(entry));
      } else if (G.RowSelectCount() > 1 && G.PopupMenu()) {
        if (!G.RowSelect(entry)) {
          G.ClearRowSelect();
          G.SetRowSelect(entry, true);
        }
      } else {
        G.ClearRowSelect();
        G.SetRowSelect(entry, true);
      }
    }
  }
  if (G.OnRightClickCell) G.OnRightClickCell(&G, ARow, ACol);
  if (Priv->FURLShow && Priv->FURLEdit && LooksLikeUrl(G.Cells(G.DisplToRealCol(ACol), ARow))) {
    G.MoveColRow(ACol, ARow, true, true);
    G.ShowInplaceEdit();
  }
}

// The release is swallowed only when the drag cursor, a moving state and FEnhRowColMove all apply;
// a zero result marks the message as handled. Any other release goes to the class library.
void TRevUvarorEvurSteps::HandleWmRButtonUp(TMessage& Message) {
  const TCursor cursor = Screen()->Cursor();
  if ((cursor == crDrag || cursor == crNoDrop) && (G.FGridState == gsRowMoving || G.FGridState == gsColMoving) &&
      Priv->FEnhRowColMove) {
    Message.Result = 0;
    return;
  }
  PassMouseToClassLibrary(Message);
}
