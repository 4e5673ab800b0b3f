#include <gtest/gtest.h>

#include <cstdint>
#include <new>
#include <vector>

#include "platform/rtl/growable_block.h"
#include "platform/rtl/memory_stream.h"

namespace {

constexpr size_t kHuge = large_block::HugePageBytes;

void Fill(uint8_t* bytes, size_t count, uint8_t seed) {
  for (size_t i = 0; i < count; ++i) bytes[i] = static_cast<uint8_t>(i * 31 + seed);
}

bool Holds(const uint8_t* bytes, size_t count, uint8_t seed) {
  for (size_t i = 0; i < count; ++i)
    if (bytes[i] != static_cast<uint8_t>(i * 31 + seed)) return false;
  return true;
}

bool HugeAligned(const uint8_t* bytes) { return reinterpret_cast<uintptr_t>(bytes) % kHuge == 0; }

}  // namespace

// Each step grows the block from what the previous one left, the kept bytes
// filled before it; past the line the block is whole huge pages, aligned.
TEST(GrowableBlock, GrowingKeepsTheBytesOnBothSidesOfTheLine) {
  struct Step {
    size_t capacity, kept;
    bool mapped;
  };
  const Step steps[] = {
      {100, 0, false},
      {large_block::MappedFrom - 1, 100, false},
      {large_block::MappedFrom, large_block::MappedFrom - 1, true},
      {kHuge + 1, kHuge, true},
      {5 * kHuge, 2 * kHuge, true},
  };
  TGrowableBlock block;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.capacity);
    Fill(block.Data(), step.kept, 7);
    block.Reserve(step.capacity, step.kept);
    ASSERT_GE(block.Capacity(), step.capacity);
    EXPECT_TRUE(Holds(block.Data(), step.kept, 7));
    EXPECT_EQ(step.mapped, block.Capacity() % kHuge == 0 && HugeAligned(block.Data()));
    block.Data()[block.Capacity() - 1] = 1;  // the whole capacity is there to write
  }
}

TEST(GrowableBlock, AskingForLessKeepsTheBlockAndFreeingEmptiesIt) {
  TGrowableBlock block;
  block.Reserve(3 * kHuge, 0);
  uint8_t* const held = block.Data();
  // A mapping kept from a block given back may be larger than asked for.
  const size_t capacity = block.Capacity();
  EXPECT_GE(capacity, 3 * kHuge);
  block.Reserve(kHuge, 0);
  EXPECT_EQ(held, block.Data());
  EXPECT_EQ(capacity, block.Capacity());
  block.Free();
  EXPECT_EQ(nullptr, block.Data());
  EXPECT_EQ(0u, block.Capacity());
  block.Reserve(10, 0);
  EXPECT_EQ(10u, block.Capacity());
}

TEST(GrowableBlock, MemoryThatIsNotThereLeavesTheBlockAsItWas) {
  TGrowableBlock block;
  for (const size_t capacity : {size_t{64}, 2 * kHuge}) {
    block.Reserve(capacity, 0);
    Fill(block.Data(), capacity, 3);
    EXPECT_THROW(block.Reserve(SIZE_MAX / 2, capacity), std::bad_alloc);
    EXPECT_THROW(block.Reserve(SIZE_MAX - 1, capacity), std::bad_alloc);
    EXPECT_GE(block.Capacity(), capacity);
    EXPECT_TRUE(Holds(block.Data(), capacity, 3));
  }
}

// A mapped block given back keeps its mapping for the next block that needs
// one (the larger of it and the one kept before); a block that finds none
// kept maps its own.
TEST(GrowableBlock, AMappingGivenBackServesTheNextMappedBlock) {
  {
    TGrowableBlock given;
    given.Reserve(3 * kHuge, 0);
    Fill(given.Data(), 3 * kHuge, 5);
  }
  TGrowableBlock next;
  next.Reserve(10, 0);
  Fill(next.Data(), 10, 9);
  next.Reserve(kHuge, 10);
  EXPECT_GE(next.Capacity(), 3 * kHuge);
  EXPECT_TRUE(HugeAligned(next.Data()));
  EXPECT_TRUE(Holds(next.Data(), 10, 9));
  next.Data()[next.Capacity() - 1] = 1;
  TGrowableBlock other;
  other.Reserve(kHuge, 0);
  EXPECT_EQ(kHuge, other.Capacity());
  EXPECT_NE(next.Data(), other.Data());
}

// A memory stream written in small pieces past several huge pages, read
// back, cut and grown again with zeros.
TEST(GrowableBlock, MemoryStreamsGrowThroughMappedBlocks) {
  TMemoryStream stream;
  std::vector<uint8_t> piece(4093);
  const size_t total = 5 * kHuge + 17;
  std::vector<uint8_t> expected(total);
  Fill(expected.data(), total, 11);
  for (size_t at = 0; at < total; at += piece.size())
    stream.WriteBuffer(expected.data() + at, static_cast<int64_t>(std::min(piece.size(), total - at)));
  ASSERT_EQ(static_cast<int64_t>(total), stream.Size());
  EXPECT_TRUE(Holds(stream.Memory(), total, 11));
  stream.SetSize(1000);
  stream.SetSize(3 * kHuge);
  EXPECT_TRUE(Holds(stream.Memory(), 1000, 11));
  bool zeros = true;
  for (size_t i = 1000; i < 3 * kHuge; ++i) zeros = zeros && stream.Memory()[i] == 0;
  EXPECT_TRUE(zeros);
}

// A container on the large-block allocator keeps its elements as it grows
// from the heap into mappings.
TEST(GrowableBlock, ContainersGrowFromTheHeapIntoMappings) {
  std::vector<uint64_t, TLargeBlockAllocator<uint64_t>> values;
  const size_t count = 3 * kHuge / sizeof(uint64_t);
  for (size_t i = 0; i < count; ++i) values.push_back(i * 7);
  EXPECT_TRUE(HugeAligned(reinterpret_cast<const uint8_t*>(values.data())));
  bool kept = true;
  for (size_t i = 0; i < count; ++i) kept = kept && values[i] == i * 7;
  EXPECT_TRUE(kept);
  values.resize(10);
  values.shrink_to_fit();
  EXPECT_EQ(63u, values[9]);
  EXPECT_THROW(values.reserve(SIZE_MAX / 64), std::bad_alloc);
}
