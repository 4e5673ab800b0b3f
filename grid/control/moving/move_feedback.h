#pragma once
// `TMoveFeedback`: what the enhanced move of a column or row shows and
// remembers while the mouse drags it: the press that started it, the column
// or row under the pointer, whether a move happened, and the arrow windows
// that mark the drop position. The arrows are made and freed by the grid,
// which owns them; the feedback only places, shows and hides them.
#include <array>
#include <cstdint>
#include <utility>

#include "grid/companions/arrow_window.h"
#include "platform/system/geometry.h"

class TMoveFeedback {
 public:
  // Where the two arrows of a drop position go (client coordinates).
  struct TArrowPlacement {
    TArrowDirection First, Second;
    TPoint FirstAt, SecondAt;
  };
  // A column drop: the up and down arrows at the target cell's edge that
  // faces the moved column (its leading edge when the target lies before it:
  // the left one, or the right one in a grid read right to left).
  static TArrowPlacement ColumnArrows(const TRect& TargetCell, bool BeforeMoved, bool RightToLeft);
  // A row drop: the left and right arrows at the target row's edge that
  // faces the moved row, beside the row's two outer visible cells (its first
  // and its last, whichever shows on the left).
  static TArrowPlacement RowArrows(const TRect& FirstCell, const TRect& LastCell, bool BeforeMoved);
  // The last visible column (row) of Count from FirstVisible on; 0 at least.
  static int32_t LastVisible(int32_t Count, int32_t FirstVisible, int32_t VisibleCount);
  // The cells a picture of a moved column (row) Index shows: from row
  // (column) 0 to LastVisible.
  static TRect MovedCells(bool Columns, int32_t Index, int32_t LastVisible);

  TArrowWindow* Arrow(TArrowDirection Direction) const { return FArrows[Direction]; }
  void SetArrow(TArrowDirection Direction, TArrowWindow* Arrow) { FArrows[Direction] = Arrow; }
  // Moves the placement's two arrows there and shows them; nothing when
  // either is missing.
  void ShowArrows(const TArrowPlacement& Placement);
  void HideArrows();

  void Press(TPoint At) {
    FPressPoint = At;
    FDragBegun = false;
  }
  TPoint PressPoint() const { return FPressPoint; }
  // The drag of a move begins once the pointer leaves the press point; its
  // end is told only when it began. EndDrag answers whether it had begun.
  void BeginDrag() { FDragBegun = true; }
  bool EndDrag() { return std::exchange(FDragBegun, false); }
  // The column (row) under the pointer; -1 for none.
  void SetTargetCol(int32_t Col) { FTargetCol = Col; }
  void SetTargetRow(int32_t Row) { FTargetRow = Row; }
  int32_t TargetCol() const { return FTargetCol; }
  int32_t TargetRow() const { return FTargetRow; }
  // Set when a column moved, a row moved by the enhanced move, or an
  // enhanced move whose drag began ended; a left release clears it first.
  void SetMoved(bool Moved) { FMoved = Moved; }
  bool Moved() const { return FMoved; }

 private:
  std::array<TArrowWindow*, 4> FArrows{};
  TPoint FPressPoint{};
  int32_t FTargetCol = -1, FTargetRow = -1;
  bool FMoved = false;
  bool FDragBegun = false;
};
