#pragma once
// TRecordData: the bytes of a record body. Most bodies are small (a cell's is
// 6 to 30 bytes, a formula's with a few references about 40), and a workbook
// holds one per record, so bodies up to InlineCapacity bytes live inside the
// object and only larger ones go to the heap. The interface is the part of a byte vector the engine uses.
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

  size_t size() const { return FSize; }
  bool empty() const { return FSize == 0; }
  size_t capacity() const { return IsInline() ? InlineCapacity : FCapacity; }
  uint8_t* data() { return IsInline() ? FInline : FHeap; }
  const uint8_t* data() const { return IsInline() ? FInline : FHeap; }
  iterator begin() { return data(); }
  iterator end() { return data() + FSize; }
  const_iterator begin() const { return data(); }
  const_iterator end() const { return data() + FSize; }
  const_iterator cbegin() const { return begin(); }
  const_iterator cend() const { return end(); }
  uint8_t& operator[](size_t index) { return data()[index]; }
  const uint8_t& operator[](size_t index) const { return data()[index]; }
  uint8_t& front() { return data()[0]; }
  uint8_t& back() { return data()[FSize - 1]; }
  const uint8_t& back() const { return data()[FSize - 1]; }

  void reserve(size_t count) {
    if (count > capacity()) Grow(count);
  }
  void clear() { FSize = 0; }
  void resize(size_t count, uint8_t value = 0) {
    if (count > FSize) {
      reserve(count);
      std::memset(data() + FSize, value, count - FSize);
    }
    FSize = count;
  }
  void push_back(uint8_t value) {
    if (FSize == capacity()) Grow(FSize + 1);
    data()[FSize++] = value;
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
    std::memmove(data() + at, data() + at + count, FSize - at - count);
    FSize -= count;
    return data() + at;
  }
  iterator erase(const_iterator position) { return erase(position, position + 1); }

  friend bool operator==(const TRecordData& a, const TRecordData& b) {
    return a.FSize == b.FSize && (a.FSize == 0 || std::memcmp(a.data(), b.data(), a.FSize) == 0);
  }
  friend std::strong_ordering operator<=>(const TRecordData& a, const TRecordData& b) {
    return std::lexicographical_compare_three_way(a.begin(), a.end(), b.begin(), b.end());
  }

 private:
  bool IsInline() const { return FCapacity == 0; }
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
    if (!IsInline()) delete[] FHeap;
    FCapacity = 0;
    FSize = 0;
  }
  void Take(TRecordData& other) noexcept {
    FSize = other.FSize;
    FCapacity = other.FCapacity;
    // The whole inline buffer: a copy of constant size needs no call.
    if (other.IsInline())
      std::memcpy(FInline, other.FInline, InlineCapacity);
    else
      FHeap = other.FHeap;
    other.FCapacity = 0;
    other.FSize = 0;
  }
  void Grow(size_t needed) {
    const size_t grown = std::max<size_t>(needed, capacity() * 2);
    auto* bytes = new uint8_t[grown];
    if (FSize) std::memcpy(bytes, data(), FSize);
    if (!IsInline()) delete[] FHeap;
    FHeap = bytes;
    FCapacity = static_cast<uint32_t>(grown);
  }
  // Makes room for count bytes at position; answers the offset of the room.
  size_t OpenGap(const_iterator position, size_t count) {
    const size_t at = static_cast<size_t>(position - begin());
    if (FSize + count > capacity()) Grow(FSize + count);
    std::memmove(data() + at + count, data() + at, FSize - at);
    FSize += count;
    return at;
  }

  uint32_t FSize = 0;
  uint32_t FCapacity = 0;  // 0 while the bytes are inline
  union {
    uint8_t FInline[InlineCapacity];
    uint8_t* FHeap;
  };
};
