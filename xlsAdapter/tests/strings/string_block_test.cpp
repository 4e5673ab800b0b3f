/*
 * Checks a growable byte block against a std::vector given the same bytes, then its resizing, its
 * independence from copies and its view as a span.
 */
#include "xlsAdapter/strings/string_block.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(StringBlock, KeepsItsBytesAsItGrowsShrinksAndIsCopied) {
  TStringBlock block;
  EXPECT_EQ(block.size(), 0u);
  block.Append({});
  EXPECT_EQ(block.size(), 0u);
  std::vector<uint8_t> expected;
  // 33334 single bytes and 66666 pairs make 166666 bytes, enough to force repeated growth.
  for (int i = 0; i < 100000; ++i) {
    const uint8_t value = static_cast<uint8_t>(i * 7);
    if (i % 3 == 0) {
      block.push_back(value);
      expected.push_back(value);
    } else {
      const uint8_t pair[] = {value, static_cast<uint8_t>(value + 1)};
      block.Append(pair);
      expected.insert(expected.end(), pair, pair + 2);
    }
  }
  ASSERT_EQ(block.size(), expected.size());
  EXPECT_TRUE(std::equal(block.begin(), block.end(), expected.begin()));

  block.resize(5);
  // The four bytes regained must be zero, not what stood there before the block was cut to 5.
  block.resize(9);
  const std::vector<uint8_t> lengthened{expected[0], expected[1], expected[2], expected[3], expected[4], 0, 0, 0, 0};
  EXPECT_EQ(std::vector<uint8_t>(block.begin(), block.end()), lengthened);

  TStringBlock copy(block);
  block[0] = 0xEE;
  EXPECT_EQ(copy[0], expected[0]);
  // Assignment must replace contents the copy already has.
  copy = block;
  EXPECT_EQ(copy[0], 0xEE);
  EXPECT_EQ(copy.size(), 9u);
  const std::span<const uint8_t> bytes(copy);
  EXPECT_EQ(bytes.size(), 9u);
}

}  // namespace
