#include "platform/ui/grids/cell_store.h"

#include <algorithm>
#include <bit>
#include <bitset>
#include <cassert>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/rtl/messages.h"
#include "platform/ui/grids/grid_types.h"

namespace {
constexpr int32_t kBlockShift = 8;
constexpr int32_t kBlockRows = 1 << kBlockShift;
constexpr int32_t kBlockMask = kBlockRows - 1;
// A buffer is packed again once more than half of it (and at least this much)
// belongs to texts that were overwritten.
constexpr uint32_t kCompactThreshold = 4096;
}  // namespace

// The objects of a block's rows: a few packed in the order of their rows,
// which a bit per row marks, and once there are many, one slot per row, so
// that a grid with an object in every tenth row does not pay for a whole
// array per block. A row's object is found from its bit and the count of
// rows marked before it, without a search: a row that holds none is known
// from its bit alone.
class TBlockObjects {
 public:
  TObject* Get(int32_t index) const {
    if (FSlots) return FSlots[index];
    return Held(index) ? FObjects[Before(index)] : nullptr;
  }
  void Set(int32_t index, TObject* object) {
    if (FSlots) {
      FSlots[index] = object;
      return;
    }
    const auto at = FObjects.begin() + static_cast<ptrdiff_t>(Before(index));
    if (Held(index)) {
      if (object) {
        *at = object;
      } else {
        FObjects.erase(at);
        Mark(index, -1);
      }
    } else if (object) {
      FObjects.insert(at, object);
      Mark(index, +1);
      if (FObjects.size() > kMostPacked) MakeSlots();
    }
  }
  size_t Bytes() const { return FSlots ? kBlockRows * sizeof(TObject*) : FObjects.capacity() * sizeof(TObject*); }

 private:
  static constexpr int32_t kWordBits = 64;
  static constexpr int32_t kWords = kBlockRows / kWordBits;
  // Beyond this many objects a block keeps a slot for each of its rows (at
  // most twice the room of the objects packed), so that setting one moves none.
  static constexpr size_t kMostPacked = kBlockRows / 2;

  bool Held(int32_t index) const { return (FHeld[index / kWordBits] >> (index % kWordBits)) & 1; }
  // The number of rows before index that hold an object: its object's place.
  size_t Before(int32_t index) const {
    const uint64_t below = (uint64_t(1) << (index % kWordBits)) - 1;
    return FHeldBefore[index / kWordBits] + static_cast<size_t>(std::popcount(FHeld[index / kWordBits] & below));
  }
  // Flips the row's bit; change is +1 for a row that gains an object, -1 for one that loses it.
  void Mark(int32_t index, int32_t change) {
    FHeld[index / kWordBits] ^= uint64_t(1) << (index % kWordBits);
    for (int32_t word = index / kWordBits + 1; word < kWords; ++word)
      FHeldBefore[word] = static_cast<uint8_t>(FHeldBefore[word] + change);
  }
  void MakeSlots() {
    FSlots = std::make_unique<TObject*[]>(kBlockRows);
    for (int32_t index = 0; index < kBlockRows; ++index)
      if (Held(index)) FSlots[index] = FObjects[Before(index)];
    std::vector<TObject*>().swap(FObjects);
  }

  static_assert(kBlockRows % kWordBits == 0 && kBlockRows - kWordBits < 256, "the rows before a word count in a byte");
  uint64_t FHeld[kWords] = {};       // a bit per row that holds an object
  // Rows that hold one in the words before, kept as rows gain and lose
  // objects: counting them at every look-up took a stream read a twentieth
  // more instructions (the count is a library call on the processors the
  // build targets).
  uint8_t FHeldBefore[kWords] = {};
  std::vector<TObject*> FObjects;    // in the order of their rows
  std::unique_ptr<TObject*[]> FSlots;
};

// A block keeps its texts as bytes while every character is below 256 (the
// usual case) and switches to UTF-16 for good at the first character above.
// An emptied row keeps the room of its last text (its Length, flagged in
// Emptied), so that a row emptied and filled again, as hidden rows are, is
// written back in place instead of growing the buffer.
struct TGridCellStore::Block {
  bool IsWide = false;
  std::string Narrow;
  std::u16string Wide;
  uint32_t Offset[kBlockRows] = {};
  uint32_t Length[kBlockRows] = {};
  std::bitset<kBlockRows> Emptied;
  uint32_t Garbage = 0;
  TBlockObjects Objects;

  // The length of the row's text (0 while emptied).
  uint32_t Used(int32_t index) const { return Emptied[index] ? 0 : Length[index]; }

  size_t Size() const { return IsWide ? Wide.size() : Narrow.size(); }
  size_t Bytes() const { return IsWide ? Wide.capacity() * sizeof(char16_t) : Narrow.capacity(); }

  String Text(int32_t index) const {
    String text;
    AppendText(index, text);
    return text;
  }

  void AppendText(int32_t index, String& out) const {
    const uint32_t length = Used(index);
    if (IsWide) {
      out.append(Wide, Offset[index], length);
      return;
    }
    const auto* bytes = reinterpret_cast<const unsigned char*>(Narrow.data()) + Offset[index];
    const size_t at = out.size();
    out.resize(at + length);
    std::copy(bytes, bytes + length, out.begin() + static_cast<ptrdiff_t>(at));
  }

  void Empty(int32_t index) {
    Objects.Set(index, nullptr);
    EmptyText(index);
  }

  void EmptyText(int32_t index) {
    if (Emptied[index] || Length[index] == 0) return;
    Garbage += Length[index];
    Emptied.set(index);
    if (Garbage > kCompactThreshold && Garbage * 2 > Size()) Compact();
  }

  void SetText(int32_t index, std::u16string_view text) {
    if (!IsWide && std::any_of(text.begin(), text.end(), [](char16_t c) { return c > 0xFF; })) Widen();
    if (IsWide)
      Store(Wide, index, text);
    else
      Store(Narrow, index, text);
    if (Garbage > kCompactThreshold && Garbage * 2 > Size()) Compact();
  }

  template <class Buffer>
  void Store(Buffer& buffer, int32_t index, std::u16string_view text) {
    using Char = typename Buffer::value_type;
    uint32_t length = static_cast<uint32_t>(text.size());
    uint32_t old = Length[index];
    // An emptied row's room already counts as garbage.
    const uint32_t counted = Emptied[index] ? old : 0;
    Emptied.reset(index);
    if (length <= old) {
      std::transform(text.begin(), text.end(), buffer.begin() + Offset[index],
                     [](char16_t c) { return static_cast<Char>(c); });
      Garbage = Garbage - counted + (old - length);
    } else {
      Garbage = Garbage - counted + old;
      // The first text sizes the buffer for a block of texts like it, so
      // filling a block row by row allocates once.
      if (buffer.empty() && buffer.capacity() < kBlockRows) buffer.reserve(kBlockRows * (length + 1));
      Offset[index] = static_cast<uint32_t>(buffer.size());
      for (char16_t c : text) buffer.push_back(static_cast<Char>(c));
    }
    Length[index] = length;
  }

  void Widen() {
    const auto* bytes = reinterpret_cast<const unsigned char*>(Narrow.data());
    Wide.assign(bytes, bytes + Narrow.size());
    std::string().swap(Narrow);
    IsWide = true;
  }

  template <class Buffer>
  void CompactBuffer(Buffer& buffer) {
    Buffer packed;
    packed.reserve(buffer.size() - Garbage);
    for (int32_t i = 0; i < kBlockRows; ++i) {
      uint32_t start = static_cast<uint32_t>(packed.size());
      Length[i] = Used(i);
      packed.append(buffer, Offset[i], Length[i]);
      Offset[i] = start;
    }
    Emptied.reset();
    buffer = std::move(packed);
  }

  void Compact() {
    if (IsWide)
      CompactBuffer(Wide);
    else
      CompactBuffer(Narrow);
    Garbage = 0;
  }
};

TGridCellStore::TGridCellStore() = default;
TGridCellStore::~TGridCellStore() = default;

TGridCellStore::Block* TGridCellStore::FindBlock(int32_t col, int32_t row) const {
  if (col < 0 || row < 0 || col >= ColumnExtent()) return nullptr;
  const auto& blocks = FColumns[col].Blocks;
  size_t index = static_cast<size_t>(row >> kBlockShift);
  return index < blocks.size() ? blocks[index].get() : nullptr;
}

void TGridCellStore::CheckRoom(int32_t col, int32_t row) {
  if (col >= kGridColumnRoom || row >= kGridRowRoom) throw EInvalidGridOperation(Messages::SGridIndexOutOfRange);
}

TGridCellStore::Block& TGridCellStore::NeedBlock(int32_t col, int32_t row) {
  assert(row >= 0 && row < std::numeric_limits<int32_t>::max());
  CheckRoom(col, row);
  if (col >= ColumnExtent()) FColumns.resize(static_cast<size_t>(col) + 1);
  auto& blocks = FColumns[col].Blocks;
  size_t index = static_cast<size_t>(row >> kBlockShift);
  if (index >= blocks.size()) blocks.resize(index + 1);
  if (!blocks[index]) blocks[index] = std::make_unique<Block>();
  FRowExtent = std::max(FRowExtent, row + 1);
  return *blocks[index];
}

String TGridCellStore::Text(int32_t col, int32_t row) const {
  if (row < 0) return String();
  return StoredText(col, Stored(row));
}

String TGridCellStore::StoredText(int32_t col, int32_t stored) const {
  const Block* block = FindBlock(col, stored);
  return block ? block->Text(stored & kBlockMask) : String();
}

void TGridCellStore::AppendText(int32_t col, int32_t row, String& out) const {
  if (row < 0) return;
  row = Stored(row);
  if (const Block* block = FindBlock(col, row)) block->AppendText(row & kBlockMask, out);
}

bool TGridCellStore::TextEmpty(int32_t col, int32_t row) const {
  if (row < 0) return true;
  row = Stored(row);
  const Block* block = FindBlock(col, row);
  return !block || block->Used(row & kBlockMask) == 0;
}

void TGridCellStore::SetText(int32_t col, int32_t row, std::u16string_view text) {
  if (col < 0 || row < 0) return;
  if (text.empty() && TextEmpty(col, row)) return;
  row = StoredForWrite(row);
  if (row < 0) return;
  NeedBlock(col, row).SetText(row & kBlockMask, text);
}

TObject* TGridCellStore::Object(int32_t col, int32_t row) const {
  if (row < 0) return nullptr;
  row = Stored(row);
  const Block* block = FindBlock(col, row);
  return block ? block->Objects.Get(row & kBlockMask) : nullptr;
}

void TGridCellStore::SetObject(int32_t col, int32_t row, TObject* object) {
  if (col < 0 || row < 0) return;
  if (!object && !Object(col, row)) return;
  row = StoredForWrite(row);
  if (row < 0) return;
  NeedBlock(col, row).Objects.Set(row & kBlockMask, object);
}

void TGridCellStore::MoveColumn(int32_t from, int32_t to) {
  if (from == to || from < 0 || to < 0) return;
  if (from >= ColumnExtent() && to >= ColumnExtent()) return;  // only empty columns move
  CheckRoom(std::max(from, to), 0);
  int32_t needed = std::max(from, to) + 1;
  if (needed > ColumnExtent()) FColumns.resize(static_cast<size_t>(needed));
  auto first = FColumns.begin();
  if (from < to)
    std::rotate(first + from, first + from + 1, first + to + 1);
  else
    std::rotate(first + to, first + from, first + from + 1);
}

void TGridCellStore::MoveRow(int32_t from, int32_t to) {
  if (from == to || from < 0 || to < 0) return;
  CheckRoom(0, std::max(from, to));
  MapRows(std::max(from, to) + 1);
  FRowOfKeyBuilt = false;
  auto first = FRowMap.begin();
  if (from < to)
    std::rotate(first + from, first + from + 1, first + to + 1);
  else
    std::rotate(first + to, first + from, first + from + 1);
}

void TGridCellStore::MapRows(int32_t count) {
  // Room for count rows in one step, growing at least twofold: a map that
  // grows a row at a time must not move every time.
  if (static_cast<size_t>(std::max(count, 0)) > FRowMap.capacity())
    FRowMap.reserve(std::max(static_cast<size_t>(count), 2 * FRowMap.capacity()));
  for (int32_t row = static_cast<int32_t>(FRowMap.size()); row < count; ++row) FRowMap.push_back(row + FAside);
}

void TGridCellStore::RotateRows(int32_t first, int32_t middle, int32_t last) {
  if (first < 0 || middle <= first || middle >= last) return;
  MapRows(last);
  FRowOfKeyBuilt = false;
  auto begin = FRowMap.begin();
  std::rotate(begin + first, begin + middle, begin + last);
}

void TGridCellStore::PermuteRows(int32_t first, std::vector<int32_t> sources) {
  if (first < 0 || sources.empty()) return;
  const int32_t last = first + static_cast<int32_t>(sources.size());
  MapRows(last);
  std::vector<bool> taken(sources.size());
  // Each source row becomes its stored row, read before the map changes.
  for (int32_t& source : sources) {
    // Anything but a permutation of the range would let two rows share cells: nothing moves.
    if (source < first || source >= last || taken[static_cast<size_t>(source - first)]) return;
    taken[static_cast<size_t>(source - first)] = true;
    source = FRowMap[static_cast<size_t>(source)];
  }
  std::copy(sources.begin(), sources.end(), FRowMap.begin() + first);
  FRowOfKeyBuilt = false;
}

void TGridCellStore::MoveRowsLast(std::vector<int32_t>& rows, int32_t last) {
  if (rows.empty()) return;
  assert(rows.front() >= 0 && rows.back() < last);
  assert(std::adjacent_find(rows.begin(), rows.end(), std::greater_equal<>()) == rows.end());
  MapRows(last);
  // A row is read before any row is written at its place (kept <= row).
  size_t next = 0;
  int32_t kept = 0;
  for (int32_t row = 0; row < last; ++row) {
    const int32_t stored = FRowMap[static_cast<size_t>(row)];
    if (next < rows.size() && rows[next] == row)
      rows[next++] = stored;
    else
      FRowMap[static_cast<size_t>(kept++)] = stored;
  }
  std::copy(rows.begin(), rows.end(), FRowMap.begin() + kept);
  FRowOfKeyBuilt = false;
}

void TGridCellStore::OpenRows(const std::vector<int32_t>& rows, int32_t last) {
  if (rows.empty()) return;
  assert(rows.front() >= 0 && rows.back() < last);
  assert(std::adjacent_find(rows.begin(), rows.end(), std::greater_equal<>()) == rows.end());
  MapRows(last);
  // From the bottom, the rows between row and from (exclusive) are always
  // rows from the end: a listed row keeps the one it holds, and a row that
  // moves down trades places with the one it lands on.
  size_t k = rows.size();
  for (int32_t row = last - 1, from = last - 1 - static_cast<int32_t>(k); k > 0; --row) {
    if (rows[k - 1] == row)
      --k;
    else
      std::swap(FRowMap[static_cast<size_t>(row)], FRowMap[static_cast<size_t>(from--)]);
  }
  FRowOfKeyBuilt = false;
}

void TGridCellStore::ClearRow(int32_t row) {
  if (row < 0) return;
  if (const int32_t stored = Stored(row); stored >= 0) EmptyStoredRow(stored);
}

void TGridCellStore::EmptyCells(int32_t col1, int32_t row1, int32_t col2, int32_t row2,
                                const std::function<bool(int32_t col, int32_t row, TObject* object)>& leaves,
                                const std::function<void(TObject* object)>& freed) {
  // Only cells before both extents were ever written.
  col2 = std::min(col2, ColumnExtent() - 1);
  row2 = std::min(row2, RowExtent() - 1);
  for (int32_t row = std::max(row1, 0); row <= row2; ++row) {
    const int32_t stored = Stored(row);
    const int32_t index = stored & kBlockMask;
    for (int32_t col = std::max(col1, 0); col <= col2; ++col) {
      Block* block = FindBlock(col, stored);
      if (!block) continue;
      if (TObject* object = block->Objects.Get(index); object && leaves(col, row, object)) {
        block->Objects.Set(index, nullptr);
        freed(object);
      }
      block->EmptyText(index);
    }
  }
}

void TGridCellStore::EmptyStoredRow(int32_t stored) {
  if (stored < static_cast<int32_t>(FRowKeys.size()) && FRowKeys[static_cast<size_t>(stored)] != 0) {
    FRowKeys[static_cast<size_t>(stored)] = 0;
    FRowOfKeyBuilt = false;
  }
  // No cell was ever written at or past the extent (the fresh rows hiding
  // leaves behind lie there): nothing to empty.
  if (stored >= FRowExtent) return;
  for (int32_t col = 0; col < ColumnExtent(); ++col)
    if (Block* block = FindBlock(col, stored)) block->Empty(stored & kBlockMask);
}

int32_t TGridCellStore::FreshStoredRow() {
  if (!FFreeStored.empty()) {
    const int32_t stored = FFreeStored.back();
    FFreeStored.pop_back();
    return stored;
  }
  // Every row past the map lies on a stored row never written, so moving
  // them all one stored row on frees the first.
  const int32_t written = std::max(FRowExtent, static_cast<int32_t>(FRowKeys.size()));
  MapRows(written - FAside);
  return static_cast<int32_t>(FRowMap.size()) + FAside++;
}

int32_t TGridCellStore::ParkRow(int32_t row) {
  assert(row >= 0);
  MapRows(row + 1);
  const int32_t parked = FRowMap[static_cast<size_t>(row)];
  const int32_t fresh = FreshStoredRow();
  FRowMap[static_cast<size_t>(row)] = fresh;
  FRowOfKeyBuilt = false;
  return parked;
}

void TGridCellStore::UnparkRow(int32_t row, int32_t handle) {
  assert(row >= 0 && handle >= 0);
  MapRows(row + 1);
  const int32_t dropped = std::exchange(FRowMap[static_cast<size_t>(row)], handle);
  EmptyStoredRow(dropped);
  FFreeStored.push_back(dropped);
  FRowOfKeyBuilt = false;
}

void TGridCellStore::DropParked(int32_t handle) {
  assert(handle >= 0);
  EmptyStoredRow(handle);
  FFreeStored.push_back(handle);
}

void TGridCellStore::AppendParkedText(int32_t col, int32_t handle, String& out) const {
  if (const Block* block = FindBlock(col, handle)) block->AppendText(handle & kBlockMask, out);
}

TObject* TGridCellStore::ParkedObject(int32_t col, int32_t handle) const {
  const Block* block = FindBlock(col, handle);
  return block ? block->Objects.Get(handle & kBlockMask) : nullptr;
}

void TGridCellStore::SetParkedText(int32_t col, int32_t handle, std::u16string_view text) {
  if (col < 0) return;
  const Block* block = FindBlock(col, handle);
  if (text.empty() && (!block || block->Used(handle & kBlockMask) == 0)) return;
  NeedBlock(col, handle).SetText(handle & kBlockMask, text);
}

void TGridCellStore::SetParkedObject(int32_t col, int32_t handle, TObject* object) {
  if (col < 0 || (!object && !ParkedObject(col, handle))) return;
  NeedBlock(col, handle).Objects.Set(handle & kBlockMask, object);
}

uint64_t TGridCellStore::ParkedRowKey(int32_t handle) const {
  return static_cast<size_t>(handle) < FRowKeys.size() ? FRowKeys[static_cast<size_t>(handle)] : 0;
}

uint64_t TGridCellStore::NeedParkedRowKey(int32_t handle) {
  assert(handle >= 0);
  if (const uint64_t key = ParkedRowKey(handle)) return key;
  const size_t stored = static_cast<size_t>(handle);
  if (stored >= FRowKeys.size()) FRowKeys.resize(stored + 1);
  // A parked row is no row of the table: the look-up by key stays as it is.
  FRowKeys[stored] = NewRowKey();
  return FRowKeys[stored];
}

uint64_t TGridCellStore::RowKey(int32_t row) const {
  if (row < 0) return 0;
  const size_t stored = static_cast<size_t>(Stored(row));
  return stored < FRowKeys.size() ? FRowKeys[stored] : 0;
}

uint64_t TGridCellStore::NeedRowKey(int32_t row) {
  if (row < 0) return 0;
  if (const uint64_t key = RowKey(row)) return key;
  SetRowKey(row, ++FLastKey);
  return FLastKey;
}

void TGridCellStore::SetRowKey(int32_t row, uint64_t key) {
  if (row < 0) return;
  const int32_t at = StoredForWrite(row);
  if (at < 0) return;
  CheckRoom(0, at);
  const size_t stored = static_cast<size_t>(at);
  if (stored >= FRowKeys.size()) {
    if (key == 0) return;
    FRowKeys.resize(stored + 1);
  }
  FRowKeys[stored] = key;
  FRowOfKeyBuilt = false;
}

int32_t TGridCellStore::RowOfKey(uint64_t key) const {
  if (key == 0) return -1;
  if (!FRowOfKeyBuilt) IndexRowKeys();
  const auto held = FRowOfKey.find(key);
  return held == FRowOfKey.end() ? -1 : held->second;
}

void TGridCellStore::IndexRowKeys() const {
  FRowOfKey.clear();
  const auto note = [this](size_t stored, size_t row) {
    if (stored < FRowKeys.size() && FRowKeys[stored] != 0)
      FRowOfKey.emplace(FRowKeys[stored], static_cast<int32_t>(row));
  };
  for (size_t row = 0; row < FRowMap.size(); ++row) note(static_cast<size_t>(FRowMap[row]), row);
  for (size_t stored = FRowMap.size() + static_cast<size_t>(FAside); stored < FRowKeys.size(); ++stored)
    note(stored, stored - static_cast<size_t>(FAside));
  FRowOfKeyBuilt = true;
}

uint64_t TGridCellStore::ColumnKey(int32_t col) const {
  return col >= 0 && col < ColumnExtent() ? FColumns[static_cast<size_t>(col)].Key : 0;
}

uint64_t TGridCellStore::NeedColumnKey(int32_t col) {
  if (col < 0) return 0;
  if (const uint64_t key = ColumnKey(col)) return key;
  SetColumnKey(col, ++FLastKey);
  return FLastKey;
}

void TGridCellStore::SetColumnKey(int32_t col, uint64_t key) {
  if (col < 0 || (key == 0 && col >= ColumnExtent())) return;
  CheckRoom(col, 0);
  if (col >= ColumnExtent()) FColumns.resize(static_cast<size_t>(col) + 1);
  FColumns[static_cast<size_t>(col)].Key = key;
}

int32_t TGridCellStore::ColumnOfKey(uint64_t key) const {
  if (key == 0) return -1;
  const auto held = std::find_if(FColumns.begin(), FColumns.end(), [key](const Column& c) { return c.Key == key; });
  return held == FColumns.end() ? -1 : static_cast<int32_t>(held - FColumns.begin());
}

void TGridCellStore::Clear() {
  FColumns.clear();
  FRowMap.clear();
  FAside = 0;
  FFreeStored.clear();
  FRowKeys.clear();
  FRowOfKeyBuilt = false;
  FRowExtent = 0;
}

size_t TGridCellStore::MemoryUsed() const {
  size_t bytes = FColumns.capacity() * sizeof(Column) +
                 (FRowMap.capacity() + FFreeStored.capacity()) * sizeof(int32_t) +
                 FRowKeys.capacity() * sizeof(uint64_t);
  for (const Column& column : FColumns) {
    bytes += column.Blocks.capacity() * sizeof(std::unique_ptr<Block>);
    for (const auto& block : column.Blocks) {
      if (!block) continue;
      bytes += sizeof(Block) + block->Bytes() + block->Objects.Bytes();
    }
  }
  return bytes;
}
