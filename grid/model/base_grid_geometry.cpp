// Pixel geometry of the base grid's cells and merged areas. The class
// library's own grid line width is kept at 0, so plain sums of widths and
// heights are exact. Scrollable cells are measured from the first one in view,
// so the cost grows with the distance from it, not with the cell's index.
#include <algorithm>

#include "grid/model/base_grid.h"
#include "grid/model/merge_span.h"

namespace {
// The smallest rectangle holding both, empty ones included.
TRect Bounds(const TRect& a, const TRect& b) {
  return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
          std::max(a.Bottom, b.Bottom)};
}
}  // namespace

int32_t TBaseGrid::ColumnLeft(int32_t c) {
  int32_t fixedEdge = 0;
  for (int32_t i = 0; i < std::min(c, FixedCols()); ++i) fixedEdge += ColWidths(i);
  if (c < FixedCols()) return fixedEdge;
  for (int32_t i = c; i < FixedCols(); ++i) fixedEdge += ColWidths(i);
  int32_t left = fixedEdge;
  for (int32_t i = LeftCol(); i < c; ++i) left += ColWidths(i);
  for (int32_t i = c; i < LeftCol(); ++i) left -= ColWidths(i);
  return left;
}

int32_t TBaseGrid::RowTop(int32_t r) {
  int32_t fixedEdge = 0;
  for (int32_t i = 0; i < std::min(r, FixedRows()); ++i) fixedEdge += RowHeights(i);
  if (r < FixedRows()) return fixedEdge;
  for (int32_t i = r; i < FixedRows(); ++i) fixedEdge += RowHeights(i);
  int32_t top = fixedEdge;
  for (int32_t i = TopRow(); i < r; ++i) top += RowHeights(i);
  for (int32_t i = r; i < TopRow(); ++i) top -= RowHeights(i);
  return top;
}

TRect TBaseGrid::CellRectAbs(int32_t c, int32_t r) {
  int32_t left = ColumnLeft(c), top = RowTop(r);
  return {left, top, left + ColWidths(c), top + RowHeights(r)};
}

bool TBaseGrid::MergedCorners(int32_t c, int32_t r, TRect& first, TRect& last) {
  const int32_t realCol = RealColIndex(c);
  TCellProperties* props = PropsAt(realCol, r);
  if (!props || (props->CellSpanX() == -1 && props->CellSpanY() == -1)) return false;
  TPoint base = props->GetBaseCell(realCol, r);
  TCellProperties* baseProps = PropsAt(base.x, base.y);
  // An area ends at the grid's last column and row, also where the spans of
  // a damaged record reach further.
  int32_t sx = baseProps ? SpanWithin(base.x, baseProps->CellSpanX(), TotalColCount()) : 0;
  int32_t sy = baseProps ? SpanWithin(base.y, baseProps->CellSpanY(), RowCount()) : 0;
  // The area is stored under real columns; hidden ones among them take no
  // room, so its corners are its first and last shown columns.
  first = CellRectAbs(DisplColIndex(base.x), base.y);
  last = CellRectAbs(DisplColIndex(base.x + sx + 1) - 1, base.y + sy);
  return true;
}

TRect TBaseGrid::CellRect(int32_t c, int32_t r) {
  TRect first, last;
  if (MergedCorners(c, r, first, last)) {
    // Columns of width 0 still take part: one pixel into them.
    if (first.Width() == 0) first.Right += 1;
    if (last.Width() == 0) last.Left -= 1;
    return LayoutToClient(Bounds(first, last));
  }
  if (TCellProperties* props = PropsAt(RealColIndex(c), r); props && props->Control())
    return LayoutToClient(CellRectAbs(c, r));
  // A cell cut off by the edge of the client area is given whole, reaching
  // out past that edge. The cell is widened as the grid lays it out, left to
  // right, and then mirrored where the grid reads right to left (widened to
  // the right after the mirror, it lay beside its mirror image and its
  // editor covered the neighbouring cell).
  TRect rect = TObjStringGrid::CellRect(c, r);
  if (rect == TRect{}) return {0, 0, ColWidths(c), RowHeights(r)};
  rect = LayoutToClient(rect);  // mirroring back gives the layout rectangle
  rect.Right = rect.Left + ColWidths(c);
  rect.Bottom = rect.Top + RowHeights(r);
  return LayoutToClient(rect);
}

TSize TBaseGrid::CellSize(int32_t c, int32_t r) {
  TRect first, last;
  TRect area = MergedCorners(c, r, first, last) ? Bounds(first, last) : CellRectAbs(c, r);
  return {area.Width(), area.Height()};
}
