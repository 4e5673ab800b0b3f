// The grid's own writers of the current row and the first visible row.
#include "grid/companions/search_panel.h"
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/model/int_list.h"
#include "grid/options/mouse_actions.h"
#include "grid/options/search_footer.h"
#include "grid/options/sync_grid.h"

void TRevUvarorEvur::SetRowEx(int32_t Value) {
  if (Col() < 0 || Col() >= ColCount()) MoveCurrentCell(FixedCols(), Value);
  const int32_t before = Row();
  TCustomGrid::SetRow(Value);
  // The selection test reports the change already when it runs; a handler
  // assigned later hears of the rows it missed here.
  const int32_t reported =
      Priv->FLastRowUpdate == TRevUvarorEvurPrivate::kNoRowReported ? before : Priv->FLastRowUpdate;
  if (Row() != reported && OnRowUpdate && !ComponentState().Contains(csLoading)) {
    Priv->FLastRowUpdate = Row();
    OnRowUpdate(this, reported, Row());
  }
  if (Priv->FMouseActions->DisjunctRowSelect()) SyncRowSelect(false);
  TStringGrid* synchronised = Priv->FSyncGrid->Grid();
  if (synchronised && synchronised != this && Priv->FSyncGrid->SelectionRow() && Value < synchronised->RowCount() &&
      synchronised->Row() != Value) {
    if (auto* grid = dynamic_cast<TRevUvarorEvur*>(synchronised))
      grid->SetRowEx(Value);
    else
      synchronised->SetRow(Value);
  }
  if (Value == RowCount() - 1 && Priv->FSearchFooter->Visible() && Priv->FSearchPanel) KeepSearchBarClear();
}

void TRevUvarorEvur::SetTopRowEx(int32_t Value) {
  if (Value >= FixedRows() && Value <= RowCount() - 1) TCustomGrid::SetTopRow(Value);
}

void TRevUvarorEvur::UpdateEditMode() { CanSelectCell(Col(), Row()); }

bool TRevUvarorEvur::IsIgnoredColumn(int32_t ACol) const { return Priv->FIgnoreColumns->HasValue(ACol); }
