/*
 * Holds an item's values and tells its collection when a visible one changes. The writers of the
 * caption, colour and image index compare first, so writing an equal value fires nothing; a new
 * value goes through ReportChange to the collection's OnChange, with the item as sender.
 */
#include "controls/dropdown/itemselector/selector_item.h"

#include "platform/graphics/color_names.h"
#include "platform/rtl/streaming/property_table.h"

TSelectorItem::TSelectorItem(TCollection* collection)
    : TCollectionItem(collection), FImage(std::make_unique<TPicture>()) {}

TSelectorItem::~TSelectorItem() = default;

void TSelectorItem::ReportChange() {
  // An item in another kind of collection, or in none, changes silently.
  auto* items = dynamic_cast<TSelectorItems*>(Collection());
  if (items && items->OnChange) items->OnChange(this);
}

void TSelectorItem::SetCaption(const String& value) {
  if (value == FCaption) return;
  FCaption = value;
  ReportChange();
}

void TSelectorItem::SetColor(TColor value) {
  if (value == FColor) return;
  FColor = value;
  ReportChange();
}

void TSelectorItem::SetImageIndex(int32_t value) {
  if (value == FImageIndex) return;
  FImageIndex = value;
  ReportChange();
}

void TSelectorItem::Assign(TPersistent* source) {
  auto* item = dynamic_cast<TSelectorItem*>(source);
  if (!item) return TCollectionItem::Assign(source);
  // Up to three reports can fire here, all before the picture and hint are copied, so a handler
  // still sees the old ones.
  SetCaption(item->FCaption);
  SetColor(item->FColor);
  SetImageIndex(item->FImageIndex);
  FImage->Assign(item->FImage.get());
  FHint = item->FHint;
}

const TPropertyTable& TSelectorItem::PublishedProperties() const {
  using P = TPropertyOf<TSelectorItem>;
  using I = TSelectorItem;
  // Built on the first call and shared by all items. The defaults must match the initial values of
  // the fields.
  static const TPropertyTable table(
      TCollectionItem::PublishedProperties(),
      {P::Text(u"Caption", &I::Caption, &I::SetCaption),
       ColorProperty<I>(u"Color", &I::Color, &I::SetColor, {.Default = clNone}),
       P::Integer(u"ImageIndex", &I::ImageIndex, &I::SetImageIndex, {.Default = -1}),
       P::Object(u"Image", &I::Image, &I::SetImage), P::Text(u"Hint", &I::Hint, &I::SetHint)});
  return table;
}

TSelectorItems::TSelectorItems(TPersistent* AOwner)
    : TCollectionOf(&CreateCollectionItem<TSelectorItem>), FMyOwner(AOwner) {}
