#include "platform/ui/grids/cell_store.h"

#include <algorithm>
#include <utility>

namespace {
constexpr int32_t kBlockShift = 8;
constexpr int32_t kBlockRows = 1 << kBlockShift;
constexpr int32_t kBlockMask = kBlockRows - 1;
// A buffer is packed again once more than half of it (and at least this much)
// belongs to texts that were overwritten.
constexpr uint32_t kCompactThreshold = 4096;
}  // namespace

struct TGridCellStore::Block {
  std::u16string Chars;
  uint32_t Offset[kBlockRows] = {};
  uint32_t Length[kBlockRows] = {};
  uint32_t Garbage = 0;
  std::unique_ptr<TObject*[]> Objects;

  String Text(int32_t index) const { return Chars.substr(Offset[index], Length[index]); }

  void SetText(int32_t index, const String& text) {
    uint32_t length = static_cast<uint32_t>(text.size());
    uint32_t old = Length[index];
    if (length <= old) {
      std::copy(text.begin(), text.end(), Chars.begin() + Offset[index]);
      Garbage += old - length;
    } else {
      Garbage += old;
      // The first text sizes the buffer for a block of texts like it, so
      // filling a block row by row allocates once.
      if (Chars.capacity() < kBlockRows && Chars.empty()) Chars.reserve(kBlockRows * (length + 1));
      Offset[index] = static_cast<uint32_t>(Chars.size());
      Chars.append(text);
    }
    Length[index] = length;
    if (Garbage > kCompactThreshold && Garbage * 2 > Chars.size()) Compact();
  }

  void Compact() {
    std::u16string packed;
    packed.reserve(Chars.size() - Garbage);
    for (int32_t i = 0; i < kBlockRows; ++i) {
      uint32_t start = static_cast<uint32_t>(packed.size());
      packed.append(Chars, Offset[i], Length[i]);
      Offset[i] = start;
    }
    Chars = std::move(packed);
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

TGridCellStore::Block& TGridCellStore::NeedBlock(int32_t col, int32_t row) {
  if (col >= ColumnExtent()) FColumns.resize(static_cast<size_t>(col) + 1);
  auto& blocks = FColumns[col].Blocks;
  size_t index = static_cast<size_t>(row >> kBlockShift);
  if (index >= blocks.size()) blocks.resize(index + 1);
  if (!blocks[index]) blocks[index] = std::make_unique<Block>();
  FRowExtent = std::max(FRowExtent, row + 1);
  return *blocks[index];
}

String TGridCellStore::Text(int32_t col, int32_t row) const {
  const Block* block = FindBlock(col, row);
  return block ? block->Text(row & kBlockMask) : String();
}

bool TGridCellStore::TextEmpty(int32_t col, int32_t row) const {
  const Block* block = FindBlock(col, row);
  return !block || block->Length[row & kBlockMask] == 0;
}

void TGridCellStore::SetText(int32_t col, int32_t row, const String& text) {
  if (col < 0 || row < 0) return;
  if (text.empty() && TextEmpty(col, row)) return;
  NeedBlock(col, row).SetText(row & kBlockMask, text);
}

TObject* TGridCellStore::Object(int32_t col, int32_t row) const {
  const Block* block = FindBlock(col, row);
  return block && block->Objects ? block->Objects[row & kBlockMask] : nullptr;
}

void TGridCellStore::SetObject(int32_t col, int32_t row, TObject* object) {
  if (col < 0 || row < 0) return;
  if (!object && !Object(col, row)) return;
  Block& block = NeedBlock(col, row);
  if (!block.Objects) block.Objects = std::make_unique<TObject*[]>(kBlockRows);
  block.Objects[row & kBlockMask] = object;
}

void TGridCellStore::MoveColumn(int32_t from, int32_t to) {
  if (from == to || from < 0 || to < 0) return;
  if (from >= ColumnExtent() && to >= ColumnExtent()) return;  // only empty columns move
  int32_t needed = std::max(from, to) + 1;
  if (needed > ColumnExtent()) FColumns.resize(static_cast<size_t>(needed));
  auto first = FColumns.begin();
  if (from < to)
    std::rotate(first + from, first + from + 1, first + to + 1);
  else
    std::rotate(first + to, first + from, first + from + 1);
}

void TGridCellStore::SwapCells(int32_t col, int32_t rowA, int32_t rowB) {
  Block* a = FindBlock(col, rowA);
  Block* b = FindBlock(col, rowB);
  if (!a && !b) return;
  String textA = Text(col, rowA), textB = Text(col, rowB);
  TObject* objectA = Object(col, rowA);
  TObject* objectB = Object(col, rowB);
  SetText(col, rowA, textB);
  SetText(col, rowB, textA);
  SetObject(col, rowA, objectB);
  SetObject(col, rowB, objectA);
}

void TGridCellStore::MoveRow(int32_t from, int32_t to) {
  if (from == to || from < 0 || to < 0) return;
  int32_t step = from < to ? 1 : -1;
  for (int32_t col = 0; col < ColumnExtent(); ++col)
    for (int32_t row = from; row != to; row += step) SwapCells(col, row, row + step);
}

void TGridCellStore::Clear() {
  FColumns.clear();
  FRowExtent = 0;
}

size_t TGridCellStore::MemoryUsed() const {
  size_t bytes = FColumns.capacity() * sizeof(Column);
  for (const Column& column : FColumns) {
    bytes += column.Blocks.capacity() * sizeof(std::unique_ptr<Block>);
    for (const auto& block : column.Blocks) {
      if (!block) continue;
      bytes += sizeof(Block) + block->Chars.capacity() * sizeof(char16_t);
      if (block->Objects) bytes += kBlockRows * sizeof(TObject*);
    }
  }
  return bytes;
}
