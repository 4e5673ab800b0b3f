// What lights up under the pointer: the hover row, the in-cell scroll bar of
// the cell under it, the hovered fixed cell, the list-view look's hot header
// cell and the hovered cell or expand button; and what leaving the grid
// clears again.
#include "grid/control/cellobjects/cell_scroll_bar.h"
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "platform/ui/controls/ranges/scroll_bar.h"

// Keeps the hover feedback in step with the pointer by remembering what was lit last and
// repainting the place that lost the light and the place that gained it. The steps receive display
// columns and convert them to real columns where a cell is asked for its scroll bar, button or
// expand state. A coordinate of -1 stands for nothing hovered. HandleCmMouseLeave puts the hovered
// row, fixed cell, hot cell and button back to that mark, so that the next move over them counts
// as a change.
void TRevUvarorEvurSteps::HoverRowAndScrollBar(int32_t ACol, int32_t ARow) {
  if (G.HoverRow() && ARow != G.HoverRowIdx()) {
    const int32_t old = G.HoverRowIdx();
    G.SetHoverRowIdx(ARow);
    G.RepaintRow(ARow);
    // The old index was stored on an earlier move and the row count may have shrunk since, so it
    // is checked before the repaint.
    if (old >= 0 && old < G.RowCount()) G.RepaintRow(old);
  }
  TScrollBar* bar = Priv->FCellScrollBar;
  if (!bar) return;
  const int32_t realCol = G.DisplToRealCol(ACol);
  if (!G.HasScrollBar(realCol, ARow)) {
    Priv->FHover.ScrollCell = {-1, -1};
    if (bar->Visible()) bar->SetVisible(false);
    return;
  }
  // Recorded before the size test below, so this cell counts as the scroll cell even when its
  // content fits and the bar stays hidden.
  Priv->FHover.ScrollCell = {ACol, ARow};
  const TScrollProp prop = G.GetScrollProp(realCol, ARow);
  // Content that fits needs no bar; one left from another cell would scroll
  // this cell from that cell's place.
  if (prop.PageSize >= prop.Range) {
    if (bar->Visible()) bar->SetVisible(false);
    return;
  }
  const TRect bounds = CellScrollBarBounds(G.CellRect(ACol, ARow), G.GridLineWidth(), G.UseRightToLeftAlignment());
  // A visible bar already in place is left alone; otherwise every move within the cell would set
  // its position and range again.
  if (bar->Top() == bounds.Top && bar->Left() == bounds.Left && bar->Visible()) return;
  bar->SetParams(G.GetScrollPosition(realCol, ARow), 0, prop.Range);
  bar->SetPageSize(prop.PageSize);
  bar->SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
  bar->SetVisible(true);
}

void TRevUvarorEvurSteps::HoverFixedCellUnder(int32_t ACol, int32_t ARow) {
  const TPoint old = Priv->FHoverFixedCellAt;
  const TPoint now{ACol, ARow};
  if (now == old) return;
  // Normal cells are stored here too, and inFixedArea alone decides what is repainted. With one
  // fixed column and one fixed row, a move from (0,3) to (2,3) repaints only (0,3).
  Priv->FHoverFixedCellAt = now;
  auto inFixedArea = [this](TPoint cell) {
    return cell.x >= 0 && cell.y >= 0 && (cell.x < G.FixedCols() || cell.y < G.FixedRows());
  };
  if (inFixedArea(old)) G.RepaintCell(old.x, old.y);
  if (inFixedArea(now)) G.RepaintCell(now.x, now.y);
}

void TRevUvarorEvurSteps::HoverListViewHotCell(int32_t ACol, int32_t ARow) {
  const TPoint now{ACol, ARow};
  const TPoint old = Priv->FHover.HotCell;
  if (now == old) return;
  auto fixedCell = [this](TPoint cell) { return cell.x >= 0 && cell.y >= 0 && G.IsFixed(cell.x, cell.y); };
  if (fixedCell(old)) G.RepaintCell(old.x, old.y);
  if (fixedCell(now)) G.RepaintCell(now.x, now.y);
  Priv->FHover.HotCell = now;
}

void TRevUvarorEvurSteps::HoverCellButton(int32_t ACol, int32_t ARow, int32_t X, int32_t Y) {
  TPoint hovered{-1, -1};
  if (ACol >= 0 && ARow >= 0) {
    const int32_t realCol = G.DisplToRealCol(ACol);
    const TPoint at{X, Y};
    if ((G.HasButton(realCol, ARow) && PtInRect(G.CellGraphicRect(ACol, ARow), at)) ||
        (G.HasExpand(realCol, ARow) && PtInRect(G.ExpandButtonRect(realCol, ARow), at)))
      hovered = {ACol, ARow};
  }
  const TPoint old = Priv->FHover.Button;
  if (hovered == old) return;
  Priv->FHover.Button = hovered;
  if (old.x >= 0) G.RepaintCell(old.x, old.y);
  if (hovered.x >= 0) G.RepaintCell(hovered.x, hovered.y);
}

void TRevUvarorEvur::HandleCmMouseLeave(TMessage& Message) {
  TBaseGrid::Dispatch(Message);
  // A child's mouse leaving is reported with the child; the grid is left only without one.
  if (Message.LParam != 0) return;
  Priv->FMouseSelectMode = msNormal;
  Priv->FHover.FixedColSizingArmed = false;
  Priv->FHover.FixedRowSizingArmed = false;
  // While LeaveSuspended is set the fixed cell keeps its highlight although the pointer has gone;
  // ResetFixedCellHighlight lifts the suspension and clears the highlight.
  if (!Priv->FHover.LeaveSuspended && Priv->FHoverFixedCellAt.x >= 0) {
    const TPoint old = Priv->FHoverFixedCellAt;
    Priv->FHoverFixedCellAt = {-1, -1};
    RepaintCell(old.x, old.y);
  }
  if (Priv->FLook == glListView && Priv->FHover.HotCell.x >= 0) {
    RepaintCell(Priv->FHover.HotCell.x, Priv->FHover.HotCell.y);
    Priv->FHover.HotCell = {-1, -1};
  }
  if (HoverRow() && HoverRowIdx() >= 0) {
    const int32_t old = HoverRowIdx();
    SetHoverRowIdx(-1);
    if (old < RowCount()) RepaintRow(old);
  }
  if (Priv->FHover.Button.x >= 0) {
    RepaintCell(Priv->FHover.Button.x, Priv->FHover.Button.y);
    Priv->FHover.Button = {-1, -1};
  }
}

void TRevUvarorEvur::ResetFixedCellHighlight() {
  Priv->FHover.FixedColSizingArmed = false;
  Priv->FHover.FixedRowSizingArmed = false;
  // Lifted before the test below, so the suspension ends even when no fixed cell is highlighted.
  Priv->FHover.LeaveSuspended = false;
  if (Priv->FHoverFixedCells == hfNone || Priv->FHoverFixedCellAt.x < 0) return;
  const TPoint old = Priv->FHoverFixedCellAt;
  Priv->FHoverFixedCellAt = {-1, -1};
  RepaintCell(old.x, old.y);
}
