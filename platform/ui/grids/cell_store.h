#pragma once
// The text and object table behind a string grid. Cells are addressed by any
// non-negative column and row, independent of the grid's counts: content
// written beyond the visible counts stays until it is overwritten, and a count
// that shrinks and grows again finds it there.
//
// Storage is sparse and compact. Each column keeps blocks of consecutive rows;
// a block exists only once a cell in it was written. A block holds the texts of
// its rows packed in one character buffer (offset and length per row; one byte
// a character while all are below 256), so a filled cell costs eight bytes
// plus its characters and no allocation of its own; the objects of a block get
// their array only when one is set. Moving a row moves an entry of a row map
// (logical to stored row), not the cells, so deleting a row near the top of a
// million rows costs a shift of integers.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/rtl/object.h"
#include "platform/rtl/strings.h"

class TGridCellStore {
 public:
  TGridCellStore();
  ~TGridCellStore();
  TGridCellStore(const TGridCellStore&) = delete;
  TGridCellStore& operator=(const TGridCellStore&) = delete;

  String Text(int32_t col, int32_t row) const;
  // Appends the text to out without a string of its own.
  void AppendText(int32_t col, int32_t row, String& out) const;
  bool TextEmpty(int32_t col, int32_t row) const;
  void SetText(int32_t col, int32_t row, std::u16string_view text);
  TObject* Object(int32_t col, int32_t row) const;
  void SetObject(int32_t col, int32_t row, TObject* object);

  // Rotates the cells of every row so that column from lands at to and the
  // columns between shift by one towards from's old place (and the same for rows).
  void MoveColumn(int32_t from, int32_t to);
  void MoveRow(int32_t from, int32_t to);
  // Rotates the rows first .. last - 1 so that row middle becomes row first;
  // whole rows move as units (entries of the row map), not cell by cell.
  void RotateRows(int32_t first, int32_t middle, int32_t last);
  // Rows first .. first + sources.size() - 1 take the cells of the rows
  // listed in sources, which must name each of those rows once (the list
  // is taken, and used up, as the place the new order is worked out in).
  void PermuteRows(int32_t first, std::vector<int32_t> sources);
  // The listed rows (ascending, each once, below last) move in their order
  // to the end of rows 0 .. last - 1 and the rows between close up in
  // theirs; the list is used up as the room the listed rows wait in.
  void MoveRowsLast(std::vector<int32_t>& rows, int32_t last);
  // The other way round: the rows of 0 .. last - 1 move down in their order
  // so that the listed rows (ascending, each once, below last) are left to
  // the rows at the end, as many as are listed, which land there in any order.
  void OpenRows(const std::vector<int32_t>& rows, int32_t last);
  // Empties every cell of a row (texts and objects); the row's record ends.
  void ClearRow(int32_t row);
  // Empties the texts of the cells in columns col1 .. col2 of rows row1 ..
  // row2, row by row and in a row column by column; cells that hold nothing
  // are passed over. A cell's object leaves it when leaves(col, row, object)
  // says so and is then given to freed, once the cell no longer holds it;
  // other objects stay. Rows keep their records. The callbacks write no cells.
  void EmptyCells(int32_t col1, int32_t row1, int32_t col2, int32_t row2,
                  const std::function<bool(int32_t col, int32_t row, TObject* object)>& leaves,
                  const std::function<void(TObject* object)>& freed);

  // The record a row holds: a key that moves with the row's cells (MoveRow,
  // RotateRows, PermuteRows) and ends when the row is emptied. RowKey is 0
  // while the row has none; NeedRowKey gives the row a new key first.
  uint64_t RowKey(int32_t row) const;
  uint64_t NeedRowKey(int32_t row);
  // Puts a record back into a row (a row that was held elsewhere returns).
  void SetRowKey(int32_t row, uint64_t key);
  // The row that holds the record, -1 when no row does.
  int32_t RowOfKey(uint64_t key) const;
  // The same for columns: a column's key moves with its cells (MoveColumn)
  // and stays until it is set again. Keys of rows and columns never repeat.
  uint64_t ColumnKey(int32_t col) const;
  uint64_t NeedColumnKey(int32_t col);
  void SetColumnKey(int32_t col, uint64_t key);
  int32_t ColumnOfKey(uint64_t key) const;
  // Parking: a row's cells (texts, objects and record) leave the rows for a
  // handle and the row is left empty; the rows around it keep their places.
  // Column moves take parked cells along. Unparking puts the cells into a
  // row in place of that row's own, which are dropped (the caller has freed
  // its objects). A handle is valid until it is unparked or dropped.
  int32_t ParkRow(int32_t row);
  void UnparkRow(int32_t row, int32_t handle);
  // Empties parked cells and gives their handle up.
  void DropParked(int32_t handle);
  String ParkedText(int32_t col, int32_t handle) const { return StoredText(col, handle); }
  void AppendParkedText(int32_t col, int32_t handle, String& out) const;
  TObject* ParkedObject(int32_t col, int32_t handle) const;
  void SetParkedText(int32_t col, int32_t handle, std::u16string_view text);
  void SetParkedObject(int32_t col, int32_t handle, TObject* object);
  uint64_t ParkedRowKey(int32_t handle) const;
  // Gives parked cells a record when they hold none, as NeedRowKey a row.
  uint64_t NeedParkedRowKey(int32_t handle);
  // A new row key, for a row held outside the table (its cells copied out).
  uint64_t NewRowKey() { return ++FLastKey; }

  // Forgets every cell; parked handles end.
  void Clear();

  // One past the largest column and row ever written (0 when empty).
  int32_t ColumnExtent() const { return static_cast<int32_t>(FColumns.size()); }
  int32_t RowExtent() const { return std::max(FRowExtent - FAside, static_cast<int32_t>(FRowMap.size())); }
  // Bytes held for the cells (blocks, buffers, object arrays).
  size_t MemoryUsed() const;

 private:
  struct Block;
  struct Column {
    std::vector<std::unique_ptr<Block>> Blocks;
    uint64_t Key = 0;  // 0 = no record
  };
  // The stored row of a row; rows past the map are stored as themselves
  // after the stored rows set aside (parked or free). A row that lands past
  // the last stored row there comes out negative (the sum wraps): it holds
  // nothing and takes no write.
  int32_t Stored(int32_t row) const {
    return row < static_cast<int32_t>(FRowMap.size())
               ? FRowMap[static_cast<size_t>(row)]
               : static_cast<int32_t>(static_cast<uint32_t>(row) + static_cast<uint32_t>(FAside));
  }
  // The stored row a write goes to, -1 for a row that holds nothing: one
  // that lands past the last stored row, or on the last row number itself,
  // past which the extent (one past the last row written) could not be told.
  int32_t StoredForWrite(int32_t row) const {
    const int32_t stored = Stored(row);
    return stored == std::numeric_limits<int32_t>::max() ? -1 : stored;
  }
  String StoredText(int32_t col, int32_t stored) const;
  // An empty stored row no row uses: a freed one, or else the first past
  // the map, which only rows never written were stored in.
  int32_t FreshStoredRow();
  void EmptyStoredRow(int32_t stored);
  // Blocks by stored row.
  Block* FindBlock(int32_t col, int32_t row) const;
  Block& NeedBlock(int32_t col, int32_t row);
  // Raises the grid's index error for a column or row past the grid's room.
  static void CheckRoom(int32_t col, int32_t row);
  // Extends the row map to cover rows below count.
  void MapRows(int32_t count);
  // The look-up of RowOfKey, made again after rows moved or keys changed.
  void IndexRowKeys() const;

  std::vector<Column> FColumns;
  int32_t FRowExtent = 0;
  // The stored rows of the mapped rows: with those set aside, a permutation
  // of 0 .. size + FAside - 1. Empty until a row moves.
  std::vector<int32_t> FRowMap;
  int32_t FAside = 0;                // stored rows parked or free
  std::vector<int32_t> FFreeStored;  // emptied stored rows set aside for reuse
  std::vector<uint64_t> FRowKeys;  // by stored row; 0 = no record
  uint64_t FLastKey = 0;
  // Key -> row, for undoing thousands of changes in a large grid without a
  // walk over every row for each; empty and not built while out of date.
  mutable std::unordered_map<uint64_t, int32_t> FRowOfKey;
  mutable bool FRowOfKeyBuilt = false;
};
