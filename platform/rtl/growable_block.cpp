#include "platform/rtl/growable_block.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace large_block {

namespace {

bool IsMapped(size_t bytes) { return bytes >= MappedFrom; }

// A mapping of bytes (whole huge pages) aligned to a huge page: a larger
// mapping is made and the parts before and after the aligned span given back.
void* MapAligned(size_t bytes) {
  void* raw = mmap(nullptr, bytes + HugePageBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (raw == MAP_FAILED) throw std::bad_alloc();
  const auto start = reinterpret_cast<uintptr_t>(raw);
  const uintptr_t aligned = (start + HugePageBytes - 1) & ~(uintptr_t{HugePageBytes} - 1);
  if (aligned > start) munmap(raw, aligned - start);
  if (const uintptr_t tail = start + HugePageBytes - aligned; tail > 0)
    munmap(reinterpret_cast<void*>(aligned + bytes), tail);
  auto* block = reinterpret_cast<void*>(aligned);
  madvise(block, bytes, MADV_HUGEPAGE);
  return block;
}

}  // namespace

size_t RoundedSize(size_t bytes) {
  if (!IsMapped(bytes)) return bytes;
  if (bytes > SIZE_MAX / 2) throw std::bad_alloc();
  return (bytes + HugePageBytes - 1) / HugePageBytes * HugePageBytes;
}

void* Allocate(size_t bytes) {
  if (IsMapped(bytes)) return MapAligned(RoundedSize(bytes));
  return ::operator new(bytes);
}

void Deallocate(void* block, size_t bytes) {
  if (IsMapped(bytes))
    munmap(block, RoundedSize(bytes));
  else
    ::operator delete(block);
}

}  // namespace large_block

void TGrowableBlock::Reserve(size_t capacity, size_t kept) {
  if (capacity <= FCapacity) return;
  kept = std::min(kept, FCapacity);
  const size_t rounded = large_block::RoundedSize(capacity);
  // Heap blocks grow where the heap can; a mapping that can grow where it
  // lies keeps its alignment and its bytes.
  if (!large_block::IsMapped(rounded)) {
    void* grown = std::realloc(FData, rounded);
    if (!grown) throw std::bad_alloc();
    FData = static_cast<uint8_t*>(grown);
    FCapacity = rounded;
    return;
  }
  if (large_block::IsMapped(FCapacity) && mremap(FData, FCapacity, rounded, 0) != MAP_FAILED) {
    FCapacity = rounded;
    return;
  }
  auto* moved = static_cast<uint8_t*>(large_block::Allocate(rounded));
  if (kept > 0) std::memcpy(moved, FData, kept);
  Free();
  FData = moved;
  FCapacity = rounded;
}

void TGrowableBlock::Free() {
  if (large_block::IsMapped(FCapacity))
    munmap(FData, FCapacity);
  else
    std::free(FData);
  FData = nullptr;
  FCapacity = 0;
}
