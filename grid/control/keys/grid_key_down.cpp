// The grid's WM_KEYDOWN handling: the steps that decide a key before the
// class library's navigation sees it, the hand-over to that navigation with
// the search bar kept clear, and the steps that follow it.
#include "grid/companions/search_panel.h"
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/model/cell_graphic.h"
#include "grid/options/control_look.h"
#include "grid/options/mouse_actions.h"
#include "grid/options/navigation.h"
#include "grid/options/search_footer.h"
#include "grid/options/show_modified.h"
#include "platform/rtl/string_list.h"
#include "platform/rtl/string_utils.h"
#include "platform/ui/components/control_messages.h"
#include "platform/ui/windowing/keyboard.h"

namespace {

bool IsPageOrArrowKey(WORD key) { return key >= VK_PRIOR && key <= VK_DOWN; }

}  // namespace

void TRevUvarorEvurSteps::ConsumeKey(TMessage& Message, WORD Key, TShiftState Shift, LRESULT Result) {
  // The class library, which would fire OnKeyDown, does not see the key.
  if (G.OnKeyDown) G.OnKeyDown(&G, Key, Shift);
  TWMKey(Message).SetCharCode(0);
  Message.Result = Result;
}

bool TRevUvarorEvurSteps::CellHoldsFormControls(int32_t ACol, int32_t ARow) {
  return Priv->FEnableHTML && UpperCase(G.Cells(ACol, ARow)).find(u"<CONTROL") != String::npos;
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
  if (Priv->FNavigation->MoveScrollOnly() && TRevUvarorEvurSteps(*this).ScrollOnlyKey(Message, key, shift)) return;

  const bool enterOrF2 = key == VK_RETURN || key == VK_F2;
  if (enterOrF2 && !Options().Contains(goEditing)) {
    if (Priv->FMouseActions->EditOnDblClickOnly()) {
      const bool rangeSelectAndEdit = Priv->FMouseActions->RangeSelectAndEdit();
      Priv->FMouseActions->SetRangeSelectAndEdit(true);
      const bool editable = IsEditable(Col(), Row());
      Priv->FMouseActions->SetRangeSelectAndEdit(rangeSelectAndEdit);
      if (editable) TRevUvarorEvurSteps(*this).IncludeEditingOption();
    }
    if (Priv->FMouseActions->RangeSelectAndEdit() && !Options().Contains(goEditing)) {
      if (!IsEditable(Col(), Row())) return TRevUvarorEvurSteps(*this).ConsumeKey(Message, key, shift, 1);
      TRevUvarorEvurSteps(*this).IncludeEditingOption();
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
    if (Options().Contains(goEditing) && !IsEditable(Col(), Row()))
      return TRevUvarorEvurSteps(*this).ConsumeKey(Message, key, shift, 1);
    // The form controls in the cell take the key.
    if (TRevUvarorEvurSteps(*this).CellHoldsFormControls(RealCol(), Row())) {
      TRevUvarorEvurSteps(*this).EnterOrF2OnCell(key);
      Message.Result = 1;
      return;
    }
  }
  if (key == VK_RETURN && !IsEditable(Col(), Row())) {
    TCustomForm* form = GetParentForm(this);
    if (form && form->KeyPreview())
      TBaseGrid::Dispatch(Message);
    else
      TRevUvarorEvurSteps(*this).ConsumeKey(Message, key, shift, 1);
    return;
  }
  if ((key == VK_RETURN || key == VK_SPACE) && IsClickCell(RealCol(), Row()))
    TRevUvarorEvurSteps(*this).ClickCellKey(key);
  if ((key == VK_HOME || key == VK_END) && !ctrl && TRevUvarorEvurSteps(*this).HomeEndKey(Message, key, shift)) return;
  // Right and Left on the merged cell of a node row open and close the node; the key goes on.
  if ((key == VK_RIGHT || key == VK_LEFT) && IsNode(Row()) && IsMergedCell(RealCol(), Row())) {
    if (key == VK_RIGHT)
      ExpandNode(RealRow());
    else
      ContractNode(RealRow());
  }
  if (TRevUvarorEvurSteps(*this).RowSelectScrollKey(Message, key, shift)) return;
  if (key == VK_TAB && Options().Contains(goTabs)) {
    TabAdvance(shift.Contains(ssShift));
    const TGridRect selection = Selection();
    if (!(selection == Priv->FMoveSelection)) {
      Priv->FMoveSelection = selection;
      DoSelectionChanged(selection.Left, selection.Top, selection.Right, selection.Bottom);
    }
    return;
  }
  if (Priv->FNavigation->SkipFixedCells() && key >= VK_LEFT && key <= VK_DOWN &&
      TRevUvarorEvurSteps(*this).SkipFixedCellsKey(Message, key, shift))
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
      return TRevUvarorEvurSteps(*this).ConsumeKey(Message, key, shift, 1);
    }
    if (onLastRow && key == VK_LEFT && Col() == FixedCols())
      return TRevUvarorEvurSteps(*this).ConsumeKey(Message, key, shift, 1);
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
  if (Priv->FNavigation->AllowClipboardShortCuts() && TRevUvarorEvurSteps(*this).ClipboardKey(passed, shift)) return;
  if (TRevUvarorEvurSteps(*this).InsertRowKey(passed, shift)) return;
  if (TRevUvarorEvurSteps(*this).SelectAllKey(passed, shift)) return;
  if (passed >= VK_PRIOR && passed <= VK_DOWN) TRevUvarorEvurSteps(*this).FollowMoveInDisjunctSelection(shift);
  if (passed == VK_SPACE) TRevUvarorEvurSteps(*this).ToggleDisjunctSelection();
  if (TRevUvarorEvurSteps(*this).DeleteRowKey(passed, shift)) return;
  if (passed == VK_RETURN || passed == VK_F2) TRevUvarorEvurSteps(*this).EnterOrF2OnCell(passed);
  const TGridRect selection = Selection();
  if (!(selection == Priv->FMoveSelection)) {
    DoSelectionChanged(selection.Left, selection.Top, selection.Right, selection.Bottom);
    Priv->FMoveSelection = selection;
  }
}

void TRevUvarorEvurSteps::EnterOrF2OnCell(WORD Key) {
  G.RememberOldCell(G.Col(), G.Row());
  // Without a control that takes text the grid keeps the focus.
  if (UpperCase(G.Cells(G.RealCol(), G.Row())).find(u"<CONTROL") != String::npos &&
      !G.EditNextCellControl(G.Col(), G.Row(), String()) && G.CanFocus())
    G.SetFocus();
  if (Key == VK_F2) G.Reserved1();
}

void TRevUvarorEvurSteps::ClickCellKey(WORD Key) {
  const int32_t realCol = G.RealCol();
  bool active = G.Options().Contains(goEditing) || Priv->FMouseActions->RangeSelectAndEdit();
  G.DoCanEditCell(realCol, G.Row(), active);
  if (Key == VK_SPACE && G.HasCheckBox(realCol, G.Row()) && (active || Priv->FControlLook->CheckAlwaysActive())) {
    G.ClickCheckCell(realCol, G.Row(), false);
    if (Priv->FShowModified->Enabled()) {
      G.SetRowModified(G.DisplToRealRow(G.Row()), true);
      G.RepaintCell(0, G.Row());
    }
    bool state = false;
    G.GetCheckBoxState(realCol, G.RealRow(), state);
    G.DoCheckBoxClick(G.Col(), G.Row(), state);
  }
  if (Key == VK_SPACE && (active || Priv->FControlLook->RadioAlwaysActive())) SpaceOnRadioCell();
  // Named as a click on the button names it: by the column it shows in.
  if (active && G.HasButton(realCol, G.Row())) G.DoButtonClick(G.Col(), G.Row());
  G.RepaintCell(G.Col(), G.Row());
}

void TRevUvarorEvurSteps::SpaceOnRadioCell() {
  const int32_t realCol = G.RealCol();
  if (G.IsRadio(realCol, G.Row())) {
    // The next option, chosen as a click on it chooses it. The cycling
    // operation would also write the option's caption into the text of a
    // group that keeps its choice as an index, so that the key and the
    // mouse would leave different cell texts behind.
    const TPoint base = G.BaseCell(realCol, G.Row());
    TCellGraphic* graphic = G.GetCellGraphic(base.x, base.y);
    auto* options = dynamic_cast<TStrings*>(graphic->CellBitmap());
    if (!options || options->Count() == 0) return;
    const int32_t next = NextRadioOption(*graphic, *options, base.x, base.y);
    ChooseRadioOption(*graphic, *options, base.x, base.y, next);
    // Named as a click on the group names it: by the column it shows in.
    if (G.OnRadioClick) G.OnRadioClick(&G, G.Col(), G.Row(), next);
  } else if (G.HasRadioButton(realCol, G.Row())) {
    // The same choice as a click on the button: the column's buttons in
    // hidden rows are unchecked too, so that showing them again leaves one
    // button checked.
    G.ClickRadioCell(realCol, G.Row(), false);
    // Named as a click on the button names it: by the column it shows in.
    if (G.OnRadioButtonClick) G.OnRadioButtonClick(&G, G.Col(), G.Row(), G.GetRadioButtonColumnIndex(realCol));
  }
}
