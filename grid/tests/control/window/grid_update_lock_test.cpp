// The update lock: nested brackets paint once at the last EndUpdate, every
// call counts whether or not the grid has a window or is shown, and a paint
// request while locked paints nothing.
#include <gtest/gtest.h>

#include "grid/control/core/grid_control.h"
#include "platform/tests/ui/control_test_support.h"
#include "platform/ui/windowing/painting.h"

namespace {

// Opens and closes update locks in various orders, lets the driver deliver queued paints, and
// compares how often Paint ran. The subclass counts the call and then paints normally, so the
// pixels can be compared too. Tests that begin with ShownGrid start from zero, since it drops the
// paints of the first showing.
class TCountingGrid : public TRevUvarorEvur {
 public:
  using TRevUvarorEvur::TRevUvarorEvur;
  int Paints = 0;

 protected:
  void Paint() override {
    ++Paints;
    TRevUvarorEvur::Paint();
  }
};

class GridUpdateLockTest : public ControlTest {
 protected:
  TCountingGrid* ShownGrid() {
    auto* grid = Add<TCountingGrid>({0, 0, 300, 200});
    ShowForm();
    grid->Paints = 0;
    return grid;
  }
};

TEST_F(GridUpdateLockTest, NestedUpdatesPaintOnceAtTheLastEndUpdate) {
  auto* grid = ShownGrid();
  grid->BeginUpdate();
  grid->BeginUpdate();
  for (int r = 1; r < 5; ++r) grid->SetCells(1, r, u"x");
  grid->Invalidate();
  // Idling while locked gives the queued repaint its chance to arrive; without it, a count of 0
  // would prove nothing.
  Driver.RunUntilIdle();
  grid->EndUpdate();
  Driver.RunUntilIdle();
  EXPECT_EQ(grid->Paints, 0);
  // Two begins less one end leave the count at 1, so the grid is still locked.
  EXPECT_TRUE(grid->LockUpdate());
  grid->EndUpdate();
  Driver.RunUntilIdle();
  EXPECT_EQ(grid->Paints, 1);
  EXPECT_FALSE(grid->LockUpdate());
  EXPECT_EQ(grid->Cells(1, 4), u"x");
}

TEST_F(GridUpdateLockTest, APaintRequestWhileLockedPaintsNothing) {
  auto* grid = ShownGrid();
  grid->StartUpdate();
  // Sent straight to the window procedure, so the lock itself has to refuse the paint, whatever
  // the queue does.
  EXPECT_EQ(grid->Perform(WM_PAINT, 0, 0), 0);
  EXPECT_EQ(grid->Paints, 0);
  grid->ResetUpdate();
  grid->Invalidate();
  Driver.RunUntilIdle();
  EXPECT_EQ(grid->Paints, 1);
}

TEST_F(GridUpdateLockTest, EveryCallCountsWithoutAWindow) {
  // No owner and no parent, so the counting can't depend on a window handle.
  TRevUvarorEvur grid(nullptr);
  grid.BeginUpdate();
  // SetLockUpdate(true) adds to the same count as BeginUpdate, giving 1 + 1 = 2, and false takes
  // one off.
  grid.SetLockUpdate(true);
  EXPECT_EQ(grid.UpdateCount(), 2);
  grid.SetLockUpdate(false);
  grid.EndUpdate();
  EXPECT_EQ(grid.UpdateCount(), 0);
  // The count stops at zero and doesn't become -1, so a later lock still works.
  grid.EndUpdate();
  EXPECT_EQ(grid.UpdateCount(), 0);
  grid.StartUpdate();
  grid.StartUpdate();
  EXPECT_TRUE(grid.LockUpdate());
  // One ResetUpdate ends both StartUpdate calls, where EndUpdate would take off only one.
  grid.ResetUpdate();
  EXPECT_FALSE(grid.LockUpdate());
}

TEST_F(GridUpdateLockTest, HidingTheGridInsideABracketDoesNotLeaveDrawingOff) {
  auto* grid = ShownGrid();
  grid->BeginUpdate();
  grid->SetVisible(false);
  Driver.RunUntilIdle();
  grid->SetVisible(true);
  Driver.RunUntilIdle();
  EXPECT_EQ(grid->Paints, 0);
  grid->EndUpdate();
  Driver.RunUntilIdle();
  EXPECT_EQ(grid->UpdateCount(), 0);
  EXPECT_EQ(grid->Paints, 1);
  // A further repaint after the bracket shows that drawing is really on again, not just released
  // once.
  grid->Invalidate();
  Driver.RunUntilIdle();
  EXPECT_EQ(grid->Paints, 2);
}

TEST_F(GridUpdateLockTest, AWindowMadeInsideABracketStaysUnpaintedUntilItCloses) {
  auto* grid = new TCountingGrid(Form);
  grid->SetBounds(0, 0, 300, 200);
  grid->BeginUpdate();
  // The parent is set only now, so the window comes into being while the count is already 1.
  grid->SetParent(Form);
  ShowForm();
  EXPECT_EQ(grid->Paints, 0);
  grid->EndUpdate();
  Driver.RunUntilIdle();
  EXPECT_EQ(grid->Paints, 1);
}

TEST_F(GridUpdateLockTest, AnUnmatchedEndUpdateLeavesZeroAndRepaints) {
  auto* grid = ShownGrid();
  grid->EndUpdate();
  Driver.RunUntilIdle();
  EXPECT_EQ(grid->UpdateCount(), 0);
  EXPECT_EQ(grid->Paints, 1);
}

TEST_F(GridUpdateLockTest, ADoubleBufferedGridPaintsTheSamePixelsOnce) {
  auto* plain = ShownGrid();
  auto* buffered = Add<TCountingGrid>({0, 0, 300, 200});
  buffered->SetDoubleBuffered(true);
  // Both grids get the same bounds, text and colour, which leaves buffering as the only difference
  // between the pixels.
  for (auto* grid : {plain, buffered}) {
    grid->SetCells(1, 1, u"text");
    grid->SetColor(0x00C0FFEE);
  }
  // The grids cover the same area, so only one is visible whenever pixels are read.
  plain->SetVisible(false);
  Driver.RunUntilIdle();
  buffered->Paints = 0;
  buffered->Invalidate();
  Driver.RunUntilIdle();
  EXPECT_EQ(buffered->Paints, 1);
  int32_t w1 = 0, h1 = 0, w2 = 0, h2 = 0;
  const std::vector<COLORREF> bufferedPixels = TTestDriver::Pixels(buffered->Handle(), w1, h1);
  buffered->SetVisible(false);
  plain->SetVisible(true);
  Driver.RunUntilIdle();
  const std::vector<COLORREF> plainPixels = TTestDriver::Pixels(plain->Handle(), w2, h2);
  ASSERT_EQ(w1, w2);
  ASSERT_EQ(h1, h2);
  EXPECT_EQ(bufferedPixels, plainPixels);
}

}  // namespace
