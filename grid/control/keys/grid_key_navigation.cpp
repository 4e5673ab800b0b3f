// Navigation keys: scrolling without moving, Home and End by HomeEndKey,
// column scrolling in row-select mode, jumps over fixed cells, and the
// key-down override with wrapping at the grid's edges.
#include <algorithm>

#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/model/int_list.h"
#include "grid/model/shown_arrow_key.h"
#include "grid/options/floating_footer.h"
#include "grid/options/mouse_actions.h"
#include "grid/options/navigation.h"
#include "grid/options/sync_grid.h"
#include "platform/ui/windowing/keyboard.h"

// Moves only the top row and leaves the current cell where it is. A handled key is consumed even
// when the view is already at its limit, so the class library never moves the cell instead; other
// keys return false and HandleWmKeyDown goes on with them.
bool TRevUvarorEvurSteps::ScrollOnlyKey(TMessage& Message, WORD Key, TShiftState Shift) {
  const int32_t visible = G.VisibleRowCount();
  switch (Key) {
    // A page up that would pass the first scrollable row stops at it. With 10 visible rows and 1
    // fixed row, top row 8 goes to 1 because 11 >= 8, while top row 15 goes to 5.
    case VK_PRIOR: G.SetTopRow(visible + G.FixedRows() >= G.TopRow() ? G.FixedRows() : G.TopRow() - visible); break;
    case VK_NEXT:
      if (G.TopRow() + visible < G.RowCount()) G.SetTopRow(G.TopRow() + visible);
      break;
    case VK_END: G.SetTopRow(G.RowCount() - visible); break;
    case VK_HOME: G.SetTopRow(G.FixedRows()); break;
    case VK_UP:
      if (G.TopRow() > G.FixedRows()) G.SetTopRow(G.TopRow() - 1);
      break;
    case VK_DOWN:
      if (G.TopRow() + visible < G.RowCount()) G.SetTopRow(G.TopRow() + 1);
      break;
    default: return false;
  }
  ConsumeKey(Message, Key, Shift, 1);
  return true;
}

// True means the key was consumed here and HandleWmKeyDown stops; false leaves Home or End to the
// class library. The caller comes here only without Ctrl.
bool TRevUvarorEvurSteps::HomeEndKey(TMessage& Message, WORD Key, TShiftState Shift) {
  const bool home = Key == VK_HOME;
  const bool extend = Shift.Contains(ssShift);
  switch (Priv->FNavigation->HomeEndKey()) {
    case heFirstLastCell:
      if (home)
        G.FocusCell(G.FixedCols(), G.FixedRows(), true);
      else
        G.FocusCell(G.ColCount() - 1, G.RowCount() - 1, true);
      G.SnapToBaseCell();
      ConsumeKey(Message, Key, Shift, 0);
      return true;
    case heFirstLastRow: {
      // A grid down to its fixed row leaves the key to the class library.
      if (Priv->FFixedRowAlways && G.RowCount() == 1) return false;
      // Remembered because focusing a cell can scroll the columns; it is put back below in
      // row-select mode with KeepHorizScroll.
      const int32_t leftCol = G.LeftCol();
      const bool floating = Priv->FFloatingFooter->Visible();
      int32_t target = G.FixedRows();
      // End stops above the footer. With 20 rows, a visible floating footer gives row 18, and so
      // does one fixed footer without it; with neither the target is row 19.
      if (!home) target = floating && G.RowCount() >= 3 ? G.RowCount() - 2 : G.RowCount() - Priv->FFixedFooters - 1;
      if (!home && Priv->FFixedFooters > 0 && !floating) G.SetTopRow(G.RowCount() - G.VisibleRowCount());
      const int32_t fromRow = G.Row();
      const bool disjunctRows = Priv->FMouseActions->DisjunctRowSelect();
      if (extend) {
        // The current row may lie on either side of the target, so min and max keep the top above
        // the bottom: Home from row 7 with one fixed row selects rows 1 to 7.
        G.SetSelection(
            TGridRect{G.FixedCols(), std::min(fromRow, target), G.ColCount() - 1, std::max(fromRow, target)});
        if (disjunctRows) G.SyncRowSelect(true);
      } else {
        G.FocusCell(G.Col(), target, true);
        G.SnapToBaseCell();
        if (disjunctRows) {
          // A move without Shift starts the disjunct selection anew, so the old rows are cleared
          // before the sync; the Shift branch syncs without clearing.
          G.ClearRowSelect();
          G.SyncRowSelect(true);
        }
      }
      // Comes after the focus or selection change, so that this top row is the one that stays.
      if (!home && floating) G.SetTopRow(G.RowCount() - G.VisibleRowCount());
      ConsumeKey(Message, Key, Shift, 0);
      if (G.Options().Contains(goRowSelect) && Priv->FNavigation->KeepHorizScroll()) G.SetLeftCol(leftCol);
      return true;
    }
    case heFirstLastColumn:
      // A whole row is selected here, so there is no column to move to and the class library gets
      // the key.
      if (G.Options().Contains(goRowSelect)) return false;
      if (Priv->FFixedRowAlways && G.RowCount() == 1) return false;
      if (home && extend) {
        G.SetSelection(TGridRect{G.FixedCols(), G.Row(), G.Col(), G.Row()});
        G.InvalidateRow(G.Row());
      } else if (home) {
        G.FocusCell(G.FirstAdvanceCol(), G.Row(), true);
        G.SnapToBaseCell();
        G.SetLeftCol(G.FirstAdvanceCol());
      } else if (extend) {
        // Shift+End stops before the right fixed columns: 10 columns with one of them fixed end
        // the selection at column 8.
        G.SetSelection(TGridRect{G.Col(), G.Row(), G.ColCount() - Priv->FFixedRightCols - 1, G.Row()});
      } else {
        G.FocusCell(G.ColCount() - 1, G.Row(), true);
        G.SnapToBaseCell();
        G.SetLeftCol(G.ColCount() - G.VisibleColCount());
      }
      ConsumeKey(Message, Key, Shift, 0);
      return true;
  }
  return false;
}

// Scrolls the columns by one per press, since in row-select mode the selection covers the row.
// False means the key still goes on, which can happen after a scroll too.
bool TRevUvarorEvurSteps::RowSelectScrollKey(TMessage& Message, WORD Key, TShiftState Shift) {
  if (!G.Options().Contains(goRowSelect) || (Key != VK_LEFT && Key != VK_RIGHT)) return false;
  // On a node row the keys go on: they open and close the node.
  if (G.IsNode(G.Row())) return false;
  // Nothing to scroll when all columns fit, as with 1 fixed and 9 visible of 10.
  if (G.VisibleColCount() + G.FixedCols() >= G.ColCount()) return false;
  const bool withCtrl = Priv->FNavigation->LeftRightRowSelect();
  // The option and the Ctrl key must agree: with LeftRightRowSelect on only Ctrl+arrow scrolls,
  // with it off only the arrow without Ctrl.
  if (withCtrl != Shift.Contains(ssCtrl)) return false;
  // Read right to left, Left brings in the columns beyond the view.
  const WORD direction = ShownDirection(Key);
  if (direction == VK_LEFT && G.LeftCol() > G.FixedCols()) G.SetLeftCol(G.LeftCol() - 1);
  if (direction == VK_RIGHT && G.VisibleColCount() + G.LeftCol() < G.ColCount()) G.SetLeftCol(G.LeftCol() + 1);
  // With LeftRightRowSelect the key goes on to the class library.
  if (withCtrl) return false;
  ConsumeKey(Message, Key, Shift, 0);
  return true;
}

// Acts only when the neighbouring cell in the key's direction is fixed; otherwise the normal
// navigation makes the move. If the fixed run reaches the edge, the cell stays put but the key is
// still consumed.
bool TRevUvarorEvurSteps::SkipFixedCellsKey(TMessage& Message, WORD Key, TShiftState Shift) {
  // Both limits are exclusive: 10 columns with one right fixed column give 9, so column 8 is the
  // last one reached.
  const int32_t lastCol = G.ColCount() - Priv->FFixedRightCols;
  const int32_t lastRow = G.RowCount() - Priv->FFixedFooters;
  int32_t col = G.Col(), row = G.Row();
  switch (ShownDirection(Key)) {
    case VK_LEFT:
      if (col <= G.FixedCols() || !G.IsFixed(col - 1, row)) return false;
      // Steps before testing, as the current cell itself does not count, and checks the bound
      // before asking IsFixed. From column 3 with only column 2 fixed this lands on column 1.
      do --col;
      while (col >= G.FixedCols() && G.IsFixed(col, row));
      if (col >= G.FixedCols()) G.SetCol(col);
      break;
    case VK_RIGHT:
      if (col + 1 >= G.ColCount() || !G.IsFixed(col + 1, row)) return false;
      do ++col;
      while (col < lastCol && G.IsFixed(col, row));
      if (col < lastCol) G.SetCol(col);
      break;
    case VK_UP:
      if (row <= G.FixedRows() || !G.IsFixed(col, row - 1)) return false;
      // The row is selected as a whole, so a fixed cell in this column does not keep the row from
      // being entered.
      if (G.Options().Contains(goRowSelect)) {
        G.SetRow(row - 1);
        break;
      }
      do --row;
      while (row >= G.FixedRows() && G.IsFixed(col, row));
      if (row >= G.FixedRows()) G.SetRow(row);
      break;
    case VK_DOWN:
      if (row + 1 >= G.RowCount() || !G.IsFixed(col, row + 1)) return false;
      if (G.Options().Contains(goRowSelect)) {
        if (row + 1 < lastRow) G.SetRow(row + 1);
        break;
      }
      do ++row;
      while (row < lastRow && G.IsFixed(col, row));
      if (row < lastRow) G.SetRow(row);
      break;
    default: return false;
  }
  ConsumeKey(Message, Key, Shift, 0);
  return true;
}

void TRevUvarorEvur::HandleKeyDown(WORD& Key, TShiftState Shift) {
  // Taken before the navigation moves: WrapCursor needs the cell the key started from, and the
  // test below compares rows with it.
  Priv->FLastKeyCell = TPoint{Col(), Row()};
  TBaseGrid::KeyDown(Key, Shift);
  if (Priv->FNavigation->CursorAdvance() != caDefault) TRevUvarorEvurSteps(*this).WrapCursor(Key);
  // An unchanged row means that neither the navigation nor the wrap changed the row, so the search
  // for an enabled row is needed only then.
  if ((Key == VK_UP || Key == VK_DOWN) && Row() == Priv->FLastKeyCell.y && Priv->FNavigation->SkipDisabledRows() &&
      Priv->FEnabledRows->Count() > 0)
    TRevUvarorEvurSteps(*this).SkipDisabledRow(Key);
  // Last, so that the other grid follows the final cell after any wrap or skip.
  TRevUvarorEvurSteps(*this).SyncGridFollowsCurrentCell();
}

void TRevUvarorEvurSteps::SyncGridFollowsCurrentCell() {
  TSyncGrid* sync = Priv->FSyncGrid.get();
  if (TStringGrid* other = sync->Grid()) {
    // The other grid may be smaller; a column or row it lacks leaves its own position unchanged.
    if (sync->SelectionColumn() && G.Col() < other->ColCount()) other->SetCol(G.Col());
    if (sync->SelectionRow() && G.Row() < other->RowCount()) other->SetRow(G.Row());
  }
}

// Takes the nearest enabled row in the key's direction; if there is none before the edge, the
// current cell stays.
void TRevUvarorEvurSteps::SkipDisabledRow(WORD Key) {
  const int32_t step = Key == VK_UP ? -1 : 1;
  for (int32_t r = G.Row() + step; r >= G.FixedRows() && r < G.RowCount(); r += step) {
    // The loop counts displayed rows, but RowEnabled is asked by real row, which differs once rows
    // are hidden.
    if (!G.RowEnabled(G.DisplToRealRow(r))) continue;
    G.FocusCell(G.Col(), r, true);
    return;
  }
}

WORD TRevUvarorEvurSteps::ShownDirection(WORD Key) const { return ShownArrowKey(G, Key); }

// Judges by the cell before the move, so a press that only arrives at the edge stays there and the
// next one wraps.
void TRevUvarorEvurSteps::WrapCursor(WORD Key) {
  const bool snake = Priv->FNavigation->CursorAdvance() == caSnake;
  // Inclusive limits, unlike those in SkipFixedCellsKey: 10 columns with one right fixed column
  // give 8.
  const int32_t lastDataCol = G.ColCount() - Priv->FFixedRightCols - 1;
  const int32_t lastDataRow = G.RowCount() - Priv->FFixedFooters - 1;
  const TPoint from = Priv->FLastKeyCell;
  TPoint to = from;
  // The wrap follows the move the navigation made: read right to left, Left
  // moves towards the last column; in row-select mode Left and Right step
  // the rows as Up and Down do.
  WORD direction = ShownDirection(Key);
  if (G.Options().Contains(goRowSelect) && (direction == VK_LEFT || direction == VK_RIGHT))
    direction = direction == VK_LEFT ? VK_UP : VK_DOWN;
  switch (direction) {
    case VK_LEFT:
      if (from.x != G.FixedCols()) return;
      to.x = lastDataCol;
      // With caSnake the wrap also changes the row: with those 10 columns and one left fixed
      // column, Left from column 1, row 4 goes to column 8, row 3, otherwise to column 8, row 4.
      // On the first data row the row stays.
      if (snake && to.y > G.FixedRows()) --to.y;
      break;
    case VK_UP:
      if (from.y != G.FixedRows()) return;
      to.y = lastDataRow;
      if (snake && to.x > G.FixedCols()) --to.x;
      break;
    case VK_RIGHT:
      if (from.x != G.ColCount() - 1) return;
      to.x = G.FixedCols();
      if (snake && to.y < lastDataRow) ++to.y;
      break;
    case VK_DOWN:
      if (from.y != G.RowCount() - 1) return;
      to.y = G.FixedRows();
      if (snake && to.x < lastDataCol) ++to.x;
      break;
    default: return;
  }
  G.FocusCell(to.x, to.y, true);
}
