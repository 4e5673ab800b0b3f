#include "grid/companions/grid_item.h"

#include <algorithm>
#include <cassert>
#include <utility>

TGridItem::TGridItem(TCollection* Collection) : TCollectionItem(nullptr) {
  // Joins only now, so that the collection sees a complete item.
  SetCollection(Collection);
}

// The store drops or hands over parked cells before an item leaves it.
TGridItem::~TGridItem() { assert(!IsParked()); }

TGridCellStore* TGridItem::Cells() const {
  auto* items = dynamic_cast<TGridItems*>(Collection());
  return items ? items->Cells() : nullptr;
}

void TGridItem::Park(int32_t Handle, int32_t Columns) {
  assert(Handle >= 0 && Cells());
  SetItems(nullptr);
  FParked = Handle;
  FParkedColumns = Columns;
}

int32_t TGridItem::ReleaseParked() {
  FItems.reset();
  return std::exchange(FParked, -1);
}

void TGridItem::SetIdx(int32_t Value) {
  if (Value == FIdx) return;
  FIdx = Value;
  if (auto* items = dynamic_cast<TGridItems*>(Collection())) items->IndicesChanged();
}

TStringList* TGridItem::Items() const {
  if (!FItems) {
    FItems = std::make_unique<TStringList>();
    if (IsParked()) {
      TGridCellStore* cells = Cells();
      FItems->SetCapacity(FParkedColumns);
      for (int32_t c = 0; c < FParkedColumns; ++c)
        FItems->AddMoved(cells->ParkedText(c, FParked), cells->ParkedObject(c, FParked));
      // The list owns the objects from now on: the parked cells go.
      cells->DropParked(std::exchange(FParked, -1));
    }
  }
  return FItems.get();
}

String TGridItem::Text(int32_t Col) const {
  if (IsParked()) return Col >= 0 && Col < FParkedColumns ? Cells()->ParkedText(Col, FParked) : String();
  return FItems && Col >= 0 && Col < FItems->Count() ? FItems->Strings(Col) : String();
}

int32_t TGridItem::ColumnCount() const {
  if (IsParked()) return FParkedColumns;
  return FItems ? FItems->Count() : 0;
}

TObject* TGridItem::Object(int32_t Col) const {
  if (Col < 0 || Col >= ColumnCount()) return nullptr;
  return IsParked() ? Cells()->ParkedObject(Col, FParked) : FItems->Objects(Col);
}

void TGridItem::SetText(int32_t Col, std::u16string_view Value) {
  assert(Col >= 0 && Col < ColumnCount());
  if (IsParked())
    Cells()->SetParkedText(Col, FParked, Value);
  else
    FItems->SetStrings(Col, String(Value));
}

void TGridItem::SetObject(int32_t Col, TObject* Value) {
  assert(Col >= 0 && Col < ColumnCount());
  if (IsParked())
    Cells()->SetParkedObject(Col, FParked, Value);
  else
    FItems->SetObjects(Col, Value);
}

void TGridItem::EnsureColumns(int32_t Count) {
  if (IsParked()) {
    // Cells past a parked row's columns are empty.
    FParkedColumns = std::max(FParkedColumns, Count);
    return;
  }
  TStringList* texts = Items();
  while (texts->Count() < Count) texts->Add(String());
}

void TGridItem::SetItems(TStringList* Value) {
  if (Value && Value == FItems.get()) return;
  if (IsParked()) Cells()->DropParked(std::exchange(FParked, -1));
  FItems.reset(Value);
}

TGridItems::TGridItems(TGridCellStore* Cells) : TCollection(&CreateCollectionItem<TGridItem>), FCells(Cells) {}

// The items go while the cell table they may have parked cells in is known.
TGridItems::~TGridItems() { Clear(); }

void TGridItems::Notify(TCollectionItem* Item, TCollectionNotification Action) {
  FIndexValid = false;
  // A parked row's cells stay in this store's table: an item that goes
  // drops them, an item taken out to live on takes them along as its list.
  // (An item that leaves while it is destroyed is no TGridItem any more, and
  // parked it cannot be.)
  if (auto* item = dynamic_cast<TGridItem*>(Item); item && item->IsParked()) {
    if (Action == cnDeleting) item->SetItems(nullptr);
    if (Action == cnExtracting) item->Items();
  }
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
