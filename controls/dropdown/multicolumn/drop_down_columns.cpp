/*
 * Copies columns and items by value, passes item changes on to a listener and finds an item by its
 * string in one column. Both Assign methods test the source's type at run time and hand a foreign
 * source to the base class. Update lets the base react first, so OnChange runs after it.
 */
#include "controls/dropdown/multicolumn/drop_down_columns.h"

namespace multicolumn {

TDropDownColumn::TDropDownColumn(TCollection* collection)
    : TCollectionItem(collection), FFont(std::make_unique<TFont>()) {}

void TDropDownColumn::Assign(TPersistent* Source) {
  auto* other = dynamic_cast<TDropDownColumn*>(Source);
  if (!other) {
    TCollectionItem::Assign(Source);
    return;
  }
  FHeader = other->FHeader;
  FWidth = other->FWidth;
  FAutoSize = other->FAutoSize;
  FAlignment = other->FAlignment;
  FColor = other->FColor;
  FColumnType = other->FColumnType;
  // The font's settings are copied into the column's own object, so two columns never share a
  // font.
  FFont->Assign(other->FFont.get());
  FWordwrap = other->FWordwrap;
  FEllipsis = other->FEllipsis;
}

void TNotifyingCollection::Update(TCollectionItem* item) {
  TOwnedCollection::Update(item);
  if (OnChange) OnChange(this);
}

TDropDownItem::TDropDownItem(TCollection* collection)
    : TCollectionItem(collection), FText(std::make_unique<TStringList>()) {}

void TDropDownItem::Assign(TPersistent* Source) {
  auto* other = dynamic_cast<TDropDownItem*>(Source);
  if (!other) {
    TCollectionItem::Assign(Source);
    return;
  }
  FImageIndex = other->FImageIndex;
  FText->Assign(other->FText.get());
}

int32_t TDropDownItems::IndexInColumn(int32_t Column, const String& Value) const {
  // HasColumn is asked first because ColumnText answers an empty string for a missing column,
  // which would match an empty Value.
  for (int32_t i = 0; i < Count(); ++i)
    if (Items(i)->HasColumn(Column) && Items(i)->ColumnText(Column) == Value) return i;
  return -1;
}

}  // namespace multicolumn
