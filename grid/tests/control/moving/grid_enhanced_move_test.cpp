// The enhanced move gesture, driven as the mouse code drives it: the class
// library's press leaves the grid in column or row moving, each mouse move
// takes a step, and the left release ends the move.
#include <gtest/gtest.h>

#include "grid/companions/arrow_window.h"
#include "grid/companions/header_drag_button.h"
#include "grid/control/core/grid_control.h"
#include "grid/options/drag_drop_settings.h"
#include "grid/options/floating_footer.h"
#include "grid/options/sort_settings.h"
#include "platform/rtl/number_format.h"
#include "platform/tests/ui/control_test_support.h"
#include "platform/ui/screen.h"

namespace {

class TEnhancedMoveGrid : public TRevUvarorEvur {
 public:
  using TRevUvarorEvur::TRevUvarorEvur;
  // What the class library's press on a fixed cell leaves behind.
  void Press(bool Columns, int32_t Index, TPoint At) {
    FGridState = Columns ? gsColMoving : gsRowMoving;
    FMoveIndex = FMovePos = Index;
    SetMovePressPoint(At);
  }
};

class GridEnhancedMoveTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    grid = Add<TEnhancedMoveGrid>({0, 0, 380, 260});
    grid->SetColCount(6);
    grid->SetRowCount(8);
    grid->SetDefaultColWidth(50);
    grid->DragDropSettings()->SetShowCells(false);
    for (int32_t r = 0; r < 8; ++r)
      for (int32_t c = 0; c < 6; ++c) grid->SetCells(c, r, u"c" + IntToStr(c) + u"r" + IntToStr(r));
    ShowForm();
  }
  void TearDown() override {
    Screen()->SetCursor(crDefault);
    ControlTest::TearDown();
  }
  TPoint Middle(int32_t col, int32_t row) {
    const TRect r = grid->CellRect(col, row);
    return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
  }

  TEnhancedMoveGrid* grid = nullptr;
};

TEST_F(GridEnhancedMoveTest, AColumnDraggedOntoAnotherMovesThereAtTheRelease) {
  grid->Press(true, 1, Middle(1, 0));
  const TPoint over = Middle(4, 2);
  grid->EnhancedMoveMouseMove({}, over.x, over.y);
  EXPECT_EQ(Screen()->Cursor(), crDrag);
  EXPECT_EQ(grid->MoveToCol(), 4);
  EXPECT_TRUE(grid->HeaderDragButton()->Visible());
  EXPECT_EQ(grid->HeaderDragButton()->Caption(), u"c1r0");
  EXPECT_EQ(grid->HeaderDragButton()->Width(), grid->ColWidths(1));
  // Moving right: the arrows stand at the target's right edge.
  EXPECT_TRUE(grid->ArrowWindow(arrUp)->Visible());
  EXPECT_EQ(grid->ArrowWindow(arrUp)->Left(), grid->CellRect(4, 0).Right - 5);
  EXPECT_EQ(grid->ArrowWindow(arrUp)->Top(), grid->CellRect(4, 0).Bottom);
  EXPECT_EQ(grid->ArrowWindow(arrDown)->Top(), grid->CellRect(4, 0).Top - 8);

  EXPECT_TRUE(grid->EnhancedMoveEnd(over.x, over.y));
  EXPECT_EQ(grid->Cells(4, 3), u"c1r3");
  EXPECT_EQ(grid->GridState(), gsNormal);
  EXPECT_EQ(Screen()->Cursor(), crDefault);
  EXPECT_FALSE(grid->HeaderDragButton()->Visible());
  EXPECT_FALSE(grid->ArrowWindow(arrUp)->Visible());
  EXPECT_TRUE(grid->ColumnMovedFlag()) << "the release skips its header sort";
}

TEST_F(GridEnhancedMoveTest, TheLeftButtonReleaseEndsTheMoveAndSortsNothing) {
  grid->SortSettings()->SetShow(true);
  int32_t sortRequests = 0;
  grid->OnCanSort = [&](TObject*, int32_t, bool&) { ++sortRequests; };
  grid->Press(true, 1, Middle(1, 0));
  const TPoint over = Middle(4, 0);
  grid->EnhancedMoveMouseMove({}, over.x, over.y);
  Driver.MouseUp(At(grid, over));
  Driver.RunUntilIdle();
  EXPECT_EQ(grid->Cells(4, 3), u"c1r3");
  EXPECT_EQ(grid->GridState(), gsNormal);
  EXPECT_EQ(sortRequests, 0);
}

TEST_F(GridEnhancedMoveTest, AVetoedTargetShowsNoDropAndTheReleaseMovesNothing) {
  grid->OnColumnMoving = [](TObject*, int32_t, bool& allow) { allow = false; };
  grid->Press(true, 1, Middle(1, 0));
  const TPoint over = Middle(4, 2);
  grid->EnhancedMoveMouseMove({}, over.x, over.y);
  EXPECT_EQ(Screen()->Cursor(), crNoDrop);
  EXPECT_TRUE(grid->EnhancedMoveEnd(over.x, over.y));
  EXPECT_EQ(grid->Cells(1, 3), u"c1r3");
  EXPECT_EQ(grid->Cells(4, 3), u"c4r3");
  EXPECT_EQ(grid->GridState(), gsNormal);
}

TEST_F(GridEnhancedMoveTest, AVetoedStartEndsTheMove) {
  grid->OnColumnMove = [](TObject*, int32_t, bool& allow) { allow = false; };
  grid->Press(true, 2, Middle(2, 0));
  grid->EnhancedMoveMouseMove({}, Middle(4, 1).x, Middle(4, 1).y);
  EXPECT_EQ(grid->GridState(), gsNormal);
  EXPECT_FALSE(grid->EnhancedMoveEnd(Middle(4, 1).x, Middle(4, 1).y));
  EXPECT_EQ(grid->Cells(2, 1), u"c2r1");
}

TEST_F(GridEnhancedMoveTest, ARowDraggedUpMovesWithTheRowArrowsAtItsTop) {
  grid->Press(false, 5, Middle(0, 5));
  const TPoint over = Middle(2, 2);
  grid->EnhancedMoveMouseMove({}, over.x, over.y);
  EXPECT_EQ(grid->MoveToRow(), 2);
  EXPECT_EQ(grid->HeaderDragButton()->Caption(), u"c0r5");
  EXPECT_TRUE(grid->ArrowWindow(arrLeft)->Visible());
  EXPECT_TRUE(grid->ArrowWindow(arrRight)->Visible());
  EXPECT_EQ(grid->ArrowWindow(arrLeft)->Top(), grid->CellRect(0, 2).Top - 5);
  EXPECT_EQ(grid->ArrowWindow(arrLeft)->Left(), grid->CellRect(0, 2).Left - 10);
  int32_t moved = 0;
  grid->OnRowMoved = [&](TObject*, int32_t, int32_t) { ++moved; };
  EXPECT_TRUE(grid->EnhancedMoveEnd(over.x, over.y));
  EXPECT_EQ(grid->Cells(1, 2), u"c1r5");
  EXPECT_EQ(grid->Cells(1, 3), u"c1r2");
  EXPECT_EQ(moved, 1);
}

TEST_F(GridEnhancedMoveTest, TheFooterRowTakesNoMovedRow) {
  grid->FloatingFooter()->SetFooterStyle(fsFixedLastRow);
  grid->FloatingFooter()->SetVisible(true);
  grid->SetTopRow(1);
  grid->Press(false, 2, Middle(0, 2));
  const TPoint over = Middle(1, 7);
  grid->EnhancedMoveMouseMove({}, over.x, over.y);
  EXPECT_FALSE(grid->ArrowWindow(arrLeft)->Visible());
  grid->EnhancedMoveEnd(over.x, over.y);
  EXPECT_EQ(grid->Cells(1, 2), u"c1r2");
  EXPECT_EQ(grid->Cells(1, 7), u"c1r7");
}

TEST_F(GridEnhancedMoveTest, AReleaseWithoutTheMoveCursorsIsNotAMoveEnd) {
  grid->Press(true, 1, Middle(1, 0));
  EXPECT_FALSE(grid->EnhancedMoveEnd(Middle(3, 0).x, Middle(3, 0).y));
  grid->SetEnhRowColMove(false);
  grid->EnhancedMoveMouseMove({}, Middle(3, 0).x, Middle(3, 0).y);
  EXPECT_FALSE(grid->HeaderDragButton()->Visible());
  EXPECT_FALSE(grid->EnhancedMoveEnd(Middle(3, 0).x, Middle(3, 0).y));
  EXPECT_EQ(grid->Cells(1, 0), u"c1r0");
}

}  // namespace
