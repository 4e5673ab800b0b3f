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
  if (cell && !IsDesigning()) TRevUvarorEvurSteps(*this).HoverRowAndScrollBar(ACol, ARow);
  if (Priv->FHoverFixedCells != hfNone && !Priv->FHover.LeaveSuspended)
    TRevUvarorEvurSteps(*this).HoverFixedCellUnder(ACol, ARow);
  if (Priv->FLook == glListView) TRevUvarorEvurSteps(*this).HoverListViewHotCell(ACol, ARow);
  TRevUvarorEvurSteps(*this).HoverCellButton(ACol, ARow, X, Y);
  const bool scrolledUp = TRevUvarorEvurSteps(*this).ExtendHeaderRange(ACol, ARow, Y);
  TRevUvarorEvurSteps(*this).ArmFixedSizing(X, Y, cell);
  TRevUvarorEvurSteps(*this).StartDragFromMove(ACol, ARow, X, Y);
  EnhancedMoveMouseMove(Shift, X, Y);

  const bool selectCursor = TRevUvarorEvurSteps(*this).UpdateSelectMode(ACol, ARow, X, Y, scrolledUp);
  const bool linkCursor = TRevUvarorEvurSteps(*this).HoverLinks(ACol, ARow, X, Y);
  if (!selectCursor && !linkCursor && Cursor() != Priv->FOldCursor) {
    Invokedchange = true;
    TBaseGrid::SetCursor(Priv->FOldCursor);
  }
  TRevUvarorEvurSteps(*this).ForgetHintsOfOtherCells(ACol, ARow);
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
  TRevUvarorEvurSteps(*this).ReportSizing(X, Y);
  TRevUvarorEvurSteps(*this).ShowSizingHint(X, Y);
  // A column or row move shows its feedback at once; a plain move leaves the
  // rows and cells it invalidated to the next paint.
  if (Priv->FEnhRowColMove && (FGridState == gsColMoving || FGridState == gsRowMoving)) Update();
  TRevUvarorEvurSteps(*this).ReportSelectionChange(before);
}
