// Merged cells of the base grid: the encoding in the cells' properties, the
// merge and split operations and the queries over merged areas.
#include <algorithm>

#include "grid/model/base_grid.h"
#include "grid/model/merge_span.h"

namespace {
bool Merged(const TCellProperties* props) { return props->CellSpanX() != -1 && props->CellSpanY() != -1; }
}  // namespace

TCellProperties* TBaseGrid::BaseProps(int32_t ACol, int32_t ARow) const {
  TCellProperties* props = PropsAt(ACol, ARow);
  if (!props || !Merged(props)) return nullptr;
  TPoint base = props->GetBaseCell(ACol, ARow);
  TCellProperties* baseProps = PropsAt(base.x, base.y);
  return baseProps && Merged(baseProps) ? baseProps : nullptr;
}

void TBaseGrid::SplitAreasIn(int32_t c, int32_t r, int32_t spanx, int32_t spany) {
  for (int32_t i = c; i < c + spanx; ++i)
    for (int32_t j = r; j < r + spany; ++j)
      if (TCellProperties* props = PropsAt(i, j); props && Merged(props)) SplitCells(i, j);
}

void TBaseGrid::RepaintBlock(int32_t c, int32_t r, int32_t spanx, int32_t spany) {
  // The block lies in real columns; a cell repaints where it shows.
  for (int32_t i = c; i < c + spanx; ++i)
    for (int32_t j = r; j < r + spany; ++j) RepaintCell(DisplColIndex(i), j);
}

void TBaseGrid::MergeCells(int32_t c, int32_t r, int32_t spanx, int32_t spany) {
  // An empty block, or one whose base cell lies outside the grid, merges
  // nothing; a block reaching past the last column or row ends there, where
  // merge reads stop answering anyway.
  if (spanx < 1 || spany < 1 || !InsideStorage(c, r)) return;
  spanx = std::min(spanx, TotalColCount() - c);
  spany = std::min(spany, RowCount() - r);
  // Areas the block overlaps are split whole, so that none is left with
  // members pointing at a cell that is no longer their base.
  SplitAreasIn(c, r, spanx, spany);
  ++FMergeCount;
  for (int32_t i = c; i < c + spanx; ++i)
    for (int32_t j = r; j < r + spany; ++j) {
      TCellProperties* props = CellProperties(i, j);
      bool isBase = i == c && j == r;
      props->SetIsBaseCell(isBase);
      props->SetCellSpanX(isBase ? spanx - 1 : i - c);
      props->SetCellSpanY(isBase ? spany - 1 : j - r);
    }
  RepaintBlock(c, r, spanx, spany);
}

void TBaseGrid::SplitCells(int32_t c, int32_t r) {
  TCellProperties* props = CellProperties(c, r);
  if (!Merged(props)) return;  // nothing merged: the merge count stays
  TPoint base = props->GetBaseCell(c, r);
  TCellProperties* baseProps = BaseProps(c, r);
  if (!baseProps) base = {c, r};  // a member whose base was freed: reset itself
  // Spans reaching past the cells that can hold a record (a damaged record
  // may give any) end at the last of them.
  const TGridCellStore& store = CellStore();
  const int32_t sx = baseProps ? SpanWithin(base.x, baseProps->CellSpanX(), store.ColumnExtent()) : 0;
  const int32_t sy = baseProps ? SpanWithin(base.y, baseProps->CellSpanY(), store.RowExtent()) : 0;
  for (int32_t i = base.x; i <= base.x + sx; ++i)
    for (int32_t j = base.y; j <= base.y + sy; ++j) {
      TCellProperties* cell = CellProperties(i, j);
      cell->SetIsBaseCell(true);
      cell->SetCellSpanX(-1);
      cell->SetCellSpanY(-1);
    }
  RepaintBlock(base.x, base.y, sx + 1, sy + 1);
  --FMergeCount;
}

void TBaseGrid::SplitAreasTornByMove(bool Columns, int32_t FromIndex, int32_t ToIndex) {
  // A merged area lives in cell records: a grid that never had one has none
  // to tear, and restoring the order of thousands of columns need not look
  // at every cell each move passes.
  if (!FHasCellProps) return;
  const int32_t first = std::min(FromIndex, ToIndex), last = std::max(FromIndex, ToIndex);
  const int32_t across = Columns ? RowCount() : TotalColCount();
  for (int32_t line = first; line <= last; ++line)
    for (int32_t k = 0; k < across; ++k) {
      const int32_t c = Columns ? line : k, r = Columns ? k : line;
      TCellProperties* base = BaseProps(c, r);
      if (!base) continue;
      const TPoint origin = BaseCell(c, r);
      const int32_t from = Columns ? origin.x : origin.y;
      const int32_t to = from + (Columns ? base->CellSpanX() : base->CellSpanY());
      if (from == to) continue;  // one line thick: it moves whole
      const bool holdsMoved = from <= FromIndex && FromIndex <= to;
      const bool crossesEdge = (from < first && to >= first) || (from <= last && to > last);
      if (holdsMoved || crossesEdge) SplitCells(c, r);
    }
}

TPoint TBaseGrid::BaseCell(int32_t ACol, int32_t ARow) const {
  TCellProperties* props = PropsAt(ACol, ARow);
  return props ? props->GetBaseCell(ACol, ARow) : TPoint{ACol, ARow};
}

bool TBaseGrid::IsBaseCell(int32_t ACol, int32_t ARow) const {
  TCellProperties* props = PropsAt(ACol, ARow);
  return !props || props->IsBaseCell();
}

bool TBaseGrid::ResolveBaseCell(int32_t ACol, int32_t ARow, int32_t& BaseCol, int32_t& BaseRow) const {
  TPoint base = BaseCell(ACol, ARow);
  BaseCol = base.x;
  BaseRow = base.y;
  return IsBaseCell(ACol, ARow);
}

bool TBaseGrid::IsMergedCell(int32_t ACol, int32_t ARow) const {
  TCellProperties* props = PropsAt(ACol, ARow);
  return props && (props->CellSpanX() > 0 || props->CellSpanY() > 0);
}

bool TBaseGrid::IsMergedNonBaseCell(int32_t ACol, int32_t ARow) const {
  return IsMergedCell(ACol, ARow) && !PropsAt(ACol, ARow)->IsBaseCell();
}

bool TBaseGrid::IsXMergedCell(int32_t ACol, int32_t ARow) const {
  TCellProperties* base = BaseProps(ACol, ARow);
  return base && base->CellSpanX() > 0;
}

bool TBaseGrid::IsYMergedCell(int32_t ACol, int32_t ARow) const {
  TCellProperties* base = BaseProps(ACol, ARow);
  return base && base->CellSpanY() > 0;
}

TPoint TBaseGrid::CellSpan(int32_t ACol, int32_t ARow) const {
  TCellProperties* base = BaseProps(ACol, ARow);
  return base ? TPoint{base->CellSpanX(), base->CellSpanY()} : TPoint{0, 0};
}

TPoint TBaseGrid::CellExt(int32_t ACol, int32_t ARow) const {
  TCellProperties* base = BaseProps(ACol, ARow);
  if (!base) return {0, 0};
  TPoint b = BaseCell(ACol, ARow);
  return {b.x + base->CellSpanX() - ACol, b.y + base->CellSpanY() - ARow};
}

TGridRect TBaseGrid::FullCell(int32_t ACol, int32_t ARow) const {
  TPoint base = BaseCell(ACol, ARow);
  TPoint span = CellSpan(ACol, ARow);
  return {base.x, base.y, base.x + span.x, base.y + span.y};
}

int32_t TBaseGrid::MinRowSpan(int32_t ARow) const {
  int32_t result = RowCount();
  for (int32_t c = 0; c < ColCount(); ++c)
    if (int32_t span = CellSpan(c, ARow).y; span > 0 && span < result) result = span;
  return result;
}

int32_t TBaseGrid::MaxRowSpan(int32_t ARow) const {
  int32_t result = 0;
  for (int32_t c = 0; c < ColCount(); ++c) result = std::max(result, CellSpan(c, ARow).y);
  return result;
}

bool TBaseGrid::RowSpanIdentical(int32_t ARow1, int32_t ARow2) const {
  bool found = false;
  for (int32_t c = 0; c < ColCount(); ++c) {
    if (CellSpan(c, ARow1).y <= 0 || CellSpan(c, ARow2).y <= 0) continue;
    found = true;
    if (BaseCell(c, ARow1).y != BaseCell(c, ARow2).y) return false;
  }
  return found;
}

bool TBaseGrid::ColSpanIdentical(int32_t ACol1, int32_t ACol2) const {
  bool found = false;
  for (int32_t r = 0; r < RowCount(); ++r) {
    int32_t span1 = CellSpan(ACol1, r).x, span2 = CellSpan(ACol2, r).x;
    if (span1 > 0 && span2 > 0) {
      found = true;
      if (BaseCell(ACol1, r).x != BaseCell(ACol2, r).x) return false;
    } else if (span1 != span2) {
      return false;
    }
  }
  return found;
}
