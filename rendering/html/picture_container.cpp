/*
 * Keeps pictures in two owning stores, finds them by key and advances their animations. The cache
 * compares IDs exactly, while the container upper-cases both names first; both scan from index 0,
 * so the first of several duplicates wins. A returned picture still belongs to its store and must
 * not be deleted by the caller.
 */
#include "rendering/html/picture_container.h"

#include "platform/rtl/number_format.h"
#include "platform/rtl/streaming/property_table.h"
#include "platform/rtl/string_utils.h"

THTMLPicture* THTMLPictureCache::AddPicture() {
  auto* picture = new THTMLPicture();
  Add(picture);
  return picture;
}

THTMLPicture* THTMLPictureCache::FindPicture(const String& ID) const {
  for (int32_t i = 0; i < Count(); ++i)
    if (GetPicture(i)->ID() == ID) return GetPicture(i);
  return nullptr;
}

bool THTMLPictureCache::Animate() {
  bool changed = false;
  // Step() stands left of ||, so it runs for every picture even after one has reported a change.
  // With the operands swapped, short-circuiting would hold back the later pictures for that tick.
  for (int32_t i = 0; i < Count(); ++i) changed = GetPicture(i)->Step() || changed;
  return changed;
}

TPictureItem::TPictureItem(TCollection* Collection)
    : TCollectionItem(Collection), FPicture(std::make_unique<THTMLPicture>()) {}

TPictureItem::~TPictureItem() = default;

void TPictureItem::Assign(TPersistent* Source) {
  auto* item = dynamic_cast<TPictureItem*>(Source);
  // A null Source also fails the cast, so it takes the inherited path like a source of another
  // class.
  if (!item) return TCollectionItem::Assign(Source);
  FName = item->FName;
  FTag = item->FTag;
  // Copies into the picture this item already owns, so pointers handed out by Picture() stay
  // valid.
  FPicture->Assign(item->FPicture.get());
}

const TPropertyTable& TPictureItem::PublishedProperties() const {
  using P = TPropertyOf<TPictureItem>;
  using I = TPictureItem;
  // Built once, on the first call, and shared by all items. The default of 0 for Tag matches the
  // initial value of FTag.
  static const TPropertyTable table(
      TCollectionItem::PublishedProperties(),
      {P::Object(u"Picture", &I::Picture, &I::SetPicture), P::Text(u"Name", &I::Name, &I::SetName),
       P::Integer(u"Tag", &I::Tag, &I::SetTag, {.Default = 0})});
  return table;
}

TPictureCollection::TPictureCollection(TComponent* AOwner)
    : TOwnedCollection(AOwner, &CreateCollectionItem<TPictureItem>) {}

bool TPictureCollection::Animate() {
  bool changed = false;
  for (int32_t i = 0; i < Count(); ++i) changed = GetItem(i)->Picture()->Step() || changed;
  return changed;
}

TPictureContainer::TPictureContainer(TComponent* AOwner)
    : TComponent(AOwner), FItems(std::make_unique<TPictureCollection>(this)) {}

TPictureContainer::~TPictureContainer() = default;

String TPictureContainer::Version() const {
  constexpr uint32_t kVersion = 0x01000000;
  return IntToStr(int32_t(kVersion >> 24)) + u"." + IntToStr(int32_t((kVersion >> 16) & 0xFF)) + u"." +
         IntToStr(int32_t((kVersion >> 8) & 0xFF)) + u"." + IntToStr(int32_t(kVersion & 0xFF));
}

const TPropertyTable& TPictureContainer::PublishedProperties() const {
  using P = TPropertyOf<TPictureContainer>;
  using C = TPictureContainer;
  static const TPropertyTable table(
      TComponent::PublishedProperties(),
      {P::Object(u"Items", &C::Items, &C::SetItems), P::Text(u"Version", &C::Version, &C::SetVersion)});
  return table;
}

THTMLPicture* TPictureContainer::FindPicture(const String& s) {
  // An empty s matches the first item without a name.
  const String wanted = UpperCase(s);
  for (int32_t i = 0; i < FItems->Count(); ++i)
    if (UpperCase(FItems->GetItem(i)->Name()) == wanted) return FItems->GetItem(i)->Picture();
  return nullptr;
}
