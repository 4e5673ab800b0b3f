// Hidden columns: a hidden column keeps its texts and objects in storage at
// its real column; hiding lowers ColCount, shifts the display widths left and
// remembers the column's width. The visibility table grows with the stored
// columns, so grids wider than any fixed limit (wide CSV files) hide, show,
// insert and remove columns within bounds.
#include <algorithm>

#include "grid/control/cellobjects/cell_controls_batch.h"
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/model/int_list.h"
#include "platform/ui/grids/grid_types.h"

void TRevUvarorEvurSteps::GrowColumnTables(int32_t Count) {
  if (Count <= static_cast<int32_t>(Priv->FVisibleCol.size())) return;
  Priv->FVisibleCol.resize(static_cast<size_t>(Count), true);
  Priv->FAllColWidths.resize(static_cast<size_t>(Count), G.DefaultColWidth());
}

bool TRevUvarorEvur::IsColVisible(int32_t Pos) const {
  return Pos < 0 || Pos >= static_cast<int32_t>(Priv->FVisibleCol.size()) ||
         Priv->FVisibleCol[static_cast<size_t>(Pos)];
}

void TRevUvarorEvur::SetColVisible(int32_t Pos, bool Value) {
  if (Pos < 0) return;
  TRevUvarorEvurSteps(*this).GrowColumnTables(Pos + 1);
  Priv->FVisibleCol[static_cast<size_t>(Pos)] = Value;
}

bool TRevUvarorEvur::IsHiddenColumn(int32_t ColIndex) const { return !IsColVisible(ColIndex); }

void TRevUvarorEvur::HideColumns(int32_t FromCol, int32_t ToCol) {
  HideInplaceEdit();
  const TCellControlsBatch cellControls(*this);
  // Hiding keeps the stored columns as many as they are.
  ToCol = std::min(ToCol, TotalColCount() - 1);
  for (int32_t c = std::max(FromCol, 0); c <= ToCol; ++c) {
    if (!IsColVisible(c) || ColCount() < 2) continue;
    const int32_t displ = RealToDisplCol(c);
    SetColVisible(c, true);  // grows the tables
    Priv->FAllColWidths[static_cast<size_t>(c)] = ColWidths(displ);
    for (int32_t d = displ; d <= ColCount() - 2; ++d) SetColWidths(d, ColWidths(d + 1));
    ++Priv->FNumHidden;
    Priv->FVisibleCol[static_cast<size_t>(c)] = false;
    // The current column never moves into the fixed columns, which cannot be current.
    if (Col() == ColCount() - 1 && Col() - 1 >= FixedCols()) SetCol(Col() - 1);
    SetColCount(ColCount() - 1);
  }
  // Controls of the hidden columns go, those right of them move left.
  CellControlsSized();
  Invalidate();
}

void TRevUvarorEvur::UnHideColumns(int32_t FromCol, int32_t ToCol) {
  HideInplaceEdit();
  const TCellControlsBatch cellControls(*this);
  ToCol = std::min(ToCol, static_cast<int32_t>(Priv->FVisibleCol.size()) - 1);
  for (int32_t c = std::max(FromCol, 0); c <= ToCol; ++c) {
    if (IsColVisible(c)) continue;
    --Priv->FNumHidden;
    Priv->FVisibleCol[static_cast<size_t>(c)] = true;
    SetColCount(ColCount() + 1);
    const int32_t displ = RealToDisplCol(c);
    for (int32_t d = ColCount() - 1; d > displ; --d) SetColWidths(d, ColWidths(d - 1));
    SetColWidths(displ, Priv->FAllColWidths[static_cast<size_t>(c)]);
  }
  CellControlsSized();
  Invalidate();
}

int32_t TRevUvarorEvur::RealToDisplCol(int32_t ACol) const {
  if (Priv->FNumHidden == 0 || ACol <= 0) return ACol;
  const auto end =
      Priv->FVisibleCol.begin() + std::min<ptrdiff_t>(ACol, static_cast<ptrdiff_t>(Priv->FVisibleCol.size()));
  return ACol - static_cast<int32_t>(std::count(Priv->FVisibleCol.begin(), end, false));
}

int32_t TRevUvarorEvur::DisplToRealCol(int32_t ACol) const {
  if (Priv->FNumHidden == 0 || ACol < 0) return ACol;
  // Past the shown columns, every hidden one lies before the column.
  if (ACol >= ColCount()) return static_cast<int32_t>(std::min<int64_t>(int64_t{ACol} + Priv->FNumHidden, INT32_MAX));
  int32_t visibleBefore = 0;
  for (int32_t j = 0;; ++j) {
    if (!IsColVisible(j)) continue;
    if (visibleBefore == ACol) return j;
    ++visibleBefore;
  }
}

int32_t TRevUvarorEvur::AllColWidths(int32_t ACol) const {
  if (IsHiddenColumn(ACol)) return Priv->FAllColWidths[static_cast<size_t>(ACol)];
  return ColWidths(RealToDisplCol(ACol));
}

void TRevUvarorEvur::SetAllColWidths(int32_t ACol, int32_t Value) {
  if (ACol < 0 || ACol >= kGridColumnRoom) return;
  TRevUvarorEvurSteps(*this).GrowColumnTables(ACol + 1);
  Priv->FAllColWidths[static_cast<size_t>(ACol)] = Value;
  if (!IsHiddenColumn(ACol) && RealToDisplCol(ACol) < ColCount()) SetColWidths(RealToDisplCol(ACol), Value);
}
