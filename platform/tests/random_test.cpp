/*
 * Fixes the exact sequence of the random generator, whose state is the global RandSeed. Each draw
 * first steps the seed to seed * 134775813 + 1 modulo 2^32 and derives its result from the new
 * value. The fixture saves and restores the seed around each test.
 */
#include "platform/rtl/random.h"

#include <gtest/gtest.h>

namespace {

class RandomTest : public ::testing::Test {
 protected:
  void SetUp() override { FSaved = RandSeed; }
  void TearDown() override { RandSeed = FSaved; }
  uint32_t FSaved = 0;
};

TEST_F(RandomTest, FirstDrawsAfterSeedZero) {
  RandSeed = 0;
  EXPECT_EQ(Random(), 1.0 / 4294967296.0);
  EXPECT_EQ(RandSeed, 1u);
  EXPECT_DOUBLE_EQ(Random(), 0.031379939522594213);
  EXPECT_EQ(RandSeed, 134775814u);
  EXPECT_DOUBLE_EQ(Random(), 0.8610484672244638);
  EXPECT_DOUBLE_EQ(Random(), 0.20258096512407064);
}

TEST_F(RandomTest, IntegerDrawsAreTheHighWordOfRangeTimesSeed) {
  RandSeed = 4711;
  // The result is range * seed / 2^32 rounded down: 4711 steps to 3568662532, about 0.8309 of
  // 2^32, which gives 83.
  const int32_t expected[] = {83, 59, 82, 57, 70, 86};
  for (int32_t value : expected) EXPECT_EQ(Random(100), value);
  EXPECT_EQ(RandSeed, 3703407585u);
  RandSeed = 12345;
  EXPECT_EQ(Random(7774444), 2995886);
  EXPECT_EQ(RandSeed, 1655067934u);
}

TEST_F(RandomTest, EmptyOrNegativeRangeGivesZeroAndStillDraws) {
  RandSeed = 7;
  EXPECT_EQ(Random(0), 0);
  EXPECT_EQ(Random(-5), 0);
  uint32_t seed = 7;
  seed = seed * 134775813u + 1u;
  seed = seed * 134775813u + 1u;
  EXPECT_EQ(RandSeed, seed);
}

TEST_F(RandomTest, DrawsStayInRange) {
  RandSeed = 99;
  for (int i = 0; i < 10000; ++i) {
    const double value = Random();
    ASSERT_GE(value, 0.0);
    ASSERT_LT(value, 1.0);
    const int32_t draw = Random(3);
    ASSERT_GE(draw, 0);
    ASSERT_LT(draw, 3);
  }
  // The seed whose successor is 2^32 - 1, the largest draw.
  RandSeed = (4294967295u - 1u) * 0xD94FA8CDu;
  // The draw is 4294967295 / 2^32, which a double holds exactly; a float would round it to 1.
  EXPECT_LT(Random(), 1.0);
  EXPECT_EQ(RandSeed, 4294967295u);
}

TEST_F(RandomTest, RandomizeChangesTheSeed) {
  RandSeed = 0;
  Randomize();
  const uint32_t first = RandSeed;
  bool changed = false;
  // A repeated seed is tolerated; the test fails only if all 1000 calls return the first one.
  for (int i = 0; i < 1000 && !changed; ++i) {
    Randomize();
    changed = RandSeed != first;
  }
  EXPECT_TRUE(changed);
}

}  // namespace
