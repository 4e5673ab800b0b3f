#pragma once
// TStringBlock: the growable block of bytes the shared-string table keeps its
// entries in. It doubles as it fills (see TGrowableBlock for where it lives),
// and only bytes asked to be zero are zeroed.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

#include "platform/rtl/growable_block.h"

class TStringBlock {
 public:
  TStringBlock() = default;
  TStringBlock(const TStringBlock& other) { Append(other); }
  TStringBlock& operator=(const TStringBlock& other) {
    if (this != &other) {
      FSize = 0;
      Append(other);
    }
    return *this;
  }

  size_t size() const { return FSize; }
  uint8_t* data() { return FBlock.Data(); }
  const uint8_t* data() const { return FBlock.Data(); }
  uint8_t* begin() { return FBlock.Data(); }
  uint8_t* end() { return FBlock.Data() + FSize; }
  const uint8_t* begin() const { return FBlock.Data(); }
  const uint8_t* end() const { return FBlock.Data() + FSize; }
  uint8_t& operator[](size_t index) { return FBlock.Data()[index]; }
  const uint8_t& operator[](size_t index) const { return FBlock.Data()[index]; }

  void reserve(size_t count) { FBlock.Reserve(count, FSize); }
  // Shortens the block, or lengthens it with zero bytes.
  void resize(size_t count) {
    if (count > FSize) {
      Room(count - FSize);
      std::memset(FBlock.Data() + FSize, 0, count - FSize);
    }
    FSize = count;
  }
  void push_back(uint8_t value) {
    Room(1);
    FBlock.Data()[FSize++] = value;
  }
  void Append(std::span<const uint8_t> bytes) {
    if (bytes.empty()) return;
    Room(bytes.size());
    std::memcpy(FBlock.Data() + FSize, bytes.data(), bytes.size());
    FSize += bytes.size();
  }

 private:
  static constexpr size_t MinCapacity = 256;

  void Room(size_t more) {
    if (const size_t held = FBlock.Capacity(); held - FSize < more)
      FBlock.Reserve(std::max(FSize + more, std::max(2 * held, MinCapacity)), FSize);
  }

  TGrowableBlock FBlock;
  size_t FSize = 0;
};
