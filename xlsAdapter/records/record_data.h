#pragma once
// TRecordData: the bytes of a record body. Most bodies are small (a cell's is
// 6 to 30 bytes, a formula's with a few references about 40), and a workbook
// holds one per record, so bodies up to InlineCapacity bytes live inside the
// object and only larger ones go to the heap. The interface is the part of a byte vector the engine uses.
// The object is 44 bytes aligned to 4, so that a record's id and kind tag and
// its body fill the record's first 56 bytes (a cell record takes 64): a heap
// body's address is kept in the inline bytes and its capacity at the start of
// its block, and the size's top bit tells where the body is.
#include <algorithm>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <span>
#include <stdexcept>
#include <vector>

class TRecordData {
 public:
  using value_type = uint8_t;
  using size_type = size_t;
  using difference_type = std::ptrdiff_t;
  using reference = uint8_t&;
  using const_reference = const uint8_t&;
  using pointer = uint8_t*;
  using const_pointer = const uint8_t*;
  using iterator = uint8_t*;
  using const_iterator = const uint8_t*;

  static constexpr size_t InlineCapacity = 40;

  TRecordData() noexcept {}
  explicit TRecordData(size_t count, uint8_t value = 0) { assign(count, value); }
  TRecordData(std::initializer_list<uint8_t> bytes) { assign(bytes.begin(), bytes.end()); }
  template <std::input_iterator It>
  TRecordData(It first, It last) {
    assign(first, last);
  }
  TRecordData(std::span<const uint8_t> bytes) { assign(bytes.begin(), bytes.end()); }
  TRecordData(const std::vector<uint8_t>& bytes) { assign(bytes.begin(), bytes.end()); }
  TRecordData(const TRecordData& other) { assign(other.begin(), other.end()); }
  // A body of count bytes whose contents are not set: for a caller that
  // overwrites every one of them (a body read from a file).
  static TRecordData ForOverwrite(size_t count) {
    TRecordData data;
    data.reserve(count);
    data.SetSize(count);
    return data;
  }
  TRecordData(TRecordData&& other) noexcept { Take(other); }
  ~TRecordData() { Release(); }

  TRecordData& operator=(const TRecordData& other) {
    if (this != &other) assign(other.begin(), other.end());
    return *this;
  }
  TRecordData& operator=(TRecordData&& other) noexcept {
    if (this != &other) {
      Release();
      Take(other);
    }
    return *this;
  }
  TRecordData& operator=(std::initializer_list<uint8_t> bytes) {
    assign(bytes.begin(), bytes.end());
    return *this;
  }

  size_t size() const { return FSize & SizeBits; }
  bool empty() const { return size() == 0; }
  size_t capacity() const { return IsInline() ? InlineCapacity : HeapCapacity(); }
  uint8_t* data() { return IsInline() ? FBytes : HeapBlock() + HeapHeader; }
  const uint8_t* data() const { return IsInline() ? FBytes : HeapBlock() + HeapHeader; }
  iterator begin() { return data(); }
  iterator end() { return data() + size(); }
  const_iterator begin() const { return data(); }
  const_iterator end() const { return data() + size(); }
  const_iterator cbegin() const { return begin(); }
  const_iterator cend() const { return end(); }
  uint8_t& operator[](size_t index) { return data()[index]; }
  const uint8_t& operator[](size_t index) const { return data()[index]; }
  uint8_t& front() { return data()[0]; }
  uint8_t& back() { return data()[size() - 1]; }
  const uint8_t& back() const { return data()[size() - 1]; }

  void reserve(size_t count) {
    if (count > capacity()) Grow(count);
  }
  void clear() { SetSize(0); }
  void resize(size_t count, uint8_t value = 0) {
    const size_t held = size();
    if (count > held) {
      reserve(count);
      std::memset(data() + held, value, count - held);
    }
    SetSize(count);
  }
  void push_back(uint8_t value) {
    const size_t held = size();
    if (held == capacity()) Grow(held + 1);
    data()[held] = value;
    SetSize(held + 1);
  }
  void assign(size_t count, uint8_t value) {
    clear();
    resize(count, value);
  }
  template <std::input_iterator It>
  void assign(It first, It last) {
    if (Overlaps(first, last)) {
      TRecordData copy(first, last);
      *this = std::move(copy);
      return;
    }
    clear();
    insert(end(), first, last);
  }

  iterator insert(const_iterator position, std::initializer_list<uint8_t> bytes) {
    return insert(position, bytes.begin(), bytes.end());
  }
  iterator insert(const_iterator position, uint8_t value) { return insert(position, size_t{1}, value); }
  iterator insert(const_iterator position, size_t count, uint8_t value) {
    const size_t at = OpenGap(position, count);
    std::memset(data() + at, value, count);
    return data() + at;
  }
  template <std::input_iterator It>
  iterator insert(const_iterator position, It first, It last) {
    if (Overlaps(first, last)) {
      const TRecordData copy(first, last);
      return insert(position, copy.begin(), copy.end());
    }
    if constexpr (std::forward_iterator<It>) {
      const size_t count = static_cast<size_t>(std::distance(first, last));
      const size_t at = OpenGap(position, count);
      std::copy(first, last, data() + at);
      return data() + at;
    } else {
      size_t at = static_cast<size_t>(position - begin());
      const size_t start = at;
      for (; first != last; ++first) insert(begin() + at++, static_cast<uint8_t>(*first));
      return data() + start;
    }
  }
  iterator erase(const_iterator first, const_iterator last) {
    const size_t at = static_cast<size_t>(first - begin());
    const size_t count = static_cast<size_t>(last - first);
    std::memmove(data() + at, data() + at + count, size() - at - count);
    SetSize(size() - count);
    return data() + at;
  }
  iterator erase(const_iterator position) { return erase(position, position + 1); }

  friend bool operator==(const TRecordData& a, const TRecordData& b) {
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size()) == 0);
  }
  friend std::strong_ordering operator<=>(const TRecordData& a, const TRecordData& b) {
    return std::lexicographical_compare_three_way(a.begin(), a.end(), b.begin(), b.end());
  }

 private:
  // The size's top bit marks a body on the heap; a heap block holds its
  // capacity, then the bytes.
  static constexpr uint32_t OnHeap = 0x80000000u;
  static constexpr uint32_t SizeBits = ~OnHeap;
  static constexpr size_t HeapHeader = sizeof(size_t);

  bool IsInline() const { return (FSize & OnHeap) == 0; }
  uint8_t* HeapBlock() const {
    uint8_t* block;
    std::memcpy(&block, FBytes, sizeof block);
    return block;
  }
  size_t HeapCapacity() const {
    size_t capacity;
    std::memcpy(&capacity, HeapBlock(), sizeof capacity);
    return capacity;
  }
  void SetSize(size_t count) { FSize = (FSize & OnHeap) | static_cast<uint32_t>(count); }
  // Whether a source range lies in this body's own storage, which growing or
  // shifting would move under it.
  template <class It>
  bool Overlaps(It first, It last) const {
    if constexpr (std::contiguous_iterator<It>) {
      if (first == last) return false;
      const auto* source = reinterpret_cast<const uint8_t*>(std::to_address(first));
      const std::less<const uint8_t*> before;
      return !before(source, data()) && before(source, data() + capacity());
    } else {
      return false;
    }
  }

  void Release() {
    if (!IsInline()) delete[] HeapBlock();
    FSize = 0;
  }
  void Take(TRecordData& other) noexcept {
    FSize = other.FSize;
    // The whole inline buffer, bytes or the heap block's address: a copy of
    // constant size needs no call.
    std::memcpy(FBytes, other.FBytes, InlineCapacity);
    other.FSize = 0;
  }
  void Grow(size_t needed) {
    const size_t grown = std::max<size_t>(needed, capacity() * 2);
    if (grown > SizeBits) throw std::length_error("record body too large");
    auto* block = new uint8_t[HeapHeader + grown];
    std::memcpy(block, &grown, sizeof grown);
    const size_t held = size();
    if (held) std::memcpy(block + HeapHeader, data(), held);
    if (!IsInline()) delete[] HeapBlock();
    std::memcpy(FBytes, &block, sizeof block);
    FSize = OnHeap | static_cast<uint32_t>(held);
  }
  // Makes room for count bytes at position; answers the offset of the room.
  size_t OpenGap(const_iterator position, size_t count) {
    const size_t at = static_cast<size_t>(position - begin());
    const size_t held = size();
    if (held + count > capacity()) Grow(held + count);
    std::memmove(data() + at + count, data() + at, held - at);
    SetSize(held + count);
    return at;
  }

  uint32_t FSize = 0;
  // The body, or the address of its heap block.
  uint8_t FBytes[InlineCapacity];
};

static_assert(alignof(TRecordData) == 4 && sizeof(TRecordData) == 4 + TRecordData::InlineCapacity);
