// The grid timer: every 500 ms blinking repaints only the visible cells that
// hold a blink tag, and hovering makes the normal cell under the mouse current.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "grid/control/core/grid_control.h"
#include "grid/options/navigation.h"
#include "platform/tests/ui/control_test_support.h"

namespace {

// Drives a shown grid with the test driver's virtual clock and checks which cells a tick repaints
// and how it changes the current cell or the search text. The recording subclass notes the
// coordinates of each drawn cell in a set before drawing as usual, so a test can name the
// repainted cells exactly. ShownGrid clears the set once the form is shown, and the blink tests
// clear it again after their own setup, because any earlier paint would be mistaken for the work
// of the timer.
class TCellRecordingGrid : public TRevUvarorEvur {
 public:
  using TRevUvarorEvur::TRevUvarorEvur;
  std::set<std::pair<int32_t, int32_t>> Painted;

 protected:
  void DrawCell(int32_t ACol, int32_t ARow, TRect ARect, TGridDrawState AState) override {
    Painted.insert({ACol, ARow});
    TRevUvarorEvur::DrawCell(ACol, ARow, ARect, AState);
  }
};

class GridTimerTest : public ControlTest {
 protected:
  TCellRecordingGrid* ShownGrid() {
    auto* grid = Add<TCellRecordingGrid>({0, 0, 300, 200});
    grid->SetColCount(5);
    grid->SetRowCount(50);
    ShowForm();
    grid->Painted.clear();
    return grid;
  }
};

TEST_F(GridTimerTest, BlinkingRepaintsOnlyVisibleCellsWithABlinkTagEvery500Ms) {
  auto* grid = ShownGrid();
  grid->SetCells(2, 3, u"<blink>alarm</blink>");
  // Upper-case tags in fixed column 0 must blink as well, so neither letter case nor a fixed cell
  // may exclude a cell.
  grid->SetCells(0, 4, u"<BLINK>fixed</BLINK>");
  grid->SetCells(3, 3, u"<b>bold</b>");
  grid->SetCells(2, 45, u"<BLINK>below the view</BLINK>");
  // Delivers the paints queued by SetCells first; otherwise they could arrive during the clock
  // steps and be recorded as blinking.
  Driver.RunUntilIdle();
  grid->SetEnableBlink(true);
  grid->Painted.clear();
  const bool phase = grid->GridBlink();

  // 499 + 1 lands exactly on the 500 ms tick, so a timer that fires early fails here.
  Driver.AdvanceClock(499);
  EXPECT_TRUE(grid->Painted.empty());
  Driver.AdvanceClock(1);
  EXPECT_NE(grid->GridBlink(), phase);
  EXPECT_EQ(grid->Painted, (std::set<std::pair<int32_t, int32_t>>{{2, 3}, {0, 4}}));

  grid->Painted.clear();
  Driver.AdvanceClock(500);
  EXPECT_EQ(grid->GridBlink(), phase);
  EXPECT_EQ(grid->Painted.size(), 2u);

  grid->SetEnableBlink(false);
  grid->Painted.clear();
  // Two whole periods pass; with blinking off, neither a repaint nor a phase change may happen.
  Driver.AdvanceClock(1000);
  EXPECT_TRUE(grid->Painted.empty());
  EXPECT_EQ(grid->GridBlink(), phase);
}

TEST_F(GridTimerTest, BehindAHiddenColumnTheBlinkingCellIsTheOneShown) {
  auto* grid = ShownGrid();
  grid->SetCells(1, 3, u"<blink>hidden</blink>");
  grid->SetCells(3, 3, u"<blink>alarm</blink>");
  grid->HideColumn(1);  // real column 3 shows as column 2
  Driver.RunUntilIdle();
  grid->SetEnableBlink(true);
  grid->Painted.clear();
  Driver.AdvanceClock(500);
  // DrawCell gets display coordinates, so real cell (3, 3) is recorded as (2, 3), and the hidden
  // tag adds no entry.
  EXPECT_EQ(grid->Painted, (std::set<std::pair<int32_t, int32_t>>{{2, 3}}));
}

TEST_F(GridTimerTest, HoveringMakesTheNormalCellUnderTheMouseCurrentWithinATick) {
  auto* grid = ShownGrid();
  grid->SetHovering(true);
  const TRect normal = grid->CellRect(3, 2);
  Driver.MouseMove(grid->ClientToScreen({normal.Left + 5, normal.Top + 5}));
  Driver.AdvanceClock(500);
  EXPECT_EQ(grid->Col(), 3);
  EXPECT_EQ(grid->Row(), 2);
  EXPECT_TRUE(grid->Focused());

  // Column 0 is fixed, so hovering there has to leave the current cell at (3, 2).
  const TRect fixed = grid->CellRect(0, 4);
  Driver.MouseMove(grid->ClientToScreen({fixed.Left + 5, fixed.Top + 5}));
  Driver.AdvanceClock(500);
  EXPECT_EQ(grid->Col(), 3);
  EXPECT_EQ(grid->Row(), 2);
}

TEST_F(GridTimerTest, WithoutHoveringTheMouseMovesNothing) {
  auto* grid = ShownGrid();
  const TRect normal = grid->CellRect(3, 2);
  Driver.MouseMove(grid->ClientToScreen({normal.Left + 5, normal.Top + 5}));
  Driver.AdvanceClock(1000);
  EXPECT_EQ(grid->Col(), 1);
  EXPECT_EQ(grid->Row(), 1);
  // Proves the timer did run, so the unmoved cell isn't explained by missing ticks.
  EXPECT_GE(grid->TimerTicks(), 2);
}

TEST_F(GridTimerTest, TheIncrementalSearchTextExpiresAfterThreeToFourTicks) {
  auto* grid = ShownGrid();
  grid->Navigation()->SetAutoGotoIncremental(true);
  grid->SetSearchInc(u"ab");
  // Three ticks raise the count to 3 and keep the text; the fourth, at 2000 ms, clears both.
  Driver.AdvanceClock(1500);
  EXPECT_EQ(grid->SearchInc(), u"ab");
  EXPECT_EQ(grid->SearchTics(), 3);
  Driver.AdvanceClock(500);
  EXPECT_EQ(grid->SearchInc(), u"");
  EXPECT_EQ(grid->SearchTics(), 0);

  grid->Navigation()->SetAutoGotoIncremental(false);
  grid->SetSearchInc(u"cd");
  // With the option off, six ticks pass and the text stays.
  Driver.AdvanceClock(3000);
  EXPECT_EQ(grid->SearchInc(), u"cd");
}

}  // namespace
