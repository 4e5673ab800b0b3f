/*
 * Covers streams laid over a global memory block: growth on writing, seeking and short reads, who
 * frees the block, and what a refused allocation leaves behind. StreamOver wraps the new stream in
 * a unique_ptr, so the end of that pointer is the point where the block is freed or kept.
 */
#include "platform/rtl/global_stream.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

namespace {

std::unique_ptr<IStream> StreamOver(HGLOBAL block, bool deleteOnRelease) {
  IStream* stream = nullptr;
  EXPECT_EQ(CreateStreamOnHGlobal(block, deleteOnRelease, &stream), S_OK);
  return std::unique_ptr<IStream>(stream);
}

TEST(GlobalStreamTest, WritesGrowTheBlockAndReadBack) {
  auto stream = StreamOver(nullptr, true);
  uint32_t written = 0;
  ASSERT_EQ(stream->Write("hello world", 11, &written), S_OK);
  EXPECT_EQ(written, 11u);
  HGLOBAL block = nullptr;
  ASSERT_EQ(GetHGlobalFromStream(stream.get(), &block), S_OK);
  EXPECT_EQ(GlobalSize(block), 11u);
  EXPECT_EQ(std::memcmp(GlobalLock(block), "hello world", 11), 0);

  uint64_t position = 99;
  ASSERT_EQ(stream->Seek(6, STREAM_SEEK_SET, &position), S_OK);
  EXPECT_EQ(position, 6u);
  char buffer[16] = {};
  uint32_t read = 0;
  // After position 6 there are 5 of the 16 bytes asked for, so the read delivers those and reports
  // S_FALSE.
  EXPECT_EQ(stream->Read(buffer, 16, &read), S_FALSE);
  EXPECT_EQ(std::string(buffer, read), "world");
  EXPECT_EQ(stream->Seek(-1, STREAM_SEEK_SET, nullptr), STG_E_INVALIDFUNCTION);
}

TEST(GlobalStreamTest, AGivenBlockIsTheStreamAndIsFreedOnlyWhenAskedTo) {
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, 4);
  std::memcpy(GlobalLock(block), "abcd", 4);
  {
    auto stream = StreamOver(block, false);
    char buffer[4];
    uint32_t read = 0;
    EXPECT_EQ(stream->Read(buffer, 4, &read), S_OK);
    EXPECT_EQ(std::string(buffer, 4), "abcd");
  }
  // With false the block outlives its stream and can carry a second one.
  EXPECT_TRUE(IsGlobalBlock(block));
  StreamOver(block, true).reset();
  EXPECT_FALSE(IsGlobalBlock(block));
}

TEST(GlobalStreamTest, RefusedMemoryFailsTheWriteAndKeepsTheBlock) {
  auto stream = StreamOver(nullptr, true);
  SetGlobalMemoryLimit(8);
  uint32_t written = 7;
  EXPECT_EQ(stream->Write("0123456789", 10, &written), E_OUTOFMEMORY);
  EXPECT_EQ(written, 0u);
  EXPECT_EQ(GlobalAlloc(GMEM_MOVEABLE, 9), nullptr);
  // The limit outlasts the calls above, so it has to be lifted before the same write can succeed.
  ResetGlobalMemoryLimit();
  EXPECT_EQ(stream->Write("0123456789", 10, &written), S_OK);
  IStream* none = nullptr;
  int dummy = 0;
  EXPECT_EQ(CreateStreamOnHGlobal(&dummy, true, &none), E_INVALIDARG);
  EXPECT_EQ(none, nullptr);
}

}  // namespace
