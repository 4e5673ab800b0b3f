// The grid's override of the class library's mouse-move method, in its
// order: hovers, header ranges, the fixed sizing arm, the drag start, the
// enhanced move, select modes and links with their cursor, hints of other
// cells, the class library's move, the kept left column, the sizing events
// and hint, the move feedback painted at once, and the selection-changed
// report.
#include "grid/control/core/grid_control.h"
#include "grid/options/mouse_actions.h"
#include "grid/options/navigation.h"

void TRevUvarorEvur::HandleMouseMove(TShiftState Shift, int32_t X, int32_t Y) {
  // A press-and-drag becomes a range selection, not an edit.
  if (FMouseDownMove && FMouseActions->RangeSelectAndEdit() && Options().Contains(goEditing) && !EditorMode())
    ClearEditingOption();
  const TGridRect before = Selection();

  int32_t ACol = -1, ARow = -1;
  MouseToCell(X, Y, ACol, ARow);
  const bool cell = ACol >= 0 && ARow >= 0;
  if (cell && !IsDesigning()) HoverRowAndScrollBar(ACol, ARow);
  if (FHoverFixedCells != hfNone && !FHover.LeaveSuspended) HoverFixedCellUnder(ACol, ARow);
  if (FLook == glListView) HoverListViewHotCell(ACol, ARow);
  HoverCellButton(ACol, ARow, X, Y);
  const bool scrolledUp = ExtendHeaderRange(ACol, ARow, Y);
  ArmFixedSizing(X, Y, cell);
  StartDragFromMove(ACol, ARow, X, Y);
  EnhancedMoveMouseMove(Shift, X, Y);

  const bool selectCursor = UpdateSelectMode(ACol, ARow, X, Y, scrolledUp);
  const bool linkCursor = HoverLinks(ACol, ARow, X, Y);
  if (!selectCursor && !linkCursor && Cursor() != FOldCursor) {
    Invokedchange = true;
    TBaseGrid::SetCursor(FOldCursor);
  }
  ForgetHintsOfOtherCells(ACol, ARow);
  if (FSelectionRectangle && FGridState == gsSelecting) {
    const TGridRect sel = Selection();
    if (sel != FHover.TrackedSelection) {
      InvalidateGridRect(sel);
      FHover.TrackedSelection = sel;
    }
  }

  TBaseGrid::MouseMove(Shift, X, Y);

  if (FNavigation->KeepHorizScroll() && FMouseIsDown && FGridState != gsColMoving &&
      LeftCol() != FGesture.PressLeftCol) {
    BeginUpdate();
    SetLeftCol(FGesture.PressLeftCol);
    EndUpdate();
  }
  ReportSizing(X, Y);
  ShowSizingHint(X, Y);
  // A column or row move shows its feedback at once; a plain move leaves the
  // rows and cells it invalidated to the next paint.
  if (FEnhRowColMove && (FGridState == gsColMoving || FGridState == gsRowMoving)) Update();
  ReportSelectionChange(before);
}
