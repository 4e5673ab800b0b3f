// ScrollBarAlways keeps a scroll bar shown, and disabled, while the grid's
// content fits; the bar is enabled again once it does not.
#include <gtest/gtest.h>

#include "grid/control/core/grid_control.h"
#include "platform/tests/ui/control_test_support.h"
#include "platform/ui/windowing/window_record.h"

namespace {

class GridScrollBarVisibilityTest : public ControlTest {
 protected:
  TRevUvarorEvur* FittingGrid() {
    auto* grid = Add<TRevUvarorEvur>({0, 0, 300, 200});
    grid->SetColCount(3);
    grid->SetRowCount(3);
    ShowForm();
    return grid;
  }
  static const WindowRecord& Record(TRevUvarorEvur* grid) { return *FindWindowRecord(grid->Handle()); }
};

TEST_F(GridScrollBarVisibilityTest, EachSettingShowsTheBarsItAsksForDisabledWhileAllFits) {
  struct Case {
    TScrollBarAlways always;
    bool vert, horz;
  };
  const Case cases[] = {{saBoth, true, true}, {saVert, true, false}, {saHorz, false, true}, {saNone, false, false}};
  for (const Case& c : cases) {
    auto* grid = FittingGrid();
    grid->SetScrollBarAlways(c.always);
    EXPECT_EQ(Record(grid).VScroll.Shown, c.vert) << int(c.always);
    EXPECT_EQ(Record(grid).HScroll.Shown, c.horz) << int(c.always);
    EXPECT_TRUE(!c.vert || Record(grid).VScroll.Disabled) << int(c.always);
    EXPECT_TRUE(!c.horz || Record(grid).HScroll.Disabled) << int(c.always);
    delete grid;
  }
}

TEST_F(GridScrollBarVisibilityTest, ABarAskedForBeforeTheWindowShowsInIt) {
  for (TAlign align : {alNone, alClient}) {
    auto* grid = new TRevUvarorEvur(Form);
    grid->SetColCount(3);
    grid->SetRowCount(3);
    grid->SetBounds(0, 0, 300, 200);
    grid->SetAlign(align);
    grid->SetScrollBarAlways(saHorz);
    grid->SetParent(Form);
    ShowForm();
    Driver.RunUntilIdle();
    EXPECT_TRUE(Record(grid).HScroll.Shown) << int(align);
    EXPECT_TRUE(Record(grid).HScroll.Disabled) << int(align);
    EXPECT_FALSE(Record(grid).VScroll.Shown) << int(align);
    delete grid;
  }
}

// Switching the proportional thumbs off empties the bars' page: a bar whose
// content fits goes with it, and a kept one comes back at once.
TEST_F(GridScrollBarVisibilityTest, SwitchingProportionalThumbsOffKeepsTheKeptBars) {
  for (TScrollBarAlways always : {saBoth, saVert, saHorz}) {
    auto* grid = FittingGrid();
    grid->SetScrollBarAlways(always);
    grid->SetScrollProportional(false);
    EXPECT_EQ(Record(grid).VScroll.Shown, always != saHorz) << int(always);
    EXPECT_EQ(Record(grid).HScroll.Shown, always != saVert) << int(always);
    delete grid;
  }
}

// Flat bars show the bars whose content does not fit; a bar kept shown stays
// when they are made, when the counts change and when the grid is resized.
TEST_F(GridScrollBarVisibilityTest, FlatBarsKeepTheKeptBars) {
  for (TScrollType type : {ssFlat, ssEncarta})
    for (TScrollBarAlways always : {saBoth, saVert, saHorz}) {
      auto* grid = FittingGrid();
      grid->SetScrollBarAlways(always);
      const auto expectKept = [&](const char* step) {
        EXPECT_EQ(Record(grid).VScroll.Shown, always != saHorz) << step << int(type) << " " << int(always);
        EXPECT_EQ(Record(grid).HScroll.Shown, always != saVert) << step << int(type) << " " << int(always);
      };
      grid->SetScrollType(type);
      expectKept("flat bars made ");
      grid->SetColCount(4);
      expectKept("columns added ");
      grid->SetBounds(0, 0, 310, 210);
      Driver.RunUntilIdle();
      expectKept("resized ");
      delete grid;
    }
}

// Scrolling the rows copies both bars' information to the flat bars: the
// horizontal bar kept shown while the columns fit stays.
TEST_F(GridScrollBarVisibilityTest, ScrollingAFlatGridKeepsTheOtherKeptBar) {
  auto* grid = FittingGrid();
  grid->SetRowCount(40);
  grid->SetScrollBarAlways(saHorz);
  grid->SetScrollType(ssFlat);
  ASSERT_TRUE(Record(grid).HScroll.Shown);
  grid->SetTopRow(5);
  EXPECT_TRUE(Record(grid).HScroll.Shown);
  EXPECT_TRUE(Record(grid).HScroll.Disabled);
}

TEST_F(GridScrollBarVisibilityTest, ABarWhoseContentNoLongerFitsIsEnabledAgain) {
  auto* grid = FittingGrid();
  grid->SetScrollBarAlways(saBoth);
  ASSERT_TRUE(Record(grid).HScroll.Disabled);
  grid->SetColCount(40);
  grid->SetBounds(0, 0, 310, 200);
  Driver.RunUntilIdle();
  EXPECT_TRUE(Record(grid).HScroll.Shown);
  EXPECT_FALSE(Record(grid).HScroll.Disabled);
  EXPECT_TRUE(Record(grid).VScroll.Shown);
  EXPECT_TRUE(Record(grid).VScroll.Disabled);
}

TEST_F(GridScrollBarVisibilityTest, RowCountChangesEnableAndDisableTheKeptBar) {
  auto* grid = FittingGrid();
  grid->SetScrollBarAlways(saVert);
  ASSERT_TRUE(Record(grid).VScroll.Disabled);
  grid->SetRowCount(40);
  EXPECT_TRUE(Record(grid).VScroll.Shown);
  EXPECT_FALSE(Record(grid).VScroll.Disabled);
  grid->SetRowCount(3);
  EXPECT_TRUE(Record(grid).VScroll.Shown) << "the kept bar stays when the rows fit again";
  EXPECT_TRUE(Record(grid).VScroll.Disabled);
}

TEST_F(GridScrollBarVisibilityTest, ColCountChangesEnableAndDisableTheKeptBar) {
  auto* grid = FittingGrid();
  grid->SetScrollBarAlways(saHorz);
  ASSERT_TRUE(Record(grid).HScroll.Disabled);
  grid->SetColCount(40);
  EXPECT_TRUE(Record(grid).HScroll.Shown);
  EXPECT_FALSE(Record(grid).HScroll.Disabled);
  grid->SetColCount(3);
  EXPECT_TRUE(Record(grid).HScroll.Shown);
  EXPECT_TRUE(Record(grid).HScroll.Disabled);
}

}  // namespace

// The thin scroll controls take the place of the system bars: a kept bar is
// one the grid has, whichever of the two settings comes first.
TEST_F(GridScrollBarVisibilityTest, ThinScrollControlsKeepNoSystemBar) {
  for (const bool alwaysFirst : {true, false}) {
    auto* grid = FittingGrid();
    if (alwaysFirst) grid->SetScrollBarAlways(saBoth);
    grid->SetScrollType(ssMetro);
    if (!alwaysFirst) grid->SetScrollBarAlways(saBoth);
    Driver.RunUntilIdle();
    EXPECT_FALSE(Record(grid).VScroll.Shown) << alwaysFirst;
    EXPECT_FALSE(Record(grid).HScroll.Shown) << alwaysFirst;
    delete grid;
  }
}
