/*
 * Tells the box collection's OnChange, with the box as sender, when a box takes a different
 * colour. Assign goes through SetColor, so copying a box reports a new colour too.
 */
#include "controls/dropdown/colorselector/color_box_item.h"

void TColorBoxItem::SetColor(TColor value) {
  if (value == FColor) return;
  FColor = value;
  auto* items = dynamic_cast<TColorBoxItems*>(Collection());
  if (items && items->OnChange) items->OnChange(this);
}

void TColorBoxItem::Assign(TPersistent* source) {
  auto* item = dynamic_cast<TColorBoxItem*>(source);
  if (!item) return TCollectionItem::Assign(source);
  SetColor(item->FColor);
  FEnabled = item->FEnabled;
}

TColorBoxItems::TColorBoxItems(TPersistent* AOwner)
    : TCollectionOf(&CreateCollectionItem<TColorBoxItem>), FMyOwner(AOwner) {}
