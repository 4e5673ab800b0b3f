// The left press: the order in which the grid offers a press to the
// selection grip, the click veto, fixed sizing, the cell kinds, anchors,
// headers, check boxes and finally the class library's selection and the
// direct edit.
#include "grid/control/cells/display_base_cell.h"
#include "grid/control/core/cell_button_edge.h"
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/control/mouse/fixed_sizing_border.h"
#include "grid/control/mouse/sizing_edge.h"
#include "grid/model/cell_graphic.h"
#include "grid/options/control_look.h"
#include "grid/options/drag_drop_settings.h"
#include "grid/options/mouse_actions.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/frame_controls.h"
#include "platform/ui/components/control_messages.h"
#include "platform/ui/windowing/keyboard.h"

namespace {

// The selection grip: a square at the bottom-right corner of the selection.
constexpr int32_t kGripSize = 6;
// The strip of a spin cell that holds its always-visible buttons.
constexpr int32_t kSpinStripWidth = 18;

// One of Alt, Shift, Ctrl or none, tested in that order.
TShiftState PressShift(TShiftState Shift) {
  // The first match wins, so the result holds at most one key: Shift with Ctrl comes back as Shift
  // alone, and the ssCtrl test made on the result in the press handler then fails.
  for (TShiftStateItem key : {ssAlt, ssShift, ssCtrl})
    if (Shift.Contains(key)) return TShiftState{key};
  return {};
}

}  // namespace

// Runs as a chain: a step that takes the press ends it by returning, so the order of the steps
// decides which feature wins where several could apply. The steps without a result, such as
// PressSpinStrip and PressHeader, only add their effect and let the press go on. What is armed in
// FGesture here is read and cleared later by the moves and by HandleWmLButtonUp.
void TRevUvarorEvurSteps::HandleWmLButtonDown(TMessage& Message) {
  const TWMMouse mouse(Message);
  const int32_t X = mouse.XPos(), Y = mouse.YPos();
  Priv->FGesture.ClickArmed = true;
  Priv->FMouseIsDown = true;
  Priv->FMouseDownMove = true;
  Priv->FGesture.SpinUpPressed = Priv->FGesture.SpinDownPressed = false;
  int32_t ACol = -1, ARow = -1;
  G.MouseToCell(X, Y, ACol, ARow);
  Priv->FGesture.PressSelection = G.Selection();

  // Tested before OnCanClickCell and the cell selector mode, so a press on the grip is neither
  // vetoed nor taken as a click on the cell beneath it.
  if (OnSelectionGrip(X, Y)) {
    PressSelectionGrip(Message, !G.Options().Contains(goEditing) && !Priv->FMouseActions->RangeSelectAndEdit());
    return;
  }
  if (Priv->FMouseActions->RangeSelectAndEdit() && G.Options().Contains(goEditing)) {
    const TGridRect sel = G.Selection();
    // A press outside the present selection switches editing off; one inside it leaves the option
    // on.
    if (ACol < sel.Left || ACol > sel.Right || ARow < sel.Top || ARow > sel.Bottom) G.ClearEditingOption();
  }
  bool allow = true;
  if (G.OnCanClickCell) G.OnCanClickCell(&G, ARow, ACol, allow);
  if (!allow) return;
  if (Priv->FCellSelectorMode) {
    G.CellSelectorClick(ACol, ARow);
    return;
  }
  // The mode was set by UpdateSelectMode, so this can hold even if the grip test above, made at
  // the press itself, failed.
  if (Priv->FMouseSelectMode == msResize) {
    PressSelectionGrip(Message, !G.Options().Contains(goEditing));
    return;
  }

  const TShiftState shift = PressShift(KeysToShiftState(mouse.Keys()));
  if (Priv->FMouseActions->DisjunctCellSelect() && !shift.Contains(ssCtrl) && ACol >= 0 && ARow >= 0 &&
      !G.IsFixed(ACol, ARow)) {
    G.ClearSelectedCells();
    G.Invalidate();
  }
  G.SetSearchInc(String());
  Priv->FMoveFeedback.SetTargetCol(-1);
  Priv->FMoveFeedback.SetTargetRow(-1);
  Priv->FGesture.SelectionClick = false;
  Priv->FGesture.PushedCellButton = {-1, -1};
  Priv->FGesture.DownPoint = {X, Y};
  Priv->FGesture.PressLeftCol = G.LeftCol();
  int32_t sizeCol = -1, sizeRow = -1;
  // The column whose sizing edge lies under the pointer: a mirrored grid
  // shows that edge at the cell's left end.
  const bool mirrored = G.UseRightToLeftAlignment();
  // The lookup point is shifted back so that a press just past a border still finds the cell that
  // the border ends. With a column ending at 100, a press at 103 is looked up at 98. Column 0 and
  // row 0 are looked up without a shift.
  G.MouseToCell(ACol == 0 ? X : (mirrored ? X + 5 : X - 5), ARow == 0 ? Y : Y - 4, sizeCol, sizeRow);
  Priv->FGesture.SizingCell = {sizeCol, sizeRow};
  // The shifted point may lie on no cell; widths and heights may then not be asked with the index
  // -1.
  if (sizeCol >= 0 && sizeRow >= 0) {
    const TRect sizing = G.CellRect(sizeCol, sizeRow);
    Priv->FGesture.SizingCellSize = {G.ColWidths(sizeCol), G.RowHeights(sizeRow)};
    Priv->FGesture.PressOffset = {PastSizingEdge(sizing, X, mirrored), Y - sizing.Bottom};
  }
  // The list-view look's hot header cell shows itself pressed.
  if (Priv->FLook == glListView && Priv->FHover.HotCell.x >= 0)
    G.RepaintCell(Priv->FHover.HotCell.x, Priv->FHover.HotCell.y);

  // No cell was hit, so the indexed steps below must not run. The class library still gets the
  // press, unless FFixedRowAlways is set.
  if (ACol < 0 || ARow < 0) {
    G.HideInplaceEdit();
    if (!Priv->FFixedRowAlways) PassMouseToClassLibrary(Message);
    return;
  }
  const TPoint base = DisplayBaseCell(G, ACol, ARow);
  // From here on the press counts as one on the base cell, while X and Y keep the true pointer
  // position for the hit tests.
  ACol = base.x;
  ARow = base.y;
  if (Priv->FMouseActions->CaretPositioning()) Priv->FLButFlg = true;
  // Comes before the fixed cell is drawn as a pushed button, so that a press that starts a sizing
  // does not push the cell as well.
  if (PressFixedSizing(X, Y)) return;

  const bool inFixedArea = ACol < G.FixedCols() || ARow < G.FixedRows();
  const bool fixed = G.IsFixed(ACol, ARow);
  // IsFixed can hold for a cell outside the fixed rows and columns: such a cell closes the editor
  // too, but is not drawn as a button.
  if (inFixedArea || fixed) G.HideInplaceEdit();
  if (inFixedArea) PressFixedCellAsButton(ACol, ARow, X);

  const int32_t realCol = G.DisplToRealCol(ACol);
  if (!G.IsDesigning()) {
    PressSpinStrip(ACol, ARow, X, Y);
    if (PressNodeGlyph(ACol, ARow, X, Y, KeysToShiftState(mouse.Keys()))) return;
    if (G.IsRadio(realCol, ARow) && (G.IsEditable(ACol, ARow) || Priv->FControlLook->RadioAlwaysActive())) {
      G.HideInplaceEdit();
      const TRect cell = G.CellRect(ACol, ARow);
      // The options run from the cell's right end in a grid read right to left.
      const int32_t dx = G.UseRightToLeftAlignment() ? cell.Right - 1 - X : X - cell.Left;
      G.ClickRadioGroupAt(realCol, ARow, Y - cell.Top, dx);
      if (G.CanFocus()) G.SetFocus();
      return;
    }
    // In a grid with nodes, a press in column 0 below the header is only reported to the two
    // events. The class library does not see it, so the selection stays as it is.
    if (ACol == 0 && ARow >= G.FixedRows() && Priv->FNumNodes > 0 && !Priv->FMouseActions->RowSelect() &&
        !G.Options().Contains(goRowSizing)) {
      if (G.OnMouseDown) G.OnMouseDown(&G, mbLeft, KeysToShiftState(mouse.Keys()), X, Y);
      if (G.OnClickCell) G.OnClickCell(&G, ARow, ACol);
      return;
    }
    const TRect cell = G.CellRect(ACol, ARow);
    // Three pixels at either side are left to column sizing: with Left 100 and Right 180, X from
    // 104 to 176 is inside. The test matters only while goColSizing is on.
    const bool insideBorders = X > cell.Left + 3 && X < cell.Right - 3;
    const bool dragCandidate = G.IsSelected(ACol, ARow) || (ARow < G.FixedRows() && !Priv->FEnhRowColMove);
    if (dragCandidate && !G.Options().Contains(goEditing) && !G.HasButton(realCol, ARow) &&
        !G.HasCheckBox(realCol, ARow) && Priv->FDragDropSettings->OleDropSource() &&
        !((Priv->FMouseActions->ColSelect() || Priv->FMouseActions->AllSelect()) && ARow < G.FixedRows()) &&
        ACol >= G.FixedCols() && (insideBorders || !G.Options().Contains(goColSizing))) {
      if (G.CanFocus()) G.SetFocus();
      if (G.OnMouseDown) G.OnMouseDown(&G, mbLeft, KeysToShiftState(mouse.Keys()), X, Y);
      // The press is kept from the class library, which would replace the selection that is about
      // to be dragged. Either StartDragFromMove turns it into a drag, or the release finds the
      // flag still set and does the selecting then.
      Priv->FGesture.SelectionClick = true;
      if (G.OnClickCell) G.OnClickCell(&G, ARow, ACol);
      return;
    }
  }
  if (PressRating(ACol, ARow, X)) return;
  if (PressCellButton(ACol, ARow, X, Y)) return;

  // Only the message's point is rewritten, for the steps that pass Message on; X and Y stay true
  // for the hit tests below. With an OnMouseDown handler assigned, the message keeps the real
  // point.
  if (G.IsMergedCell(realCol, ARow) && !fixed && !G.OnMouseDown) {
    // The class library then selects the base cell, which a mirrored area
    // shows at its right end.
    const TRect r = G.CellRect(ACol, ARow);
    int32_t x = r.Left + 2;
    // The widths of the spanned columns lead to the base column's place at the right. With Left
    // 100, a span of one further column and that column 50 wide, x becomes 152.
    if (G.UseRightToLeftAlignment())
      for (int32_t c = ACol + 1; c <= ACol + G.CellSpan(realCol, ARow).x; ++c) x += G.ColWidths(c);
    Message.LParam = PointToLParam(TPoint{x, r.Top + 2});
  }
  if (ACol >= G.ColCount() || ARow >= G.RowCount()) {
    PassMouseToClassLibrary(Message);
    return;
  }
  if (PressDisjunctRowsAndCols(Message, ACol, ARow, shift)) return;
  if (PressCellAnchor(ACol, ARow, X, Y)) return;
  // Gives no result, so a header press goes on to the check box test and, if that does not take
  // it, to PressCellOrEdit.
  PressHeader(ACol, ARow, X, Y, shift);
  if (PressCheckBox(ACol, ARow, X, Y)) return;
  PressCellOrEdit(Message, ACol, ARow, X, Y);
}

// There is a grip only when both the resizer and the selection rectangle are on. Moves use the
// same test, so the select mode and the press agree on where the grip lies.
bool TRevUvarorEvurSteps::OnSelectionGrip(int32_t X, int32_t Y) {
  if (!Priv->FSelectionResizer || !Priv->FSelectionRectangle) return false;
  const TGridRect sel = G.Selection();
  const TRect corner = G.CellRect(sel.Right, sel.Bottom);
  // An empty rectangle means the corner cell is not on view, and then there is no grip to hit.
  if (corner.Width() <= 0 || corner.Height() <= 0) return false;
  const TRect grip = G.UseRightToLeftAlignment()
                         ? TRect{corner.Left, corner.Bottom - kGripSize, corner.Left + kGripSize, corner.Bottom}
                         : TRect{corner.Right - kGripSize, corner.Bottom - kGripSize, corner.Right, corner.Bottom};
  // The right and bottom edges are exclusive. For a corner cell ending at (200, 100), the grip
  // takes X from 194 to 199 and Y from 94 to 99.
  return X >= grip.Left && X < grip.Right && Y >= grip.Top && Y < grip.Bottom;
}

void TRevUvarorEvurSteps::PressSelectionGrip(TMessage& Message, bool LibraryHandles) {
  G.FGridState = gsSelecting;
  // Kept as the range before the resize, which the release hands to OnSelectionResize and
  // OnSelectionResized. The copy made next is what the release pastes into the new range.
  Priv->FGesture.DropSelection = G.Selection();
  G.CopySelectionToClipboard();
  Priv->FGesture.ResizingByGrip = true;
  // The class library's handling of the press may move the current cell and the selection, so both
  // are saved before it and put back after it. The selecting state is set again for the same
  // reason.
  const TGridRect sel = G.Selection();
  const int32_t col = G.Col(), row = G.Row();
  if (LibraryHandles) PassMouseToClassLibrary(Message);
  G.FCurrent = {col, row};
  G.SetSelection(sel);
  G.FGridState = gsSelecting;
  Message.Result = 1;
}

bool TRevUvarorEvurSteps::PressFixedSizing(int32_t X, int32_t Y) {
  if (Priv->FMouseActions->SizeFixedCol()) {
    // The fixed columns' borders are measured as laid out; the drag line is drawn where the pointer is.
    const int32_t layoutX = ClientToLayoutX(X, G.ClientWidth(), G.UseRightToLeftAlignment());
    // A negative index means that no border is near. Columns are tried before rows, so where a
    // column border and a row border are both near, the column is sized.
    const int32_t col = FixedBorderNear(G.FixedCols(), layoutX, [this](int32_t i) { return G.ColWidths(i); });
    if (col >= 0) {
      G.DrawVertDragLine(X);
      Priv->FGesture.FixedSizingLine = X;
      // At design time the press is still taken, but no column is armed, so the release changes no
      // width.
      if (!G.IsDesigning()) Priv->FGesture.FixedSizingCol = col;
      return true;
    }
  }
  if (Priv->FMouseActions->SizeFixedRow()) {
    const int32_t row = FixedBorderNear(G.FixedRows(), Y, [this](int32_t i) { return G.RowHeights(i); });
    if (row >= 0) {
      G.DrawHorzDragLine(Y);
      Priv->FGesture.FixedSizingLine = Y;
      if (!G.IsDesigning()) Priv->FGesture.FixedSizingRow = row;
      return true;
    }
  }
  return false;
}

void TRevUvarorEvurSteps::PressFixedCellAsButton(int32_t ACol, int32_t ARow, int32_t X) {
  // The pushed look needs both fixed line options and Ctl3D as well as FFixedAsButtons.
  if (!Priv->FFixedAsButtons || !G.Options().Contains(goFixedVertLine) || !G.Options().Contains(goFixedHorzLine) ||
      !G.Ctl3D())
    return;
  if (ACol == 0 && G.IsNode(ARow) && G.IsOnNodeGlyph(ARow, X)) return;
  TRect r = G.CellRect(ACol, ARow);
  HDC dc = G.Canvas()->RealizedHandle();
  DrawEdge(dc, &r, BDR_SUNKENINNER, BF_RIGHT | BF_BOTTOM);
  DrawEdge(dc, &r, BDR_SUNKENINNER, BF_LEFT | BF_TOP);
  // Remembered so that the release can invalidate the cell and have its normal edges painted
  // again.
  Priv->FGesture.PushedFixedCell = {ACol, ARow};
}

void TRevUvarorEvurSteps::PressSpinStrip(int32_t ACol, int32_t ARow, int32_t X, int32_t Y) {
  // The buttons are painted by the real column's editor kind.
  if (!Priv->FControlLook->SpinButtonsAlwaysVisible() || !G.DoHasSpinEdit(G.DisplToRealCol(ACol), ARow)) return;
  const TRect cell = G.CellRect(ACol, ARow);
  // The strip lies at the cell's button edge, its left end in a mirrored grid.
  if (InsetFromButtonEdge(cell, X, G.UseRightToLeftAlignment()) >= kSpinStripWidth) return;
  // The middle line belongs to the upper button: in a cell from 20 to 40, Y = 30 presses up and Y
  // = 31 presses down.
  if (Y <= (cell.Top + cell.Bottom) / 2)
    Priv->FGesture.SpinUpPressed = true;
  else
    Priv->FGesture.SpinDownPressed = true;
}
