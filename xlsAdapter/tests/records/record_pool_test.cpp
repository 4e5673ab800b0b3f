// The record pool hands out separate, aligned blocks, gives a freed block to
// the next request of its size class, carves large blocks from its slabs too
// and a freed one into small blocks later, carves its slabs again from the
// first once every block is back, and passes the largest blocks to the heap.
// A thread may hold it for a run of blocks and still lets other threads in.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <cstring>
#include <memory>
#include <set>
#include <thread>
#include <vector>

#include "xlsAdapter/records/base_records.h"
#include "xlsAdapter/records/record_pool.h"

namespace {

struct TPoolBlock {
  uint8_t* Bytes;
  size_t Size;
};

TPoolBlock TakePoolBlock(size_t size, uint8_t fill) {
  auto* bytes = static_cast<uint8_t*>(TRecordPool::Allocate(size));
  std::memset(bytes, fill, size);
  return {bytes, size};
}

bool PoolBlockHolds(const TPoolBlock& block, uint8_t fill) {
  for (size_t i = 0; i < block.Size; ++i)
    if (block.Bytes[i] != fill) return false;
  return true;
}

TEST(RecordPool, BlocksAreAlignedAndKeepTheirBytes) {
  // Sizes at the class borders, past one slab's worth, above the pooled sizes,
  // past the first slab, and above the carved sizes.
  constexpr size_t slab = TRecordPool::SlabBytes;
  constexpr size_t carved = TRecordPool::LargestCarved;
  const size_t sizes[] = {1, 15, 16, 17, 72, 88, 176, 255, 256, 257, 4000, slab + 8, carved, carved + 1};
  std::vector<TPoolBlock> blocks;
  uint8_t fill = 0;
  for (size_t size : sizes) {
    const size_t count = size <= TRecordPool::LargestPooled ? TRecordPool::SlabBytes / size + 3 : 3;
    for (size_t i = 0; i < count; ++i) blocks.push_back(TakePoolBlock(size, ++fill));
  }
  fill = 0;
  for (const TPoolBlock& block : blocks) {
    EXPECT_EQ(reinterpret_cast<uintptr_t>(block.Bytes) % TRecordPool::Granule, 0u);
    ASSERT_TRUE(PoolBlockHolds(block, ++fill)) << "a block of " << block.Size << " bytes was overwritten";
  }
  for (const TPoolBlock& block : blocks) TRecordPool::Release(block.Bytes, block.Size);
}

TEST(RecordPool, FreedBlockServesTheNextRequestOfItsClass) {
  // A block still out keeps the pool from starting over (see below).
  void* held = TRecordPool::Allocate(16);
  void* first = TRecordPool::Allocate(73);
  TRecordPool::Release(first, 73);
  void* other = TRecordPool::Allocate(96);  // another class
  EXPECT_NE(other, first);
  void* again = TRecordPool::Allocate(80);  // 73 and 80 share a class
  EXPECT_EQ(again, first);
  TRecordPool::Release(again, 80);
  TRecordPool::Release(other, 96);
  TRecordPool::Release(nullptr, 72);
  TRecordPool::Release(held, 16);
}

// Blocks of mixed classes over more than the first slab, freed in a scattered
// order: once the last is back, the next blocks are carved again side by side
// from where the first ones lay, not taken from the free lists.
void ExpectEveryBlockBackStartsTheSlabsOver() {
  const size_t sizes[] = {64, 80, 112};
  std::vector<TPoolBlock> blocks;
  for (size_t i = 0; i < 3 * TRecordPool::SlabBytes / 64; ++i) blocks.push_back(TakePoolBlock(sizes[i % 3], 7));
  for (size_t i = 0; i < blocks.size(); i += 2) TRecordPool::Release(blocks[i].Bytes, blocks[i].Size);
  for (size_t i = 1; i < blocks.size(); i += 2) TRecordPool::Release(blocks[i].Bytes, blocks[i].Size);

  std::vector<TPoolBlock> again;
  for (size_t i = 0; i < blocks.size(); ++i) again.push_back(TakePoolBlock(sizes[i % 3], 9));
  for (size_t i = 0; i < blocks.size(); ++i) ASSERT_EQ(again[i].Bytes, blocks[i].Bytes) << "block " << i;
  for (const TPoolBlock& block : again) ASSERT_TRUE(PoolBlockHolds(block, 9));
  for (const TPoolBlock& block : again) TRecordPool::Release(block.Bytes, block.Size);
}

TEST(RecordPool, EveryBlockBackStartsTheSlabsOver) { ExpectEveryBlockBackStartsTheSlabsOver(); }

// A holder takes and gives back its blocks without the lock; a new slab and
// the last block back still come about as they do for anyone else.
TEST(RecordPool, EveryBlockBackStartsTheSlabsOverUnderAHold) {
  const TRecordPool::THold hold;
  ExpectEveryBlockBackStartsTheSlabsOver();
}

// A large block given back is not kept for large ones only: once the part of
// the slab being carved is used up, small blocks are carved from it before
// the pool takes another slab. The same with the pool held.
TEST(RecordPool, FreedLargeBlockIsCarvedIntoSmallBlocks) {
  for (const bool held : {false, true}) {
    std::unique_ptr<TRecordPool::THold> hold;
    if (held) hold = std::make_unique<TRecordPool::THold>();
    // A block still out keeps the pool from starting over.
    const TPoolBlock keeper = TakePoolBlock(16, 1);
    const TPoolBlock large = TakePoolBlock(TRecordPool::SlabBytes + 8, 2);
    TRecordPool::Release(large.Bytes, large.Size);
    std::vector<TPoolBlock> small;
    bool inLarge = false;
    while (!inLarge && small.size() < 2 * TRecordPool::HugeSlabBytes / 64) {
      small.push_back(TakePoolBlock(64, 3));
      inLarge = small.back().Bytes >= large.Bytes && small.back().Bytes < large.Bytes + large.Size;
    }
    EXPECT_TRUE(inLarge) << (held ? "held" : "not held");
    EXPECT_EQ(small.back().Bytes, large.Bytes) << "carving starts at the freed block";
    for (const TPoolBlock& block : small) ASSERT_TRUE(PoolBlockHolds(block, 3));
    for (const TPoolBlock& block : small) TRecordPool::Release(block.Bytes, block.Size);
    EXPECT_TRUE(PoolBlockHolds(keeper, 1));
    TRecordPool::Release(keeper.Bytes, keeper.Size);
  }
}

// A large block freed and asked for again and again (a wide row's array as
// cells come and go) takes its stretch back once the slab's carving runs out,
// instead of new slabs each time.
TEST(RecordPool, ALargeBlockFreedAgainAndAgainReusesItsStretch) {
  const TPoolBlock keeper = TakePoolBlock(16, 1);
  constexpr size_t size = 800;
  constexpr size_t rounds = 8 * TRecordPool::HugeSlabBytes / size;
  std::set<uint8_t*> places;
  for (size_t i = 0; i < rounds; ++i) {
    const TPoolBlock block = TakePoolBlock(size, 2);
    places.insert(block.Bytes);
    TRecordPool::Release(block.Bytes, block.Size);
  }
  EXPECT_LE(places.size(), 2 * TRecordPool::HugeSlabBytes / size);
  EXPECT_TRUE(PoolBlockHolds(keeper, 1));
  TRecordPool::Release(keeper.Bytes, keeper.Size);
}

// What a workbook holds, as the pool sees it: a record per cell and the
// sheet's arrays of rows, grown by doubling as rows come.
struct TPoolOwner {
  explicit TPoolOwner(uint8_t aFill) : Fill(aFill) {}
  void Grow(int count) {
    for (int i = 0; i < count; ++i) {
      Records.push_back(TakePoolBlock(40 + 8 * (i % 8), Fill));
      Rows.push_back(static_cast<int64_t>(Rows.size()) * Fill);
    }
  }
  bool Intact() const {
    for (const TPoolBlock& block : Records)
      if (!PoolBlockHolds(block, Fill)) return false;
    for (size_t i = 0; i < Rows.size(); ++i)
      if (Rows[i] != static_cast<int64_t>(i) * Fill) return false;
    return true;
  }
  void Free() {
    for (const TPoolBlock& block : Records) TRecordPool::Release(block.Bytes, block.Size);
    Records.clear();
    decltype(Rows)().swap(Rows);
  }
  uint8_t Fill;
  std::vector<TPoolBlock> Records;
  std::vector<int64_t, TRecordPoolAllocator<int64_t>> Rows;
};

// Two workbooks filled in turns (each array outgrowing its blocks while the
// other's records are carved) and freed in either order, with the pool held
// or not: no block overlaps another, and once both are gone the slabs are
// carved again from the first.
TEST(RecordPool, WorkbooksWithLargeArraysFreedInEitherOrder) {
  for (const bool firstGoesFirst : {true, false}) {
    for (const bool held : {false, true}) {
      std::unique_ptr<TRecordPool::THold> hold;
      if (held) hold = std::make_unique<TRecordPool::THold>();
      const TPoolBlock probe = TakePoolBlock(64, 0);
      TRecordPool::Release(probe.Bytes, probe.Size);
      TPoolOwner first(5), second(6);
      for (int round = 0; round < 8; ++round) {
        first.Grow(3000);
        second.Grow(2000);
      }
      ASSERT_TRUE(first.Intact());
      ASSERT_TRUE(second.Intact());
      (firstGoesFirst ? first : second).Free();
      (firstGoesFirst ? second : first).Grow(5000);
      ASSERT_TRUE(first.Intact());
      ASSERT_TRUE(second.Intact());
      (firstGoesFirst ? second : first).Free();
      const TPoolBlock again = TakePoolBlock(64, 0);
      EXPECT_EQ(again.Bytes, probe.Bytes) << "first goes first " << firstGoesFirst << ", held " << held;
      TRecordPool::Release(again.Bytes, again.Size);
    }
  }
}

// An array that grows by doubling as a sheet's arrays of rows do: each
// larger block is taken before the one it outgrows goes back.
class TDoublingArray {
 public:
  ~TDoublingArray() { TRecordPool::Release(FBlock, FSize); }
  void GrowTo(size_t size, std::set<uintptr_t>& slabs) {
    for (size_t next = 8; next <= size; next *= 2) {
      void* grown = TRecordPool::Allocate(next);
      slabs.insert(reinterpret_cast<uintptr_t>(grown) & ~(TRecordPool::HugeSlabBytes - 1));
      TRecordPool::Release(FBlock, FSize);
      FBlock = grown;
      FSize = next;
    }
  }

 private:
  void* FBlock = nullptr;
  size_t FSize = 0;
};

// With a block kept out (a workbook left open) the slabs never start over.
// Other workbooks opened and closed meanwhile, of changing sizes, each with
// records and two arrays of rows, settle in the slabs taken in the first
// rounds instead of taking another slab every few rounds.
TEST(RecordPool, WorkbooksReadBesideAnOpenOneSettleInTheSlabsTheyHave) {
  const TPoolBlock keeper = TakePoolBlock(16, 1);
  std::set<uintptr_t> slabs;  // the huge-slab stretches blocks were taken from
  size_t settled = 0;
  constexpr int warmUp = 40;
  for (int round = 0; round < 3 * warmUp; ++round) {
    std::vector<TPoolBlock> records;
    TDoublingArray rows, rowRecords;
    const size_t count = 1000 + static_cast<size_t>(round % 4) * 3000;
    for (size_t i = 0; i < count; ++i) {
      records.push_back(TakePoolBlock(40 + 8 * (i % 8), 2));
      slabs.insert(reinterpret_cast<uintptr_t>(records.back().Bytes) & ~(TRecordPool::HugeSlabBytes - 1));
    }
    rows.GrowTo(8 * count, slabs);
    rowRecords.GrowTo(8 * (4000 + static_cast<size_t>(round % 3) * 5000), slabs);
    for (const TPoolBlock& block : records) TRecordPool::Release(block.Bytes, block.Size);
    if (round + 1 == warmUp) settled = slabs.size();
  }
  EXPECT_EQ(slabs.size(), settled);
  TRecordPool::Release(keeper.Bytes, keeper.Size);
}

TEST(RecordPool, ThreadsShareThePool) {
  constexpr int kThreads = 4;
  constexpr int kBlocks = 5000;
  std::vector<std::thread> threads;
  std::vector<int> damaged(kThreads, 0);
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([t, &damaged] {
      const uint8_t fill = static_cast<uint8_t>(t + 1);
      for (int round = 0; round < 3; ++round) {
        std::vector<TPoolBlock> blocks;
        for (int i = 0; i < kBlocks; ++i) blocks.push_back(TakePoolBlock(48, fill));
        for (const TPoolBlock& block : blocks) {
          if (!PoolBlockHolds(block, fill)) ++damaged[t];
          TRecordPool::Release(block.Bytes, block.Size);
        }
      }
    });
  }
  for (auto& thread : threads) thread.join();
  for (int t = 0; t < kThreads; ++t) EXPECT_EQ(damaged[t], 0) << "thread " << t;
}

TEST(RecordPool, HoldsNestAndLeaveThePoolToOthersAfterwards) {
  {
    const TRecordPool::THold outer;
    std::vector<TPoolBlock> blocks;
    {
      const TRecordPool::THold inner;
      for (int i = 0; i < 100; ++i) blocks.push_back(TakePoolBlock(64, 5));
    }
    for (int i = 0; i < 100; ++i) blocks.push_back(TakePoolBlock(80, 6));
    for (const TPoolBlock& block : blocks) {
      EXPECT_TRUE(PoolBlockHolds(block, block.Size == 64 ? 5 : 6));
      TRecordPool::Release(block.Bytes, block.Size);
    }
  }
  // Both holds gone: another thread takes and gives back blocks freely.
  std::thread other([] {
    for (int i = 0; i < 100; ++i) TRecordPool::Release(TakePoolBlock(48, 1).Bytes, 48);
  });
  other.join();
}

TEST(RecordPool, AHolderLetsAnotherThreadInBetweenTwoBlocks) {
  // The other thread asks while the holder keeps taking blocks: it gets the
  // pool at the holder's next block, or this test never ends.
  std::atomic<bool> otherDone = false;
  int damaged = 0;
  const TRecordPool::THold hold;
  std::thread other([&] {
    std::vector<TPoolBlock> blocks;
    for (int i = 0; i < 1000; ++i) blocks.push_back(TakePoolBlock(56, 3));
    for (const TPoolBlock& block : blocks) {
      if (!PoolBlockHolds(block, 3)) ++damaged;
      TRecordPool::Release(block.Bytes, block.Size);
    }
    otherDone = true;
  });
  int taken = 0;
  while (!otherDone) {
    const TPoolBlock block = TakePoolBlock(56, 4);
    EXPECT_TRUE(PoolBlockHolds(block, 4));
    TRecordPool::Release(block.Bytes, block.Size);
    ++taken;
  }
  other.join();
  EXPECT_EQ(damaged, 0);
  EXPECT_GT(taken, 0);
}

// A holder grows a large array while another thread asks for small and
// large blocks: each gets the pool in turn and nothing overlaps.
TEST(RecordPool, AHolderAndAnotherThreadShareLargeBlocks) {
  std::atomic<bool> otherDone = false;
  bool otherIntact = false;
  const TRecordPool::THold hold;
  std::thread other([&] {
    TPoolOwner owner(7);
    owner.Grow(20000);
    otherIntact = owner.Intact();
    owner.Free();
    otherDone = true;
  });
  TPoolOwner mine(8);
  while (!otherDone) mine.Grow(100);
  other.join();
  EXPECT_TRUE(otherIntact);
  EXPECT_TRUE(mine.Intact());
  mine.Free();
}

TEST(RecordPool, RecordsOfEveryClassComeAndGo) {
  // Records are freed through their base with their own size.
  std::vector<std::unique_ptr<TBaseRecord>> records;
  for (int i = 0; i < 1000; ++i) {
    records.push_back(std::make_unique<TBaseRecord>(0x200, TRecordData(6, 1)));
    records.push_back(std::make_unique<TCellRecord>(0x201, TRecordData(6, 2)));
    records.push_back(std::make_unique<TIgnoreRecord>(0x202, TRecordData(100, 3)));
  }
  for (size_t i = 0; i < records.size(); ++i) EXPECT_EQ(records[i]->Data[0], i % 3 + 1);
  records.clear();
}

}  // namespace
