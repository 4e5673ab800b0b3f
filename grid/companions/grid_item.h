#pragma once
// `TGridItem`: one hidden row kept in the grid's row-item collection until it
// is shown again. For now the record holds no row data of its own.
#include "platform/rtl/collection.h"

class TGridItem : public TCollectionItem {
 public:
  using TCollectionItem::TCollectionItem;
};
