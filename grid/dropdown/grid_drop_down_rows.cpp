// The list's rows: filled from the items, and the items and rows found from
// each other after sorting moved the rows.
#include <cstdint>

#include "grid/companions/grid_item.h"
#include "grid/dropdown/custom_grid_drop_down.h"

namespace {

// Each row keeps the index of the item it shows as the object of every one
// of its cells, the header row -1: rows move with their cells when sorted,
// and a moved column takes its cells along, so whichever column comes first
// still holds its row's item.
TObject* ItemTag(int32_t item) { return reinterpret_cast<TObject*>(static_cast<intptr_t>(item)); }
int32_t TaggedItem(TObject* tag) { return static_cast<int32_t>(reinterpret_cast<intptr_t>(tag)); }

}  // namespace

void TCustomDazGridDropDown::LoadItems() {
  if (!FDazColGrid) return;
  griddropdown::TDazColGrid& grid = *FDazColGrid;
  // Narrowing persists across openings: the rows are filled unfiltered and
  // narrowed again afterwards.
  const bool narrowed = grid.FilterLevel() > 0;
  const String condition = grid.LastFilter();
  if (narrowed) grid.RemoveAllFilters();
  const int32_t columns = FColumns->Count();
  if (columns > 0 && grid.ColCount() != columns) grid.SetColCount(columns);
  grid.SetRowCount(Items()->Count() + 1);
  for (int32_t c = 0; c < columns; ++c) {
    grid.SetCells(c, 0, FColumns->Items(c)->Header());
    grid.SetObjects(c, 0, ItemTag(-1));
  }
  for (int32_t i = 0; i < Items()->Count(); ++i) {
    const griddropdown::TDropDownItem* item = Items()->Items(i);
    for (int32_t c = 0; c < grid.ColCount(); ++c) {
      grid.SetCells(c, i + 1, item->ColumnText(c));
      grid.SetObjects(c, i + 1, ItemTag(i));
    }
  }
  // The rows are written in the columns' own order: columns the user moved
  // are back in place.
  grid.SetColumnOrder();
  if (narrowed) grid.NarrowDown(condition, FLookupColumn);
}

int32_t TCustomDazGridDropDown::ItemOfRow(int32_t ARow) const {
  if (!FDazColGrid || ARow < 0 || ARow >= FDazColGrid->RowCount()) return ARow;
  return TaggedItem(FDazColGrid->Objects(0, ARow));
}

int32_t TCustomDazGridDropDown::RowOfItem(int32_t AItem) const {
  if (AItem < 0 || !FDazColGrid) return FItemIndex;
  for (int32_t r = FDazColGrid->FixedRows(); r < FDazColGrid->RowCount(); ++r)
    if (TaggedItem(FDazColGrid->Objects(0, r)) == AItem) return r;
  return FItemIndex;
}

int32_t TCustomDazGridDropDown::ItemCount() const {
  if (FUseItems) return Items()->Count();
  return FDazColGrid ? FDazColGrid->TotalRowCount() - FDazColGrid->FixedRows() : 0;
}

int32_t TCustomDazGridDropDown::EntryOfRow(int32_t ARow) const {
  if (FUseItems) return ItemOfRow(ARow);
  if (!FDazColGrid || ARow < FDazColGrid->FixedRows()) return -1;
  // The entries are the list's rows with every narrowed row shown again.
  return FDazColGrid->DisplToRealRow(ARow) - FDazColGrid->FixedRows();
}

String TCustomDazGridDropDown::EntryLookupText(int32_t entry) const {
  if (!FDazColGrid || FLookupColumn < 0 || FLookupColumn >= FDazColGrid->ColCount()) return String();
  // A row the narrowing took out has its text kept with it; a shown one is read where the list shows it.
  const int32_t row = entry + FDazColGrid->FixedRows();
  if (FDazColGrid->IsHiddenRow(row)) return FDazColGrid->AllGridCells(FLookupColumn, row);
  return RowLookupText(FDazColGrid->RealToDisplRow(row));
}
