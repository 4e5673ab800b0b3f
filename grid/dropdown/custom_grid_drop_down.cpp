// The grid drop-down's construction, settings and selection.
#include "grid/dropdown/custom_grid_drop_down.h"

#include <algorithm>

#include "controls/dropdown/columnlist/column_list_completion.h"
#include "controls/dropdown/columnlist/column_list_setup.h"
#include "controls/dropdown/columnlist/column_list_sizing.h"
#include "controls/dropdown/columnlist/column_list_styles.h"
#include "platform/rtl/scoped_value.h"

template class dropdown::TColumnListDropDown<TCustomDazGridDropDown, griddropdown::TDazColGrid,
                                             griddropdown::TDropDownColumns, griddropdown::TDropDownItems>;

TCustomDazGridDropDown::TCustomDazGridDropDown(TComponent* AOwner)
    : TColumnListDropDown(AOwner),
      FBands(std::make_unique<TBands>()),
      FNavigation(std::make_unique<TNavigation>()),
      FMouseActions(std::make_unique<TMouseActions>(this)),
      FSearchFooter(std::make_unique<TSearchFooter>(this, false)) {
  FNavigation->SetHomeEndKey(heFirstLastRow);
  CompleteCreation();
}

TCustomDazGridDropDown::~TCustomDazGridDropDown() { SetGridImages(nullptr); }

void TCustomDazGridDropDown::SetStyle(TDropDownStyle value) {
  FStyle = value;
  SetEditorEnabled(value == dsDropDown);
}

void TCustomDazGridDropDown::SetGridImages(TCustomImageList* value) {
  if (value == FGridImages) return;
  if (FGridImages) RemoveFreeNotification(FGridImages);
  FGridImages = value;
  if (FGridImages) FreeNotification(FGridImages);
  if (FDazColGrid) FDazColGrid->SetGridImages(value);
}

void TCustomDazGridDropDown::Notification(TComponent* AComponent, TOperation Operation) {
  TColumnListDropDown::Notification(AComponent, Operation);
  if (Operation != opRemove || AComponent != FGridImages) return;
  FGridImages = nullptr;
  if (FDazColGrid) FDazColGrid->SetGridImages(nullptr);
}

void TCustomDazGridDropDown::Loaded() {
  TColumnListDropDown::Loaded();
  if (FDazColGrid) LoadItems();
}

String TCustomDazGridDropDown::RowLookupText(int32_t row) const {
  if (!FDazColGrid || row < 0 || row >= FDazColGrid->RowCount() || FLookupColumn < 0 ||
      FLookupColumn >= FDazColGrid->ColCount())
    return String();
  return FDazColGrid->Cells(FLookupColumn, row);
}

void TCustomDazGridDropDown::SetItemIndex(int32_t Value) {
  // A value written from code is no typing: nothing is completed.
  TScopedValue<bool> noCompletion(FWorkMode, false);
  if (FUseItems) {
    if (Value >= Items()->Count()) return;
    // Every negative index means no item.
    FItemIndex = std::max(Value, -1);
    const String text = ItemLookupText(Value);
    if (text != Text()) SetText(text);
    return;
  }
  if (!FDazColGrid) {
    FItemIndex = Value;
    return;
  }
  // Counted against the data rows: the header row is no entry.
  if (Value == FItemIndex || Value >= ItemCount()) return;
  FItemIndex = std::max(Value, -1);
  const String text = Value < 0 ? String() : EntryLookupText(Value);
  if (text != Text()) SetText(text);
}
