/*
 * Sets up the drop-down's defaults, derives the lookup texts from the items and makes the popup's
 * list. The items come from CreateItems at their first use, and UpdateLookupItems turns them into
 * texts, index for index. CreateList makes the list once, whether the popup's creation or the
 * derived constructor asks first. The list then points back to the drop-down until the destructor
 * clears that pointer.
 */
#pragma once
// TColumnListDropDown: construction, the items and their lookup texts, and
// the list on the popup.
#include <algorithm>

#include "controls/dropdown/columnlist/column_list_drop_down.h"

namespace dropdown {

namespace columnlist {

constexpr int32_t kListHeight = 180;
constexpr int32_t kDropDownHeight = 200;

}  // namespace columnlist

template <class TDropDown, class TList, class TColumns, class TItems>
TColumnListDropDown<TDropDown, TList, TColumns, TItems>::TColumnListDropDown(TComponent* AOwner)
    : TDazCustomDropDown(AOwner),
      FHeaderFont(std::make_unique<TFont>()),
      FColumns(std::make_unique<TColumns>(this)),
      FLookupItems(std::make_unique<TStringList>()) {
  // The base applied its start-up style before the header font existed.
  SetComponentStyle(GetComponentStyle());
  // These header settings come after SetComponentStyle on purpose of order: they replace the
  // header colours the preset has just set.
  FHeaderColor = clWhite;
  FHeaderColorTo = 0x808080;
  FHeaderHeight = 25;
  SetAutoSelect(true);
  SetDropDownColor(clWhite);
  SetDropDownHeight(columnlist::kDropDownHeight);
  // Can replace the line colours from the start-up preset, as the later call wins. In a
  // constructor this virtual call reaches this class's version, not a descendant's override.
  SetSelectionColorStyle(scOffice2007);
  FSelectionTextColor = clBlack;
}

template <class TDropDown, class TList, class TColumns, class TItems>
TColumnListDropDown<TDropDown, TList, TColumns, TItems>::~TColumnListDropDown() {
  // The list is owned by this component and can still exist while the base classes are torn down;
  // without the pointer it cannot reach into a half-destroyed drop-down.
  if (FDazColGrid) FDazColGrid->SetDazDropDown(nullptr);
}

template <class TDropDown, class TList, class TColumns, class TItems>
TItems* TColumnListDropDown<TDropDown, TList, TColumns, TItems>::Items() const {
  // FItems is mutable so that this const getter can fill it. A call from this class's own
  // constructor would fix the items class too early, since overrides are out of reach there.
  if (!FItems) {
    auto* self = const_cast<TColumnListDropDown*>(this);
    FItems.reset(self->CreateItems(self));
  }
  return FItems.get();
}

template <class TDropDown, class TList, class TColumns, class TItems>
void TColumnListDropDown<TDropDown, TList, TColumns, TItems>::Loaded() {
  TDazCustomDropDown::Loaded();
  UpdateLookupItems();
}

template <class TDropDown, class TList, class TColumns, class TItems>
String TColumnListDropDown<TDropDown, TList, TColumns, TItems>::ItemLookupText(int32_t index) const {
  if (index < 0 || index >= Items()->Count()) return String();
  return Items()->Items(index)->ColumnText(FLookupColumn);
}

template <class TDropDown, class TList, class TColumns, class TItems>
void TColumnListDropDown<TDropDown, TList, TColumns, TItems>::UpdateLookupItems() {
  FLookupItems->BeginUpdate();
  FLookupItems->Clear();
  // Items with an empty text are added too. Completion and Enter use a position in FLookupItems
  // directly as an item index, so skipping one would shift all that follow.
  for (int32_t i = 0; i < Items()->Count(); ++i) FLookupItems->Add(ItemLookupText(i));
  FLookupItems->EndUpdate();
}

// The popup's list.

template <class TDropDown, class TList, class TColumns, class TItems>
void TColumnListDropDown<TDropDown, TList, TColumns, TItems>::CreateDropDownForm() {
  TDazCustomDropDown::CreateDropDownForm();
  // The base call comes first because the list needs the popup as its parent.
  CreateList();
}

template <class TDropDown, class TList, class TColumns, class TItems>
void TColumnListDropDown<TDropDown, TList, TColumns, TItems>::CreateList() {
  if (FDazColGrid) return;
  FDazColGrid = new TList(this);
  FDazColGrid->SetParent(DropDownForm());
  // The cast holds only if TDropDown is the class that derives from this template instance.
  FDazColGrid->SetDazDropDown(static_cast<TDropDown*>(this));
  FDazColGrid->SetBounds(0, 0, FDazColGrid->Width(), columnlist::kListHeight);
  FDazColGrid->SetColor(DropDownColor());
  FDazColGrid->SetDoubleBuffered(true);
  SetDropDownControl(FDazColGrid);
}

template <class TDropDown, class TList, class TColumns, class TItems>
void TColumnListDropDown<TDropDown, TList, TColumns, TItems>::PlaceDropDownControl() {
  if (FDazColGrid) SetDropDownControl(FDazColGrid);
  TDazCustomDropDown::PlaceDropDownControl();
}

}  // namespace dropdown
