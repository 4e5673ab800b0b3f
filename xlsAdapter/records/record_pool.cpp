#include "xlsAdapter/records/record_pool.h"

#include <array>
#include <atomic>
#include <memory>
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
  std::vector<std::unique_ptr<std::byte[]>> Slabs;
};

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
    state.Free[index] = block->Next;
    return block;
  }
  if (static_cast<size_t>(state.FreshEnd - state.Fresh) < blockSize) {
    state.Slabs.push_back(std::make_unique_for_overwrite<std::byte[]>(SlabBytes));
    state.Fresh = state.Slabs.back().get();
    state.FreshEnd = state.Fresh + SlabBytes;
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
