// The movement after an edit: the next cell in the advance direction, the
// row or column appended at the end, cells that may not be edited skipped,
// and the small helpers shared with the Tab movement.
#include <algorithm>

#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/control/editing/grid_editor_kinds.h"
#include "grid/options/floating_footer.h"
#include "grid/options/mouse_actions.h"
#include "grid/options/navigation.h"
#include "platform/rtl/scoped_value.h"

namespace {

bool RowHasEditableCell(TRevUvarorEvur& Grid, int32_t ARow) {
  for (int32_t c = Grid.FirstAdvanceCol(); c < Grid.ColCount(); ++c) {
    bool canEdit = true;
    Grid.DoCanEditCell(Grid.RealColIndex(c), ARow, canEdit);
    if (canEdit) return true;
  }
  return false;
}

}  // namespace

int32_t TRevUvarorEvur::FirstAdvanceCol() { return FixedCols() == 0 && HasNodes() ? 1 : FixedCols(); }

int32_t TRevUvarorEvur::VisibleFixedRightCols() {
  if (Priv->FNumHidden == 0) return Priv->FFixedRightCols;
  int32_t visible = 0;
  const int32_t total = AllColCount();
  for (int32_t real = std::max(0, total - Priv->FFixedRightCols); real < total; ++real)
    if (!IsHiddenColumn(real)) ++visible;
  return visible;
}

bool TRevUvarorEvur::IsLastDataRow() {
  if (Row() + 1 == RowCount() - Priv->FFixedFooters) return true;
  return Priv->FFloatingFooter->Visible() && Row() + 2 == RowCount();
}

void TRevUvarorEvur::AppendRowOnArrowDown() {
  bool canAdd = true;
  if (OnCanAddRow) OnCanAddRow(this, canAdd);
  if (!canAdd) return;
  TRevUvarorEvurSteps(*this).AppendDataRow();
  if (Priv->FFloatingFooter->Visible() || Priv->FFixedFooters > 0) SetRow(Row() + 1);
  if (Priv->FFloatingFooter->Visible()) CalcFooter(-1);
  if (OnAutoAddRow) OnAutoAddRow(this, RowCount() - Priv->FFixedFooters - 1);
}

void TRevUvarorEvurSteps::AppendDataRow() {
  // AddRow keeps a floating footer's row last itself.
  if (Priv->FFixedFooters == 0 || Priv->FFloatingFooter->Visible()) {
    G.AddRow();
    return;
  }
  const int32_t row = G.RowCount() - Priv->FFixedFooters;
  G.InsertRows(row, 1, true);
  G.ClearRows(row, 1);
}

void TRevUvarorEvurSteps::StepCellBack(TPoint& Cell, bool LeftRight) {
  const int32_t lastDataCol = G.ColCount() - G.VisibleFixedRightCols() - 1;
  if (LeftRight) {
    if (Cell.x > G.FirstAdvanceCol()) {
      --Cell.x;
    } else {
      Cell.x = lastDataCol;
      Cell.y = Cell.y > G.FixedRows() ? Cell.y - 1 : LastDataRow();
    }
  } else if (Cell.y > G.FixedRows()) {
    --Cell.y;
  } else {
    Cell.y = LastDataRow();
    Cell.x = Cell.x > G.FirstAdvanceCol() ? Cell.x - 1 : lastDataCol;
  }
}

TPoint TRevUvarorEvurSteps::DisplayedSpan(TPoint Cell) const {
  const int32_t realCol = G.DisplToRealCol(Cell.x);
  const TPoint span = G.CellSpan(realCol, Cell.y);
  return TPoint{std::max(0, G.RealToDisplCol(realCol + std::max(0, span.x)) - Cell.x), std::max(0, span.y)};
}

bool TRevUvarorEvurSteps::StepAdvance(TPoint& Cell, bool Forward) {
  const TPoint span = DisplayedSpan(Cell);
  const int32_t lastDataCol = G.ColCount() - G.VisibleFixedRightCols() - 1;
  const bool leftRight = Priv->FNavigation->AdvanceDirection() == adLeftRight;
  if (!Forward) {
    StepCellBack(Cell, leftRight);
    return true;
  }
  const bool lastRow = Cell.y + 1 == G.RowCount() - Priv->FFixedFooters;
  if (leftRight) {
    if (Cell.x + span.x < lastDataCol) {
      Cell.x += span.x + 1;
    } else if (!lastRow) {
      ++Cell.y;
      Cell.x = G.FirstAdvanceCol();
    } else if (Priv->FNavigation->AdvanceInsert()) {
      bool canAdd = true;
      G.DoCanAddRow(canAdd);
      Cell.x = G.FirstAdvanceCol();
      if (canAdd) {
        AppendDataRow();
        ++Cell.y;
        if (G.OnAutoAddRow) G.OnAutoAddRow(&G, G.RowCount() - Priv->FFixedFooters - 1);
        if (!RowHasEditableCell(G, Cell.y)) return false;
      }
    } else if (Priv->FNavigation->AdvanceOnEnterLoop()) {
      Cell = TPoint{G.FirstAdvanceCol(), G.FixedRows()};
    }
    return true;
  }
  if (!lastRow) {
    ++Cell.y;
    return true;
  }
  if (Cell.x + 1 != G.ColCount() - Priv->FFixedRightCols) {
    Cell.y = G.FixedRows();
    ++Cell.x;
    if (Cell.x >= G.ColCount()) Cell.x = G.FirstAdvanceCol();
  } else if (Priv->FNavigation->AdvanceInsert()) {
    // In front of the fixed right columns, which keep their text and stay last.
    G.InsertCols(G.AllColCount() - Priv->FFixedRightCols, 1);
    Cell.x += span.x + 1;
    Cell.y = G.FixedRows();
    if (G.OnAutoInsertCol) G.OnAutoInsertCol(&G, G.ColCount() - Priv->FFixedRightCols - 1);
  } else {
    Cell = TPoint{G.FirstAdvanceCol(), G.FixedRows()};
  }
  G.Invalidate();
  return true;
}

void TRevUvarorEvur::AdvanceCell(int32_t ACol, int32_t ARow, bool ShowEditor, bool Recursed, bool Forward,
                                 bool AutoEdit, bool Force) {
  if (!Priv->FNavigation->AdvanceOnEnter() && !Force) return;
  if (Priv->FMouseActions->RangeSelectAndEdit() && !Options().Contains(goEditing))
    TRevUvarorEvurSteps(*this).IncludeEditingOption();
  if (!Recursed) {
    Priv->FAECol = ACol;
    Priv->FAERow = ARow;
  }
  const TPoint start{ACol, ARow};
  Priv->FStartEditChar = 0;
  // Cells that may not be edited are passed over; once the path comes back
  // to where it started (or stays put) no cell on it takes the edit.
  TPoint target = start;
  const int64_t maxSteps = static_cast<int64_t>(ColCount() + 1) * (RowCount() + 1);
  for (int64_t step = 0;; ++step) {
    const TPoint before = target;
    if (!TRevUvarorEvurSteps(*this).StepAdvance(target, Forward)) return;
    bool canEdit = true;
    DoCanEditCell(RealColIndex(target.x), target.y, canEdit);
    if (canEdit) break;
    if (target == start || target == before || step >= maxSteps) return;
  }
  bool allow = true;
  int32_t newRow = target.y, newCol = target.x;
  if (OnAutoAdvance) OnAutoAdvance(this, Priv->FAERow, Priv->FAECol, newRow, newCol, allow);
  if (allow && OnCellChanging) OnCellChanging(this, Priv->FAERow, Priv->FAECol, newRow, newCol, allow);
  {
    const TScopedValue disableChange(Priv->FDisableChange, true);
    if (allow) {
      SetCol(newCol);
      SetRow(newRow);
    } else {
      CanSelectCell(ACol, ARow);
    }
  }
  // The row the advance reached is the disjunct row selection.
  if (allow && Priv->FMouseActions->DisjunctRowSelect()) {
    ClearRowSelect();
    SetRowSelect(TRevUvarorEvurSteps(*this).RowSelectIndex(Row()), true);
  }
  // After a refusal too: the editor that Enter closed opens again on the
  // cell that stays current.
  if (!ShowEditor) return;
  const bool clickCell = IsClickCell(RealCol(), Row());
  if (!(AutoEdit && Priv->FNavigation->AdvanceAutoEdit()) && !clickCell) return;
  if (!IsEditable(Col(), Row())) return;
  ShowInplaceEdit();
  if (clickCell) TRevUvarorEvurSteps(*this).EnterClickCellByAdvance(start);
}

void TRevUvarorEvurSteps::EnterClickCellByAdvance(TPoint Start) {
  const TPoint reached{G.Col(), G.Row()};
  // The cell is entered as if it had been clicked from the start cell: the
  // start cell current again, then the reached one, without the changing
  // events (they are asked once below).
  {
    const TScopedValue disableChange(Priv->FDisableChange, true);
    {
      const TScopedValue forceSelection(Priv->FForceSelection, true);
      G.MoveColRow(Start.x, Start.y, true, false);
      G.MoveColRow(reached.x, reached.y, true, true);
    }
    // A walk from one click cell to the next leaves each as it is; coming
    // from another cell, the click acts on the reached one, once.
    if (!G.IsClickCell(G.DisplToRealCol(Start.x), Start.y)) {
      G.SimulateCellClick(reached.x, reached.y);
      if (Priv->FNavigation->AdvanceDirection() != adLeftRight) G.HideInplaceEdit();
    }
  }
  bool allow = true;
  if (G.OnCellChanging) G.OnCellChanging(&G, Start.y, Start.x, G.Row(), G.Col(), allow);
  TEditorType startKind = Priv->FDefaultEditor;
  G.DoGetEditorType(G.DisplToRealCol(Start.x), Start.y, startKind);
  if (!IsTextEditorKind(startKind)) G.HideInplaceEdit();
}
