/*
 * Stores the picker's items and tells their collection when a caption or an image index changes.
 * Writers compare first and then call ReportChange, which finds the collection's OnChange. Changes
 * to the picture, hint or enabled state are not reported.
 */
#include "controls/dropdown/imagepicker/image_item.h"

#include "platform/rtl/streaming/property_table.h"

TImageItem::TImageItem(TCollection* collection) : TCollectionItem(collection), FImage(std::make_unique<TPicture>()) {}

TImageItem::~TImageItem() = default;

void TImageItem::ReportChange() {
  // The cast gives null for an item without a collection or in one of another type, and the change
  // then goes unreported.
  auto* items = dynamic_cast<TImageItems*>(Collection());
  if (items && items->OnChange) items->OnChange(this);
}

void TImageItem::SetCaption(const String& value) {
  if (value == FCaption) return;
  FCaption = value;
  ReportChange();
}

void TImageItem::SetImageIndex(int32_t value) {
  if (value == FImageIndex) return;
  FImageIndex = value;
  ReportChange();
}

void TImageItem::Assign(TPersistent* Source) {
  auto* item = dynamic_cast<TImageItem*>(Source);
  // Sources of another type are left to the base class.
  if (!item) return TCollectionItem::Assign(Source);
  // The writers can report up to two changes, and they do so before picture, enabled state and
  // hint are copied.
  SetCaption(item->FCaption);
  SetImageIndex(item->FImageIndex);
  FImage->Assign(item->FImage.get());
  FEnabled = item->FEnabled;
  FHint = item->FHint;
}

const TPropertyTable& TImageItem::PublishedProperties() const {
  using P = TPropertyOf<TImageItem>;
  using I = TImageItem;
  static const TPropertyTable table(
      TCollectionItem::PublishedProperties(),
      {P::Text(u"Caption", &I::Caption, &I::SetCaption),
       P::Integer(u"ImageIndex", &I::ImageIndex, &I::SetImageIndex, {.Default = -1}),
       P::Object(u"Image", &I::Image, &I::SetImage), P::Text(u"Hint", &I::Hint, &I::SetHint)});
  return table;
}

// The factory lets the collection create TImageItem objects itself, as Add() needs. The owner is
// only remembered for GetOwner and is not deleted here.
TImageItems::TImageItems(TPersistent* AOwner) : TCollectionOf(&CreateCollectionItem<TImageItem>), FOwner(AOwner) {}
