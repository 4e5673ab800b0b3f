#pragma once
// `TGridItem`: one row taken out of the grid's cell area (a hidden row), kept
// in the grid's row store `TGridItems` until it is shown again. The item holds
// the row's texts over every storage column with their object slots (the
// cells' `TCellProperties`, which move with the row by reference), its height,
// its index and its level.
//
// The grid hands the row over parked: its cells stay in the grid's cell table
// under a handle (`TGridCellStore::ParkRow`), so hiding copies no text and
// column moves take the cells along. The texts become a string list of the
// item's own only when they are first asked for as one (`Items`), which most
// hidden rows never are.
//
// Idx is the row's real index (its index with every hidden row shown), for
// rows hidden one by one, by collapsing a node or by a filter level alike.
// Level is 0 for rows hidden one by one or by a node, and n for rows taken
// out by the n-th filter level, so that removing a filter level brings back
// only its own rows. UnderNode marks the rows that collapsing a node hid, so
// that expanding it brings back those rows and leaves the rows hidden by
// hand or by a filter around them hidden.
#include <compare>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/rtl/collection.h"
#include "platform/rtl/string_list.h"
#include "platform/ui/grids/cell_store.h"

class TGridItem : public TCollectionItem {
 public:
  explicit TGridItem(TCollection* Collection);
  ~TGridItem() override;

  int32_t Idx() const { return FIdx; }
  void SetIdx(int32_t Value);
  int32_t Height() const { return FHeight; }
  void SetHeight(int32_t Value) { FHeight = Value; }
  int32_t Level() const { return FLevel; }
  void SetLevel(int32_t Value) { FLevel = Value; }
  bool UnderNode() const { return FUnderNode; }
  void SetUnderNode(bool Value) { FUnderNode = Value; }
  // The record the row held in the cell area (0 for none); it goes back
  // with the row.
  uint64_t Record() const { return FRecord; }
  void SetRecord(uint64_t Value) { FRecord = Value; }
  // The row's texts with their object slots, one entry per storage column.
  TStringList* Items() const;
  // The item holds Value in place of its own texts and owns it from now on;
  // nullptr leaves it without texts.
  void SetItems(TStringList* Value);
  // The text of one column, read without turning the row into a list; empty
  // beyond the row's texts.
  String Text(int32_t Col) const;
  // The row's cells where they are (parked, or the item's own list), read
  // and written without turning a parked row into a list: the number of
  // columns, a column's object (nullptr beyond them), writes within them,
  // and room for at least Count columns (the new ones empty).
  int32_t ColumnCount() const;
  TObject* Object(int32_t Col) const;
  void SetText(int32_t Col, std::u16string_view Value);
  void SetObject(int32_t Col, TObject* Value);
  void EnsureColumns(int32_t Count);
  // The row's cells parked in the collection's cell table under Handle,
  // over Columns columns; the item gives up any texts of its own.
  void Park(int32_t Handle, int32_t Columns);
  bool IsParked() const { return FParked >= 0; }
  int32_t Parked() const { return FParked; }
  // The number of columns a parked row has; a column past them reads as empty.
  int32_t ParkedColumns() const { return FParkedColumns; }
  void SetParkedColumns(int32_t Value) { FParkedColumns = Value; }
  // Hands the handle over to whoever puts the cells back into a row; the
  // item is left without texts.
  int32_t ReleaseParked();

 private:
  TGridCellStore* Cells() const;

  int32_t FIdx = 0;
  int32_t FHeight = 0;
  int32_t FLevel = 0;
  bool FUnderNode = false;
  mutable int32_t FParked = -1;  // the handle of the parked cells, -1 for none
  int32_t FParkedColumns = 0;
  uint64_t FRecord = 0;
  mutable std::unique_ptr<TStringList> FItems;  // nullptr while the row is parked
};

// One hidden row as the grid hands it to the store: its real index, its
// filter level, its height, its cells parked in the cell table under
// Handle over Columns columns, and whether a node's collapse hid it.
struct THiddenRow {
  int32_t Idx = 0;
  int32_t Level = 0;
  int32_t Height = 0;
  int32_t Handle = -1;
  int32_t Columns = 0;
  bool UnderNode = false;
};

// The grid's hidden rows. Rows the grid hides are kept as compact records
// (index, parked handle and a shared {level, height, columns, node mark} entry: 10
// bytes a row) sorted by index; `TGridItem` objects exist only once a caller asks for the
// collection (`MakeItems`), and from then on every hidden row is an item, so
// that a caller that keeps the collection sees every row come and go. The
// grid's own roads reach a hidden row in either form by its place in index
// order (0 .. Rows() - 1).
//
// Beside the items the store keeps their indices sorted, so that the index
// conversions answer in logarithmic time what walking every item answers:
// how many items lie below a row, and whether a row is hidden. That index
// is rebuilt on the first question after any item came, went or changed
// its Idx.
class TGridItems : public TCollection {
 public:
  // Cells: the table that parked rows' cells stay in (nullptr: none are).
  explicit TGridItems(TGridCellStore* Cells = nullptr);
  ~TGridItems() override;
  TGridCellStore* Cells() const { return FCells; }

  TGridItem* Item(int32_t Index) const { return static_cast<TGridItem*>(Items(Index)); }
  TGridItem* AddItem() { return static_cast<TGridItem*>(Add()); }
  TGridItem* InsertItem(int32_t Index) { return static_cast<TGridItem*>(Insert(Index)); }
  // Turns compact records into items (in index order); from now on the
  // collection holds every hidden row.
  void MakeItems();
  // The first item standing for Idx (made an item first); nullptr when there is none.
  TGridItem* Find(int32_t Idx);
  // Whether an item stands for Idx.
  bool Holds(int32_t Idx) const;
  // The number of items whose Idx is below Idx (an index held twice counts twice).
  int32_t CountBelow(int32_t Idx) const;
  // The row at which the rows not held, counted from 0, first exceed Displ
  // (Displ itself without items, -1 for a negative Displ).
  int32_t NthFreeRow(int32_t Displ) const;
  // Marks the sorted index stale.
  void IndicesChanged() { FIndexValid = false; }

  // The hidden rows in either form, by place in index order (equal Idx:
  // store order).
  int32_t Rows() const { return Count() > 0 ? Count() : static_cast<int32_t>(FRecords.size()); }
  int32_t IdxAt(int32_t Place) const;
  int32_t LevelAt(int32_t Place) const;
  bool UnderNodeAt(int32_t Place) const;
  int32_t HeightAt(int32_t Place) const;
  // The item at Place; nullptr while the rows are compact records.
  TGridItem* ItemAt(int32_t Place) const;
  // The first place holding Idx, -1 for none.
  int32_t PlaceOf(int32_t Idx) const;
  // A row's cells, as `TGridItem` reads and writes them.
  int32_t ColumnsAt(int32_t Place) const;
  String TextAt(int32_t Place, int32_t Col) const;
  TObject* ObjectAt(int32_t Place, int32_t Col) const;
  void SetTextAt(int32_t Place, int32_t Col, std::u16string_view Value);
  void SetObjectAt(int32_t Place, int32_t Col, TObject* Value);
  void EnsureColumnsAt(int32_t Place, int32_t Count);
  // Parked rows only: the number of columns the parked cells count.
  void SetParkedColumnsAt(int32_t Place, int32_t Count);
  bool ParkedAt(int32_t Place) const;
  // Hands a parked row's handle over to whoever puts its cells back into a
  // row; the row stays in the store without cells until it is removed.
  int32_t ReleaseParkedAt(int32_t Place);
  // The record a row held in the cell area (0 for none), which goes back
  // with it; NeedRecordAt gives a row that has cells a record when it holds
  // none (0 for a row whose cells were handed over).
  uint64_t RecordAt(int32_t Place) const;
  uint64_t NeedRecordAt(int32_t Place);

  class TNewRows;
  // Rows that join the store together, gathered one by one (room for Room
  // of them) in the form the store will keep them in.
  TNewRows NewRows(size_t Room);
  // Takes rows in (ascending Idx, none held yet): as records while the
  // store has no items; otherwise as items, each inserted where the store
  // stays in index order (InOrder) or appended.
  void AddRows(TNewRows&& Rows, bool InOrder);
  void AddRows(const std::vector<THiddenRow>& Rows, bool InOrder);
  // Every row's Idx at once, by place; the order of the rows stays.
  void SetIdxAll(const std::vector<int32_t>& ByPlace);
  // Removes the rows at Places (ascending); parked cells still held go.
  void RemovePlaces(const std::vector<int32_t>& Places);

 protected:
  void Notify(TCollectionItem* Item, TCollectionNotification Action) override;

 private:
  // A hidden row kept without an item. Rows hidden together share their
  // level, height, column count and node mark: one entry of FShapes for them all, named
  // by the row's entry in FShapeOf. A store whose rows need more shapes than
  // those entries can name keeps its rows as items.
  struct TRecord {
    int32_t Idx;
    int32_t Handle;  // -1 once released
  };
  struct TShape {
    int32_t Level, Height, Columns;
    bool UnderNode;
    auto operator<=>(const TShape&) const = default;
  };
  using TShapeId = uint16_t;
  void BuildIndex() const;
  const std::vector<TGridItem*>& ItemsByIdx() const;
  // The entry of Shape, -1 when it is new and the table is full.
  int32_t ShapeOf(const TShape& Shape);
  const TShape& ShapeAt(int32_t Place) const;
  // Adds records (ascending Idx, none held yet) with their shapes.
  void MergeRecords(std::vector<TRecord>&& Records, std::vector<TShapeId>&& Shapes);

  TGridCellStore* FCells;
  std::vector<TRecord> FRecords;   // ascending Idx, each Idx once; empty while there are items
  std::vector<TShapeId> FShapeOf;  // beside FRecords
  std::vector<TShape> FShapes;
  std::map<TShape, int32_t> FShapeIndex;
  bool FItemsAsked = false;  // rows come in as items
  mutable bool FIndexValid = false;
  mutable std::vector<int32_t> FSorted;    // every Idx, ascending
  mutable std::vector<TGridItem*> FByIdx;  // the items in that order (equal Idx: store order)
  mutable std::vector<int32_t> FDistinct;  // every Idx once, ascending
};

// Rows on their way into a store, gathered as the records the store will
// keep while it keeps records and their shapes fit its table, and as the
// rows that came otherwise (the store then makes items of them). Nothing
// else may change the store while rows are gathered for it.
class TGridItems::TNewRows {
 public:
  // The next row (ascending Idx).
  void Add(const THiddenRow& Row);

 private:
  friend class TGridItems;
  TNewRows(TGridItems& Store, size_t Room, bool AsRecords);
  // The records gathered so far become rows: a row needs a shape the table
  // has no room for, and the store takes the rows as items.
  void RecordsToRows();

  TGridItems& FStore;
  bool FAsRecords;
  std::vector<TRecord> FRecords;
  std::vector<TShapeId> FShapeOf;  // beside FRecords
  std::vector<THiddenRow> FRows;
  // Rows hidden together mostly share one shape: the table is asked only
  // when a row's differs from the row's before.
  TShape FLastShape{};
  int32_t FLastShapeId = -1;
};
