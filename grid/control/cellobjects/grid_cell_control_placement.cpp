// Window controls placed in cells, and keeping them (with the in-cell scroll
// bar, on the cell the pointer placed it on) on their cells while the grid
// scrolls, sizes and moves its rows. A
// control's column is the real one, as Cells takes it: hiding other columns
// does not change it, only where it shows (RealToDisplCol).
#include "grid/companions/grid_item.h"
#include "grid/control/cellobjects/cell_scroll_bar.h"
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/model/cell_properties.h"
#include "grid/model/control_list.h"
#include "platform/ui/controls/ranges/scroll_bar.h"

namespace {

// The cell's rectangle grown by one pixel to the left and top.
void PlaceOnCell(TControl* Control, const TRect& Cell) {
  Control->SetBounds(Cell.Left - 1, Cell.Top - 1, Cell.Right - Cell.Left + 1, Cell.Bottom - Cell.Top + 1);
}

// Lists a control for its cell. Freed by its owner, the control tells the
// grid, which then neither lays it out nor hands it out again.
void ListCellControl(TRevUvarorEvur& Grid, TControlList& List, int32_t X, int32_t Y, TControl* Control) {
  List.AddControl(X, Y, Control);
  Control->FreeNotification(&Grid);
}

}  // namespace

TControl* TRevUvarorEvur::CellControls(int32_t ACol, int32_t ARow) {
  return HasCellProps(ACol, ARow) ? CellProperties(ACol, ARow)->Control() : nullptr;
}

void TRevUvarorEvur::SetCellControls(int32_t ACol, int32_t ARow, TControl* AControl) {
  if (ACol < 0 || ARow < 0 || ACol >= TotalColCount() || ARow >= RowCount()) return;
  const int32_t realRow = RealRowIndex(ARow);
  const int32_t listed = Priv->FControlList->ControlIndex(ACol, realRow);
  if (listed >= 0) Priv->FControlList->RemoveControl(listed);
  if (!AControl) {
    if (HasCellProps(ACol, ARow)) CellProperties(ACol, ARow)->SetControl(nullptr);
    return;
  }
  ListCellControl(*this, *Priv->FControlList, ACol, realRow, AControl);
  CellProperties(ACol, ARow)->SetControl(AControl);
  AControl->SetParent(this);
  PlaceOnCell(AControl, CellRect(RealToDisplCol(ACol), ARow));
}

void TRevUvarorEvur::CellControlsUpdate(bool RebuildList) {
  if (!HandleAllocated()) return;
  if (RebuildList) {
    while (Priv->FControlList->Count() > 0) Priv->FControlList->RemoveControl(Priv->FControlList->Count() - 1);
    for (int32_t c = 0; c < TotalColCount(); ++c)
      for (int32_t r = 0; r < RowCount(); ++r)
        if (TControl* control = CellControls(c, r))
          ListCellControl(*this, *Priv->FControlList, c, RealRowIndex(r), control);
    // The cells of hidden rows wait in the row store with their properties.
    const TGridItems& store = *Priv->FRowItems;
    for (int32_t place = 0; place < store.Rows(); ++place)
      for (int32_t c = 0; c < store.ColumnsAt(place); ++c)
        if (auto* props = dynamic_cast<TCellProperties*>(store.ObjectAt(place, c)); props && props->Control())
          ListCellControl(*this, *Priv->FControlList, c, store.IdxAt(place), props->Control());
  }
  const int32_t left = LeftCol(), top = TopRow();
  const int32_t right = left + VisibleColCount(), bottom = top + VisibleRowCount();
  auto inView = [&](int32_t ACol, int32_t ARow) {
    return ACol >= left && ACol <= right && ARow >= top && ARow <= bottom;
  };
  // The in-cell scroll bar stays on the cell the pointer placed it on.
  const TPoint scrollCell = Priv->FHover.ScrollCell;
  if (Priv->FCellScrollBar && Priv->FCellScrollBar->Visible()) {
    if (scrollCell.x >= 0 && inView(scrollCell.x, scrollCell.y) && scrollCell.x < right && scrollCell.y < bottom) {
      const TRect bounds =
          CellScrollBarBounds(CellRect(scrollCell.x, scrollCell.y), GridLineWidth(), UseRightToLeftAlignment());
      Priv->FCellScrollBar->SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
    } else {
      Priv->FCellScrollBar->SetHeight(0);
    }
  }
  if (Priv->FControlList->Count() == 0) return;
  auto isFixedCell = [this](int32_t ACol, int32_t ARow) {
    return ACol < FixedCols() || ARow < FixedRows() || IsFixed(ACol, ARow);
  };
  for (int32_t i = 0; i < Priv->FControlList->Count(); ++i) {
    TControlItem* item = Priv->FControlList->Control(i);
    TControl* control = item->Control();
    if (!control) continue;
    const bool hidden = IsHiddenRow(item->Y()) || IsHiddenColumn(item->X());
    if (hidden) control->SetVisible(false);
    const int32_t c = RealToDisplCol(item->X()), r = RealToDisplRow(item->Y());
    if (isFixedCell(c, r)) continue;
    if (hidden || !inView(c, r)) {
      control->SetVisible(false);
    } else {
      PlaceOnCell(control, CellRect(c, r));
      control->SetVisible(true);
    }
  }
  // A control placed again repaints all of itself.
  for (int32_t i = 0; i < Priv->FControlList->Count(); ++i) {
    TControlItem* item = Priv->FControlList->Control(i);
    if (IsHiddenRow(item->Y()) || IsHiddenColumn(item->X())) continue;
    const int32_t c = RealToDisplCol(item->X()), r = RealToDisplRow(item->Y());
    if (!inView(c, r) || isFixedCell(c, r)) continue;
    TControl* control = CellControls(item->X(), r);
    if (!control || !control->Visible()) continue;
    control->Invalidate();
    control->SetWidth(control->Width() + 1);
    control->SetWidth(control->Width() - 1);
  }
}

void TRevUvarorEvurSteps::ForgetCellControl(TComponent* AComponent) {
  TControlList& list = *Priv->FControlList;
  for (int32_t i = list.Count() - 1; i >= 0; --i) {
    TControlItem* item = list.Control(i);
    if (item->Control() != AComponent) continue;
    // The cell keeps its properties; a hidden row's wait in the row store.
    TCellProperties* props = nullptr;
    if (const int32_t place = Priv->FRowItems->PlaceOf(item->Y()); place >= 0)
      props = dynamic_cast<TCellProperties*>(Priv->FRowItems->ObjectAt(place, item->X()));
    else if (const int32_t row = G.RealToDisplRow(item->Y()); G.HasCellProps(item->X(), row))
      props = G.CellProperties(item->X(), row);
    if (props && props->Control() == AComponent) props->SetControl(nullptr);
    list.RemoveControl(i);
  }
}

void TRevUvarorEvur::CellControlsSized() {
  if (Priv->FCellControlsHeld > 0)
    Priv->FCellControlsPending = true;
  else
    CellControlsUpdate(false);
}

void TRevUvarorEvur::HoldCellControlsLayout(bool Hold) {
  if (Hold) {
    ++Priv->FCellControlsHeld;
    return;
  }
  if (Priv->FCellControlsHeld == 0 || --Priv->FCellControlsHeld > 0 || !Priv->FCellControlsPending) return;
  Priv->FCellControlsPending = false;
  CellControlsUpdate(false);
}
