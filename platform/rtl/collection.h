#pragma once
// `TCollection` of `TCollectionItem`: a list of items of one item class that
// the collection creates and frees. Item changes reach the collection's
// virtual Update (nil item: everything changed) unless an update is open.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/rtl/persistent.h"

class TCollection;

class TCollectionItem : public TPersistent {
 public:
  // Joins collection (when not nil) at its end.
  explicit TCollectionItem(TCollection* collection);
  // Leaves the collection.
  ~TCollectionItem() override;

  TCollection* Collection() const { return FCollection; }
  // Moves the item into another collection (nil: none).
  void SetCollection(TCollection* collection);
  // The position in the collection, -1 without one.
  int32_t Index() const;
  // Moves the item within its collection; an index out of range raises EListError.
  virtual void SetIndex(int32_t index);
  // A number unique within the collection, kept when the item moves.
  int32_t ID() const { return FID; }
  virtual String DisplayName() const { return ClassName(); }
  TPersistent* GetOwner() override;

 protected:
  // Reports a change of this item (or of all items) to the collection.
  void Changed(bool allItems);

 private:
  friend class TCollection;
  TCollection* FCollection = nullptr;
  int32_t FID = 0;
};

// Creates an item of the collection's item class inside collection.
using TCollectionItemClass = TCollectionItem* (*)(TCollection* collection);

template <typename Item>
TCollectionItem* CreateCollectionItem(TCollection* collection) {
  return new Item(collection);
}

enum TCollectionNotification { cnAdded, cnExtracting, cnDeleting };

class TCollection : public TPersistent {
 public:
  explicit TCollection(TCollectionItemClass itemClass = &CreateCollectionItem<TCollectionItem>);
  ~TCollection() override;

  TCollectionItemClass ItemClass() const { return FItemClass; }
  int32_t Count() const { return static_cast<int32_t>(FItems.size()); }
  // Raises EListError for a bad index.
  TCollectionItem* Items(int32_t index) const;
  // Assigns value to the item at index.
  void SetItems(int32_t index, TCollectionItem* value);

  TCollectionItem* Add();
  TCollectionItem* Insert(int32_t index);
  void Delete(int32_t index);
  void Clear();
  // Frees every item Doomed answers true for, in one pass; the others keep their order.
  void DeleteWhere(const std::function<bool(TCollectionItem*)>& Doomed);
  TCollectionItem* FindItemID(int32_t id) const;

  // Clears and adds one item per source item, assigned from it (itself: nothing changes).
  void Assign(TPersistent* source) override;

  virtual void BeginUpdate();
  virtual void EndUpdate();
  int32_t UpdateCount() const { return FUpdateCount; }

 protected:
  // item (nil: every item) changed; called outside update brackets.
  virtual void Update(TCollectionItem* item);
  virtual void Notify(TCollectionItem* item, TCollectionNotification action);
  void Changed();

 private:
  friend class TCollectionItem;
  void InsertItem(TCollectionItem* item);
  void RemoveItem(TCollectionItem* item);
  void CheckIndex(int32_t index) const;

  TCollectionItemClass FItemClass;
  std::vector<TCollectionItem*> FItems;
  int32_t FUpdateCount = 0;
  int32_t FNextID = 0;
};

// A collection that reports an owner (for name paths and repaints).
class TOwnedCollection : public TCollection {
 public:
  TOwnedCollection(TPersistent* owner, TCollectionItemClass itemClass) : TCollection(itemClass), FOwner(owner) {}
  TPersistent* GetOwner() override { return FOwner; }

 private:
  TPersistent* FOwner;
};

// A collection whose items are all of one class: adding, inserting and
// reading give them as that class.
template <typename TItem, typename TBase = TCollection>
class TCollectionOf : public TBase {
 public:
  using TBase::TBase;
  TItem* Add() { return static_cast<TItem*>(TBase::Add()); }
  TItem* Insert(int32_t index) { return static_cast<TItem*>(TBase::Insert(index)); }
  TItem* Items(int32_t index) const { return static_cast<TItem*>(TBase::Items(index)); }
  void SetItems(int32_t index, TItem* value) { TBase::SetItems(index, value); }
};
