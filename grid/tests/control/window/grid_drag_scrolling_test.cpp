// Drag scrolling: a drag resting near an edge scrolls towards it after the
// initial delay and then at the repeat delay; OnDragScroll may refuse, and
// leaving the grid or the margins stops it.
#include <gtest/gtest.h>

#include "grid/control/core/grid_control.h"
#include "grid/options/drag_scroll_options.h"
#include "platform/tests/support/middle_east_scope.h"
#include "platform/tests/ui/control_test_support.h"

namespace {

class GridDragScrollingTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    grid = Add<TRevUvarorEvur>({0, 0, 300, 200});
    grid->SetColCount(20);
    grid->SetRowCount(50);
    grid->DragScrollOptions()->SetActive(true);
    ShowForm();
    // Away from the first row and column, so that a step in either direction shows as a change of
    // TopRow or LeftCol.
    grid->SetTopRow(10);
    grid->SetLeftCol(5);
  }
  // Calls DragOver directly, with no source and no real drag; the answer in accept is dropped, as
  // the tests look only at the scrolling.
  void Drag(int32_t X, int32_t Y, TDragState State = dsDragMove) {
    bool accept = false;
    grid->DragOver(nullptr, X, Y, State, accept);
  }

  TRevUvarorEvur* grid = nullptr;
};

TEST_F(GridDragScrollingTest, TenPixelsFromTheTopScrollsUpAfter1000MsThenEvery250Ms) {
  Drag(150, 10, dsDragEnter);
  EXPECT_TRUE(grid->DragScrolling());
  Driver.AdvanceClock(999);
  EXPECT_EQ(grid->TopRow(), 10);
  Driver.AdvanceClock(1);
  EXPECT_EQ(grid->TopRow(), 9);
  Driver.AdvanceClock(249);
  EXPECT_EQ(grid->TopRow(), 9);
  Driver.AdvanceClock(1);
  EXPECT_EQ(grid->TopRow(), 8);
  // From row 8, seven ticks reach row 1 and the eighth must leave it there.
  Driver.AdvanceClock(250 * 8);
  EXPECT_EQ(grid->TopRow(), 1);  // not above the first normal row
  EXPECT_EQ(grid->LeftCol(), 5);
}

TEST_F(GridDragScrollingTest, EachCornerScrollsBothWays) {
  struct TCase {
    // Every case starts at row 10 and column 5, so (5, 5) ends at 9 and 4 after one tick, while
    // the middle point leaves both alone.
    int32_t X, Y, TopRow, LeftCol;
  } cases[] = {{5, 5, 9, 4}, {295, 5, 9, 6}, {5, 195, 11, 4}, {295, 195, 11, 6}, {150, 100, 10, 5}};
  for (const TCase& c : cases) {
    grid->SetTopRow(10);
    grid->SetLeftCol(5);
    Drag(c.X, c.Y, dsDragEnter);
    Driver.AdvanceClock(1000);
    EXPECT_EQ(grid->TopRow(), c.TopRow) << c.X << "," << c.Y;
    EXPECT_EQ(grid->LeftCol(), c.LeftCol) << c.X << "," << c.Y;
    // Ends this drag, so that the next case waits its own full delay from the reset position.
    Drag(c.X, c.Y, dsDragLeave);
  }
}

// Read right to left, the columns beyond the left edge are the later ones.
TEST_F(GridDragScrollingTest, RightToLeftTheLeftEdgeScrollsTowardsTheLaterColumns) {
  const MiddleEastScope hebrew;
  grid->SetBiDiMode(bdRightToLeft);
  struct TCase {
    // Y is 100, far from the top and bottom, so only the columns move: X 5 goes from column 5 on
    // to 6, X 295 back to 4.
    int32_t X, LeftCol;
  } cases[] = {{5, 6}, {295, 4}};
  for (const TCase& c : cases) {
    grid->SetLeftCol(5);
    Drag(c.X, 100, dsDragEnter);
    Driver.AdvanceClock(1000);
    EXPECT_EQ(grid->LeftCol(), c.LeftCol) << c.X;
    Drag(c.X, 100, dsDragLeave);
  }
}

TEST_F(GridDragScrollingTest, AHandlerThatRefusesKeepsTheGridStillAndMayTurnTheDirection) {
  bool allow = false;
  int32_t asked = 0;
  // The handler reads allow by reference, so the test can change the answer in the middle of a
  // drag. Direction is a bit mask, hence the shift.
  grid->OnDragScroll = [&](TObject*, int32_t TopRow, int32_t, int32_t& Direction, bool& CanScroll) {
    ++asked;
    EXPECT_EQ(TopRow, grid->TopRow());
    CanScroll = allow;
    Direction = 1 << dsdDown;
  };
  Drag(150, 10, dsDragEnter);
  Driver.AdvanceClock(2000);
  // Asked at 1000, 1250, 1500, 1750 and 2000 ms: a refusal neither stops the timer nor slows it
  // down.
  EXPECT_EQ(asked, 5);
  EXPECT_EQ(grid->TopRow(), 10);
  allow = true;
  Driver.AdvanceClock(250);
  // The drag still rests at the top edge, but the direction set by the handler wins, so the grid
  // goes down from 10 to 11.
  EXPECT_EQ(grid->TopRow(), 11);
}

TEST_F(GridDragScrollingTest, LeavingTheMarginsOrTheGridOrSwitchingOffStops) {
  Drag(150, 10, dsDragEnter);
  // Still a drag over the grid, but in the middle, where no direction applies; the pending first
  // step is dropped.
  Drag(150, 100);
  EXPECT_FALSE(grid->DragScrolling());
  Driver.AdvanceClock(2000);
  EXPECT_EQ(grid->TopRow(), 10);

  Drag(150, 10);
  Drag(150, 10, dsDragLeave);
  EXPECT_FALSE(grid->DragScrolling());
  Driver.AdvanceClock(2000);
  EXPECT_EQ(grid->TopRow(), 10);

  Drag(150, 10);
  grid->DragScrollOptions()->SetActive(false);
  // The clock runs past the delay before the state is read, so the option may take effect as late
  // as the next tick, provided nothing scrolls.
  Driver.AdvanceClock(1000);
  EXPECT_FALSE(grid->DragScrolling());
  EXPECT_EQ(grid->TopRow(), 10);
  Drag(150, 10);
  EXPECT_FALSE(grid->DragScrolling());
}

TEST_F(GridDragScrollingTest, MovingWithinTheMarginAfterScrollingStartedWaitsTheInitialDelayAgain) {
  Drag(150, 10, dsDragEnter);
  Driver.AdvanceClock(1000);
  EXPECT_EQ(grid->TopRow(), 9);
  // The point changes but the direction stays Up. Even so the 250 ms repeat gives way to a new
  // 1000 ms wait, reached here as 250 + 750.
  Drag(160, 12);
  Driver.AdvanceClock(250);
  EXPECT_EQ(grid->TopRow(), 9);
  Driver.AdvanceClock(750);
  EXPECT_EQ(grid->TopRow(), 8);
}

TEST_F(GridDragScrollingTest, AControlDraggedOverTheGridsBottomEdgeScrollsItDown) {
  auto* source = Add<TCustomControl>({310, 10, 370, 70});
  source->SetDragMode(dmAutomatic);
  Driver.MouseMove(At(source, {20, 20}));
  Driver.MouseDown(At(source, {20, 20}));
  // A small move inside the source gets the automatic drag under way before the pointer reaches
  // the grid.
  Driver.MouseMove(At(source, {30, 30}));
  Driver.MouseMove(At(grid, {150, 190}));
  Driver.RunUntilIdle();
  EXPECT_TRUE(grid->DragScrolling());
  // 1000 ms for the first step and 250 for the second: two rows, from 10 to 12.
  Driver.AdvanceClock(1250);
  EXPECT_EQ(grid->TopRow(), 12);
  // Leaves the grid with the button still down, so it is the leaving that ends the scrolling and
  // not the drop.
  Driver.MouseMove(At(source, {20, 20}));
  Driver.RunUntilIdle();
  EXPECT_FALSE(grid->DragScrolling());
  Driver.MouseUp(At(source, {20, 20}));
  Driver.AdvanceClock(1000);
  EXPECT_EQ(grid->TopRow(), 12);
}

}  // namespace
