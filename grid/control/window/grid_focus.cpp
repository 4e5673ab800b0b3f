// Focus: re-opening the editor when the grid gets the focus back, the focus
// changes the grid makes itself and ignores, and the edit bookkeeping on
// focus entry and on a click.
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/options/control_look.h"
#include "grid/options/mouse_actions.h"
#include "grid/options/navigation.h"
#include "platform/ui/grids/inplace_edit.h"
#include "platform/ui/windowing/window.h"

namespace {

bool CurrentCellInView(TRevUvarorEvur& Grid) {
  return Grid.Col() >= Grid.LeftCol() && Grid.Col() < Grid.LeftCol() + Grid.VisibleColCount() &&
         Grid.Row() >= Grid.TopRow() && Grid.Row() < Grid.TopRow() + Grid.VisibleRowCount();
}

}  // namespace

void TRevUvarorEvur::HandleWmSetFocus(TMessage& Message) {
  if (InvokedFocusChange) return;
  TBaseGrid::Dispatch(Message);
  if (GetCellType(RealCol(), Row()) == ctCheckBox) return;
  if (Priv->FEditMode && Priv->FEditControl == edRichEdit) HideInplaceEdit();
  auto editableInView = [this] {
    bool canEdit = true;
    DoCanEditCell(RealCol(), Row(), canEdit);
    return canEdit && CurrentCellInView(*this);
  };
  if (TInplaceEdit* editor = InplaceEditor()) {
    const HWND from = reinterpret_cast<HWND>(Message.WParam);
    const bool fromEditor = editor->HandleAllocated() && from == editor->Handle();
    const bool moving = GridState() == gsColMoving || GridState() == gsRowMoving;
    // The kind of the current cell, not that of the last edit, which may
    // have run on another cell.
    TEditorType kind = Priv->FDefaultEditor;
    DoGetEditorType(RealCol(), Row(), kind);
    if (!fromEditor && !moving && Priv->FNavigation->AlwaysEdit() && kind == edNormal && editableInView()) {
      ShowInplaceEdit();
      Message.Result = 0;
      return;
    }
  } else if (Priv->FNavigation->AlwaysEdit() && editableInView() && !Priv->FMouseActions->DirectEdit() &&
             !Priv->FControlLook->DropDownAlwaysVisible() && DoHasComboBox(RealCol(), Row())) {
    ShowInplaceEdit();
    Message.Result = 0;
    return;
  }
  if ((Priv->FFixedRowAlways && RowCount() == 1) || (Priv->FFixedColAlways && ColCount() == 1)) HideSelection();
  if (IsMergedCell(RealCol(), Row())) RepaintCell(Col(), Row());
}

void TRevUvarorEvur::HandleWmKillFocus(TMessage& Message) {
  if (FBlockKill) {
    Message.Result = 1;
    return;
  }
  TBaseGrid::Dispatch(Message);
  if (IsMergedCell(RealCol(), Row())) RepaintCell(Col(), Row());
}

void TRevUvarorEvur::DoEnter() {
  if (FBlockFocus) return;
  TBaseGrid::DoEnter();
  // The current cell's editing switches hold again; a running edit already
  // made them hold for its cell.
  if ((Options().Contains(goEditing) || Priv->FMouseActions->RangeSelectAndEdit()) && !Priv->FEditMode)
    CanSelectCell(Col(), Row());
  RememberOldCell(Col(), Row());
}

void TRevUvarorEvur::DoExit() {
  if (!FBlockKill) TBaseGrid::DoExit();
}

void TRevUvarorEvur::Click() {
  TBaseGrid::Click();
  Priv->FEntered = false;
  RememberOldCell(Col(), Row());
}
