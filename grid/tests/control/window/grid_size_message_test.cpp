// Following the window's size: column widths scaled from the recorded ones
// with ColumnSize.SynchWithGrid, and the stretch column filling the width.
#include <gtest/gtest.h>

#include "grid/control/core/grid_control.h"
#include "grid/settings/column_size.h"
#include "platform/tests/ui/control_test_support.h"
#include "platform/ui/windowing/window_record.h"

namespace {

class GridSizeMessageTest : public ControlTest {
 protected:
  TRevUvarorEvur* ShownGrid(std::initializer_list<int32_t> widths) {
    auto* grid = Add<TRevUvarorEvur>({0, 0, 300, 200});
    grid->SetColCount(static_cast<int32_t>(widths.size()));
    int32_t c = 0;
    for (int32_t w : widths) grid->SetColWidths(c++, w);
    ShowForm();
    return grid;
  }
  static std::vector<int32_t> Widths(TRevUvarorEvur* grid) {
    std::vector<int32_t> widths;
    for (int32_t c = 0; c < grid->ColCount(); ++c) widths.push_back(grid->ColWidths(c));
    return widths;
  }
};

TEST_F(GridSizeMessageTest, SynchronisedWidthsDoubleWithTheGridsWidth) {
  auto* grid = ShownGrid({40, 45, 61, 50});
  grid->ColumnSize()->SetSynchWithGrid(true);
  grid->InitOrigColSizes();
  grid->SetBounds(0, 0, 600, 200);
  EXPECT_EQ(Widths(grid), (std::vector<int32_t>{80, 90, 122, 100}));
  // Scaled from the recorded widths, truncated: 450 / 300 = 1.5.
  grid->SetBounds(0, 0, 450, 200);
  EXPECT_EQ(Widths(grid), (std::vector<int32_t>{60, 67, 91, 75}));
}

TEST_F(GridSizeMessageTest, SynchronisingNormalCellsOnlyLeavesTheFixedColumns) {
  auto* grid = ShownGrid({40, 45, 61, 50});
  grid->SetFixedRightCols(1);
  grid->ColumnSize()->SetSynchWithGrid(true);
  grid->ColumnSize()->SetSynchNormalCellsOnly(true);
  grid->InitOrigColSizes();
  grid->SetBounds(0, 0, 600, 200);
  EXPECT_EQ(Widths(grid), (std::vector<int32_t>{40, 90, 122, 50}));
}

TEST_F(GridSizeMessageTest, WithoutRecordedWidthsNothingIsScaled) {
  auto* grid = ShownGrid({40, 45, 61, 50});
  grid->ColumnSize()->SetSynchWithGrid(true);
  grid->SetBounds(0, 0, 600, 200);
  EXPECT_EQ(Widths(grid), (std::vector<int32_t>{40, 45, 61, 50}));
}

TEST_F(GridSizeMessageTest, TheStretchColumnFollowsTheGridsWidth) {
  auto* grid = ShownGrid({64, 64, 64});
  grid->ColumnSize()->SetStretch(true);
  grid->SetBounds(0, 0, 402, 200);
  EXPECT_EQ(grid->ColWidths(2), grid->ClientWidth() - 128 - 1);
  grid->SetBounds(0, 0, 302, 200);
  EXPECT_EQ(grid->ColWidths(2), grid->ClientWidth() - 128 - 1);
}

// Fixed columns that fill the grid leave nothing to scroll: the stretch rule
// of the size handling shows the horizontal bar for the columns' width, the
// class library's size handling after it takes the bar away again, whether
// the settings came before the window or after it.
class GridStretchBarTiming : public GridSizeMessageTest, public ::testing::WithParamInterface<bool> {};

TEST_P(GridStretchBarTiming, FixedColumnsFillingTheGridLeaveNoHorizontalBar) {
  const bool beforeTheWindow = GetParam();
  auto* grid = new TRevUvarorEvur(Form);
  grid->SetBounds(0, 0, 160, 200);
  const auto fixFourOfFiveColumns = [grid] {
    grid->ColumnSize()->SetStretch(true);
    grid->SetFixedCols(4);
  };
  if (beforeTheWindow) fixFourOfFiveColumns();
  grid->SetParent(Form);
  ShowForm();
  if (!beforeTheWindow) fixFourOfFiveColumns();
  EXPECT_FALSE(FindWindowRecord(grid->Handle())->HScroll.Shown);
  grid->SetBounds(0, 0, 170, 200);
  Driver.RunUntilIdle();
  EXPECT_FALSE(FindWindowRecord(grid->Handle())->HScroll.Shown);
  EXPECT_EQ(grid->ClientHeight(), 200 - 4);
}

INSTANTIATE_TEST_SUITE_P(Timing, GridStretchBarTiming, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "BeforeTheWindow" : "AfterTheWindow"; });

}  // namespace
