// Record bodies keep small contents inline and large ones on the heap; every
// operation must give the bytes a plain byte vector would, across that border.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

#include "xlsAdapter/records/record_data.h"

namespace {

std::vector<uint8_t> Sequence(size_t count, uint8_t first = 1) {
  std::vector<uint8_t> bytes(count);
  std::iota(bytes.begin(), bytes.end(), first);
  return bytes;
}

std::vector<uint8_t> AsVector(const TRecordData& data) { return {data.begin(), data.end()}; }

constexpr size_t kInline = TRecordData::InlineCapacity;

// Sizes on both sides of the inline capacity.
class RecordDataSizes : public testing::TestWithParam<size_t> {};

TEST_P(RecordDataSizes, EditsMatchAByteVector) {
  const size_t size = GetParam();
  std::vector<uint8_t> expected = Sequence(size);
  TRecordData data(expected);
  ASSERT_EQ(AsVector(data), expected);

  // Insert in the middle, grow past the inline capacity, shrink again.
  const std::vector<uint8_t> extra = Sequence(kInline, 100);
  data.insert(data.begin() + size / 2, extra.begin(), extra.end());
  expected.insert(expected.begin() + size / 2, extra.begin(), extra.end());
  EXPECT_EQ(AsVector(data), expected);
  data.erase(data.begin(), data.begin() + kInline);
  expected.erase(expected.begin(), expected.begin() + kInline);
  EXPECT_EQ(AsVector(data), expected);
  data.resize(size + 3, 0xEE);
  expected.resize(size + 3, 0xEE);
  EXPECT_EQ(AsVector(data), expected);
  data.push_back(7);
  expected.push_back(7);
  EXPECT_EQ(AsVector(data), expected);

  // Copies and moves keep the bytes; the source of a move is left empty.
  TRecordData copy = data;
  EXPECT_EQ(copy, data);
  TRecordData moved = std::move(copy);
  EXPECT_EQ(AsVector(moved), expected);
  EXPECT_TRUE(copy.empty());  // NOLINT(bugprone-use-after-move): the moved-from state is specified
  copy = moved;
  EXPECT_EQ(AsVector(copy), expected);
}

INSTANTIATE_TEST_SUITE_P(AroundTheInlineCapacity, RecordDataSizes,
                         testing::Values(0, 1, kInline - 1, kInline, kInline + 1, 3 * kInline));

TEST(RecordData, InsertingOrAssigningItsOwnBytesCopiesThemFirst) {
  // Growing moves the storage: a range inside it must be read before that.
  for (size_t size : {kInline / 2, kInline, 2 * kInline}) {
    TRecordData data(Sequence(size));
    std::vector<uint8_t> expected = Sequence(size);
    data.insert(data.end(), data.begin(), data.end());
    expected.insert(expected.end(), expected.begin(), expected.end());
    EXPECT_EQ(AsVector(data), expected) << size;

    data.assign(data.begin() + 1, data.begin() + 4);
    EXPECT_EQ(AsVector(data), (std::vector<uint8_t>{2, 3, 4})) << size;
  }
}

TEST(RecordData, GrowsByteByByteThroughSeveralHeapBlocks) {
  TRecordData data;
  std::vector<uint8_t> expected;
  for (int i = 0; i < 1000; ++i) {
    data.push_back(static_cast<uint8_t>(i));
    expected.push_back(static_cast<uint8_t>(i));
    ASSERT_GE(data.capacity(), data.size());
  }
  EXPECT_EQ(AsVector(data), expected);
  // A heap body keeps its block while what it holds fits.
  const uint8_t* block = data.data();
  data.resize(10);
  data.resize(900, 0xAB);
  EXPECT_EQ(data.data(), block);
  EXPECT_EQ(data[9], 9);
  EXPECT_EQ(data[899], 0xAB);
}

TEST_P(RecordDataSizes, ABodyForOverwriteHasItsSizeAndTakesWhatIsWritten) {
  const size_t size = GetParam();
  TRecordData data = TRecordData::ForOverwrite(size);
  ASSERT_EQ(data.size(), size);
  EXPECT_GE(data.capacity(), size);
  const std::vector<uint8_t> bytes = Sequence(size, 3);
  std::copy(bytes.begin(), bytes.end(), data.begin());
  EXPECT_EQ(AsVector(data), bytes);
  data.push_back(0xEE);  // grows past the overwritten bytes like any body
  EXPECT_EQ(data.size(), size + 1);
  EXPECT_EQ(data.back(), 0xEE);
  EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), data.begin()));
}

TEST(RecordData, ComparesLikeAByteSequence) {
  EXPECT_EQ(TRecordData({1, 2}), TRecordData({1, 2}));
  EXPECT_NE(TRecordData({1, 2}), TRecordData({1, 2, 0}));
  EXPECT_LT(TRecordData({1, 2}), TRecordData({1, 3}));
  EXPECT_LT(TRecordData({1, 2}), TRecordData({1, 2, 0}));
  EXPECT_LT(TRecordData(), TRecordData({0}));
  EXPECT_EQ(TRecordData(4, 9), TRecordData({9, 9, 9, 9}));
}

}  // namespace
