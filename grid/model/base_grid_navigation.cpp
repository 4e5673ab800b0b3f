// Keyboard and wheel navigation of the base grid over merged areas: the
// current cell steps over an area as a whole and always rests on a base cell.
#include "grid/model/base_grid.h"
#include "grid/model/shown_arrow_key.h"
#include "platform/ui/windowing/keyboard.h"

// The merge records lie in the real columns, Col is a displayed one: a base
// cell in a hidden column snaps to the area's first shown column.
void TBaseGrid::SnapToBaseCell() {
  const int32_t col = RealColIndex(Col());
  if (!PropsAt(col, Row())) return;
  TPoint base = BaseCell(col, Row());
  const int32_t baseCol = DisplColIndex(base.x);
  if (baseCol != Col()) SetCol(baseCol);
  if (base.y != Row()) SetRow(base.y);
}

void TBaseGrid::KeyDown(WORD& Key, TShiftState Shift) {
  const int32_t col = RealColIndex(Col());
  TCellProperties* props = PropsAt(col, Row());
  TPoint base = props ? BaseCell(col, Row()) : TPoint{col, Row()};
  TCellProperties* baseProps = props ? PropsAt(base.x, base.y) : nullptr;
  switch (ShownArrowKey(*this, Key)) {
    case VK_NEXT:
      if (VisibleRowCount() + TopRow() - FixedRows() == RowCount() - 1 && FHideLastRow && RowCount() > 1)
        SetRow(RowCount() - 2);
      break;
    case VK_RIGHT:
      if (baseProps) {
        // The area's last shown column, also when its last column is hidden.
        int32_t last = DisplColIndex(base.x + baseProps->CellSpanX() + 1) - 1;
        if (last >= Col() && Col() < ColCount() - 1 && DisplColIndex(base.x) < ColCount() - 1 && last < ColCount())
          SetCol(last);
      }
      break;
    case VK_DOWN:
      if (baseProps) {
        int32_t last = base.y + baseProps->CellSpanY();
        if (last >= Row() && Row() < RowCount() - 1 && base.y < RowCount() - 1) SetRow(last);
      }
      break;
    case VK_LEFT:
      // From a member cell: step from the area's first shown column, so the
      // move lands left of the area.
      if (props && base.x < col && Col() > FixedCols() && base.x > 0) SetCol(DisplColIndex(base.x));
      break;
    case VK_UP:
      if (props && base.y < Row() && Row() > FixedRows() && base.y > 0) SetRow(base.y);
      break;
    default:
      break;
  }
  TObjStringGrid::KeyDown(Key, Shift);
  SnapToBaseCell();
}

bool TBaseGrid::DoMouseWheelDown(TShiftState Shift, TPoint MousePos) {
  bool result = TObjStringGrid::DoMouseWheelDown(Shift, MousePos);
  if (FHideLastRow && Row() < RowCount() - 1 && VisibleRowCount() < Row() - TopRow()) SetTopRow(TopRow() + 1);
  SnapToBaseCell();
  return result;
}

bool TBaseGrid::DoMouseWheelUp(TShiftState Shift, TPoint MousePos) {
  bool result = TObjStringGrid::DoMouseWheelUp(Shift, MousePos);
  SnapToBaseCell();
  return result;
}

void TBaseGrid::TopLeftChanged() {
  TObjStringGrid::TopLeftChanged();
  if (FixedCols() > 0)
    for (int32_t r = TopRow(); r <= TopRow() + VisibleRowCount(); ++r)
      for (int32_t c = 0; c < FixedCols(); ++c)
        if (IsMergedCell(c, r)) RepaintCell(c, r);
  if (FixedRows() > 0)
    for (int32_t c = LeftCol(); c <= LeftCol() + VisibleColCount(); ++c)
      for (int32_t r = 0; r < FixedRows(); ++r)
        if (IsMergedCell(c, r)) RepaintCell(c, r);
}
