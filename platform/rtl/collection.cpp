/*
 * Maintains the two-way link between a collection and its items. Items join and leave through
 * SetCollection, which their constructor and destructor call, so creating an item adds it and
 * deleting one takes it out of the list. InsertItem and RemoveItem alter both sides of the link,
 * call Notify for the single item and then Changed. Update is held back while FUpdateCount is
 * above zero, and the outermost EndUpdate calls it once.
 */
#include "platform/rtl/collection.h"

#include <algorithm>
#include <functional>

#include "platform/rtl/exceptions.h"
#include "platform/rtl/messages.h"
#include "platform/rtl/scope_exit.h"

// TCollectionItem

TCollectionItem::TCollectionItem(TCollection* collection) { SetCollection(collection); }

TCollectionItem::~TCollectionItem() { SetCollection(nullptr); }

void TCollectionItem::SetCollection(TCollection* collection) {
  if (collection == FCollection) return;
  if (FCollection) FCollection->RemoveItem(this);
  if (collection) collection->InsertItem(this);
}

int32_t TCollectionItem::Index() const {
  if (!FCollection) return -1;
  const auto& items = FCollection->FItems;
  return static_cast<int32_t>(std::find(items.begin(), items.end(), this) - items.begin());
}

// The index is the final position, counted after the item has been taken out: moving A in A B C D
// to 2 leaves B C D, then gives B C A D.
void TCollectionItem::SetIndex(int32_t index) {
  const int32_t current = Index();
  if (current < 0 || index == current) return;
  FCollection->CheckIndex(index);
  auto& items = FCollection->FItems;
  items.erase(items.begin() + current);
  items.insert(items.begin() + index, this);
  Changed(true);
}

TPersistent* TCollectionItem::GetOwner() { return FCollection; }

void TCollectionItem::Changed(bool allItems) {
  if (FCollection && FCollection->FUpdateCount == 0) FCollection->Update(allItems ? nullptr : this);
}

// TCollection

TCollection::TCollection(TCollectionItemClass itemClass) : FItemClass(itemClass) {}

TCollection::~TCollection() {
  // Each deleted item removes itself through its destructor, which shrinks the list until the loop
  // ends.
  FUpdateCount = 1;  // no more updates for a collection going away
  while (!FItems.empty()) delete FItems.back();
}

void TCollection::CheckIndex(int32_t index) const {
  if (index < 0 || index >= Count()) throw EListError(Messages::SListIndexError, {index});
}

TCollectionItem* TCollection::Items(int32_t index) const {
  CheckIndex(index);
  return FItems[index];
}

void TCollection::SetItems(int32_t index, TCollectionItem* value) { Items(index)->Assign(value); }

TCollectionItem* TCollection::Add() { return FItemClass(this); }

TCollectionItem* TCollection::Insert(int32_t index) {
  // Checked before Add, so a bad index creates no item. Count itself is allowed and leaves the new
  // item at the end.
  if (index < 0 || index > Count()) throw EListError(Messages::SListIndexError, {index});
  TCollectionItem* item = Add();
  item->SetIndex(index);
  return item;
}

void TCollection::Delete(int32_t index) {
  TCollectionItem* item = Items(index);
  // The destructor then leads to RemoveItem, so cnDeleting comes before cnExtracting.
  Notify(item, cnDeleting);
  delete item;
}

void TCollection::DeleteWhere(const std::function<bool(TCollectionItem*)>& Doomed) {
  std::vector<TCollectionItem*> doomed;
  auto kept = std::stable_partition(FItems.begin(), FItems.end(), [&](TCollectionItem* item) { return !Doomed(item); });
  // Copied out first, because the erase below drops these pointers from the list.
  doomed.assign(kept, FItems.end());
  if (doomed.empty()) return;
  FItems.erase(kept, FItems.end());
  BeginUpdate();
  for (TCollectionItem* item : doomed) {
    Notify(item, cnDeleting);
    Notify(item, cnExtracting);
    // With the link cleared, the destructor skips RemoveItem, which would search for an item no
    // longer listed and notify twice.
    item->FCollection = nullptr;
    delete item;
  }
  EndUpdate();
}

void TCollection::Clear() {
  if (FItems.empty()) return;
  BeginUpdate();
  while (!FItems.empty()) Delete(Count() - 1);
  EndUpdate();
}

TCollectionItem* TCollection::FindItemID(int32_t id) const {
  for (TCollectionItem* item : FItems)
    if (item->FID == id) return item;
  return nullptr;
}

void TCollection::Assign(TPersistent* source) {
  auto* collection = dynamic_cast<TCollection*>(source);
  if (collection == nullptr) return TPersistent::Assign(source);
  if (collection == this) return;  // clearing first would lose the items
  BeginUpdate();
  // Closes the update even when an item's Assign throws.
  const TScopeExit endUpdate([this] { EndUpdate(); });
  Clear();
  for (TCollectionItem* item : collection->FItems) Add()->Assign(item);
}

void TCollection::BeginUpdate() { ++FUpdateCount; }

void TCollection::EndUpdate() {
  if (FUpdateCount > 0) --FUpdateCount;
  // Runs even if nothing changed inside the bracket, so closing the outermost one always leads to
  // an Update.
  Changed();
}

void TCollection::Update(TCollectionItem*) {}

void TCollection::Notify(TCollectionItem*, TCollectionNotification) {}

void TCollection::Changed() {
  if (FUpdateCount == 0) Update(nullptr);
}

// Runs inside the TCollectionItem constructor for new items, so a Notify or Update override sees
// an item whose derived part is not yet built.
void TCollection::InsertItem(TCollectionItem* item) {
  FItems.push_back(item);
  item->FCollection = this;
  // Numbers are not reused after deletions, and an item moving here from another collection gets a
  // new one.
  item->FID = FNextID++;
  Notify(item, cnAdded);
  Changed();
}

void TCollection::RemoveItem(TCollectionItem* item) {
  // Sent while the item is still linked and listed, so an override can read its Index.
  Notify(item, cnExtracting);
  // Searched from the end: items usually leave in reverse order of joining.
  FItems.erase(std::find(FItems.rbegin(), FItems.rend(), item).base() - 1);
  item->FCollection = nullptr;
  Changed();
}
