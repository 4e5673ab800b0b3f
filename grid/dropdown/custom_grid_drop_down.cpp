// The grid drop-down's construction, settings and selection.
#include "grid/dropdown/custom_grid_drop_down.h"

#include <algorithm>

#include "controls/dropdown/popup/drop_down_form.h"
#include "platform/rtl/scoped_value.h"

using griddropdown::TDazColGrid;

namespace {

constexpr int32_t kListHeight = 180;
constexpr int32_t kDropDownHeight = 200;

}  // namespace

TCustomDazGridDropDown::TCustomDazGridDropDown(TComponent* AOwner)
    : TDazCustomDropDown(AOwner),
      FHeaderFont(std::make_unique<TFont>()),
      FColumns(std::make_unique<griddropdown::TDropDownColumns>(this)),
      FLookupItems(std::make_unique<TStringList>()),
      FBands(std::make_unique<TBands>()),
      FNavigation(std::make_unique<TNavigation>()),
      FMouseActions(std::make_unique<TMouseActions>(this)),
      FSearchFooter(std::make_unique<TSearchFooter>(this, false)) {
  FNavigation->SetHomeEndKey(heFirstLastRow);
  // The base applied its start-up style before the header font existed.
  SetComponentStyle(GetComponentStyle());
  FHeaderColor = clWhite;
  FHeaderColorTo = 0x808080;
  FHeaderHeight = 25;
  SetAutoSelect(true);
  SetDropDownColor(clWhite);
  SetDropDownHeight(kDropDownHeight);
  SetSelectionColorStyle(scOffice2007);
  FSelectionTextColor = clBlack;
  // The base made the popup before this class existed.
  if (DropDownForm()) CreateList();
}

TCustomDazGridDropDown::~TCustomDazGridDropDown() {
  if (FDazColGrid) FDazColGrid->SetDazDropDown(nullptr);
  SetGridImages(nullptr);
}

griddropdown::TDropDownItems* TCustomDazGridDropDown::Items() const {
  if (!FItems) {
    auto* self = const_cast<TCustomDazGridDropDown*>(this);
    FItems.reset(self->CreateItems(self));
  }
  return FItems.get();
}

griddropdown::TDropDownItems* TCustomDazGridDropDown::CreateItems(TPersistent* AOwner) {
  return new griddropdown::TDropDownItems(AOwner);
}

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
  TDazCustomDropDown::Notification(AComponent, Operation);
  if (Operation != opRemove || AComponent != FGridImages) return;
  FGridImages = nullptr;
  if (FDazColGrid) FDazColGrid->SetGridImages(nullptr);
}

void TCustomDazGridDropDown::Loaded() {
  TDazCustomDropDown::Loaded();
  UpdateLookupItems();
  if (FDazColGrid) LoadItems();
}

String TCustomDazGridDropDown::ItemLookupText(int32_t index) const {
  if (index < 0 || index >= Items()->Count()) return String();
  return Items()->Items(index)->ColumnText(FLookupColumn);
}

String TCustomDazGridDropDown::RowLookupText(int32_t row) const {
  if (!FDazColGrid || row < 0 || row >= FDazColGrid->RowCount() || FLookupColumn < 0 ||
      FLookupColumn >= FDazColGrid->ColCount())
    return String();
  return FDazColGrid->Cells(FLookupColumn, row);
}

void TCustomDazGridDropDown::UpdateLookupItems() {
  FLookupItems->BeginUpdate();
  FLookupItems->Clear();
  for (int32_t i = 0; i < Items()->Count(); ++i) FLookupItems->Add(ItemLookupText(i));
  FLookupItems->EndUpdate();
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
  const String text = Value < 0 ? String() : RowLookupText(Value + FDazColGrid->FixedRows());
  if (text != Text()) SetText(text);
}

// The popup's list.

void TCustomDazGridDropDown::CreateDropDownForm() {
  TDazCustomDropDown::CreateDropDownForm();
  CreateList();
}

void TCustomDazGridDropDown::CreateList() {
  if (FDazColGrid) return;
  FDazColGrid = new TDazColGrid(this);
  FDazColGrid->SetParent(DropDownForm());
  FDazColGrid->SetDazDropDown(this);
  FDazColGrid->SetBounds(0, 0, FDazColGrid->Width(), kListHeight);
  FDazColGrid->SetColor(DropDownColor());
  FDazColGrid->SetDoubleBuffered(true);
  FDazColGrid->Navigation()->SetHomeEndKey(heFirstLastRow);
  SetDropDownControl(FDazColGrid);
}

void TCustomDazGridDropDown::PlaceDropDownControl() {
  if (FDazColGrid) SetDropDownControl(FDazColGrid);
  TDazCustomDropDown::PlaceDropDownControl();
}
