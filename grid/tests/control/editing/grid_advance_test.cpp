// The movement after an edit, driven through the text editor: Enter at the
// last data cell with and without appending or looping, a column appended
// top to bottom, Tab at the end of the grid with and without handing it to
// the parent, and grids whose path holds no other editable cell.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "grid/control/core/grid_control.h"
#include "grid/editors/text/grid_inplace_edit.h"
#include "grid/options/floating_footer.h"
#include "grid/options/navigation.h"
#include "platform/tests/ui/control_test_support.h"

namespace {

class GridAdvanceTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    host = Add<TLoggingControl>({0, 0, 390, 280}, "host");
    // The host takes Tab itself, so a Tab handed to it shows in the log.
    host->DialogCode = DLGC_WANTTAB;
    grid = new TRevUvarorEvur(Form);
    grid->SetBounds(0, 0, 380, 260);
    grid->SetParent(host);
    grid->SetColCount(3);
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
  // Edits a cell and leaves the editor with a key.
  void EditAndLeave(int32_t col, int32_t row, UINT key, TShiftState shift = {}) {
    grid->SetCol(col);
    grid->SetRow(row);
    Driver.PressKey(VK_F2);
    Driver.RunUntilIdle();
    ASSERT_TRUE(grid->EditMode());
    Driver.PressKey(key, shift);
    Driver.RunUntilIdle();
  }
  bool HostGotTab() { return std::count(EventLog().begin(), EventLog().end(), "host.WM_KEYDOWN") > 0; }
  TPoint Current() const { return TPoint{grid->Col(), grid->Row()}; }

  TLoggingControl* host = nullptr;
  TRevUvarorEvur* grid = nullptr;
};

TEST_F(GridAdvanceTest, EnterMovesRightThenToTheNextRow) {
  EditAndLeave(1, 1, VK_RETURN);
  EXPECT_EQ(Current(), (TPoint{2, 1}));
  EXPECT_FALSE(grid->EditMode());
  EditAndLeave(2, 1, VK_RETURN);
  EXPECT_EQ(Current(), (TPoint{1, 2}));
}

TEST_F(GridAdvanceTest, EnterInTheLastDataCell) {
  struct Case {
    bool insert, loop;
    TPoint expected;
    int32_t rows;
    std::vector<int32_t> added;
  };
  for (const Case& c :
       {Case{false, true, {1, 1}, 4, {}}, Case{true, false, {1, 4}, 5, {4}}, Case{false, false, {2, 3}, 4, {}}}) {
    SCOPED_TRACE(std::to_string(c.insert) + std::to_string(c.loop));
    grid->SetRowCount(4);
    grid->Navigation()->SetAdvanceInsert(c.insert);
    grid->Navigation()->SetAdvanceOnEnterLoop(c.loop);
    std::vector<int32_t> added;
    grid->OnAutoAddRow = [&](TObject*, int32_t ARow) { added.push_back(ARow); };
    EditAndLeave(2, 3, VK_RETURN);
    EXPECT_EQ(Current(), c.expected);
    EXPECT_EQ(grid->RowCount(), c.rows);
    EXPECT_EQ(added, c.added);
  }
}

TEST_F(GridAdvanceTest, TopToBottomAppendsAColumnAtTheEnd) {
  grid->Navigation()->SetAdvanceDirection(adTopBottom);
  grid->Navigation()->SetAdvanceInsert(true);
  std::vector<int32_t> inserted;
  grid->OnAutoInsertCol = [&](TObject*, int32_t ACol) { inserted.push_back(ACol); };
  EditAndLeave(1, 1, VK_RETURN);
  EXPECT_EQ(Current(), (TPoint{1, 2}));
  EditAndLeave(1, 3, VK_RETURN);
  EXPECT_EQ(Current(), (TPoint{2, 1}));
  EditAndLeave(2, 3, VK_RETURN);
  EXPECT_EQ(grid->ColCount(), 4);
  EXPECT_EQ(inserted, std::vector<int32_t>{3});
  EXPECT_EQ(Current(), (TPoint{3, 1}));
}

// Top to bottom, the column appended goes in front of the fixed right
// columns, which keep their text and stay last.
TEST_F(GridAdvanceTest, TopToBottomAppendsTheColumnInFrontOfTheFixedRightColumns) {
  grid->SetColCount(4);
  grid->SetFixedRightCols(1);
  grid->SetCells(2, 1, u"data");
  grid->SetCells(3, 1, u"total");
  grid->Navigation()->SetAdvanceDirection(adTopBottom);
  grid->Navigation()->SetAdvanceInsert(true);
  std::vector<int32_t> inserted;
  grid->OnAutoInsertCol = [&](TObject*, int32_t ACol) { inserted.push_back(ACol); };
  EditAndLeave(2, 3, VK_RETURN);
  EXPECT_EQ(grid->ColCount(), 5);
  EXPECT_EQ(inserted, std::vector<int32_t>{3});
  EXPECT_EQ(Current(), (TPoint{3, 1}));
  EXPECT_EQ(grid->Cells(2, 1), u"data");
  EXPECT_EQ(grid->Cells(3, 1), u"");
  EXPECT_EQ(grid->Cells(4, 1), u"total");
}

TEST_F(GridAdvanceTest, EnterSkipsCellsThatMayNotBeEdited) {
  grid->OnCanEditCell = [](TObject*, int32_t ARow, int32_t ACol, bool& CanEdit) {
    CanEdit = !(ARow == 1 && ACol == 2);
  };
  EditAndLeave(1, 1, VK_RETURN);
  EXPECT_EQ(Current(), (TPoint{1, 2}));
}

// A merged area right of a hidden column: Enter passes over the whole area,
// counted in displayed columns, instead of landing inside it (where the
// selection test sends the current cell back to the area's start).
TEST_F(GridAdvanceTest, EnterPassesAMergedAreaBehindAHiddenColumn) {
  grid->SetColCount(6);
  grid->MergeCells(3, 1, 2, 1);  // real columns 3 and 4
  grid->HideColumn(1);           // displayed: 0, 2, 3, 4, 5
  ASSERT_EQ(grid->RealColIndex(2), 3);
  EditAndLeave(2, 1, VK_RETURN);
  EXPECT_EQ(Current(), (TPoint{4, 1}));
  EXPECT_EQ(grid->RealCol(), 5);
}

TEST_F(GridAdvanceTest, TabAtTheEndOfTheGrid) {
  struct Case {
    bool tabToNextAtEnd, insert;
    TPoint expected;
    int32_t rows;
    bool hostGotTab;
  };
  for (const Case& c :
       {Case{true, true, {1, 1}, 4, true}, Case{false, true, {1, 4}, 5, false}, Case{false, false, {1, 1}, 4, false}}) {
    SCOPED_TRACE(std::to_string(c.tabToNextAtEnd) + std::to_string(c.insert));
    EventLog().clear();
    grid->SetRowCount(4);
    grid->Navigation()->SetTabToNextAtEnd(c.tabToNextAtEnd);
    grid->Navigation()->SetAdvanceInsert(c.insert);
    EditAndLeave(2, 3, VK_TAB);
    EXPECT_EQ(Current(), c.expected);
    EXPECT_EQ(grid->RowCount(), c.rows);
    EXPECT_EQ(HostGotTab(), c.hostGotTab);
    grid->SetFocus();
    Driver.RunUntilIdle();
  }
}

TEST_F(GridAdvanceTest, TabAndShiftTabWalkTheRow) {
  EditAndLeave(1, 1, VK_TAB);
  EXPECT_EQ(Current(), (TPoint{2, 1}));
  EditAndLeave(2, 1, VK_TAB);
  EXPECT_EQ(Current(), (TPoint{1, 2}));
  EditAndLeave(1, 2, VK_TAB, TShiftState{ssShift});
  EXPECT_EQ(Current(), (TPoint{2, 1}));
}

TEST_F(GridAdvanceTest, WithoutAnotherEditableCellEnterAndTabStopAtTheStartCell) {
  grid->Navigation()->SetAdvanceOnEnterLoop(true);
  grid->OnCanEditCell = [](TObject*, int32_t ARow, int32_t ACol, bool& CanEdit) { CanEdit = ARow == 2 && ACol == 1; };
  for (UINT key : {UINT(VK_RETURN), UINT(VK_TAB)}) {
    SCOPED_TRACE(key);
    EditAndLeave(1, 2, key);
    EXPECT_EQ(Current(), (TPoint{1, 2}));
  }
  // Nothing editable at all: both movements end where they began.
  grid->OnCanEditCell = [](TObject*, int32_t, int32_t, bool& CanEdit) { CanEdit = false; };
  grid->AdvanceCell(1, 2, false, false, true, true, false);
  EXPECT_EQ(Current(), (TPoint{1, 2}));
  grid->TabAdvance(false);
  EXPECT_EQ(Current(), (TPoint{1, 2}));
}

TEST_F(GridAdvanceTest, DownLeavesTheEditorAndAppendsARowAtTheEnd) {
  struct Case {
    bool append, canAdd;
    int32_t rows;
    std::vector<int32_t> added;
  };
  for (const Case& c : {Case{true, true, 5, {4}}, Case{true, false, 4, {}}, Case{false, true, 4, {}}}) {
    SCOPED_TRACE(std::to_string(c.append) + std::to_string(c.canAdd));
    grid->SetRowCount(4);
    grid->Navigation()->SetAppendOnArrowDown(c.append);
    grid->OnCanAddRow = [&](TObject*, bool& CanAdd) { CanAdd = c.canAdd; };
    std::vector<int32_t> added;
    grid->OnAutoAddRow = [&](TObject*, int32_t ARow) { added.push_back(ARow); };
    EditAndLeave(1, 3, VK_DOWN);
    EXPECT_FALSE(grid->EditMode());
    EXPECT_EQ(grid->RowCount(), c.rows);
    EXPECT_EQ(added, c.added);
    EXPECT_EQ(grid->Row(), c.rows - 1);
  }
}

// Above a floating footer the last data row is the one before the footer's
// row: Down in an editor there appends the row in front of the footer,
// whichever editor the cell has.
TEST_F(GridAdvanceTest, DownInAnEditorAboveTheFloatingFooterAppendsARowInFrontOfIt) {
  grid->FloatingFooter()->SetVisible(true);
  grid->Navigation()->SetAppendOnArrowDown(true);
  for (TEditorType kind : {edNormal, edEditBtn}) {
    SCOPED_TRACE(kind);
    grid->SetRowCount(4);
    grid->OnGetEditorType = [kind](TObject*, int32_t, int32_t, TEditorType& AEditor) { AEditor = kind; };
    EditAndLeave(1, 2, VK_DOWN);
    EXPECT_FALSE(grid->EditMode());
    EXPECT_EQ(grid->RowCount(), 5);
    EXPECT_EQ(grid->Row(), 3);
  }
}

// A row the movements after an edit append is a data row: it goes in front
// of the footer rows, which keep their text and stay last, and OnAutoAddRow
// names it. The roads: Down in an editor, Enter and Tab with AdvanceInsert.
TEST_F(GridAdvanceTest, ARowAppendedAfterAnEditGoesInFrontOfTheFooterRows) {
  struct Case {
    const char* road;
    int32_t col;
    UINT key;
    TEditorType kind;
  };
  grid->Navigation()->SetAppendOnArrowDown(true);
  grid->Navigation()->SetAdvanceInsert(true);
  for (const Case& c : {Case{"Down in an editor", 1, VK_DOWN, edEditBtn}, Case{"Enter", 2, VK_RETURN, edNormal},
                        Case{"Tab", 2, VK_TAB, edNormal}}) {
    SCOPED_TRACE(c.road);
    grid->SetRowCount(5);
    grid->SetFixedFooters(1);
    grid->SetCells(1, 3, u"data");
    grid->SetCells(1, 4, u"footer");
    grid->OnGetEditorType = [kind = c.kind](TObject*, int32_t, int32_t, TEditorType& AEditor) { AEditor = kind; };
    std::vector<int32_t> added;
    grid->OnAutoAddRow = [&](TObject*, int32_t ARow) { added.push_back(ARow); };
    EditAndLeave(c.col, 3, c.key);
    EXPECT_EQ(grid->RowCount(), 6);
    EXPECT_EQ(added, std::vector<int32_t>{4});
    EXPECT_EQ(grid->Row(), 4);
    EXPECT_EQ(grid->Cells(1, 3), u"data");
    EXPECT_EQ(grid->Cells(1, 4), u"");
    EXPECT_EQ(grid->Cells(1, 5), u"footer");
    grid->SetFixedFooters(0);
    grid->SetRowCount(1);
    grid->SetRowCount(5);
  }
}

TEST_F(GridAdvanceTest, ARefusedValueKeepsTheEditOpenOnEnter) {
  grid->OnCellValidate = [](TObject*, int32_t, int32_t, String&, bool& Valid) { Valid = false; };
  grid->SetCells(1, 1, u"old");
  grid->SetCol(1);
  grid->SetRow(1);
  Driver.PressKey(VK_F2);
  Driver.TypeText(u"x");
  Driver.PressKey(VK_RETURN);
  Driver.RunUntilIdle();
  EXPECT_EQ(Current(), (TPoint{1, 1}));
  EXPECT_TRUE(grid->EditMode());
}

TEST_F(GridAdvanceTest, FirstAdvanceColAndVisibleFixedRightCols) {
  EXPECT_EQ(grid->FirstAdvanceCol(), 1);
  grid->SetFixedCols(0);
  EXPECT_EQ(grid->FirstAdvanceCol(), 0);
  grid->SetColCount(5);
  grid->SetFixedRightCols(2);
  EXPECT_EQ(grid->VisibleFixedRightCols(), 2);
  grid->HideColumn(4);
  EXPECT_EQ(grid->VisibleFixedRightCols(), 1);
}

}  // namespace
