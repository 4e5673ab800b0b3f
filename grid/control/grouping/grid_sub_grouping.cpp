// Sub-grouping inside existing groups: every run of equal values of a second
// column within a group gets a child header row (its value in the column to
// the right of the sub-grouped one) and a node that remembers the column.
// The sub-grouped column stays; its cells are emptied into the headers and
// filled again by SubUnGroup.
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/control/grouping/group_node.h"
#include "grid/control/window/grid_update_bracket.h"
#include "grid/model/cell_graphic.h"
#include "grid/options/grouping.h"

// The grouped column, its width, title and footer stay those of Group: the
// sub-grouped column stays in the grid, and UnGroup must bring back only the
// column Group took out. The walk adds no lone summary row at the end (Group
// closed every group with one; an extra one would outlive UnGroup as a blank
// row) and leaves the footer rows' cells alone.
void TRevUvarorEvur::SubGroup(int32_t Colindex) {
  if (Colindex < FixedCols() || Colindex >= TotalColCount()) return;
  TUpdateBracket<TRevUvarorEvur> bracket(*this);
  const int32_t A = Colindex + 1;
  const auto isGroupRow = [this](int32_t ARow) { return IsNode(ARow) || IsSummary(ARow); };
  const auto markSubHeader = [this, A](int32_t ARow) {
    if (Priv->FGrouping->MergeHeader()) {
      MergeCells(A, ARow, ColCount() - A, 1);
      TRevUvarorEvurSteps(*this).PaintGroupRow(ARow, A, true);
    } else {
      TRevUvarorEvurSteps(*this).PaintGroupRow(ARow, -1, true);
    }
  };
  const auto closeSubGroup = [this, Colindex](int32_t P, int32_t End) {
    AddGroupNode(*this, P, End);
    if (TCellGraphic* node = TRevUvarorEvurSteps(*this).NodeOfRow(P)) node->SetCellVar(Colindex);
  };
  // Fresh: no value seen yet in this group, so the next row opens a sub-group.
  String previous;
  bool fresh = true;
  int32_t P = -1, r = FixedRows() + 1;
  while (r < RowCount() - Priv->FFixedFooters) {
    const String v = Cells(Colindex, r);
    if (fresh || v != previous || isGroupRow(r)) {
      if (P != -1 && !isGroupRow(P)) closeSubGroup(P, r);
      if (!isGroupRow(r)) {
        InsertChildRow(DisplToRealRow(r), 0);
        SetCells(A, r, v);
        markSubHeader(r);
      }
      P = r;
      ++r;
    }
    // Every group starts a new sub-group.
    if (r >= RowCount() || isGroupRow(r - 1)) {
      fresh = true;
      continue;
    }
    fresh = false;
    previous = Cells(Colindex, r);
    SetCells(Colindex, r, String());
    ++r;
  }
  if (P != -1 && !isGroupRow(P)) closeSubGroup(P, r);
  if (RowCount() > FixedRows()) SetRow(FixedRows());
}

void TRevUvarorEvur::SubUnGroup(int32_t Colindex) {
  TUpdateBracket<TRevUvarorEvur> bracket(*this);
  ExpandAll();
  String value;
  for (int32_t r = FixedRows(); r <= RowCount() - Priv->FFixedFooters - 1;) {
    const TCellGraphic* node = TRevUvarorEvurSteps(*this).NodeOfRow(r);
    if (!node) {
      if (!IsSummary(r)) SetCells(Colindex, r, value);
      ++r;
      continue;
    }
    if (node->CellVar().AsInteger() != Colindex) {
      ++r;
      continue;
    }
    value = Cells(Colindex + 1, r);
    RemoveNode(DisplToRealRow(r));
    if (Priv->FGrouping->MergeHeader())
      SplitCells(Colindex + 1, r);
    else
      TRevUvarorEvurSteps(*this).ResetGroupRowColors(r);
    RemoveChildRow(DisplToRealRow(r));
  }
}
