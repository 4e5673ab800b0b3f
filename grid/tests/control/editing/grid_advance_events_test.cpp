// The events around an advance and a Tab movement, in the order they come:
// an advance with the editor that lands on a check box enters it and tells
// the change once more without flipping it, an advance asks the cell change
// once and the column and row changes as the current cell moves, and Tab into
// the next row asks the row, the cell and the column once each.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "grid/control/core/grid_control.h"
#include "grid/editors/dropdowns/grid_combo.h"
#include "grid/options/mouse_actions.h"
#include "grid/options/navigation.h"
#include "platform/tests/ui/control_test_support.h"

namespace {

class GridAdvanceEventsTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    grid = Add<TRevUvarorEvur>({0, 0, 380, 260});
    grid->SetColCount(4);
    grid->SetRowCount(4);
    TGridOptions options = grid->Options();
    options.Include(goEditing);
    options.Include(goTabs);
    grid->SetOptions(options);
    grid->Navigation()->SetAdvanceOnEnter(true);
    ShowForm();
    grid->SetFocus();
    Driver.RunUntilIdle();
  }
  void MoveTo(int32_t col, int32_t row) {
    grid->MoveCurrentCell(col, row);
    Driver.RunUntilIdle();
  }
  void Press(UINT key, TShiftState shift = {}) {
    Driver.PressKey(key, shift);
    Driver.RunUntilIdle();
  }
  // Logs every changing event and every check-box click.
  void RecordEvents() {
    grid->OnRowChanging = [this](TObject*, int32_t OldRow, int32_t NewRow, bool&) {
      log.push_back("row " + std::to_string(OldRow) + ">" + std::to_string(NewRow));
    };
    grid->OnColChanging = [this](TObject*, int32_t OldCol, int32_t NewCol, bool&) {
      log.push_back("col " + std::to_string(OldCol) + ">" + std::to_string(NewCol));
    };
    grid->OnCellChanging = [this](TObject*, int32_t OldRow, int32_t OldCol, int32_t NewRow, int32_t NewCol, bool&) {
      log.push_back("cell " + std::to_string(OldCol) + "," + std::to_string(OldRow) + ">" + std::to_string(NewCol) +
                    "," + std::to_string(NewRow));
    };
    grid->OnCheckBoxClick = [this](TObject*, int32_t ACol, int32_t ARow, bool State) {
      log.push_back("check " + std::to_string(ACol) + "," + std::to_string(ARow) + "=" + std::to_string(State));
    };
  }
  bool Checked(int32_t col, int32_t row) {
    bool state = false;
    grid->GetCheckBoxState(col, row, state);
    return state;
  }
  TPoint Current() const { return TPoint{grid->Col(), grid->Row()}; }

  TRevUvarorEvur* grid = nullptr;
  std::vector<std::string> log;
};

TEST_F(GridAdvanceEventsTest, AnAdvanceWithTheEditorEntersACheckBoxWithoutFlippingIt) {
  grid->AddCheckBox(2, 1, false, false);
  MoveTo(1, 1);
  RecordEvents();
  grid->AdvanceCell(1, 1, true, false, true, true, false);
  EXPECT_EQ(Current(), (TPoint{2, 1}));
  // The simulated press enters the cell as a click would select it; the
  // box keeps its state (a user's press on it flips it, once).
  EXPECT_FALSE(Checked(2, 1));
  // The move is asked once and told once more; the column change is asked
  // as the current cell moves.
  EXPECT_EQ(log, (std::vector<std::string>{"cell 1,1>2,1", "col 1>2", "cell 1,1>2,1"}));
  EXPECT_FALSE(grid->EditMode());
}

TEST_F(GridAdvanceEventsTest, EnterInTheTextEditorMovesOntoACheckBoxWithoutClickingIt) {
  // The text editor's Enter ends the edit first and advances without an editor.
  grid->AddCheckBox(2, 1, false, false);
  MoveTo(1, 1);
  Press(VK_F2);
  ASSERT_TRUE(grid->EditMode());
  RecordEvents();
  Press(VK_RETURN);
  EXPECT_EQ(Current(), (TPoint{2, 1}));
  EXPECT_FALSE(Checked(2, 1));
  EXPECT_EQ(log, (std::vector<std::string>{"cell 1,1>2,1", "col 1>2"}));
}

TEST_F(GridAdvanceEventsTest, AWalkFromOneClickCellToTheNextClicksNothing) {
  grid->AddCheckBox(1, 1, false, false);
  grid->AddCheckBox(2, 1, false, false);
  MoveTo(1, 1);
  RecordEvents();
  grid->AdvanceCell(1, 1, true, false, true, true, false);
  EXPECT_EQ(Current(), (TPoint{2, 1}));
  EXPECT_FALSE(Checked(1, 1));
  EXPECT_FALSE(Checked(2, 1));
  EXPECT_EQ(log, (std::vector<std::string>{"cell 1,1>2,1", "col 1>2", "cell 1,1>2,1"}));
}

TEST_F(GridAdvanceEventsTest, AnAdvanceWithoutTheEditorLeavesACheckBoxAlone) {
  grid->AddCheckBox(2, 1, false, false);
  MoveTo(1, 1);
  grid->AdvanceCell(1, 1, false, false, true, true, false);
  EXPECT_EQ(Current(), (TPoint{2, 1}));
  EXPECT_FALSE(Checked(2, 1));
}

TEST_F(GridAdvanceEventsTest, AnAdvanceAsksTheCellChangeOnce) {
  MoveTo(1, 1);
  RecordEvents();
  grid->AdvanceCell(1, 1, false, false, true, false, false);
  EXPECT_EQ(Current(), (TPoint{2, 1}));
  EXPECT_EQ(log, (std::vector<std::string>{"cell 1,1>2,1", "col 1>2"}));
  // A refusal keeps the current cell.
  grid->OnCellChanging = [](TObject*, int32_t, int32_t, int32_t, int32_t, bool& Allow) { Allow = false; };
  grid->AdvanceCell(2, 1, false, false, true, false, false);
  EXPECT_EQ(Current(), (TPoint{2, 1}));
}

TEST_F(GridAdvanceEventsTest, AnAdvanceIntoTheNextRowAsksTheColumnAndRowChangeAsItMoves) {
  MoveTo(3, 1);
  RecordEvents();
  grid->AdvanceCell(3, 1, false, false, true, false, false);
  EXPECT_EQ(Current(), (TPoint{1, 2}));
  // The advance asks the cell change itself; the column and the row are asked
  // as the current cell moves, the column first.
  EXPECT_EQ(log, (std::vector<std::string>{"cell 3,1>1,2", "col 3>1", "row 1>2"}));
  // A row change refused by the application keeps the row.
  MoveTo(3, 1);
  grid->OnRowChanging = [](TObject*, int32_t, int32_t, bool& Allow) { Allow = false; };
  grid->AdvanceCell(3, 1, false, false, true, false, false);
  EXPECT_EQ(grid->Row(), 1);
}

TEST_F(GridAdvanceEventsTest, ARefusedAdvanceShowsTheEditorAgainOnTheCellItStartedFrom) {
  struct Case {
    bool refuseByAutoAdvance, showEditor, autoEdit;
    bool editing;
  };
  for (const Case& c : {Case{true, true, true, true}, Case{false, true, true, true}, Case{true, false, true, false},
                        Case{false, false, true, false}, Case{true, true, false, false}}) {
    SCOPED_TRACE(std::to_string(c.refuseByAutoAdvance) + std::to_string(c.showEditor) + std::to_string(c.autoEdit));
    grid->Navigation()->SetAdvanceAutoEdit(c.autoEdit);
    MoveTo(1, 1);
    grid->OnAutoAdvance = [&](TObject*, int32_t, int32_t, int32_t&, int32_t&, bool& Allow) {
      if (c.refuseByAutoAdvance) Allow = false;
    };
    grid->OnCellChanging = [&](TObject*, int32_t, int32_t, int32_t, int32_t, bool& Allow) {
      if (!c.refuseByAutoAdvance) Allow = false;
    };
    grid->AdvanceCell(1, 1, c.showEditor, false, true, true, false);
    EXPECT_EQ(Current(), (TPoint{1, 1}));
    EXPECT_EQ(grid->EditMode(), c.editing);
    grid->OnCellChanging = nullptr;
    grid->HideInplaceEdit();
  }
}

TEST_F(GridAdvanceEventsTest, TabIntoTheNextRowAsksRowCellAndColumnOnce) {
  struct Case {
    const char* name;
    TPoint start;
    bool lastColumnEditable;
  };
  for (const Case& c : {Case{"from the last data column", {3, 1}, true},
                        Case{"past a last column that takes no tab stop", {2, 1}, false}}) {
    SCOPED_TRACE(c.name);
    grid->OnCanEditCell = [editable = c.lastColumnEditable](TObject*, int32_t, int32_t ACol, bool& CanEdit) {
      CanEdit = editable || ACol != 3;
    };
    MoveTo(c.start.x, c.start.y);
    log.clear();
    RecordEvents();
    Press(VK_TAB);
    EXPECT_EQ(Current(), (TPoint{1, 2}));
    EXPECT_EQ(log, (std::vector<std::string>{"row 1>2", "cell " + std::to_string(c.start.x) + ",1>1,2",
                                             "col " + std::to_string(c.start.x) + ">1"}));
    grid->OnRowChanging = nullptr;
    grid->OnColChanging = nullptr;
    grid->OnCellChanging = nullptr;
  }
}

TEST_F(GridAdvanceEventsTest, ARefusedTabIntoTheNextRowStays) {
  for (int refuser = 0; refuser < 3; ++refuser) {
    SCOPED_TRACE(refuser);
    MoveTo(3, 1);
    log.clear();
    RecordEvents();
    // The refusal of any of the three keeps the current cell; the others are still asked.
    grid->OnRowChanging = [this, refuser](TObject*, int32_t, int32_t, bool& Allow) {
      log.push_back("row");
      if (refuser == 0) Allow = false;
    };
    grid->OnCellChanging = [this, refuser](TObject*, int32_t, int32_t, int32_t, int32_t, bool& Allow) {
      log.push_back("cell");
      if (refuser == 1) Allow = false;
    };
    grid->OnColChanging = [this, refuser](TObject*, int32_t, int32_t, bool& Allow) {
      log.push_back("col");
      if (refuser == 2) Allow = false;
    };
    Press(VK_TAB);
    EXPECT_EQ(Current(), (TPoint{3, 1}));
    EXPECT_EQ(log, (std::vector<std::string>{"row", "cell", "col"}));
  }
}

TEST_F(GridAdvanceEventsTest, TabWithinTheRowAsksTheUsualOrder) {
  MoveTo(1, 1);
  RecordEvents();
  Press(VK_TAB);
  EXPECT_EQ(Current(), (TPoint{2, 1}));
  EXPECT_EQ(log, (std::vector<std::string>{"col 1>2", "cell 1,1>2,1"}));
}

// A handler that raises ends the movement, not the grid's ways: the changing
// events stay assigned, a later Tab from the same cell moves, and the events
// are asked for every move that follows.
TEST_F(GridAdvanceEventsTest, AHandlerThatRaisesDuringTabIntoTheNextRowLeavesTabAndTheEventsWorking) {
  MoveTo(3, 1);
  RecordEvents();
  bool raised = false;
  grid->OnSelectCell = [&raised](TObject*, int32_t, int32_t, bool&) {
    if (!raised) {
      raised = true;
      throw std::runtime_error("refused by the application");
    }
  };
  EXPECT_THROW(grid->TabAdvance(false), std::runtime_error);
  EXPECT_EQ(Current(), (TPoint{3, 1}));
  log.clear();
  grid->TabAdvance(false);
  EXPECT_EQ(Current(), (TPoint{1, 2}));
  EXPECT_EQ(log, (std::vector<std::string>{"row 1>2", "cell 3,1>1,2", "col 3>1"}));
  grid->OnSelectCell = nullptr;
}

TEST_F(GridAdvanceEventsTest, AnAdvanceToACellPastTheGridRaisesAndLeavesTheCellChangeAsked) {
  MoveTo(1, 1);
  grid->OnAutoAdvance = [](TObject*, int32_t, int32_t, int32_t& NewRow, int32_t&, bool&) { NewRow = 99; };
  EXPECT_ANY_THROW(grid->AdvanceCell(1, 1, false, false, true, true, false));
  grid->OnAutoAdvance = nullptr;
  int32_t asked = 0;
  grid->OnCellChanging = [&asked](TObject*, int32_t, int32_t, int32_t, int32_t, bool&) { ++asked; };
  MoveTo(1, 3);
  EXPECT_EQ(asked, 1);
  grid->OnCellChanging = nullptr;
}

// The switches an edit's end turns off for a moment come back when a handler
// raises on the way: in Enter's advance, and in the end of a list combo's
// edit by Right.
TEST_F(GridAdvanceEventsTest, AHandlerThatRaisesWhileAnEditEndsKeepsTheNavigationAndMouseSwitches) {
  grid->Navigation()->SetAlwaysEdit(true);
  grid->MouseActions()->SetDirectComboClose(true);
  grid->ClearComboString();
  grid->AddComboString(u"one");
  grid->OnGetEditorType = [](TObject*, int32_t, int32_t, TEditorType& AEditor) { AEditor = edComboList; };
  grid->OnCellChanging = [](TObject*, int32_t, int32_t, int32_t, int32_t, bool&) {
    throw std::runtime_error("refused");
  };
  grid->OnColChanging = [](TObject*, int32_t, int32_t, bool&) { throw std::runtime_error("refused"); };
  for (WORD key : {WORD(VK_RETURN), WORD(VK_RIGHT)}) {
    SCOPED_TRACE(key);
    ASSERT_EQ(Current(), (TPoint{1, 1}));
    grid->ShowInplaceEdit();
    ASSERT_TRUE(grid->EditMode());
    if (key == VK_RETURN) {
      EXPECT_THROW(grid->DoneInplaceEdit(key, TShiftState{}), std::runtime_error);
    } else {
      grid->OnEditingDone = [](TObject*) { throw std::runtime_error("refused"); };
      EXPECT_THROW(grid->Combobox()->Perform(WM_KEYDOWN, key, 0), std::runtime_error);
    }
    EXPECT_TRUE(grid->Navigation()->AlwaysEdit());
    EXPECT_TRUE(grid->MouseActions()->DirectComboClose());
  }
  grid->OnEditingDone = nullptr;
  grid->OnCellChanging = nullptr;
  grid->OnColChanging = nullptr;
}

}  // namespace
