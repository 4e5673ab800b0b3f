// The left press: the order in which the grid offers a press to the
// selection grip, the click veto, fixed sizing, the cell kinds, anchors,
// headers, check boxes and finally the class library's selection and the
// direct edit.
#include "grid/control/cells/display_base_cell.h"
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/control/mouse/fixed_sizing_border.h"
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
  for (TShiftStateItem key : {ssAlt, ssShift, ssCtrl})
    if (Shift.Contains(key)) return TShiftState{key};
  return {};
}

}  // namespace

void TRevUvarorEvur::HandleWmLButtonDown(TMessage& Message) {
  const TWMMouse mouse(Message);
  const int32_t X = mouse.XPos(), Y = mouse.YPos();
  Priv->FGesture.ClickArmed = true;
  Priv->FMouseIsDown = true;
  Priv->FMouseDownMove = true;
  Priv->FGesture.SpinUpPressed = Priv->FGesture.SpinDownPressed = false;
  int32_t ACol = -1, ARow = -1;
  MouseToCell(X, Y, ACol, ARow);
  Priv->FGesture.PressSelection = Selection();

  if (OnSelectionGrip(X, Y)) {
    PressSelectionGrip(Message, !Options().Contains(goEditing) && !Priv->FMouseActions->RangeSelectAndEdit());
    return;
  }
  if (Priv->FMouseActions->RangeSelectAndEdit() && Options().Contains(goEditing)) {
    const TGridRect sel = Selection();
    if (ACol < sel.Left || ACol > sel.Right || ARow < sel.Top || ARow > sel.Bottom) ClearEditingOption();
  }
  bool allow = true;
  if (OnCanClickCell) OnCanClickCell(this, ARow, ACol, allow);
  if (!allow) return;
  if (Priv->FCellSelectorMode) {
    CellSelectorClick(ACol, ARow);
    return;
  }
  if (Priv->FMouseSelectMode == msResize) {
    PressSelectionGrip(Message, !Options().Contains(goEditing));
    return;
  }

  const TShiftState shift = PressShift(KeysToShiftState(mouse.Keys()));
  if (Priv->FMouseActions->DisjunctCellSelect() && !shift.Contains(ssCtrl) && ACol >= 0 && ARow >= 0 &&
      !IsFixed(ACol, ARow)) {
    ClearSelectedCells();
    Invalidate();
  }
  SetSearchInc(String());
  Priv->FGesture.SelectionClick = false;
  Priv->FGesture.PushedCellButton = {-1, -1};
  Priv->FGesture.DownPoint = {X, Y};
  Priv->FGesture.PressLeftCol = LeftCol();
  int32_t sizeCol = -1, sizeRow = -1;
  MouseToCell(ACol == 0 ? X : X - 5, ARow == 0 ? Y : Y - 4, sizeCol, sizeRow);
  Priv->FGesture.SizingCell = {sizeCol, sizeRow};
  if (sizeCol >= 0 && sizeRow >= 0) {
    const TRect sizing = CellRect(sizeCol, sizeRow);
    Priv->FGesture.SizingCellSize = {ColWidths(sizeCol), RowHeights(sizeRow)};
    Priv->FGesture.PressOffset = {X - sizing.Right, Y - sizing.Bottom};
  }
  // The list-view look's hot header cell shows itself pressed.
  if (Priv->FLook == glListView && Priv->FHover.HotCell.x >= 0)
    RepaintCell(Priv->FHover.HotCell.x, Priv->FHover.HotCell.y);

  if (ACol < 0 || ARow < 0) {
    HideInplaceEdit();
    if (!Priv->FFixedRowAlways) PassMouseToClassLibrary(Message);
    return;
  }
  const TPoint base = DisplayBaseCell(*this, ACol, ARow);
  ACol = base.x;
  ARow = base.y;
  if (Priv->FMouseActions->CaretPositioning()) Priv->FLButFlg = true;
  if (PressFixedSizing(X, Y)) return;

  const bool inFixedArea = ACol < FixedCols() || ARow < FixedRows();
  const bool fixed = IsFixed(ACol, ARow);
  if (inFixedArea || fixed) HideInplaceEdit();
  if (inFixedArea) PressFixedCellAsButton(ACol, ARow, X);

  const int32_t realCol = DisplToRealCol(ACol);
  if (!IsDesigning()) {
    PressSpinStrip(ACol, ARow, X, Y);
    if (PressNodeGlyph(ACol, ARow, X, Y, KeysToShiftState(mouse.Keys()))) return;
    if (ARow >= FixedRows() && IsRadio(realCol, ARow) &&
        (IsEditable(ACol, ARow) || Priv->FControlLook->RadioAlwaysActive())) {
      HideInplaceEdit();
      const TRect cell = CellRect(ACol, ARow);
      ClickRadioGroupAt(realCol, ARow, Y - cell.Top, X - cell.Left);
      if (CanFocus()) SetFocus();
      return;
    }
    if (ACol == 0 && ARow >= FixedRows() && Priv->FNumNodes > 0 && !Priv->FMouseActions->RowSelect() &&
        !Options().Contains(goRowSizing)) {
      if (OnMouseDown) OnMouseDown(this, mbLeft, KeysToShiftState(mouse.Keys()), X, Y);
      if (OnClickCell) OnClickCell(this, ARow, ACol);
      return;
    }
    const TRect cell = CellRect(ACol, ARow);
    const bool insideBorders = X > cell.Left + 3 && X < cell.Right - 3;
    const bool dragCandidate = IsSelected(ACol, ARow) || (ARow < FixedRows() && !Priv->FEnhRowColMove);
    if (dragCandidate && !Options().Contains(goEditing) && !HasButton(realCol, ARow) && !HasCheckBox(realCol, ARow) &&
        Priv->FDragDropSettings->OleDropSource() &&
        !((Priv->FMouseActions->ColSelect() || Priv->FMouseActions->AllSelect()) && ARow < FixedRows()) &&
        ACol >= FixedCols() && (insideBorders || !Options().Contains(goColSizing))) {
      if (CanFocus()) SetFocus();
      if (OnMouseDown) OnMouseDown(this, mbLeft, KeysToShiftState(mouse.Keys()), X, Y);
      Priv->FGesture.SelectionClick = true;
      if (OnClickCell) OnClickCell(this, ARow, ACol);
      return;
    }
  }
  if (PressRating(ACol, ARow, X)) return;
  if (PressCellButton(ACol, ARow, X, Y)) return;

  if (IsMergedCell(realCol, ARow) && !fixed && !OnMouseDown) {
    // The class library then selects the base cell, which a mirrored area
    // shows at its right end.
    const TRect r = CellRect(ACol, ARow);
    int32_t x = r.Left + 2;
    if (UseRightToLeftAlignment())
      for (int32_t c = ACol + 1; c <= ACol + CellSpan(realCol, ARow).x; ++c) x += ColWidths(c);
    Message.LParam = PointToLParam(TPoint{x, r.Top + 2});
  }
  if (ACol >= ColCount() || ARow >= RowCount()) {
    PassMouseToClassLibrary(Message);
    return;
  }
  if (PressDisjunctRowsAndCols(Message, ACol, ARow, shift)) return;
  if (PressCellAnchor(ACol, ARow, X, Y)) return;
  PressHeader(ACol, ARow, X, Y, shift);
  if (PressCheckBox(ACol, ARow, X, Y)) return;
  PressCellOrEdit(Message, ACol, ARow, X, Y);
}

bool TRevUvarorEvur::OnSelectionGrip(int32_t X, int32_t Y) {
  if (!Priv->FSelectionResizer || !Priv->FSelectionRectangle) return false;
  const TGridRect sel = Selection();
  const TRect corner = CellRect(sel.Right, sel.Bottom);
  if (corner.Width() <= 0 || corner.Height() <= 0) return false;
  const TRect grip = UseRightToLeftAlignment()
                         ? TRect{corner.Left, corner.Bottom - kGripSize, corner.Left + kGripSize, corner.Bottom}
                         : TRect{corner.Right - kGripSize, corner.Bottom - kGripSize, corner.Right, corner.Bottom};
  return X >= grip.Left && X < grip.Right && Y >= grip.Top && Y < grip.Bottom;
}

void TRevUvarorEvur::PressSelectionGrip(TMessage& Message, bool LibraryHandles) {
  FGridState = gsSelecting;
  Priv->FGesture.DropSelection = Selection();
  CopySelectionToClipboard();
  Priv->FGesture.ResizingByGrip = true;
  const TGridRect sel = Selection();
  const int32_t col = Col(), row = Row();
  if (LibraryHandles) PassMouseToClassLibrary(Message);
  FCurrent = {col, row};
  SetSelection(sel);
  FGridState = gsSelecting;
  Message.Result = 1;
}

bool TRevUvarorEvur::PressFixedSizing(int32_t X, int32_t Y) {
  if (Priv->FMouseActions->SizeFixedCol()) {
    const int32_t col = FixedBorderNear(FixedCols(), X, [this](int32_t i) { return ColWidths(i); });
    if (col >= 0) {
      DrawVertDragLine(X);
      Priv->FGesture.FixedSizingLine = X;
      if (!IsDesigning()) Priv->FGesture.FixedSizingCol = col;
      return true;
    }
  }
  if (Priv->FMouseActions->SizeFixedRow()) {
    const int32_t row = FixedBorderNear(FixedRows(), Y, [this](int32_t i) { return RowHeights(i); });
    if (row >= 0) {
      DrawHorzDragLine(Y);
      Priv->FGesture.FixedSizingLine = Y;
      if (!IsDesigning()) Priv->FGesture.FixedSizingRow = row;
      return true;
    }
  }
  return false;
}

void TRevUvarorEvur::PressFixedCellAsButton(int32_t ACol, int32_t ARow, int32_t X) {
  if (!Priv->FFixedAsButtons || !Options().Contains(goFixedVertLine) || !Options().Contains(goFixedHorzLine) ||
      !Ctl3D())
    return;
  if (ACol == 0 && IsNode(ARow) && IsOnNodeGlyph(ARow, X)) return;
  TRect r = CellRect(ACol, ARow);
  HDC dc = Canvas()->RealizedHandle();
  DrawEdge(dc, &r, BDR_SUNKENINNER, BF_RIGHT | BF_BOTTOM);
  DrawEdge(dc, &r, BDR_SUNKENINNER, BF_LEFT | BF_TOP);
  Priv->FGesture.PushedFixedCell = {ACol, ARow};
}

void TRevUvarorEvur::PressSpinStrip(int32_t ACol, int32_t ARow, int32_t X, int32_t Y) {
  // The buttons are painted by the real column's editor kind.
  if (!Priv->FControlLook->SpinButtonsAlwaysVisible() || !DoHasSpinEdit(DisplToRealCol(ACol), ARow)) return;
  const TRect cell = CellRect(ACol, ARow);
  if (X <= cell.Right - kSpinStripWidth) return;
  if (Y <= (cell.Top + cell.Bottom) / 2)
    Priv->FGesture.SpinUpPressed = true;
  else
    Priv->FGesture.SpinDownPressed = true;
}
