/*
 * Checks that the time functions follow a virtual clock to the millisecond, and that the real
 * clock ignores attempts to advance it.
 */
#include "platform/rtl/clock.h"

#include <gtest/gtest.h>

#include "platform/rtl/date_time.h"

namespace {

class ClockTest : public ::testing::Test {
 protected:
  // The chosen clock outlives a test, so it is reset here even when an assertion failed.
  void TearDown() override { UseRealClock(); }
};

TEST_F(ClockTest, VirtualClockMovesOnlyWhenAdvanced) {
  const TDateTime start = EncodeDateTime(2026, 6, 15, 8, 0, 0, 0);
  UseVirtualClock(start, 1000);
  EXPECT_TRUE(IsVirtualClock());
  EXPECT_EQ(Now(), start);
  EXPECT_EQ(GetTickCount(), 1000u);
  AdvanceClock(90061000);  // one day, one hour, one minute, one second
  EXPECT_EQ(GetTickCount64(), 90062000u);
  EXPECT_EQ(Date(), EncodeDate(2026, 6, 16));
  uint16_t hour = 0, minute = 0, second = 0, millisecond = 0;
  DecodeTime(Time(), hour, minute, second, millisecond);
  EXPECT_EQ(hour * 10000 + minute * 100 + second, 90101);
  EXPECT_EQ(millisecond, 0);
}

TEST_F(ClockTest, ManySmallStepsAddUpExactly) {
  const TDateTime start = EncodeDate(2026, 1, 1);
  UseVirtualClock(start);
  // These 86400 steps of 1000 ms make one day; the exact comparison would show any rounding that
  // built up.
  for (int i = 0; i < 86400; ++i) AdvanceClock(1000);
  EXPECT_EQ(Now(), start + 1);
}

TEST_F(ClockTest, TickCountWrapsAtThirtyTwoBits) {
  // 0xFFFFFFFF + 2 is 0x100000001, whose low 32 bits are 1.
  UseVirtualClock(0, 0xFFFFFFFFu);
  AdvanceClock(2);
  EXPECT_EQ(GetTickCount(), 1u);
  EXPECT_EQ(GetTickCount64(), 0x100000001u);
}

TEST_F(ClockTest, RealClockTicksForward) {
  UseRealClock();
  EXPECT_FALSE(IsVirtualClock());
  const uint64_t first = GetTickCount64();
  AdvanceClock(1000000);
  EXPECT_LT(GetTickCount64() - first, 1000000u) << "advancing does not move the real clock";
  EXPECT_GT(Now(), EncodeDate(2000, 1, 1));
}

}  // namespace
