// The filter drop-down lists: handing a choice over to the grid, and ending
// the filter selection when the mouse is pressed somewhere else.
#include <gtest/gtest.h>

#include "grid/companions/drop_lists.h"
#include "grid/control/core/grid_control.h"
#include "grid/options/filter.h"
#include "platform/tests/ui/control_test_support.h"
#include "platform/ui/windowing/keyboard.h"
#include "platform/ui/windowing/window_messages.h"

namespace {

// Drives the grid's filter lists with mouse and keyboard and records what reaches the application.
// SetUp supplies choices for column 2 only and stores each OnFilterSelect call in selected and
// conditions. OpenList then opens the plain or the check list, and the tests act on the list it
// returns. An ended selection shows as a hidden list together with FilterListColumn at -1. The
// plain list reports its choice through OnFilterSelect, whereas a toggled check changes the grid's
// Filter directly.
class DropListFilterTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    grid = Add<TRevUvarorEvur>({0, 0, 380, 250});
    grid->OnGetColumnFilter = [](TObject*, int32_t Column, TStrings* Filter) {
      if (Column != 2) return;
      Filter->Add(u"trout");
      // The part after the equals sign is the condition handed over, quotes included. Though added
      // second, this item is number 0 in the list and perch is number 1.
      Filter->Add(u"brown trout=\"brown trout\"");
      Filter->Add(u"perch");
    };
    grid->OnFilterSelect = [this](TObject*, int32_t Column, int32_t ItemIndex, const String&, String& Condition) {
      selected.push_back({Column, ItemIndex});
      conditions.push_back(Condition);
    };
    ShowForm();
  }
  // Opens column 2's list as a release on its header's filter button does.
  TCustomListBox& OpenList(bool checks) {
    // Must be set before the release below, since it decides which of the two lists opens.
    grid->SetFilterDropDownCheck(checks);
    const TRect cell = grid->CellRect(2, 0);
    EXPECT_TRUE(grid->FilterListRelease(cell.Right - 10, cell.Top + 5));
    Driver.RunUntilIdle();
    if (checks) return *grid->DropCheckList();
    return *grid->DropList();
  }
  TPoint ItemPoint(TCustomListBox& list, int32_t index) {
    // 20 pixels in and halfway down the item, in screen coordinates as the driver takes them.
    const TRect r = list.ItemRect(index);
    return list.ClientToScreen({r.Left + 20, (r.Top + r.Bottom) / 2});
  }

  TRevUvarorEvur* grid = nullptr;
  std::vector<std::pair<int32_t, int32_t>> selected;
  std::vector<String> conditions;
};

TEST_F(DropListFilterTest, EnterHandsTheFocusedItemOverAndHidesTheList) {
  TCustomListBox& list = OpenList(false);
  // Keys go to the focused control, so Enter only tests the list if the list has the focus.
  ASSERT_TRUE(list.Focused());
  Driver.PressKey(VK_RETURN);
  Driver.RunUntilIdle();
  EXPECT_FALSE(list.Visible());
  ASSERT_EQ(selected.size(), 1u);
  EXPECT_EQ(selected[0], std::make_pair(2, 0));
  EXPECT_EQ(conditions[0], u"\"brown trout\"");
  EXPECT_EQ(grid->FilterListColumn(), -1);
}

TEST_F(DropListFilterTest, OtherKeysOnlyMoveInTheList) {
  TCustomListBox& list = OpenList(false);
  Driver.PressKey(VK_DOWN);
  Driver.RunUntilIdle();
  EXPECT_TRUE(list.Visible());
  EXPECT_EQ(list.ItemIndex(), 1);
  EXPECT_TRUE(selected.empty());
}

TEST_F(DropListFilterTest, ReleasingTheMouseOnAnItemChoosesIt) {
  TCustomListBox& list = OpenList(false);
  Driver.Click(ItemPoint(list, 1));
  Driver.RunUntilIdle();
  EXPECT_FALSE(list.Visible());
  ASSERT_EQ(selected.size(), 1u);
  EXPECT_EQ(selected[0], std::make_pair(2, 1));
  EXPECT_EQ(conditions[0], u"perch");
}

TEST_F(DropListFilterTest, TogglingACheckAppliesTheCheckedConditionsAndKeepsTheListOpen) {
  TCustomListBox& list = OpenList(true);
  // The cast holds only because OpenList(true) returns the grid's DropCheckList.
  auto& checks = static_cast<TDropCheckList&>(list);
  std::vector<int32_t> handed;
  // The grid's own handler is kept and called from the new one. Without that call the check would
  // be recorded but no filter applied.
  const TDropListSelectEvent toGrid = checks.OnSelect;
  checks.OnSelect = [&](TObject* sender, int32_t index) {
    handed.push_back(index);
    toGrid(sender, index);
  };
  const TRect first = list.ItemRect(0);
  // 7 pixels in, on the check square.
  Driver.Click(list.ClientToScreen({first.Left + 7, (first.Top + first.Bottom) / 2}));
  Driver.RunUntilIdle();
  EXPECT_TRUE(list.Visible());
  EXPECT_TRUE(checks.Checked(0));
  // A toggled check hands over -1 instead of an item's index, and the grid then filters by the
  // checked items.
  EXPECT_EQ(handed, std::vector<int32_t>{-1});
  ASSERT_EQ(grid->Filter()->Count(), 1);
  EXPECT_EQ(grid->Filter()->Items(0)->Column(), 2);
  EXPECT_EQ(grid->Filter()->Items(0)->Condition(), u"\"brown trout\"");
  EXPECT_TRUE(selected.empty());
}

TEST_F(DropListFilterTest, APressOutsideEndsTheFilterSelection) {
  for (bool checks : {false, true}) {
    TCustomListBox& list = OpenList(checks);
    ASSERT_TRUE(list.Visible()) << checks;
    ASSERT_EQ(grid->FilterListColumn(), 2) << checks;
    // Column 0, row 4: a cell of the grid away from the open list.
    const TRect cell = grid->CellRect(0, 4);
    Driver.Click(grid->ClientToScreen({cell.Left + 5, cell.Top + 5}));
    Driver.RunUntilIdle();
    EXPECT_FALSE(list.Visible()) << checks;
    EXPECT_EQ(grid->FilterListColumn(), -1) << checks;
    // selected is not cleared between the passes, so neither list may have reported a choice.
    EXPECT_TRUE(selected.empty()) << checks;
  }
}

TEST_F(DropListFilterTest, CancellingWithTheMouseOverTheListKeepsIt) {
  for (bool checks : {false, true}) {
    TCustomListBox& list = OpenList(checks);
    Driver.MouseMove(ItemPoint(list, 0));
    // The same message is sent twice and only the mouse position differs: over the list it stays
    // open, over the grid it closes. Perform delivers it directly, so the results can be read at
    // once.
    list.Perform(CM_CANCELMODE, 0, 0);
    EXPECT_TRUE(list.Visible()) << checks;
    EXPECT_EQ(grid->FilterListColumn(), 2) << checks;
    Driver.MouseMove(grid->ClientToScreen({5, 200}));
    list.Perform(CM_CANCELMODE, 0, 0);
    EXPECT_FALSE(list.Visible()) << checks;
    EXPECT_EQ(grid->FilterListColumn(), -1) << checks;
  }
}

}  // namespace
