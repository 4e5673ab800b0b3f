// Where cells lie in the client area: layout of both directions, cell and box
// rectangles, hit tests, and the scroll position that shows a given cell.
#include <algorithm>
#include <climits>

#include "platform/ui/grids/custom_grid.h"

namespace {
// Start pixel of a cell on an axis as laid out, or INT_MAX when it lies in the
// scrolled-away part or beyond the client area.
int32_t CellStart(const TGridAxis& axis, const TGridAxisDrawInfo& info, int32_t cell) {
  int32_t lw = info.EffectiveLineWidth;
  if (cell < axis.Fixed()) {
    int32_t pos = 0;
    for (int32_t i = 0; i < cell; ++i) pos += axis.Extent(i) + lw;
    return pos < info.GridExtent ? pos : INT_MAX;
  }
  if (cell < info.FirstGridCell) return INT_MAX;
  int32_t pos = info.FixedBoundary;
  // The walk stops at the client edge, so a distant cell costs no more than the ones in view; pos
  // is then past the extent and yields INT_MAX.
  for (int32_t i = info.FirstGridCell; i < cell && pos < info.GridExtent; ++i) pos += axis.Extent(i) + lw;
  return pos < info.GridExtent ? pos : INT_MAX;
}

// Pixel span [start, end) of cells lo..hi on an axis, clipped to the client
// area; false when none of it is in view.
bool CellSpan(const TGridAxis& axis, const TGridAxisDrawInfo& info, int32_t lo, int32_t hi, int32_t& start,
              int32_t& end) {
  if (lo > hi) std::swap(lo, hi);
  if (hi < 0 || lo >= axis.Count()) return false;
  lo = std::max(lo, 0);
  hi = std::min(hi, axis.Count() - 1);
  // Scrolled-away cells are trimmed from both ends. With one fixed cell and FirstGridCell 5, range
  // 2..7 becomes 5..7, 0..3 becomes 0..0, and 2..3 ends up as 5..0 and is rejected.
  if (lo >= axis.Fixed() && lo < info.FirstGridCell) lo = info.FirstGridCell;
  if (hi >= axis.Fixed() && hi < info.FirstGridCell) {
    hi = axis.Fixed() - 1;  // only the fixed part of the range is in view
    if (hi < lo) return false;
  }
  start = CellStart(axis, info, lo);
  if (start == INT_MAX) return false;
  int32_t hiStart = CellStart(axis, info, hi);
  // The span leaves out the line after cell hi. If hi starts beyond the client area, the span runs
  // to the end of what is drawn.
  end = hiStart == INT_MAX ? info.GridBoundary : std::min(hiStart + axis.Extent(hi), info.GridExtent);
  // A cell of zero extent still counts as in view, with start equal to end.
  return end >= start;
}

int32_t CoordOnAxis(const TGridAxis& axis, const TGridAxisDrawInfo& info, int32_t n) {
  if (n < 0) return -1;
  int32_t first, last, line;
  if (n < info.FixedBoundary) {
    first = 0;
    last = axis.Fixed() - 1;
    line = 0;
  } else {
    first = info.FirstGridCell;
    last = info.FirstGridCell + info.GridCellCount - 1;
    line = info.FixedBoundary;
  }
  for (int32_t i = first; i <= last; ++i) {
    line += axis.Extent(i) + info.EffectiveLineWidth;
    if (n < line) return i;
  }
  return -1;
}
}  // namespace

TRect TCustomGrid::ClientArea() {
  if (HandleAllocated()) return ClientRect();
  return Rect(0, 0, Width(), Height());
}

// The result is a snapshot: after a change of scroll position, sizes or client area it has to be
// calculated again.
void TCustomGrid::CalcDrawInfo(TGridDrawInfo& DrawInfo) {
  TRect client = ClientArea();
  DrawInfo.Horz = FCols.Layout(LeftCol(), client.Width(), FGridLineWidth);
  DrawInfo.Vert = FRows.Layout(TopRow(), client.Height(), FGridLineWidth);
}

// Coord is the cell to keep in view at the far end. Only the client extents are read from
// DrawInfo, so its scroll position does not matter.
TGridCoord TCustomGrid::CalcMaxTopLeft(TGridCoord Coord, const TGridDrawInfo& DrawInfo) {
  return {FCols.FirstCellShowing(Coord.X, DrawInfo.Horz.GridExtent, FGridLineWidth),
          FRows.FirstCellShowing(Coord.Y, DrawInfo.Vert.GridExtent, FGridLineWidth)};
}

// Pixels are mirrored by index, hence the 1: at width 100, pixel 0 becomes 99.
int32_t TCustomGrid::LayoutX(int32_t X) { return UseRightToLeftAlignment() ? ClientArea().Width() - 1 - X : X; }

TRect TCustomGrid::LayoutToClient(const TRect& r) {
  // A mirrored canvas flips the rectangle itself, so mirroring here too would cancel out.
  if (!UseRightToLeftAlignment() || Canvas()->CanvasOrientation() == coRightToLeft) return r;
  const int32_t width = ClientArea().Width();
  // Edges, unlike pixels, need no 1, and they swap so that Left stays the smaller: at width 100,
  // 10..30 becomes 70..90.
  return {width - r.Right, r.Top, width - r.Left, r.Bottom};
}

TGridCoord TCustomGrid::CoordAtLayoutPoint(int32_t x, int32_t y, const TGridDrawInfo& DrawInfo) {
  return {CoordOnAxis(FCols, DrawInfo.Horz, x), CoordOnAxis(FRows, DrawInfo.Vert, y)};
}

TGridCoord TCustomGrid::CalcCoordFromPoint(int32_t X, int32_t Y, const TGridDrawInfo& DrawInfo) {
  return CoordAtLayoutPoint(LayoutX(X), Y, DrawInfo);
}

TRect TCustomGrid::LayoutBoxRect(int32_t ALeft, int32_t ATop, int32_t ARight, int32_t ABottom) {
  TGridDrawInfo info;
  CalcDrawInfo(info);
  TRect r;
  // Both directions must be in view. A failed span may leave r partly filled, so a fresh empty
  // rectangle is returned instead.
  if (!CellSpan(FCols, info.Horz, ALeft, ARight, r.Left, r.Right) ||
      !CellSpan(FRows, info.Vert, ATop, ABottom, r.Top, r.Bottom))
    return TRect{};
  return r;
}

TRect TCustomGrid::BoxRect(int32_t ALeft, int32_t ATop, int32_t ARight, int32_t ABottom) {
  const TRect r = LayoutBoxRect(ALeft, ATop, ARight, ABottom);
  // The empty rectangle means not in view and must stay at the origin; mirroring would move it to
  // the right edge.
  return r == TRect{} ? r : LayoutToClient(r);
}

TRect TCustomGrid::CellRect(int32_t ACol, int32_t ARow) { return BoxRect(ACol, ARow, ACol, ARow); }

TGridCoord TCustomGrid::MouseCoord(int32_t X, int32_t Y) {
  TGridDrawInfo info;
  CalcDrawInfo(info);
  TGridCoord coord = CalcCoordFromPoint(X, Y, info);
  // A point beside the last column can still hit a row, so a miss in one direction clears both.
  if (coord.X < 0 || coord.Y < 0) return {-1, -1};
  return coord;
}

void TCustomGrid::MouseToCell(int32_t X, int32_t Y, int32_t& ACol, int32_t& ARow) {
  TGridCoord coord = MouseCoord(X, Y);
  ACol = coord.X;
  ARow = coord.Y;
}

// Columns of zero width are skipped. The sign of step sets the direction, and it must not be 0, or
// a hidden column would loop forever. A start among the fixed columns or past the end gives -1.
int32_t TCustomGrid::VisibleCol(int32_t index, int32_t step) const {
  for (; index >= FixedCols() && index < ColCount(); index += step)
    if (FCols.Extent(index) > 0) return index;
  return -1;
}

int32_t TCustomGrid::VisibleRow(int32_t index, int32_t step) const {
  for (; index >= FixedRows() && index < RowCount(); index += step)
    if (FRows.Extent(index) > 0) return index;
  return -1;
}
