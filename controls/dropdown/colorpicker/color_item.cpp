/*
 * Edits one listed colour: the caption and colour setters drop equal values and pass real changes
 * through ReportChange to the collection's OnChange. Assign goes through the same setters, so one
 * copy can report twice, while the enabled flag and hint are taken over silently.
 */
#include "controls/dropdown/colorpicker/color_item.h"

#include "platform/graphics/color_names.h"
#include "platform/rtl/streaming/property_table.h"

void TColorItem::ReportChange() {
  // The cast gives null for an item in no collection or in one of another type; nothing is
  // reported then.
  auto* items = dynamic_cast<TColorItems*>(Collection());
  if (items && items->OnChange) items->OnChange(this);
}

void TColorItem::SetCaption(const String& value) {
  if (value == FCaption) return;
  FCaption = value;
  ReportChange();
}

void TColorItem::SetColor(TColor value) {
  if (value == FColor) return;
  FColor = value;
  ReportChange();
}

void TColorItem::Assign(TPersistent* source) {
  auto* item = dynamic_cast<TColorItem*>(source);
  if (!item) return TCollectionItem::Assign(source);
  SetCaption(item->FCaption);
  SetColor(item->FColor);
  FEnabled = item->FEnabled;
  FHint = item->FHint;
}

const TPropertyTable& TColorItem::PublishedProperties() const {
  using P = TPropertyOf<TColorItem>;
  using I = TColorItem;
  static const TPropertyTable table(TCollectionItem::PublishedProperties(),
                                    {P::Text(u"Caption", &I::Caption, &I::SetCaption),
                                     ColorProperty<I>(u"Color", &I::Color, &I::SetColor, {.Default = clNone}),
                                     P::Text(u"Hint", &I::Hint, &I::SetHint)});
  return table;
}

TColorItems::TColorItems(TPersistent* AOwner) : TCollectionOf(&CreateCollectionItem<TColorItem>), FMyOwner(AOwner) {}
