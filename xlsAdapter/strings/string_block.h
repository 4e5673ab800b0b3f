#pragma once
// TStringBlock: the growable block of bytes the shared-string table keeps its
// entries in. It grows in place where the heap can (a large block is moved by
// remapping its pages rather than copied into new ones), so that a table
// built text by text touches about as much memory as it holds, where a byte
// vector would have touched every smaller block it outgrew as well.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <span>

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
  ~TStringBlock() { std::free(FBytes); }

  size_t size() const { return FSize; }
  uint8_t* data() { return FBytes; }
  const uint8_t* data() const { return FBytes; }
  uint8_t* begin() { return FBytes; }
  uint8_t* end() { return FBytes + FSize; }
  const uint8_t* begin() const { return FBytes; }
  const uint8_t* end() const { return FBytes + FSize; }
  uint8_t& operator[](size_t index) { return FBytes[index]; }
  const uint8_t& operator[](size_t index) const { return FBytes[index]; }

  void reserve(size_t count) {
    if (count > FCapacity) Reallocate(count);
  }
  // Shortens the block, or lengthens it with zero bytes.
  void resize(size_t count) {
    if (count > FSize) {
      Room(count - FSize);
      std::memset(FBytes + FSize, 0, count - FSize);
    }
    FSize = count;
  }
  void push_back(uint8_t value) {
    Room(1);
    FBytes[FSize++] = value;
  }
  void Append(std::span<const uint8_t> bytes) {
    if (bytes.empty()) return;
    Room(bytes.size());
    std::memcpy(FBytes + FSize, bytes.data(), bytes.size());
    FSize += bytes.size();
  }

 private:
  static constexpr size_t MinCapacity = 256;

  void Room(size_t more) {
    if (FCapacity - FSize < more) Reallocate(std::max(FSize + more, std::max(2 * FCapacity, MinCapacity)));
  }
  void Reallocate(size_t capacity) {
    void* bytes = std::realloc(FBytes, capacity);
    if (!bytes) throw std::bad_alloc();
    FBytes = static_cast<uint8_t*>(bytes);
    FCapacity = capacity;
  }

  uint8_t* FBytes = nullptr;
  size_t FSize = 0;
  size_t FCapacity = 0;
};
