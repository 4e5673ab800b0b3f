#pragma once
// TSharedStringIndex: entry offsets of the shared-string table by the hash of
// their string bytes, in one array probed linearly (no allocation per entry).
// It holds each distinct string once; the caller compares the bytes.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/rtl/growable_block.h"

class TSharedStringIndex {
 public:
  void Clear() {
    FSlots.clear();
    FCount = 0;
  }
  // Room for count entries without growing.
  void Reserve(size_t count) {
    if (2 * count > FSlots.size()) Rehash(2 * count);
  }
  // The entry with this hash that Equal(entry) accepts, or -1.
  template <class EqualBytes>
  int64_t Find(size_t hash, EqualBytes&& Equal) const {
    if (FSlots.empty()) return -1;
    for (size_t at = hash & Mask();; at = (at + 1) & Mask()) {
      const TSlot& slot = FSlots[at];
      if (slot.Entry < 0) return -1;
      if (slot.Hash == hash && Equal(slot.Entry)) return slot.Entry;
    }
  }
  // Adds an entry whose string is not held yet.
  void Add(size_t hash, int64_t entry) {
    if (2 * (FCount + 1) > FSlots.size()) Rehash(2 * (FCount + 1));
    Place(hash, entry);
    ++FCount;
  }

 private:
  struct TSlot {
    size_t Hash = 0;
    int64_t Entry = -1;
  };
  static constexpr size_t MinSlots = 64;

  size_t Mask() const { return FSlots.size() - 1; }
  void Place(size_t hash, int64_t entry) {
    size_t at = hash & Mask();
    while (FSlots[at].Entry >= 0) at = (at + 1) & Mask();
    FSlots[at] = {hash, entry};
  }
  // At least needed slots, a power of two; the entries are placed again.
  void Rehash(size_t needed) {
    size_t size = MinSlots;
    while (size < needed) size *= 2;
    std::vector<TSlot, TLargeBlockAllocator<TSlot>> old(size);
    old.swap(FSlots);
    for (const TSlot& slot : old)
      if (slot.Entry >= 0) Place(slot.Hash, slot.Entry);
  }

  std::vector<TSlot, TLargeBlockAllocator<TSlot>> FSlots;
  size_t FCount = 0;
};
