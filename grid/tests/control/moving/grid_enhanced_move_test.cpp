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
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/rtl/number_format.h"
#include "platform/tests/support/middle_east_scope.h"
#include "platform/tests/ui/control_test_support.h"
#include "platform/ui/components/screen.h"
#include "platform/ui/controls/display/image.h"
#include "platform/ui/windowing/input.h"
#include "platform/ui/windowing/window.h"
#include "platform/ui/windowing/window_messages.h"

namespace {

class TEnhancedMoveGrid : public TRevUvarorEvur {
 public:
  using TRevUvarorEvur::TRevUvarorEvur;
  // What the class library's press on a fixed cell leaves behind, the
  // mouse captured by the grid among it.
  void Press(bool Columns, int32_t Index, TPoint At) {
    SetMouseCapture(true);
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
  const TPoint upAt = grid->ClientToScreen({grid->CellRect(4, 0).Right - 5, grid->CellRect(4, 0).Bottom});
  EXPECT_EQ(grid->ArrowWindow(arrUp)->Left(), upAt.x);
  EXPECT_EQ(grid->ArrowWindow(arrUp)->Top(), upAt.y);
  EXPECT_EQ(grid->ArrowWindow(arrDown)->Top(), grid->ClientToScreen({0, grid->CellRect(4, 0).Top - 8}).y);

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

// The last targets of a move are forgotten at the next press.
TEST_F(GridEnhancedMoveTest, TheNextPressForgetsTheLastTargets) {
  for (const bool columns : {true, false}) {
    SCOPED_TRACE(columns ? "columns" : "rows");
    grid->Press(columns, columns ? 1 : 2, columns ? Middle(1, 0) : Middle(0, 2));
    const TPoint over = columns ? Middle(4, 0) : Middle(0, 5);
    grid->EnhancedMoveMouseMove({}, over.x, over.y);
    ASSERT_EQ(columns ? grid->MoveToCol() : grid->MoveToRow(), columns ? 4 : 5);
    Driver.MouseUp(At(grid, over));
    Driver.RunUntilIdle();
    Driver.AdvanceClock(600);
    Driver.Click(At(grid, Middle(3, 3)));
    Driver.RunUntilIdle();
    EXPECT_EQ(grid->MoveToCol(), -1);
    EXPECT_EQ(grid->MoveToRow(), -1);
  }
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
  const TPoint leftAt = grid->ClientToScreen({grid->CellRect(0, 2).Left - 10, grid->CellRect(0, 2).Top - 5});
  EXPECT_EQ(grid->ArrowWindow(arrLeft)->Top(), leftAt.y);
  EXPECT_EQ(grid->ArrowWindow(arrLeft)->Left(), leftAt.x);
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

// The arrows and the header button are pop-up windows: on a form away from
// the screen's origin they stand where the grid shows the cells.
TEST_F(GridEnhancedMoveTest, TheArrowsAndTheHeaderButtonStandOnTheScreenOverTheGrid) {
  Form->SetBounds(300, 200, 400, 300);
  Driver.RunUntilIdle();
  grid->Press(true, 1, Middle(1, 0));
  const TPoint over = Middle(4, 2);
  grid->EnhancedMoveMouseMove({}, over.x, over.y);
  const TRect target = grid->CellRect(4, 0);
  TRect up, button;
  ASSERT_TRUE(GetWindowRect(grid->ArrowWindow(arrUp)->Handle(), &up));
  EXPECT_EQ((TPoint{up.Left, up.Top}), grid->ClientToScreen({target.Right - 5, target.Bottom}));
  ASSERT_TRUE(GetWindowRect(grid->HeaderDragButton()->Handle(), &button));
  const TRect pressed = grid->CellRect(1, 0);
  const TPoint press = Middle(1, 0);
  EXPECT_EQ((TPoint{button.Left, button.Top}),
            grid->ClientToScreen({over.x - (press.x - pressed.Left), over.y - (press.y - pressed.Top)}));
  grid->EnhancedMoveEnd(over.x, over.y);
}

// Only normal columns and rows take a moved one: not the fixed right
// columns, not the footer rows.
TEST_F(GridEnhancedMoveTest, FixedRightColumnsAndFooterRowsTakeNoMovedOne) {
  grid->SetFixedRightCols(1);
  grid->SetFixedFooters(1);
  grid->Press(true, 1, Middle(1, 0));
  const TPoint rightCol = Middle(5, 2);
  grid->EnhancedMoveMouseMove({}, rightCol.x, rightCol.y);
  EXPECT_FALSE(grid->ArrowWindow(arrUp)->Visible());
  EXPECT_TRUE(grid->EnhancedMoveEnd(rightCol.x, rightCol.y));
  EXPECT_EQ(grid->Cells(1, 3), u"c1r3");
  EXPECT_EQ(grid->Cells(5, 3), u"c5r3");

  grid->Press(false, 2, Middle(0, 2));
  const TPoint footer = Middle(1, 7);
  grid->EnhancedMoveMouseMove({}, footer.x, footer.y);
  EXPECT_FALSE(grid->ArrowWindow(arrLeft)->Visible());
  EXPECT_TRUE(grid->EnhancedMoveEnd(footer.x, footer.y));
  EXPECT_EQ(grid->Cells(1, 2), u"c1r2");
  EXPECT_EQ(grid->Cells(1, 7), u"c1r7");
}

// The picture of the moved cells (ShowCells) instead of the header button.
struct MovePictureCase {
  const char* Name;
  bool Columns;
  int32_t Index;     // the pressed column or row
  TPoint PressCell;  // the cell pressed
  TPoint Target;     // the cell the pointer goes to
  TPoint Painted;    // a yellow cell the picture must show
  TPoint LastCell;   // the picture's bottom-right cell
  int32_t Fixed = 1;  // fixed rows for a moved column, fixed columns for a moved row
};

class EnhancedMovePictureTest : public GridEnhancedMoveTest, public ::testing::WithParamInterface<MovePictureCase> {
 protected:
  static TBitmap* MovePicture(TForm* form) {
    for (int32_t i = 0; i < form->ControlCount(); ++i)
      if (auto* image = dynamic_cast<TImage*>(form->Controls(i))) return image->Picture()->Bitmap();
    return nullptr;
  }
  // Where the picture's top-left corner goes for the pointer at the point.
  TPoint PictureCorner(TPoint pointer) {
    const MovePictureCase c = GetParam();
    const TPoint press = Middle(c.PressCell.x, c.PressCell.y);
    const TRect pressed = grid->CellRect(c.PressCell.x, c.PressCell.y);
    return grid->ClientToScreen({pointer.x - (press.x - pressed.Left), pointer.y - (press.y - pressed.Top)});
  }
};

TEST_P(EnhancedMovePictureTest, ThePictureFollowsThePointerAndGoesAtTheRelease) {
  const MovePictureCase c = GetParam();
  grid->DragDropSettings()->SetShowCells(true);
  if (c.Columns)
    grid->SetFixedRows(c.Fixed);
  else
    grid->SetFixedCols(c.Fixed);
  grid->SetColors(c.Painted.x, c.Painted.y, clYellow);
  grid->Press(c.Columns, c.Index, Middle(c.PressCell.x, c.PressCell.y));
  const TPoint over = Middle(c.Target.x, c.Target.y);
  grid->EnhancedMoveMouseMove({}, over.x, over.y);
  TForm* picture = grid->DragImageForm();
  ASSERT_NE(picture, nullptr);
  EXPECT_TRUE(IsWindowVisible(picture->Handle()));
  EXPECT_FALSE(grid->HeaderDragButton()->Visible()) << "the picture replaces the button";
  EXPECT_EQ(picture->Left(), PictureCorner(over).x);
  EXPECT_EQ(picture->Top(), PictureCorner(over).y);
  // The picture spans the pressed cell's column (row) up to the last cell shown.
  const TRect first = grid->CellRect(c.Columns ? c.Index : 0, c.Columns ? 0 : c.Index);
  const TRect last = grid->CellRect(c.LastCell.x, c.LastCell.y);
  EXPECT_EQ(picture->ClientWidth(), last.Right - first.Left + 1);
  EXPECT_EQ(picture->ClientHeight(), last.Bottom - first.Top + 1);
  TBitmap* bitmap = MovePicture(picture);
  ASSERT_NE(bitmap, nullptr);
  const TRect yellow = grid->CellRect(c.Painted.x, c.Painted.y);
  EXPECT_EQ(bitmap->Canvas()->Pixels(yellow.Right - 5 - first.Left, yellow.Bottom - 5 - first.Top), clYellow);

  // The next step moves the same picture along.
  const TPoint next = Middle(c.Target.x - 1, c.Target.y - 1);
  grid->EnhancedMoveMouseMove({}, next.x, next.y);
  EXPECT_EQ(grid->DragImageForm(), picture);
  EXPECT_EQ(picture->Left(), PictureCorner(next).x);
  EXPECT_EQ(picture->Top(), PictureCorner(next).y);

  EXPECT_TRUE(grid->EnhancedMoveEnd(next.x, next.y));
  EXPECT_EQ(grid->DragImageForm(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    ColumnsAndRows, EnhancedMovePictureTest,
    ::testing::Values(MovePictureCase{"column", true, 2, {2, 0}, {4, 3}, {2, 3}, {2, 7}},
                      MovePictureCase{"row", false, 3, {0, 3}, {3, 5}, {2, 3}, {5, 3}},
                      // Beside two fixed rows (columns) the picture still
                      // reaches the last row (column) shown whole.
                      MovePictureCase{"column_two_fixed", true, 2, {2, 0}, {4, 3}, {2, 7}, {2, 7}, 2},
                      MovePictureCase{"row_two_fixed", false, 3, {0, 3}, {3, 5}, {5, 3}, {5, 3}, 2}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(GridEnhancedMoveTest, AMoveVetoedLaterTakesThePictureAway) {
  grid->DragDropSettings()->SetShowCells(true);
  bool allowed = true;
  grid->OnColumnMove = [&](TObject*, int32_t, bool& allow) { allow = allowed; };
  grid->Press(true, 2, Middle(2, 0));
  grid->EnhancedMoveMouseMove({}, Middle(4, 1).x, Middle(4, 1).y);
  ASSERT_NE(grid->DragImageForm(), nullptr);
  allowed = false;
  grid->EnhancedMoveMouseMove({}, Middle(4, 2).x, Middle(4, 2).y);
  EXPECT_EQ(grid->GridState(), gsNormal);
  EXPECT_EQ(grid->DragImageForm(), nullptr);
}

TEST_F(GridEnhancedMoveTest, RightToLeftHangsThePictureFromColumnZerosWidth) {
  grid->DragDropSettings()->SetShowCells(true);
  const MiddleEastScope hebrew;  // right-to-left modes take effect there
  grid->SetBiDiMode(bdRightToLeft);
  const TPoint press = Middle(2, 0);
  grid->Press(true, 2, press);
  const TPoint over = Middle(4, 3);
  grid->EnhancedMoveMouseMove({}, over.x, over.y);
  TForm* picture = grid->DragImageForm();
  ASSERT_NE(picture, nullptr);
  const TRect pressed = grid->CellRect(2, 0);
  const TPoint corner = grid->ClientToScreen({over.x - (press.x - pressed.Left), over.y - (press.y - pressed.Top)});
  EXPECT_EQ(picture->Left(), corner.x + grid->ColWidths(0) - picture->Width());
  EXPECT_EQ(picture->Top(), corner.y);
  grid->EnhancedMoveEnd(over.x, over.y);
  EXPECT_EQ(grid->DragImageForm(), nullptr);
}

// In a grid read right to left a column moved towards the end lands past
// the target's left edge, and one moved towards the start past its right
// edge: the arrows mark the edge where the column will show.
TEST_F(GridEnhancedMoveTest, RightToLeftArrowsMarkTheEdgeWhereTheColumnLands) {
  const MiddleEastScope hebrew;
  Form->SetBounds(300, 200, 400, 300);
  grid->SetBiDiMode(bdRightToLeft);
  Driver.RunUntilIdle();
  struct Case {
    int32_t From, Target;
    bool LeftEdge;
  };
  for (const Case c : {Case{1, 4, true}, Case{4, 2, false}}) {
    SCOPED_TRACE(c.From);
    grid->Press(true, c.From, Middle(c.From, 0));
    const TPoint over = Middle(c.Target, 2);
    grid->EnhancedMoveMouseMove({}, over.x, over.y);
    ASSERT_EQ(grid->MoveToCol(), c.Target);
    const TRect target = grid->CellRect(c.Target, 0);
    const int32_t edge = (c.LeftEdge ? target.Left : target.Right) - 5;
    TRect up, down;
    ASSERT_TRUE(GetWindowRect(grid->ArrowWindow(arrUp)->Handle(), &up));
    ASSERT_TRUE(GetWindowRect(grid->ArrowWindow(arrDown)->Handle(), &down));
    EXPECT_EQ((TPoint{up.Left, up.Top}), grid->ClientToScreen({edge, target.Bottom}));
    EXPECT_EQ((TPoint{down.Left, down.Top}), grid->ClientToScreen({edge, target.Top - 8}));
    grid->EnhancedMoveEnd(over.x, over.y);
  }
}

// In a grid read right to left a row starts at the right: the arrow that
// points right stands left of the row's last visible cell, the one that
// points left right of column 0.
TEST_F(GridEnhancedMoveTest, RightToLeftRowArrowsStandAtTheRowsTwoEnds) {
  const MiddleEastScope hebrew;
  Form->SetBounds(300, 200, 400, 300);
  grid->SetBiDiMode(bdRightToLeft);
  Driver.RunUntilIdle();
  grid->Press(false, 5, Middle(0, 5));
  const TPoint over = Middle(2, 2);
  grid->EnhancedMoveMouseMove({}, over.x, over.y);
  ASSERT_EQ(grid->MoveToRow(), 2);
  const int32_t edge = grid->CellRect(0, 2).Top - 5;
  TRect left, right;
  ASSERT_TRUE(GetWindowRect(grid->ArrowWindow(arrLeft)->Handle(), &left));
  ASSERT_TRUE(GetWindowRect(grid->ArrowWindow(arrRight)->Handle(), &right));
  EXPECT_EQ((TPoint{left.Left, left.Top}), grid->ClientToScreen({grid->CellRect(5, 2).Left - 10, edge}));
  EXPECT_EQ((TPoint{right.Left, right.Top}), grid->ClientToScreen({grid->CellRect(0, 2).Right, edge}));
  grid->EnhancedMoveEnd(over.x, over.y);
}

TEST_F(GridEnhancedMoveTest, CancelModeEndsTheMoveAndTakesEverythingOffTheScreen) {
  for (bool vetoed : {false, true}) {
    SCOPED_TRACE(vetoed ? "no-drop cursor" : "drag cursor");
    grid->DragDropSettings()->SetShowCells(true);
    grid->OnColumnMoving = [vetoed](TObject*, int32_t, bool& allow) { allow = !vetoed; };
    int32_t ends = 0;
    grid->FOnEndBlockFocus = [&](TObject*) { ++ends; };
    grid->Press(true, 1, Middle(1, 0));
    grid->EnhancedMoveMouseMove({}, Middle(4, 2).x, Middle(4, 2).y);
    ASSERT_NE(grid->DragImageForm(), nullptr);
    ASSERT_TRUE(grid->ArrowWindow(arrUp)->Visible());
    SendMessage(grid->Handle(), WM_CANCELMODE, 0, 0);
    EXPECT_EQ(grid->GridState(), gsNormal);
    EXPECT_EQ(Screen()->Cursor(), crDefault);
    EXPECT_EQ(grid->DragImageForm(), nullptr);
    EXPECT_FALSE(grid->ArrowWindow(arrUp)->Visible());
    EXPECT_FALSE(grid->ArrowWindow(arrDown)->Visible());
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(grid->Cells(1, 3), u"c1r3");
    grid->FOnEndBlockFocus = nullptr;
  }
}

// The drag-end notification answers a drag-begin one: a mouse move that
// reports the pointer still at the press point begins no drag, and the move
// ending after it, by a release or a cancel, ends none; a drag that began
// ends once, also when a veto ends it.
TEST_F(GridEnhancedMoveTest, TheDragEndsOnlyWhenItBegan) {
  int32_t begins = 0, ends = 0;
  grid->FOnStartBlockFocus = [&](TObject*) { ++begins; };
  grid->FOnEndBlockFocus = [&](TObject*) { ++ends; };
  const TPoint press = Middle(1, 0), away = Middle(3, 1);
  for (const bool cancelled : {false, true}) {
    SCOPED_TRACE(cancelled ? "cancelled" : "released");
    const auto end = [&](TPoint at) {
      if (cancelled)
        SendMessage(grid->Handle(), WM_CANCELMODE, 0, 0);
      else
        grid->EnhancedMoveEnd(at.x, at.y);
    };
    begins = ends = 0;
    grid->Press(true, 1, press);
    grid->EnhancedMoveMouseMove({}, press.x, press.y);
    end(press);
    EXPECT_EQ(begins, 0);
    EXPECT_EQ(ends, 0) << "no drag began";
    EXPECT_EQ(grid->GridState(), gsNormal);
    EXPECT_EQ(Screen()->Cursor(), crDefault);

    grid->Press(true, 1, press);
    grid->EnhancedMoveMouseMove({}, press.x, press.y);
    grid->EnhancedMoveMouseMove({}, away.x, away.y);
    grid->EnhancedMoveMouseMove({}, press.x, press.y);
    end(press);
    EXPECT_GT(begins, 0);
    EXPECT_EQ(ends, 1) << "the drag that began ends once";
  }
  // A veto that ends a drag which began ends it for the notifications too.
  bool allowed = true;
  grid->OnColumnMove = [&](TObject*, int32_t, bool& allow) { allow = allowed; };
  begins = ends = 0;
  grid->Press(true, 1, press);
  grid->EnhancedMoveMouseMove({}, away.x, away.y);
  allowed = false;
  grid->EnhancedMoveMouseMove({}, press.x, press.y);
  EXPECT_EQ(grid->GridState(), gsNormal);
  EXPECT_EQ(begins, 1);
  EXPECT_EQ(ends, 1) << "the vetoed drag";
  grid->OnColumnMove = nullptr;
  Screen()->SetCursor(crDefault);
  grid->FOnStartBlockFocus = nullptr;
  grid->FOnEndBlockFocus = nullptr;
}

TEST_F(GridEnhancedMoveTest, TheParentTakesTheFocusWhileTheMoveGoesOn) {
  grid->SetFocus();
  ASSERT_EQ(GetFocus(), grid->Handle());
  grid->Press(true, 1, Middle(1, 0));
  grid->EnhancedMoveMouseMove({}, Middle(3, 1).x, Middle(3, 1).y);
  EXPECT_EQ(GetFocus(), Form->Handle());
  grid->EnhancedMoveEnd(Middle(3, 1).x, Middle(3, 1).y);
}

}  // namespace
