// Scroll messages: a thumb position 0...127 stands for a column or row, the
// scroll hint names it, ScrollSynch scrolls the grid at once; the in-cell
// scroll bar steps by 10 and 100; a shown search bar keeps the last row clear.
#include <gtest/gtest.h>

#include "grid/companions/html_hint_window.h"
#include "grid/control/core/grid_control.h"
#include "grid/options/search_footer.h"
#include "platform/tests/support/middle_east_scope.h"
#include "platform/tests/ui/control_test_support.h"
#include "platform/ui/controls/ranges/scroll_bar.h"
#include "platform/ui/windowing/painting.h"
#include "platform/ui/windowing/scroll_bars.h"

namespace {

// Sends scroll messages straight to grids on a shown form and checks what they move, hint at or
// repaint. The first group largely shares one ten by forty grid, drags its own bars by thumb
// position, and reads the result from the hint window, the first scrolled column and row, or the
// pending update area. The second group builds its own grids and covers the bar inside a cell,
// which appears once the pointer hovers there, and the messages held back under a shown search
// bar. Queued work is run to idle where a check depends on painting or on mouse movement.
class GridThumbScrollingTest : public ControlTest {
 protected:
  // Ten columns of which four fit beside the fixed one; forty rows.
  TRevUvarorEvur* ShownGrid() {
    auto* grid = Add<TRevUvarorEvur>({0, 0, 300, 200});
    grid->SetColCount(10);
    grid->SetRowCount(40);
    ShowForm();
    // Room for five columns of 64 pixels with one pixel of line each, 325 in all: the fixed column
    // and four scrolling ones. The thumb results below depend on this count.
    grid->SetClientWidth(5 * 64 + 5);
    EXPECT_EQ(grid->VisibleColCount(), 4);
    return grid;
  }
  // Packs the code into the low word and the position into the high word, as the scroll messages
  // expect. The zero last parameter stands for the grid's own bar rather than a scroll bar
  // control.
  static void Thumb(TRevUvarorEvur* grid, UINT message, int32_t code, int32_t position) {
    grid->Perform(message, MAKEWPARAM(code, position), 0);
  }
};

TEST_F(GridThumbScrollingTest, ThumbPositionsStandForColumnsAndRows) {
  auto* grid = ShownGrid();
  EXPECT_EQ(grid->ThumbColumn(0), 1);
  // The far end is the last useful left column, 10 - 4 = 6, so 127 thumb units spread over the
  // five steps from column 1 to column 6.
  EXPECT_EQ(grid->ThumbColumn(127), 6);
  EXPECT_EQ(grid->ThumbColumn(64), 4);  // 64 * 5 / 127 = 2.52 rounds to 3
  EXPECT_EQ(grid->ThumbRow(127), 40 - grid->VisibleRowCount());
}

TEST_F(GridThumbScrollingTest, TheScrollHintNamesTheColumnWhileTheThumbIsDragged) {
  auto* grid = ShownGrid();
  grid->SetScrollHints(shHorizontal);
  Thumb(grid, WM_HSCROLL, SB_THUMBTRACK, 127);
  THTMLHintWindow* hint = grid->ScrollHintWindow();
  ASSERT_TRUE(hint->HandleAllocated());
  EXPECT_TRUE(IsWindowVisible(hint->Handle()));
  EXPECT_EQ(hint->Caption(), u"Col : 6");
  EXPECT_EQ(grid->LeftCol(), 1);  // without ScrollSynch the grid waits for the release

  Thumb(grid, WM_HSCROLL, SB_ENDSCROLL, 0);
  // The hint may have lost its window or merely be hidden; both pass, and the handle is read only
  // when one exists.
  EXPECT_FALSE(hint->HandleAllocated() && IsWindowVisible(hint->Handle()));

  // A vertical drag shows no hint with horizontal hints only.
  Thumb(grid, WM_VSCROLL, SB_THUMBTRACK, 127);
  EXPECT_FALSE(hint->HandleAllocated() && IsWindowVisible(hint->Handle()));
}

TEST_F(GridThumbScrollingTest, ReadRightToLeftTheEndOfAScrollRepaintsAGridShowingMergedCells) {
  MiddleEastScope hebrew;
  auto* grid = ShownGrid();
  grid->SetBiDiMode(bdRightToLeftReadingOnly);
  Driver.RunUntilIdle();
  // The update area is read before the queue runs, since painting would empty it. Running to idle
  // afterwards leaves nothing pending for the next call, and the callers do the same after each
  // change of settings.
  auto repaintsAll = [&] {
    Thumb(grid, WM_HSCROLL, SB_ENDSCROLL, 0);
    TRect update;
    GetUpdateRect(grid->Handle(), &update, FALSE);
    Driver.RunUntilIdle();
    return update == grid->ClientRect();
  };
  // Both conditions are needed: right to left without merged cells, and merged cells read left to
  // right, each leave the grid without a full repaint.
  EXPECT_FALSE(repaintsAll());
  grid->MergeCells(2, 3, 2, 2);
  Driver.RunUntilIdle();
  EXPECT_TRUE(repaintsAll());
  grid->SetBiDiMode(bdLeftToRight);
  Driver.RunUntilIdle();
  EXPECT_FALSE(repaintsAll());
}

TEST_F(GridThumbScrollingTest, TheEndOfAHorizontalScrollPaintsAOneColumnGridAtOnce) {
  auto* grid = Add<TRevUvarorEvur>({0, 0, 300, 200});
  grid->SetFixedCols(0);
  ShowForm();
  int32_t painted = 0;
  grid->OnPainted = [&](TObject*) { ++painted; };
  for (const int32_t columns : {2, 1}) {
    grid->SetColCount(columns);
    Driver.RunUntilIdle();
    // Changing the column count may already have painted the grid, so counting restarts here and
    // covers only the end of the scroll.
    painted = 0;
    grid->Invalidate();
    Thumb(grid, WM_HSCROLL, SB_ENDSCROLL, 0);
    TRect update;
    const bool pending = GetUpdateRect(grid->Handle(), &update, FALSE);
    EXPECT_EQ(painted, columns == 1 ? 1 : 0) << columns << " columns";
    // With one column the message itself paints and uses up the invalidated area; with two the
    // area stays pending until the queue runs.
    EXPECT_EQ(pending, columns != 1) << columns << " columns";
    Driver.RunUntilIdle();
  }
}

TEST_F(GridThumbScrollingTest, OnScrollHintChangesTheRowHint) {
  auto* grid = ShownGrid();
  grid->SetScrollHints(shBoth);
  int32_t reported = -1;
  grid->OnScrollHint = [&](TObject*, int32_t ARow, String& text) {
    reported = ARow;
    // The text arrives as "Row : 1" and is passed by reference, so what the handler leaves in it
    // becomes the caption.
    text = u"Page " + text;
  };
  Thumb(grid, WM_VSCROLL, SB_THUMBTRACK, 0);
  EXPECT_EQ(reported, 1);
  EXPECT_EQ(grid->ScrollHintWindow()->Caption(), u"Page Row : 1");
}

TEST_F(GridThumbScrollingTest, WithScrollSynchTheGridFollowsTheThumbAtOnce) {
  auto* grid = ShownGrid();
  grid->SetScrollSynch(true);
  Thumb(grid, WM_HSCROLL, SB_THUMBTRACK, 127);
  // No end-of-scroll message is needed: the tracking message alone brings column 6 to the left.
  EXPECT_EQ(grid->LeftCol(), 6);
  Thumb(grid, WM_VSCROLL, SB_THUMBTRACK, 127);
  EXPECT_EQ(grid->TopRow(), 40 - grid->VisibleRowCount());
}

// A grid being designed leaves its vertical scrolling to the class library:
// no scroll hint, no synchronous scrolling.
TEST_F(GridThumbScrollingTest, ADesignedGridLeavesVerticalScrollingToTheClassLibrary) {
  auto* grid = ShownGrid();
  grid->SetDesigning(true);
  grid->SetScrollHints(shVertical);
  grid->SetScrollSynch(true);
  Thumb(grid, WM_VSCROLL, SB_THUMBTRACK, 127);
  THTMLHintWindow* hint = grid->ScrollHintWindow();
  EXPECT_FALSE(hint->HandleAllocated() && IsWindowVisible(hint->Handle()));
  EXPECT_EQ(grid->TopRow(), 1);
}

}  // namespace

namespace {

class GridScrollMessageTest : public ControlTest {};

TEST_F(GridScrollMessageTest, LineStepsStopAtTheEndsAndPageStepsMoveByAHundred) {
  auto* grid = Add<TRevUvarorEvur>({0, 0, 300, 200});
  grid->SetRowHeights(2, 60);
  grid->AddScrollBar(3, 2, false);
  grid->SetScrollProp(3, 2, TScrollProp{40, 500});
  // Less than one line step of 10, so the first step up is cut short at 0 instead of reaching -5.
  grid->SetScrollPosition(3, 2, 5);
  ShowForm();
  // The pointer over the cell places the bar on it; the current cell stays (1, 1).
  const TRect cell = grid->CellRect(3, 2);
  Driver.MouseMove(At(grid, {cell.Left + 10, cell.Top + 10}));
  Driver.RunUntilIdle();
  TScrollBar* bar = grid->CellScrollBar();
  ASSERT_TRUE(bar->Visible());
  ASSERT_EQ(bar->Position(), 5);
  std::vector<int32_t> reported;
  grid->OnScrollCell = [&](TObject*, int32_t ACol, int32_t ARow, int32_t Position, int32_t Min, int32_t Max) {
    EXPECT_EQ(ACol, 3);
    EXPECT_EQ(ARow, 2);
    EXPECT_EQ(Min, 0);
    EXPECT_EQ(Max, 500);
    reported.push_back(Position);
  };
  // The bar's handle in the last parameter tells its messages from those of the grid's own
  // vertical bar, which would scroll the rows.
  const LPARAM from = reinterpret_cast<LPARAM>(bar->Handle());
  // Result is 1 when the position changed and 0 when it was already at the end. From 460 a line
  // step would give 470 but stops at 461, and the next one moves nothing.
  struct TStep {
    int32_t Code, Position, Result;
  } steps[] = {{SB_LINEUP, 0, 1},     {SB_LINEUP, 0, 0},     {SB_PAGEDOWN, 100, 1},
               {SB_LINEDOWN, 110, 1}, {SB_PAGEUP, 10, 1},    {SB_THUMBTRACK, 450, 1},
               {SB_LINEDOWN, 460, 1}, {SB_LINEDOWN, 461, 1}, {SB_LINEDOWN, 461, 0}};
  // The last position shows the last page: 500 - 40 + 1.
  for (const TStep& s : steps) {
    // Only the thumb code carries a position; the other steps are worked out from where the bar
    // stands.
    const int32_t thumb = s.Code == SB_THUMBTRACK ? s.Position : 0;
    EXPECT_EQ(grid->Perform(WM_VSCROLL, MAKEWPARAM(s.Code, thumb), from), s.Result) << s.Code;
    EXPECT_EQ(bar->Position(), s.Position) << s.Code;
    EXPECT_EQ(grid->GetScrollPosition(3, 2), s.Position) << "the cell under the bar scrolls";
  }
  // Seven reports for nine steps: the second step up at 0 and the last step down at 461 change
  // nothing and raise no event.
  EXPECT_EQ(reported, (std::vector<int32_t>{0, 100, 110, 10, 450, 460, 461}));
  EXPECT_EQ(grid->TopRow(), 1);
  EXPECT_EQ(grid->Col(), 1);
  EXPECT_EQ(grid->Row(), 1);
}

TEST_F(GridScrollMessageTest, TheInCellBarStaysOnItsCellWhenTheGridScrolls) {
  auto* grid = Add<TRevUvarorEvur>({0, 0, 300, 200});
  grid->SetRowCount(40);
  grid->SetRowHeights(3, 60);
  grid->AddScrollBar(2, 3, false);
  grid->SetScrollProp(2, 3, TScrollProp{40, 500});
  ShowForm();
  const TRect cell = grid->CellRect(2, 3);
  Driver.MouseMove(At(grid, {cell.Left + 10, cell.Top + 10}));
  Driver.RunUntilIdle();
  TScrollBar* bar = grid->CellScrollBar();
  ASSERT_TRUE(bar->Visible());
  // Row 3 stays in view but moves up by one row. The pointer is not moved again, so the bar has to
  // follow its cell.
  grid->SetTopRow(2);
  const TRect moved = grid->CellRect(2, 3);
  ASSERT_NE(moved.Top, cell.Top);
  const int32_t line = grid->GridLineWidth();
  // The bar is 17 pixels wide against the cell's right edge, set in by the grid line's width at
  // the right, top and bottom.
  EXPECT_EQ(bar->BoundsRect(),
            (TRect{moved.Right - 17 - line, moved.Top + line, moved.Right - line, moved.Bottom - line}))
      << "on the hovered cell, not on the current cell (1, 1)";
  grid->SetTopRow(4);
  EXPECT_EQ(bar->Height(), 0) << "its cell scrolled out of view";
}

TEST_F(GridScrollMessageTest, BelowAShownSearchBarScrollingOnIsSwallowedWhileTheLastRowIsClear) {
  auto* grid = Add<TRevUvarorEvur>({0, 0, 300, 200});
  grid->SetRowCount(3);
  grid->SearchFooter()->SetVisible(true);
  ShowForm();
  ASSERT_TRUE(grid->LastRowClearOfSearchBar());
  // A result of 1 means the message was swallowed. Scrolling up still gives 0, and so does
  // scrolling down once the search bar is hidden.
  EXPECT_EQ(grid->Perform(WM_VSCROLL, MAKEWPARAM(SB_LINEDOWN, 0), 0), 1);
  EXPECT_EQ(grid->Perform(WM_VSCROLL, MAKEWPARAM(SB_ENDSCROLL, 0), 0), 1);
  EXPECT_EQ(grid->Perform(WM_VSCROLL, MAKEWPARAM(SB_LINEUP, 0), 0), 0);
  grid->SearchFooter()->SetVisible(false);
  EXPECT_EQ(grid->Perform(WM_VSCROLL, MAKEWPARAM(SB_LINEDOWN, 0), 0), 0);
}

}  // namespace
