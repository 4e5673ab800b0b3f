// The drag scroller: the directions of a point near the edges, the timer that
// waits the initial delay and then repeats, and stopping.
#include "grid/control/window/drag_scroller.h"

#include <gtest/gtest.h>

#include "grid/options/drag_scroll_options.h"
#include "platform/tests/ui/control_test_support.h"

namespace {

// Each direction is a bit of its own, so a corner is the OR of two edges and 0 stands for no
// scrolling at all.
constexpr int32_t Up = TDragScroller::Bit(dsdUp), Down = TDragScroller::Bit(dsdDown),
                  Left = TDragScroller::Bit(dsdLeft), Right = TDragScroller::Bit(dsdRight);

TEST(DragScrollerDirections, EdgesCornersAndTheMiddleOfA300x200Area) {
  // Four different margins, so that a mixed-up pair would show. Left and top count below the
  // margin: Y 9 is Up, Y 10 is not. Right and bottom count above size minus margin: 300 - 40 =
  // 260, so X 261 is Right and X 260 is not.
  TDragScrollMargins margins;
  margins.SetTopMargin(10);
  margins.SetBottomMargin(20);
  margins.SetLeftMargin(30);
  margins.SetRightMargin(40);
  struct TCase {
    int32_t X, Y, Directions;
  } cases[] = {
      {150, 9, Up},      {150, 10, 0},         {150, 181, Down},      {150, 180, 0},
      {29, 100, Left},   {30, 100, 0},         {261, 100, Right},     {260, 100, 0},
      {0, 0, Up | Left}, {299, 0, Up | Right}, {0, 199, Down | Left}, {299, 199, Down | Right},
      {150, 100, 0},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(TDragScroller::DirectionsAt(c.X, c.Y, 300, 200, margins), c.Directions) << c.X << "," << c.Y;
}

class DragScrollerTest : public ControlTest {
 protected:
  void Aim(int32_t Directions, uint32_t InitialDelay = 1000) {
    scroller.Aim(Form, Directions, InitialDelay, [this] { ++ticks; });
  }

  TDragScroller scroller;
  int32_t ticks = 0;
};

TEST_F(DragScrollerTest, TicksAfterTheInitialDelayThenAtTheRepeatDelay) {
  EXPECT_FALSE(scroller.Scrolling());
  Aim(Up);
  EXPECT_TRUE(scroller.Scrolling());
  EXPECT_EQ(scroller.Directions(), Up);
  Driver.AdvanceClock(999);
  EXPECT_EQ(ticks, 0);
  Driver.AdvanceClock(1);
  EXPECT_EQ(ticks, 1);
  // Repeat sets the pace of the ticks that follow: one after 250 ms, and two more in the next 500,
  // which makes four.
  scroller.Repeat(250);
  Driver.AdvanceClock(249);
  EXPECT_EQ(ticks, 1);
  Driver.AdvanceClock(1);
  EXPECT_EQ(ticks, 2);
  Driver.AdvanceClock(500);
  EXPECT_EQ(ticks, 4);
}

TEST_F(DragScrollerTest, ARenewedAimWhileRepeatingWaitsTheInitialDelayAgain) {
  Aim(Up);
  Driver.AdvanceClock(1000);
  ASSERT_EQ(ticks, 1);
  scroller.Repeat(250);
  Driver.AdvanceClock(100);
  // This comes 100 ms into a 250 ms repeat. The new aim drops that wait and starts a full 1000 ms,
  // so the second tick comes at 2100 ms on the test's clock and not at 1250.
  Aim(Up | Left);
  EXPECT_EQ(scroller.Directions(), Up | Left);
  Driver.AdvanceClock(999);
  EXPECT_EQ(ticks, 1);
  Driver.AdvanceClock(1);
  EXPECT_EQ(ticks, 2);
}

TEST_F(DragScrollerTest, AimingNowhereOrStoppingEndsTheTicks) {
  Aim(Down);
  // An aim without a direction works like Stop: the tick still pending from Down never comes.
  Aim(0);
  EXPECT_FALSE(scroller.Scrolling());
  EXPECT_EQ(scroller.Directions(), 0);
  Driver.AdvanceClock(2000);
  EXPECT_EQ(ticks, 0);

  Aim(Right);
  scroller.Stop();
  EXPECT_FALSE(scroller.Scrolling());
  EXPECT_EQ(scroller.Directions(), 0);
  Driver.AdvanceClock(2000);
  EXPECT_EQ(ticks, 0);
}

TEST_F(DragScrollerTest, TheTimerIsMadeOnceAndBelongsToTheOwner) {
  // Counted relative to the start, since the form may own other components already.
  const int32_t before = Form->ComponentCount();
  Aim(0);
  EXPECT_EQ(Form->ComponentCount(), before);  // nothing to scroll, no timer yet
  Aim(Up);
  EXPECT_EQ(Form->ComponentCount(), before + 1);
  scroller.Stop();
  Aim(Down);
  Aim(Left);
  EXPECT_EQ(Form->ComponentCount(), before + 1);
  Driver.AdvanceClock(1000);
  // One tick although three aims were made: Stop ended the first, and Left replaced Down before
  // its delay was over.
  EXPECT_EQ(ticks, 1);
}

}  // namespace
