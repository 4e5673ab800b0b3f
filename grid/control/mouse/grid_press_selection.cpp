// What a left press selects: disjunct rows and columns, whole rows, columns
// or the grid from the headers, a normal cell through the class library,
// and the direct edit that may follow.
#include <algorithm>

#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/options/control_look.h"
#include "grid/options/floating_footer.h"
#include "grid/options/mouse_actions.h"
#include "grid/options/navigation.h"
#include "platform/ui/windowing/window_messages.h"

namespace {

// How near a header border a press counts as one on the border.
constexpr int32_t kHeaderBorderMargin = 4;
// How far inside a cell a press starts a direct edit.
constexpr int32_t kDirectEditMargin = 3;

// Puts the corners in order, whichever way the range was drawn: (5, 8) and (2, 3) give columns 2
// to 5 and rows 3 to 8.
TGridRect Normalized(int32_t Col1, int32_t Row1, int32_t Col2, int32_t Row2) {
  return TGridRect{std::min(Col1, Col2), std::min(Row1, Row2), std::max(Col1, Col2), std::max(Row1, Row2)};
}

}  // namespace

// Returns true only for a Shift press on a normal row, when the class library has already had the
// message. On false the message has not been passed on, and the caller still has to deal with the
// press.
bool TRevUvarorEvurSteps::PressDisjunctRowsAndCols(TMessage& Message, int32_t ACol, int32_t ARow, TShiftState Shift) {
  const bool normalRow = ARow >= G.FixedRows() && ARow < G.RowCount() - Priv->FFixedFooters;
  if (Priv->FMouseActions->DisjunctRowSelect() && normalRow &&
      !(ACol == 0 && Priv->FMouseActions->HotmailRowSelect())) {
    if (Shift.Contains(ssShift)) {
      // The class library goes first because its press sets a selection of its own, which the
      // range then replaces. With a kept selection starting at column 1, row 3, a press on column
      // 4, row 7 selects columns 1 to 4 and rows 3 to 7.
      PassMouseToClassLibrary(Message);
      const TGridRect pressed = Priv->FGesture.PressSelection;
      G.SetSelection(Normalized(ACol, ARow, pressed.Left, pressed.Top));
      return true;
    }
    if (Shift.Contains(ssCtrl) || Priv->FMouseActions->DisjunctRowSelectNoCtrl()) {
      // A row that is already selected is only marked, and the deselection waits for the release.
      // Without Ctrl or DisjunctRowSelectNoCtrl the press clears the selected rows, unless Alt is
      // held.
      if (G.RowSelect(RowSelectIndex(ARow))) Priv->FGesture.DeselectOnRelease = true;
    } else if (!Shift.Contains(ssAlt)) {
      G.ClearRowSelect();
    }
  }
  if (Priv->FMouseActions->DisjunctColSelect() && ACol >= G.FixedCols()) {
    if (Shift.Contains(ssCtrl)) {
      if (G.ColSelect(ACol)) Priv->FGesture.DeselectOnRelease = true;
    } else {
      G.ClearColSelect();
    }
  }
  return false;
}

// At most one of the three whole selections applies, and each needs the matching select mode to be
// set already. The origin of a possible move is recorded whether or not anything was selected.
void TRevUvarorEvurSteps::PressHeader(int32_t ACol, int32_t ARow, int32_t X, int32_t Y, TShiftState Shift) {
  // Cleared first, so a press on the corner, which is both a fixed row and a fixed column, leaves
  // no column or row to move.
  Priv->FGesture.MoveFromIndex = -1;
  const bool fixedRow = ARow < G.FixedRows(), fixedCol = ACol < G.FixedCols();
  const bool rangeSelect = G.Options().Contains(goRangeSelect);
  // The range is written to FOldSelection between hiding and unhiding, so that unhiding brings
  // back the new range and not the one that was hidden.
  auto selectWhole = [this](const TGridRect& R) {
    G.HideSelection();
    Priv->FOldSelection = R;
    G.UnHideSelection();
    if (Priv->FActiveCellShow) G.Invalidate();
  };
  if (fixedRow && fixedCol && Priv->FMouseActions->AllSelect() && rangeSelect && Priv->FMouseSelectMode == msAll) {
    if (G.CanFocus()) G.SetFocus();
    G.ExportNotification(esExportStart, -1);
    G.ExportNotification(esExportNewRow, G.RowCount() - 1);
    G.ExportNotification(esExportFail, -1);
    TGridRect all{G.FixedCols(), G.FixedRows(), G.ColCount() - 1, G.RowCount() - 1};
    G.SelectAllHook(all);
    selectWhole(all);
  } else if (fixedCol && !fixedRow && Priv->FMouseActions->RowSelect() && G.Options().Contains(goRowSelect) &&
             Priv->FMouseSelectMode == msRow) {
    if (Priv->FMouseActions->DisjunctCellSelect()) G.ClearSelectedCells();
    // With Shift the range runs from the top row of the kept selection. If that is 3, a press on
    // row 7 selects rows 3 to 7 and a press on row 1 selects rows 1 to 3.
    const int32_t from = Shift.Contains(ssShift) ? Priv->FGesture.PressSelection.Top : ARow;
    selectWhole(Normalized(G.FixedCols(), from, G.ColCount() - 1, ARow));
    Priv->FGesture.RangeAnchor = ARow;
    if (Priv->FRowIndicator && !Priv->FRowIndicator->Empty()) G.InvalidateCol(0);
  } else if (fixedRow && !fixedCol && Priv->FMouseActions->ColSelect() && rangeSelect &&
             Priv->FMouseSelectMode == msColumn) {
    int32_t from = ACol;
    if (Shift.Contains(ssShift)) {
      // The far edge of the previous selection keeps the range.
      const TGridRect before = Priv->FGesture.PressSelection;
      // With columns 3 to 5 selected before, a press on 1 starts from 5 and gives 1 to 5, while a
      // press on 8 starts from 3 and gives 3 to 8.
      from = ACol < before.Left ? before.Right : before.Left;
    }
    selectWhole(Normalized(from, G.FixedRows(), ACol, G.RowCount() - 1));
    Priv->FGesture.RangeAnchor = ACol;
  }
  if (fixedRow && !fixedCol) Priv->FGesture.MoveFromIndex = ACol;
  if (fixedCol && !fixedRow) Priv->FGesture.MoveFromIndex = ARow;
  // The floating header button keeps the press's offset inside the cell.
  G.SetMovePressPoint(TPoint{X, Y});
}

// The facts about the cell and the selection are gathered before the class library's press, which
// may change the selection and scroll the grid. The scroll position is then corrected, the click
// reported, and the editor opened last if the cell qualifies.
void TRevUvarorEvurSteps::PressCellOrEdit(TMessage& Message, int32_t ACol, int32_t ARow, int32_t X, int32_t Y) {
  const int32_t realCol = G.DisplToRealCol(ACol);
  const bool normalCell = ACol >= G.FixedCols() && ARow >= G.FixedRows();
  const bool fixed = G.IsFixed(ACol, ARow);
  const bool hasCombo = Priv->FControlLook->DropDownAlwaysVisible() && normalCell && G.DoHasComboBox(realCol, ARow);
  const bool editable = G.IsEditable(ACol, ARow);
  const bool dblClickCombo = Priv->FMouseActions->EditOnDblClickOnly() && hasCombo;
  const bool editCandidate = (editable || dblClickCombo) && (Priv->FMouseActions->DirectEdit() || hasCombo);
  if (editCandidate) {
    if (dblClickCombo) Priv->FEditActive = false;
    G.HideInplaceEdit();
    if (G.CanFocus()) G.SetFocus();
  }
  const TRect cell = G.CellRect(ACol, ARow);
  // The merged area is kept by real column; the selection is in display columns.
  const TGridRect merged = G.FullCell(realCol, ARow);
  const TGridRect full{G.RealToDisplCol(merged.Left), merged.Top, G.RealToDisplCol(merged.Right), merged.Bottom};
  const TGridRect sel = G.Selection();
  // The selection must match the cell's full area exactly. A larger range that merely contains the
  // cell does not make it current.
  const bool onCurrent = PtInRect(cell, TPoint{X, Y}) && sel.Left == full.Left && sel.Top == full.Top &&
                         sel.Right == full.Right && sel.Bottom == full.Bottom;
  bool selectingAfter = false;
  if (!onCurrent && Priv->FMouseActions->RangeSelectAndEdit() && !fixed && !editable) {
    selectingAfter = true;
    G.ClearEditingOption();
  }
  // A fixed cell outside the header rows and columns only reports its click; it is neither
  // selected nor edited. The fixed last row of the floating footer is not reported here.
  if (fixed && normalCell) {
    const bool footerRow = Priv->FFloatingFooter->Visible() && Priv->FFloatingFooter->FooterStyle() == fsFixedLastRow &&
                           ARow == G.RowCount() - 1;
    if (!footerRow && G.OnClickCell) G.OnClickCell(&G, ARow, ACol);
    return;
  }

  TGridDrawInfo info;
  G.CalcDrawInfo(info);
  // These are the cells whose selection can make the grid scroll: the one just past the last fully
  // visible row or column (10 when the last full one is 9), and the leftmost scrolling column once
  // the grid is scrolled.
  const bool edgeCell = ARow == info.Vert.LastFullVisibleCell + 1 || ACol == info.Horz.LastFullVisibleCell + 1 ||
                        (ACol == G.LeftCol() && G.LeftCol() > G.FixedCols());
  const bool keepLeft = G.Options().Contains(goRowSelect) && Priv->FNavigation->KeepHorizScroll();
  const int32_t oldLeft = G.LeftCol(), oldTop = G.TopRow();
  // Paired with EndUpdate near the end. A return added in between would leave the grid in its
  // update state.
  if (keepLeft) G.BeginUpdate();
  if (!Priv->FSelHidden) {
    const bool alwaysEdit = Priv->FNavigation->AlwaysEdit();
    // AlwaysEdit is off only during the class library's press, so that press does not act on it,
    // and the setting is put back straight after.
    Priv->FNavigation->SetAlwaysEdit(false);
    PassMouseToClassLibrary(Message);
    Priv->FNavigation->SetAlwaysEdit(alwaysEdit);
  }
  if (edgeCell && Priv->FMouseActions->NoAutoRangeScroll() && G.FGridState == gsSelecting) G.FGridState = gsNormal;
  if (G.TopRow() != oldTop && Priv->FMouseActions->NoScrollOnPartialRow()) {
    // Putting the top row back moves the cells under the pointer, so the press the class library
    // has begun is ended with a button release. SendMessage returns only after the release has
    // been handled.
    G.SetTopRow(oldTop);
    if (G.HandleAllocated()) SendMessage(G.Handle(), WM_LBUTTONUP, 0, Message.LParam);
  }

  // For a header cell from 100 to 180 with column sizing on, presses at 100 to 103 and 177 to 179
  // count as being on the border and report no click.
  const bool nearHeaderBorder = ARow < G.FixedRows() && G.Options().Contains(goColSizing) &&
                                (X - cell.Left < kHeaderBorderMargin || cell.Right - X < kHeaderBorderMargin);
  if (!nearHeaderBorder && G.OnClickCell) G.OnClickCell(&G, ARow, ACol);
  if (G.OnCellValidate) G.RememberOldCell(G.Col(), G.Row());
  if (G.IsMergedCell(realCol, ARow) && !fixed && (onCurrent || Priv->FMouseActions->DirectEdit()) && editable)
    G.ShowInplaceEdit();

  const bool insideBorders = X > cell.Left + kDirectEditMargin && X < cell.Right - kDirectEditMargin;
  if (insideBorders && normalCell && editCandidate && !G.IsClickCell(realCol, ARow)) {
    // With editing only on a double click, the press on a cell with a visible drop-down still has
    // to open its editor, so the editing option is switched on just for that case.
    if (dblClickCombo) {
      IncludeEditingOption();
      if (G.CanFocus()) G.SetFocus();
    }
    bool allow = true;
    G.DoCellChanging(ACol, ARow, allow);
    // Selecting the cell again would hide the editor the class library's press (or the merged
    // cell's selection) has just shown on it, and show it a second time.
    const bool editingThere = Priv->FEditMode && G.Col() == full.Left && G.Row() == full.Top;
    if (allow && !editingThere) {
      G.MoveColRow(full.Left, full.Top, true, true);
      G.RememberOldCell(full.Left, full.Top);
      G.ShowEditor();
    }
  }
  if (keepLeft) {
    G.SetLeftCol(oldLeft);
    G.EndUpdate();
  }
  // Set last, because the steps above may have put the state back to normal. The drag that follows
  // a press on a cell that cannot be edited then selects a range.
  if (selectingAfter) G.FGridState = gsSelecting;
}
