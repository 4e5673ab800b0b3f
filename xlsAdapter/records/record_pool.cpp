#include "xlsAdapter/records/record_pool.h"

#include <sys/mman.h>

#include <array>
#include <atomic>
#include <mutex>
#include <new>
#include <thread>
#include <vector>

namespace {

constexpr size_t kClassCount = TRecordPool::LargestPooled / TRecordPool::Granule;

struct TFreeBlock {
  TFreeBlock* Next;
};

// The pool is held for a few instructions at a time, which a system mutex
// would cost several times over.
class TPoolLock {
 public:
  void lock() noexcept {
    while (FHeld.test_and_set(std::memory_order_acquire))
      while (FHeld.test(std::memory_order_relaxed)) std::this_thread::yield();
  }
  void unlock() noexcept { FHeld.clear(std::memory_order_release); }

 private:
  std::atomic_flag FHeld;
};

struct TPoolState {
  TPoolLock Lock;
  std::array<TFreeBlock*, kClassCount> Free{};
  // The part of the newest slab not yet handed out. Blocks of every class
  // are carved from it in turn, so that records made one after another (the
  // cells of a row) lie side by side as they are walked.
  std::byte* Fresh = nullptr;
  std::byte* FreshEnd = nullptr;
  size_t NextSlabBytes = TRecordPool::SlabBytes;
  std::vector<std::byte*> Slabs;  // kept for the life of the process
};

// A slab of the largest size is aligned to it and asked to be backed by huge
// pages: the records of a large workbook then fault in a few pages instead of
// hundreds (the kernel may decline; the slab works either way). Memory new to
// the process costs several times more in small pages than in huge ones, so
// the slabs between the first and the largest size are left out.
std::byte* NewSlab(size_t bytes) {
  if (bytes < TRecordPool::HugeSlabBytes) return static_cast<std::byte*>(::operator new(bytes));
  void* slab = ::operator new (bytes, std::align_val_t{TRecordPool::HugeSlabBytes});
  madvise(slab, bytes, MADV_HUGEPAGE);
  return static_cast<std::byte*>(slab);
}

TPoolState& State() {
  // Never destroyed: records may still be freed while static objects go.
  static TPoolState* const state = new TPoolState;
  return *state;
}

size_t ClassOf(size_t size) { return size == 0 ? 0 : (size - 1) / TRecordPool::Granule; }

}  // namespace

void* TRecordPool::Allocate(size_t size) {
  if (size > LargestPooled) return ::operator new(size);
  const size_t index = ClassOf(size);
  const size_t blockSize = (index + 1) * Granule;
  TPoolState& state = State();
  std::lock_guard lock(state.Lock);
  if (TFreeBlock* block = state.Free[index]) {
    // Freed blocks are mostly out of the cache by the time they are taken
    // again, and taking one reads it for the next: the next one is asked for
    // now, while the caller fills this one.
    state.Free[index] = block->Next;
    __builtin_prefetch(block->Next);  // harmless for the end of the list
    return block;
  }
  if (static_cast<size_t>(state.FreshEnd - state.Fresh) < blockSize) {
    const size_t bytes = state.NextSlabBytes;
    state.Slabs.reserve(state.Slabs.size() + 1);
    state.Fresh = NewSlab(bytes);
    state.Slabs.push_back(state.Fresh);
    state.FreshEnd = state.Fresh + bytes;
    state.NextSlabBytes = HugeSlabBytes;
  }
  std::byte* block = state.Fresh;
  state.Fresh += blockSize;
  return block;
}

void TRecordPool::Release(void* block, size_t size) noexcept {
  if (!block) return;
  if (size > LargestPooled) {
    ::operator delete(block);
    return;
  }
  const size_t index = ClassOf(size);
  TPoolState& state = State();
  std::lock_guard lock(state.Lock);
  state.Free[index] = ::new (block) TFreeBlock{state.Free[index]};
}
