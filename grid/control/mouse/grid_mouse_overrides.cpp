// The grid's overrides of the class library's mouse-down and mouse-up
// methods (both buttons): editing on a click with RangeSelectAndEdit, the
// fixed cells' drop-down buttons and editors, the filter lists, the disjunct
// cell selection and the selection-changed reports.
#include "grid/control/cells/display_base_cell.h"
#include "grid/control/core/cell_button_edge.h"
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/options/control_look.h"
#include "grid/options/mouse_actions.h"
#include "platform/ui/components/popup_menu.h"

namespace {

// The drop-down button at a fixed cell's right edge.
constexpr int32_t kFixedDropDownWidth = 16;
// A press this near a sizable header border is no fixed-cell edit.
constexpr int32_t kFixedEditMargin = 4;

bool SameRect(const TGridRect& A, const TGridRect& B) {
  return A.Left == B.Left && A.Top == B.Top && A.Right == B.Right && A.Bottom == B.Bottom;
}

}  // namespace

// Finds the cell once, then tries the cases that end the press early: a click that starts editing,
// a Shift press that extends the range, and a fixed cell's drop-down button. A press that none of
// them takes goes to the class library, and only afterwards may a fixed cell open its editor.
// SyncGridFollowsCurrentCell runs only when no case has returned.
void TRevUvarorEvur::HandleMouseDown(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) {
  int32_t ACol = -1, ARow = -1;
  MouseToCell(X, Y, ACol, ARow);
  const bool cell = ACol >= 0 && ARow >= 0;
  if (Priv->FMouseActions->RangeSelectAndEdit() && Button == mbLeft && !Priv->FMouseActions->EditOnDblClickOnly() &&
      cell) {
    const bool onCurrent = ACol == Col() && ARow == Row();
    // A click on the cell that is already current turns editing on before the class library sees
    // the press, then shows the editor. HandleMouseMove takes the option away again if the press
    // turns into a drag.
    if (onCurrent && !Options().Contains(goEditing) && IsEditable(ACol, ARow)) {
      TRevUvarorEvurSteps(*this).IncludeEditingOption();
      TBaseGrid::MouseDown(Button, Shift, X, Y);
      ShowInplaceEdit();
      return;
    }
    // The editing option has to go before the class library's press, so that the press is handled
    // as a range extension and not as an edit of the new cell.
    if (!onCurrent && Options().Contains(goEditing) && Shift.Contains(ssShift)) {
      ClearEditingOption();
      TBaseGrid::MouseDown(Button, Shift, X, Y);
      return;
    }
  }
  const TRect r = cell ? CellRect(ACol, ARow) : TRect{};
  if (cell && IsHoverFixedCell(ACol, ARow) && Priv->FControlLook->FixedDropDownButton()) {
    // The button sits at the cell's button edge (its left end in a mirrored
    // grid); the border's sizing keeps the last 2 pixels when columns size.
    const bool mirrored = UseRightToLeftAlignment();
    const int32_t inset = InsetFromButtonEdge(r, X, mirrored);
    const int32_t sizingMargin = Options().Contains(goColSizing) ? 2 : 0;
    // With goColSizing the button takes insets 3 to 15, leaving 0 to 2 to the border; without it,
    // 1 to 15. With neither a menu nor a handler there is nothing to open, and the press goes on
    // as an ordinary one.
    if (inset < kFixedDropDownWidth && inset > sizingMargin && (Priv->FFixedDropDownMenu || OnFixedDropDownClick)) {
      TPopupMenu* menu = Priv->FFixedDropDownMenu;
      bool keepHighlighted = false;
      // While this is set HandleMouseMove skips HoverFixedCellUnder, so mouse moves during the
      // handler or the open menu leave the cell's highlight alone.
      Priv->FHover.LeaveSuspended = true;
      // The tag tells the menu's handlers which column it was opened for. It is set before the
      // event, so the click handler already finds it there.
      if (menu) menu->SetTag(ACol);
      if (OnFixedDropDownClick) OnFixedDropDownClick(this, ACol, ARow, menu, keepHighlighted);
      if (menu) {
        Priv->FHoverFixedCellAt = {ACol, ARow};
        // Set before the repaint so that the cell shows its button down while the menu is open;
        // cleared once Popup returns.
        Priv->FFixedDropDownDown = true;
        RepaintCell(ACol, ARow);
        const TPoint at = ClientToScreen(TPoint{LeftFromButtonEdge(r, kFixedDropDownWidth, 0, mirrored), r.Bottom});
        menu->Popup(at.x, at.y);
      }
      Priv->FFixedDropDownDown = false;
      // The menu took the release: the press ends here.
      Priv->FMouseDownMove = false;
      // A handler that asks to keep the highlight leaves the hover suspended after this press as
      // well, and the highlighted cell is then not reset.
      Priv->FHover.LeaveSuspended = keepHighlighted;
      if (!keepHighlighted) Priv->FHoverFixedCellAt = {-1, -1};
      RepaintCell(ACol, ARow);
      return;
    }
  }
  if (cell && ARow == FixedRows() - 1 && IsHoverFixedCell(ACol, ARow) &&
      Priv->FControlLook->FixedGradientDownFrom() != clNone)
    RepaintCell(ACol, ARow);

  TBaseGrid::MouseDown(Button, Shift, X, Y);
  if (Shift.Contains(ssShift) && Priv->FSelectionRectangle) InvalidateGridRect(Selection());

  if (cell) {
    const bool fixedRow = ARow < FixedRows(), fixedCol = ACol < FixedCols();
    // Every button other than the left maps to fceRightClick here, so the test of Button below is
    // what keeps the middle button from opening an editor.
    const TGridFixedCellEdit click = Button == mbLeft ? fceLeftClick : fceRightClick;
    const bool rowEdit = fixedRow && Priv->FMouseActions->FixedRowsEdit() == click;
    const bool colEdit = fixedCol && Priv->FMouseActions->FixedColsEdit() == click;
    if ((Button == mbLeft || Button == mbRight) && (rowEdit || colEdit)) {
      const bool sizable = (rowEdit && Options().Contains(goColSizing)) || (colEdit && Options().Contains(goRowSizing));
      // A left press near a sizable border belongs to the sizing. A cell from 100 to 180 across
      // gives an inner range of 104 to 175, as PtInRect leaves out the right edge. The right
      // button does not size, so it needs no margin. The press ends here even when no editor
      // opens.
      TRect inner = r;
      InflateRect(inner, -kFixedEditMargin, -kFixedEditMargin);
      if (Button == mbRight || !sizable || PtInRect(inner, TPoint{X, Y})) ShowFixedCellEditor(ACol, ARow);
      return;
    }
  }
  TRevUvarorEvurSteps(*this).SyncGridFollowsCurrentCell();
}

// The selection is compared twice: with the one kept from the press, which reports what the press
// and drag changed, and with the one read just before the class library's release, which reports
// what the release changed. A step that changes nothing reports nothing.
void TRevUvarorEvur::HandleMouseUp(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) {
  if (IsDesigning()) {
    TBaseGrid::MouseUp(Button, Shift, X, Y);
    DesignHelperClick(X, Y);
    return;
  }
  if (Button == mbLeft) FilterListRelease(X, Y);
  Priv->FFixedDropDownDown = false;
  // A sizing released beyond the client area is dropped: the state goes back to normal, and
  // neither the class library's release nor the selection reports run.
  if ((FGridState == gsColSizing && X > ClientWidth()) || (FGridState == gsRowSizing && Y > ClientHeight())) {
    FGridState = gsNormal;
    Invalidate();
    return;
  }
  int32_t ACol = -1, ARow = -1;
  MouseToCell(X, Y, ACol, ARow);
  if (Priv->FMouseActions->DisjunctCellSelect() && Button == mbLeft && ACol >= 0 && ARow >= 0) {
    const TPoint base = DisplayBaseCell(*this, ACol, ARow);
    bool canSelect = true;
    if (OnSelectCell) OnSelectCell(this, base.x, base.y, canSelect);
    if (!canSelect) return;
    // A release on a fixed cell only clears the disjunct selection, and with Ctrl held not even
    // that; a fixed cell is never added by this click.
    if (IsFixed(base.x, base.y)) {
      if (!Shift.Contains(ssCtrl)) {
        ClearSelectedCells();
        Invalidate();
      }
    } else {
      if (Shift.Contains(ssShift)) {
        SetSelectedCells(base.x, base.y, true);
      } else if (Shift.Contains(ssCtrl)) {
        SetSelectedCells(base.x, base.y, !SelectedCells(base.x, base.y));
      } else {
        ClearSelectedCells();
        SetSelectedCells(base.x, base.y, true);
      }
      const TGridRect sel = Selection();
      // A dragged range joins the disjunct selection whole. The base cell is left out because it
      // was set or toggled just above, and setting it here would undo a Ctrl click that took it
      // out. For columns 1 to 2, rows 3 to 4 and base (2, 4), the loop sets the other three cells.
      if (sel.Left != sel.Right || sel.Top != sel.Bottom)
        for (int32_t r = sel.Top; r <= sel.Bottom; ++r)
          for (int32_t c = sel.Left; c <= sel.Right; ++c)
            if (c != base.x || r != base.y) SetSelectedCells(c, r, true);
    }
    RepaintCell(ACol, ARow);
  }
  const bool reports = Button == mbLeft || (Button == mbRight && Priv->FMouseActions->SelectOnRightClick());
  if (reports) TRevUvarorEvurSteps(*this).ReportSelectionChange(Priv->FGesture.PressSelection);
  const TGridRect before = Selection();
  // The release of the right button is kept from the class library while a column is being moved,
  // so it cannot end the move.
  if (!(Button == mbRight && FGridState == gsColMoving)) TBaseGrid::MouseUp(Button, Shift, X, Y);
  if (Priv->FHoverFixedCellAt.x >= 0 && Priv->FControlLook->FixedGradientDownFrom() != clNone)
    RepaintCell(Priv->FHoverFixedCellAt.x, Priv->FHoverFixedCellAt.y);
  if (reports) TRevUvarorEvurSteps(*this).ReportSelectionChange(before);
}

void TRevUvarorEvurSteps::ReportSelectionChange(const TGridRect& Reference) {
  const TGridRect sel = G.Selection();
  if (!SameRect(sel, Reference)) G.DoSelectionChanged(sel.Left, sel.Top, sel.Right, sel.Bottom);
}
