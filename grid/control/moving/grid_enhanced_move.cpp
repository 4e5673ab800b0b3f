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
#include "grid/options/drag_drop_settings.h"
#include "grid/options/floating_footer.h"
#include "platform/ui/components/screen.h"
#include "platform/ui/windowing/input.h"
#include "platform/ui/windowing/timers.h"

namespace {
constexpr int32_t kArrowHalf = 5;
constexpr int32_t kRowArrowGap = 10;
constexpr int32_t kDownArrowRise = 8;
// The class library's timer that scrolls while a column or row is moved.
constexpr uintptr_t kMoveScrollTimer = 1;
}  // namespace

void TRevUvarorEvur::EnhancedMoveMouseMove(TShiftState /*Shift*/, int32_t X, int32_t Y) {
  const bool columns = FGridState == gsColMoving;
  if (!columns && FGridState != gsRowMoving) return;
  bool allow = true;
  if (const TMoveAllowEvent& moveEvent = columns ? OnColumnMove : OnRowMove) moveEvent(this, FMoveIndex, allow);
  if (!allow) {
    FGridState = gsNormal;
    HideMoveArrows();
    FreeDragImage();
    if (Priv->FHeaderDragButton) Priv->FHeaderDragButton->Hide();
    return;
  }
  if (!Priv->FEnhRowColMove) return;
  if (RowCount() > 1 && (X != Priv->FMovePressPoint.x || Y != Priv->FMovePressPoint.y)) DoDragBegin();

  const TGridCoord cell = MouseCoord(X, Y);
  const TRect pressed = columns ? CellRect(FMoveIndex, 0) : CellRect(0, FMoveIndex);
  // The button (or the picture) keeps the pressed cell's corner where it was
  // relative to the pointer.
  const TPoint corner{X - (Priv->FMovePressPoint.x - pressed.Left), Y - (Priv->FMovePressPoint.y - pressed.Top)};
  const bool showCells = Priv->FDragDropSettings->ShowCells();
  bool overCells = false;
  if (columns && FMoveIndex >= FixedCols() && cell.Y >= 0) {
    overCells = true;
    if (Priv->FHeaderDragButton) {
      Priv->FHeaderDragButton->SetCaption(AllCells(DisplToRealCol(FMoveIndex), 0));
      Priv->FHeaderDragButton->SetBounds(corner.x, corner.y, ColWidths(FMoveIndex), RowHeights(cell.Y));
    }
  } else if (!columns && FMoveIndex >= FixedRows() && cell.X >= 0) {
    overCells = true;
    if (Priv->FHeaderDragButton) {
      Priv->FHeaderDragButton->SetCaption(Cells(0, FMoveIndex));
      Priv->FHeaderDragButton->SetBounds(corner.x, corner.y, ColWidths(cell.X), RowHeights(FMoveIndex));
    }
  }
  // The picture is made over the cells and follows the pointer from then on.
  if (showCells && (overCells || Priv->FDragImageForm))
    ShowDragImage(columns ? MovedColumnCells(FMoveIndex) : MovedRowCells(FMoveIndex), ClientToScreen(corner));

  const TPoint pointer{X, Y};
  if (columns) {
    Priv->FMoveToCol = cell.X;
    ShowMoveArrows(true, cell.X, pointer);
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
    Priv->FMoveToRow = cell.Y;
    if (footerRow)
      HideMoveArrows();
    else
      ShowMoveArrows(false, cell.Y, pointer);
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

TRect TRevUvarorEvur::MovedColumnCells(int32_t ACol) {
  return TRect{ACol, 0, ACol, std::max(0, std::min(RowCount() - 1, TopRow() + VisibleRowCount() - 1))};
}

TRect TRevUvarorEvur::MovedRowCells(int32_t ARow) {
  return TRect{0, ARow, std::max(0, std::min(ColCount() - 1, LeftCol() + VisibleColCount() - 1)), ARow};
}

void TRevUvarorEvur::ShowMoveArrows(bool Columns, int32_t Target, const TPoint& /*Pointer*/) {
  const bool normal = Columns ? Target >= FixedCols() && Target - LeftCol() < VisibleColCount()
                              : Target >= FixedRows() && Target - TopRow() < VisibleRowCount();
  if (!normal) return HideMoveArrows();
  if (Columns) {
    TArrowWindow* up = Priv->FArrows[arrUp];
    TArrowWindow* down = Priv->FArrows[arrDown];
    if (!up || !down) return;
    const TRect cell = CellRect(Target, 0);
    const int32_t edge = (Target < FMoveIndex ? cell.Left : cell.Right) - kArrowHalf;
    up->SetBounds(edge, cell.Bottom, up->Width(), up->Height());
    down->SetBounds(edge, cell.Top - kDownArrowRise, down->Width(), down->Height());
    up->Show();
    down->Show();
    return;
  }
  TArrowWindow* left = Priv->FArrows[arrLeft];
  TArrowWindow* right = Priv->FArrows[arrRight];
  if (!left || !right) return;
  const TRect first = CellRect(0, Target);
  const TRect last = CellRect(std::max(0, std::min(ColCount() - 1, LeftCol() + VisibleColCount() - 1)), Target);
  const int32_t edge = (Target < FMoveIndex ? first.Top : first.Bottom) - kArrowHalf;
  left->SetBounds(first.Left - kRowArrowGap, edge, left->Width(), left->Height());
  right->SetBounds(last.Right, edge, right->Width(), right->Height());
  left->Show();
  right->Show();
}

void TRevUvarorEvur::HideMoveArrows() {
  for (TArrowWindow* arrow : Priv->FArrows)
    if (arrow) arrow->Hide();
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
  HideMoveArrows();
  FreeDragImage();
  DoDragEnd();
  Screen()->SetCursor(crDefault);
  const int32_t from = FMoveIndex;
  if (HandleAllocated()) KillTimer(Handle(), kMoveScrollTimer);
  FGridState = gsNormal;
  Priv->FEnhColumnMoved = true;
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
  if (columns && from >= 0 && cell.X >= FixedCols() && cell.X != from)
    MoveColumn(from, cell.X);
  else if (!columns && from >= 0 && cell.Y >= FixedRows() && cell.Y != from)
    MoveRow(from, cell.Y);
  return true;
}
