#include "grid/companions/grid_item.h"

#include <algorithm>
#include <cassert>

TGridItem::TGridItem(TCollection* Collection) : TCollectionItem(nullptr) {
  // Joins only now, so that the collection sees a complete item.
  SetCollection(Collection);
}

TGridItem::~TGridItem() = default;

void TGridItem::SetIdx(int32_t Value) {
  if (Value == FIdx) return;
  FIdx = Value;
  if (auto* items = dynamic_cast<TGridItems*>(Collection())) items->IndicesChanged();
}

TStringList* TGridItem::Items() const {
  if (!FItems) {
    FItems = std::make_unique<TStringList>();
    FItems->SetCapacity(FPacked.Count());
    FPacked.ForEach(
        [this](int32_t, std::u16string_view text, TObject* object) { FItems->AddMoved(String(text), object); });
    FPacked.Clear();
  }
  return FItems.get();
}

String TGridItem::Text(int32_t Col) const {
  if (!FItems) return String(FPacked.Text(Col));
  return Col >= 0 && Col < FItems->Count() ? FItems->Strings(Col) : String();
}

void TGridItem::SetItems(TStringList* Value) {
  if (Value && Value == FItems.get()) return;
  FPacked.Clear();
  FItems.reset(Value);
}

TGridItems::TGridItems() : TCollection(&CreateCollectionItem<TGridItem>) {}

void TGridItems::Notify(TCollectionItem* Item, TCollectionNotification Action) {
  FIndexValid = false;
  TCollection::Notify(Item, Action);
}

void TGridItems::BuildIndex() const {
  if (FIndexValid) {
    // Every item that comes or goes marks the index stale: a valid one holds them all.
    assert(FByIdx.size() == static_cast<size_t>(Count()));
    return;
  }
  FByIdx.resize(static_cast<size_t>(Count()));
  for (int32_t i = 0; i < Count(); ++i) FByIdx[static_cast<size_t>(i)] = Item(i);
  std::stable_sort(FByIdx.begin(), FByIdx.end(), [](TGridItem* a, TGridItem* b) { return a->Idx() < b->Idx(); });
  FSorted.resize(FByIdx.size());
  std::transform(FByIdx.begin(), FByIdx.end(), FSorted.begin(), [](TGridItem* item) { return item->Idx(); });
  FDistinct = FSorted;
  FDistinct.erase(std::unique(FDistinct.begin(), FDistinct.end()), FDistinct.end());
  FIndexValid = true;
}

const std::vector<int32_t>& TGridItems::SortedIdx() const {
  BuildIndex();
  return FSorted;
}

const std::vector<TGridItem*>& TGridItems::ItemsByIdx() const {
  BuildIndex();
  return FByIdx;
}

TGridItem* TGridItems::Find(int32_t Idx) const {
  BuildIndex();
  const auto at = std::lower_bound(FSorted.begin(), FSorted.end(), Idx);
  return at != FSorted.end() && *at == Idx ? FByIdx[static_cast<size_t>(at - FSorted.begin())] : nullptr;
}

bool TGridItems::Holds(int32_t Idx) const {
  BuildIndex();
  return std::binary_search(FDistinct.begin(), FDistinct.end(), Idx);
}

int32_t TGridItems::CountBelow(int32_t Idx) const {
  BuildIndex();
  return static_cast<int32_t>(std::lower_bound(FSorted.begin(), FSorted.end(), Idx) - FSorted.begin());
}

int32_t TGridItems::NthFreeRow(int32_t Displ) const {
  if (Count() == 0) return Displ;
  if (Displ < 0) return -1;
  BuildIndex();
  // Below the i-th held row lie FDistinct[i] - i rows not held, a count that
  // never falls; the answer lies past every held row with at most Displ such rows.
  size_t lo = 0, hi = FDistinct.size();
  while (lo < hi) {
    const size_t mid = (lo + hi) / 2;
    if (int64_t(FDistinct[mid]) - int64_t(mid) <= Displ)
      lo = mid + 1;
    else
      hi = mid;
  }
  return Displ + static_cast<int32_t>(lo);
}
