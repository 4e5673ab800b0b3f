#include "platform/rtl/growable_block.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <utility>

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

namespace {

// The mapping of the last mapped block given back, kept for the next block
// that needs one: a stream written again and again (a sheet stored at every
// switch, a workbook's strings read at every open) then writes into pages
// that are there instead of having the kernel clear fresh ones every time.
// One mapping of at most KeptAtMost bytes stays in the process.
constexpr size_t KeptAtMost = 32 * large_block::HugePageBytes;

struct TKeptMapping {
  uint8_t* Data = nullptr;
  size_t Bytes = 0;
};

std::mutex KeptLock;
TKeptMapping Kept;

// The kept mapping when it holds at least bytes, else none.
TKeptMapping TakeKeptMapping(size_t bytes) {
  const std::lock_guard lock(KeptLock);
  if (Kept.Bytes < bytes) return {};
  return std::exchange(Kept, {});
}

// Keeps the larger of the mapping and the one kept, unmapping the other.
void GiveBackMapping(TKeptMapping mapping) {
  if (mapping.Bytes <= KeptAtMost) {
    const std::lock_guard lock(KeptLock);
    if (mapping.Bytes > Kept.Bytes) std::swap(mapping, Kept);
  }
  if (mapping.Data) munmap(mapping.Data, mapping.Bytes);
}

}  // namespace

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
  TKeptMapping moved = TakeKeptMapping(rounded);
  if (!moved.Data) moved = {static_cast<uint8_t*>(large_block::Allocate(rounded)), rounded};
  if (kept > 0) std::memcpy(moved.Data, FData, kept);
  Free();
  FData = moved.Data;
  FCapacity = moved.Bytes;
}

void TGrowableBlock::Free() {
  if (large_block::IsMapped(FCapacity))
    GiveBackMapping({FData, FCapacity});
  else
    std::free(FData);
  FData = nullptr;
  FCapacity = 0;
}
