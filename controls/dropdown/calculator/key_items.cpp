/*
 * Stores the keys of a pad and passes their changes on. A changed caption or caption colour, or a
 * whole copied key, is reported to the collection, whose Update raises OnChange for the owner.
 */
#include "controls/dropdown/calculator/key_items.h"

TButtonItem::TButtonItem(TCollection* collection) : TCollectionItem(collection), FImage(std::make_unique<TPicture>()) {}

TButtonItem::~TButtonItem() = default;

void TButtonItem::SetCaption(const String& value) {
  if (FCaption == value) return;
  FCaption = value;
  Changed(false);
}

void TButtonItem::SetCaptionColor(TColor value) {
  if (FCaptionColor == value) return;
  FCaptionColor = value;
  Changed(false);
}

// Reports nothing, so laying out the keys raises no OnChange.
void TButtonItem::SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) {
  FLeft = left, FTop = top, FWidth = width, FHeight = height;
}

void TButtonItem::Assign(TPersistent* source) {
  auto* other = dynamic_cast<TButtonItem*>(source);
  if (!other) {
    TCollectionItem::Assign(source);
    return;
  }
  // The fields are written directly instead of through the setters, so the copy is reported once,
  // at the end.
  FCaption = other->FCaption;
  FCaptionColor = other->FCaptionColor;
  FTag = other->FTag;
  FImageIndex = other->FImageIndex;
  FImage->Assign(other->FImage.get());
  FEnabled = other->FEnabled;
  FName = other->FName;
  Changed(false);
}

TButtonItems::TButtonItems(TPersistent* owner) : TCollectionOf(owner, &CreateCollectionItem<TButtonItem>) {}

void TButtonItems::Update(TCollectionItem* item) {
  TOwnedCollection::Update(item);
  if (OnChange) OnChange(this);
}
