#include "xlsAdapter/records/record_pool.h"

#include <sys/mman.h>

#include <array>
#include <atomic>
#include <cassert>
#include <new>
#include <thread>
#include <vector>

namespace {

// The pool is held for a few instructions at a time, which a system mutex
// would cost several times over. A thread that holds it for a run of blocks
// (TRecordPool::THold) lets waiting threads in between two blocks.
class TPoolLock {
 public:
  explicit TPoolLock(std::atomic<int>& waiting) : FWaiting(waiting) {}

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
  std::atomic<int>& FWaiting;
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

size_t SlabSize(size_t index) { return index == 0 ? TRecordPool::SlabBytes : TRecordPool::HugeSlabBytes; }

// How many TRecordPool::THold objects of this thread are alive: while any
// is, this thread holds the pool's lock.
thread_local int tHolds = 0;

}  // namespace

struct TRecordPool::TState {
  TCarving Carving;
  TPoolLock Lock{Carving.Waiting};
  std::vector<std::byte*> Slabs;  // kept for the life of the process
  // The slab Carving.Fresh lies in; the ones after it wait to be carved again.
  size_t FreshSlab = 0;

  // The rests of slabs left for a large block that did not fit: small blocks
  // are carved from them before anything else. Each keeps its link in its
  // first bytes.
  struct TSpareRun {
    TSpareRun* Next;
    std::byte* End;
  };
  TSpareRun* Spare = nullptr;

  // Keeps begin..end for carving, when it has room for a block of every class.
  void KeepSpare(std::byte* begin, std::byte* end) {
    if (static_cast<size_t>(end - begin) >= LargestPooled) Spare = ::new (begin) TSpareRun{Spare, end};
  }

  // Moves the carving to the next slab, made when every slab is carved.
  [[gnu::noinline]] void TakeNextSlab() {
    const size_t next = Slabs.empty() ? 0 : FreshSlab + 1;
    if (next == Slabs.size()) {
      Slabs.reserve(next + 1);
      Slabs.push_back(NewSlab(SlabSize(next)));
    }
    FreshSlab = next;
    Carving.Fresh = Slabs[next];
    Carving.FreshEnd = Carving.Fresh + SlabSize(next);
  }

  // Freed large blocks, a list per class (TRecordPool::LargeClassOf). A
  // stretch split between large blocks of other sizes would leave pieces too
  // small for the largest arrays, and every later read would take new slab
  // for them.
  std::array<TFreeBlock*, LargeClassCount> LargeFree{};
  static_assert(LargeClassOf(LargestPooled + 1) == 0 && LargeClassBytes(LargeClassCount - 1) == LargestCarved);

  // For a small block whose class has no freed block left: a spare stretch,
  // else a freed large block (of the largest class), else the next slab. The
  // small lists then hold what their classes needed at most, and the large
  // lists refill to what theirs need: neither grows round after round.
  void TakeNextRun() {
    if (TSpareRun* run = Spare) {
      Spare = run->Next;
      Carving.Fresh = reinterpret_cast<std::byte*>(run);
      Carving.FreshEnd = run->End;
      return;
    }
    for (size_t index = LargeClassCount; index-- > 0;) {
      if (TFreeBlock* block = LargeFree[index]) {
        LargeFree[index] = block->Next;
        Carving.Fresh = reinterpret_cast<std::byte*>(block);
        Carving.FreshEnd = Carving.Fresh + LargeClassBytes(index);
        return;
      }
    }
    TakeNextSlab();
  }

  // For a large block: the next slab with room for bytes; the rest of the
  // slab being carved is kept as a spare stretch.
  void TakeSlabWithRoomFor(size_t bytes) {
    do {
      KeepSpare(Carving.Fresh, Carving.FreshEnd);
      TakeNextSlab();
    } while (static_cast<size_t>(Carving.FreshEnd - Carving.Fresh) < bytes);
  }

  void CarveFromTheFirstSlab() {
    Carving.Free.fill(nullptr);
    LargeFree.fill(nullptr);
    Spare = nullptr;
    FreshSlab = 0;
    Carving.Fresh = Slabs[0];
    Carving.FreshEnd = Carving.Fresh + SlabSize(0);
  }
};

constinit thread_local TRecordPool::TCarving* TRecordPool::tHeld = nullptr;

namespace {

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

}  // namespace

TRecordPool::TState& TRecordPool::State() {
  // Never destroyed: records may still be freed while static objects go.
  static TState* const state = new TState;
  return *state;
}

void* TRecordPool::AllocateLocked(size_t size) {
  if (size > LargestPooled) [[unlikely]]
    return size > LargestCarved ? ::operator new(size) : AllocateCarved(size);
  const size_t index = size == 0 ? 0 : ClassOf(size);
  TState& state = State();
  const TBlockLock lock(state.Lock);
  if (void* block = state.Carving.Take(index)) return block;
  state.TakeNextRun();
  void* block = state.Carving.Take(index);
  assert(block && "a spare stretch or a slab has room for a block of every class");
  return block;
}

void* TRecordPool::AllocateCarved(size_t size) {
  const size_t index = LargeClassOf(size);
  const size_t bytes = LargeClassBytes(index);
  TState& state = State();
  const TBlockLock lock(state.Lock);
  if (TFreeBlock* block = state.LargeFree[index]) {
    state.LargeFree[index] = block->Next;
    ++state.Carving.Live;
    return block;
  }
  if (void* block = state.Carving.Carve(bytes)) return block;
  state.TakeSlabWithRoomFor(bytes);
  return state.Carving.Carve(bytes);
}

void TRecordPool::ReleaseLocked(void* block, size_t size) noexcept {
  if (!block) return;
  if (size > LargestCarved) [[unlikely]] {
    ::operator delete(block);
    return;
  }
  TState& state = State();
  const TBlockLock lock(state.Lock);
  assert(state.Carving.Live > 0 && "a block the pool did not hand out");
  if (state.Carving.Live == 1) {
    state.Carving.Live = 0;
    state.CarveFromTheFirstSlab();
    return;
  }
  if (size > LargestPooled) {
    --state.Carving.Live;
    const size_t index = LargeClassOf(size);
    state.LargeFree[index] = ::new (block) TFreeBlock{state.LargeFree[index]};
    return;
  }
  state.Carving.GiveBack(block, size == 0 ? 0 : ClassOf(size));
}

TRecordPool::THold::THold() {
  if (tHolds == 0) {
    TState& state = State();
    state.Lock.lock();
    tHeld = &state.Carving;
  }
  ++tHolds;
}

TRecordPool::THold::~THold() {
  if (--tHolds == 0) {
    tHeld = nullptr;
    State().Lock.unlock();
  }
}
