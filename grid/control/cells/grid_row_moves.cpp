// Whole-row moves behind hiding, showing, inserting and removing rows. Rows
// move as units in the cell table (texts and object slots of every storage
// column, hidden columns included) together with their heights; a vacated
// storage row is emptied, so that neither a stale text nor a second reference
// to a cell's properties stays behind for a later, larger RowCount to expose.
#include <algorithm>
#include <utility>

#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "platform/rtl/scoped_value.h"

void TRevUvarorEvurSteps::SetStorageRowCount(int32_t value) {
  TScopedValue<bool> moving(Priv->FMovingStorageRows, true);
  G.SetRowCount(value);
  // With every row taken out the grid keeps one emptied row, which is no
  // data: rows that come back take its place.
  if (value < 1) Priv->FBlankRowStandIn = true;
}

void TRevUvarorEvurSteps::RotateStorageRows(int32_t First, int32_t Middle, int32_t Last) {
  if (First < 0 || Middle <= First || Middle >= Last) return;
  G.RotateRowCells(First, Middle, Last);
  if (!G.FRows.HasCustomExtents()) return;
  const int32_t last = std::min(Last, G.RowCount());
  if (Middle >= last) return;
  std::vector<int32_t> heights;
  heights.reserve(static_cast<size_t>(last - First));
  for (int32_t r = First; r < last; ++r) heights.push_back(G.FRows.Extent(r));
  std::rotate(heights.begin(), heights.begin() + (Middle - First), heights.end());
  for (int32_t r = First; r < last; ++r) G.FRows.SetExtent(r, heights[static_cast<size_t>(r - First)]);
  G.RowHeightsChanged();
}

void TRevUvarorEvurSteps::MoveRowsOut(int32_t RowIndex, int32_t RCount) {
  const int32_t rows = G.RowCount();
  RCount = std::min(RCount, rows - RowIndex);
  if (RowIndex < 0 || RCount <= 0) return;
  RotateStorageRows(RowIndex, RowIndex + RCount, rows);
  for (int32_t r = rows - RCount; r < rows; ++r) G.EmptyRowCells(r);
  SetStorageRowCount(rows - RCount);
}

void TRevUvarorEvurSteps::MoveRowsIn(int32_t RowIndex, int32_t RCount) {
  const int32_t rows = G.RowCount();
  if (RCount <= 0) return;
  RowIndex = std::clamp(RowIndex, 0, rows);
  SetStorageRowCount(rows + RCount);
  for (int32_t r = rows; r < rows + RCount; ++r) {
    G.EmptyRowCells(r);
    if (G.FRows.HasCustomExtents()) G.FRows.SetExtent(r, G.DefaultRowHeight());
  }
  RotateStorageRows(RowIndex, rows, rows + RCount);
}

void TRevUvarorEvurSteps::MoveRowsLast(std::vector<int32_t>& Rows) {
  const int32_t rows = G.RowCount();
  std::vector<int32_t> heights;
  if (G.FRows.HasCustomExtents()) {
    heights.reserve(static_cast<size_t>(rows));
    size_t next = 0;
    for (int32_t r = 0; r < rows; ++r)
      if (next < Rows.size() && Rows[next] == r)
        ++next;
      else
        heights.push_back(G.FRows.Extent(r));
    for (const int32_t r : Rows) heights.push_back(G.FRows.Extent(r));
  }
  G.MoveRowCellsLast(Rows, rows);
  if (heights.empty()) return;
  for (int32_t r = 0; r < rows; ++r) G.FRows.SetExtent(r, heights[static_cast<size_t>(r)]);
  G.RowHeightsChanged();
}

void TRevUvarorEvurSteps::OpenRows(const TShownRows& Shown) {
  const int32_t rows = G.RowCount();
  G.OpenRowCells(Shown.Rows, rows);
  // From the bottom: a row reads its height before a row lands on it.
  size_t k = Shown.Rows.size();
  for (int32_t row = rows - 1, from = rows - 1 - static_cast<int32_t>(k); k > 0; --row) {
    if (Shown.Rows[k - 1] == row)
      G.FRows.SetExtent(row, Priv->FRowItems->HeightAt(Shown.Places[--k]));
    else
      G.FRows.SetExtent(row, G.FRows.Extent(from--));
  }
  G.RowHeightsChanged();
}

THiddenRow TRevUvarorEvurSteps::RowToHidden(int32_t ARow) {
  THiddenRow hidden;
  hidden.Columns = G.TotalColCount();
  hidden.Height = G.RowHeights(ARow);
  // The row's record stays with its parked cells.
  hidden.Handle = G.ParkRowCells(ARow);
  // Cells past the columns (a column count lowered by hand keeps them) stay
  // behind, as the emptied row's would.
  TGridCellStore& cells = G.ParkedCellTable();
  for (int32_t c = hidden.Columns; c < cells.ColumnExtent(); ++c) {
    cells.SetParkedObject(c, hidden.Handle, nullptr);
    cells.SetParkedText(c, hidden.Handle, std::u16string_view());
  }
  return hidden;
}

void TRevUvarorEvurSteps::HiddenToRow(int32_t Place, int32_t ARow) {
  TGridItems& store = *Priv->FRowItems;
  const int32_t height = store.HeightAt(Place);
  if (store.ParkedAt(Place)) {
    G.UnparkRowCells(ARow, store.ReleaseParkedAt(Place));
  } else {
    TStringList* texts = store.ItemAt(Place)->Items();
    for (int32_t c = 0; c < texts->Count(); ++c) {
      G.SetGridCells(c, ARow, texts->StringRef(c));
      G.SetGridObjects(c, ARow, texts->Objects(c));
    }
  }
  if (TGridItem* item = store.ItemAt(Place)) {
    // The row owns the objects again; the item goes without them.
    item->SetItems(nullptr);
    G.SetRowRecord(ARow, item->Record());
  }
  if (ARow < G.RowCount() && height != G.RowHeights(ARow)) {
    G.FRows.SetExtent(ARow, height);
    G.RowHeightsChanged();
  }
}
