// The selection test of every move of the current cell: the footer row is
// never current, a merged member gives way to its base cell, the changing
// events can veto a move, goEditing follows the cell's editability and
// OnRowUpdate reports each change of row once.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "grid/control/core/grid_control.h"
#include "grid/model/cell_properties.h"
#include "grid/model/int_list.h"
#include "grid/options/control_look.h"
#include "grid/options/floating_footer.h"
#include "grid/options/navigation.h"
#include "grid/tests/control/painting/pending_repaint.h"
#include "platform/tests/ui/control_test_support.h"

namespace {

// Each test builds a shown grid of five columns by six rows, whose current cell starts at column
// 1, row 1, and moves that cell through SetRow, SetCol, MoveCurrentCell or the changing events. It
// then reads back where the cell ended and what the move changed: the options, the text cache, the
// pending repaints or the recorded events. Cell arguments put the column first, while the row and
// column events put rows before columns. Where a column is hidden, moves take displayed columns
// and stored cells keep their real ones.
class GridCellSelectionTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    grid = Add<TRevUvarorEvur>({0, 0, 380, 260});
    grid->SetColCount(5);
    grid->SetRowCount(6);
    ShowForm();
  }
  void SetOption(TGridOption option, bool on) {
    // The set is copied, changed in one member and assigned whole, so the options a test has
    // already set survive.
    TGridOptions options = grid->Options();
    if (on)
      options.Include(option);
    else
      options.Exclude(option);
    grid->SetOptions(options);
  }
  TRevUvarorEvur* grid = nullptr;
};

TEST_F(GridCellSelectionTest, TheFixedFooterRowNeverBecomesCurrent) {
  grid->FloatingFooter()->SetFooterStyle(fsFixedLastRow);
  grid->FloatingFooter()->SetVisible(true);
  // Row 4 is taken first so that the refused move to row 5, the last of six and so the footer,
  // shows as staying on 4.
  grid->SetRow(4);
  grid->SetRow(5);
  EXPECT_EQ(grid->Row(), 4);
  grid->SetRow(2);
  EXPECT_EQ(grid->Row(), 2);
}

TEST_F(GridCellSelectionTest, TheNewRowIsScrolledClearOfTheFooter) {
  grid->SetRowCount(40);
  grid->FloatingFooter()->SetFooterStyle(fsFixedLastRow);
  grid->FloatingFooter()->SetHeight(60);
  grid->FloatingFooter()->SetVisible(true);
  // A cell may reach two pixels into the footer: with height 60 the limit is the client height
  // less 58.
  const int32_t footerTop = grid->ClientHeight() - grid->FloatingFooter()->Height() + 2;
  for (int32_t row = 2; row < 38; ++row) {
    SCOPED_TRACE(row);
    grid->SetRow(row);
    ASSERT_EQ(grid->Row(), row);
    EXPECT_LE(grid->CellRect(1, row).Bottom, footerTop);
    // The upper limit alone would also pass a row scrolled off above the top; a positive bottom
    // rules that out.
    EXPECT_GT(grid->CellRect(1, row).Bottom, 0);
  }
}

TEST_F(GridCellSelectionTest, AMemberOfAMergedBlockSelectsItsBaseCell) {
  SetOption(goRangeSelect, false);
  grid->MergeCells(2, 2, 2, 2);
  // Column 1 lies outside the block of columns 2 to 3 and rows 2 to 3, so only the next move lands
  // on a member, (3, 3).
  grid->SetRow(3);
  grid->SetCol(3);
  EXPECT_EQ(grid->Col(), 2);
  EXPECT_EQ(grid->Row(), 2);
  // With range selection the member itself may become current.
  SetOption(goRangeSelect, true);
  // Stepping out to column 4 makes the return to column 3 a real move onto a member, (3, 2).
  grid->SetCol(4);
  grid->SetCol(3);
  EXPECT_EQ(grid->Col(), 3);
}

TEST_F(GridCellSelectionTest, BehindAHiddenColumnMergedBlocksAndTheCacheUseTheRealColumns) {
  SetOption(goRangeSelect, false);
  grid->SetCells(1, 3, u"hidden");
  grid->SetCells(3, 3, u"kept");
  grid->MergeCells(3, 2, 2, 1);  // real columns 3 and 4
  // From here displayed column 1 is real column 2, and the block shows at displayed columns 2 and
  // 3.
  grid->HideColumn(1);
  grid->SetRow(2);
  grid->SetCol(3);  // real column 4, a member of the block
  EXPECT_EQ(grid->Col(), 2);
  EXPECT_EQ(grid->Row(), 2);
  // Displayed column 2 is real column 3, which holds "kept"; real column 2 was given no text, so
  // an untranslated read would fail.
  grid->SetRow(3);
  EXPECT_EQ(grid->CellCache(), u"kept");
  EXPECT_EQ(grid->EditText(), u"kept");
}

TEST_F(GridCellSelectionTest, BehindAHiddenColumnAMergedMembersPermanentComboIsAskedByItsRealColumn) {
  SetOption(goRangeSelect, false);
  SetOption(goEditing, true);
  grid->ControlLook()->SetDropDownAlwaysVisible(true);
  grid->OnGetEditorType = [](TObject*, int32_t, int32_t, TEditorType& AEditor) { AEditor = edComboList; };
  grid->MergeCells(2, 2, 2, 1);  // real columns 2 and 3
  grid->HideColumn(1);
  grid->SetRow(2);
  std::vector<int32_t> asked;
  // Set after the row move, so only the column move is recorded. The base cell's real column 2
  // would be answered with false, and no edit would open.
  grid->OnHasComboBox = [&asked](TObject*, int32_t ACol, int32_t ARow, bool& HasComboBox) {
    asked.push_back(ACol);
    HasComboBox = ACol == 3 && ARow == 2;
  };
  grid->SetCol(2);  // real column 3, a member of the block
  EXPECT_EQ(grid->Col(), 1);
  EXPECT_EQ(asked, (std::vector<int32_t>{3}));
  EXPECT_TRUE(grid->EditMode());
}

TEST_F(GridCellSelectionTest, ADisabledRowIsSkippedOnlyWithSkipDisabledRows) {
  // Rows 0..3 listed; row 3 disabled; rows past the list are enabled.
  for (int32_t flag : {0, 0, 0, 1}) grid->EnabledRows()->Add(flag);
  struct Case {
    bool skip;
    int32_t target, expectedRow;
  };
  // From row 1, skipping refuses row 3 and stays on 1 but accepts row 4, which has no flag;
  // without skipping row 3 is taken.
  for (const Case& c : {Case{true, 3, 1}, Case{true, 4, 4}, Case{false, 3, 3}}) {
    SCOPED_TRACE(testing::Message() << c.skip << " " << c.target);
    grid->Navigation()->SetSkipDisabledRows(c.skip);
    grid->SetRow(1);
    grid->SetRow(c.target);
    EXPECT_EQ(grid->Row(), c.expectedRow);
  }
}

TEST_F(GridCellSelectionTest, ARowChangingVetoKeepsTheRowExceptInRowSelectMode) {
  grid->OnRowChanging = [](TObject*, int32_t, int32_t, bool& Allow) { Allow = false; };
  struct Case {
    bool rowSelect;
    int32_t expectedRow;
  };
  // The vetoed case runs first and leaves row 1 current, so the second case also starts there.
  for (const Case& c : {Case{false, 1}, Case{true, 3}}) {
    SCOPED_TRACE(c.rowSelect);
    SetOption(goRowSelect, c.rowSelect);
    grid->SetRow(3);
    EXPECT_EQ(grid->Row(), c.expectedRow);
  }
}

TEST_F(GridCellSelectionTest, TheChangingEventsShareOneAllow) {
  std::vector<int> fired;
  grid->OnRowChanging = [&](TObject*, int32_t, int32_t, bool& Allow) {
    fired.push_back(1);
    Allow = false;
  };
  // The sign records the Allow each later handler receives: negative means the row handler's veto
  // has already reached it.
  grid->OnColChanging = [&](TObject*, int32_t, int32_t, bool& Allow) { fired.push_back(Allow ? 2 : -2); };
  grid->OnCellChanging = [&](TObject*, int32_t OldRow, int32_t OldCol, int32_t NewRow, int32_t NewCol, bool& Allow) {
    fired.push_back(Allow ? 3 : -3);
    EXPECT_EQ(std::make_pair(OldRow, OldCol), std::make_pair(1, 1));
    EXPECT_EQ(std::make_pair(NewRow, NewCol), std::make_pair(2, 3));
  };
  bool allow = true;
  // The column comes first here, so (3, 2) arrives in the cell event as new row 2, new column 3.
  grid->DoCellChanging(3, 2, allow);
  EXPECT_FALSE(allow);
  EXPECT_EQ(fired, (std::vector<int>{1, -2, -3}));
}

TEST_F(GridCellSelectionTest, GoEditingFollowsReadOnlyAndEditableCells) {
  SetOption(goEditing, true);
  grid->CellProperties(2, 1)->SetReadOnly(true);
  grid->SetCol(2);
  EXPECT_FALSE(grid->Options().Contains(goEditing));
  EXPECT_TRUE(grid->EditDisable());
  grid->SetCol(3);
  EXPECT_TRUE(grid->Options().Contains(goEditing));
  EXPECT_FALSE(grid->EditDisable());
  // A second visit shows that the option is switched off again after having been restored on
  // column 3.
  grid->SetCol(2);
  EXPECT_FALSE(grid->Options().Contains(goEditing));
}

TEST_F(GridCellSelectionTest, WithActiveCellShowAMoveRepaintsTheHeaderMarksThatExist) {
  struct Case {
    int32_t fixedCols, fixedRows;
  };
  for (const Case& c : {Case{1, 1}, Case{0, 1}, Case{1, 0}}) {
    SCOPED_TRACE(std::to_string(c.fixedCols) + std::to_string(c.fixedRows));
    grid->SetFixedCols(c.fixedCols);
    grid->SetFixedRows(c.fixedRows);
    grid->SetActiveCellShow(true);
    grid->MoveCurrentCell(2, 2);
    // Draining the first move's repaints leaves only those of the second to be checked.
    Driver.RunUntilIdle();
    grid->MoveCurrentCell(3, 3);
    // The marks of the cell left behind are taken off, where they are shown.
    if (c.fixedRows > 0) EXPECT_TRUE(RepaintCovers(grid, 2, c.fixedRows - 1));
    // Without fixed columns the index would be -1. With one, leaving cell (2, 2) must repaint
    // header cell (0, 2).
    if (c.fixedCols > 0) EXPECT_TRUE(RepaintCovers(grid, c.fixedCols - 1, 2));
    Driver.RunUntilIdle();
  }
}

TEST_F(GridCellSelectionTest, OnRowUpdateFiresOncePerChangeOfRow) {
  std::vector<std::pair<int32_t, int32_t>> updates;
  grid->OnRowUpdate = [&](TObject*, int32_t OldRow, int32_t NewRow) { updates.emplace_back(OldRow, NewRow); };
  grid->SetCol(2);
  grid->SetRow(3);
  grid->SetCol(3);
  grid->SetRow(2);
  // The two column moves add no entry, and each old row equals the new row of the entry before.
  EXPECT_EQ(updates, (std::vector<std::pair<int32_t, int32_t>>{{1, 3}, {3, 2}}));
}

TEST_F(GridCellSelectionTest, AMoveCachesTheNewCellsTextForACancel) {
  grid->SetCells(2, 3, u"kept");
  grid->SetRow(3);
  grid->SetCol(2);
  EXPECT_EQ(grid->CellCache(), u"kept");
  // Writing the current cell directly leaves the cache as the move filled it, so the restore has
  // the earlier text to put back.
  grid->SetCells(2, 3, u"typed");
  grid->RestoreCellCache();
  EXPECT_EQ(grid->Cells(2, 3), u"kept");
}

}  // namespace
