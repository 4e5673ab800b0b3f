#include "xlsAdapter/records/record_pool.h"

#include <sys/mman.h>

#include <array>
#include <atomic>
#include <cassert>
#include <new>
#include <thread>
#include <vector>

namespace {

constexpr size_t kClassCount = TRecordPool::LargestPooled / TRecordPool::Granule;

struct TFreeBlock {
  TFreeBlock* Next;
};

// The pool is held for a few instructions at a time, which a system mutex
// would cost several times over. A thread that holds it for a run of blocks
// (TRecordPool::THold) lets waiting threads in between two blocks.
class TPoolLock {
 public:
  void lock() noexcept {
    if (FHeld.test_and_set(std::memory_order_acquire)) [[unlikely]]
      WaitForTheHolder();
  }
  void unlock() noexcept { FHeld.clear(std::memory_order_release); }

  // For a holder: when another thread waits, gives the lock up until that
  // thread has taken it (or stopped waiting), then takes it again.
  void LetWaitersIn() noexcept {
    if (FWaiting.load(std::memory_order_relaxed) != 0) HandOver();
  }

 private:
  // The parts of taking and handing over the lock that meet another thread
  // are kept apart from the few instructions taken when none is there.
  [[gnu::noinline]] void WaitForTheHolder() noexcept {
    FWaiting.fetch_add(1, std::memory_order_relaxed);
    do
      while (FHeld.test(std::memory_order_relaxed)) std::this_thread::yield();
    while (FHeld.test_and_set(std::memory_order_acquire));
    FWaiting.fetch_sub(1, std::memory_order_relaxed);
  }
  [[gnu::noinline]] void HandOver() noexcept {
    unlock();
    while (FWaiting.load(std::memory_order_relaxed) > 0 && !FHeld.test(std::memory_order_relaxed))
      std::this_thread::yield();
    lock();
  }

  std::atomic_flag FHeld;
  std::atomic<int> FWaiting{0};
};

struct TPoolState {
  TPoolLock Lock;
  std::array<TFreeBlock*, kClassCount> Free{};
  // The part of the slab being carved not yet handed out. Blocks of every class
  // are carved from it in turn, so that records made one after another (the
  // cells of a row) lie side by side as they are walked.
  std::byte* Fresh = nullptr;
  std::byte* FreshEnd = nullptr;
  std::vector<std::byte*> Slabs;  // kept for the life of the process
  // The slab Fresh lies in; the ones after it wait to be carved again.
  size_t FreshSlab = 0;
  // Pooled blocks handed out and not yet taken back. When the last one comes
  // back (a closed workbook, with no other open), the free lists are dropped
  // and the slabs carved again from the first: the next workbook's records lie
  // in the order they are made, as in a new process, instead of scattered
  // along the free lists, and walking them misses the caches far less.
  size_t Live = 0;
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

// Every block taken or given back asks for the state: the test that it is
// made goes inline, the making does not.
[[gnu::noinline]] TPoolState* NewState() { return new TPoolState; }

[[gnu::always_inline]] inline TPoolState& State() {
  // Never destroyed: records may still be freed while static objects go.
  static TPoolState* const state = NewState();
  return *state;
}

// How many TRecordPool::THold objects of this thread are alive: while any
// is, this thread holds the pool's lock.
thread_local int tHolds = 0;

// The pool's lock for one block: taken here, or already held by this thread.
class TBlockLock {
 public:
  explicit TBlockLock(TPoolLock& lock) : FLock(lock) {
    if (tHolds > 0)
      FLock.LetWaitersIn();
    else
      FLock.lock();
  }
  ~TBlockLock() {
    if (tHolds == 0) FLock.unlock();
  }
  TBlockLock(const TBlockLock&) = delete;
  TBlockLock& operator=(const TBlockLock&) = delete;

 private:
  TPoolLock& FLock;
};

size_t ClassOf(size_t size) { return size == 0 ? 0 : (size - 1) / TRecordPool::Granule; }

size_t SlabSize(size_t index) { return index == 0 ? TRecordPool::SlabBytes : TRecordPool::HugeSlabBytes; }

// Moves Fresh to the next slab, made when every slab is carved.
[[gnu::noinline]] void TakeNextSlab(TPoolState& state) {
  const size_t next = state.Slabs.empty() ? 0 : state.FreshSlab + 1;
  if (next == state.Slabs.size()) {
    state.Slabs.reserve(next + 1);
    state.Slabs.push_back(NewSlab(SlabSize(next)));
  }
  state.FreshSlab = next;
  state.Fresh = state.Slabs[next];
  state.FreshEnd = state.Fresh + SlabSize(next);
}

void CarveFromTheFirstSlab(TPoolState& state) {
  state.Free.fill(nullptr);
  state.FreshSlab = 0;
  state.Fresh = state.Slabs[0];
  state.FreshEnd = state.Fresh + SlabSize(0);
}

}  // namespace

void* TRecordPool::Allocate(size_t size) {
  if (size > LargestPooled) [[unlikely]]
    return ::operator new(size);
  const size_t index = ClassOf(size);
  const size_t blockSize = (index + 1) * Granule;
  TPoolState& state = State();
  const TBlockLock lock(state.Lock);
  if (TFreeBlock* block = state.Free[index]) {
    // Freed blocks are mostly out of the cache by the time they are taken
    // again, and taking one reads it for the next: the next one is asked for
    // now, while the caller fills this one.
    state.Free[index] = block->Next;
    __builtin_prefetch(block->Next);  // harmless for the end of the list
    ++state.Live;
    return block;
  }
  if (static_cast<size_t>(state.FreshEnd - state.Fresh) < blockSize) [[unlikely]]
    TakeNextSlab(state);
  std::byte* block = state.Fresh;
  state.Fresh += blockSize;
  ++state.Live;
  return block;
}

void TRecordPool::Release(void* block, size_t size) noexcept {
  if (!block) return;
  if (size > LargestPooled) [[unlikely]] {
    ::operator delete(block);
    return;
  }
  const size_t index = ClassOf(size);
  TPoolState& state = State();
  const TBlockLock lock(state.Lock);
  assert(state.Live > 0 && "a block the pool did not hand out");
  if (--state.Live == 0) [[unlikely]] {
    CarveFromTheFirstSlab(state);
    return;
  }
  state.Free[index] = ::new (block) TFreeBlock{state.Free[index]};
}

TRecordPool::THold::THold() {
  if (tHolds == 0) State().Lock.lock();
  ++tHolds;
}

TRecordPool::THold::~THold() {
  if (--tHolds == 0) State().Lock.unlock();
}
