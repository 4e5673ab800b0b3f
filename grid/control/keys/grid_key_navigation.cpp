// Navigation keys: scrolling without moving, Home and End by HomeEndKey,
// column scrolling in row-select mode, jumps over fixed cells, and the
// key-down override with wrapping at the grid's edges.
#include <algorithm>

#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/model/int_list.h"
#include "grid/options/floating_footer.h"
#include "grid/options/mouse_actions.h"
#include "grid/options/navigation.h"
#include "grid/options/sync_grid.h"
#include "platform/ui/windowing/keyboard.h"

bool TRevUvarorEvur::ScrollOnlyKey(TMessage& Message, WORD Key, TShiftState Shift) {
  const int32_t visible = VisibleRowCount();
  switch (Key) {
    case VK_PRIOR: SetTopRow(visible + FixedRows() >= TopRow() ? FixedRows() : TopRow() - visible); break;
    case VK_NEXT:
      if (TopRow() + visible < RowCount()) SetTopRow(TopRow() + visible);
      break;
    case VK_END: SetTopRow(RowCount() - visible); break;
    case VK_HOME: SetTopRow(FixedRows()); break;
    case VK_UP:
      if (TopRow() > FixedRows()) SetTopRow(TopRow() - 1);
      break;
    case VK_DOWN:
      if (TopRow() + visible < RowCount()) SetTopRow(TopRow() + 1);
      break;
    default: return false;
  }
  ConsumeKey(Message, Key, Shift, 1);
  return true;
}

bool TRevUvarorEvur::HomeEndKey(TMessage& Message, WORD Key, TShiftState Shift) {
  const bool home = Key == VK_HOME;
  const bool extend = Shift.Contains(ssShift);
  switch (Priv->FNavigation->HomeEndKey()) {
    case heFirstLastCell:
      if (home)
        FocusCell(FixedCols(), FixedRows(), true);
      else
        FocusCell(ColCount() - 1, RowCount() - 1, true);
      SnapToBaseCell();
      ConsumeKey(Message, Key, Shift, 0);
      return true;
    case heFirstLastRow: {
      // A grid down to its fixed row leaves the key to the class library.
      if (Priv->FFixedRowAlways && RowCount() == 1) return false;
      const int32_t leftCol = LeftCol();
      const bool floating = Priv->FFloatingFooter->Visible();
      int32_t target = FixedRows();
      if (!home) target = floating && RowCount() >= 3 ? RowCount() - 2 : RowCount() - Priv->FFixedFooters - 1;
      if (!home && Priv->FFixedFooters > 0 && !floating) SetTopRow(RowCount() - VisibleRowCount());
      const int32_t fromRow = Row();
      const bool disjunctRows = Priv->FMouseActions->DisjunctRowSelect();
      if (extend) {
        SetSelection(TGridRect{FixedCols(), std::min(fromRow, target), ColCount() - 1, std::max(fromRow, target)});
        if (disjunctRows) SyncRowSelect(true);
      } else {
        FocusCell(Col(), target, true);
        SnapToBaseCell();
        if (disjunctRows) {
          ClearRowSelect();
          SyncRowSelect(true);
        }
      }
      if (!home && floating) SetTopRow(RowCount() - VisibleRowCount());
      ConsumeKey(Message, Key, Shift, 0);
      if (Options().Contains(goRowSelect) && Priv->FNavigation->KeepHorizScroll()) SetLeftCol(leftCol);
      return true;
    }
    case heFirstLastColumn:
      if (Options().Contains(goRowSelect)) return false;
      if (Priv->FFixedRowAlways && RowCount() == 1) return false;
      if (home && extend) {
        SetSelection(TGridRect{FixedCols(), Row(), Col(), Row()});
        InvalidateRow(Row());
      } else if (home) {
        FocusCell(FirstAdvanceCol(), Row(), true);
        SnapToBaseCell();
        SetLeftCol(FirstAdvanceCol());
      } else if (extend) {
        SetSelection(TGridRect{Col(), Row(), ColCount() - Priv->FFixedRightCols - 1, Row()});
      } else {
        FocusCell(ColCount() - 1, Row(), true);
        SnapToBaseCell();
        SetLeftCol(ColCount() - VisibleColCount());
      }
      ConsumeKey(Message, Key, Shift, 0);
      return true;
  }
  return false;
}

bool TRevUvarorEvur::RowSelectScrollKey(TMessage& Message, WORD Key, TShiftState Shift) {
  if (!Options().Contains(goRowSelect) || (Key != VK_LEFT && Key != VK_RIGHT)) return false;
  if (VisibleColCount() + FixedCols() >= ColCount()) return false;
  const bool withCtrl = Priv->FNavigation->LeftRightRowSelect();
  if (withCtrl != Shift.Contains(ssCtrl)) return false;
  if (Key == VK_LEFT && LeftCol() > FixedCols()) SetLeftCol(LeftCol() - 1);
  if (Key == VK_RIGHT && VisibleColCount() + LeftCol() < ColCount()) SetLeftCol(LeftCol() + 1);
  // With LeftRightRowSelect the key goes on to the class library.
  if (withCtrl) return false;
  ConsumeKey(Message, Key, Shift, 0);
  return true;
}

bool TRevUvarorEvur::SkipFixedCellsKey(TMessage& Message, WORD Key, TShiftState Shift) {
  const int32_t lastCol = ColCount() - Priv->FFixedRightCols;
  const int32_t lastRow = RowCount() - Priv->FFixedFooters;
  int32_t col = Col(), row = Row();
  // Left and Right go the way the columns are shown.
  WORD direction = Key;
  if (UseRightToLeftAlignment() && (Key == VK_LEFT || Key == VK_RIGHT)) direction = Key == VK_LEFT ? VK_RIGHT : VK_LEFT;
  switch (direction) {
    case VK_LEFT:
      if (col <= FixedCols() || !IsFixed(col - 1, row)) return false;
      do --col;
      while (col >= FixedCols() && IsFixed(col, row));
      if (col >= FixedCols()) SetCol(col);
      break;
    case VK_RIGHT:
      if (col + 1 >= ColCount() || !IsFixed(col + 1, row)) return false;
      do ++col;
      while (col < lastCol && IsFixed(col, row));
      if (col < lastCol) SetCol(col);
      break;
    case VK_UP:
      if (row <= FixedRows() || !IsFixed(col, row - 1)) return false;
      if (Options().Contains(goRowSelect)) {
        SetRow(row - 1);
        break;
      }
      do --row;
      while (row >= FixedRows() && IsFixed(col, row));
      if (row >= FixedRows()) SetRow(row);
      break;
    case VK_DOWN:
      if (row + 1 >= RowCount() || !IsFixed(col, row + 1)) return false;
      if (Options().Contains(goRowSelect)) {
        if (row + 1 < lastRow) SetRow(row + 1);
        break;
      }
      do ++row;
      while (row < lastRow && IsFixed(col, row));
      if (row < lastRow) SetRow(row);
      break;
    default: return false;
  }
  ConsumeKey(Message, Key, Shift, 0);
  return true;
}

void TRevUvarorEvur::HandleKeyDown(WORD& Key, TShiftState Shift) {
  Priv->FLastKeyCell = TPoint{Col(), Row()};
  TBaseGrid::KeyDown(Key, Shift);
  if (Priv->FNavigation->CursorAdvance() != caDefault) WrapCursor(Key);
  if ((Key == VK_UP || Key == VK_DOWN) && Row() == Priv->FLastKeyCell.y && Priv->FNavigation->SkipDisabledRows() &&
      Priv->FEnabledRows->Count() > 0)
    SkipDisabledRow(Key);
  SyncGridFollowsCurrentCell();
}

void TRevUvarorEvur::SyncGridFollowsCurrentCell() {
  TSyncGrid* sync = Priv->FSyncGrid.get();
  if (TStringGrid* other = sync->Grid()) {
    if (sync->SelectionColumn() && Col() < other->ColCount()) other->SetCol(Col());
    if (sync->SelectionRow() && Row() < other->RowCount()) other->SetRow(Row());
  }
}

void TRevUvarorEvur::SkipDisabledRow(WORD Key) {
  const int32_t step = Key == VK_UP ? -1 : 1;
  for (int32_t r = Row() + step; r >= FixedRows() && r < RowCount(); r += step) {
    if (!RowEnabled(DisplToRealRow(r))) continue;
    FocusCell(Col(), r, true);
    return;
  }
}

void TRevUvarorEvur::WrapCursor(WORD Key) {
  const bool snake = Priv->FNavigation->CursorAdvance() == caSnake;
  const int32_t lastDataCol = ColCount() - Priv->FFixedRightCols - 1;
  const int32_t lastDataRow = RowCount() - Priv->FFixedFooters - 1;
  const TPoint from = Priv->FLastKeyCell;
  TPoint to = from;
  switch (Key) {
    case VK_LEFT:
      if (from.x != FixedCols()) return;
      to.x = lastDataCol;
      if (snake && to.y > FixedRows()) --to.y;
      break;
    case VK_UP:
      if (from.y != FixedRows()) return;
      to.y = lastDataRow;
      if (snake && to.x > FixedCols()) --to.x;
      break;
    case VK_RIGHT:
      if (from.x != ColCount() - 1) return;
      to.x = FixedCols();
      if (snake && to.y < lastDataRow) ++to.y;
      break;
    case VK_DOWN:
      if (from.y != RowCount() - 1) return;
      to.y = FixedRows();
      if (snake && to.x < lastDataCol) ++to.x;
      break;
    default: return;
  }
  FocusCell(to.x, to.y, true);
}
