// The popup's life cycle and the list's handlers: the list is reloaded, set
// up and bound before each drop-down, and its choice read back on closing.
#include <algorithm>

#include "controls/dropdown/popup/drop_down_form.h"
#include "grid/dropdown/custom_grid_drop_down.h"
#include "grid/model/int_list.h"
#include "grid/options/sort_settings.h"
#include "platform/rtl/scoped_value.h"

void TCustomDazGridDropDown::BeforeDropDown() {
  DropDownForm()->SetCancelOnDeActivate(false);
  if (FDazColGrid) {
    FDazColGrid->LoadFromDropDown();
    FDazColGrid->SetColor(DropDownColor());
    TSortSettings* sort = FDazColGrid->SortSettings();
    sort->SetShow(FSorting != gsNone);
    sort->SetIndexShow(FSorting == gsMultiColumn);
    FBalloonInit = false;
    BindListEvents();
    ApplyListOptions();
  }
  if (FUseItems) {
    // The application may still change the items here.
    TDazCustomDropDown::BeforeDropDown();
    if (FDazColGrid) {
      FDazColGrid->SetRowCount(Items()->Count() + 1);
      FDazColGrid->SetFixedRows(1);
      LoadItems();
    }
  }
  if (FDazColGrid) {
    // Sorted first: a row located before the sort would be left on whichever
    // row the sort moved there.
    SortListAtOpening();
    LocateCurrentRow();
  }
  FOldItemIndex = FItemIndex;
  if (!FUseItems) TDazCustomDropDown::BeforeDropDown();
}

void TCustomDazGridDropDown::ApplyListOptions() {
  griddropdown::TDazColGrid& grid = *FDazColGrid;
  grid.SetBands(FBands.get());
  grid.SetMouseActions(FMouseActions.get());
  grid.SetNavigation(FNavigation.get());
  grid.SetSearchFooter(FSearchFooter.get());
  TGridOptions options = grid.Options();
  options.Include(goThumbTracking);
  if (FRowSelect)
    options.Include(goRowSelect);
  else
    options.Exclude(goRowSelect);
  if (FGridEditable)
    options.Include(goEditing);
  else
    options.Exclude(goEditing);
  grid.SetOptions(options);
  grid.SetGridImages(FGridImages);
  grid.OnCanSort = [this](TObject* Sender, int32_t ACol, bool& DoSort) {
    ListCanSort();
    DoGridCanSort(Sender, ACol, DoSort);
  };
  grid.OnClickSort = [this](TObject* Sender, int32_t ACol) {
    ListClickSort();
    DoGridClickSort(Sender, ACol);
  };
  grid.OnSelectCell = [this](TObject*, int32_t, int32_t ARow, bool&) { ListSelectCell(ARow); };
  grid.SetComponentStyle(GetComponentStyle());
}

void TCustomDazGridDropDown::LocateCurrentRow() {
  griddropdown::TDazColGrid& grid = *FDazColGrid;
  // Placing the highlight is no choice: the selection stays until the user picks.
  TScopedValue<bool> opening(FOpening, true);
  const bool hasDataRow = grid.RowCount() > grid.FixedRows();
  if (FUseItems) {
    const int32_t row = RowOfItem(FItemIndex);
    if (row >= grid.FixedRows() && row < grid.RowCount()) grid.SetRow(row);
    return;
  }
  if (!hasDataRow) return;
  String found;
  const int32_t row = FindLookupItem(Text(), found);
  grid.SetRow(row >= grid.FixedRows() ? row : grid.FixedRows());
}

void TCustomDazGridDropDown::SortListAtOpening() {
  TSortSettings* sort = FDazColGrid->SortSettings();
  if (sort->Column() >= 0 && sort->Show()) FDazColGrid->QSort();
}

void TCustomDazGridDropDown::OpenDropDownForm() {
  TDazCustomDropDown::OpenDropDownForm();
  if (!FDazColGrid) return;
  if (!FUseItems)
    while (FColumns->Count() < FDazColGrid->ColCount()) FColumns->Add();
  if (!DroppedDown()) return;
  SizeColumnsToDropDown();
  griddropdown::TDazColGrid& grid = *FDazColGrid;
  if (grid.RowCount() - grid.FixedRows() > grid.VisibleRowCount()) {
    const int32_t row = grid.Row();
    if (row >= grid.TopRow() + grid.VisibleRowCount() || row < grid.TopRow()) grid.SetTopRow(row);
  }
  FSelRow = grid.Row();
  grid.SetTabStop(true);
  if (grid.CanFocus()) grid.SetFocus();
}

void TCustomDazGridDropDown::CloseDropDownForm(bool CancelChanges) {
  TDropDownForm* popup = DropDownForm();
  if (popup && popup->Visible()) {
    if (CancelChanges) {
      SetItemIndex(FOldItemIndex);
    } else if (FDazColGrid && FDazColGrid->ConfirmSelection()) {
      SetItemIndex(EntryOfRow(FSelRow));
      FOldItemIndex = FItemIndex;
    }
  }
  TDazCustomDropDown::CloseDropDownForm(CancelChanges);
}

void TCustomDazGridDropDown::DoEnter() {
  TDazCustomDropDown::DoEnter();
  if (FDazColGrid) FDazColGrid->RemoveAllFilters();
  FLookupEntry.clear();
}

// The list's handlers.

void TCustomDazGridDropDown::ListSelectCell(int32_t ARow) {
  FSelRow = ARow;
  if (FOpening || FDazColGrid->MouseWheelSelection()) return;
  if (FUseItems) {
    SetItemIndex(ItemOfRow(ARow));
    return;
  }
  {
    TScopedValue<bool> noCompletion(FWorkMode, false);
    SetText(RowLookupText(ARow));
  }
  SetItemIndex(EntryOfRow(ARow));
}

void TCustomDazGridDropDown::ListSelect() {
  if (FDazColGrid->ConfirmSelection()) {
    SetItemIndex(EntryOfRow(FDazColGrid->Row()));
  }
  CloseDropDownForm(false);
  if (OnSelect) OnSelect(this);
}

// Without Items the selection is a row number, which the sort changes: the
// row is found again through the grid's sort cross-reference, which follows
// each row to where the sort puts it (the row number itself would point at
// whichever row the sort put there).
void TCustomDazGridDropDown::ListCanSort() {
  FTempItemIndex = FItemIndex;
  if (FUseItems) return;
  griddropdown::TDazColGrid& grid = *FDazColGrid;
  FTempSortMark = -1;
  if (FItemIndex < 0 || FItemIndex >= ItemCount()) return;
  const int32_t row = grid.RealToDisplRow(FItemIndex + grid.FixedRows());
  if (row < grid.FixedRows() || row >= grid.RowCount()) return;
  // The sort starts the cross-reference afresh (each row its own mark) unless it lists every row.
  const TIntList* marks = grid.SortXRef();
  FTempSortMark = marks->Count() == grid.RowCount() ? marks->Items(row) : row;
}

void TCustomDazGridDropDown::ListClickSort() {
  griddropdown::TDazColGrid& grid = *FDazColGrid;
  int32_t row = -1;
  if (FUseItems) {
    row = RowOfItem(FTempItemIndex);
  } else if (FTempSortMark >= 0) {
    const TIntList* marks = grid.SortXRef();
    for (int32_t r = grid.FixedRows(); r < marks->Count() && row < 0; ++r)
      if (marks->Items(r) == FTempSortMark) row = r;
  }
  if (row >= grid.FixedRows() && row < grid.RowCount()) grid.SetRow(row);
}
