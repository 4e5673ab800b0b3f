// The grid's override of the class library's mouse-move method, in its
// order: hovers, header ranges, the fixed sizing arm, the drag start, the
// enhanced move, select modes and links with their cursor, hints of other
// cells, the class library's move, the kept left column, the sizing events
// and hint, the move feedback painted at once, and the selection-changed
// report.
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/options/mouse_actions.h"
#include "grid/options/navigation.h"

void TRevUvarorEvur::HandleMouseMove(TShiftState Shift, int32_t X, int32_t Y) {
  // A press-and-drag becomes a range selection, not an edit.
  if (Priv->FMouseDownMove && Priv->FMouseActions->RangeSelectAndEdit() && Options().Contains(goEditing) &&
      !EditorMode())
    ClearEditingOption();
  const TGridRect before = Selection();

  int32_t ACol = -1, ARow = -1;
  MouseToCell(X, Y, ACol, ARow);
  const bool cell = ACol >= 0 && ARow >= 0;
  if (cell && !IsDesigning()) HoverRowAndScrollBar(ACol, ARow);
  if (Priv->FHoverFixedCells != hfNone && !Priv->FHover.LeaveSuspended) HoverFixedCellUnder(ACol, ARow);
  if (Priv->FLook == glListView) HoverListViewHotCell(ACol, ARow);
  HoverCellButton(ACol, ARow, X, Y);
  const bool scrolledUp = ExtendHeaderRange(ACol, ARow, Y);
  ArmFixedSizing(X, Y, cell);
  StartDragFromMove(ACol, ARow, X, Y);
  EnhancedMoveMouseMove(Shift, X, Y);

  const bool selectCursor = UpdateSelectMode(ACol, ARow, X, Y, scrolledUp);
  const bool linkCursor = HoverLinks(ACol, ARow, X, Y);
  if (!selectCursor && !linkCursor && Cursor() != Priv->FOldCursor) {
    Invokedchange = true;
    TBaseGrid::SetCursor(Priv->FOldCursor);
  }
  ForgetHintsOfOtherCells(ACol, ARow);
  if (Priv->FSelectionRectangle && FGridState == gsSelecting) {
    const TGridRect sel = Selection();
    if (sel != Priv->FHover.TrackedSelection) {
      InvalidateGridRect(sel);
      Priv->FHover.TrackedSelection = sel;
    }
  }

  TBaseGrid::MouseMove(Shift, X, Y);

  if (Priv->FNavigation->KeepHorizScroll() && Priv->FMouseIsDown && FGridState != gsColMoving &&
      LeftCol() != Priv->FGesture.PressLeftCol) {
    BeginUpdate();
    SetLeftCol(Priv->FGesture.PressLeftCol);
    EndUpdate();
  }
  ReportSizing(X, Y);
  ShowSizingHint(X, Y);
  // A column or row move shows its feedback at once; a plain move leaves the
  // rows and cells it invalidated to the next paint.
  if (Priv->FEnhRowColMove && (FGridState == gsColMoving || FGridState == gsRowMoving)) Update();
  ReportSelectionChange(before);
}
