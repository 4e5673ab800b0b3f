// The movement by Tab and Shift+Tab over the cells that take the tab stop,
// wrapping into the next row (column), appending a row at the end or handing
// the Tab on to the parent window.
#include <algorithm>

#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/options/navigation.h"
#include "platform/rtl/scope_exit.h"
#include "platform/rtl/scoped_value.h"
#include "platform/ui/windowing/message_queue.h"
#include "platform/ui/windowing/window.h"

namespace {

bool TakesTabStop(TRevUvarorEvur& Grid, int32_t ACol, int32_t ARow) {
  if (!Grid.IsBaseCell(Grid.RealColIndex(ACol), ARow)) return false;
  if (!Grid.Options().Contains(goEditing)) return !Grid.IsFixed(ACol, ARow);
  return Grid.IsEditable(ACol, ARow);
}

}  // namespace

bool TRevUvarorEvurSteps::StepTab(TPoint& Cell, bool Backward, bool& LeaveGrid, bool& RowAdded) {
  const int32_t lastDataCol = G.ColCount() - G.VisibleFixedRightCols() - 1;
  const bool leftRight = Priv->FNavigation->TabAdvanceDirection() == adLeftRight;
  if (Backward) {
    StepCellBack(Cell, leftRight);
    return true;
  }
  if (!leftRight) {
    const int32_t spanY = DisplayedSpan(Cell).y;
    if (Cell.y + spanY < LastDataRow()) {
      Cell.y += spanY + 1;
    } else {
      Cell.y = G.FixedRows();
      if (Cell.x < lastDataCol) {
        ++Cell.x;
      } else {
        Cell.x = G.FirstAdvanceCol();
        LeaveGrid = true;
      }
    }
    return true;
  }
  const int32_t spanX = DisplayedSpan(Cell).x;
  if (Cell.x + spanX < lastDataCol) {
    Cell.x += spanX + 1;
    return true;
  }
  Cell.x = G.FirstAdvanceCol();
  if (Cell.y < LastDataRow()) {
    ++Cell.y;
    return true;
  }
  LeaveGrid = true;
  if (Priv->FNavigation->TabToNextAtEnd() || !Priv->FNavigation->AdvanceInsert() || RowAdded) {
    Cell.y = G.FixedRows();
    return true;
  }
  bool canAdd = true;
  G.DoCanAddRow(canAdd);
  if (!canAdd) {
    Cell.y = G.FixedRows();
    return true;
  }
  AppendDataRow();
  RowAdded = true;
  Cell.y = LastDataRow();
  if (G.OnAutoAddRow) G.OnAutoAddRow(&G, G.RowCount() - Priv->FFixedFooters - 1);
  return true;
}

bool TRevUvarorEvurSteps::AskTabRowWrap(TPoint Target) {
  bool allow = true;
  if (G.OnRowChanging) G.OnRowChanging(&G, G.Row(), Target.y, allow);
  if (!Priv->FBlockCellChange && G.OnCellChanging) G.OnCellChanging(&G, G.Row(), G.Col(), Target.y, Target.x, allow);
  if (G.OnColChanging) G.OnColChanging(&G, G.Col(), Target.x, allow);
  return allow;
}

void TRevUvarorEvur::TabAdvance(bool Backward) {
  if (OnKeyDown) {
    WORD key = VK_TAB;
    OnKeyDown(this, key, Backward ? TShiftState{ssShift} : TShiftState{});
    if (key != VK_TAB) return;
  }
  if (Col() == Priv->FLastTabCol && Row() == Priv->FLastTabRow) return;
  Priv->FLastTabCol = Col();
  Priv->FLastTabRow = Row();
  // The guard goes however the movement ends, a handler's exception included.
  const TScopeExit clearGuard([this] { Priv->FLastTabCol = Priv->FLastTabRow = -1; });
  const TPoint start{Col(), Row()};
  TPoint target = start;
  bool leaveGrid = false, rowAdded = false;
  // A grid whose cells never take the tab stop brings the search back to
  // where it started; it stops there.
  const int64_t maxSteps = static_cast<int64_t>(ColCount() + 1) * (RowCount() + 1);
  for (int64_t step = 0;; ++step) {
    TRevUvarorEvurSteps(*this).StepTab(target, Backward, leaveGrid, rowAdded);
    if (TakesTabStop(*this, target.x, target.y)) break;
    // An appended row without a tab stop is where the movement ends.
    if (target == start || rowAdded || step >= maxSteps) break;
  }
  // Into the next row the changing events are asked row, cell, column, once;
  // the move itself then asks nothing again.
  const bool rowWrap =
      !Backward && Priv->FNavigation->TabAdvanceDirection() == adLeftRight && !rowAdded && target.y > start.y;
  if (rowWrap) {
    if (TRevUvarorEvurSteps(*this).AskTabRowWrap(target)) {
      const TScopedValue asked(Priv->FChangeAsked, true);
      MoveColRow(target.x, target.y, true, true);
    }
  } else if (!(target == start)) {
    MoveColRow(target.x, target.y, true, true);
  }
  if (leaveGrid && Priv->FNavigation->TabToNextAtEnd() && Parent() && Parent()->HandleAllocated())
    PostMessage(Parent()->Handle(), WM_KEYDOWN, VK_TAB, 0);
  if (Priv->FNavigation->AdvanceAutoEdit() && !IsClickCell(RealCol(), Row()) && IsEditable(Col(), Row()))
    ShowInplaceEdit();
  if (Priv->FNavigation->AlwaysEdit() && CanFocus()) SetFocus();
}
