// More of the grid's key table through real keys: Space on radio cells, the
// disjunct row and column selections following page and arrow keys, Space
// toggling them, Home and End keeping the row selection in step, and Up and
// Down stepping over disabled rows, Right and Left opening and closing a
// node, Enter and F2 opening the first form control of a mark-up cell.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grid/companions/control_editors.h"
#include "grid/control/core/grid_control.h"
#include "grid/options/control_look.h"
#include "grid/options/mouse_actions.h"
#include "grid/options/navigation.h"
#include "platform/rtl/string_list.h"
#include "platform/tests/ui/control_test_support.h"

namespace {

// Drives a focused grid of 4 columns and 6 rows with real key presses and checks what each key
// does to the current cell, selections, radio and button cells, nodes and in-cell edits. A test
// sets its options, places the current cell with MoveTo, sends keys with Press and then reads the
// grid or the arguments its events reported. Both helpers run the driver until idle, so the checks
// see the settled state. Tests that loop over cases reuse one grid, so each pass must first reset
// whatever the previous pass changed.
class GridKeyTableTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    grid = Add<TRevUvarorEvur>({0, 0, 380, 260});
    grid->SetColCount(4);
    grid->SetRowCount(6);
    ShowForm();
    // Keys go to the focused control, so the grid takes the focus once the form is shown.
    grid->SetFocus();
    Driver.RunUntilIdle();
  }
  void Press(UINT key, TShiftState shift = {}) {
    Driver.PressKey(key, shift);
    Driver.RunUntilIdle();
  }
  // Moves the current cell as the keys do, without the row writer's extras.
  void MoveTo(int32_t col, int32_t row) {
    grid->MoveCurrentCell(col, row);
    Driver.RunUntilIdle();
  }
  std::vector<int32_t> SelectedRows() {
    std::vector<int32_t> rows;
    for (int32_t r = 0; r < grid->RowCount(); ++r)
      if (grid->RowSelect(r)) rows.push_back(r);
    return rows;
  }
  std::vector<int32_t> SelectedCols() {
    std::vector<int32_t> cols;
    for (int32_t c = 0; c < grid->ColCount(); ++c)
      if (grid->ColSelect(c)) cols.push_back(c);
    return cols;
  }

  TRevUvarorEvur* grid = nullptr;
};

TEST_F(GridKeyTableTest, SpaceStepsARadioGroupToItsNextOptionAndWraps) {
  grid->ControlLook()->SetRadioAlwaysActive(true);
  // The last argument is the index the group starts with. From 0, three presses give 1, 2 and,
  // past the last option, 0 again.
  TStrings* options = grid->CreateRadio(1, 2, 0, 0);
  options->Add(u"low");
  options->Add(u"mid");
  options->Add(u"high");
  std::vector<int32_t> reported;
  grid->OnRadioClick = [&](TObject*, int32_t ACol, int32_t ARow, int32_t AIdx) {
    EXPECT_EQ(ACol, 1);
    EXPECT_EQ(ARow, 2);
    reported.push_back(AIdx);
  };
  MoveTo(1, 2);
  for (int i = 0; i < 3; ++i) Press(VK_SPACE);
  EXPECT_EQ(reported, (std::vector<int32_t>{1, 2, 0}));
  // The group keeps its choice as an index: the text stays as a click leaves it.
  EXPECT_EQ(grid->Cells(1, 2), u"");
}

TEST_F(GridKeyTableTest, SpaceOnARadioButtonSelectsItInItsColumn) {
  struct Case {
    bool alwaysActive;
    bool selected;
  };
  for (const Case& c : {Case{true, true}, Case{false, false}}) {
    SCOPED_TRACE(c.alwaysActive);
    grid->ControlLook()->SetRadioAlwaysActive(c.alwaysActive);
    grid->AddRadioButtonColumn(2);
    // Puts the choice back on row 1 for each pass. The first pass moves it to row 4, which would
    // otherwise hide that the second pass leaves it alone.
    grid->SetRadioButtonColumnIndex(2, 1);
    int clicks = 0;
    // The handler holds a reference to this pass's counter, so it has to be replaced in every pass
    // before a key can fire it.
    grid->OnRadioButtonClick = [&](TObject*, int32_t, int32_t, int32_t) { ++clicks; };
    MoveTo(2, 4);
    Press(VK_SPACE);
    EXPECT_EQ(grid->GetRadioButtonColumnIndex(2), c.selected ? 4 : 1);
    EXPECT_EQ(clicks, c.selected ? 1 : 0);
  }
}

TEST_F(GridKeyTableTest, BehindAHiddenColumnSpaceOnARadioButtonNamesTheColumnItShowsIn) {
  grid->ControlLook()->SetRadioAlwaysActive(true);
  grid->AddRadioButtonColumn(2);
  grid->HideColumn(1);
  std::vector<std::vector<int32_t>> clicks;
  grid->OnRadioButtonClick = [&](TObject*, int32_t ACol, int32_t ARow, int32_t AIdx) {
    clicks.push_back({ACol, ARow, AIdx});
  };
  MoveTo(1, 4);  // real column 2
  Press(VK_SPACE);
  // The getter takes the real column, 2, while the event below reports the shown column, 1. Mixing
  // up the two numberings would name a different column.
  EXPECT_EQ(grid->GetRadioButtonColumnIndex(2), 4);
  // As a click on the button reports it.
  EXPECT_EQ(clicks, (std::vector<std::vector<int32_t>>{{1, 4, 4}}));
}

TEST_F(GridKeyTableTest, BehindAHiddenColumnSpaceOnARadioGroupNamesTheColumnItShowsIn) {
  grid->ControlLook()->SetRadioAlwaysActive(true);
  TStrings* options = grid->CreateRadio(2, 3, 0, 0);
  options->Add(u"low");
  options->Add(u"high");
  grid->HideColumn(1);
  std::vector<std::vector<int32_t>> clicks;
  grid->OnRadioClick = [&](TObject*, int32_t ACol, int32_t ARow, int32_t AIdx) {
    clicks.push_back({ACol, ARow, AIdx});
  };
  MoveTo(1, 3);  // real column 2
  Press(VK_SPACE);
  // Starts at a value that is no option, so the 1 checked below can only come from the call. The
  // group was created at index 0 and one press moved it on.
  int32_t index = -1;
  ASSERT_TRUE(grid->GetRadioIdx(2, 3, index));
  EXPECT_EQ(index, 1);
  // As a click on the group reports it.
  EXPECT_EQ(clicks, (std::vector<std::vector<int32_t>>{{1, 3, 1}}));
}

TEST_F(GridKeyTableTest, SpaceKeepsTheTextOfARadioGroupThatKeepsAnIndexAsAClickDoes) {
  grid->ControlLook()->SetRadioAlwaysActive(true);
  // With -1 the cell text is the choice, so "low" steps to "mid". With 0 the index steps to 1 and
  // the unrelated text "kept" must survive.
  for (const int32_t keptIndex : {-1, 0}) {
    SCOPED_TRACE(keptIndex);
    TStrings* options = grid->CreateRadio(1, 2, 0, keptIndex);
    options->Add(u"low");
    options->Add(u"mid");
    grid->SetCells(1, 2, keptIndex < 0 ? u"low" : u"kept");
    MoveTo(1, 2);
    Press(VK_SPACE);
    int32_t index = -1;
    ASSERT_TRUE(grid->GetRadioIdx(1, 2, index));
    EXPECT_EQ(index, 1);
    // A group without an index keeps its choice as the text.
    EXPECT_EQ(grid->Cells(1, 2), keptIndex < 0 ? u"mid" : u"kept");
    // Takes the group away so that the next pass can create one in the same cell with the other
    // way of keeping its choice.
    grid->RemoveRadio(1, 2);
  }
}

TEST_F(GridKeyTableTest, BehindAHiddenColumnSpaceAndEnterOnAButtonCellNameTheColumnItShowsIn) {
  grid->SetOptions(grid->Options() + TGridOptions{goEditing});
  grid->AddButton(2, 3, 30, 16, u"Go", haLeft, vaTop);
  grid->HideColumn(1);
  std::vector<std::vector<int32_t>> clicks;
  grid->OnButtonClick = [&](TObject*, int32_t ACol, int32_t ARow) { clicks.push_back({ACol, ARow}); };
  // Each of the two keys must click the button once, which gives the two equal entries expected
  // below.
  MoveTo(1, 3);  // real column 2
  Press(VK_SPACE);
  Press(VK_RETURN);
  // As a click on the button reports it.
  EXPECT_EQ(clicks, (std::vector<std::vector<int32_t>>{{1, 3}, {1, 3}}));
}

TEST_F(GridKeyTableTest, SpaceOnARadioButtonUnchecksTheButtonOfAHiddenRowAsAClickDoes) {
  grid->ControlLook()->SetRadioAlwaysActive(true);
  grid->AddRadioButtonColumn(2);
  grid->SetRadioButtonColumnIndex(2, 4);
  grid->HideRow(4);
  MoveTo(2, 2);
  Press(VK_SPACE);
  // The row is shown again before the checks, so that row 4 means the row that was checked at the
  // start and not the one that moved up into its place.
  grid->UnHideRow(4);
  EXPECT_TRUE(grid->IsRadioButtonChecked(2, 2));
  EXPECT_FALSE(grid->IsRadioButtonChecked(2, 4));
}

TEST_F(GridKeyTableTest, PageAndArrowKeysKeepTheDisjunctRowSelectionInStep) {
  struct Case {
    TShiftState shift;
    std::vector<int32_t> rows;
  };
  // Rows 1 and 2 are selected by hand; Page Down goes to the last row, the
  // range running from row 2 with Shift.
  for (const Case& c : {Case{{}, {}}, Case{TShiftState{ssShift}, {2, 3, 4, 5}}, Case{TShiftState{ssCtrl}, {1, 2, 5}}}) {
    SCOPED_TRACE(c.rows.size());
    TGridOptions options = grid->Options();
    options.Include(goRangeSelect);
    grid->SetOptions(options);
    grid->MouseActions()->SetDisjunctRowSelect(true);
    MoveTo(1, 2);
    // Clears what the previous pass and the move itself may have selected, so that exactly rows 1
    // and 2 are selected when the key arrives.
    grid->ClearRowSelect();
    grid->SetRowSelect(1, true);
    grid->SetRowSelect(2, true);
    // From row 2 the page reaches the last row, 5. Without a modifier nothing stays selected;
    // Shift replaces the selection with 2 to 5, dropping row 1; Ctrl keeps 1 and 2 and adds 5.
    Press(VK_NEXT, c.shift);
    EXPECT_EQ(grid->Row(), 5);
    EXPECT_EQ(SelectedRows(), c.rows);
  }
}

TEST_F(GridKeyTableTest, ArrowKeysKeepTheDisjunctColumnSelectionInStep) {
  TGridOptions options = grid->Options();
  options.Include(goRangeSelect);
  grid->SetOptions(options);
  grid->MouseActions()->SetDisjunctColSelect(true);
  MoveTo(1, 2);
  grid->SetColSelect(3, true);
  // Moves from column 1 to 2 and selects that range, which drops column 3 although it was selected
  // before. The plain Left that follows clears the selection.
  Press(VK_RIGHT, TShiftState{ssShift});
  EXPECT_EQ(SelectedCols(), (std::vector<int32_t>{1, 2}));
  Press(VK_LEFT);
  EXPECT_EQ(SelectedCols(), std::vector<int32_t>{});
}

TEST_F(GridKeyTableTest, SpaceTogglesTheCurrentRowAndColumn) {
  grid->MouseActions()->SetDisjunctRowSelect(true);
  grid->MouseActions()->SetDisjunctColSelect(true);
  MoveTo(2, 3);
  // With both disjunct modes on, one press toggles the current row and the current column
  // together; the second press takes both back.
  Press(VK_SPACE);
  EXPECT_EQ(SelectedRows(), std::vector<int32_t>{3});
  EXPECT_EQ(SelectedCols(), std::vector<int32_t>{2});
  Press(VK_SPACE);
  EXPECT_EQ(SelectedRows(), std::vector<int32_t>{});
  EXPECT_EQ(SelectedCols(), std::vector<int32_t>{});
}

TEST_F(GridKeyTableTest, EndUnderFirstLastRowKeepsTheDisjunctRowSelectionInStep) {
  struct Case {
    TShiftState shift;
    std::vector<int32_t> rows;
  };
  // Unlike a plain Page Down, a plain End leaves the row it lands on selected. With Shift the
  // range runs from the starting row 3 to 5. Row 1, selected beforehand, drops out in both cases.
  for (const Case& c : {Case{{}, {5}}, Case{TShiftState{ssShift}, {3, 4, 5}}}) {
    SCOPED_TRACE(c.rows.size());
    grid->Navigation()->SetHomeEndKey(heFirstLastRow);
    grid->MouseActions()->SetDisjunctRowSelect(true);
    MoveTo(1, 3);
    grid->ClearRowSelect();
    grid->SetRowSelect(1, true);
    Press(VK_END, c.shift);
    EXPECT_EQ(SelectedRows(), c.rows);
  }
}

TEST_F(GridKeyTableTest, UpAndDownStepOverDisabledRows) {
  struct Case {
    bool skip;
    UINT key;
    int32_t from, to;
  };
  // Rows 2 and 3 are disabled. With skipping, Down from 1 lands on 4 and Up from 4 lands on 1;
  // without it, Down stops on row 2 even though that row is disabled.
  for (const Case& c : {Case{true, VK_DOWN, 1, 4}, Case{true, VK_UP, 4, 1}, Case{false, VK_DOWN, 1, 2}}) {
    SCOPED_TRACE(std::to_string(c.skip) + " " + std::to_string(c.key));
    // Skipping stays off while the cell is placed, because rows disabled in an earlier pass are
    // still disabled. The case's own setting is applied just before the key.
    grid->Navigation()->SetSkipDisabledRows(false);
    MoveTo(1, c.from);
    grid->SetRowEnabled(2, false);
    grid->SetRowEnabled(3, false);
    grid->Navigation()->SetSkipDisabledRows(c.skip);
    Press(c.key);
    EXPECT_EQ(grid->Row(), c.to);
  }
}

TEST_F(GridKeyTableTest, DownPastDisabledRowsAtTheBottomStays) {
  grid->Navigation()->SetSkipDisabledRows(false);
  MoveTo(1, 3);
  grid->SetRowEnabled(4, false);
  grid->SetRowEnabled(5, false);
  grid->Navigation()->SetSkipDisabledRows(true);
  // Rows 4 and 5 are the last ones and both are disabled, so there is no enabled row to land on
  // and the current row does not change.
  Press(VK_DOWN);
  EXPECT_EQ(grid->Row(), 3);
}

TEST_F(GridKeyTableTest, RightAndLeftOnTheMergedCellOfANodeRowOpenAndCloseIt) {
  grid->SetRowCount(8);
  // The span of 3 counts the node's own row, so closing it hides two rows and the row count goes
  // from 8 to 6.
  grid->AddNode(1, 3);
  grid->MergeCells(1, 1, 2, 1);
  MoveTo(1, 1);
  Press(VK_LEFT);
  // NodeState is true for a closed node, not for an open one.
  EXPECT_TRUE(grid->NodeState(1)) << "closed";
  EXPECT_EQ(grid->RowCount(), 6);
  MoveTo(1, 1);
  Press(VK_RIGHT);
  EXPECT_FALSE(grid->NodeState(1)) << "open again";
  EXPECT_EQ(grid->RowCount(), 8);
  // A cell that is not merged moves as usual and leaves the node alone.
  grid->SplitCells(1, 1);
  MoveTo(2, 1);
  Press(VK_LEFT);
  EXPECT_FALSE(grid->NodeState(1));
  EXPECT_EQ(grid->Col(), 1);
}

TEST_F(GridKeyTableTest, EnterAndF2OpenTheFirstFormControlThatTakesText) {
  grid->SetColWidths(1, 200);
  struct Case {
    const char* name;
    UINT key;
    const char16_t* cell;
    bool opens;
  };
  const Case cases[] = {
      {"F2 skips the check box", VK_F2,
       u"<CONTROL TYPE=\"CHECK\" ID=\"c\" VALUE=\"TRUE\"><CONTROL TYPE=\"EDIT\" ID=\"e\" VALUE=\"v\" WIDTH=\"60\">",
       true},
      {"Enter", VK_RETURN, u"<CONTROL TYPE=\"EDIT\" ID=\"e\" VALUE=\"v\" WIDTH=\"60\">", true},
      {"only a check box", VK_F2, u"<CONTROL TYPE=\"CHECK\" ID=\"c\" VALUE=\"TRUE\">", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    grid->SetCells(1, 1, c.cell);
    MoveTo(1, 1);
    // An edit opened in the previous pass may have held the focus, and the key would then go there
    // instead of to the grid.
    grid->SetFocus();
    Driver.RunUntilIdle();
    Press(c.key);
    TControlEdit* edit = grid->ControlEdit();
    EXPECT_EQ(edit->Visible(), c.opens);
    if (c.opens) {
      // The ID tells which control was opened: in the first case it must be the edit "e", not the
      // check box "c" that stands before it.
      EXPECT_EQ(grid->CellControlEdit().ID, u"e");
      EXPECT_EQ(edit->Text(), u"v");
      EXPECT_TRUE(edit->Focused());
    } else {
      EXPECT_TRUE(grid->Focused());
    }
    // The key must not move the current cell, whether or not it opened an edit.
    EXPECT_EQ(grid->Col(), 1);
    EXPECT_EQ(grid->Row(), 1);
    // Leaving the edit matters for the last case, which expects it to be invisible after the case
    // before it has shown it.
    grid->SetFocus();
    Driver.RunUntilIdle();
  }
}

}  // namespace
