// The editing protocol: when an edit may start and in which editor, how it
// ends, what is fixed and what is editable, and the report that an edit is
// done. The text kinds run in the grid's text editor (TDazInplaceEdit); every other
// kind in a special editor control (see grid_special_editors.cpp).
#include "grid/companions/footer_panel.h"
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/control/core/grid_unit.h"
#include "grid/control/editing/grid_editor_kinds.h"
#include "grid/editors/text/grid_inplace_edit.h"
#include "grid/options/focus_helper.h"
#include "grid/options/mouse_actions.h"
#include "grid/options/navigation.h"
#include "platform/rtl/scope_exit.h"
#include "platform/rtl/scoped_value.h"
#include "platform/ui/windowing/message_queue.h"
#include "platform/ui/windowing/window.h"

void TRevUvarorEvur::ShowInplaceEdit() {
  if (IsClickCell(RealCol(), Row())) return;
  if (Row() < TopRow()) SetTopRow(Row());
  if (Col() < LeftCol()) SetLeftCol(Col());
  Priv->FEditText = TRevUvarorEvurSteps(*this).StoredTextOf(Col(), Row());
  ShowEditor();
}

void TRevUvarorEvur::HideInplaceEdit() {
  if (!Priv->FEditMode) return;
  const uint32_t edit = Priv->FEditsStarted;
  HideEditor();
  HideEditorControl(Col(), Row());
  // A handler of the edit's end started the next edit, which stays on.
  if (Priv->FEditsStarted != edit) return;
  Priv->FEditMode = false;
  // The frame floats over the cell being edited: an edit ended without an
  // accepted value (Escape, editing switched off) takes it along too.
  HideFocusWindow();
  CanSelectCell(Col(), Row());
}

void TRevUvarorEvur::DoneInplaceEdit(WORD Key, TShiftState Shift) {
  const TScopedValue blockFocus(FBlockFocus, true);
  Priv->FEditing = false;
  HideInplaceEdit();
  if (Priv->FNavigation->AppendOnArrowDown() && Key == VK_DOWN && IsLastDataRow()) AppendRowOnArrowDown();
  if (Key == VK_TAB || (Key >= VK_LEFT && Key <= VK_DOWN)) KeyDown(Key, Shift);
  // Off while the grid takes the focus and advances; back however that ends.
  TNavigation* navigation = Priv->FNavigation.get();
  const bool alwaysEdit = navigation->AlwaysEdit();
  navigation->SetAlwaysEdit(false);
  const TScopeExit restoreAlwaysEdit([navigation, alwaysEdit] { navigation->SetAlwaysEdit(alwaysEdit); });
  if (CanFocus()) SetFocus();
  if (Key == VK_RETURN) AdvanceCell(Col(), Row(), false, false, true, true, false);
}

TInplaceEdit* TRevUvarorEvur::CreateInplaceEditor() { return new TDazInplaceEdit(this); }

TDazInplaceEdit* TRevUvarorEvur::NormalEdit() const { return dynamic_cast<TDazInplaceEdit*>(InplaceEditor()); }

TCanvas* TRevUvarorEvur::FooterCanvas() const { return Priv->FFooterPanel ? Priv->FFooterPanel->Canvas() : nullptr; }

void TRevUvarorEvur::ShowCellEdit() {
  if (HandleAllocated()) SendMessage(Handle(), WM_KEYDOWN, VK_F2, 0);
}

void TRevUvarorEvur::HideCellEdit() { HideEditorControl(Col(), Row()); }

bool TRevUvarorEvur::CanShowEditor() {
  if (Priv->FValidation.Validating()) return false;
  // A special editor is running: the text editor stays away.
  if (Priv->FEditMode && !IsTextEditorKind(Priv->FEditControl)) return false;
  const bool result = TBaseGrid::CanEditShow();
  if (IsDesigning() || !result) return result;
  if (!Priv->FEditMode) {
    const TPoint base = BaseCell(RealCol(), Row());
    if (IsClickCell(base.x, base.y)) return false;
    Priv->FNoEditChange = true;
    Priv->FCellCache.Take(TRevUvarorEvurSteps(*this).StoredTextOf(Col(), Row()));
    Priv->FEditControl = Priv->FDefaultEditor;
    DoGetEditorType(base.x, base.y, Priv->FEditControl);
    if (Priv->FEditControl == edNone) return false;
    // A special editor is a window over its cell and lives only while the
    // cell is in view (scrolling away ends it): on a current cell scrolled out
    // of view, where the cell has no place, no edit starts, as for edNone,
    // instead of an editor over the cells at the top left.
    if (!IsTextEditorKind(Priv->FEditControl) && !TRevUvarorEvurSteps(*this).CellOnScreen(Col(), Row())) return false;
    Priv->FEditMode = true;
    ++Priv->FEditsStarted;
    RememberOldCell(Col(), Row());
    if (IsTextEditorKind(Priv->FEditControl)) {
      Priv->FShowEditProcess = true;
    } else {
      ShowEditorControl(RealToDisplCol(base.x), base.y);
      Priv->FEntered = true;
      TRevUvarorEvurSteps(*this).ShowFocusFrameOnCurrentCell();
      return false;
    }
  }
  Priv->FEntered = true;
  Priv->FEditing = true;
  TRevUvarorEvurSteps(*this).ShowFocusFrameOnCurrentCell();
  return true;
}

void TRevUvarorEvurSteps::ShowFocusFrameOnCurrentCell() {
  if (!Priv->FFocusHelper->Enabled()) return;
  FocusFrameGrid = &G;
  // The frame of a cell out of view shows once the cell does.
  if (CellOnScreen(G.Col(), G.Row())) G.ShowFocusFrame(G.CellRect(G.Col(), G.Row()));
}

void TRevUvarorEvur::EditingDone(int32_t ACol, int32_t ARow) {
  // The edit is over when its end is reported: a handler may start the next.
  Priv->FEditMode = false;
  if (OnEditingDone) OnEditingDone(this);
  if (HandleAllocated()) PostMessage(Handle(), GridEditDoneMessage, static_cast<WPARAM>(ACol), ARow);
}

void TRevUvarorEvur::RestoreCellCache() {
  SetCellEx(RealCol(), Row(), Priv->FCellCache.Text());
  RepaintCell(Col(), Row());
}

bool TRevUvarorEvur::IsEditable(int32_t ACol, int32_t ARow) {
  if (!Options().Contains(goEditing) && !Priv->FMouseActions->RangeSelectAndEdit() && !Priv->FEditDisable) return false;
  // ACol is a displayed column. The edit test takes the real column, as
  // everywhere else; the fixed-cell test the displayed one, as IsFixed asks it.
  const TPoint base = BaseCell(RealColIndex(ACol), ARow);
  bool canEdit = true;
  DoCanEditCell(base.x, base.y, canEdit);
  bool fixed = false;
  DoIsFixedCell(RealToDisplCol(base.x), base.y, fixed);
  return canEdit && !fixed;
}

bool TRevUvarorEvur::IsFixed(int32_t ACol, int32_t ARow) {
  const bool inGrid = ACol >= 0 && ARow >= 0 && ACol < ColCount() && ARow < RowCount();
  TPoint base{ACol, ARow};
  if (inGrid) {
    const TPoint realBase = BaseCell(RealColIndex(ACol), ARow);
    base = TPoint{RealToDisplCol(realBase.x), realBase.y};
  }
  if (Priv->FFixedFooters > 0 && base.y >= RowCount() - Priv->FFixedFooters) return true;
  if (Priv->FFixedRightCols > 0 && base.x >= ColCount() - Priv->FFixedRightCols && base.x < ColCount()) return true;
  bool fixed = false;
  DoIsFixedCell(base.x, base.y, fixed);
  return fixed;
}

bool TRevUvarorEvur::EditorWantsTab() const {
  return Options().Contains(goTabs) || OnCellValidate || OnCellValidateWide;
}
