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

void TRevUvarorEvur::HandleWmRButtonDown(TMessage& Message) {
  PassMouseToClassLibrary(Message);
  const TWMMouse mouse(Message);
  const int32_t X = mouse.XPos(), Y = mouse.YPos();
  int32_t ACol = -1, ARow = -1;
  MouseToCell(X, Y, ACol, ARow);
  if (ACol < 0 || ARow < 0) return;
  const bool realCell = ACol >= FixedCols() && ARow >= FixedRows();
  const bool selected = IsSelected(ACol, ARow);
  if (Priv->FMouseActions->SelectOnRightClick() && realCell && !IsFixed(ACol, ARow) &&
      !(Priv->FMouseActions->DisjunctCellSelect() && selected)) {
    HandleMouseDown(mbLeft, TShiftState{}, X, Y);
    HandleMouseUp(mbLeft, TShiftState{}, X, Y);
    if (selected) {
      bool canSelect = true;
      if (OnSelectCell) OnSelectCell(this, ACol, ARow, canSelect);
    } else {
      const TPoint base = DisplayBaseCell(*this, ACol, ARow);
      const int32_t left = LeftCol();
      MoveColRow(base.x, base.y, true, true);
      if (Priv->FNavigation->KeepHorizScroll()) SetLeftCol(left);
    }
    if (Priv->FMouseActions->DisjunctRowSelect()) {
      const TShiftState shift = KeysToShiftState(mouse.Keys());
      if (shift.Contains(ssCtrl) || Priv->FMouseActions->DisjunctRowSelectNoCtrl()) {
        SetRowSelect(ARow, !RowSelect(ARow));
      } else if (RowSelectCount() > 1 && PopupMenu()) {
        if (!RowSelect(ARow)) {
          ClearRowSelect();
          SetRowSelect(ARow, true);
        }
      } else {
        ClearRowSelect();
        SetRowSelect(ARow, true);
      }
    }
  }
  if (OnRightClickCell) OnRightClickCell(this, ARow, ACol);
  if (Priv->FURLShow && Priv->FURLEdit && LooksLikeUrl(Cells(DisplToRealCol(ACol), ARow))) {
    MoveColRow(ACol, ARow, true, true);
    ShowInplaceEdit();
  }
}

void TRevUvarorEvur::HandleWmRButtonUp(TMessage& Message) {
  const TCursor cursor = Screen()->Cursor();
  if ((cursor == crDrag || cursor == crNoDrop) && (FGridState == gsRowMoving || FGridState == gsColMoving) &&
      Priv->FEnhRowColMove) {
    Message.Result = 0;
    return;
  }
  PassMouseToClassLibrary(Message);
}
