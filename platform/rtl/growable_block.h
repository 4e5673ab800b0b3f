#pragma once
// Memory for blocks that may grow large. Below an eighth of a huge page
// (256 KB) a block comes from the heap. From there on it is mapped on its
// own, in whole huge pages, aligned to them and asked to be backed by them
// (the kernel may decline; the block works either way): filling a few
// megabytes then faults in a few pages instead of hundreds, which costs a
// fresh process more than the occasional copy and the memory a part-filled
// huge page holds. The size a block was made with tells how it is given back.
#include <cstddef>
#include <cstdint>
#include <new>

namespace large_block {

constexpr size_t HugePageBytes = size_t{2} << 20;
constexpr size_t MappedFrom = HugePageBytes / 8;

// What a block of at least bytes really holds: mapped blocks are rounded up
// to whole huge pages. Throws std::bad_alloc past what can be mapped.
size_t RoundedSize(size_t bytes);
// A block of RoundedSize(bytes); throws std::bad_alloc.
void* Allocate(size_t bytes);
void Deallocate(void* block, size_t bytes);

}  // namespace large_block

// An allocator for containers that may grow large (see above).
template <class T>
struct TLargeBlockAllocator {
  using value_type = T;
  TLargeBlockAllocator() = default;
  template <class U>
  TLargeBlockAllocator(const TLargeBlockAllocator<U>&) {}
  T* allocate(size_t count) {
    if (count > SIZE_MAX / sizeof(T)) throw std::bad_alloc();
    return static_cast<T*>(large_block::Allocate(count * sizeof(T)));
  }
  void deallocate(T* block, size_t count) { large_block::Deallocate(block, count * sizeof(T)); }
  friend bool operator==(const TLargeBlockAllocator&, const TLargeBlockAllocator&) { return true; }
};

// An owned block of bytes that its holder grows as it fills it.
class TGrowableBlock {
 public:
  TGrowableBlock() = default;
  TGrowableBlock(const TGrowableBlock&) = delete;
  TGrowableBlock& operator=(const TGrowableBlock&) = delete;
  ~TGrowableBlock() { Free(); }

  uint8_t* Data() const { return FData; }
  // At least what was asked for; a mapped block's whole mapping.
  size_t Capacity() const { return FCapacity; }
  // Room for at least capacity bytes, keeping the first kept bytes (no more
  // than were held); a smaller capacity keeps the block as it is. Throws
  // std::bad_alloc when the memory is not there, the block unchanged.
  void Reserve(size_t capacity, size_t kept);
  void Free();

 private:
  uint8_t* FData = nullptr;
  size_t FCapacity = 0;
};
