// The enhanced move's feedback: where the drop arrows go for a column and a
// row target on either side of the moved one, the cells a drag picture
// shows, and showing and hiding the arrows the grid made.
#include "grid/control/moving/move_feedback.h"

#include <gtest/gtest.h>

#include "platform/tests/ui/control_test_support.h"

namespace {

// Checks the arithmetic that places the drop arrows, then the values a drag keeps, then real arrow
// windows. The static calls turn a target's rectangles into two arrow directions and two points;
// ShowArrows takes that placement and moves the windows registered through SetArrow, so
// registration has to come first, and HideArrows takes them away again. For columns, the side and
// the reading direction decide the edge together: the left edge, 100, counts when exactly one of
// Before and RightToLeft is true, otherwise the right edge, 164.
TEST(MoveFeedbackPlacement, ColumnArrowsMarkTheEdgeFacingTheMovedColumn) {
  const TRect target{100, 0, 164, 20};
  struct TCase {
    bool Before, RightToLeft;
    int32_t Edge;
  } cases[] = {{true, false, 100 - 5}, {false, false, 164 - 5}, {true, true, 164 - 5}, {false, true, 100 - 5}};
  for (const TCase& c : cases) {
    const TMoveFeedback::TArrowPlacement p = TMoveFeedback::ColumnArrows(target, c.Before, c.RightToLeft);
    EXPECT_EQ(p.First, arrUp);
    EXPECT_EQ(p.Second, arrDown);
    EXPECT_EQ(p.FirstAt, (TPoint{c.Edge, 20}));   // below the header cell
    EXPECT_EQ(p.SecondAt, (TPoint{c.Edge, -8}));  // above it
  }
}

TEST(MoveFeedbackPlacement, RowArrowsMarkTheEdgeFacingTheMovedRowBesideTheVisibleCells) {
  const TRect first{0, 40, 64, 60}, last{260, 40, 300, 60};
  struct TCase {
    bool Before;
    int32_t Edge;
  } cases[] = {{true, 40 - 5}, {false, 60 - 5}};
  for (const TCase& c : cases) {
    const TMoveFeedback::TArrowPlacement p = TMoveFeedback::RowArrows(first, last, c.Before);
    EXPECT_EQ(p.First, arrLeft);
    EXPECT_EQ(p.Second, arrRight);
    // Before changes only the height, 35 or 55; the x values come from the outer ends of the two
    // cells, 10 left of 0 and exactly at 300.
    EXPECT_EQ(p.FirstAt, (TPoint{-10, c.Edge}));
    EXPECT_EQ(p.SecondAt, (TPoint{300, c.Edge}));
    // Read right to left the first cell shows at the right end.
    const TMoveFeedback::TArrowPlacement mirrored =
        TMoveFeedback::RowArrows(TRect{236, 40, 300, 60}, TRect{0, 40, 40, 60}, c.Before);
    // The cells have swapped ends, yet the points stay the same, because the outer left end is now
    // that of the last cell and the outer right end that of the first.
    EXPECT_EQ(mirrored.FirstAt, (TPoint{-10, c.Edge}));
    EXPECT_EQ(mirrored.SecondAt, (TPoint{300, c.Edge}));
  }
}

TEST(MoveFeedbackPlacement, TheMovedCellsReachTheLastVisibleOneAndNoFurther) {
  // The window starts at 10 and holds 8, so it ends at 10 + 8 - 1 = 17, which a total of 50 still
  // contains.
  EXPECT_EQ(TMoveFeedback::LastVisible(50, 10, 8), 17);
  EXPECT_EQ(TMoveFeedback::LastVisible(12, 10, 8), 11);  // clamped at the last
  EXPECT_EQ(TMoveFeedback::LastVisible(0, 0, 8), 0);     // never below 0
  // Both corners are cell indexes and inclusive: column 3 from row 0 through row 17.
  EXPECT_EQ(TMoveFeedback::MovedCells(true, 3, 17), (TRect{3, 0, 3, 17}));
  EXPECT_EQ(TMoveFeedback::MovedCells(false, 4, 9), (TRect{0, 4, 9, 4}));
}

TEST(MoveFeedbackState, PressTargetAndMovedStartEmpty) {
  TMoveFeedback feedback;
  // -1 stands for no target, since 0 is an index a column or row can have.
  EXPECT_EQ(feedback.TargetCol(), -1);
  EXPECT_EQ(feedback.TargetRow(), -1);
  EXPECT_FALSE(feedback.Moved());
  feedback.Press(TPoint{7, 9});
  feedback.SetTargetCol(4);
  feedback.SetTargetRow(6);
  feedback.SetMoved(true);
  EXPECT_EQ(feedback.PressPoint(), (TPoint{7, 9}));
  EXPECT_EQ(feedback.TargetCol(), 4);
  EXPECT_EQ(feedback.TargetRow(), 6);
  EXPECT_TRUE(feedback.Moved());
}

class MoveFeedbackArrowsTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    ShowForm();
  }
  TArrowWindow* MakeArrow(TArrowDirection Direction) {
    auto* arrow = new TArrowWindow(Form, Direction);
    // The direction is the key by which a placement later finds this window.
    feedback.SetArrow(Direction, arrow);
    return arrow;
  }

  TMoveFeedback feedback;
};

TEST_F(MoveFeedbackArrowsTest, ShowingMovesBothArrowsThereAndHidingHidesEvery) {
  TArrowWindow* up = MakeArrow(arrUp);
  TArrowWindow* down = MakeArrow(arrDown);
  TArrowWindow* left = MakeArrow(arrLeft);
  MakeArrow(arrRight);
  // With both flags false the right edge counts: 164 - 5 = 159.
  feedback.ShowArrows(TMoveFeedback::ColumnArrows(TRect{100, 0, 164, 20}, false, false));
  EXPECT_TRUE(up->Visible());
  EXPECT_TRUE(down->Visible());
  EXPECT_FALSE(left->Visible());
  EXPECT_EQ(up->Left(), 159);
  EXPECT_EQ(up->Top(), 20);
  EXPECT_EQ(down->Left(), 159);
  EXPECT_EQ(down->Top(), -8);
  feedback.HideArrows();
  EXPECT_FALSE(up->Visible());
  EXPECT_FALSE(down->Visible());
}

// Arrows show only as a pair: the row placement also names arrRight, which is not registered here,
// so the left one stays hidden too.
TEST_F(MoveFeedbackArrowsTest, APlacementWithAMissingArrowShowsNeither) {
  TArrowWindow* left = MakeArrow(arrLeft);
  feedback.ShowArrows(TMoveFeedback::RowArrows(TRect{0, 40, 64, 60}, TRect{260, 40, 300, 60}, true));
  EXPECT_FALSE(left->Visible());
  feedback.HideArrows();  // the missing ones are skipped
  EXPECT_FALSE(left->Visible());
}

}  // namespace
