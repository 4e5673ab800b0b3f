// Rows in node trees: plain rows in and out, and child rows that grow or
// shrink the spans of every node enclosing them. Inserting shifts the
// hidden rows below the new row once, through InsertRows.
#include <algorithm>

#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/model/cell_properties.h"

void TRevUvarorEvur::InsertNormalRow(int32_t ARow) { InsertRows(RealToDisplRow(ARow), 1); }

void TRevUvarorEvur::RemoveNormalRow(int32_t ARow) {
  // A hidden row has no displayed row of its own (its displayed index is the
  // next shown row's): it comes back first, so that it is the row that goes.
  if (IsHiddenRow(ARow)) UnHideRow(ARow);
  RemoveRows(RealToDisplRow(ARow), 1);
}

void TRevUvarorEvur::InsertChildRow(int32_t ARow, int32_t InsertAt) {
  int32_t D = RealToDisplRow(ARow);
  if (D < 0 || D >= RowCount()) return;
  int32_t P = GetParentRow(D);
  int32_t level = 0;
  if (P != -1) {
    const int32_t parentReal = DisplToRealRow(P);
    UpdateNodeSpan(P, 1);
    UpdateSubNodeCount(P, 1);
    ExpandNode(parentReal);
    D = RealToDisplRow(ARow);
    P = RealToDisplRow(parentReal);
    level = GetNodeLevel(P);
    // The enclosing nodes grow by the row too.
    for (int32_t current = P, currentLevel = level; currentLevel > 1;) {
      const int32_t outer = GetParentRow(current);
      if (outer < FixedRows() || outer == current || GetNodeLevel(outer) >= currentLevel) break;
      const int32_t outerReal = DisplToRealRow(outer);
      UpdateNodeSpan(outer, 1);
      UpdateSubNodeCount(outer, 1);
      ExpandNode(outerReal);
      current = RealToDisplRow(outerReal);
      currentLevel = GetNodeLevel(current);
    }
    D = RealToDisplRow(ARow);
    P = RealToDisplRow(parentReal);
  }
  const bool moveNodeTexts = IsNode(D) && InsertAt == 0;
  if (moveNodeTexts) InsertAt = 1;
  // An offset pointing outside the grid puts the row at its edge, where the
  // insertion puts it.
  const auto fresh = static_cast<int32_t>(std::clamp<int64_t>(int64_t{D} + InsertAt, 0, RowCount()));
  InsertRows(fresh, 1);
  if (moveNodeTexts) {
    // The node row keeps its node; what it showed moves down into its first child.
    for (int32_t c = 0; c < TotalColCount(); ++c) {
      SetGridCells(c, fresh, GridCells(c, D));
      SetGridCells(c, D, String());
      if (c == 0) continue;
      if (TObject* object = Objects(c, D)) {
        SetObjects(c, D, nullptr);
        SetObjects(c, fresh, object);
      }
    }
    SetRowRecord(fresh, HeldRowRecord(D));
    SetRowRecord(D, 0);
  }
  if (P != -1) CellProperties(0, fresh)->SetNodeLevel(level);
}

void TRevUvarorEvur::RemoveChildRow(int32_t ARow) {
  // A hidden row has no displayed row of its own: its parent would be looked
  // up from, and the drop would take, the next shown row. The collapsed nodes
  // holding it open first (the walk below opens them anyway), so the parent is
  // found from the row itself; a row still hidden by hand or a filter comes
  // back, as with a normal row, so that it is the row that goes.
  TRevUvarorEvurSteps(*this).OpenNodesHolding(ARow);
  if (IsHiddenRow(ARow)) UnHideRow(ARow);
  int32_t D = RealToDisplRow(ARow);
  if (D < 0 || D >= RowCount()) return;
  int32_t P = GetParentRow(D);
  if (P != -1 && P != D) {
    const int32_t topLevel = GetNodeLevel(P);
    if (GetNodeSpan(P) > 1) {
      UpdateNodeSpan(P, -1);
      UpdateSubNodeCount(P, -1);
    }
    for (;;) {
      const int32_t parentReal = DisplToRealRow(P);
      ExpandNode(parentReal);
      P = RealToDisplRow(parentReal);
      if (GetNodeLevel(P) <= 1) break;
      const int32_t outer = GetParentRow(P);
      if (outer == -1 || outer == P || GetNodeLevel(outer) >= topLevel) break;
      P = outer;
      if (GetNodeSpan(P) > 1) {
        UpdateNodeSpan(P, -1);
        UpdateSubNodeCount(P, -1);
      }
    }
    D = RealToDisplRow(ARow);
  }
  // The row's own cell controls go with it; those below move up one row.
  const int32_t realRow = DisplToRealRow(D);
  DropRows(D, 1);
  TRevUvarorEvurSteps(*this).ShiftCellControls(realRow + 1, -1);
  --Priv->FMaxRowCount;
}
