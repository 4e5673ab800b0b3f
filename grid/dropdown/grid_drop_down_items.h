#pragma once
// The columns and items of the grid drop-down's list. They look and copy like
// the multi-column drop-down's columns and items but are classes of their
// own; the items collection makes its items through GetItemClass, so that a
// descendant may supply an item class of its own.
#include "controls/dropdown/multicolumn/drop_down_columns.h"

namespace griddropdown {

class TDropDownColumn : public multicolumn::TDropDownColumn {
 public:
  using multicolumn::TDropDownColumn::TDropDownColumn;
};

class TDropDownColumns : public TCollectionOf<TDropDownColumn, multicolumn::TNotifyingCollection> {
 public:
  explicit TDropDownColumns(TPersistent* owner) : TCollectionOf(owner, &CreateCollectionItem<TDropDownColumn>) {}
};

class TDropDownItem : public multicolumn::TDropDownItem {
 public:
  using multicolumn::TDropDownItem::TDropDownItem;
};

class TDropDownItems : public TCollectionOf<TDropDownItem, multicolumn::TNotifyingCollection> {
 public:
  explicit TDropDownItems(TPersistent* owner);
  // The class of the items Add and Insert make; this unit's item by default.
  virtual TCollectionItemClass GetItemClass() const;
};

}  // namespace griddropdown
