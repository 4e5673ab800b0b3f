// Inserting and removing rows and columns. A row is more than its texts:
// its cells' properties, its hidden columns' texts, its height, its entries
// in the modified-row and selected-row lists, the hidden rows and cell
// controls below it and the current cell all move with it or go with it.
// Rows move as units in the cell table; a removal frees what it removes and
// empties what it vacates; every update bracket closes, also on exceptions.
#include <algorithm>
#include <vector>

#include "grid/companions/search_panel.h"
#include "grid/control/cells/grid_cell_ranges.h"
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/control/window/grid_update_bracket.h"
#include "grid/model/cell_graphic.h"
#include "grid/model/control_list.h"
#include "grid/model/int_list.h"
#include "grid/model/sort_index_list.h"
#include "grid/options/floating_footer.h"
#include "grid/options/search_footer.h"
#include "grid/options/mouse_actions.h"
#include "grid/options/show_modified.h"
#include "grid/options/sort_settings.h"
#include "platform/rtl/scoped_value.h"
#include "platform/ui/grids/grid_types.h"

void TRevUvarorEvurSteps::DeleteRecord(TCellProperties* Props) {
  TObject* graphic = Props->GraphicObject();
  Props->SetGraphicObject(nullptr);
  // Cell graphics are the grid's own records; the row check box's graphic,
  // shared by its cells, is not among them and stays.
  if (auto* cellGraphic = dynamic_cast<TCellGraphic*>(graphic))
    ForgetCellGraphic(cellGraphic);
  else
    delete graphic;
  G.DisposeRecord(Props);
}

void TRevUvarorEvurSteps::FreeCellRecord(int32_t ACol, int32_t ARow) {
  TCellProperties* props = G.PropsAt(ACol, ARow);
  if (!props) return;
  G.SetGridObjects(ACol, ARow, nullptr);
  DeleteRecord(props);
}

void TRevUvarorEvurSteps::FreeRowRecords(int32_t FromRow, int32_t ToRow) {
  if (!G.HasCellPropsCreated()) return;
  const int32_t cols = G.TotalColCount();
  for (int32_t r = FromRow; r <= ToRow; ++r)
    for (int32_t c = 0; c < cols; ++c) FreeCellRecord(c, r);
}

void TRevUvarorEvurSteps::EmptyRowsCutOff(int32_t FromRow, int32_t EndRow) {
  // Past RowCount a slot is no cell any more, so its record is looked for in
  // storage directly; rows never written hold nothing.
  const TGridCellStore& cells = G.CellStore();
  EndRow = std::min(EndRow, cells.RowExtent());
  for (int32_t r = FromRow; r < EndRow; ++r) {
    if (G.HasCellPropsCreated())
      for (int32_t c = 0; c < cells.ColumnExtent(); ++c)
        if (TCellProperties* props = TRevUvarorEvur::RecordIn(G.GridObjects(c, r))) {
          G.SetGridObjects(c, r, nullptr);
          DeleteRecord(props);
        }
    G.EmptyRowCells(r);
  }
}

void TRevUvarorEvurSteps::ShiftHiddenRowsForInsert(int32_t RowIndex, int32_t RCount) {
  TGridItems& store = *Priv->FRowItems;
  if (store.Rows() == 0) return;
  const int32_t from = G.DisplToRealRow(RowIndex);
  std::vector<int32_t> idx(static_cast<size_t>(store.Rows()));
  for (int32_t k = 0; k < store.Rows(); ++k)
    idx[static_cast<size_t>(k)] = store.IdxAt(k) >= from ? store.IdxAt(k) + RCount : store.IdxAt(k);
  store.SetIdxAll(idx);
}

void TRevUvarorEvurSteps::ShiftHiddenRowsForRemoval(int32_t RowIndex, int32_t RCount) {
  TGridItems& store = *Priv->FRowItems;
  if (store.Rows() == 0) return;
  // A hidden row moves up by the number of removed rows above it: those of
  // the block whose displayed index lies below the row's own place.
  std::vector<int32_t> idx(static_cast<size_t>(store.Rows()));
  for (int32_t k = 0; k < store.Rows(); ++k)
    idx[static_cast<size_t>(k)] = store.IdxAt(k) - std::clamp(G.RealToDisplRow(store.IdxAt(k)) - RowIndex, 0, RCount);
  store.SetIdxAll(idx);
}

namespace {

// The disjunct row selection (list and flags) follows rows inserted at
// RowIndex (Delta > 0) or removed at RowIndex .. RowIndex - Delta - 1.
void ShiftRowSelection(TRevUvarorEvurPrivate& P, int32_t RowIndex, int32_t Delta) {
  for (int32_t i = P.FSelectedRows->Count() - 1; i >= 0; --i) {
    const int32_t row = P.FSelectedRows->Items(i);
    if (row < RowIndex) continue;
    if (Delta < 0 && row < RowIndex - Delta)
      P.FSelectedRows->Delete(i);
    else
      P.FSelectedRows->SetItems(i, row + Delta);
  }
  const auto at = static_cast<size_t>(std::max(RowIndex, 0));
  if (at >= P.FRowSelect.size()) return;
  if (Delta > 0)
    P.FRowSelect.insert(P.FRowSelect.begin() + static_cast<ptrdiff_t>(at), static_cast<size_t>(Delta), false);
  else
    P.FRowSelect.erase(
        P.FRowSelect.begin() + static_cast<ptrdiff_t>(at),
        P.FRowSelect.begin() + static_cast<ptrdiff_t>(std::min(P.FRowSelect.size(), at + static_cast<size_t>(-Delta))));
}

// After a complete row removal the selected rows are listed in ascending
// order, whatever order they were selected in.
void SortSelectedRows(TIntList& Selected) {
  std::vector<int32_t> rows;
  rows.reserve(static_cast<size_t>(Selected.Count()));
  for (int32_t i = 0; i < Selected.Count(); ++i) rows.push_back(Selected.Items(i));
  std::sort(rows.begin(), rows.end());
  for (int32_t i = 0; i < Selected.Count(); ++i) Selected.SetItems(i, rows[static_cast<size_t>(i)]);
}

}  // namespace

void TRevUvarorEvurSteps::ShiftSelectedRows(int32_t RowIndex, int32_t Delta) {
  // Delta > 0: rows inserted at RowIndex; Delta < 0: rows RowIndex .. RowIndex - Delta - 1 removed.
  // A selection kept by real row: inserted rows start at the
  // real row of RowIndex (the hidden rows below made room already), removed
  // rows are the real rows of the displayed ones (hidden rows between them
  // stay), so this runs before the hidden rows close up.
  if (Priv->FMouseActions->RowSelectByRealRow() && Priv->FRowItems->Rows() > 0) {
    if (Delta > 0) {
      ShiftRowSelection(*Priv, G.DisplToRealRow(RowIndex), Delta);
      return;
    }
    for (int32_t r = RowIndex - Delta - 1; r >= RowIndex; --r) ShiftRowSelection(*Priv, G.DisplToRealRow(r), -1);
    return;
  }
  ShiftRowSelection(*Priv, RowIndex, Delta);
}

namespace {

int32_t ControlColumn(const TControlItem& Item) { return Item.X(); }

// The controls of removed columns leave the control list and are hidden;
// their owner keeps them. Without this they would land on the columns moving
// into place.
void DropControlsIn(TControlList& List, int32_t First, int32_t End, int32_t (*Coord)(const TControlItem&)) {
  for (int32_t i = List.Count() - 1; i >= 0; --i) {
    TControlItem* item = List.Control(i);
    if (Coord(*item) < First || Coord(*item) >= End) continue;
    if (TControl* control = item->Control()) control->SetVisible(false);
    List.RemoveControl(i);
  }
}

// Controls keep their real column: columns inserted or removed before theirs
// move them with their cells.
void ShiftControlColumns(TControlList& List, int32_t FromRealCol, int32_t Delta) {
  for (int32_t i = 0; i < List.Count(); ++i)
    if (TControlItem* item = List.Control(i); item->X() >= FromRealCol) item->SetX(item->X() + Delta);
}

// Where a column stands after Delta columns were inserted at From (Delta > 0)
// or removed from From on (Delta < 0); -1 for a removed column.
int32_t ColumnAfterShift(int32_t Column, int32_t From, int32_t Delta) {
  if (Column < From) return Column;
  if (Delta < 0 && Column < From - Delta) return -1;
  return Column + Delta;
}

// The sort column and the columns of a sort on several columns are real
// columns: they stay with their columns, and a removed column is no longer
// sorted on.
void FollowSortColumns(TRevUvarorEvurPrivate& P, int32_t FromRealCol, int32_t Delta) {
  if (P.FSortSettings->Column() >= 0)
    P.FSortSettings->SetColumn(ColumnAfterShift(P.FSortSettings->Column(), FromRealCol, Delta));
  TSortIndexList& indexes = *P.FSortIndexList;
  for (int32_t i = indexes.Count() - 1; i >= 0; --i) {
    const int32_t column = ColumnAfterShift(indexes.SortColumns(i), FromRealCol, Delta);
    if (column < 0)
      indexes.Delete(i);
    else
      indexes.SetSortColumns(i, column);
  }
}

// The disjunct column selection is kept by displayed column: columns shown
// at FromDisplCol come in unselected (Delta > 0) or go with their flags
// (Delta < 0), and the columns behind them keep theirs.
void FollowColumnSelection(TRevUvarorEvurPrivate& P, int32_t FromDisplCol, int32_t Delta) {
  std::vector<bool>& flags = P.FColSelect;
  const auto from = static_cast<size_t>(FromDisplCol);
  if (from < flags.size()) {
    if (Delta > 0)
      flags.insert(flags.begin() + FromDisplCol, static_cast<size_t>(Delta), false);
    else
      flags.erase(flags.begin() + FromDisplCol,
                  flags.begin() + static_cast<ptrdiff_t>(std::min(flags.size(), from + static_cast<size_t>(-Delta))));
  }
  TIntList& selected = *P.FSelectedCols;
  for (int32_t i = selected.Count() - 1; i >= 0; --i) {
    const int32_t column = ColumnAfterShift(selected.Items(i), FromDisplCol, Delta);
    if (column < 0)
      selected.Delete(i);
    else
      selected.SetItems(i, column);
  }
}

// Per-row flag lists (modified, enabled) are kept by real row and follow
// rows inserted at the real row RealRow or removed at the displayed rows
// RowIndex .. RowIndex + RCount - 1 (hidden rows between those keep theirs);
// a list that ends above the rows neither grows nor shrinks.
void InsertRowFlags(TIntList& Flags, int32_t RealRow, int32_t RCount) {
  if (RealRow < Flags.Count())
    for (int32_t i = 0; i < RCount; ++i) Flags.Insert(RealRow, 0);
}

void DeleteRowFlags(const TRevUvarorEvur& Grid, TIntList& Flags, int32_t RowIndex, int32_t RCount) {
  for (int32_t r = RowIndex + RCount - 1; r >= RowIndex; --r)
    if (const int32_t real = Grid.DisplToRealRow(r); real < Flags.Count()) Flags.Delete(real);
}

}  // namespace

void TRevUvarorEvurSteps::ShiftCellControls(int32_t FromRealRow, int32_t Delta) {
  for (int32_t i = 0; i < Priv->FControlList->Count(); ++i) {
    TControlItem* item = Priv->FControlList->Control(i);
    if (item->Y() >= FromRealRow) item->SetY(item->Y() + Delta);
  }
}

void TRevUvarorEvurSteps::ControlsFollowRemovedRows(int32_t RowIndex, int32_t RCount, bool MoveUp) {
  // Controls are kept by real row. The controls of the removed rows leave the
  // list and are hidden (their owner keeps them); a hidden row between the
  // removed ones stays, and with it its control.
  for (int32_t i = Priv->FControlList->Count() - 1; i >= 0; --i) {
    TControlItem* item = Priv->FControlList->Control(i);
    const int32_t row = item->Y(), displ = G.RealToDisplRow(row);
    if (!G.IsHiddenRow(row) && displ >= RowIndex && displ < RowIndex + RCount) {
      if (TControl* control = item->Control()) control->SetVisible(false);
      Priv->FControlList->RemoveControl(i);
    } else if (MoveUp) {
      item->SetY(row - std::clamp(displ - RowIndex, 0, RCount));
    }
  }
}

void TRevUvarorEvurSteps::RestoreCurrentRow(int32_t OldRow, int32_t OldTopRow) {
  if (OldRow < G.RowCount() - Priv->FFixedFooters) {
    if (OldRow >= G.FixedRows() && OldRow != G.Row()) G.FocusCell(G.Col(), OldRow, true);
    // SetTopRow stops at the top row that still fills the view to the last
    // row, so a view left short of rows by the removal is pulled back.
    G.SetTopRow(OldTopRow);
  } else if (G.FixedRows() < G.RowCount() - Priv->FFixedFooters) {
    G.FocusCell(std::min(G.Col(), G.ColCount() - 1), G.RowCount() - Priv->FFixedFooters - 1, true);
  } else {
    G.HideSelection();
  }
  Priv->FSelHidden = false;
}

void TRevUvarorEvur::InsertRows(int32_t RowIndex, int32_t RCount, bool UpdateCellControls) {
  // A count that would take the rows, hidden ones included, past the grid's
  // room inserts nothing rather than wrap round to a grid of one row.
  if (RCount <= 0 || RCount > kGridRowRoom - TotalRowCount()) return;
  // Rows asked for before the first go in first, past the last are appended:
  // the hidden and selected rows shift from where the rows really go in.
  RowIndex = std::clamp(RowIndex, 0, RowCount());
  TRevUvarorEvurSteps(*this).ShiftHiddenRowsForInsert(RowIndex, RCount);
  TRevUvarorEvurSteps(*this).ShiftSelectedRows(RowIndex, RCount);
  TRevUvarorEvurSteps(*this).InsertRowsInternal(RowIndex, RCount, UpdateCellControls);
}

void TRevUvarorEvurSteps::InsertRowsInternal(int32_t RowIndex, int32_t RCount, bool UpdateCellControls) {
  if (RCount <= 0 || !RoomForLines(G.TotalRowCount(), RCount)) return;
  if (Priv->FSelHidden || G.Col() >= G.ColCount() || G.Row() >= G.RowCount()) G.UnHideSelection();
  // While the floating footer shows, the grid's last row is the footer: rows go in above it.
  if (Priv->FFloatingFooter->Visible()) RowIndex = std::min(RowIndex, G.RowCount() - 1);
  RowIndex = std::clamp(RowIndex, 0, G.RowCount());
  // Cells the grid's own drag moves lie lower now.
  if (Priv->FMovedCells) Priv->FMovedCells->RowsInserted(RowIndex, RCount);
  const int32_t controlsFrom = G.DisplToRealRow(RowIndex);
  {
    TUpdateBracket<TRevUvarorEvur> bracket(G);
    MoveRowsIn(RowIndex, RCount);
    // The hidden rows below made room already: controlsFrom is the first new real row.
    if (Priv->FShowModified->Enabled()) InsertRowFlags(*Priv->FModifiedRows, controlsFrom, RCount);
    if (Priv->FUseEnabledRows) InsertRowFlags(*Priv->FEnabledRows, controlsFrom, RCount);
    if (UpdateCellControls) ShiftCellControls(controlsFrom, RCount);
  }
  if (UpdateCellControls) G.CellControlsUpdate(false);
  if (!Priv->FDestroying) G.DoCellsChanged(TRect{0, RowIndex, G.ColCount() - 1, RowIndex + RCount});
}

void TRevUvarorEvur::AddRow() {
  if (Priv->FFloatingFooter->Visible()) {
    InsertRows(RowCount() - 1, 1, true);
    if (Priv->FFloatingFooter->FooterStyle() == fsFixedLastRow) ClearRows(RowCount() - 2, 1);
  } else {
    InsertRows(RowCount(), 1, true);
    ClearRows(RowCount() - 1, 1);
  }
}

void TRevUvarorEvur::RemoveRows(int32_t RowIndex, int32_t RCount) {
  // Only rows that exist go: a count reaching past the end is cut, so no row
  // above RowIndex is ever lost.
  if (RowIndex < 0 || RowIndex >= RowCount() || RCount <= 0) return;
  RCount = std::min(RCount, RowCount() - RowIndex);
  TRevUvarorEvurSteps(*this).ControlsFollowRemovedRows(RowIndex, RCount, true);
  TRevUvarorEvurSteps(*this).FreeRowRecords(RowIndex, RowIndex + RCount - 1);
  const int32_t oldRow = Row(), oldTop = TopRow();
  {
    TUpdateBracket<TRevUvarorEvur> bracket(*this);
    if (Priv->FShowModified->Enabled()) DeleteRowFlags(*this, *Priv->FModifiedRows, RowIndex, RCount);
    if (Priv->FUseEnabledRows) DeleteRowFlags(*this, *Priv->FEnabledRows, RowIndex, RCount);
    TRevUvarorEvurSteps(*this).ShiftSelectedRows(RowIndex, -RCount);
    if (Priv->FMouseActions->DisjunctRowSelect()) SortSelectedRows(*Priv->FSelectedRows);
    TRevUvarorEvurSteps(*this).ShiftHiddenRowsForRemoval(RowIndex, RCount);
    TRevUvarorEvurSteps(*this).MoveRowsOut(RowIndex, RCount);
    Priv->FMaxRowCount -= RCount;
    TRevUvarorEvurSteps(*this).RestoreCurrentRow(oldRow, oldTop);
  }
  CellControlsUpdate(false);
  DoCellsChanged(TRect{0, RowIndex, ColCount() - 1, RowIndex + RCount});
  // The rows moving up pass under a shown search bar.
  if (Priv->FSearchFooter->Visible() && Priv->FSearchPanel) Priv->FSearchPanel->Invalidate();
}

void TRevUvarorEvur::RemoveRowsEx(int32_t RowIndex, int32_t RCount) {
  if (RowIndex < 0 || RowIndex >= RowCount() || RCount <= 0) return;
  RCount = std::min(RCount, RowCount() - RowIndex);
  TRevUvarorEvurSteps(*this).FreeRowRecords(RowIndex, RowIndex + RCount - 1);
  const int32_t oldRow = Row(), oldTop = TopRow();
  {
    TUpdateBracket<TRevUvarorEvur> bracket(*this);
    TRevUvarorEvurSteps(*this).ShiftSelectedRows(RowIndex, -RCount);
    TRevUvarorEvurSteps(*this).ShiftHiddenRowsForRemoval(RowIndex, RCount);
    TRevUvarorEvurSteps(*this).MoveRowsOut(RowIndex, RCount);
    Priv->FMaxRowCount -= RCount;
    if (oldRow < RowCount()) {
      if (oldRow >= FixedRows() && oldRow != Row()) FocusCell(Col(), oldRow, true);
      SetTopRow(oldTop);
    } else if (FixedRows() < RowCount()) {
      FocusCell(Col(), FixedRows(), true);
      SetTopRow(FixedRows());
    }
  }
  DoCellsChanged(TRect{0, RowIndex, ColCount() - 1, RowIndex + RCount});
}

void TRevUvarorEvurSteps::RemoveRowsInternal(int32_t RowIndex, int32_t RCount, bool DropHiddenAndControls) {
  if (RowIndex < 0 || RowIndex >= G.RowCount() || RCount <= 0) return;
  RCount = std::min(RCount, G.RowCount() - RowIndex);
  // The callers of this light removal move the controls below themselves.
  if (DropHiddenAndControls) ControlsFollowRemovedRows(RowIndex, RCount, false);
  const int32_t footers = Priv->FFixedFooters;
  Priv->FFixedFooters = 0;
  const int32_t oldRow = G.Row(), oldTop = G.TopRow();
  {
    TUpdateBracket<TRevUvarorEvur> bracket(G);
    // Hiding keeps a selection kept by real row where it is; dropping
    // rows for good takes their marks along in either kind.
    if (DropHiddenAndControls || !Priv->FMouseActions->RowSelectByRealRow()) ShiftSelectedRows(RowIndex, -RCount);
    if (DropHiddenAndControls) ShiftHiddenRowsForRemoval(RowIndex, RCount);
    MoveRowsOut(RowIndex, RCount);
    RestoreCurrentRow(oldRow, oldTop);
  }
  Priv->FFixedFooters = footers;
  G.DoCellsChanged(TRect{0, RowIndex, G.ColCount() - 1, RowIndex + RCount});
}

void TRevUvarorEvur::DropRows(int32_t ARow, int32_t Count) {
  if (ARow < 0 || ARow >= RowCount() || Count <= 0) return;
  TRevUvarorEvurSteps(*this).FreeRowRecords(ARow, std::min(ARow + Count, RowCount()) - 1);
  // Rows dropped for good take their flags with them (hiding, which also
  // removes rows from the cell area, keeps them).
  Count = std::min(Count, RowCount() - ARow);
  if (Priv->FShowModified->Enabled()) DeleteRowFlags(*this, *Priv->FModifiedRows, ARow, Count);
  if (Priv->FUseEnabledRows) DeleteRowFlags(*this, *Priv->FEnabledRows, ARow, Count);
  TRevUvarorEvurSteps(*this).RemoveRowsInternal(ARow, Count, true);
}

void TRevUvarorEvurSteps::EmptyStorageColumn(int32_t ACol) {
  const int32_t rows = std::max(G.CellStore().RowExtent(), G.RowCount());
  for (int32_t r = 0; r < rows; ++r) {
    G.SetGridObjects(ACol, r, nullptr);
    G.SetGridCells(ACol, r, String());
  }
  G.SetColumnRecord(ACol, 0);  // the column that held these cells is gone
}

void TRevUvarorEvurSteps::RotateDisplayWidths(int32_t First, int32_t Middle, int32_t Last) {
  Last = std::min(Last, G.ColCount());
  if (!G.FCols.HasCustomExtents() || First < 0 || Middle <= First || Middle >= Last) return;
  std::vector<int32_t> widths;
  for (int32_t c = First; c < Last; ++c) widths.push_back(G.FCols.Extent(c));
  std::rotate(widths.begin(), widths.begin() + (Middle - First), widths.end());
  for (int32_t c = First; c < Last; ++c) G.FCols.SetExtent(c, widths[static_cast<size_t>(c - First)]);
  G.ColWidthsChanged();
}

void TRevUvarorEvur::InsertCols(int32_t ColIndex, int32_t CCount) {
  const int32_t total = TotalColCount();
  // As for rows: a count past the grid's room inserts nothing.
  if (CCount <= 0 || CCount > kGridColumnRoom - total) return;
  ColIndex = std::clamp(ColIndex, 0, total);
  TUpdateBracket<TRevUvarorEvur> bracket(*this);
  const int32_t displ = RealToDisplCol(ColIndex), oldCount = ColCount();
  SetColCount(oldCount + CCount);
  if (FCols.HasCustomExtents())
    for (int32_t c = oldCount; c < ColCount(); ++c) FCols.SetExtent(c, DefaultColWidth());
  TRevUvarorEvurSteps(*this).RotateDisplayWidths(displ, oldCount, ColCount());
  // The cells: the columns past the stored ones come in empty at ColIndex.
  for (int32_t k = 0; k < CCount; ++k) {
    TRevUvarorEvurSteps(*this).EmptyStorageColumn(total + k);
    MoveColumnCells(total + k, ColIndex + k);
  }
  if (ColIndex < static_cast<int32_t>(Priv->FVisibleCol.size())) {
    Priv->FVisibleCol.insert(Priv->FVisibleCol.begin() + ColIndex, static_cast<size_t>(CCount), true);
    Priv->FAllColWidths.insert(Priv->FAllColWidths.begin() + ColIndex, static_cast<size_t>(CCount), DefaultColWidth());
  }
  // Parked cells of hidden rows moved with the table's columns.
  TGridItems& store = *Priv->FRowItems;
  for (int32_t place = 0; place < store.Rows(); ++place) {
    if (ColIndex > store.ColumnsAt(place)) continue;
    if (store.ParkedAt(place)) {
      store.SetParkedColumnsAt(place, store.ColumnsAt(place) + CCount);
      continue;
    }
    TStringList* texts = store.ItemAt(place)->Items();
    for (int32_t k = 0; k < CCount; ++k) texts->Insert(ColIndex, String());
  }
  ShiftControlColumns(*Priv->FControlList, ColIndex, CCount);
  FollowSortColumns(*Priv, ColIndex, CCount);
  FollowColumnSelection(*Priv, displ, CCount);
  if (Priv->FControlList->Count() > 0) CellControlsUpdate(false);
}

void TRevUvarorEvur::RemoveCols(int32_t ColIndex, int32_t CCount) {
  const int32_t total = TotalColCount();
  if (ColIndex < 0 || ColIndex >= total || CCount <= 0) return;
  CCount = std::min(CCount, total - ColIndex);
  {
    // The columns removed are stored columns, which clearing reads as such
    // only while hidden cells are not saved.
    TScopedValue<bool> storedColumns(SaveHiddenCells, false);
    ClearCols(ColIndex, CCount);
  }
  TUpdateBracket<TRevUvarorEvur> bracket(*this);
  // The hidden rows lose these columns too, with the properties they held.
  // Parked cells of hidden rows are emptied here; the columns' moves below
  // take them out of the way with the table's columns.
  TGridItems& store = *Priv->FRowItems;
  for (int32_t place = 0; place < store.Rows(); ++place) {
    const bool parked = store.ParkedAt(place);
    const int32_t gone = std::clamp(store.ColumnsAt(place) - ColIndex, 0, CCount);
    for (int32_t c = ColIndex; c < ColIndex + gone; ++c) {
      if (auto* props = dynamic_cast<TCellProperties*>(store.ObjectAt(place, c)))
        TRevUvarorEvurSteps(*this).DeleteRecord(props);
      if (!parked) continue;
      store.SetObjectAt(place, c, nullptr);
      store.SetTextAt(place, c, std::u16string_view());
    }
    if (parked)
      store.SetParkedColumnsAt(place, store.ColumnsAt(place) - gone);
    else
      for (int32_t k = 0; k < gone; ++k) store.ItemAt(place)->Items()->Delete(ColIndex);
  }
  int32_t hiddenGone = 0;
  for (int32_t c = ColIndex; c < ColIndex + CCount; ++c) hiddenGone += IsHiddenColumn(c) ? 1 : 0;
  const int32_t displ = RealToDisplCol(ColIndex), shownGone = CCount - hiddenGone;
  TRevUvarorEvurSteps(*this).RotateDisplayWidths(displ, displ + shownGone, ColCount());
  for (int32_t k = 0; k < CCount; ++k) {
    MoveColumnCells(ColIndex, total - 1);
    TRevUvarorEvurSteps(*this).EmptyStorageColumn(total - 1);
  }
  if (ColIndex < static_cast<int32_t>(Priv->FVisibleCol.size())) {
    const auto end =
        static_cast<ptrdiff_t>(std::min<size_t>(Priv->FVisibleCol.size(), static_cast<size_t>(ColIndex + CCount)));
    Priv->FVisibleCol.erase(Priv->FVisibleCol.begin() + ColIndex, Priv->FVisibleCol.begin() + end);
    Priv->FAllColWidths.erase(Priv->FAllColWidths.begin() + ColIndex, Priv->FAllColWidths.begin() + end);
  }
  Priv->FNumHidden -= hiddenGone;
  SetColCount(ColCount() - shownGone);
  DropControlsIn(*Priv->FControlList, ColIndex, ColIndex + CCount, ControlColumn);
  ShiftControlColumns(*Priv->FControlList, ColIndex + CCount, -CCount);
  FollowSortColumns(*Priv, ColIndex, -CCount);
  if (shownGone > 0) FollowColumnSelection(*Priv, displ, -shownGone);
  if (Priv->FControlList->Count() > 0) CellControlsUpdate(false);
  DoCellsChanged(TRect{ColIndex, 0, ColIndex + CCount, RowCount() - 1});
}
