// Moving the current cell on request, and repainting cells and blocks of
// cells.
#include <algorithm>

#include "grid/control/core/grid_control.h"
#include "platform/rtl/messages.h"
#include "platform/system/geometry.h"
#include "platform/ui/grids/grid_types.h"
#include "platform/ui/windowing/painting.h"

void TRevUvarorEvur::GotoCell(int32_t ACol, int32_t ARow) {
  // Refused as a whole, before the row moves, when either index is outside.
  if (ACol < 0 || ARow < 0 || ACol >= ColCount() || ARow >= RowCount())
    throw EInvalidGridOperation(Messages::SGridIndexOutOfRange);
  SetRow(ARow);
  SetCol(ACol);
}

// The move comes before the editor is shown, so an index outside the grid throws and no editor
// opens.
void TRevUvarorEvur::EditCell(int32_t ACol, int32_t ARow) {
  if (CanFocus()) SetFocus();
  GotoCell(ACol, ARow);
  ShowInplaceEdit();
}

// Selects a range of one cell without the index check that GotoCell makes.
void TRevUvarorEvur::FocusCell(int32_t ACol, int32_t ARow) { SetSelection(TGridRect{ACol, ARow, ACol, ARow}); }

void TRevUvarorEvur::RepaintRect(const TGridRect& R) {
  if (R.Left < 0 || R.Top < 0 || R.Right < 0 || R.Bottom < 0 || !HandleAllocated()) return;
  const TRect first = CellRect(R.Left, R.Top);
  const TRect last = CellRect(std::min(R.Right, FixedCols() + VisibleColCount()), R.Bottom);
  // UnionRect ignores an empty rectangle, so with one corner out of view the union would cover
  // only the other corner's cell. The whole grid is repainted instead.
  if (IsRectEmpty(first) || IsRectEmpty(last)) {
    Invalidate();
    return;
  }
  TRect area;
  UnionRect(area, first, last);
  ::InvalidateRect(Handle(), &area, TRUE);
}

// Passes FALSE, so the background is not erased before painting, whereas RepaintRect has it
// erased.
void TRevUvarorEvur::InvalidateGridRect(const TGridRect& R) {
  if (!HandleAllocated()) return;
  TRect area;
  UnionRect(area, CellRect(R.Left, R.Top), CellRect(R.Right, R.Bottom));
  ::InvalidateRect(Handle(), &area, FALSE);
}
