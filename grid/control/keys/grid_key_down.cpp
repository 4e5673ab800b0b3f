// The grid's WM_KEYDOWN handling: the steps that decide a key before the
// class library's navigation sees it, the hand-over to that navigation with
// the search bar kept clear, and the steps that follow it.
#include "grid/companions/search_panel.h"
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/options/control_look.h"
#include "grid/options/mouse_actions.h"
#include "grid/options/navigation.h"
#include "grid/options/search_footer.h"
#include "grid/options/show_modified.h"
#include "platform/rtl/string_utils.h"
#include "platform/ui/components/control_messages.h"
#include "platform/ui/windowing/keyboard.h"

namespace {

bool IsPageOrArrowKey(WORD key) { return key >= VK_PRIOR && key <= VK_DOWN; }

}  // namespace

void TRevUvarorEvur::ConsumeKey(TMessage& Message, WORD Key, TShiftState Shift, LRESULT Result) {
  // The class library, which would fire OnKeyDown, does not see the key.
  if (OnKeyDown) OnKeyDown(this, Key, Shift);
  TWMKey(Message).SetCharCode(0);
  Message.Result = Result;
}

bool TRevUvarorEvur::CellHoldsFormControls(int32_t ACol, int32_t ARow) {
  return Priv->FEnableHTML && UpperCase(Cells(ACol, ARow)).find(u"<CONTROL") != String::npos;
}

void TRevUvarorEvur::HandleWmKeyDown(TMessage& Message) {
  const WORD key = TWMKey(Message).CharCode();
  const TShiftState shift = KeyboardShiftState();
  const bool ctrl = shift.Contains(ssCtrl);
  Priv->FMoveSelection = Selection();
  const int32_t leftCol = LeftCol();
  const bool keepHoriz = (key == VK_PRIOR || key == VK_NEXT || key == VK_UP || key == VK_DOWN) &&
                         Options().Contains(goRowSelect) && LeftCol() != FixedCols() &&
                         Priv->FNavigation->KeepHorizScroll();
  if (Priv->FNavigation->MoveScrollOnly() && ScrollOnlyKey(Message, key, shift)) return;

  const bool enterOrF2 = key == VK_RETURN || key == VK_F2;
  if (enterOrF2 && !Options().Contains(goEditing)) {
    if (Priv->FMouseActions->EditOnDblClickOnly()) {
      const bool rangeSelectAndEdit = Priv->FMouseActions->RangeSelectAndEdit();
      Priv->FMouseActions->SetRangeSelectAndEdit(true);
      const bool editable = IsEditable(Col(), Row());
      Priv->FMouseActions->SetRangeSelectAndEdit(rangeSelectAndEdit);
      if (editable) IncludeEditingOption();
    }
    if (Priv->FMouseActions->RangeSelectAndEdit() && !Options().Contains(goEditing)) {
      if (!IsEditable(Col(), Row())) return ConsumeKey(Message, key, shift, 1);
      IncludeEditingOption();
      // Enter opens the editor as its character arrives; opened here, that
      // character would close it again (or advance from it).
      if (key == VK_F2) ShowInplaceEdit();
    }
  }
  // Ctrl+F takes the focus to the search bar's text box; the key goes on.
  if (key == 'F' && ctrl && Priv->FSearchFooter->Visible() && Priv->FSearchPanel) {
    TRetEdit* searchBox = Priv->FSearchPanel->EditControl();
    if (searchBox && searchBox->CanFocus()) searchBox->SetFocus();
  }
  if (enterOrF2) {
    if (Options().Contains(goEditing) && !IsEditable(Col(), Row())) return ConsumeKey(Message, key, shift, 1);
    // The form controls in the cell take the key.
    if (CellHoldsFormControls(RealCol(), Row())) {
      EnterOrF2OnCell(key);
      Message.Result = 1;
      return;
    }
  }
  if (key == VK_RETURN && !IsEditable(Col(), Row())) {
    TCustomForm* form = GetParentForm(this);
    if (form && form->KeyPreview())
      TBaseGrid::Dispatch(Message);
    else
      ConsumeKey(Message, key, shift, 1);
    return;
  }
  if ((key == VK_RETURN || key == VK_SPACE) && IsClickCell(RealCol(), Row())) ClickCellKey(key);
  if ((key == VK_HOME || key == VK_END) && !ctrl && HomeEndKey(Message, key, shift)) return;
  // Right and Left on the merged cell of a node row open and close the node; the key goes on.
  if ((key == VK_RIGHT || key == VK_LEFT) && IsNode(Row()) && IsMergedCell(RealCol(), Row())) {
    if (key == VK_RIGHT)
      ExpandNode(RealRow());
    else
      ContractNode(RealRow());
  }
  if (RowSelectScrollKey(Message, key, shift)) return;
  if (key == VK_TAB && Options().Contains(goTabs)) {
    TabAdvance(shift.Contains(ssShift));
    const TGridRect selection = Selection();
    if (!(selection == Priv->FMoveSelection)) {
      Priv->FMoveSelection = selection;
      DoSelectionChanged(selection.Left, selection.Top, selection.Right, selection.Bottom);
    }
    return;
  }
  if (Priv->FNavigation->SkipFixedCells() && key >= VK_LEFT && key <= VK_DOWN && SkipFixedCellsKey(Message, key, shift))
    return;
  if (key == VK_DOWN && IsLastDataRow() && Priv->FNavigation->AppendOnArrowDown()) {
    AppendRowOnArrowDown();
    const TGridRect selection = Selection();
    if (!(selection == Priv->FMoveSelection)) {
      InvalidateRect(Priv->FMoveSelection);
      InvalidateRect(selection);
      Priv->FMoveSelection = selection;
    }
  }

  // The search bar at the bottom: the last row is kept clear of it.
  const bool searchBar = Priv->FSearchFooter->Visible();
  const bool atBottom = searchBar && TopRow() >= RowCount() - VisibleRowCount();
  const bool onLastRow = Row() == RowCount() - 1;
  const bool movesDown = key == VK_NEXT || key == VK_END || key == VK_LEFT || key == VK_RIGHT || key == VK_DOWN;
  const bool scrollKey = key == VK_SHIFT || key == VK_MENU || IsPageOrArrowKey(key);
  bool suspended = false;
  const int32_t topRow = TopRow();
  if (atBottom) {
    if (onLastRow && (key == VK_DOWN || (key == VK_RIGHT && Col() == ColCount() - 1))) {
      KeepSearchBarClear();
      return ConsumeKey(Message, key, shift, 1);
    }
    if (onLastRow && key == VK_LEFT && Col() == FixedCols()) return ConsumeKey(Message, key, shift, 1);
    if ((onLastRow && movesDown) || !scrollKey) {
      BeginUpdate();
      suspended = true;
    }
  }
  if (keepHoriz) BeginUpdate();
  TBaseGrid::Dispatch(Message);
  if (atBottom && !scrollKey) SetTopRow(topRow);
  if (suspended) EndUpdate();
  if (searchBar && movesDown && Row() == RowCount() - 1) KeepSearchBarClear();
  if (keepHoriz) {
    SetLeftCol(leftCol);
    EndUpdate();
  }

  // Steps after the class library's navigation; a key its handlers cleared
  // goes no further.
  const WORD passed = TWMKey(Message).CharCode();
  if (passed == 0) return;
  if (Priv->FNavigation->AllowClipboardShortCuts() && ClipboardKey(passed, shift)) return;
  if (InsertRowKey(passed, shift)) return;
  if (SelectAllKey(passed, shift)) return;
  if (passed >= VK_PRIOR && passed <= VK_DOWN) FollowMoveInDisjunctSelection(shift);
  if (passed == VK_SPACE) ToggleDisjunctSelection();
  if (DeleteRowKey(passed, shift)) return;
  if (passed == VK_RETURN || passed == VK_F2) EnterOrF2OnCell(passed);
  const TGridRect selection = Selection();
  if (!(selection == Priv->FMoveSelection)) {
    DoSelectionChanged(selection.Left, selection.Top, selection.Right, selection.Bottom);
    Priv->FMoveSelection = selection;
  }
}

void TRevUvarorEvur::EnterOrF2OnCell(WORD Key) {
  RememberOldCell(Col(), Row());
  // Without a control that takes text the grid keeps the focus.
  if (UpperCase(Cells(RealCol(), Row())).find(u"<CONTROL") != String::npos &&
      !EditNextCellControl(Col(), Row(), String()) && CanFocus())
    SetFocus();
  if (Key == VK_F2) Reserved1();
}

void TRevUvarorEvur::ClickCellKey(WORD Key) {
  const int32_t realCol = RealCol();
  bool active = Options().Contains(goEditing) || Priv->FMouseActions->RangeSelectAndEdit();
  DoCanEditCell(realCol, Row(), active);
  if (Key == VK_SPACE && HasCheckBox(realCol, Row()) && (active || Priv->FControlLook->CheckAlwaysActive())) {
    ClickCheckCell(realCol, Row(), false);
    if (Priv->FShowModified->Enabled()) {
      SetRowModified(DisplToRealRow(Row()), true);
      RepaintCell(0, Row());
    }
    bool state = false;
    GetCheckBoxState(realCol, RealRow(), state);
    DoCheckBoxClick(realCol, Row(), state);
  }
  if (Key == VK_SPACE && (active || Priv->FControlLook->RadioAlwaysActive())) SpaceOnRadioCell();
  if (active && HasButton(realCol, Row())) DoButtonClick(realCol, Row());
  RepaintCell(Col(), Row());
}

void TRevUvarorEvur::SpaceOnRadioCell() {
  const int32_t realCol = RealCol();
  if (IsRadio(realCol, Row())) {
    CycleRadioCell(realCol, Row(), false);
    int32_t index = -1;
    GetRadioIdx(realCol, Row(), index);
    if (OnRadioClick) OnRadioClick(this, realCol, Row(), index);
  } else if (HasRadioButton(realCol, Row())) {
    SetRadioButtonColumnIndex(realCol, Row());
    if (OnRadioButtonClick) OnRadioButtonClick(this, realCol, Row(), Row());
  }
}
