// Proportional thumbs and flat scroll bars: the thumb covers the visible
// share while its last position stays 127, a grid that shows everything
// keeps its scroll information, and the flat kinds come and go with
// ScrollType.
#include <gtest/gtest.h>

#include "grid/control/core/grid_control.h"
#include "grid/settings/column_size.h"
#include "platform/tests/ui/control_test_support.h"
#include "platform/ui/windowing/scroll_bars.h"

namespace {

class GridProportionalThumbsTest : public ControlTest {
 protected:
  // One fixed and nine scrollable columns of 64 pixels in a 300-pixel grid.
  TRevUvarorEvur* ShownGrid(int32_t cols = 10) {
    auto* grid = Add<TRevUvarorEvur>({0, 0, 300, 200});
    grid->SetDefaultColWidth(64);
    grid->SetColCount(cols);
    grid->SetRowCount(40);
    ShowForm();
    return grid;
  }
  static SCROLLINFO Info(TRevUvarorEvur* grid, int32_t bar) {
    SCROLLINFO info;
    info.fMask = SIF_ALL;
    GetScrollInfo(grid->Handle(), bar, &info);
    return info;
  }
};

TEST_F(GridProportionalThumbsTest, TheThumbCoversTheVisibleShareAndEndsAt127) {
  auto* grid = ShownGrid();
  grid->SetScrollProportional(true);
  // Share (300 - 66) / 586 in single precision: max 212, page 86.
  const SCROLLINFO horz = Info(grid, SB_HORZ);
  EXPECT_EQ(horz.nMin, 0);
  EXPECT_EQ(horz.nMax, 212);
  EXPECT_EQ(horz.nPage, 86u);
  EXPECT_EQ(horz.nPos, 0);
  const SCROLLINFO vert = Info(grid, SB_VERT);
  EXPECT_EQ(vert.nMax - static_cast<int32_t>(vert.nPage) + 1, 127);
  EXPECT_GT(vert.nPage, 0u);

  grid->SetLeftCol(3);
  grid->UpdateHorzProportional();
  // Scrolled away: 1 + 2 * 65 = 131 of 586 - 300 pixels.
  EXPECT_EQ(Info(grid, SB_HORZ).nPos, 131 * 128 / 286);
}

TEST_F(GridProportionalThumbsTest, AGridWhoseColumnsAllFitKeepsItsScrollInformation) {
  auto* grid = ShownGrid(3);
  const SCROLLINFO before = Info(grid, SB_HORZ);
  grid->SetScrollProportional(true);
  const SCROLLINFO after = Info(grid, SB_HORZ);
  EXPECT_EQ(after.nMax, before.nMax);
  EXPECT_EQ(after.nPage, before.nPage);
  EXPECT_EQ(after.nPos, before.nPos);
}

TEST_F(GridProportionalThumbsTest, SwitchingOffGivesTheThumbsTheirFixedSizeAgain) {
  auto* grid = ShownGrid();
  grid->SetScrollProportional(true);
  ASSERT_GT(Info(grid, SB_HORZ).nPage, 0u);
  grid->SetScrollProportional(false);
  EXPECT_EQ(Info(grid, SB_HORZ).nPage, 0u);
  EXPECT_EQ(Info(grid, SB_VERT).nPage, 0u);
}

// Only the bars shown get their fixed thumbs back: a hidden bar whose rows
// all fit stays hidden, whatever range its window began with.
TEST_F(GridProportionalThumbsTest, SwitchingOffShowsNoHiddenBar) {
  auto* grid = Add<TRevUvarorEvur>({0, 0, 160, 60});
  grid->SetAlign(alRight);
  // Stretching measures the client width and so makes the window.
  grid->ColumnSize()->SetStretch(true);
  ShowForm();
  const auto shown = [grid] { return GetWindowLong(grid->Handle(), GWL_STYLE) & (WS_HSCROLL | WS_VSCROLL); };
  ASSERT_EQ(shown(), LONG_PTR(WS_HSCROLL)) << "the columns need a bar, the rows none";
  grid->SetScrollProportional(false);
  EXPECT_EQ(shown(), LONG_PTR(WS_HSCROLL));
  EXPECT_EQ(Info(grid, SB_HORZ).nPage, 0u);
}

TEST_F(GridProportionalThumbsTest, TheScrollLockSuspendsTheProportionalThumbs) {
  auto* grid = ShownGrid();
  grid->SetScrollLock(true);
  grid->SetScrollProportional(true);
  EXPECT_EQ(Info(grid, SB_HORZ).nPage, 0u);
  grid->SetScrollLock(false);
  grid->UpdateHorzProportional();
  EXPECT_EQ(Info(grid, SB_HORZ).nPage, 86u);
}

TEST_F(GridProportionalThumbsTest, FlatKindsComeAndGoWithTheScrollType) {
  auto* grid = ShownGrid();
  EXPECT_FALSE(grid->FlatScrollBars());
  for (TScrollType type : {ssFlat, ssEncarta}) {
    grid->SetScrollType(type);
    EXPECT_TRUE(grid->FlatScrollBars()) << int(type);
    grid->SetScrollType(ssNormal);
    EXPECT_FALSE(grid->FlatScrollBars()) << int(type);
  }
  grid->SetScrollType(ssEncarta);
  grid->SetScrollType(ssMetro);
  EXPECT_FALSE(grid->FlatScrollBars());
}

TEST_F(GridProportionalThumbsTest, AFlatTypeChosenBeforeTheWindowIsAppliedWhenItComes) {
  auto* grid = new TRevUvarorEvur(Form);
  grid->SetScrollType(ssFlat);
  EXPECT_FALSE(grid->FlatScrollBars());
  grid->SetBounds(0, 0, 300, 200);
  grid->SetParent(Form);
  ShowForm();
  EXPECT_TRUE(grid->FlatScrollBars());
  EXPECT_EQ(grid->ScrollType(), ssFlat);
}

TEST_F(GridProportionalThumbsTest, AFlatBarsReleasedThumbReachesTheLastColumn) {
  auto* grid = ShownGrid();
  grid->SetClientWidth(5 * 64 + 5);
  ASSERT_EQ(grid->VisibleColCount(), 4);
  // Four of ten columns show: the thumb's travel ends at 128 - 51 = 77.
  grid->Perform(WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 77), 0);
  EXPECT_EQ(grid->LeftCol(), 4);
  grid->SetLeftCol(1);
  grid->SetScrollType(ssFlat);
  grid->Perform(WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 77), 0);
  EXPECT_EQ(grid->LeftCol(), 6);
}

TEST_F(GridProportionalThumbsTest, ProportionalThumbsChosenBeforeTheWindowComeWithIt) {
  auto* grid = new TRevUvarorEvur(Form);
  grid->SetBounds(0, 0, 300, 200);
  grid->SetDefaultColWidth(64);
  grid->SetColCount(10);
  grid->SetRowCount(40);
  grid->SetTabStop(false);
  grid->SetScrollProportional(true);
  grid->SetParent(Form);
  ShowForm();
  EXPECT_GT(Info(grid, SB_VERT).nPage, 0u);
  EXPECT_EQ(Info(grid, SB_HORZ).nPage, 86u);
}

}  // namespace
