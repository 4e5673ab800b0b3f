/*
 * Works out what a move still has to clear, from two lists of rectangles with inclusive bounds.
 * Insertions shift or split the dragged ones as they are reported, and landed ones are subtracted
 * only when a result is asked for. RowsInserted leaves landed rectangles alone, so rows inserted
 * for a drop must be reported before the cells it writes.
 */
#include "grid/dragdrop/moved_cells.h"

#include <algorithm>
#include <cassert>
#include <set>

namespace {

// The parts of A that lie outside B: at most a band above, one below, and
// the pieces left and right of B between them.
std::vector<TGridRect> Outside(const TGridRect& A, const TGridRect& B) {
  if (B.Right < A.Left || B.Left > A.Right || B.Bottom < A.Top || B.Top > A.Bottom) return {A};
  std::vector<TGridRect> parts;
  // Example: A with columns 1 to 4, rows 1 to 5, and B with columns 2 to 3, rows 2 to 9, leave row
  // 1 whole and columns 1 and 4 of rows 2 to 5.
  const int32_t top = std::max(A.Top, B.Top), bottom = std::min(A.Bottom, B.Bottom);
  if (A.Top < top) parts.push_back({A.Left, A.Top, A.Right, top - 1});
  if (bottom < A.Bottom) parts.push_back({A.Left, bottom + 1, A.Right, A.Bottom});
  if (A.Left < B.Left) parts.push_back({A.Left, top, B.Left - 1, bottom});
  if (B.Right < A.Right) parts.push_back({B.Right + 1, top, A.Right, bottom});
  return parts;
}

}  // namespace

TMovedCells::TMovedCells(const TGridRect& Dragged) : FDragged{Dragged} {
  assert(Dragged.Left <= Dragged.Right && Dragged.Top <= Dragged.Bottom);
}

void TMovedCells::RowsInserted(int32_t Row, int32_t Count) {
  if (Count <= 0) return;
  std::vector<TGridRect> moved;
  for (const TGridRect& r : FDragged) {
    if (r.Bottom < Row) {
      moved.push_back(r);
    } else if (r.Top >= Row) {
      moved.push_back({r.Left, r.Top + Count, r.Right, r.Bottom + Count});
    } else {
      // The new rows open up the rectangle.
      moved.push_back({r.Left, r.Top, r.Right, Row - 1});
      // Rows 3 to 8 with 2 rows inserted at 5 become 3 to 4 and 7 to 10.
      moved.push_back({r.Left, Row + Count, r.Right, r.Bottom + Count});
    }
  }
  FDragged = std::move(moved);
}

void TMovedCells::Landed(const TGridRect& Cells) {
  // An empty rectangle, as from a paste that wrote nothing, is dropped.
  if (Cells.Left <= Cells.Right && Cells.Top <= Cells.Bottom) FLanded.push_back(Cells);
}

std::vector<TGridRect> TMovedCells::CellsLeft() const {
  std::vector<TGridRect> left = FDragged;
  for (const TGridRect& landed : FLanded) {
    std::vector<TGridRect> next;
    for (const TGridRect& r : left)
      for (const TGridRect& part : Outside(r, landed)) next.push_back(part);
    left = std::move(next);
  }
  return left;
}

std::vector<int32_t> TMovedCells::LandedRows() const {
  std::set<int32_t> rows;
  for (const TGridRect& r : FLanded)
    for (int32_t row = r.Top; row <= r.Bottom; ++row) rows.insert(row);
  return {rows.begin(), rows.end()};
}

std::vector<std::pair<int32_t, int32_t>> TMovedCells::RowsLeft() const {
  std::set<int32_t> rows;
  for (const TGridRect& r : FDragged)
    for (int32_t row = r.Top; row <= r.Bottom; ++row) rows.insert(row);
  // One written cell keeps its whole row, unlike in CellsLeft.
  for (const int32_t row : LandedRows()) rows.erase(row);
  std::vector<std::pair<int32_t, int32_t>> runs;
  // Going from the bottom up, rows 2, 3 and 7 give (7, 1), then (2, 2).
  for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
    if (!runs.empty() && runs.back().first == *it + 1) {
      --runs.back().first;
      ++runs.back().second;
    } else {
      runs.push_back({*it, 1});
    }
  }
  return runs;
}
