// The flat scroll bars of a grid's window: they act only once made flat,
// while the window is there, and only on the bars the grid has.
#include "grid/control/window/flat_scroll_bars.h"

#include <gtest/gtest.h>

#include "platform/tests/ui/control_test_support.h"
#include "platform/ui/grids/string_grid.h"
#include "platform/ui/windowing/scroll_bars.h"
#include "platform/ui/windowing/window.h"

namespace {

class FlatScrollBarsTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    grid = Add<TStringGrid>({0, 0, 300, 200});
    grid->SetColCount(30);
    grid->SetRowCount(60);
    bars.Attach(grid);
  }
  bool Shows(DWORD Bar) const { return (GetWindowLong(grid->Handle(), GWL_STYLE) & Bar) != 0; }

  TStringGrid* grid = nullptr;
  TFlatScrollBars bars;
};

TEST_F(FlatScrollBarsTest, WithoutAWindowNothingBecomesFlat) {
  EXPECT_FALSE(bars.Initialise());
  EXPECT_FALSE(bars.Active());
  EXPECT_FALSE(grid->HandleAllocated());
}

TEST_F(FlatScrollBarsTest, MadeFlatWithTheWindowUntilUninitialised) {
  ShowForm();
  EXPECT_TRUE(bars.Initialise());
  EXPECT_TRUE(bars.Active());
  bars.Uninitialise();
  EXPECT_FALSE(bars.Active());
}

TEST_F(FlatScrollBarsTest, ShowingActsOnlyWhenFlatAndOnlyOnTheGridsBars) {
  ShowForm();
  ASSERT_TRUE(Shows(WS_VSCROLL));
  ASSERT_TRUE(Shows(WS_HSCROLL));
  bars.Show(SB_VERT, false);  // not flat yet
  EXPECT_TRUE(Shows(WS_VSCROLL));
  ASSERT_TRUE(bars.Initialise());
  bars.Show(SB_VERT, false);
  EXPECT_FALSE(Shows(WS_VSCROLL));
  bars.Show(SB_VERT, true);
  EXPECT_TRUE(Shows(WS_VSCROLL));

  grid->SetScrollBars(ssVertical);
  ASSERT_FALSE(Shows(WS_HSCROLL));
  bars.Show(SB_HORZ, true);  // the grid has no horizontal bar
  EXPECT_FALSE(Shows(WS_HSCROLL));

  bars.Uninitialise();
  bars.Show(SB_VERT, false);
  EXPECT_TRUE(Shows(WS_VSCROLL));
}

}  // namespace
