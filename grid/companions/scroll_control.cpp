/*
 * Draws a scroll thumb over the parent grid's background and turns mouse input into a new first
 * row or column. The control keeps no scroll position of its own: thumb place and size are worked
 * out from the grid on each call, and the mouse handlers write straight to the grid. Only a drag
 * has state, set on the press, read on each move and ended on release.
 */
#include "grid/companions/scroll_control.h"

#include <algorithm>

#include "grid/control/core/grid_control.h"
#include "platform/rtl/math.h"

namespace {

constexpr int32_t kMinThumbSize = 20;

}  // namespace

TScrollControl::TScrollControl(TComponent* AOwner) : TCustomControl(AOwner) {}

void TScrollControl::SetColor(TColor value) {
  if (value == FColor) return;
  FColor = value;
  Invalidate();
}

// Null when the parent is missing or no grid. The small accessors below use the result untested,
// so the thumb methods and MouseMove check it first.
TRevUvarorEvur* TScrollControl::Grid() const { return dynamic_cast<TRevUvarorEvur*>(Parent()); }

int32_t TScrollControl::First() const { return Vertical() ? Grid()->TopRow() : Grid()->LeftCol(); }

void TScrollControl::SetFirst(int32_t value) { Vertical() ? Grid()->SetTopRow(value) : Grid()->SetLeftCol(value); }

int32_t TScrollControl::FixedCount() const { return Vertical() ? Grid()->FixedRows() : Grid()->FixedCols(); }

int32_t TScrollControl::Count() const { return Vertical() ? Grid()->RowCount() : Grid()->ColCount(); }

int32_t TScrollControl::VisibleCount() const {
  return Vertical() ? Grid()->VisibleRowCount() : Grid()->VisibleColCount();
}

int32_t TScrollControl::TrackStart() const {
  int32_t start = 0;
  for (int32_t i = 0; i < FixedCount(); ++i) start += Vertical() ? Grid()->RowHeights(i) : Grid()->ColWidths(i);
  return start;
}

int32_t TScrollControl::TrackLength() const {
  TRevUvarorEvur& grid = *Grid();
  const int32_t trailing = Vertical() ? grid.FixedFooters() : grid.FixedRightCols();
  int32_t length = Length() - TrackStart();
  // The lower bound of 0 keeps the index valid when the grid has fewer lines than trailing ones.
  for (int32_t i = std::max(0, Count() - trailing); i < Count(); ++i)
    length -= Vertical() ? grid.RowHeights(i) : grid.ColWidths(i);
  return length;
}

bool TScrollControl::ThumbShown() {
  if (!Grid()) return false;
  const int32_t trailing = Vertical() ? Grid()->FixedFooters() : Grid()->FixedRightCols();
  // Compares the scrollable lines alone; when they just fit, there is no thumb.
  return Count() - FixedCount() - trailing > VisibleCount();
}

int32_t TScrollControl::ThumbPosition() {
  if (!Grid() || Count() <= FixedCount()) return 0;
  // With a track of 200 starting at 20, 110 rows, 10 of them fixed, and first row 60, this gives
  // 20 + 200 * 50 / 100 = 120. The long double keeps the product from overflowing 32 bits.
  const int32_t position =
      TrackStart() + static_cast<int32_t>(Round(static_cast<long double>(TrackLength()) * (First() - FixedCount()) /
                                                (Count() - FixedCount())));
  // The minimum thumb size can exceed the thumb's proportional share, so the end is held inside
  // the control.
  return std::min(position, Length() - ThumbSize());
}

int32_t TScrollControl::ThumbSize() {
  if (!Grid() || Count() <= 0) return kMinThumbSize;
  // A track of 200 with 10 of 110 rows visible gives 18, which is raised to 20.
  const auto size = static_cast<int32_t>(Round(static_cast<long double>(TrackLength()) * VisibleCount() / Count()));
  return std::max(size, kMinThumbSize);
}

void TScrollControl::PaintWindow(HDC DC) {
  // The thumb covers only part of the control, so the parent's background has to be there first.
  PaintParentBackground(DC);
  TCustomControl::PaintWindow(DC);
}

void TScrollControl::Paint() {
  if (!ThumbShown()) return;
  TCanvas& canvas = *Canvas();
  canvas.Pen()->SetColor(FColor);
  canvas.Brush()->SetColor(FColor);
  const int32_t position = ThumbPosition(), size = ThumbSize();
  if (Vertical())
    canvas.Rectangle(0, position, FScrollWidth, position + size);
  else
    canvas.Rectangle(position, 0, position + size, FScrollWidth);
}

void TScrollControl::MouseDown(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) {
  TCustomControl::MouseDown(Button, Shift, X, Y);
  if (!ThumbShown()) return;
  const int32_t at = Vertical() ? Y : X, position = ThumbPosition(), visible = VisibleCount();
  if (at < position) {
    SetFirst(std::max(FixedCount(), First() - visible));
  } else if (at >= position + ThumbSize()) {
    // With 110 rows, 10 visible and first row 95, the page step to 105 is cut to 100. The fixed
    // count is applied last and wins if the two limits cross.
    SetFirst(std::max(FixedCount(), std::min(First() + visible, Count() - visible)));
  } else {
    FDragging = true;
    FDragStart = {X, Y};
    FDragFirst = First();
  }
}

void TScrollControl::MouseMove(TShiftState Shift, int32_t X, int32_t Y) {
  TCustomControl::MouseMove(Shift, X, Y);
  if (!FDragging || !Grid()) return;
  const int32_t span = Length() - (Vertical() ? Grid()->RowHeights(0) : Grid()->ColWidths(0));
  if (span <= 0) return;
  const int32_t moved = Vertical() ? Y - FDragStart.y : X - FDragStart.x;
  // Counted from the press point and not from the last move, so rounding does not add up. With a
  // span of 200 and 110 rows, 40 pixels move the view 22 rows.
  const auto offset = static_cast<int32_t>(Round(static_cast<long double>(moved) / span * Count()));
  SetFirst(std::max(FixedCount(), std::min(offset + FDragFirst, Count() - VisibleCount())));
}

void TScrollControl::MouseUp(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) {
  TCustomControl::MouseUp(Button, Shift, X, Y);
  FDragging = false;
}
