// The grid's key-up override: which keys end the incremental search, the
// editor re-opened after a move with AlwaysEdit, and Space in the disjunct
// cell selection.
#include <gtest/gtest.h>

#include <vector>

#include "grid/control/core/grid_control.h"
#include "grid/options/mouse_actions.h"
#include "grid/options/navigation.h"
#include "platform/tests/ui/control_test_support.h"
#include "platform/ui/grids/inplace_edit.h"
#include "platform/ui/windowing/keyboard.h"

namespace {

// Leaves a shown, focused grid of 5 columns and 6 rows. Tests either call KeyUp, which runs the
// release handler alone, or let Driver.PressKey send a real stroke.
class GridKeyUpTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    grid = Add<TRevUvarorEvur>({0, 0, 380, 220});
    grid->SetColCount(5);
    grid->SetRowCount(6);
    ShowForm();
    grid->SetFocus();
  }
  // No key-down comes before this call, so a test sees what the release by itself does to a state
  // it has set up. The handler works on a local copy of the key code.
  void KeyUp(WORD key, TShiftState shift = {}) {
    WORD k = key;
    grid->KeyUp(k, shift);
  }

  TRevUvarorEvur* grid = nullptr;
};

struct SearchKeyCase {
  WORD Key;
  bool Clears;
};

class GridKeyUpSearchTest : public GridKeyUpTest, public ::testing::WithParamInterface<SearchKeyCase> {};

TEST_P(GridKeyUpSearchTest, KeysThatMoveOnEndTheIncrementalSearchButHome) {
  // The search text is set by code instead of being typed, so the release is the one thing that
  // can end the search here.
  grid->SetSearchInc(u"pi");
  KeyUp(GetParam().Key);
  EXPECT_EQ(grid->SearchInc(), GetParam().Clears ? u"" : u"pi");
}

// Home is the one movement key in this table that keeps "pi". Insert and Delete end the search
// just as the arrows do, and F5 shows that an unrelated key leaves it alone.
INSTANTIATE_TEST_SUITE_P(Keys, GridKeyUpSearchTest,
                         ::testing::Values(SearchKeyCase{VK_HOME, false}, SearchKeyCase{VK_END, true},
                                           SearchKeyCase{VK_PRIOR, true}, SearchKeyCase{VK_NEXT, true},
                                           SearchKeyCase{VK_LEFT, true}, SearchKeyCase{VK_DOWN, true},
                                           SearchKeyCase{VK_INSERT, true}, SearchKeyCase{VK_DELETE, true},
                                           SearchKeyCase{VK_F5, false}));

TEST_F(GridKeyUpTest, AnArrowThatMovedTheSelectionReportsItWhenReleased) {
  std::vector<TRect> reported;
  grid->OnSelectionChanged = [&](TObject*, int32_t ALeft, int32_t ATop, int32_t ARight, int32_t ABottom) {
    reported.push_back(TRect{ALeft, ATop, ARight, ABottom});
  };
  grid->SetCol(1);
  grid->SetRow(1);
  // Whatever the two moves left pending has to finish before the list is emptied, or a late report
  // could be taken for the arrow key's.
  Driver.RunUntilIdle();
  reported.clear();
  Driver.PressKey(VK_DOWN);
  Driver.RunUntilIdle();
  ASSERT_FALSE(reported.empty());
  // From column 1, row 1, Down leads to column 1, row 2, so left, top, right and bottom are 1, 2,
  // 1, 2. Just the last report is compared; the test does not limit their number.
  EXPECT_EQ(reported.back(), (TRect{1, 2, 1, 2}));
  reported.clear();
  Driver.PressKey(VK_F5);
  Driver.RunUntilIdle();
  EXPECT_TRUE(reported.empty());
}

class GridKeyUpSpaceTest : public GridKeyUpTest {
 protected:
  void SetUp() override {
    GridKeyUpTest::SetUp();
    grid->MouseActions()->SetDisjunctCellSelect(true);
  }
  // The release carries no coordinates, so the cell has to be made current first.
  void SpaceAt(int32_t col, int32_t row, TShiftState shift = {}) {
    grid->SetCol(col);
    grid->SetRow(row);
    KeyUp(VK_SPACE, shift);
  }
};

TEST_F(GridKeyUpSpaceTest, CtrlSpaceTogglesTheCurrentCell) {
  SpaceAt(1, 1, TShiftState{ssCtrl});
  SpaceAt(2, 3, TShiftState{ssCtrl});
  EXPECT_TRUE(grid->SelectedCells(1, 1));
  EXPECT_TRUE(grid->SelectedCells(2, 3));
  EXPECT_EQ(grid->SelectedCellsCount(), 2);
  // The second Ctrl+Space on (1, 1) takes that cell out again and leaves (2, 3) selected: the
  // count goes from 2 to 1.
  SpaceAt(1, 1, TShiftState{ssCtrl});
  EXPECT_FALSE(grid->SelectedCells(1, 1));
  EXPECT_EQ(grid->SelectedCellsCount(), 1);
}

TEST_F(GridKeyUpSpaceTest, SpaceWithoutCtrlReplacesTheSelection) {
  SpaceAt(1, 1, TShiftState{ssCtrl});
  SpaceAt(2, 3, TShiftState{ssCtrl});
  SpaceAt(3, 2);
  EXPECT_EQ(grid->SelectedCellsCount(), 1);
  EXPECT_TRUE(grid->SelectedCells(3, 2));
}

TEST_F(GridKeyUpSpaceTest, ARefusedCellOrAnEditingGridSelectsNothing) {
  grid->OnSelectCell = [](TObject*, int32_t, int32_t, bool& CanSelect) { CanSelect = false; };
  SpaceAt(1, 1, TShiftState{ssCtrl});
  EXPECT_EQ(grid->SelectedCellsCount(), 0);

  // The refusal is lifted so that goEditing alone has to keep the second Space from selecting.
  grid->OnSelectCell = nullptr;
  TGridOptions options = grid->Options();
  options.Include(goEditing);
  grid->SetOptions(options);
  SpaceAt(1, 1, TShiftState{ssCtrl});
  EXPECT_EQ(grid->SelectedCellsCount(), 0);
}

TEST_F(GridKeyUpSpaceTest, ARangeSelectionJoinsTheCurrentCell) {
  // Columns 1 to 2 by rows 1 to 2 make the four cells counted below.
  grid->SetSelection(TGridRect{1, 1, 2, 2});
  KeyUp(VK_SPACE);
  EXPECT_EQ(grid->SelectedCellsCount(), 4);
  EXPECT_TRUE(grid->SelectedCells(2, 2));
}

// AlwaysEdit: the keys that moved to another cell open the editor there.
struct AlwaysEditKeyCase {
  // Name becomes the test's suffix. Tabs adds goTabs, CheckBoxCell puts a check box on the cell
  // moved to, and Opens is the expected edit mode.
  const char* Name;
  WORD Key;
  bool Tabs;
  bool CheckBoxCell;
  bool Opens;
};

class GridKeyUpAlwaysEditTest : public GridKeyUpTest, public ::testing::WithParamInterface<AlwaysEditKeyCase> {
 protected:
  void SetUp() override {
    GridKeyUpTest::SetUp();
    // Adding to the present options keeps the others as the grid had them.
    grid->SetOptions(grid->Options() + TGridOptions{goEditing});
    grid->Navigation()->SetAlwaysEdit(true);
  }
};

TEST_P(GridKeyUpAlwaysEditTest, TheKeyReleaseOpensTheEditorAfterAMove) {
  const AlwaysEditKeyCase c = GetParam();
  if (c.Tabs) grid->SetOptions(grid->Options() + TGridOptions{goTabs});
  if (c.CheckBoxCell) grid->AddCheckBox(2, 3, false, false);
  grid->SetCells(2, 3, u"trout");
  grid->MoveCurrentCell(2, 3);
  // The move itself may have opened an editor under AlwaysEdit. Closing it first means that an
  // editor seen after KeyUp was opened by the release.
  grid->HideInplaceEdit();
  ASSERT_FALSE(grid->EditMode());
  KeyUp(c.Key);
  EXPECT_EQ(grid->EditMode(), c.Opens);
  if (c.Opens) {
    // The text shows that the editor belongs to the cell moved to, not merely that some editor is
    // open.
    EXPECT_EQ(grid->InplaceEditor()->Text(), u"trout");
  }
}

// Tab counts as a move only with goTabs. Page Down opens nothing although it ends the search in
// the table above, and Down opens nothing when the cell holds a check box.
INSTANTIATE_TEST_SUITE_P(Keys, GridKeyUpAlwaysEditTest,
                         ::testing::Values(AlwaysEditKeyCase{"Down", VK_DOWN, false, false, true},
                                           AlwaysEditKeyCase{"Left", VK_LEFT, false, false, true},
                                           AlwaysEditKeyCase{"TabWithGoTabs", VK_TAB, true, false, true},
                                           AlwaysEditKeyCase{"TabWithoutGoTabs", VK_TAB, false, false, false},
                                           AlwaysEditKeyCase{"PageDown", VK_NEXT, false, false, false},
                                           AlwaysEditKeyCase{"F5", VK_F5, false, false, false},
                                           AlwaysEditKeyCase{"DownOntoACheckBox", VK_DOWN, false, true, false}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(GridKeyUpTest, WithAlwaysEditAnArrowPressedMovesAndEditsTheNextCell) {
  grid->SetOptions(grid->Options() + TGridOptions{goEditing});
  grid->Navigation()->SetAlwaysEdit(true);
  grid->SetCells(1, 2, u"pike");
  grid->MoveCurrentCell(1, 1);
  // Settles the grid on (1, 1) first, so that row 2 and its editor result from the full stroke
  // that follows.
  Driver.RunUntilIdle();
  Driver.PressKey(VK_DOWN);
  Driver.RunUntilIdle();
  EXPECT_EQ(grid->Row(), 2);
  ASSERT_TRUE(grid->EditMode());
  ASSERT_NE(grid->InplaceEditor(), nullptr);
  EXPECT_TRUE(grid->InplaceEditor()->Visible());
  EXPECT_EQ(grid->InplaceEditor()->Text(), u"pike");
}

}  // namespace
