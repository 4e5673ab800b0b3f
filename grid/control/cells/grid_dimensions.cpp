// The grid's dimension properties: the class library sets the counts, sizes
// and current column; the grid keeps what depends on them consistent.
#include <algorithm>

#include "grid/companions/footer_panel.h"
#include "grid/control/cellobjects/cell_controls_batch.h"
#include "grid/control/core/grid_control.h"
#include "grid/options/floating_footer.h"
#include "grid/options/sync_grid.h"

void TRevUvarorEvur::SetRowCount(int32_t value) {
  // A grid down to its fixed rows gets back the selection it hid.
  if (FFixedRowAlways && FSelHidden && RowCount() <= FixedRows()) UnHideSelection();
  const int32_t oldCount = RowCount();
  TBaseGrid::SetRowCount(value);
  const int32_t newCount = RowCount();
  // The fixed rows asked for come back once there are rows enough for them.
  if (FFixedRowAlways && newCount > FMinFixedRows) TBaseGrid::SetFixedRows(FMinFixedRows);
  FMaxRowCount = std::max(FMaxRowCount, newCount);
  SetNormalRowCount(newCount);
  if (FFooterPanel) FFooterPanel->Invalidate();
  if (FFloatingFooter && FFloatingFooter->Visible() && newCount != oldCount && !FMovingStorageRows) {
    KeepFooterRowLast(oldCount - 1, newCount - 1);
    CalcFooter(-1);
  }
}

void TRevUvarorEvur::KeepFooterRowLast(int32_t OldLastRow, int32_t NewLastRow) {
  // The footer's texts and cell records move as they are: a record changes
  // its slot, it is not copied, and the record the new last row held goes.
  // The old last row may lie beyond RowCount now, so its slots are read and
  // emptied in storage directly.
  for (int32_t c = 0; c < TotalColCount(); ++c) {
    TObject* moved = GridObjects(c, OldLastRow);
    if (GridObjects(c, NewLastRow) != moved) FreeCellProps(c, NewLastRow);
    SetGridCells(c, NewLastRow, GridCells(c, OldLastRow));
    SetGridObjects(c, NewLastRow, moved);
    if (auto* props = dynamic_cast<TCellProperties*>(moved)) {
      props->SetOwnerCol(c);
      props->SetOwnerRow(NewLastRow);
    }
    SetGridObjects(c, OldLastRow, nullptr);
    SetGridCells(c, OldLastRow, u"");
  }
}

void TRevUvarorEvur::SetColCount(int32_t value) {
  TBaseGrid::SetColCount(value);
  const int32_t newCount = ColCount();
  if (FFixedColAlways && newCount > FMinFixedCols) TBaseGrid::SetFixedCols(FMinFixedCols);
  FMaxColCount = std::max(FMaxColCount, newCount);
  if (FFooterPanel) FFooterPanel->Invalidate();
  SetBounds(Left(), Top(), Width(), Height());
}

int32_t TRevUvarorEvur::FixedRows() const {
  const int32_t fixed = TBaseGrid::FixedRows();
  return fixed == 0 && FFixedRowAlways ? 1 : fixed;
}

void TRevUvarorEvur::SetFixedRows(int32_t value) {
  const int32_t applied = FFixedRowAlways && value >= RowCount() ? RowCount() - 1 : value;
  TBaseGrid::SetFixedRows(applied);
  if (!ComponentState().Contains(csLoading)) FMinFixedRows = value;
}

int32_t TRevUvarorEvur::FixedCols() const {
  const int32_t fixed = TBaseGrid::FixedCols();
  return fixed == 0 && FFixedColAlways ? 1 : fixed;
}

void TRevUvarorEvur::SetFixedCols(int32_t value) {
  const int32_t applied = FFixedColAlways && value >= ColCount() ? ColCount() - 1 : value;
  TBaseGrid::SetFixedCols(applied);
  if (!ComponentState().Contains(csLoading)) FMinFixedCols = value;
}

void TRevUvarorEvur::SetFixedRowHeight(int32_t value) {
  FFixedRowHeight = value;
  if (ComponentState().Contains(csLoading)) return;
  if (value == DefaultRowHeight()) {
    SetDefaultRowHeight(value);
    return;
  }
  const TCellControlsBatch cellControls(*this);
  for (int32_t r = 0; r < std::min(FixedRows(), RowCount()); ++r) SetRowHeights(r, value);
}

void TRevUvarorEvur::SetDefaultRowHeight(int32_t value) {
  TBaseGrid::SetDefaultRowHeight(value);
  if (ComponentState().Contains(csDesigning)) FFixedRowHeight = value;
  if (!FFloatingFooter) return;
  if (FFloatingFooter->Visible())
    FFloatingFooter->SetHeight(value);
  else
    FFloatingFooter->StoreHeight(value);
}

void TRevUvarorEvur::SetFixedFooters(int32_t Value) {
  FFixedFooters = Value;
  Invalidate();
}

void TRevUvarorEvur::SetFixedRightCols(int32_t value) {
  FFixedRightCols = value;
  Invalidate();
}

void TRevUvarorEvur::SetDefaultAlignment(TAlignment value) {
  if (FDefaultAlignment == value) return;
  FDefaultAlignment = value;
  Invalidate();
}

void TRevUvarorEvur::SetCol(int32_t value) {
  TBaseGrid::SetCol(value);
  TStringGrid* synchronised = FSyncGrid->Grid();
  if (synchronised && FSyncGrid->SelectionColumn() && Col() < synchronised->ColCount()) synchronised->SetCol(Col());
}

void TRevUvarorEvur::SetWordWrap(bool value) {
  TBaseGrid::SetWordWrap(value);
  FWordWrapEx = value;
  if (UpdateCount() == 0) Invalidate();
}
