#pragma once
// `TObjectList`: a list of objects that frees the items it loses (deleted,
// replaced, cleared or freed with the list) while OwnsObjects is set.
// Extract hands an item over without freeing it.
#include "platform/rtl/list.h"

class TObjectList : public TList {
 public:
  explicit TObjectList(bool ownsObjects = true) : FOwnsObjects(ownsObjects) {}
  ~TObjectList() override { Clear(); }

  bool OwnsObjects() const { return FOwnsObjects; }
  void SetOwnsObjects(bool value) { FOwnsObjects = value; }

  TObject* Items(int32_t index) const { return static_cast<TObject*>(TList::Items(index)); }
  void SetItems(int32_t index, TObject* item) { TList::SetItems(index, item); }
  TObject* First() const { return Items(0); }
  TObject* Last() const { return Items(Count() - 1); }
  int32_t Add(TObject* item) { return TList::Add(item); }
  void Insert(int32_t index, TObject* item) { TList::Insert(index, item); }
  int32_t Remove(TObject* item) { return TList::Remove(item); }
  TObject* Extract(TObject* item) { return static_cast<TObject*>(TList::Extract(item)); }
  int32_t IndexOf(TObject* item) const { return TList::IndexOf(item); }

 protected:
  void Notify(void* item, TListNotification action) override {
    if (FOwnsObjects && action == lnDeleted) delete static_cast<TObject*>(item);
  }

 private:
  bool FOwnsObjects;
};
