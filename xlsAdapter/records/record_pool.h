#pragma once
// Memory for record objects. A workbook holds one record object per cell, and
// the general heap spends more on placing and freeing such small blocks one by
// one than the engine spends on reading them. The pool carves blocks of a size
// class (steps of Granule bytes up to LargestPooled) from slabs, the first of
// SlabBytes (enough for a small workbook), every next one of HugeSlabBytes, and
// keeps freed blocks on a list per class for the next record of that size;
// larger blocks go to the heap. Slabs stay with the process for reuse: once
// every block is back, they are carved again from the first.
// Thread-safe: every block taken or given back holds the pool's lock. A thread
// about to take or give back many blocks in a row (a sheet read or closed)
// holds the pool for the whole run with a TRecordPool::THold instead, and
// lets any other thread that asks in between.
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

  // Builds with AddressSanitizer give records the plain heap, so that its
  // checks (use after free, leaks) see every record.
#if defined(__SANITIZE_ADDRESS__)
  static constexpr bool HoldsRecords = false;
#else
  static constexpr bool HoldsRecords = true;
#endif

  // A block of at least size bytes, aligned to Granule; std::bad_alloc when
  // the heap is exhausted.
  static void* Allocate(size_t size);
  // Takes back a block that Allocate gave for the same size; nil is ignored.
  static void Release(void* block, size_t size) noexcept;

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
};

// For the containers a workbook holds one of per row (a row's list of
// records): their arrays come from the pool like the records themselves.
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
