#include "grid/dropdown/grid_drop_down_items.h"

namespace griddropdown {

namespace {

// Asks the collection for its item class when the item is made, so that a
// descendant's GetItemClass is heard.
TCollectionItem* CreateItemOfCollectionClass(TCollection* collection) {
  return static_cast<TDropDownItems*>(collection)->GetItemClass()(collection);
}

}  // namespace

TDropDownItems::TDropDownItems(TPersistent* owner) : TCollectionOf(owner, &CreateItemOfCollectionClass) {}

TCollectionItemClass TDropDownItems::GetItemClass() const { return &CreateCollectionItem<TDropDownItem>; }

}  // namespace griddropdown
