// The thin scroll controls of the ssMetro scroll type: where their thumbs
// are, paging and dragging, and how the grid makes and repaints them.
#include <gtest/gtest.h>

#include "grid/companions/scroll_control.h"
#include "grid/companions/search_panel.h"
#include "grid/control/core/grid_control.h"
#include "grid/options/search_footer.h"
#include "platform/tests/ui/control_test_support.h"

namespace {

// Drives the thin scroll controls through a real grid and checks them in two ways: by their own
// ThumbPosition and ThumbSize, and on the screen, where PaintedThumb searches for this colour.
// MetroGrid prepares most tests: it sizes the grid, shows the form and only then chooses ssMetro,
// which makes the controls. Its rows are 20 pixels high and the first is fixed, so the vertical
// thumb starts at pixel 20. The last tests also choose the type before the window exists and check
// the controls against the system bars and the search panel.
constexpr COLORREF kScrollControlThumbColour = 0x0000FF;

class GridScrollControlTest : public ControlTest {
 protected:
  // A grid of 20-pixel rows and 64-pixel columns with one fixed row and
  // column, using the thin scroll controls.
  TRevUvarorEvur* MetroGrid(int32_t rows, int32_t cols) {
    auto* grid = Add<TRevUvarorEvur>({10, 10, 300, 200});
    grid->SetDefaultRowHeight(20);
    grid->SetDefaultColWidth(64);
    grid->SetRowCount(rows);
    grid->SetColCount(cols);
    ShowForm();
    // Chosen after ShowForm, when the grid has its window, so the controls exist at once. Chosen
    // earlier, the getters could still return null and the thumb colour below would not be set.
    grid->SetScrollType(ssMetro);
    for (TScrollControl* control : {grid->VertScrollControl(), grid->HorzScrollControl()})
      if (control) control->SetColor(TColor(kScrollControlThumbColour));
    Driver.RunUntilIdle();
    return grid;
  }
  // Where along the control the thumb's colour shows on the screen, one
  // pixel into its thickness: the first and the count of such pixels.
  std::pair<int32_t, int32_t> PaintedThumb(TScrollControl* control) {
    // Painting waits in the message queue, so it has to run before the pixels are read.
    Driver.RunUntilIdle();
    const bool vertical = control->Direction() == sdVertical;
    const int32_t length = vertical ? control->Height() : control->Width();
    // Without a thumb the result stays {-1, 0}. The count covers all matching pixels, so a gap in
    // the thumb shows as a count below ThumbSize.
    int32_t first = -1, count = 0;
    for (int32_t i = 0; i < length; ++i) {
      const TPoint at = control->ClientToScreen(vertical ? TPoint{1, i} : TPoint{i, 1});
      if (TTestDriver::ScreenPixel(at) != kScrollControlThumbColour) continue;
      if (first < 0) first = i;
      ++count;
    }
    return {first, count};
  }
  void ClickAlong(TScrollControl* control, int32_t at) {
    const bool vertical = control->Direction() == sdVertical;
    // Two pixels into the thickness lies within the thumb's 4 pixels as well as the control's 6,
    // so only the place along the control decides what is hit.
    Driver.Click(control->ClientToScreen(vertical ? TPoint{2, at} : TPoint{at, 2}));
    Driver.RunUntilIdle();
  }
};

TEST_F(GridScrollControlTest, TheGridMakesBothThinControlsOnceAndHidesTheSystemBars) {
  auto* grid = MetroGrid(40, 20);
  TScrollControl* vertical = grid->VertScrollControl();
  TScrollControl* horizontal = grid->HorzScrollControl();
  ASSERT_NE(vertical, nullptr);
  ASSERT_NE(horizontal, nullptr);
  EXPECT_EQ(vertical->Parent(), grid);
  EXPECT_EQ(vertical->Direction(), sdVertical);
  EXPECT_EQ(vertical->Width(), 6);
  EXPECT_EQ(vertical->Align(), alRight);
  EXPECT_EQ(vertical->Left() + vertical->Width(), grid->ClientWidth());
  EXPECT_TRUE(vertical->DoubleBuffered());
  EXPECT_EQ(horizontal->Direction(), sdHorizontal);
  EXPECT_EQ(horizontal->Height(), 6);
  EXPECT_EQ(horizontal->Align(), alBottom);
  EXPECT_TRUE(vertical->Visible() && horizontal->Visible());
  EXPECT_EQ(grid->ScrollBars(), ssNone);
  EXPECT_EQ(vertical->ScrollWidth(), 4);

  // A second call must keep the controls it finds; replacing them would leave the pointers taken
  // above dangling.
  grid->CreateScrollControls();
  EXPECT_EQ(grid->VertScrollControl(), vertical);
  // The controls are only hidden, not freed, so the same pointers may still be asked.
  grid->SetScrollType(ssNormal);
  EXPECT_FALSE(vertical->Visible());
  EXPECT_FALSE(horizontal->Visible());
}

TEST_F(GridScrollControlTest, StartsGreyVerticalAndFourPixelsThick) {
  TScrollControl control(nullptr);
  EXPECT_EQ(control.Color(), TColor(0xC0C0C0));
  EXPECT_EQ(control.Direction(), sdVertical);
  EXPECT_EQ(control.ScrollWidth(), 4);
  control.SetColor(clRed);
  EXPECT_EQ(control.Color(), clRed);
}

TEST_F(GridScrollControlTest, OutsideAGridItShowsAndDoesNothing) {
  // Its parent is the form and not a grid, so there is nothing to scroll; painting, clicks and a
  // drag must all cope with that.
  auto* control = Add<TScrollControl>({10, 10, 6, 150});
  control->SetColor(TColor(kScrollControlThumbColour));
  ShowForm();
  EXPECT_FALSE(control->ThumbShown());
  EXPECT_EQ(PaintedThumb(control).second, 0);
  ClickAlong(control, 5);
  ClickAlong(control, 140);
  const TPoint grip = control->ClientToScreen({2, 10});
  Driver.MouseDown(grip);
  Driver.MouseMove({grip.x, grip.y + 40});
  Driver.MouseUp({grip.x, grip.y + 40});
  Driver.RunUntilIdle();
  EXPECT_FALSE(control->ThumbShown());
}

TEST_F(GridScrollControlTest, NoThumbWhenAllRowsFit) {
  // Five rows of 20 pixels and three columns of 64 take 100 by 192 pixels and fit into the 300 by
  // 200 grid.
  auto* grid = MetroGrid(5, 3);
  TScrollControl* control = grid->VertScrollControl();
  EXPECT_FALSE(control->ThumbShown());
  EXPECT_EQ(PaintedThumb(control).second, 0);
  EXPECT_EQ(PaintedThumb(grid->HorzScrollControl()).second, 0);
}

TEST_F(GridScrollControlTest, TheThumbIsAtLeastTwentyPixelsAndNeverPastTheEnd) {
  auto* grid = MetroGrid(1000, 3);
  TScrollControl* control = grid->VertScrollControl();
  ASSERT_TRUE(control->ThumbShown());
  // By share alone the thumb would nearly vanish: 8 visible rows of 1000 on a track of 160 pixels
  // make 1.28 pixels, so the minimum of 20 applies.
  EXPECT_EQ(control->ThumbSize(), 20);
  // The track starts below the fixed row.
  EXPECT_EQ(control->ThumbPosition(), 20);
  EXPECT_EQ(PaintedThumb(control), std::make_pair(20, 20));

  grid->SetTopRow(grid->RowCount() - grid->VisibleRowCount());
  // The enlarged thumb would run past the end if placed by share alone. With 8 visible rows the
  // top row is 992 and 20 + 160 * 991 / 999 is about 179, while a control of 180 pixels leaves
  // room only up to 160.
  const int32_t end = control->Height() - 20;
  EXPECT_EQ(control->ThumbPosition(), end);
  EXPECT_EQ(PaintedThumb(control), std::make_pair(end, 20));
}

TEST_F(GridScrollControlTest, TheThumbShowsTheVisibleShareOfTheTrack) {
  auto* grid = MetroGrid(20, 3);
  TScrollControl* control = grid->VertScrollControl();
  const int32_t track = control->Height() - 20, visible = grid->VisibleRowCount();
  // The share counts all 20 rows, the fixed one included, though the track leaves out the fixed
  // row's 20 pixels. A track of 160 with 8 visible rows gives 64.
  const int32_t size = static_cast<int32_t>(track * visible / 20.0 + 0.5);
  ASSERT_GT(size, 20);
  EXPECT_EQ(control->ThumbSize(), size);
  grid->SetTopRow(3);
  // Top row 3 is two rows past the first scrollable one, out of 19 rows that are not fixed. On a
  // track of 160 that is 16.84, rounded to 17, so the thumb starts at 37.
  const int32_t position = 20 + static_cast<int32_t>(track * 2 / 19.0 + 0.5);
  EXPECT_EQ(control->ThumbPosition(), position);
  EXPECT_EQ(PaintedThumb(control), std::make_pair(position, size));
}

TEST_F(GridScrollControlTest, FooterRowsShortenTheTrackAndDoNotCountAsScrollable) {
  auto* grid = MetroGrid(12, 3);
  TScrollControl* control = grid->VertScrollControl();
  grid->SetFixedFooters(1);
  // Exactly the visible rows between the fixed row and the footer row.
  for (int32_t settle = 0; settle < 3; ++settle) grid->SetRowCount(1 + grid->VisibleRowCount() + 1);
  // The visible count may itself change with the row count, which is why the loop repeats; this
  // makes sure that it has settled.
  ASSERT_EQ(grid->RowCount(), 1 + grid->VisibleRowCount() + 1);
  EXPECT_FALSE(control->ThumbShown());
  grid->SetRowCount(40);
  EXPECT_TRUE(control->ThumbShown());
  // The fixed row and the footer row take 20 pixels each from the track, yet the share below is
  // still taken of all 40 rows.
  const int32_t track = control->Height() - 20 - 20;
  EXPECT_EQ(control->ThumbSize(), std::max(20, static_cast<int32_t>(track * grid->VisibleRowCount() / 40.0 + 0.5)));
}

struct ScrollControlPagingCase {
  const char* Name;
  int32_t TopRow;
  bool Above;
};

class GridScrollControlPaging : public GridScrollControlTest, public ::testing::WithParamInterface<ScrollControlPagingCase> {};

TEST_P(GridScrollControlPaging, AClickBeforeOrAfterTheThumbPages) {
  const ScrollControlPagingCase& c = GetParam();
  auto* grid = MetroGrid(100, 3);
  TScrollControl* control = grid->VertScrollControl();
  const int32_t visible = grid->VisibleRowCount();
  grid->SetTopRow(c.TopRow);
  const int32_t position = control->ThumbPosition(), end = control->Height() - 1;
  // Makes sure that the click lands beside the thumb; on the thumb it would start a drag instead
  // of paging.
  ASSERT_TRUE(c.Above ? position > 0 : end >= position + control->ThumbSize()) << position;
  ClickAlong(control, c.Above ? position - 1 : end);
  // One page is the number of visible rows. With 8 of them, row 50 goes to 42 and row 1 to 9,
  // while row 4 stops at 1 and row 85 at 92 instead of 93.
  const int32_t expected = c.Above ? std::max(1, c.TopRow - visible) : std::min(c.TopRow + visible, 100 - visible);
  EXPECT_EQ(grid->TopRow(), expected);
}

INSTANTIATE_TEST_SUITE_P(Clicks, GridScrollControlPaging,
                         ::testing::Values(ScrollControlPagingCase{"AboveInTheMiddle", 50, true},
                                           ScrollControlPagingCase{"AboveNearTheStartStopsAtTheFirstScrollableRow", 4, true},
                                           ScrollControlPagingCase{"BelowAtTheStart", 1, false},
                                           ScrollControlPagingCase{"BelowNearTheEndStopsAtTheLastPage", 85, false}),
                         [](const auto& info) { return info.param.Name; });

TEST_F(GridScrollControlTest, DraggingTheThumbScrollsByTheShareMoved) {
  auto* grid = MetroGrid(1000, 3);
  TScrollControl* control = grid->VertScrollControl();
  // Five pixels into the thumb, so that the press takes hold of it and does not page.
  const TPoint grip = control->ClientToScreen({2, control->ThumbPosition() + 5});
  const auto input = [&](auto action) {
    action();
    Driver.RunUntilIdle();
  };
  input([&] { Driver.MouseMove(grip); });
  input([&] { Driver.MouseDown(grip); });
  // Pressing alone must not scroll, even though the grip is not at the thumb's edge.
  EXPECT_EQ(grid->TopRow(), 1);
  // 11 of the 160 pixels beside the fixed row: 68.75 rows.
  input([&] { Driver.MouseMove({grip.x, grip.y + 11}); });
  // The row numbers in this test hold only for this track: 11 / 160 * 1000 = 68.75, rounded to 69.
  ASSERT_EQ(control->Height() - grid->RowHeights(0), 160);
  EXPECT_EQ(grid->TopRow(), 1 + 69);
  // Halves round to even: 10 pixels are 62.5 rows.
  input([&] { Driver.MouseMove({grip.x, grip.y + 10}); });
  // The distance counts from where the button went down, not from the last move: going back one
  // pixel gives 62 rows from the start.
  EXPECT_EQ(grid->TopRow(), 1 + 62);
  // The pointer is now far outside the control, so these moves reach it only while it holds the
  // mouse capture. The top row stops at the last page, and at row 1 on the way back.
  input([&] { Driver.MouseMove({grip.x, grip.y + 5000}); });
  EXPECT_EQ(grid->TopRow(), 1000 - grid->VisibleRowCount());
  input([&] { Driver.MouseMove({grip.x, grip.y - 5000}); });
  EXPECT_EQ(grid->TopRow(), 1);
  input([&] { Driver.MouseUp({grip.x, grip.y - 5000}); });
  // Released, moving no longer scrolls.
  input([&] { Driver.MouseMove({grip.x, grip.y + 50}); });
  EXPECT_EQ(grid->TopRow(), 1);
}

TEST_F(GridScrollControlTest, TheHorizontalControlPagesColumns) {
  auto* grid = MetroGrid(3, 40);
  TScrollControl* control = grid->HorzScrollControl();
  ASSERT_TRUE(control->ThumbShown());
  // The track begins after the fixed column, which is 64 pixels wide.
  EXPECT_EQ(control->ThumbPosition(), 64);
  const auto [first, count] = PaintedThumb(control);
  EXPECT_EQ(first, 64);
  EXPECT_EQ(count, control->ThumbSize());
  const int32_t visible = grid->VisibleColCount();
  ClickAlong(control, control->Width() - 2);
  EXPECT_EQ(grid->LeftCol(), 1 + visible);
  // Pixel 10 lies beside the fixed column, before the track begins, and still counts as before the
  // thumb. One page back from 1 + visible is column 1.
  ClickAlong(control, 10);
  EXPECT_EQ(grid->LeftCol(), 1);
}

TEST_F(GridScrollControlTest, ScrollingTheGridMovesThePaintedThumb) {
  auto* grid = MetroGrid(1000, 3);
  TScrollControl* control = grid->VertScrollControl();
  EXPECT_EQ(PaintedThumb(control).first, 20);
  // Nothing tells the control to repaint; the grid has to see to it when its top row changes.
  grid->SetTopRow(500);
  EXPECT_EQ(PaintedThumb(control).first, control->ThumbPosition());
  EXPECT_GT(control->ThumbPosition(), 20);
}

TEST_F(GridScrollControlTest, BesideTheThumbTheGridShowsThrough) {
  auto* grid = MetroGrid(1000, 3);
  grid->SetColor(TColor(0x33AA55));
  Driver.RunUntilIdle();
  // The control has two colours: its own SetColor sets the thumb, while the one reached through
  // TControl sets the window background.
  TScrollControl* control = grid->VertScrollControl();
  // The window's own background colour is not what shows.
  static_cast<TControl*>(control)->SetColor(clYellow);
  control->Invalidate();
  Driver.RunUntilIdle();
  // Past the thumb's thickness and below the thumb: the grid's empty area
  // right of its last column.
  for (TPoint p : {TPoint{5, 100}, TPoint{2, 150}, TPoint{5, 30}})
    EXPECT_EQ(TTestDriver::ScreenPixel(control->ClientToScreen(p)), COLORREF(0x33AA55)) << p.x << "," << p.y;
  // The thumb covers pixels 20 to 39 along the control and is 4 thick, so {2, 30} is on it while
  // {5, 30} above is just beside it.
  EXPECT_EQ(TTestDriver::ScreenPixel(control->ClientToScreen({2, 30})), kScrollControlThumbColour);
}

TEST_F(GridScrollControlTest, ATypeChosenBeforeTheWindowMakesTheControlsWithTheWindow) {
  auto* grid = new TRevUvarorEvur(Form);
  grid->SetScrollType(ssMetro);
  // Without a window the choice is only remembered; the controls are made once the grid gets its
  // window.
  EXPECT_EQ(grid->VertScrollControl(), nullptr);
  grid->SetBounds(0, 0, 300, 200);
  grid->SetParent(Form);
  ShowForm();
  ASSERT_NE(grid->VertScrollControl(), nullptr);
  ASSERT_NE(grid->HorzScrollControl(), nullptr);
  EXPECT_TRUE(grid->VertScrollControl()->Visible());
  EXPECT_EQ(grid->VertScrollControl()->Parent(), grid);
}

// Chosen before the window or after it, the thin controls take the place of
// the system bars.
TEST_F(GridScrollControlTest, ATypeChosenBeforeTheWindowTurnsTheSystemBarsOff) {
  auto* grid = new TRevUvarorEvur(Form);
  grid->SetScrollType(ssMetro);
  EXPECT_EQ(grid->ScrollBars(), ssNone);
  grid->SetBounds(0, 0, 300, 200);
  grid->SetRowCount(40);
  grid->SetParent(Form);
  ShowForm();
  EXPECT_EQ(grid->ScrollBars(), ssNone);
  // Only the border lies outside the client area: no system bar took room.
  EXPECT_LT(grid->Width() - grid->ClientWidth(), 10);
  // A single system bar would take room in one direction only and make the two differences
  // unequal.
  EXPECT_EQ(grid->Width() - grid->ClientWidth(), grid->Height() - grid->ClientHeight());
}

// Chosen before the window or after it, the horizontal control lies along the
// cells, above the search panel at the grid's bottom edge.
class GridScrollControlBesideTheSearchPanel : public GridScrollControlTest,
                                              public ::testing::WithParamInterface<bool> {};

TEST_P(GridScrollControlBesideTheSearchPanel, TheHorizontalControlLiesAboveTheSearchPanel) {
  const bool chosenBeforeTheWindow = GetParam();
  auto* grid = new TRevUvarorEvur(Form);
  grid->SetBounds(0, 0, 300, 200);
  grid->SearchFooter()->SetVisible(true);
  if (chosenBeforeTheWindow) {
    grid->SetScrollType(ssMetro);
    // The system bars go at once, not only once the window exists.
    EXPECT_EQ(grid->ScrollBars(), ssNone);
  }
  // The window can only come with the parent, so the choice above falls before it and the one
  // below after it.
  grid->SetParent(Form);
  ShowForm();
  if (!chosenBeforeTheWindow) grid->SetScrollType(ssMetro);
  Driver.RunUntilIdle();
  TControl* panel = grid->SearchPanel();
  TScrollControl* horizontal = grid->HorzScrollControl();
  ASSERT_NE(horizontal, nullptr);
  EXPECT_EQ(panel->Top() + panel->Height(), grid->ClientHeight());
  // Both lie at the bottom of the grid, so their order matters: the panel touches the edge and the
  // scroll control ends where the panel begins.
  EXPECT_EQ(horizontal->Top() + horizontal->Height(), panel->Top());
  EXPECT_EQ(grid->ScrollBars(), ssNone);
}

INSTANTIATE_TEST_SUITE_P(Timing, GridScrollControlBesideTheSearchPanel, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "BeforeTheWindow" : "AfterTheWindow"; });

}  // namespace
