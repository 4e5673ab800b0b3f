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

TGridRect Normalized(int32_t Col1, int32_t Row1, int32_t Col2, int32_t Row2) {
  return TGridRect{std::min(Col1, Col2), std::min(Row1, Row2), std::max(Col1, Col2), std::max(Row1, Row2)};
}

}  // namespace

bool TRevUvarorEvur::PressDisjunctRowsAndCols(TMessage& Message, int32_t ACol, int32_t ARow, TShiftState Shift) {
  const bool normalRow = ARow >= FixedRows() && ARow < RowCount() - Priv->FFixedFooters;
  if (Priv->FMouseActions->DisjunctRowSelect() && normalRow &&
      !(ACol == 0 && Priv->FMouseActions->HotmailRowSelect())) {
    if (Shift.Contains(ssShift)) {
      PassMouseToClassLibrary(Message);
      const TGridRect pressed = Priv->FGesture.PressSelection;
      SetSelection(Normalized(ACol, ARow, pressed.Left, pressed.Top));
      return true;
    }
    if (Shift.Contains(ssCtrl) || Priv->FMouseActions->DisjunctRowSelectNoCtrl()) {
      const int32_t row = Priv->FMouseActions->RowSelectPersistent() ? DisplToRealRow(ARow) : ARow;
      if (RowSelect(row)) Priv->FGesture.DeselectOnRelease = true;
    } else if (!Shift.Contains(ssAlt)) {
      ClearRowSelect();
    }
  }
  if (Priv->FMouseActions->DisjunctColSelect() && ACol >= FixedCols()) {
    if (Shift.Contains(ssCtrl)) {
      if (ColSelect(ACol)) Priv->FGesture.DeselectOnRelease = true;
    } else {
      ClearColSelect();
    }
  }
  return false;
}

void TRevUvarorEvur::PressHeader(int32_t ACol, int32_t ARow, int32_t X, int32_t Y, TShiftState Shift) {
  Priv->FGesture.MoveFromIndex = -1;
  const bool fixedRow = ARow < FixedRows(), fixedCol = ACol < FixedCols();
  const bool rangeSelect = Options().Contains(goRangeSelect);
  auto selectWhole = [this](const TGridRect& R) {
    HideSelection();
    Priv->FOldSelection = R;
    UnHideSelection();
    if (Priv->FActiveCellShow) Invalidate();
  };
  if (fixedRow && fixedCol && Priv->FMouseActions->AllSelect() && rangeSelect && Priv->FMouseSelectMode == msAll) {
    if (CanFocus()) SetFocus();
    ExportNotification(esExportStart, -1);
    ExportNotification(esExportNewRow, RowCount() - 1);
    ExportNotification(esExportFail, -1);
    TGridRect all{FixedCols(), FixedRows(), ColCount() - 1, RowCount() - 1};
    SelectAllHook(all);
    selectWhole(all);
  } else if (fixedCol && !fixedRow && Priv->FMouseActions->RowSelect() && Options().Contains(goRowSelect) &&
             Priv->FMouseSelectMode == msRow) {
    if (Priv->FMouseActions->DisjunctCellSelect()) ClearSelectedCells();
    const int32_t from = Shift.Contains(ssShift) ? Priv->FGesture.PressSelection.Top : ARow;
    selectWhole(Normalized(FixedCols(), from, ColCount() - 1, ARow));
    Priv->FGesture.RangeAnchor = ARow;
    if (Priv->FRowIndicator && !Priv->FRowIndicator->Empty()) InvalidateCol(0);
  } else if (fixedRow && !fixedCol && Priv->FMouseActions->ColSelect() && rangeSelect &&
             Priv->FMouseSelectMode == msColumn) {
    int32_t from = ACol;
    if (Shift.Contains(ssShift)) {
      // The far edge of the previous selection keeps the range.
      const TGridRect before = Priv->FGesture.PressSelection;
      from = ACol < before.Left ? before.Right : before.Left;
    }
    selectWhole(Normalized(from, FixedRows(), ACol, RowCount() - 1));
    Priv->FGesture.RangeAnchor = ACol;
  }
  if (fixedRow && !fixedCol) Priv->FGesture.MoveFromIndex = ACol;
  if (fixedCol && !fixedRow) Priv->FGesture.MoveFromIndex = ARow;
  // The floating header button keeps the press's offset inside the cell.
  SetMovePressPoint(TPoint{X, Y});
}

void TRevUvarorEvur::PressCellOrEdit(TMessage& Message, int32_t ACol, int32_t ARow, int32_t X, int32_t Y) {
  const int32_t realCol = DisplToRealCol(ACol);
  const bool normalCell = ACol >= FixedCols() && ARow >= FixedRows();
  const bool fixed = IsFixed(ACol, ARow);
  const bool hasCombo = Priv->FControlLook->DropDownAlwaysVisible() && normalCell && DoHasComboBox(realCol, ARow);
  const bool editable = IsEditable(ACol, ARow);
  const bool dblClickCombo = Priv->FMouseActions->EditOnDblClickOnly() && hasCombo;
  const bool editCandidate = (editable || dblClickCombo) && (Priv->FMouseActions->DirectEdit() || hasCombo);
  if (editCandidate) {
    if (dblClickCombo) Priv->FEditActive = false;
    HideInplaceEdit();
    if (CanFocus()) SetFocus();
  }
  const TRect cell = CellRect(ACol, ARow);
  // The merged area is kept by real column; the selection is in display columns.
  const TGridRect merged = FullCell(realCol, ARow);
  const TGridRect full{RealToDisplCol(merged.Left), merged.Top, RealToDisplCol(merged.Right), merged.Bottom};
  const TGridRect sel = Selection();
  const bool onCurrent = PtInRect(cell, TPoint{X, Y}) && sel.Left == full.Left && sel.Top == full.Top &&
                         sel.Right == full.Right && sel.Bottom == full.Bottom;
  bool selectingAfter = false;
  if (!onCurrent && Priv->FMouseActions->RangeSelectAndEdit() && !fixed && !editable) {
    selectingAfter = true;
    ClearEditingOption();
  }
  if (fixed && normalCell) {
    const bool footerRow = Priv->FFloatingFooter->Visible() && Priv->FFloatingFooter->FooterStyle() == fsFixedLastRow &&
                           ARow == RowCount() - 1;
    if (!footerRow && OnClickCell) OnClickCell(this, ARow, ACol);
    return;
  }

  TGridDrawInfo info;
  CalcDrawInfo(info);
  const bool edgeCell = ARow == info.Vert.LastFullVisibleCell + 1 || ACol == info.Horz.LastFullVisibleCell + 1 ||
                        (ACol == LeftCol() && LeftCol() > FixedCols());
  const bool keepLeft = Options().Contains(goRowSelect) && Priv->FNavigation->KeepHorizScroll();
  const int32_t oldLeft = LeftCol(), oldTop = TopRow();
  if (keepLeft) BeginUpdate();
  if (!Priv->FSelHidden) {
    const bool alwaysEdit = Priv->FNavigation->AlwaysEdit();
    Priv->FNavigation->SetAlwaysEdit(false);
    PassMouseToClassLibrary(Message);
    Priv->FNavigation->SetAlwaysEdit(alwaysEdit);
  }
  if (edgeCell && Priv->FMouseActions->NoAutoRangeScroll() && FGridState == gsSelecting) FGridState = gsNormal;
  if (TopRow() != oldTop && Priv->FMouseActions->NoScrollOnPartialRow()) {
    SetTopRow(oldTop);
    if (HandleAllocated()) SendMessage(Handle(), WM_LBUTTONUP, 0, Message.LParam);
  }

  const bool nearHeaderBorder = ARow < FixedRows() && Options().Contains(goColSizing) &&
                                (X - cell.Left < kHeaderBorderMargin || cell.Right - X < kHeaderBorderMargin);
  if (!nearHeaderBorder && OnClickCell) OnClickCell(this, ARow, ACol);
  if (OnCellValidate) RememberOldCell(Col(), Row());
  if (IsMergedCell(realCol, ARow) && !fixed && (onCurrent || Priv->FMouseActions->DirectEdit()) && editable)
    ShowInplaceEdit();

  const bool insideBorders = X > cell.Left + kDirectEditMargin && X < cell.Right - kDirectEditMargin;
  if (insideBorders && normalCell && editCandidate && !IsClickCell(realCol, ARow)) {
    if (dblClickCombo) {
      IncludeEditingOption();
      if (CanFocus()) SetFocus();
    }
    bool allow = true;
    DoCellChanging(ACol, ARow, allow);
    // Selecting the cell again would hide the editor the class library's press (or the merged
    // cell's selection) has just shown on it, and show it a second time.
    const bool editingThere = Priv->FEditMode && Col() == full.Left && Row() == full.Top;
    if (allow && !editingThere) {
      MoveColRow(full.Left, full.Top, true, true);
      RememberOldCell(full.Left, full.Top);
      ShowEditor();
    }
  }
  if (keepLeft) {
    SetLeftCol(oldLeft);
    EndUpdate();
  }
  if (selectingAfter) FGridState = gsSelecting;
}
