// The current row and top row writers and scrolling a cell into view.
#include <gtest/gtest.h>

#include <vector>

#include "grid/control/core/grid_control.h"
#include "grid/model/int_list.h"
#include "grid/options/sync_grid.h"
#include "platform/tests/ui/control_test_support.h"

namespace {

// Moves the current row and the top row of a 200-row grid and checks where both end up and what is
// reported. MakeTallGrid drops scroll bars, border and grid lines so that a row takes exactly 10
// pixels: for 20 visible rows the height is (20 + 1) * 10 = 210, the extra row being the fixed
// one.
class GridCurrentRowTest : public ControlTest {
 protected:
  // A grid of 200 rows of which VisibleRows normal rows fit.
  TRevUvarorEvur* MakeTallGrid(int32_t VisibleRows = 20) {
    auto* grid = Add<TRevUvarorEvur>({0, 0, 300, 100});
    grid->SetColCount(5);
    grid->SetRowCount(200);
    grid->SetScrollBars(ssNone);
    grid->SetBorderStyle(bsNone);
    grid->SetDefaultRowHeight(10);
    grid->SetGridLineWidth(0);
    grid->SetHeight((VisibleRows + 1) * 10);
    return grid;
  }
};

TEST_F(GridCurrentRowTest, ScrollInViewCentresARowOutOfView) {
  TRevUvarorEvur* grid = MakeTallGrid();
  ASSERT_EQ(grid->VisibleRowCount(), 20);
  grid->ScrollInView(1, 100);
  // Half of the 20 visible rows go above the target: 100 - 10 = 90. The target also becomes the
  // current row.
  EXPECT_EQ(grid->TopRow(), 90);
  EXPECT_EQ(grid->Row(), 100);
}

TEST_F(GridCurrentRowTest, ScrollInViewOfAVisibleCellChangesNothing) {
  TRevUvarorEvur* grid = MakeTallGrid();
  grid->SetRow(3);
  // Row 10 is among the rows 1 to 20 already shown, so neither the top row nor the current cell
  // moves, not even to column 2.
  grid->ScrollInView(2, 10);
  EXPECT_EQ(grid->TopRow(), 1);
  EXPECT_EQ(grid->Row(), 3);
  EXPECT_EQ(grid->Col(), 1);
}

TEST_F(GridCurrentRowTest, ScrollInViewNearTheEndStopsAtTheLastRows) {
  TRevUvarorEvur* grid = MakeTallGrid();
  grid->ScrollInView(1, 199);
  EXPECT_EQ(grid->Row(), 199);
  // Centring would give 189, but the top row stops at 200 - 20 = 180, which shows rows 180 to 199.
  EXPECT_EQ(grid->TopRow(), 180);
  // Cells beyond the grid are ignored.
  grid->ScrollInView(1, 200);
  grid->ScrollInView(5, 10);
  EXPECT_EQ(grid->Row(), 199);
}

TEST_F(GridCurrentRowTest, TopRowOutsideTheRowsIsIgnored) {
  TRevUvarorEvur* grid = MakeTallGrid();
  grid->SetTopRow(50);
  EXPECT_EQ(grid->TopRow(), 50);
  // Row 200 is one past the last and row 0 is the fixed row. Such values are dropped, not brought
  // into range, so 50 stays.
  for (int32_t value : {200, 0, -1, 1000}) {
    grid->SetTopRow(value);
    EXPECT_EQ(grid->TopRow(), 50) << value;
  }
  EXPECT_EQ(grid->GetTopRowEx(), 50);
}

TEST_F(GridCurrentRowTest, SettingTheCurrentRowAgainReportsNothing) {
  TRevUvarorEvur* grid = MakeTallGrid();
  std::vector<std::pair<int32_t, int32_t>> reports;
  grid->OnRowUpdate = [&](TObject*, int32_t from, int32_t to) { reports.emplace_back(from, to); };
  grid->SetRow(5);
  grid->SetRow(5);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0], std::make_pair(1, 5));
}

TEST_F(GridCurrentRowTest, AHandlerAssignedLaterHearsOfTheRowItMissed) {
  TRevUvarorEvur* grid = MakeTallGrid();
  grid->SetRow(5);
  grid->SetRow(7);
  std::vector<std::pair<int32_t, int32_t>> reports;
  grid->OnRowUpdate = [&](TObject*, int32_t from, int32_t to) { reports.emplace_back(from, to); };
  grid->SetRow(9);
  ASSERT_EQ(reports.size(), 1u);
  // The earlier moves are not reported afterwards, but the row is tracked without a handler: the
  // report starts from 7, not from 1.
  EXPECT_EQ(reports[0], std::make_pair(7, 9));
}

TEST_F(GridCurrentRowTest, ASynchronisedGridTakesTheRow) {
  TRevUvarorEvur* first = MakeTallGrid();
  TRevUvarorEvur* second = MakeTallGrid();
  second->SetRowCount(10);
  // Each follows the other: the rows meet without going round for ever.
  for (auto [grid, other] : {std::pair{first, second}, {second, first}}) {
    // The link is set in both directions because the test moves each grid in turn.
    grid->SyncGrid()->SetGrid(other);
    grid->SyncGrid()->SetSelectionRow(true);
  }
  first->SetRow(6);
  EXPECT_EQ(second->Row(), 6);
  second->SetRow(8);
  EXPECT_EQ(first->Row(), 8);
  // A row the other grid does not have leaves it where it is.
  first->SetRow(50);
  // The second grid ends at row 9; it stays at 8 and is not taken to its last row.
  EXPECT_EQ(second->Row(), 8);
}

TEST_F(GridCurrentRowTest, IgnoredColumnsAreThoseListed) {
  TRevUvarorEvur* grid = MakeTallGrid();
  grid->IgnoreColumns()->Add(3);
  EXPECT_TRUE(grid->IsIgnoredColumn(3));
  EXPECT_FALSE(grid->IsIgnoredColumn(2));
}

}  // namespace
