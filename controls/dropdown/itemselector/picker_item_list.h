#pragma once
// The item list of a picker drop-down: a collection that tells its picker when
// items joined, left or moved, so that a pick past the end is let go.
#include <functional>

#include "platform/rtl/collection.h"

class TPickerItemList : public TCollection {
 public:
  using TCollection::TCollection;

  // After items joined, left or moved (not after one item's own change).
  std::function<void()> OnListChanged;

 protected:
  void Update(TCollectionItem* item) override {
    if (!item && OnListChanged) OnListChanged();
  }
};
