// The grid's key table through real keys: Home and End by HomeEndKey,
// scrolling only, inserting and deleting rows, wrapping at the edges,
// typing into a cell that does not edit yet, the incremental search with
// its expiry, select-all and the key-down event fired once per key.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grid/control/core/grid_control.h"
#include "grid/editors/text/grid_inplace_edit.h"
#include "grid/options/filter.h"
#include "grid/options/floating_footer.h"
#include "grid/options/mouse_actions.h"
#include "grid/options/navigation.h"
#include "grid/options/search_footer.h"
#include "grid/options/show_modified.h"
#include "platform/rtl/number_format.h"
#include "platform/rtl/strings.h"
#include "platform/tests/support/middle_east_scope.h"
#include "platform/tests/ui/control_test_support.h"

namespace {

// Gives each test a focused grid of 4 columns and 6 rows, whose data cells are columns 1 to 3 and
// rows 1 to 5. Keys go through the driver, and keyDowns collects what OnKeyDown was told, so a
// test can check both the effect of a key and how often it was announced.
class GridKeyboardTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    grid = Add<TRevUvarorEvur>({0, 0, 380, 260});
    grid->SetColCount(4);
    grid->SetRowCount(6);
    grid->OnKeyDown = [this](TObject*, WORD& Key, TShiftState) { keyDowns.push_back(Key); };
    ShowForm();
    grid->SetFocus();
    Driver.RunUntilIdle();
  }
  // Running until idle lets work queued by the key finish, so the expectations can follow
  // directly.
  void Press(UINT key, TShiftState shift = {}) {
    Driver.PressKey(key, shift);
    Driver.RunUntilIdle();
  }
  // Reads the whole set, changes one member and writes it back, which leaves the other options as
  // they were.
  void SetOption(TGridOption option, bool on) {
    TGridOptions options = grid->Options();
    if (on)
      options.Include(option);
    else
      options.Exclude(option);
    grid->SetOptions(options);
  }
  // Moves by code, column first and then row. The key list is emptied last, so a test that calls
  // this right before its key finds just that key in it.
  void MoveTo(int32_t col, int32_t row) {
    grid->SetCol(col);
    grid->SetRow(row);
    keyDowns.clear();
  }
  // x holds the column and y the row, the same order in which the expected points are written.
  TPoint Current() const { return TPoint{grid->Col(), grid->Row()}; }

  TRevUvarorEvur* grid = nullptr;
  std::vector<WORD> keyDowns;
};

TEST_F(GridKeyboardTest, LeftAndRightOnAMergedNodeRowCloseAndOpenTheNode) {
  // The node on row 1 spans three rows, itself included. Closing it therefore hides rows 2 and 3,
  // which takes the row count from 6 to 4; NodeState is true while it is closed.
  grid->AddNode(1, 3);
  grid->MergeCells(1, 1, 3, 1);
  MoveTo(1, 1);
  Press(VK_LEFT);
  EXPECT_TRUE(grid->NodeState(1));
  EXPECT_EQ(grid->RowCount(), 4);
  Press(VK_RIGHT);
  EXPECT_FALSE(grid->NodeState(1));
  EXPECT_EQ(grid->RowCount(), 6);
  // Without a merged cell the keys only move.
  grid->SplitCells(1, 1);
  MoveTo(1, 1);
  Press(VK_LEFT);
  EXPECT_FALSE(grid->NodeState(1));
}

// In row-select mode Left and Right scroll the columns from a plain row;
// on a node row they go on to the class library, which moves the row
// without Ctrl (and brings the current column into view).
struct RowSelectScrollCase {
  // Shift is the modifier under which Left and Right scroll for this setting: none when it is off,
  // Ctrl when it is on. The two rows are where the current row, starting at 2, ends up.
  bool LeftRightRowSelect;
  TShiftState Shift;
  int32_t RowAfterRightOnTheNode, RowAfterLeftOnTheNode;
};

class GridRowSelectScrollTest : public GridKeyboardTest, public ::testing::WithParamInterface<RowSelectScrollCase> {};

TEST_P(GridRowSelectScrollTest, LeftAndRightScrollTheColumnsOnlyOffNodeRows) {
  const RowSelectScrollCase c = GetParam();
  // Twelve columns do not fit the view, which the second ASSERT below confirms. Without columns
  // out of view LeftCol could not change.
  grid->SetColCount(12);
  grid->SetRowCount(8);
  // Added as real row 3 while all rows are shown; hiding row 1 afterwards makes it displayed row
  // 2, the number that IsNode and MoveTo get.
  grid->AddNode(3, 2);
  grid->HideRow(1);     // the node row is displayed row 2
  grid->HideColumn(2);  // a hidden column before the scrolled ones
  SetOption(goRowSelect, true);
  grid->Navigation()->SetLeftRightRowSelect(c.LeftRightRowSelect);
  ASSERT_TRUE(grid->IsNode(2));
  ASSERT_LT(grid->VisibleColCount() + grid->FixedCols(), grid->ColCount());

  // The current column stays in view, so that no move of the row scrolls.
  auto place = [this](int32_t row) {
    MoveTo(4, row);
    // Set after the move, because moving the current cell may itself scroll. Each key then starts
    // from LeftCol 3 with column 4 current.
    grid->SetLeftCol(3);
  };
  place(1);
  Press(VK_RIGHT, c.Shift);
  EXPECT_EQ(grid->LeftCol(), 4) << "a plain row scrolls";
  EXPECT_EQ(grid->Row(), 1);
  Press(VK_LEFT, c.Shift);
  EXPECT_EQ(grid->LeftCol(), 3);

  place(2);
  Press(VK_RIGHT, c.Shift);
  EXPECT_EQ(grid->Row(), c.RowAfterRightOnTheNode) << "the key went on";
  if (c.LeftRightRowSelect) EXPECT_EQ(grid->LeftCol(), 3) << "a node row does not scroll";
  place(2);
  Press(VK_LEFT, c.Shift);
  EXPECT_EQ(grid->Row(), c.RowAfterLeftOnTheNode);
  if (c.LeftRightRowSelect) EXPECT_EQ(grid->LeftCol(), 3);
}

// Without Ctrl the keys on the node row step from row 2 to 3 and to 1. With Ctrl the row stays at
// 2.
INSTANTIATE_TEST_SUITE_P(Keys, GridRowSelectScrollTest,
                         ::testing::Values(RowSelectScrollCase{false, {}, 3, 1},
                                           RowSelectScrollCase{true, TShiftState{ssCtrl}, 2, 2}));

// Read right to left the columns run leftwards: Left brings the columns
// beyond the view in, Right the ones before it.
TEST_F(GridKeyboardTest, ReadRightToLeftInRowSelectModeLeftAndRightScrollTheWayTheColumnsAreShown) {
  MiddleEastScope hebrew;
  grid->SetBiDiMode(bdRightToLeft);
  grid->SetColCount(12);
  SetOption(goRowSelect, true);
  for (const bool leftRightRowSelect : {false, true}) {
    SCOPED_TRACE(leftRightRowSelect);
    grid->Navigation()->SetLeftRightRowSelect(leftRightRowSelect);
    // Scrolling needs Ctrl once LeftRightRowSelect is on, so the modifier follows the setting and
    // both rounds expect the same result.
    const TShiftState shift = leftRightRowSelect ? TShiftState{ssCtrl} : TShiftState{};
    MoveTo(4, 2);
    grid->SetLeftCol(3);
    Press(VK_LEFT, shift);
    // The reverse of left-to-right reading, where Right is the key that takes LeftCol from 3 to 4.
    EXPECT_EQ(grid->LeftCol(), 4);
    Press(VK_RIGHT, shift);
    EXPECT_EQ(grid->LeftCol(), 3);
  }
}

// Right leaves a merged area past its last shown column and Left comes back
// to its base cell, with hidden columns before, inside and after the area
// as without any. Columns here are real columns.
struct MergedHiddenColumnCase {
  // Where becomes the test's suffix. Hidden is -1 when no column is hidden. AfterRight is the
  // column reached from the base cell by Right, BeforeArea the one reached by Left.
  const char* Where;
  int32_t MergeFrom, MergeSpan, Hidden;
  int32_t AfterRight, BeforeArea;
};

class GridMergedKeysTest : public GridKeyboardTest, public ::testing::WithParamInterface<MergedHiddenColumnCase> {};

TEST_P(GridMergedKeysTest, ArrowsStepOverAMergedAreaAsAWhole) {
  const MergedHiddenColumnCase c = GetParam();
  grid->SetColCount(9);
  grid->SetRowCount(8);
  // Merged while every row is still shown, so 3 is the real row as well.
  grid->MergeCells(c.MergeFrom, 3, c.MergeSpan, 1);
  grid->HideRow(1);  // the area lies on displayed row 2
  if (c.Hidden >= 0) grid->HideColumn(c.Hidden);
  // The table holds real columns but the current cell is a displayed one. With column 1 hidden,
  // for example, real column 3 is shown as 2 and real column 6 as 5.
  auto shown = [this](int32_t real) { return grid->RealToDisplCol(real); };

  MoveTo(shown(c.MergeFrom), 2);
  Press(VK_RIGHT);
  EXPECT_EQ(Current(), (TPoint{shown(c.AfterRight), 2})) << "Right from the base cell";
  Press(VK_LEFT);
  EXPECT_EQ(Current(), (TPoint{shown(c.MergeFrom), 2})) << "Left back onto the area";
  Press(VK_LEFT);
  EXPECT_EQ(Current(), (TPoint{shown(c.BeforeArea), 2})) << "Left from the base cell";
  // From a member cell the current cell was put on by code.
  MoveTo(shown(c.MergeFrom + c.MergeSpan) - 1, 2);  // the area's last shown column
  // Makes sure that the start is a member and not the base. With column 4 hidden the area 3 to 5
  // shows as columns 3 and 4, and the start is 4.
  ASSERT_NE(grid->Col(), shown(c.MergeFrom));
  Press(VK_LEFT);
  EXPECT_EQ(Current(), (TPoint{shown(c.BeforeArea), 2})) << "Left from a member cell";
}

// A hidden neighbour is stepped over: with column 6 hidden, Right lands on 7, and with column 2
// hidden, Left lands on 1. A hidden column elsewhere does not change the real columns reached.
INSTANTIATE_TEST_SUITE_P(Keys, GridMergedKeysTest,
                         ::testing::Values(MergedHiddenColumnCase{"NoHiddenColumn", 3, 3, -1, 6, 2},
                                           MergedHiddenColumnCase{"HiddenBefore", 3, 3, 1, 6, 2},
                                           MergedHiddenColumnCase{"HiddenInside", 3, 3, 4, 6, 2},
                                           MergedHiddenColumnCase{"HiddenLastOfArea", 3, 3, 5, 6, 2},
                                           MergedHiddenColumnCase{"HiddenRightAfter", 3, 3, 6, 7, 2},
                                           MergedHiddenColumnCase{"HiddenRightBefore", 3, 3, 2, 6, 1}),
                         [](const auto& info) { return std::string(info.param.Where); });

TEST_F(GridKeyboardTest, HomeAndEndByHomeEndKey) {
  struct Case {
    THomeEndAction action;
    UINT key;
    TPoint expected;
  };
  // Each round starts at column 2, row 3. The cell action goes to a corner of the data area, the
  // row action keeps column 2, and the column action keeps row 3.
  for (const Case& c : {Case{heFirstLastCell, VK_END, {3, 5}}, Case{heFirstLastCell, VK_HOME, {1, 1}},
                        Case{heFirstLastRow, VK_END, {2, 5}}, Case{heFirstLastRow, VK_HOME, {2, 1}},
                        Case{heFirstLastColumn, VK_END, {3, 3}}, Case{heFirstLastColumn, VK_HOME, {1, 3}}}) {
    SCOPED_TRACE(std::to_string(c.action) + " " + std::to_string(c.key));
    grid->Navigation()->SetHomeEndKey(c.action);
    MoveTo(2, 3);
    Press(c.key);
    EXPECT_EQ(Current(), c.expected);
    EXPECT_EQ(keyDowns, std::vector<WORD>{static_cast<WORD>(c.key)});
  }
}

TEST_F(GridKeyboardTest, EndUnderFirstLastRowStaysOffTheFooters) {
  struct Case {
    int32_t rows, footers;
    bool floating;
    int32_t expected;
  };
  // With a floating footer End stops above it once there are three rows;
  // below that the footer row is the last row the key may name.
  for (const Case& c : {Case{6, 0, true, 4}, Case{3, 0, true, 1}, Case{2, 0, true, 1}, Case{6, 2, false, 3}}) {
    SCOPED_TRACE(std::to_string(c.rows) + " rows, " + std::to_string(c.footers) + " footers");
    grid->FloatingFooter()->SetVisible(c.floating);
    grid->SetFixedFooters(c.footers);
    grid->SetRowCount(c.rows);
    grid->Navigation()->SetHomeEndKey(heFirstLastRow);
    MoveTo(1, 1);
    Press(VK_END);
    // Six rows with a floating footer give 4, because row 5 is the footer. Two fixed footers take
    // rows 4 and 5, so End stops at 3. Three rows and two rows both give 1.
    EXPECT_EQ(grid->Row(), c.expected);
    EXPECT_EQ(keyDowns.size(), 1u);
  }
}

TEST_F(GridKeyboardTest, HomeAndEndWithOnlyTheFixedRowGoToTheClassLibrary) {
  // Lets the grid shrink to its fixed row alone, which leaves Home and End no data row to go to.
  grid->SetFixedRowAlways(true);
  grid->SetRowCount(1);
  for (THomeEndAction action : {heFirstLastRow, heFirstLastColumn}) {
    grid->Navigation()->SetHomeEndKey(action);
    for (UINT key : {VK_HOME, VK_END}) {
      keyDowns.clear();
      // The current row has to stay 0 and the key has to be announced once, for both actions and
      // both keys.
      Press(key);
      EXPECT_EQ(grid->Row(), 0);
      EXPECT_EQ(grid->RowCount(), 1);
      EXPECT_EQ(keyDowns.size(), 1u);
    }
  }
}

TEST_F(GridKeyboardTest, MoveScrollOnlyScrollsAndKeepsTheCurrentCell) {
  grid->SetRowCount(40);
  grid->Navigation()->SetMoveScrollOnly(true);
  MoveTo(1, 1);
  Press(VK_DOWN);
  EXPECT_EQ(grid->TopRow(), 2);
  Press(VK_END);
  // The last possible top row is the one from which the remaining rows just fill the view: 40 less
  // the visible rows.
  EXPECT_EQ(grid->TopRow(), 40 - grid->VisibleRowCount());
  Press(VK_HOME);
  EXPECT_EQ(grid->TopRow(), 1);
  // Down, End and Home moved the view and never the current cell.
  EXPECT_EQ(Current(), (TPoint{1, 1}));
  EXPECT_EQ(keyDowns.size(), 3u);
}

TEST_F(GridKeyboardTest, InsertAddsARowBeforeOrAfterTheCurrentOne) {
  struct Case {
    TInsertPosition position;
    int32_t from, insertedAt, current;
  };
  // Inserting after row 5, the last of six, puts the new row at 6, beyond the old end. Inserting
  // before row 2 gives the new row number 2, and the old row 2 moves down.
  for (const Case& c : {Case{pInsertAfter, 5, 6, 6}, Case{pInsertAfter, 2, 3, 3}, Case{pInsertBefore, 2, 2, 2}}) {
    SCOPED_TRACE(std::to_string(c.position) + " from " + std::to_string(c.from));
    // The round before left seven rows, one of them blank. Count and texts are restored so that
    // each case starts from the same grid.
    grid->SetRowCount(6);
    for (int32_t r = 1; r < 6; ++r) grid->SetCells(1, r, u"r" + IntToStr(r));
    grid->Navigation()->SetAllowInsertRow(true);
    grid->Navigation()->SetInsertPosition(c.position);
    std::vector<int32_t> inserted;
    // Assigned anew in each round, because the handler writes to that round's own list.
    grid->OnAutoInsertRow = [&](TObject*, int32_t ARow) { inserted.push_back(ARow); };
    MoveTo(1, c.from);
    Press(VK_INSERT);
    EXPECT_EQ(grid->RowCount(), 7);
    EXPECT_EQ(inserted, std::vector<int32_t>{c.insertedAt});
    EXPECT_EQ(grid->Cells(1, c.insertedAt), u"");
    EXPECT_EQ(grid->Row(), c.current);
    EXPECT_TRUE(grid->Modified());
  }
}

TEST_F(GridKeyboardTest, InsertIntoAGridOfOnlyItsFixedRowAddsTheFirstDataRowBelowThem) {
  // Both positions must give the same result: a data row cannot go above the fixed row, so the new
  // row is row 1 either way.
  for (const TInsertPosition position : {pInsertBefore, pInsertAfter}) {
    SCOPED_TRACE(std::to_string(position));
    grid->SetFixedRowAlways(true);
    grid->SetRowCount(1);
    grid->SetCells(1, 0, u"head");
    grid->Navigation()->SetAllowInsertRow(true);
    grid->Navigation()->SetInsertPosition(position);
    std::vector<int32_t> inserted;
    grid->OnAutoInsertRow = [&](TObject*, int32_t ARow) { inserted.push_back(ARow); };
    Press(VK_INSERT);
    EXPECT_EQ(grid->RowCount(), 2);
    EXPECT_EQ(inserted, std::vector<int32_t>{1});
    // The heading has not been pushed down by the new row.
    EXPECT_EQ(grid->Cells(1, 0), u"head");
    EXPECT_EQ(grid->Row(), 1);
  }
}

TEST_F(GridKeyboardTest, InsertRefusedChangesNothing) {
  grid->Navigation()->SetAllowInsertRow(true);
  // The event has the last word: AllowInsertRow is on, yet the row count stays at 6 and the grid
  // does not count as modified.
  grid->OnCanInsertRow = [](TObject*, int32_t, bool& CanInsert) { CanInsert = false; };
  MoveTo(1, 2);
  Press(VK_INSERT);
  EXPECT_EQ(grid->RowCount(), 6);
  EXPECT_FALSE(grid->Modified());
}

TEST_F(GridKeyboardTest, DeleteRemovesTheCurrentRowWhileDataRowsExist) {
  grid->Navigation()->SetAllowDeleteRow(true);
  std::vector<int32_t> deleted;
  grid->OnAutoDeleteRow = [&](TObject*, int32_t ARow) { deleted.push_back(ARow); };
  grid->SetCells(1, 3, u"three");
  grid->SetCells(1, 4, u"four");
  MoveTo(1, 3);
  Press(VK_DELETE);
  EXPECT_EQ(grid->RowCount(), 5);
  // The rows below close the gap, so the text of row 4 is now read from row 3.
  EXPECT_EQ(grid->Cells(1, 3), u"four");
  EXPECT_EQ(deleted, std::vector<int32_t>{3});

  // Only the fixed row and footers left: nothing to delete.
  grid->SetFixedFooters(2);
  // Three rows are one fixed row and two footers.
  grid->SetRowCount(3);
  bool asked = false;
  grid->OnCanDeleteRow = [&](TObject*, int32_t, bool&) { asked = true; };
  Press(VK_DELETE);
  EXPECT_EQ(grid->RowCount(), 3);
  // The application must not even be asked when there is no data row to delete.
  EXPECT_FALSE(asked);
}

// Rows 1 to 5 hold a1 a2 b3 b4 b5 in column 1. Rows leave the view by a
// filter on column 1, by HideRow(1) (a1), or both (a1 by hand, then the
// filter).
enum THidingCause { hcFilter, hcHideRow, hcBoth };

// The result becomes part of a test name, where googletest takes letters and digits but no spaces
// or punctuation.
std::string CauseName(THidingCause cause) {
  return cause == hcFilter ? "Filter" : cause == hcHideRow ? "HideRow" : "FilterAndHideRow";
}

class GridKeyRowsBehindHiddenRowsTest : public GridKeyboardTest {
 protected:
  // The row is hidden before the filter runs, while row 1 is still a1. With hcBoth and the
  // condition b*, a1 goes by hand and a2 by the filter, which leaves b3, b4 and b5 as displayed
  // rows 1 to 3.
  void Build(THidingCause cause, const String& condition) {
    const std::vector<String> names{u"a1", u"a2", u"b3", u"b4", u"b5"};
    for (int32_t r = 1; r <= 5; ++r) grid->SetCells(1, r, names[r - 1]);
    if (cause != hcFilter) grid->HideRow(1);
    if (cause != hcHideRow) {
      TFilterData* item = grid->Filter()->Add();
      item->SetColumn(1);
      item->SetCondition(condition);
      grid->SetFilterActive(true);
    }
  }
  // Looks the row up by its text, since its displayed number depends on what is hidden. If no
  // shown row matches, the test fails here instead of pressing a key on a wrong row.
  void MoveToText(const String& text) {
    for (int32_t r = grid->FixedRows(); r < grid->RowCount(); ++r)
      if (grid->Cells(1, r) == text) return MoveTo(1, r);
    FAIL() << "no shown row holds the text";
  }
  // Column 1 of every row, with the filter off and every row shown.
  std::vector<String> AllRows() {
    // Leaves the grid unfiltered and with its rows shown. Anything about the filtered view has to
    // be checked before this call.
    grid->SetFilterActive(false);
    grid->UnHideRowsAll();
    std::vector<String> texts;
    for (int32_t r = 1; r < grid->RowCount(); ++r) texts.push_back(grid->Cells(1, r));
    return texts;
  }
};

struct DeleteBehindHiddenRowsCase {
  THidingCause Cause;
  const char16_t* Current;
  // The number counted among all rows, as the events report it. Behind the filter b3 is displayed
  // as row 1, and the events still have to say 3.
  int32_t RealRow;
  std::vector<String> Left;
};

class GridDeleteKeyBehindHiddenRowsTest : public GridKeyRowsBehindHiddenRowsTest,
                                          public ::testing::WithParamInterface<DeleteBehindHiddenRowsCase> {};

TEST_P(GridDeleteKeyBehindHiddenRowsTest, DeleteRemovesTheRowShownAsCurrent) {
  const DeleteBehindHiddenRowsCase& c = GetParam();
  grid->Navigation()->SetAllowDeleteRow(true);
  std::vector<int32_t> asked, deleted;
  grid->OnCanDeleteRow = [&](TObject*, int32_t ARow, bool&) { asked.push_back(ARow); };
  grid->OnAutoDeleteRow = [&](TObject*, int32_t ARow) { deleted.push_back(ARow); };
  Build(c.Cause, u"b*");
  MoveToText(c.Current);
  Press(VK_DELETE);
  EXPECT_EQ(asked, std::vector<int32_t>{c.RealRow});
  EXPECT_EQ(deleted, std::vector<int32_t>{c.RealRow});
  // The delete must leave the filter as it was. This comes before AllRows, which switches it off.
  EXPECT_EQ(grid->FilterActive(), c.Cause != hcHideRow);
  EXPECT_EQ(AllRows(), c.Left);
}

// In the last case b4 is displayed as row 2 but is real row 4. Deleting by the displayed number
// would remove a2.
INSTANTIATE_TEST_SUITE_P(Keys, GridDeleteKeyBehindHiddenRowsTest,
                         ::testing::Values(DeleteBehindHiddenRowsCase{hcFilter, u"b3", 3, {u"a1", u"a2", u"b4", u"b5"}},
                                           DeleteBehindHiddenRowsCase{
                                               hcHideRow, u"b3", 3, {u"a1", u"a2", u"b4", u"b5"}},
                                           DeleteBehindHiddenRowsCase{hcBoth, u"b4", 4, {u"a1", u"a2", u"b3", u"b5"}}),
                         [](const auto& info) { return CauseName(info.param.Cause); });

struct InsertBehindHiddenRowsCase {
  THidingCause Cause;
  TInsertPosition Position;
  const char16_t* Current;
  int32_t RealRow;  // where the new row goes among all rows
};

class GridInsertKeyBehindHiddenRowsTest : public GridKeyRowsBehindHiddenRowsTest,
                                          public ::testing::WithParamInterface<InsertBehindHiddenRowsCase> {};

TEST_P(GridInsertKeyBehindHiddenRowsTest, InsertPutsTheNewRowBesideTheCurrentOneAndMakesItCurrent) {
  const InsertBehindHiddenRowsCase& c = GetParam();
  grid->Navigation()->SetAllowInsertRow(true);
  grid->Navigation()->SetInsertPosition(c.Position);
  std::vector<int32_t> inserted;
  grid->OnAutoInsertRow = [&](TObject*, int32_t ARow) { inserted.push_back(ARow); };
  // The filter lets empty rows pass, so that the new row stays in view.
  Build(c.Cause, u"!a*");
  MoveToText(c.Current);
  Press(VK_INSERT);
  EXPECT_EQ(inserted, std::vector<int32_t>{c.RealRow});
  // Compared by real row, because the displayed number differs with the way the rows are hidden.
  EXPECT_EQ(grid->RealRow(), c.RealRow) << "the new row is current";
  EXPECT_EQ(grid->Cells(1, grid->Row()), u"");
  std::vector<String> expected{u"a1", u"a2", u"b3", u"b4", u"b5"};
  // Rows count from 1 and the vector from 0. After b4 the new row is real row 5, so the blank goes
  // in at index 4, before b5.
  expected.insert(expected.begin() + (c.RealRow - 1), u"");
  EXPECT_EQ(AllRows(), expected);
}

INSTANTIATE_TEST_SUITE_P(Keys, GridInsertKeyBehindHiddenRowsTest,
                         ::testing::Values(InsertBehindHiddenRowsCase{hcFilter, pInsertBefore, u"b4", 4},
                                           InsertBehindHiddenRowsCase{hcFilter, pInsertAfter, u"b4", 5},
                                           InsertBehindHiddenRowsCase{hcHideRow, pInsertBefore, u"b4", 4},
                                           InsertBehindHiddenRowsCase{hcHideRow, pInsertAfter, u"b4", 5},
                                           InsertBehindHiddenRowsCase{hcBoth, pInsertBefore, u"b4", 4},
                                           InsertBehindHiddenRowsCase{hcBoth, pInsertAfter, u"b4", 5},
                                           InsertBehindHiddenRowsCase{hcBoth, pInsertAfter, u"b5", 6}),
                         [](const auto& info) {
                           // The current text is part of the name because cause and position alone
                           // are not unique: the table has hcBoth with pInsertAfter twice, for b4
                           // and for b5, and googletest needs distinct names.
                           return CauseName(info.param.Cause) +
                                  (info.param.Position == pInsertBefore ? "Before" : "After") +
                                  StringToUtf8(info.param.Current);
                         });

TEST_F(GridKeyRowsBehindHiddenRowsTest, InsertKeepsTheCurrentRowWhereTheFilterHidesTheNewOne) {
  for (const TInsertPosition position : {pInsertBefore, pInsertAfter}) {
    SCOPED_TRACE(std::to_string(position));
    grid->SetRowCount(6);
    grid->Navigation()->SetAllowInsertRow(true);
    grid->Navigation()->SetInsertPosition(position);
    // The condition b* does not match an empty cell, so the inserted row drops out of view and
    // cannot become current.
    Build(hcBoth, u"b*");
    MoveToText(u"b4");
    Press(VK_INSERT);
    EXPECT_EQ(grid->Cells(1, grid->Row()), u"b4");
    // The five texts and the blank one: the row was inserted even though the filter hid it.
    EXPECT_EQ(AllRows().size(), 6u);
    // Build adds a filter item each time, so the old one has to go before the second round.
    grid->Filter()->Clear();
  }
}

// Seven data rows in a grid that shows four of them at a time; a filter
// drops the sixth, so the seventh is the last row shown.
class GridDeleteKeyTest : public GridKeyboardTest {
 protected:
  void SetUp() override {
    GridKeyboardTest::SetUp();
    // Low enough for four data rows, which the test asserts through VisibleRowCount.
    grid->SetHeight(130);
    grid->SetRowCount(8);
    // The texts are b1 to b5, a6 and b7. The filter b* leaves six rows, with b7 displayed as row
    // 6.
    for (int32_t r = 1; r < 8; ++r) grid->SetCells(1, r, (r == 6 ? u"a" : u"b") + IntToStr(r));
    grid->Navigation()->SetAllowDeleteRow(true);
    TFilterData* item = grid->Filter()->Add();
    item->SetColumn(1);
    item->SetCondition(u"b*");
    grid->SetFilterActive(true);
  }
};

// As on the same grid without the dropped row: the view ends at the new
// last row, which is current, whether the deleted row was scrolled into
// view or not.
TEST_F(GridDeleteKeyTest, DeletingTheLastShownRowOfAFilteredGridKeepsTheCurrentCellInView) {
  for (const bool scrolledToIt : {true, false}) {
    SCOPED_TRACE(scrolledToIt ? "the deleted row in view" : "the view at the first row");
    MoveTo(1, 6);
    // Scrolls back without changing the current cell, so the row to be deleted is current but out
    // of view.
    if (!scrolledToIt) grid->SetTopRow(1);
    Press(VK_DELETE);
    ASSERT_EQ(grid->VisibleRowCount(), 4);
    EXPECT_EQ(grid->Cells(1, grid->Row()), u"b5");
    // Five rows remain, and b5 in row 5 becomes current. With four rows in view the top row is 2,
    // showing rows 2 to 5.
    EXPECT_EQ(grid->TopRow(), 2);
    EXPECT_LT(grid->Row(), grid->TopRow() + grid->VisibleRowCount()) << "the current cell is out of view";
    // Back to seven rows for the next round.
    grid->SetFilterActive(false);
    // 7 is the real row below a6 only while the filter is off. The text is set before the filter
    // comes back, because an empty row would not pass b*.
    grid->InsertRows(7, 1, true);
    grid->SetCells(1, 7, u"b7");
    grid->SetFilterActive(true);
  }
}

TEST_F(GridKeyboardTest, RightAtTheLastColumnWraps) {
  struct Case {
    TCursorAdvance advance;
    TPoint expected;
  };
  // All start in the last column of row 2. The default stays there, caLoop returns to column 1 of
  // the same row, and caSnake goes on to column 1 of row 3.
  for (const Case& c : {Case{caDefault, {3, 2}}, Case{caLoop, {1, 2}}, Case{caSnake, {1, 3}}}) {
    SCOPED_TRACE(std::to_string(c.advance));
    grid->Navigation()->SetCursorAdvance(c.advance);
    MoveTo(3, 2);
    Press(VK_RIGHT);
    EXPECT_EQ(Current(), c.expected);
  }
}

// In row-select mode Left and Right step through the rows as Up and Down
// do, and wrap at the first and last row as those do.
TEST_F(GridKeyboardTest, InRowSelectModeLeftAndRightStepAndWrapAsUpAndDown) {
  SetOption(goRowSelect, true);
  struct Case {
    TCursorAdvance advance;
    UINT key;
    int32_t from, expected;
  };
  // From row 3 the keys step to 2 and 4 whatever the mode. At the edges the default stays on row
  // 1, while caLoop goes from 1 to 5 and from 5 to 1.
  for (const Case& c : {Case{caDefault, VK_LEFT, 3, 2}, Case{caLoop, VK_LEFT, 3, 2}, Case{caSnake, VK_LEFT, 3, 2},
                        Case{caLoop, VK_RIGHT, 3, 4}, Case{caSnake, VK_RIGHT, 3, 4}, Case{caDefault, VK_LEFT, 1, 1},
                        Case{caLoop, VK_LEFT, 1, 5}, Case{caLoop, VK_RIGHT, 5, 1}}) {
    SCOPED_TRACE(std::to_string(c.advance) + " " + std::to_string(c.key) + " from " + std::to_string(c.from));
    grid->Navigation()->SetCursorAdvance(c.advance);
    MoveTo(1, c.from);
    Press(c.key);
    EXPECT_EQ(grid->Row(), c.expected);
  }
}

TEST_F(GridKeyboardTest, UpAtTheFirstRowWrapsUnderSnake) {
  grid->Navigation()->SetCursorAdvance(caSnake);
  MoveTo(2, 1);
  Press(VK_UP);
  // There is no row above, so the cursor goes on at the bottom of the column before: from column 2
  // to column 1, row 5.
  EXPECT_EQ(Current(), (TPoint{1, 5}));
}

// Read right to left, column 1 is shown at the right edge: Left moves to
// column 2, and the wrap follows the edge the key runs into.
TEST_F(GridKeyboardTest, ReadRightToLeftTheCursorWrapsAtTheEdgeTheKeyRunsInto) {
  MiddleEastScope hebrew;
  grid->SetBiDiMode(bdRightToLeft);
  struct Case {
    TCursorAdvance advance;
    UINT key;
    TPoint from, expected;
  };
  // Left runs out at column 3 and Right at column 1. caLoop keeps row 2, while caSnake goes to row
  // 3 after Left and back to row 1 after Right.
  for (const Case& c : {Case{caLoop, VK_LEFT, {1, 2}, {2, 2}}, Case{caLoop, VK_LEFT, {3, 2}, {1, 2}},
                        Case{caSnake, VK_LEFT, {3, 2}, {1, 3}}, Case{caLoop, VK_RIGHT, {2, 2}, {1, 2}},
                        Case{caLoop, VK_RIGHT, {1, 2}, {3, 2}}, Case{caSnake, VK_RIGHT, {1, 2}, {3, 1}}}) {
    SCOPED_TRACE(std::to_string(c.advance) + " " + std::to_string(c.key) + " from " + std::to_string(c.from.x));
    grid->Navigation()->SetCursorAdvance(c.advance);
    MoveTo(c.from.x, c.from.y);
    Press(c.key);
    EXPECT_EQ(Current(), c.expected);
  }
}

TEST_F(GridKeyboardTest, TypingStartsAnEditWithRangeSelectAndEdit) {
  SetOption(goEditing, false);
  grid->MouseActions()->SetRangeSelectAndEdit(true);
  grid->SetCells(2, 2, u"old");
  MoveTo(2, 2);
  Driver.TypeText(u"x");
  Driver.RunUntilIdle();
  ASSERT_TRUE(grid->EditMode());
  ASSERT_NE(grid->NormalEdit(), nullptr);
  // The typed letter takes the place of the old text instead of being added to it.
  EXPECT_EQ(grid->NormalEdit()->Text(), u"x");
  // The option was switched off above, so starting the edit has turned it on.
  EXPECT_TRUE(grid->Options().Contains(goEditing));
}

// Every printable character opens the editor with it, past the 8-bit range too.
TEST_F(GridKeyboardTest, ACharacterBeyondThe8BitRangeOpensTheEditorWithIt) {
  SetOption(goEditing, true);
  // The first character still fits in 8 bits, the other two do not; cutting them down to a byte
  // would yield a different character.
  for (const char16_t typed : {u'\u00e9', u'\u0436', u'\u20ac'}) {
    SCOPED_TRACE(static_cast<int>(typed));
    MoveTo(2, 2);
    // Sent straight to the window as a UTF-16 code unit, so the result does not depend on a
    // keyboard layout that has such a key.
    SendMessage(grid->Handle(), WM_CHAR, typed, 0);
    Driver.RunUntilIdle();
    ASSERT_TRUE(grid->EditMode());
    ASSERT_NE(grid->NormalEdit(), nullptr);
    EXPECT_EQ(grid->NormalEdit()->Text(), String(1, typed));
    // Closed again so that the next character has to open an editor of its own.
    grid->HideInplaceEdit();
  }
}

TEST_F(GridKeyboardTest, EnterAndF2OpenTheEditorWithRangeSelectAndEdit) {
  for (UINT key : {VK_RETURN, VK_F2}) {
    SCOPED_TRACE(key);
    // Switched off in each round, because starting an edit this way can turn it on and the second
    // key would then meet a different grid.
    SetOption(goEditing, false);
    grid->MouseActions()->SetRangeSelectAndEdit(true);
    // With this on, Enter could move to the next cell. The unchanged position below shows that
    // opening the editor comes first.
    grid->Navigation()->SetAdvanceOnEnter(true);
    MoveTo(2, 2);
    Press(key);
    EXPECT_TRUE(grid->EditMode());
    EXPECT_EQ(Current(), (TPoint{2, 2}));
    grid->HideInplaceEdit();
  }
}

TEST_F(GridKeyboardTest, IncrementalSearchFollowsTheTypedTextUntilItExpires) {
  SetOption(goEditing, false);
  grid->Navigation()->SetAutoGotoWhenSorted(true);
  grid->Navigation()->SetAutoGotoIncremental(true);
  // Unsorted and in mixed case: "ab" has to find Abc in row 2, passing over apple and ignoring
  // case.
  const std::vector<String> names{u"apple", u"Abc", u"abd", u"bob", u"bar"};
  for (int32_t r = 0; r < 5; ++r) grid->SetCells(1, r + 1, names[r]);
  MoveTo(1, 1);
  Driver.TypeText(u"ab");
  Driver.RunUntilIdle();
  EXPECT_EQ(grid->IncrSearchText(), u"ab");
  EXPECT_EQ(grid->Row(), 2);
  // Two quiet seconds: the next letter starts a new search.
  Driver.AdvanceClock(2000);
  EXPECT_EQ(grid->IncrSearchText(), u"");
  // Had the old text still been there, this would search for "abb", which no row starts with. As a
  // new search for "b" it finds bob in row 4.
  Driver.TypeText(u"b");
  Driver.RunUntilIdle();
  EXPECT_EQ(grid->Row(), 4);
  // No row starts with the text: it is dropped.
  Driver.TypeText(u"z");
  // The text has become "bz", which fits neither bob nor bar. The search text is dropped, but the
  // current row stays at 4.
  Driver.RunUntilIdle();
  EXPECT_EQ(grid->IncrSearchText(), u"");
  EXPECT_EQ(grid->Row(), 4);
}

TEST_F(GridKeyboardTest, CtrlASelectsAllDataCellsOnlyWithRowOrRangeSelect) {
  SetOption(goRangeSelect, false);
  SetOption(goRowSelect, false);
  MoveTo(2, 2);
  Press('A', TShiftState{ssCtrl});
  // With both options off Ctrl+A leaves the single current cell selected.
  EXPECT_EQ(grid->Selection(), (TGridRect{2, 2, 2, 2}));
  SetOption(goRangeSelect, true);
  Press('A', TShiftState{ssCtrl});
  // Left, top, right and bottom of the data area; fixed column 0 and fixed row 0 stay outside.
  EXPECT_EQ(grid->Selection(), (TGridRect{1, 1, 3, 5}));
}

// Ctrl+A presses on the last data cell; where that cell may not become
// current it stays out of view, and the press must not land on the cell the
// grid's CellRect then names at the top-left corner.
TEST_F(GridKeyboardTest, CtrlAPressesNoOtherCellThanTheLastOne) {
  SetOption(goRangeSelect, true);
  grid->SetRowCount(40);
  // Row 39 is the last of the 40 rows, so the refusal hits just the cells of that row.
  grid->OnSelectCell = [](TObject*, int32_t, int32_t ARow, bool& CanSelect) { CanSelect = ARow != 39; };
  std::vector<TPoint> pressed;
  // The event passes the row before the column. They are swapped here so that the points read
  // column first.
  grid->OnClickCell = [&](TObject*, int32_t ARow, int32_t ACol) { pressed.push_back({ACol, ARow}); };
  MoveTo(2, 2);
  Press('A', TShiftState{ssCtrl});
  // No click at all passes too; what is ruled out is a click on a cell other than column 3, row
  // 39.
  for (const TPoint& cell : pressed) EXPECT_EQ(cell, (TPoint{3, 39}));
  EXPECT_EQ(grid->Selection(), (TGridRect{1, 1, 3, 39}));
}

TEST_F(GridKeyboardTest, CtrlAWithDisjunctRowSelectSelectsEveryDataRow) {
  SetOption(goRowSelect, true);
  grid->MouseActions()->SetDisjunctRowSelect(true);
  MoveTo(2, 2);
  Press('A', TShiftState{ssCtrl});
  EXPECT_EQ(grid->Selection(), (TGridRect{1, 1, 3, 5}));
  // The rectangle above and the marks per row are separate results, so both are checked, and the
  // count shows that no further row is marked.
  for (int32_t r = 1; r <= 5; ++r) EXPECT_TRUE(grid->RowSelect(r)) << r;
  EXPECT_EQ(grid->RowSelectCount(), 5);
}

TEST_F(GridKeyboardTest, ClipboardKeysAskTheirEvent) {
  grid->Navigation()->SetAllowClipboardShortCuts(true);
  std::vector<std::string> asked;
  // Copy is refused here, while cut and paste leave Allow as they get it. The event has to come
  // for each stroke in either case.
  grid->OnClipboardCopy = [&](TObject*, bool& Allow) {
    asked.push_back("copy");
    Allow = false;
  };
  grid->OnClipboardCut = [&](TObject*, bool&) { asked.push_back("cut"); };
  grid->OnClipboardPaste = [&](TObject*, bool&) { asked.push_back("paste"); };
  Press('C', TShiftState{ssCtrl});
  Press(VK_INSERT, TShiftState{ssCtrl});
  Press('X', TShiftState{ssCtrl});
  Press(VK_DELETE, TShiftState{ssShift});
  Press(VK_INSERT, TShiftState{ssShift});
  // Two strokes each for copy and cut, one for paste, in the order pressed.
  EXPECT_EQ(asked, (std::vector<std::string>{"copy", "copy", "cut", "cut", "paste"}));
}

// Shift+Delete and Ctrl+Insert are clipboard keys while the clipboard
// shortcuts are allowed, and row keys only while they are not: Delete with
// any modifier but Alt removes the row, Insert only without one adds a row.
TEST_F(GridKeyboardTest, ShiftDeleteAndCtrlInsertAreClipboardKeysFirst) {
  grid->Navigation()->SetAllowDeleteRow(true);
  grid->Navigation()->SetAllowInsertRow(true);
  // An empty asked means that no clipboard event fired. rows is the count afterwards: 5 where
  // Delete acted as a row key, 6 where no row was removed or added.
  struct Case {
    bool clipboardKeys;
    UINT key;
    TShiftState shift;
    const char* asked;
    int32_t rows;
  };
  // Shift+Delete shows the switch best: with the shortcuts allowed it asks to cut and keeps six
  // rows, without them it removes a row. Ctrl+Insert and Shift+Insert add no row in either state.
  for (const Case& c :
       {Case{true, VK_DELETE, TShiftState{ssShift}, "cut", 6}, Case{true, VK_INSERT, TShiftState{ssCtrl}, "copy", 6},
        Case{true, VK_INSERT, TShiftState{ssShift}, "paste", 6}, Case{false, VK_DELETE, TShiftState{ssShift}, "", 5},
        Case{false, VK_INSERT, TShiftState{ssCtrl}, "", 6}, Case{false, VK_INSERT, TShiftState{ssShift}, "", 6}}) {
    SCOPED_TRACE(std::string(c.asked) + " " + std::to_string(c.key));
    grid->SetRowCount(6);
    grid->Navigation()->SetAllowClipboardShortCuts(c.clipboardKeys);
    std::string asked;
    // Each handler notes its name and refuses, so the outcome does not depend on what the
    // clipboard holds. They are set in each round because they write to that round's string.
    grid->OnClipboardCopy = [&](TObject*, bool& Allow) { asked = "copy", Allow = false; };
    grid->OnClipboardCut = [&](TObject*, bool& Allow) { asked = "cut", Allow = false; };
    grid->OnClipboardPaste = [&](TObject*, bool& Allow) { asked = "paste", Allow = false; };
    MoveTo(1, 2);
    Press(c.key, c.shift);
    EXPECT_EQ(asked, c.asked);
    EXPECT_EQ(grid->RowCount(), c.rows);
  }
}

TEST_F(GridKeyboardTest, ANavigationKeyFiresKeyDownOnceAndReportsTheNewSelection) {
  std::vector<TGridRect> changes;
  grid->OnSelectionChanged = [&](TObject*, int32_t ALeft, int32_t ATop, int32_t ARight, int32_t ABottom) {
    changes.push_back(TGridRect{ALeft, ATop, ARight, ABottom});
  };
  MoveTo(1, 1);
  // Drops anything the move by code may have reported, so the list compared below belongs to the
  // key.
  changes.clear();
  Press(VK_DOWN);
  EXPECT_EQ(keyDowns, std::vector<WORD>{VK_DOWN});
  // Exactly one report, for the cell reached, even though the key goes through both press and
  // release.
  EXPECT_EQ(changes, (std::vector<TGridRect>{{1, 2, 1, 2}}));
  // A key that leaves the selection alone reports nothing.
  Press(VK_F5);
  EXPECT_EQ(changes.size(), 1u);
}

TEST_F(GridKeyboardTest, EnterOnACellThatDoesNotEditIsSwallowedOnce) {
  SetOption(goEditing, true);
  // goEditing is on, so it is the application's refusal alone that keeps the editor closed.
  grid->OnCanEditCell = [](TObject*, int32_t, int32_t, bool& CanEdit) { CanEdit = false; };
  MoveTo(2, 2);
  Press(VK_RETURN);
  EXPECT_FALSE(grid->EditMode());
  EXPECT_EQ(keyDowns, std::vector<WORD>{VK_RETURN});
}

TEST_F(GridKeyboardTest, SkipFixedCellsJumpsOverCellsTheApplicationCallsFixed) {
  // The event passes the row before the column. Column 2 counts as fixed in row 3 only, so the
  // keys jump between columns 1 and 3 there.
  grid->OnIsFixedCell = [](TObject*, int32_t ARow, int32_t ACol, bool& IsFixed) { IsFixed = ACol == 2 && ARow == 3; };
  MoveTo(1, 3);
  Press(VK_RIGHT);
  EXPECT_EQ(Current(), (TPoint{3, 3}));
  Press(VK_LEFT);
  EXPECT_EQ(Current(), (TPoint{1, 3}));
  EXPECT_EQ(keyDowns, (std::vector<WORD>{VK_RIGHT, VK_LEFT}));
}

TEST_F(GridKeyboardTest, ReadRightToLeftLeftAndRightGoTheWayTheColumnsAreShown) {
  MiddleEastScope hebrew;
  grid->SetBiDiMode(bdRightToLeft);
  MoveTo(1, 2);
  Press(VK_LEFT);
  EXPECT_EQ(Current(), (TPoint{2, 2}));
  Press(VK_RIGHT);
  EXPECT_EQ(Current(), (TPoint{1, 2}));
  // Skipping the cells the application calls fixed trades the keys as well.
  grid->OnIsFixedCell = [](TObject*, int32_t ARow, int32_t ACol, bool& IsFixed) { IsFixed = ACol == 2 && ARow == 3; };
  MoveTo(1, 3);
  Press(VK_LEFT);
  EXPECT_EQ(Current(), (TPoint{3, 3}));
  Press(VK_RIGHT);
  EXPECT_EQ(Current(), (TPoint{1, 3}));
  // The application is told the keys as they were pressed, although their directions are traded
  // inside the grid.
  EXPECT_EQ(keyDowns, (std::vector<WORD>{VK_LEFT, VK_RIGHT}));
}

TEST_F(GridKeyboardTest, SpaceOnACheckBoxCellReportsTheClick) {
  SetOption(goEditing, true);
  grid->AddCheckBox(1, 2, true, false);
  std::vector<TPoint> clicked;
  // Starts as the opposite of the expected state, so false can only come from the event.
  bool reported = true;
  grid->OnCheckBoxClick = [&](TObject*, int32_t ACol, int32_t ARow, bool State) {
    clicked.push_back(TPoint{ACol, ARow});
    reported = State;
  };
  MoveTo(1, 2);
  Press(VK_SPACE);
  EXPECT_EQ(clicked, (std::vector<TPoint>{TPoint{1, 2}}));
  EXPECT_FALSE(reported) << "the space toggled the box";
  EXPECT_FALSE(grid->IsChecked(1, 2));
  // Editing is allowed on this cell, yet Space goes to the box and opens no editor.
  EXPECT_FALSE(grid->EditMode());
}

TEST_F(GridKeyboardTest, BehindAHiddenColumnSpaceTogglesTheCheckBoxOfTheCurrentCell) {
  SetOption(goEditing, true);
  grid->AddCheckBox(1, 2, true, false);  // in the column that is hidden
  grid->AddCheckBox(2, 2, true, false);
  grid->HideColumn(1);
  std::vector<TPoint> clicked;
  bool reported = true;
  grid->OnCheckBoxClick = [&](TObject*, int32_t ACol, int32_t ARow, bool State) {
    clicked.push_back(TPoint{ACol, ARow});
    reported = State;
  };
  MoveTo(1, 2);  // real column 2
  Press(VK_SPACE);
  // The click names the column the box shows in, as a mouse click on it does.
  EXPECT_EQ(clicked, (std::vector<TPoint>{TPoint{1, 2}}));
  EXPECT_FALSE(reported);
  // IsChecked goes by real column: 2 is the box shown in column 1, and 1 is the hidden one. Both
  // began checked, so a toggle of the wrong box would show in either line.
  EXPECT_FALSE(grid->IsChecked(2, 2));
  EXPECT_TRUE(grid->IsChecked(1, 2)) << "the hidden column's box stays as it was";
}

TEST_F(GridKeyboardTest, BelowAHiddenRowSpaceOnACheckBoxMarksTheRowItChanged) {
  SetOption(goEditing, true);
  grid->ShowModified()->SetEnabled(true);
  grid->AddCheckBox(1, 3, true, false);
  // Hidden after the box was added, so the box of real row 3 is now shown in row 2.
  grid->HideRow(1);
  MoveTo(1, 2);  // real row 3
  Press(VK_SPACE);
  EXPECT_FALSE(grid->IsChecked(1, 2));
  EXPECT_TRUE(grid->RowModified(3)) << "the marks are kept by real row";
  // 2 is the row's displayed number; a mark here would mean that the displayed row had been used
  // in place of the real one.
  EXPECT_FALSE(grid->RowModified(2));
}

TEST_F(GridKeyboardTest, BehindAHiddenColumnEscapeRestoresTheEditedCellOnly) {
  SetOption(goEditing, true);
  grid->SetCells(1, 1, u"hidden");
  grid->SetCells(2, 1, u"start");
  grid->HideColumn(1);
  MoveTo(1, 1);  // real column 2
  Press(VK_F2);
  ASSERT_TRUE(grid->EditMode());
  Driver.TypeText(u"zz");
  Press(VK_ESCAPE);
  EXPECT_FALSE(grid->EditMode());
  // AllCells takes real columns and so reaches the hidden one too. Restoring by the displayed
  // column would have written "start" over "hidden".
  EXPECT_EQ(grid->AllCells(2, 1), u"start");
  EXPECT_EQ(grid->AllCells(1, 1), u"hidden");
}

TEST_F(GridKeyboardTest, TheSearchBarKeepsTheLastRowClear) {
  grid->SearchFooter()->SetVisible(true);
  Driver.RunUntilIdle();
  MoveTo(1, 5);
  // Scrolls as far down as the row count allows, with the last row current. Down then has nowhere
  // to go and must still be announced once.
  grid->SetTopRow(grid->RowCount() - grid->VisibleRowCount());
  keyDowns.clear();
  Press(VK_DOWN);
  EXPECT_EQ(grid->Row(), 5);
  EXPECT_EQ(keyDowns, std::vector<WORD>{VK_DOWN});
}

// On the last row under the search bar Left stops at the first data column,
// which in a grid of nodes without fixed columns is column 1.
TEST_F(GridKeyboardTest, UnderTheSearchBarLeftStopsAtTheFirstDataColumnOfTheLastRow) {
  // The second round goes on with the same grid and adds a node, which moves the first column the
  // cursor may reach from 0 to 1.
  for (const bool nodes : {false, true}) {
    SCOPED_TRACE(nodes);
    grid->SetFixedCols(0);
    if (nodes) grid->AddNode(1, 2);
    grid->SearchFooter()->SetVisible(true);
    Driver.RunUntilIdle();
    ASSERT_EQ(grid->FirstAdvanceCol(), nodes ? 1 : 0);
    MoveTo(grid->FirstAdvanceCol(), grid->RowCount() - 1);
    grid->SetTopRow(grid->RowCount() - grid->VisibleRowCount());
    keyDowns.clear();
    Press(VK_LEFT);
    // Neither the column nor the row may change: Left must not wrap or step into the node column.
    EXPECT_EQ(Current(), (TPoint{grid->FirstAdvanceCol(), grid->RowCount() - 1}));
    EXPECT_EQ(keyDowns, std::vector<WORD>{VK_LEFT});
  }
}

TEST_F(GridKeyboardTest, TabMovesToTheNextCellAndReportsTheSelection) {
  SetOption(goTabs, true);
  int32_t changes = 0;
  grid->OnSelectionChanged = [&](TObject*, int32_t, int32_t, int32_t, int32_t) { ++changes; };
  MoveTo(3, 1);
  Press(VK_TAB);
  EXPECT_EQ(Current(), (TPoint{1, 2}));
  // The handler was already set when MoveTo ran, so a total of 1 leaves room for the Tab's report
  // alone, although both column and row changed.
  EXPECT_EQ(changes, 1);
  Press(VK_TAB, TShiftState{ssShift});
  // Shift+Tab takes the same way back, from the first column of row 2 to the last column of row 1.
  EXPECT_EQ(Current(), (TPoint{3, 1}));
}

TEST_F(GridKeyboardTest, BehindAHiddenColumnTabSkipsTheMembersOfAMergedBlock) {
  grid->SetColCount(5);
  SetOption(goTabs, true);
  // After column 1 is hidden the block shows as columns 2 and 3. The first Tab goes from 1 to its
  // base at 2, and the second skips member 3 and goes on to column 1 of row 2.
  grid->MergeCells(3, 1, 2, 1);  // real columns 3 and 4
  grid->HideColumn(1);
  MoveTo(1, 1);  // real column 2
  Press(VK_TAB);
  EXPECT_EQ(Current(), (TPoint{2, 1}));
  Press(VK_TAB);
  EXPECT_EQ(Current(), (TPoint{1, 2}));
}

TEST_F(GridKeyboardTest, EscapeRestoresTheCellOfARunningEdit) {
  SetOption(goEditing, true);
  grid->SetCells(1, 1, u"start");
  MoveTo(1, 1);
  Press(VK_F2);
  // Without a running edit Escape would have nothing to restore and the last check would pass for
  // the wrong reason.
  ASSERT_TRUE(grid->EditMode());
  Driver.TypeText(u"zz");
  Press(VK_ESCAPE);
  EXPECT_FALSE(grid->EditMode());
  EXPECT_EQ(grid->Cells(1, 1), u"start");
}

}  // namespace
