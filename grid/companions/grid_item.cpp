/*
 * Stores rows by grid index in one of two forms: compact records that share shapes, or full
 * TGridItem objects in the collection. The cells of a row may stay parked in the cell store's
 * table under a handle until a list is asked for. Rows start as records, and MakeItems turns them
 * into items for good once a caller needs objects. The methods that take a place, a row's position
 * in index order, serve both forms. For items that order comes from a sorted index, which is
 * rebuilt on demand after a change marks it stale.
 */
#include "grid/companions/grid_item.h"

#include <algorithm>
#include <cassert>
#include <functional>
#include <limits>
#include <numeric>
#include <utility>

TGridItem::TGridItem(TCollection* Collection) : TCollectionItem(nullptr) {
  // Joins only now, so that the collection sees a complete item.
  SetCollection(Collection);
}

// The store drops or hands over parked cells before an item leaves it.
TGridItem::~TGridItem() { assert(!IsParked()); }

// The result is null outside a TGridItems. The parked branches use it unchecked because Park
// demands a store and Notify ends the parking before an item leaves it.
TGridCellStore* TGridItem::Cells() const {
  auto* items = dynamic_cast<TGridItems*>(Collection());
  return items ? items->Cells() : nullptr;
}

void TGridItem::Park(int32_t Handle, int32_t Columns) {
  assert(Handle >= 0 && Cells());
  // This must come before FParked is set: it drops the cells the item held so far, and afterwards
  // it would drop the new ones.
  SetItems(nullptr);
  FParked = Handle;
  FParkedColumns = Columns;
}

// Hands the handle to the caller without dropping the cells, so the caller must now see to them.
// The result is -1 if nothing was parked.
int32_t TGridItem::ReleaseParked() {
  FItems.reset();
  return std::exchange(FParked, -1);
}

void TGridItem::SetIdx(int32_t Value) {
  if (Value == FIdx) return;
  FIdx = Value;
  if (auto* items = dynamic_cast<TGridItems*>(Collection())) items->IndicesChanged();
}

// Moves a parked row into a list on first use, although the method is const. Reading through Text
// or Object leaves the row parked. The item keeps ownership of the returned list.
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
  // Without a list ColumnCount is 0, so this check also guarantees that FItems exists below.
  if (Col < 0 || Col >= ColumnCount()) return nullptr;
  return IsParked() ? Cells()->ParkedObject(Col, FParked) : FItems->Objects(Col);
}

// Setting never widens a row: call EnsureColumns first when Col may lie beyond it.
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

// Only ever widens. A parked row going from 3 to 5 columns just changes its count, while a row
// that is not parked gets a list filled up with empty strings.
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
  // Without this test, reset would delete the very list it is asked to keep.
  if (Value && Value == FItems.get()) return;
  // The item holds its cells either parked or as a list, so taking a list, or null, first drops
  // the parked ones.
  if (IsParked()) Cells()->DropParked(std::exchange(FParked, -1));
  FItems.reset(Value);
}

TGridItems::TGridItems(TGridCellStore* Cells) : TCollection(&CreateCollectionItem<TGridItem>), FCells(Cells) {}

// The rows go while the cell table they may have parked cells in is known.
TGridItems::~TGridItems() {
  std::vector<int32_t> every(FRecords.size());
  std::iota(every.begin(), every.end(), 0);
  // This covers rows held as records. Once there are items the records are empty, nothing is
  // listed here, and Clear removes the items while Notify is still this class's override.
  RemovePlaces(every);
  Clear();
}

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
  // Items may share an index, and a stable sort keeps those in collection order. Indices 7, 2, 7
  // give FSorted 2, 7, 7 and FDistinct 2, 7.
  std::stable_sort(FByIdx.begin(), FByIdx.end(), [](TGridItem* a, TGridItem* b) { return a->Idx() < b->Idx(); });
  FSorted.resize(FByIdx.size());
  std::transform(FByIdx.begin(), FByIdx.end(), FSorted.begin(), [](TGridItem* item) { return item->Idx(); });
  FDistinct = FSorted;
  FDistinct.erase(std::unique(FDistinct.begin(), FDistinct.end()), FDistinct.end());
  FIndexValid = true;
}

// The reference shows the index as it is now; a caller that changes items while walking it should
// take a copy, as SetIdxAll does.
const std::vector<TGridItem*>& TGridItems::ItemsByIdx() const {
  BuildIndex();
  return FByIdx;
}

void TGridItems::MakeItems() {
  // Set even when the store is empty, so that rows added later arrive as items too.
  FItemsAsked = true;
  if (FRecords.empty()) return;
  assert(Count() == 0);
  // The records leave the members before the first item joins, because a Count above 0 makes the
  // other methods look at items alone. Appending in record order keeps each row at its place.
  const std::vector<TRecord> records = std::move(FRecords);
  const std::vector<TShapeId> shapes = std::move(FShapeOf);
  FRecords.clear();
  FShapeOf.clear();
  for (size_t k = 0; k < records.size(); ++k) {
    const TRecord& record = records[k];
    const TShape& shape = FShapes[shapes[k]];
    TGridItem* item = AddItem();
    item->SetIdx(record.Idx);
    item->SetLevel(shape.Level);
    item->SetUnderNode(shape.UnderNode);
    item->SetHeight(shape.Height);
    if (record.Handle >= 0) {
      item->SetRecord(FCells->ParkedRowKey(record.Handle));
      item->Park(record.Handle, shape.Columns);
    }
  }
  // The shapes can go only now, since the loop still refers to them.
  FShapes.clear();
  FShapeIndex.clear();
}

TGridItem* TGridItems::Find(int32_t Idx) {
  // Even a search that finds nothing turns the records into items; Holds answers the same question
  // without that.
  MakeItems();
  const int32_t place = PlaceOf(Idx);
  return place >= 0 ? ItemAt(place) : nullptr;
}

namespace {

// Distinct(i) is the i-th held index (ascending, each once), Size how many
// there are. Below the i-th held row lie Distinct(i) - i rows not held, a
// count that never falls; the answer lies past every held row with at most
// Displ such rows.
template <typename DistinctAt>
int32_t NthRowNotHeld(size_t Size, DistinctAt Distinct, int32_t Displ) {
  // With rows 2, 3, 7 held and Displ 4, the counts of free rows below them are 2, 2, 5. The search
  // stops at lo = 2, and the answer is 4 + 2 = 6, the fifth of the free rows 0, 1, 4, 5, 6.
  size_t lo = 0, hi = Size;
  while (lo < hi) {
    const size_t mid = (lo + hi) / 2;
    if (int64_t(Distinct(mid)) - int64_t(mid) <= Displ)
      lo = mid + 1;
    else
      hi = mid;
  }
  return Displ + static_cast<int32_t>(lo);
}

}  // namespace

bool TGridItems::Holds(int32_t Idx) const { return PlaceOf(Idx) >= 0; }

// For a held index this is also its place, the first one if several items share it.
int32_t TGridItems::CountBelow(int32_t Idx) const {
  if (Count() == 0)
    return static_cast<int32_t>(std::ranges::lower_bound(FRecords, Idx, {}, &TRecord::Idx) - FRecords.begin());
  BuildIndex();
  return static_cast<int32_t>(std::lower_bound(FSorted.begin(), FSorted.end(), Idx) - FSorted.begin());
}

int32_t TGridItems::NthFreeRow(int32_t Displ) const {
  // With nothing held each row is free, so Displ comes back as it is, even when negative.
  if (Rows() == 0) return Displ;
  if (Displ < 0) return -1;
  // Records hold each index once and can be searched directly; items may repeat one and need
  // FDistinct.
  if (Count() == 0)
    return NthRowNotHeld(
        FRecords.size(), [this](size_t i) { return FRecords[i].Idx; }, Displ);
  BuildIndex();
  return NthRowNotHeld(
      FDistinct.size(), [this](size_t i) { return FDistinct[i]; }, Displ);
}

int32_t TGridItems::PlaceOf(int32_t Idx) const {
  const int32_t place = CountBelow(Idx);
  return place < Rows() && IdxAt(place) == Idx ? place : -1;
}

int32_t TGridItems::IdxAt(int32_t Place) const {
  assert(Place >= 0 && Place < Rows());
  if (Count() == 0) return FRecords[static_cast<size_t>(Place)].Idx;
  BuildIndex();
  return FSorted[static_cast<size_t>(Place)];
}

TGridItem* TGridItems::ItemAt(int32_t Place) const {
  assert(Place >= 0 && Place < Rows());
  // Null tells that the rows are records, and the methods below branch on it.
  return Count() == 0 ? nullptr : ItemsByIdx()[static_cast<size_t>(Place)];
}

const TGridItems::TShape& TGridItems::ShapeAt(int32_t Place) const {
  return FShapes[FShapeOf[static_cast<size_t>(Place)]];
}

// Returns the id of an equal shape or adds a new one, and -1 when TShapeId has no number left. If
// its maximum were 255, the shape with id 255 would still be added and the next one refused.
int32_t TGridItems::ShapeOf(const TShape& Shape) {
  if (const auto at = FShapeIndex.find(Shape); at != FShapeIndex.end()) return at->second;
  if (FShapes.size() > std::numeric_limits<TShapeId>::max()) return -1;
  FShapes.push_back(Shape);
  return FShapeIndex[Shape] = static_cast<int32_t>(FShapes.size() - 1);
}

int32_t TGridItems::LevelAt(int32_t Place) const {
  if (TGridItem* item = ItemAt(Place)) return item->Level();
  return ShapeAt(Place).Level;
}

bool TGridItems::UnderNodeAt(int32_t Place) const {
  if (TGridItem* item = ItemAt(Place)) return item->UnderNode();
  return ShapeAt(Place).UnderNode;
}

int32_t TGridItems::HeightAt(int32_t Place) const {
  if (TGridItem* item = ItemAt(Place)) return item->Height();
  return ShapeAt(Place).Height;
}

bool TGridItems::ParkedAt(int32_t Place) const {
  if (TGridItem* item = ItemAt(Place)) return item->IsParked();
  return FRecords[static_cast<size_t>(Place)].Handle >= 0;
}

int32_t TGridItems::ColumnsAt(int32_t Place) const {
  if (TGridItem* item = ItemAt(Place)) return item->ColumnCount();
  // The shape keeps its column count after ReleaseParkedAt has taken the handle away, so only a
  // parked record may use it.
  return ParkedAt(Place) ? ShapeAt(Place).Columns : 0;
}

String TGridItems::TextAt(int32_t Place, int32_t Col) const {
  if (TGridItem* item = ItemAt(Place)) return item->Text(Col);
  // This check also keeps a row without a handle from reaching the cell store, since such a row
  // has 0 columns.
  if (Col < 0 || Col >= ColumnsAt(Place)) return String();
  return FCells->ParkedText(Col, FRecords[static_cast<size_t>(Place)].Handle);
}

TObject* TGridItems::ObjectAt(int32_t Place, int32_t Col) const {
  if (TGridItem* item = ItemAt(Place)) return item->Object(Col);
  if (Col < 0 || Col >= ColumnsAt(Place)) return nullptr;
  return FCells->ParkedObject(Col, FRecords[static_cast<size_t>(Place)].Handle);
}

void TGridItems::SetTextAt(int32_t Place, int32_t Col, std::u16string_view Value) {
  if (TGridItem* item = ItemAt(Place)) return item->SetText(Col, Value);
  assert(Col >= 0 && Col < ColumnsAt(Place));
  FCells->SetParkedText(Col, FRecords[static_cast<size_t>(Place)].Handle, Value);
}

void TGridItems::SetObjectAt(int32_t Place, int32_t Col, TObject* Value) {
  if (TGridItem* item = ItemAt(Place)) return item->SetObject(Col, Value);
  assert(Col >= 0 && Col < ColumnsAt(Place));
  FCells->SetParkedObject(Col, FRecords[static_cast<size_t>(Place)].Handle, Value);
}

void TGridItems::EnsureColumnsAt(int32_t Place, int32_t Count) {
  if (TGridItem* item = ItemAt(Place)) return item->EnsureColumns(Count);
  // Cells past a parked row's columns are empty.
  if (Count > ColumnsAt(Place)) SetParkedColumnsAt(Place, Count);
}

void TGridItems::SetParkedColumnsAt(int32_t Place, int32_t Count) {
  assert(ParkedAt(Place));
  if (!ItemAt(Place)) {
    // Works on a copy because other rows may share the shape; only this row's id is changed.
    TShape shape = ShapeAt(Place);
    shape.Columns = Count;
    if (const int32_t id = ShapeOf(shape); id >= 0) {
      FShapeOf[static_cast<size_t>(Place)] = static_cast<TShapeId>(id);
      return;
    }
    // Taken when the shape ids have run out: all rows become items, so ItemAt below finds one.
    MakeItems();  // at the same places
  }
  ItemAt(Place)->SetParkedColumns(Count);
}

int32_t TGridItems::ReleaseParkedAt(int32_t Place) {
  if (TGridItem* item = ItemAt(Place)) return item->ReleaseParked();
  // The row stays in the store without cells, and the handle passes to the caller.
  return std::exchange(FRecords[static_cast<size_t>(Place)].Handle, -1);
}

uint64_t TGridItems::RecordAt(int32_t Place) const {
  if (TGridItem* item = ItemAt(Place)) return item->Record();
  const int32_t handle = FRecords[static_cast<size_t>(Place)].Handle;
  return handle >= 0 ? FCells->ParkedRowKey(handle) : 0;
}

// An existing key is kept, and a new one is made only for a row with cells. A row without any
// still yields 0.
uint64_t TGridItems::NeedRecordAt(int32_t Place) {
  if (const uint64_t record = RecordAt(Place)) return record;
  TGridItem* item = ItemAt(Place);
  if (!item) {
    const int32_t handle = FRecords[static_cast<size_t>(Place)].Handle;
    return handle >= 0 ? FCells->NeedParkedRowKey(handle) : 0;
  }
  // An item's record goes back with its row, parked cells or not: both hold it.
  if (item->IsParked())
    item->SetRecord(FCells->NeedParkedRowKey(item->Parked()));
  else if (FCells && item->ColumnCount() > 0)
    item->SetRecord(FCells->NewRowKey());
  return item->Record();
}

TGridItems::TNewRows::TNewRows(TGridItems& Store, size_t Room, bool AsRecords) : FStore(Store), FAsRecords(AsRecords) {
  if (FAsRecords) {
    FRecords.reserve(Room);
    FShapeOf.reserve(Room);
  } else {
    FRows.reserve(Room);
  }
}

void TGridItems::TNewRows::Add(const THiddenRow& Row) {
  assert(FRecords.empty() || FRecords.back().Idx < Row.Idx);
  assert(FRows.empty() || FRows.back().Idx < Row.Idx);
  if (FAsRecords) {
    const TShape shape{Row.Level, Row.Height, Row.Columns, Row.UnderNode};
    // Neighbouring rows often have equal shapes, and remembering the last one saves the map lookup
    // for them.
    if (FLastShapeId < 0 || shape != FLastShape) FLastShapeId = FStore.ShapeOf(FLastShape = shape);
    if (FLastShapeId >= 0) {
      FRecords.push_back(TRecord{Row.Idx, Row.Handle});
      FShapeOf.push_back(static_cast<TShapeId>(FLastShapeId));
      return;
    }
    // With no shape id left, the whole batch changes to full rows, and this row follows as one
    // below.
    RecordsToRows();
  }
  FRows.push_back(Row);
}

void TGridItems::TNewRows::RecordsToRows() {
  // Keeps the room reserved at the start, so the rows still to come fit without another
  // allocation.
  FRows.reserve(FRecords.capacity());
  for (size_t k = 0; k < FRecords.size(); ++k) {
    const TShape& shape = FStore.FShapes[FShapeOf[k]];
    FRows.push_back(
        THiddenRow{FRecords[k].Idx, shape.Level, shape.Height, FRecords[k].Handle, shape.Columns, shape.UnderNode});
  }
  // Swapping with a temporary gives the memory back, which clear would not do.
  std::vector<TRecord>().swap(FRecords);
  std::vector<TShapeId>().swap(FShapeOf);
  FAsRecords = false;
}

// The form is fixed by the state of the store at this moment. A batch begun as records must be
// added before the store turns to items, as AddRows asserts.
TGridItems::TNewRows TGridItems::NewRows(size_t Room) { return TNewRows(*this, Room, Count() == 0 && !FItemsAsked); }

void TGridItems::AddRows(TNewRows&& Rows, bool InOrder) {
  assert(&Rows.FStore == this);
  if (Count() == 0 && !FItemsAsked) {
    if (Rows.FAsRecords) return MergeRecords(std::move(Rows.FRecords), std::move(Rows.FShapeOf));
    // The batch fell back to full rows, so the store changes its form to match.
    MakeItems();
  }
  // Rows gathered for a store that took items already came as rows.
  assert(!Rows.FAsRecords);
  for (const THiddenRow& row : Rows.FRows) {
    // InOrder puts the item before the first one with an equal or higher index; otherwise it goes
    // to the end of the collection, and only the sorted index gives the order.
    TGridItem* item = InOrder ? InsertItem(CountBelow(row.Idx)) : AddItem();
    item->SetIdx(row.Idx);
    item->SetLevel(row.Level);
    item->SetUnderNode(row.UnderNode);
    item->SetHeight(row.Height);
    // Rows that become items here must have parked cells, as Park asserts a valid handle.
    item->SetRecord(FCells->ParkedRowKey(row.Handle));
    item->Park(row.Handle, row.Columns);
  }
}

void TGridItems::AddRows(const std::vector<THiddenRow>& Rows, bool InOrder) {
  TNewRows rows = NewRows(Rows.size());
  for (const THiddenRow& row : Rows) rows.Add(row);
  AddRows(std::move(rows), InOrder);
}

void TGridItems::MergeRecords(std::vector<TRecord>&& Records, std::vector<TShapeId>&& Shapes) {
  assert(Records.size() == Shapes.size());
  if (FRecords.empty()) {
    // The new records are the store's as they are.
    FRecords = std::move(Records);
    FShapeOf = std::move(Shapes);
    return;
  }
  // One merge of two ascending runs into vectors of the exact size.
  std::vector<TRecord> records;
  std::vector<TShapeId> shapes;
  records.reserve(FRecords.size() + Records.size());
  shapes.reserve(records.capacity());
  size_t held = 0;
  for (size_t k = 0; k < Records.size(); ++k) {
    // Held rows with a lower index go first: 2, 5, 9 merged with 3, 7 gives 2, 3, 5, 7, 9. Each
    // shape id travels with its record, and no index may occur in both runs.
    for (; held < FRecords.size() && FRecords[held].Idx < Records[k].Idx; ++held) {
      records.push_back(FRecords[held]);
      shapes.push_back(FShapeOf[held]);
    }
    assert(held == FRecords.size() || FRecords[held].Idx != Records[k].Idx);
    records.push_back(Records[k]);
    shapes.push_back(Shapes[k]);
  }
  records.insert(records.end(), FRecords.begin() + static_cast<ptrdiff_t>(held), FRecords.end());
  shapes.insert(shapes.end(), FShapeOf.begin() + static_cast<ptrdiff_t>(held), FShapeOf.end());
  FRecords = std::move(records);
  FShapeOf = std::move(shapes);
}

// Renumbers the rows in place order. ByPlace has to ascend so that each row keeps its place, and
// for records strictly, as they hold no index twice.
void TGridItems::SetIdxAll(const std::vector<int32_t>& ByPlace) {
  assert(ByPlace.size() == static_cast<size_t>(Rows()));
  assert(std::ranges::is_sorted(ByPlace));
  if (Count() == 0) {
    for (size_t k = 0; k < FRecords.size(); ++k) FRecords[k].Idx = ByPlace[k];
    assert(std::ranges::adjacent_find(FRecords, std::greater_equal<>(), &TRecord::Idx) == FRecords.end());
    return;
  }
  // A copy, because each changed index marks the sorted one stale.
  const std::vector<TGridItem*> items = ItemsByIdx();
  for (size_t k = 0; k < items.size(); ++k) items[k]->SetIdx(ByPlace[k]);
}

// Places refer to the rows as they are before the call and must ascend without repeats: in the
// record loop a repeated place would never match again and would block those after it.
void TGridItems::RemovePlaces(const std::vector<int32_t>& Places) {
  assert(std::ranges::is_sorted(Places));
  if (Places.empty()) return;
  if (Count() > 0) {
    std::vector<TCollectionItem*> doomed;
    doomed.reserve(Places.size());
    // The pointers are collected before anything is deleted, since a deletion shifts the places
    // behind it.
    for (int32_t place : Places) doomed.push_back(ItemAt(place));
    // Sorted by address for the binary search; std::less orders unrelated pointers reliably, which
    // a plain < need not do.
    std::sort(doomed.begin(), doomed.end(), std::less<>());
    DeleteWhere([&doomed](TCollectionItem* item) {
      return std::binary_search(doomed.begin(), doomed.end(), item, std::less<>());
    });
    return;
  }
  size_t next = 0, kept = 0;
  for (size_t k = 0; k < FRecords.size(); ++k) {
    if (next < Places.size() && static_cast<size_t>(Places[next]) == k) {
      ++next;
      if (FRecords[k].Handle >= 0) FCells->DropParked(FRecords[k].Handle);
      continue;
    }
    // Closes the gaps in place: removing 1 and 3 from five records moves 0, 2, 4 to slots 0, 1, 2.
    // As kept never passes k, no record is overwritten before it has been read.
    FShapeOf[kept] = FShapeOf[k];
    FRecords[kept++] = FRecords[k];
  }
  FRecords.resize(kept);
  FShapeOf.resize(kept);
  if (FRecords.empty()) {
    FRecords.shrink_to_fit();
    FShapeOf.shrink_to_fit();
    // With no record left no shape id is in use, so numbering can start again from 0.
    FShapes.clear();
    FShapeIndex.clear();
  }
}
