// Feedback while sizing with the mouse: the arm of a fixed column's border,
// the fixed sizing that follows the pointer, the sizing events, and the
// sizing hint that names the new width or height until the release.
#include <gtest/gtest.h>

#include <vector>

#include "grid/companions/html_hint_window.h"
#include "grid/options/mouse_actions.h"
#include "grid/tests/control/mouse/mouse_grid_fixture.h"
#include "platform/rtl/number_format.h"
#include "platform/tests/support/middle_east_scope.h"
#include "platform/ui/windowing/window.h"

namespace {

// Drives real moves, presses and releases on a shown grid and checks what is reported while a
// column or row is being sized. SetUp turns the sizing hint on and collects both sizing events as
// points, x the column or row and y its size, so that a test reads the latest report from the back
// of a list and compares it with the hint's caption. Ordinary columns and rows are sized through
// the grid state, the fixed ones through an arm set by the pointer's distance from the border.
class SizingFeedbackTest : public MouseGridTest {
 protected:
  void SetUp() override {
    MouseGridTest::SetUp();
    grid->SetHintShowSizing(true);
    grid->OnColumnSizing = [this](TObject*, int32_t ACol, int32_t Size) { columnSizing.push_back({ACol, Size}); };
    grid->OnRowSizing = [this](TObject*, int32_t ARow, int32_t Size) { rowSizing.push_back({ARow, Size}); };
  }
  THTMLHintWindow* SizingHint() { return grid->MouseHover().SizingHint; }
  TPoint HintCorner() { return {SizingHint()->Left(), SizingHint()->Top()}; }
  // A hint that is null or has no window yet counts as not visible, and the handle is asked for
  // only once it is allocated. HintCorner makes no such check, so it belongs after an assertion
  // that this returned true.
  bool SizingHintVisible() {
    THTMLHintWindow* hint = SizingHint();
    return hint && hint->HandleAllocated() && IsWindowVisible(hint->Handle());
  }
  std::vector<TPoint> columnSizing, rowSizing;
};

TEST_F(SizingFeedbackTest, WideningAColumnFrom64To80ShowsTheNewWidthInTheHint) {
  AddOptions({goColSizing});
  ASSERT_EQ(grid->ColWidths(1), 64);
  const TRect header = grid->CellRect(1, 0);
  // The press is on the header's last pixel inside the right edge; the size changes by the
  // distance moved from there, 64 + 16 = 80.
  const TPoint press{header.Right - 1, header.Top + 8};
  PressAt(press);
  ASSERT_EQ(grid->GridState(), gsColSizing);
  MoveTo({press.x + 16, press.y});
  ASSERT_TRUE(SizingHintVisible());
  EXPECT_EQ(SizingHint()->Caption(), u"cw=<b>80</b>");
  EXPECT_EQ(HintCorner(), Screen({header.Left, header.Top})) << "at the sized cell's corner";
  ASSERT_FALSE(columnSizing.empty());
  EXPECT_EQ(columnSizing.back(), (TPoint{1, 80}));
  ReleaseAt({press.x + 16, press.y});
  EXPECT_EQ(grid->ColWidths(1), 80);
  EXPECT_FALSE(SizingHintVisible()) << "the release takes the hint down";
  // The flag is kept apart from the window's visibility, so the release has to clear both.
  EXPECT_FALSE(grid->MouseHover().SizingHintShown);
}

// A right-to-left grid shows a column's sizing border at the cell's left end:
// dragging it 16 pixels to the left widens the column from 64 to 80.
TEST_F(SizingFeedbackTest, AMirroredColumnWidensToTheLeftAndTheHintSaysSo) {
  // The scope has to stand before the mode is set and last through the whole gesture. The grid
  // then runs to idle so that CellRect gives mirrored places.
  MiddleEastScope hebrew;
  grid->SetBiDiMode(bdRightToLeft);
  Driver.RunUntilIdle();
  AddOptions({goColSizing});
  const TRect header = grid->CellRect(1, 0);
  const TPoint press{header.Left, header.Top + 8};
  PressAt(press);
  ASSERT_EQ(grid->GridState(), gsColSizing);
  MoveTo({press.x - 16, press.y});
  ASSERT_TRUE(SizingHintVisible());
  EXPECT_EQ(SizingHint()->Caption(), u"cw=<b>80</b>");
  ASSERT_FALSE(columnSizing.empty());
  EXPECT_EQ(columnSizing.back(), (TPoint{1, 80}));
  ReleaseAt({press.x - 16, press.y});
  EXPECT_EQ(grid->ColWidths(1), 80);
}

TEST_F(SizingFeedbackTest, ARowHeightShowsAsRh) {
  AddOptions({goRowSizing});
  const int32_t height = grid->RowHeights(2);
  const TRect rowHeader = grid->CellRect(0, 2);
  // The row's lower border is taken inside column 0, on the row's last pixel line. The height is
  // read from the grid, so the expected size is relative: height + 10.
  const TPoint press{rowHeader.Left + 10, rowHeader.Bottom - 1};
  PressAt(press);
  ASSERT_EQ(grid->GridState(), gsRowSizing);
  MoveTo({press.x, press.y + 10});
  ASSERT_TRUE(SizingHintVisible());
  EXPECT_EQ(SizingHint()->Caption(), u"rh=<b>" + IntToStr(height + 10) + u"</b>");
  ASSERT_FALSE(rowSizing.empty());
  EXPECT_EQ(rowSizing.back(), (TPoint{2, height + 10}));
  ReleaseAt({press.x, press.y + 10});
  EXPECT_FALSE(SizingHintVisible());
}

TEST_F(SizingFeedbackTest, WithoutHintShowSizingNoHintShowsButTheEventsFire) {
  grid->SetHintShowSizing(false);
  AddOptions({goColSizing});
  const TRect header = grid->CellRect(2, 0);
  PressAt({header.Right - 1, header.Top + 8});
  // From Right - 1 to Right + 9 is 10 pixels, so the event reports 64 + 10 = 74 although no hint
  // is up.
  MoveTo({header.Right + 9, header.Top + 8});
  EXPECT_FALSE(SizingHintVisible());
  ASSERT_FALSE(columnSizing.empty());
  EXPECT_EQ(columnSizing.back(), (TPoint{2, 74}));
  ReleaseAt({header.Right + 9, header.Top + 8});
}

TEST_F(SizingFeedbackTest, AFixedColumnsBorderArmsItsSizingOnlyWithinTwoPixels) {
  grid->MouseActions()->SetSizeFixedCol(true);
  const int32_t border = grid->ColWidths(0);
  const int32_t y = grid->CellRect(0, 3).Top + 8;
  struct Case {
    int32_t dx;
    bool armed;
  };
  // The cases stand on both sides of the limit: 2 pixels off either way still arms, 3 does not.
  const Case cases[] = {{-3, false}, {-2, true}, {0, true}, {2, true}, {3, false}};
  for (const Case& c : cases) {
    MoveTo({border + c.dx, y});
    EXPECT_EQ(grid->MouseHover().FixedColSizingArmed, c.armed) << "at " << c.dx << " pixels";
  }
  grid->MouseActions()->SetSizeFixedCol(false);
  // One pixel off the border is well within the limit, so here it is the option alone that keeps
  // the arm off.
  MoveTo({border + 1, y + 1});
  EXPECT_FALSE(grid->MouseHover().FixedColSizingArmed) << "the arm takes SizeFixedCol's value";
}

TEST_F(SizingFeedbackTest, AFixedRowsBorderArmsRowSizing) {
  grid->MouseActions()->SetSizeFixedRow(true);
  const int32_t border = grid->RowHeights(0);
  const int32_t x = grid->CellRect(3, 0).Left + 10;
  // The limit is the same as for the fixed column: 2 pixels below the border arms, and the next
  // move, to 3, takes the arm away.
  MoveTo({x, border + 2});
  EXPECT_TRUE(grid->MouseHover().FixedRowSizingArmed);
  MoveTo({x, border + 3});
  EXPECT_FALSE(grid->MouseHover().FixedRowSizingArmed);
}

TEST_F(SizingFeedbackTest, AFixedColumnSizingFollowsThePointerAndReportsItsWidth) {
  grid->MouseActions()->SetSizeFixedCol(true);
  const int32_t border = grid->ColWidths(0);
  const int32_t y = grid->CellRect(0, 3).Top + 8;
  MoveTo({border + 1, y});
  PressAt({border + 1, y});
  ASSERT_EQ(grid->MouseGesture().FixedSizingCol, 0);
  MoveTo({90, y});
  // The line is the pointer's own x, and the new width equals it. Adding the distance moved to the
  // old width would give 89, since the press was one pixel past the border.
  EXPECT_EQ(grid->MouseGesture().FixedSizingLine, 90);
  ASSERT_FALSE(columnSizing.empty());
  EXPECT_EQ(columnSizing.back(), (TPoint{0, 90}));
  ASSERT_TRUE(SizingHintVisible());
  EXPECT_EQ(SizingHint()->Caption(), u"cw=<b>90</b>");
  // The pointer is beside row 3, yet the hint stands at the top cell of the sized column.
  EXPECT_EQ(HintCorner(), Screen({grid->CellRect(0, 0).Left, grid->CellRect(0, 0).Top}));
  ReleaseAt({90, y});
  EXPECT_EQ(grid->ColWidths(0), 90);
  EXPECT_FALSE(SizingHintVisible());
}

}  // namespace
