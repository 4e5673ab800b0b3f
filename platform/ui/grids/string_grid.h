#pragma once
// `TStringGrid`: a grid that stores a text and an object per cell. Cells can be
// read and written at any column and row, also beyond the counts; content
// survives shrinking a count and comes back when it grows again. A row or a
// column can be handled as a `TStrings` (Rows, Cols).
#include <cassert>
#include <functional>
#include <list>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/rtl/string_list.h"
#include "platform/ui/grids/cell_store.h"
#include "platform/ui/grids/custom_grid.h"

class TStringGrid;

// One row (or column) of a string grid as a list of ColCount (RowCount)
// strings with their objects. Strings cannot be inserted or deleted; Add fills
// the first empty cell; Assign copies as many strings as both lists have.
class TStringGridStrings : public TStrings {
 public:
  TStringGridStrings(TStringGrid* grid, bool isRow, int32_t index);
  int32_t Count() const override;
  int32_t AddObject(const String& s, TObject* object) override;
  void Insert(int32_t index, const String& s) override;
  void InsertObject(int32_t index, const String& s, TObject* object) override;
  void Delete(int32_t index) override;
  void Clear() override;
  void Assign(TPersistent* source) override;

 protected:
  String Get(int32_t index) const override;
  void Put(int32_t index, const String& s) override;
  TObject* GetObject(int32_t index) const override;
  void PutObject(int32_t index, TObject* object) override;
  void SetUpdateState(bool updating) override;

 private:
  int32_t Col(int32_t index) const { return FIsRow ? index : FIndex; }
  int32_t Row(int32_t index) const { return FIsRow ? FIndex : index; }

  TStringGrid* FGrid;
  bool FIsRow;
  int32_t FIndex;
};

// The row or column lists a grid handed out, by index, least recently asked
// for first.
class TStringGridViews {
 public:
  TStringGridStrings* View(TStringGrid* grid, bool isRow, int32_t index);

 private:
  static constexpr size_t kMaxViews = 4096;
  std::list<std::pair<int32_t, std::unique_ptr<TStringGridStrings>>> FViews;
  std::unordered_map<int32_t, decltype(FViews)::iterator> FByIndex;
};

class TStringGrid : public TCustomGrid {
 public:
  explicit TStringGrid(TComponent* AOwner);
  ~TStringGrid() override;

  String Cells(int32_t ACol, int32_t ARow) const { return FCells.Text(ACol, ARow); }
  void SetCells(int32_t ACol, int32_t ARow, std::u16string_view Value);
  TObject* Objects(int32_t ACol, int32_t ARow) const { return FCells.Object(ACol, ARow); }
  void SetObjects(int32_t ACol, int32_t ARow, TObject* Value);
  // A row (column) as a list. The grid keeps the lists it handed out, up to
  // a few thousand per direction; past that the least recently asked for go,
  // so a list stays valid while it is used, not for the grid's whole life.
  TStrings* Rows(int32_t Index) { return FRowViews.View(this, true, Index); }
  void SetRows(int32_t Index, TStrings* Value) { Rows(Index)->Assign(Value); }
  TStrings* Cols(int32_t Index) { return FColViews.View(this, false, Index); }
  void SetCols(int32_t Index, TStrings* Value) { Cols(Index)->Assign(Value); }

  // Whole-row moves of the cell table only (texts and objects; heights, the
  // current cell and the selection stay): rows First .. Last - 1 rotate so
  // that Middle becomes First; rows First .. take the rows listed in Sources
  // (each row of that range once); the listed Rows (ascending) move to the
  // end of rows 0 .. Last - 1, the rest closing up (the list is used up), or
  // the other way round, the rows at the end landing at Rows in any order.
  void RotateRowCells(int32_t First, int32_t Middle, int32_t Last) { FCells.RotateRows(First, Middle, Last); }
  void PermuteRowCells(int32_t First, std::vector<int32_t> Sources) { FCells.PermuteRows(First, std::move(Sources)); }
  void MoveRowCellsLast(std::vector<int32_t>& Rows, int32_t Last) { FCells.MoveRowsLast(Rows, Last); }
  void OpenRowCells(const std::vector<int32_t>& Rows, int32_t Last) { FCells.OpenRows(Rows, Last); }
  // The cells of column From move to To, the columns between shift by one;
  // widths, the current cell and events are the caller's.
  void MoveColumnCells(int32_t From, int32_t To) { FCells.MoveColumn(From, To); }
  // Empties the texts and objects of a row in every column without
  // repainting: for rows the grid no longer shows. The row's record ends.
  void EmptyRowCells(int32_t ARow) { FCells.ClearRow(ARow); }
  // Empties the texts of a range of cells, handing objects over as
  // TGridCellStore::EmptyCells does. Only between BeginUpdate and EndUpdate:
  // the cells are not repainted one by one.
  void EmptyCells(int32_t ACol1, int32_t ARow1, int32_t ACol2, int32_t ARow2,
                  const std::function<bool(int32_t ACol, int32_t ARow, TObject* Object)>& Leaves,
                  const std::function<void(TObject* Object)>& Freed) {
    assert(FUpdateCount > 0);
    FCells.EmptyCells(ACol1, ARow1, ACol2, ARow2, Leaves, Freed);
  }
  // Sets a row's cells (texts, objects and record) aside under a handle and
  // leaves the row empty; the cells stay in the table, where column moves
  // take them along, until they are put back into a row, whose own cells go.
  int32_t ParkRowCells(int32_t ARow) { return FCells.ParkRow(ARow); }
  void UnparkRowCells(int32_t ARow, int32_t Handle) { FCells.UnparkRow(ARow, Handle); }
  // The cell table, for reading and writing parked cells.
  TGridCellStore& ParkedCellTable() { return FCells; }
  // The record a row holds, known by a key that travels with the row's
  // cells through the whole-row moves above and ends when the row is
  // emptied: for finding a row again after rows moved. RowRecord gives the
  // row a key when it has none; RowOfRecord is -1 when no row holds it.
  uint64_t RowRecord(int32_t ARow) { return FCells.NeedRowKey(ARow); }
  uint64_t HeldRowRecord(int32_t ARow) const { return FCells.RowKey(ARow); }
  void SetRowRecord(int32_t ARow, uint64_t Key) { FCells.SetRowKey(ARow, Key); }
  int32_t RowOfRecord(uint64_t Key) const { return FCells.RowOfKey(Key); }
  // The same for a column: its key travels with the column's cells
  // (MoveColumnCells, the column moves) and stays until it is set again.
  uint64_t ColumnRecord(int32_t ACol) { return FCells.NeedColumnKey(ACol); }
  uint64_t HeldColumnRecord(int32_t ACol) const { return FCells.ColumnKey(ACol); }
  void SetColumnRecord(int32_t ACol, uint64_t Key) { FCells.SetColumnKey(ACol, Key); }
  int32_t ColumnOfRecord(uint64_t Key) const { return FCells.ColumnOfKey(Key); }

  // Between BeginUpdate and the last EndUpdate, writing cells does not repaint;
  // the last EndUpdate repaints the grid once. A descendant may add its own
  // window work around the count.
  virtual void BeginUpdate() { ++FUpdateCount; }
  virtual void EndUpdate();
  // The nesting of BeginUpdate.
  int32_t UpdateCount() const { return FUpdateCount; }
  // The cell table, for measuring it.
  const TGridCellStore& CellStore() const { return FCells; }

 protected:
  void ColumnMoved(int32_t FromIndex, int32_t ToIndex) override;
  void RowMoved(int32_t FromIndex, int32_t ToIndex) override;
  void DrawCell(int32_t ACol, int32_t ARow, TRect ARect, TGridDrawState AState) override;
  String GetEditText(int32_t ACol, int32_t ARow) override;
  void SetEditText(int32_t ACol, int32_t ARow, const String& Value) override;
  // Sets the nesting without repainting.
  void SetUpdateCount(int32_t Value) { FUpdateCount = Value; }
  // While set, a write to the in-place editor's cell leaves the editor's text
  // as it is (the editor's own write-back, or a write that is no change).
  bool EditUpdate() const { return FEditUpdate; }
  void SetEditUpdate(bool Value) { FEditUpdate = Value; }

 private:
  void CellChanged(int32_t ACol, int32_t ARow);

  TGridCellStore FCells;
  TStringGridViews FRowViews, FColViews;
  int32_t FUpdateCount = 0;
  bool FEditUpdate = false;
};
