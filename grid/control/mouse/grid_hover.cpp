// What lights up under the pointer: the hover row, the in-cell scroll bar of
// the cell under it, the hovered fixed cell, the list-view look's hot header
// cell and the hovered cell or expand button; and what leaving the grid
// clears again.
#include "grid/control/cellobjects/cell_scroll_bar.h"
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "platform/ui/controls/ranges/scroll_bar.h"

void TRevUvarorEvur::HoverRowAndScrollBar(int32_t ACol, int32_t ARow) {
  if (HoverRow() && ARow != HoverRowIdx()) {
    const int32_t old = HoverRowIdx();
    SetHoverRowIdx(ARow);
    RepaintRow(ARow);
    if (old >= 0 && old < RowCount()) RepaintRow(old);
  }
  TScrollBar* bar = Priv->FCellScrollBar;
  if (!bar) return;
  const int32_t realCol = DisplToRealCol(ACol);
  if (!HasScrollBar(realCol, ARow)) {
    Priv->FHover.ScrollCell = {-1, -1};
    if (bar->Visible()) bar->SetVisible(false);
    return;
  }
  Priv->FHover.ScrollCell = {ACol, ARow};
  const TScrollProp prop = GetScrollProp(realCol, ARow);
  if (prop.PageSize >= prop.Range) return;
  const TRect bounds = CellScrollBarBounds(CellRect(ACol, ARow), GridLineWidth());
  if (bar->Top() == bounds.Top && bar->Left() == bounds.Left && bar->Visible()) return;
  bar->SetParams(GetScrollPosition(realCol, ARow), 0, prop.Range);
  bar->SetPageSize(prop.PageSize);
  bar->SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
  bar->SetVisible(true);
}

void TRevUvarorEvur::HoverFixedCellUnder(int32_t ACol, int32_t ARow) {
  const TPoint old = Priv->FHoverFixedCellAt;
  const TPoint now{ACol, ARow};
  if (now == old) return;
  Priv->FHoverFixedCellAt = now;
  auto inFixedArea = [this](TPoint cell) {
    return cell.x >= 0 && cell.y >= 0 && (cell.x < FixedCols() || cell.y < FixedRows());
  };
  if (inFixedArea(old)) RepaintCell(old.x, old.y);
  if (inFixedArea(now)) RepaintCell(now.x, now.y);
}

void TRevUvarorEvur::HoverListViewHotCell(int32_t ACol, int32_t ARow) {
  const TPoint now{ACol, ARow};
  const TPoint old = Priv->FHover.HotCell;
  if (now == old) return;
  auto fixedCell = [this](TPoint cell) { return cell.x >= 0 && cell.y >= 0 && IsFixed(cell.x, cell.y); };
  if (fixedCell(old)) RepaintCell(old.x, old.y);
  if (fixedCell(now)) RepaintCell(now.x, now.y);
  Priv->FHover.HotCell = now;
}

void TRevUvarorEvur::HoverCellButton(int32_t ACol, int32_t ARow, int32_t X, int32_t Y) {
  TPoint hovered{-1, -1};
  if (ACol >= 0 && ARow >= 0) {
    const int32_t realCol = DisplToRealCol(ACol);
    const TPoint at{X, Y};
    if ((HasButton(realCol, ARow) && PtInRect(CellGraphicRect(ACol, ARow), at)) ||
        (HasExpand(realCol, ARow) && PtInRect(ExpandButtonRect(realCol, ARow), at)))
      hovered = {ACol, ARow};
  }
  const TPoint old = Priv->FHover.Button;
  if (hovered == old) return;
  Priv->FHover.Button = hovered;
  if (old.x >= 0) RepaintCell(old.x, old.y);
  if (hovered.x >= 0) RepaintCell(hovered.x, hovered.y);
}

void TRevUvarorEvur::HandleCmMouseLeave(TMessage& Message) {
  TBaseGrid::Dispatch(Message);
  // A child's mouse leaving is reported with the child; the grid is left only without one.
  if (Message.LParam != 0) return;
  Priv->FMouseSelectMode = msNormal;
  Priv->FHover.FixedColSizingArmed = false;
  Priv->FHover.FixedRowSizingArmed = false;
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
  Priv->FHover.LeaveSuspended = false;
  if (Priv->FHoverFixedCells == hfNone || Priv->FHoverFixedCellAt.x < 0) return;
  const TPoint old = Priv->FHoverFixedCellAt;
  Priv->FHoverFixedCellAt = {-1, -1};
  RepaintCell(old.x, old.y);
}
