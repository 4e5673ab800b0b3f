/*
 * Implements the items behind the detail drop-down and the collection that owns them. The caption
 * and image index writers compare first and then report through ReportChange to the collection's
 * OnChange, while the picture and notes are stored without a report.
 */
#include "controls/dropdown/detail/detail_item.h"

#include "platform/rtl/streaming/property_table.h"

TDetailItem::TDetailItem(TCollection* collection) : TCollectionItem(collection), FImage(std::make_unique<TPicture>()) {}

TDetailItem::~TDetailItem() = default;

// An item without a collection, or in one of another type, reports to nobody: the cast of either
// gives null. An unset OnChange is skipped too.
void TDetailItem::ReportChange() {
  auto* items = dynamic_cast<TDetailItems*>(Collection());
  if (items && items->OnChange) items->OnChange(this);
}

void TDetailItem::SetCaption(const String& value) {
  if (value == FCaption) return;
  FCaption = value;
  ReportChange();
}

void TDetailItem::SetImageIndex(int32_t value) {
  if (value == FImageIndex) return;
  FImageIndex = value;
  ReportChange();
}

void TDetailItem::Assign(TPersistent* Source) {
  auto* item = dynamic_cast<TDetailItem*>(Source);
  if (!item) return TCollectionItem::Assign(Source);
  // Each writer reports on its own, so a source differing in caption and index fires OnChange
  // twice, both times before the picture and the notes are copied.
  SetCaption(item->FCaption);
  SetImageIndex(item->FImageIndex);
  FImage->Assign(item->FImage.get());
  // The notes are what an item tells beyond its caption: a copy without them
  // would lose them, e.g. when one drop-down's items are written into another.
  FNotes = item->FNotes;
}

const TPropertyTable& TDetailItem::PublishedProperties() const {
  using P = TPropertyOf<TDetailItem>;
  using I = TDetailItem;
  static const TPropertyTable table(
      TCollectionItem::PublishedProperties(),
      {P::Text(u"Caption", &I::Caption, &I::SetCaption),
       P::Integer(u"ImageIndex", &I::ImageIndex, &I::SetImageIndex, {.Default = -1}),
       P::Object(u"Image", &I::Image, &I::SetImage), P::Text(u"Notes", &I::Notes, &I::SetNotes)});
  return table;
}

TDetailItems::TDetailItems(TPersistent* AOwner) : TCollectionOf(&CreateCollectionItem<TDetailItem>), FOwner(AOwner) {}

int32_t TDetailItems::IndexOf(const String& AValue) const {
  for (int32_t i = 0; i < Count(); ++i)
    if (Items(i)->Caption() == AValue) return i;
  return -1;
}
