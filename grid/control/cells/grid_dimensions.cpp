// The grid's dimension properties: the class library sets the counts, sizes
// and current column; the grid keeps what depends on them consistent.
#include <algorithm>

#include "grid/companions/footer_panel.h"
#include "grid/control/cellobjects/cell_controls_batch.h"
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/editors/text/grid_inplace_edit.h"
#include "grid/options/floating_footer.h"
#include "grid/options/sync_grid.h"

namespace {

// After the row or column count changed: the proportional thumbs, the bars
// kept shown while all fits, and the flat bars of a flat look.
void UpdateScrollBarsToCounts(TRevUvarorEvur& Grid) {
  Grid.UpdateVertProportional();
  Grid.UpdateHorzProportional();
  Grid.UpdateScrollBarVisibility(false);
  if (Grid.ScrollType() != ssNormal) Grid.RefreshFlatScrollBars();
}

}  // namespace

void TRevUvarorEvur::SetRowCount(int32_t value) {
  // A grid down to its fixed rows gets back the selection it hid.
  if (Priv->FFixedRowAlways && Priv->FSelHidden && RowCount() <= FixedRows()) UnHideSelection();
  const int32_t oldCount = RowCount();
  TBaseGrid::SetRowCount(value);
  const int32_t newCount = RowCount();
  // Rows added or removed around a blank stand-in row make it a row like any other.
  if (newCount != oldCount) Priv->FBlankRowStandIn = false;
  // The fixed rows asked for come back once there are rows enough for them.
  if (Priv->FFixedRowAlways && newCount > Priv->FMinFixedRows) TBaseGrid::SetFixedRows(Priv->FMinFixedRows);
  Priv->FMaxRowCount = std::max(Priv->FMaxRowCount, newCount);
  SetNormalRowCount(newCount);
  if (Priv->FFooterPanel) Priv->FFooterPanel->Invalidate();
  UpdateScrollBarsToCounts(*this);
  if (Priv->FFloatingFooter && Priv->FFloatingFooter->Visible() && newCount != oldCount && !Priv->FMovingStorageRows) {
    TRevUvarorEvurSteps(*this).KeepFooterRowLast(oldCount - 1, newCount - 1);
    CalcFooter(-1);
  }
  // Rows cut off are removed rows: nothing of them stays in storage. The
  // whole-row moves empty the rows they vacate themselves.
  if (newCount < oldCount && !Priv->FMovingStorageRows) TRevUvarorEvurSteps(*this).EmptyRowsCutOff(newCount, oldCount);
}

void TRevUvarorEvurSteps::KeepFooterRowLast(int32_t OldLastRow, int32_t NewLastRow) {
  // The footer's texts and cell records move as they are: a record changes
  // its slot, it is not copied, and the record the new last row held goes.
  // The old last row may lie beyond RowCount now, so its slots are read and
  // emptied in storage directly.
  for (int32_t c = 0; c < G.TotalColCount(); ++c) {
    TObject* moved = G.GridObjects(c, OldLastRow);
    if (G.GridObjects(c, NewLastRow) != moved) G.FreeCellProps(c, NewLastRow);
    G.SetGridCells(c, NewLastRow, G.GridCells(c, OldLastRow));
    G.SetGridObjects(c, NewLastRow, moved);
    if (auto* props = dynamic_cast<TCellProperties*>(moved)) {
      props->SetOwnerCol(c);
      props->SetOwnerRow(NewLastRow);
    }
    G.SetGridObjects(c, OldLastRow, nullptr);
    G.SetGridCells(c, OldLastRow, u"");
  }
  G.SetRowRecord(NewLastRow, G.HeldRowRecord(OldLastRow));
  G.SetRowRecord(OldLastRow, 0);
}

void TRevUvarorEvur::SetColCount(int32_t value) {
  TBaseGrid::SetColCount(value);
  const int32_t newCount = ColCount();
  if (Priv->FFixedColAlways && newCount > Priv->FMinFixedCols) TBaseGrid::SetFixedCols(Priv->FMinFixedCols);
  Priv->FMaxColCount = std::max(Priv->FMaxColCount, newCount);
  if (Priv->FFooterPanel) Priv->FFooterPanel->Invalidate();
  SetBounds(Left(), Top(), Width(), Height());
  UpdateScrollBarsToCounts(*this);
}

int32_t TRevUvarorEvur::FixedRows() const {
  const int32_t fixed = TBaseGrid::FixedRows();
  return fixed == 0 && Priv->FFixedRowAlways ? 1 : fixed;
}

void TRevUvarorEvur::SetFixedRows(int32_t value) {
  const int32_t applied = Priv->FFixedRowAlways && value >= RowCount() ? RowCount() - 1 : value;
  TBaseGrid::SetFixedRows(applied);
  if (!ComponentState().Contains(csLoading)) Priv->FMinFixedRows = value;
}

int32_t TRevUvarorEvur::FixedCols() const {
  const int32_t fixed = TBaseGrid::FixedCols();
  return fixed == 0 && Priv->FFixedColAlways ? 1 : fixed;
}

void TRevUvarorEvur::SetFixedCols(int32_t value) {
  const int32_t applied = Priv->FFixedColAlways && value >= ColCount() ? ColCount() - 1 : value;
  TBaseGrid::SetFixedCols(applied);
  if (!ComponentState().Contains(csLoading)) Priv->FMinFixedCols = value;
}

void TRevUvarorEvur::SetFixedRowHeight(int32_t value) {
  Priv->FFixedRowHeight = value;
  if (ComponentState().Contains(csLoading)) {
    Priv->FLoadedFixedRowHeight = value;
    return;
  }
  if (value == DefaultRowHeight()) {
    SetDefaultRowHeight(value);
    return;
  }
  const TCellControlsBatch cellControls(*this);
  for (int32_t r = 0; r < std::min(FixedRows(), RowCount()); ++r) SetRowHeights(r, value);
}

// A default size resizes every column or row, the fixed ones too: a fixed
// size read before it in a form is not given once loading is done.
void TRevUvarorEvur::SetDefaultColWidth(int32_t value) {
  TBaseGrid::SetDefaultColWidth(value);
  Priv->FLoadedFixedColWidth.reset();
}

void TRevUvarorEvur::SetDefaultRowHeight(int32_t value) {
  TBaseGrid::SetDefaultRowHeight(value);
  Priv->FLoadedFixedRowHeight.reset();
  if (ComponentState().Contains(csDesigning)) Priv->FFixedRowHeight = value;
  if (!Priv->FFloatingFooter) return;
  if (Priv->FFloatingFooter->Visible())
    Priv->FFloatingFooter->SetHeight(value);
  else
    Priv->FFloatingFooter->StoreHeight(value);
}

void TRevUvarorEvur::SetFixedFooters(int32_t Value) {
  Priv->FFixedFooters = Value;
  Invalidate();
}

void TRevUvarorEvur::SetFixedRightCols(int32_t value) {
  Priv->FFixedRightCols = value;
  Invalidate();
}

void TRevUvarorEvur::SetDefaultAlignment(TAlignment value) {
  if (Priv->FDefaultAlignment == value) return;
  Priv->FDefaultAlignment = value;
  Invalidate();
}

void TRevUvarorEvur::SetCol(int32_t value) {
  TBaseGrid::SetCol(value);
  TStringGrid* synchronised = Priv->FSyncGrid->Grid();
  if (synchronised && Priv->FSyncGrid->SelectionColumn() && Col() < synchronised->ColCount())
    synchronised->SetCol(Col());
}

void TRevUvarorEvur::SetWordWrap(bool value) {
  TBaseGrid::SetWordWrap(value);
  Priv->FWordWrapEx = value;
  if (TDazInplaceEdit* editor = NormalEdit()) editor->SetWordWrap(value);
  if (UpdateCount() == 0) Invalidate();
}
