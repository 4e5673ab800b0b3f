// The enhanced move gesture: after the class library's press on a fixed
// cell put the grid in column or row moving, each mouse move lets the
// application veto the move, floats the header button (or, with ShowCells,
// a picture of the moved cells) with the pointer, marks the drop position
// with the arrow windows and shows the drag or the no-drop cursor; the left
// release moves the column or row there.
#include <algorithm>

#include "grid/companions/arrow_window.h"
#include "grid/companions/header_drag_button.h"
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/control/moving/move_feedback.h"
#include "grid/options/drag_drop_settings.h"
#include "grid/options/floating_footer.h"
#include "platform/ui/components/screen.h"
#include "platform/ui/windowing/input.h"
#include "platform/ui/windowing/timers.h"

namespace {
// The class library's timer that scrolls while a column or row is moved.
constexpr uintptr_t kMoveScrollTimer = 1;

// The cells a drag picture of a column (a row) shows: from row (column) 0
// to the last fully visible one.
TRect MovedCellsOf(TRevUvarorEvur& Grid, bool Columns, int32_t Index) {
  const int32_t last = Columns ? TMoveFeedback::LastVisible(Grid.RowCount(), Grid.TopRow(), Grid.VisibleRowCount())
                               : TMoveFeedback::LastVisible(Grid.ColCount(), Grid.LeftCol(), Grid.VisibleColCount());
  return TMoveFeedback::MovedCells(Columns, Index, last);
}

// Whether the column (row) Index is a normal one, which alone takes a moved
// column (row): the fixed right columns and the footer rows stay in place.
bool TakesMoved(TRevUvarorEvur& Grid, bool Columns, int32_t Index) {
  return Columns ? Index >= Grid.FixedCols() && Index < Grid.ColCount() - Grid.FixedRightCols()
                 : Index >= Grid.FixedRows() && Index < Grid.RowCount() - Grid.FixedFooters();
}

// The arrows at the drop position of the moved column (row) MoveIndex over
// Target; hidden while Target is a fixed one or out of view. The arrows are
// pop-up windows: their places go from the grid's client area to the screen.
void ShowMoveArrows(TRevUvarorEvur& Grid, TMoveFeedback& Feedback, bool Columns, int32_t Target, int32_t MoveIndex) {
  const bool inView =
      Columns ? Target - Grid.LeftCol() < Grid.VisibleColCount() : Target - Grid.TopRow() < Grid.VisibleRowCount();
  if (!TakesMoved(Grid, Columns, Target) || !inView) return Feedback.HideArrows();
  const bool before = Target < MoveIndex;
  const int32_t lastCol = TMoveFeedback::LastVisible(Grid.ColCount(), Grid.LeftCol(), Grid.VisibleColCount());
  TMoveFeedback::TArrowPlacement placement =
      Columns ? TMoveFeedback::ColumnArrows(Grid.CellRect(Target, 0), before, Grid.UseRightToLeftAlignment())
              : TMoveFeedback::RowArrows(Grid.CellRect(0, Target), Grid.CellRect(lastCol, Target), before);
  placement.FirstAt = Grid.ClientToScreen(placement.FirstAt);
  placement.SecondAt = Grid.ClientToScreen(placement.SecondAt);
  Feedback.ShowArrows(placement);
}

}  // namespace

void TRevUvarorEvur::EnhancedMoveMouseMove(TShiftState /*Shift*/, int32_t X, int32_t Y) {
  const bool columns = FGridState == gsColMoving;
  if (!columns && FGridState != gsRowMoving) return;
  bool allow = true;
  if (const TMoveAllowEvent& moveEvent = columns ? OnColumnMove : OnRowMove) moveEvent(this, FMoveIndex, allow);
  if (!allow) {
    FGridState = gsNormal;
    Priv->FMoveFeedback.HideArrows();
    FreeDragImage();
    if (Priv->FHeaderDragButton) Priv->FHeaderDragButton->Hide();
    if (Priv->FMoveFeedback.EndDrag()) DoDragEnd();
    return;
  }
  if (!Priv->FEnhRowColMove) return;
  // A move that reports the pointer still at the press point begins no drag.
  if (RowCount() > 1 && (X != Priv->FMoveFeedback.PressPoint().x || Y != Priv->FMoveFeedback.PressPoint().y)) {
    Priv->FMoveFeedback.BeginDrag();
    DoDragBegin();
  }

  const TGridCoord cell = MouseCoord(X, Y);
  const TRect pressed = columns ? CellRect(FMoveIndex, 0) : CellRect(0, FMoveIndex);
  // The button (or the picture) keeps the pressed cell's corner where it was
  // relative to the pointer; both are pop-up windows placed on the screen.
  const TPoint corner{X - (Priv->FMoveFeedback.PressPoint().x - pressed.Left),
                      Y - (Priv->FMoveFeedback.PressPoint().y - pressed.Top)};
  const TPoint screenCorner = ClientToScreen(corner);
  const bool showCells = Priv->FDragDropSettings->ShowCells();
  bool overCells = false;
  if (columns && FMoveIndex >= FixedCols() && cell.Y >= 0) {
    overCells = true;
    if (Priv->FHeaderDragButton) {
      Priv->FHeaderDragButton->SetCaption(AllCells(DisplToRealCol(FMoveIndex), 0));
      Priv->FHeaderDragButton->SetBounds(screenCorner.x, screenCorner.y, ColWidths(FMoveIndex), RowHeights(cell.Y));
    }
  } else if (!columns && FMoveIndex >= FixedRows() && cell.X >= 0) {
    overCells = true;
    if (Priv->FHeaderDragButton) {
      Priv->FHeaderDragButton->SetCaption(Cells(0, FMoveIndex));
      Priv->FHeaderDragButton->SetBounds(screenCorner.x, screenCorner.y, ColWidths(cell.X), RowHeights(FMoveIndex));
    }
  }
  // The picture is made over the cells and follows the pointer from then on.
  if (showCells && (overCells || Priv->FDragImageForm))
    ShowDragImage(MovedCellsOf(*this, columns, FMoveIndex), screenCorner);

  if (columns) {
    Priv->FMoveFeedback.SetTargetCol(cell.X);
    ShowMoveArrows(*this, Priv->FMoveFeedback, true, cell.X, FMoveIndex);
    if (cell.X >= 0 && OnColumnMoving) OnColumnMoving(this, cell.X, allow);
    // Scrolling while moving, one column at a time.
    int32_t fixedWidth = 0;
    for (int32_t c = 0; c < FixedCols(); ++c) fixedWidth += ColWidths(c);
    if (VisibleColCount() < ColCount() - FixedCols()) {
      if (X < fixedWidth && LeftCol() > FixedCols())
        SetLeftCol(LeftCol() - 1);
      else if (X > Width() && LeftCol() + VisibleColCount() < ColCount())
        SetLeftCol(LeftCol() + 1);
    }
  } else {
    const bool footerRow = Priv->FFloatingFooter->Visible() && Priv->FFloatingFooter->FooterStyle() == fsFixedLastRow &&
                           cell.Y == RowCount() - 1;
    Priv->FMoveFeedback.SetTargetRow(cell.Y);
    if (footerRow)
      Priv->FMoveFeedback.HideArrows();
    else
      ShowMoveArrows(*this, Priv->FMoveFeedback, false, cell.Y, FMoveIndex);
    if (cell.Y >= 0 && OnRowMoving) OnRowMoving(this, cell.Y, allow);
    int32_t fixedHeight = 0;
    for (int32_t r = 0; r < FixedRows(); ++r) fixedHeight += RowHeights(r);
    if (VisibleRowCount() < RowCount() - FixedRows()) {
      if (Y < fixedHeight && TopRow() > FixedRows())
        SetTopRow(TopRow() - 1);
      else if (Y > Height() && TopRow() + VisibleRowCount() < RowCount())
        SetTopRow(TopRow() + 1);
    }
  }
  if (Priv->FHeaderDragButton && !showCells) {
    Priv->FHeaderDragButton->SetEnabled(true);
    Priv->FHeaderDragButton->Show();
    Priv->FHeaderDragButton->BringToFront();
  }
  // The grid's parent takes the focus while the move goes on.
  if (Parent() && Parent()->HandleAllocated() && ::GetFocus() != Parent()->Handle()) ::SetFocus(Parent()->Handle());
  Screen()->SetCursor(allow ? crDrag : crNoDrop);
  if (HandleAllocated()) Update();
}

bool TRevUvarorEvur::EnhancedMoveEnd(int32_t X, int32_t Y) {
  const bool columns = FGridState == gsColMoving;
  if ((!columns && FGridState != gsRowMoving) || !Priv->FEnhRowColMove) return false;
  const TCursor cursor = Screen()->Cursor();
  if (cursor != crDrag && cursor != crNoDrop) return false;
  if (Priv->FHeaderDragButton) {
    Priv->FHeaderDragButton->SetEnabled(false);
    Priv->FHeaderDragButton->Hide();
  }
  Priv->FMoveFeedback.HideArrows();
  FreeDragImage();
  // A drag that began counts as a move, also when it ends where it began:
  // its release sorts nothing.
  const bool dragged = Priv->FMoveFeedback.EndDrag();
  if (dragged) DoDragEnd();
  Screen()->SetCursor(crDefault);
  const int32_t from = FMoveIndex;
  if (HandleAllocated()) KillTimer(Handle(), kMoveScrollTimer);
  FGridState = gsNormal;
  if (dragged) Priv->FMoveFeedback.SetMoved(true);
  if (cursor == crNoDrop) {
    if (from >= 0) {
      if (columns)
        InvalidateRow(0);
      else
        InvalidateCol(0);
    }
    return true;
  }
  const TGridCoord cell = MouseCoord(X, Y);
  if (columns && from >= 0 && TakesMoved(*this, true, cell.X) && cell.X != from)
    MoveColumn(from, cell.X);
  else if (!columns && from >= 0 && TakesMoved(*this, false, cell.Y) && cell.Y != from)
    MoveRow(from, cell.Y);
  return true;
}
