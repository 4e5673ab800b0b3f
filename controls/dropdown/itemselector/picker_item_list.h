#pragma once
// The item list of a picker and of its selector: a collection that says when
// the list itself changed (items joined, left or moved), so that indexes
// kept into it can be brought back inside.
#include "platform/rtl/collection.h"
#include "platform/rtl/object.h"

class TPickerItemList : public TCollection {
 public:
  using TCollection::TCollection;

  TNotifyEvent OnListChanged;

 protected:
  void Update(TCollectionItem* item) override {
    TCollection::Update(item);
    if (OnListChanged) OnListChanged(this);
  }
};
