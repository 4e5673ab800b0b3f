#pragma once
// Memory for record objects. A workbook holds one record object per cell, and
// the general heap spends more on placing and freeing such small blocks one by
// one than the engine spends on reading them. The pool carves blocks of a size
// class (steps of Granule bytes up to LargestPooled) from slabs, the first of
// SlabBytes (enough for a small workbook), every next one of HugeSlabBytes, and
// keeps freed blocks on a list per class for the next record of that size.
// Larger blocks up to LargestCarved (a sheet's arrays of rows, which grow by
// doubling while it loads) are carved from the slabs too, in sizes of powers
// of two, and a freed one serves the next block of its size whole, or is
// carved into small blocks once the slab being carved runs out; the heap would
// give the memory of those arrays back to the system at every close and fault
// it in again at the next read. A freed block is never split for a large one:
// the slabs a run of reads takes are then what its largest mix of blocks needs,
// however long a workbook stays open beside them. Larger blocks still go to the
// heap. Slabs stay with the process for reuse: once every block is back, they
// are carved again from the first.
// Thread-safe: every block taken or given back holds the pool's lock. A thread
// about to take or give back many blocks in a row (a sheet read or closed)
// holds the pool for the whole run with a TRecordPool::THold instead, and
// lets any other thread that asks in between.
#include <array>
#include <atomic>
#include <bit>
#include <cstddef>
#include <new>

class TRecordPool {
 public:
  // Records hold nothing aligned beyond 8 bytes (record classes check it),
  // and the common cell records (64 and 80 bytes) fit 8-byte steps exactly.
  static constexpr size_t Granule = 8;
  static constexpr size_t LargestPooled = 256;
  static constexpr size_t SlabBytes = 64 * 1024;
  static constexpr size_t HugeSlabBytes = 2 * 1024 * 1024;
  static constexpr size_t LargestCarved = HugeSlabBytes / 4;

  // Builds with AddressSanitizer give records the plain heap, so that its
  // checks (use after free, leaks) see every record.
#if defined(VLM_ADDRESS_SANITIZER)
  static constexpr bool HoldsRecords = false;
#else
  static constexpr bool HoldsRecords = true;
#endif

  // A block of at least size bytes, aligned to Granule; std::bad_alloc when
  // the heap is exhausted. A thread that holds the pool (THold) with no other
  // thread waiting takes a block inline, which is most of a sheet's records.
  static void* Allocate(size_t size) {
    if (TCarving* held = tHeld; held && IsPooled(size) && !held->OthersWait()) [[likely]]
      if (void* block = held->Take(ClassOf(size))) [[likely]]
        return block;
    return AllocateLocked(size);
  }
  // Takes back a block that Allocate gave for the same size; nil is ignored.
  static void Release(void* block, size_t size) noexcept {
    if (TCarving* held = tHeld; held && block && IsPooled(size) && !held->OthersWait() && held->Live > 1) [[likely]]
      held->GiveBack(block, ClassOf(size));
    else
      ReleaseLocked(block, size);
  }

  // While one lives, its thread holds the pool: its blocks are taken and
  // given back without taking the lock each time (an atomic exchange each,
  // a good part of the cost of making a small record). Another thread that
  // asks for the pool meanwhile gets it at the holder's next block. Holds
  // nest. The holder must not wait for another thread while it holds.
  class THold {
   public:
    THold();
    ~THold();
    THold(const THold&) = delete;
    THold& operator=(const THold&) = delete;
  };

  // The plain heap where the pool does not hold records.
  static void* AllocateBlock(size_t size) { return HoldsRecords ? Allocate(size) : ::operator new(size); }
  static void ReleaseBlock(void* block, size_t size) noexcept {
    if constexpr (HoldsRecords)
      Release(block, size);
    else
      ::operator delete(block);
  }

 private:
  static constexpr size_t ClassCount = LargestPooled / Granule;

  struct TFreeBlock {
    TFreeBlock* Next;
  };

  // What taking and giving back a block touches: a free list per size class
  // and the part of the slab being carved not yet handed out. Blocks of every
  // class are carved from it in turn, so that records made one after another
  // (the cells of a row) lie side by side as they are walked. Guarded by the
  // pool's lock.
  struct TCarving {
    std::array<TFreeBlock*, ClassCount> Free{};
    std::byte* Fresh = nullptr;
    std::byte* FreshEnd = nullptr;
    // Pooled blocks handed out and not yet taken back. When the last one
    // comes back (a closed workbook, with no other open), the free lists are
    // dropped and the slabs carved again from the first: the next workbook's
    // records lie in the order they are made, as in a new process, instead of
    // scattered along the free lists, and walking them misses the caches far
    // less.
    size_t Live = 0;
    // Threads waiting for the lock: a holder lets them in at its next block.
    std::atomic<int> Waiting{0};

    bool OthersWait() const { return Waiting.load(std::memory_order_relaxed) != 0; }
    // A block of the class from its free list or the slab, nil when the slab
    // has no room left for it.
    void* Take(size_t index) {
      if (TFreeBlock* block = Free[index]) {
        // Freed blocks are mostly out of the cache by the time they are taken
        // again, and taking one reads it for the next: the next one is asked
        // for now, while the caller fills this one.
        Free[index] = block->Next;
        __builtin_prefetch(block->Next);  // harmless for the end of the list
        ++Live;
        return block;
      }
      return Carve((index + 1) * Granule);
    }
    // bytes (a multiple of Granule) from the part of the slab not yet carved,
    // nil when it has no room left for them.
    void* Carve(size_t bytes) {
      if (static_cast<size_t>(FreshEnd - Fresh) < bytes) [[unlikely]]
        return nullptr;
      std::byte* block = Fresh;
      Fresh += bytes;
      ++Live;
      return block;
    }
    // Puts a block back on its class's list; not the last one out (Live > 1).
    void GiveBack(void* block, size_t index) {
      --Live;
      Free[index] = ::new (block) TFreeBlock{Free[index]};
    }
  };

  // The rest of the pool: the lock and the slabs (record_pool.cpp).
  struct TState;
  static TState& State();

  static constexpr bool IsPooled(size_t size) { return size - 1 < LargestPooled; }
  static constexpr size_t ClassOf(size_t size) { return (size - 1) / Granule; }
  // Large blocks (above LargestPooled) come in powers of two: class 0 is
  // twice LargestPooled.
  static constexpr size_t LargeClassOf(size_t size) {
    return static_cast<size_t>(std::bit_width(size - 1) - std::bit_width(LargestPooled));
  }
  static constexpr size_t LargeClassBytes(size_t index) { return LargestPooled << (index + 1); }
  static constexpr size_t LargeClassCount =
      static_cast<size_t>(std::bit_width(LargestCarved - 1) - std::bit_width(LargestPooled)) + 1;
  // The paths that take the lock, make a slab or the pool, or start over.
  static void* AllocateLocked(size_t size);
  static void* AllocateCarved(size_t size);
  static void ReleaseLocked(void* block, size_t size) noexcept;

  // The pool's carving while this thread holds the pool (a THold lives), else nil.
  static constinit thread_local TCarving* tHeld;
};

// For the containers a workbook holds one of per row (a row's list of
// records) and a sheet's arrays of rows: their arrays come from the pool like
// the records themselves.
template <class T>
struct TRecordPoolAllocator {
  using value_type = T;
  TRecordPoolAllocator() = default;
  template <class U>
  TRecordPoolAllocator(const TRecordPoolAllocator<U>&) noexcept {}
  T* allocate(size_t count) {
    if (count > static_cast<size_t>(-1) / sizeof(T)) throw std::bad_array_new_length();
    return static_cast<T*>(TRecordPool::AllocateBlock(count * sizeof(T)));
  }
  void deallocate(T* block, size_t count) noexcept { TRecordPool::ReleaseBlock(block, count * sizeof(T)); }
  template <class U>
  bool operator==(const TRecordPoolAllocator<U>&) const noexcept {
    return true;
  }
};
