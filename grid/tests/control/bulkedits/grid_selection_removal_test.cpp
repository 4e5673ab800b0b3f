// Removing and hiding rows and columns by the range or the disjunct
// selection, with hidden columns and hidden rows about.
#include <gtest/gtest.h>

#include <vector>

#include "grid/model/int_list.h"
#include "grid/options/mouse_actions.h"
#include "grid/tests/control/cells/grid_rows_fixture.h"

namespace {

// Fixture for removing and hiding by selection. Cell texts name the column and row they were built
// in, so after an operation DisplayedColumns and RowOrder tell which originals are left and in
// what order.
class SelectionRemovalTest : public GridRowsTest {
 protected:
  // The original column each displayed column holds, read from row 0.
  std::vector<int32_t> DisplayedColumns() {
    std::vector<int32_t> cols;
    for (int32_t d = 0; d < grid.ColCount(); ++d) {
      const String text = grid.Cells(grid.DisplToRealCol(d), 0);
      // Takes the digits between the first character and the r: with the r at index 3, the two
      // characters at 1 and 2 are the column number.
      cols.push_back(StrToInt(text.substr(1, text.find(u'r') - 1)));
    }
    return cols;
  }
  // Selects displayed columns (rows) by the range or by the disjunct flags.
  void SelectColumns(bool Disjunct, int32_t From, int32_t To) {
    // The mode stays on the grid after the call, so tests that loop over both ways of selecting
    // switch it off at the end of a round.
    grid.MouseActions()->SetDisjunctColSelect(Disjunct);
    if (Disjunct)
      for (int32_t c = From; c <= To; ++c) grid.SetColSelect(c, true);
    else
      grid.SetSelection(TGridRect{From, 1, To, 2});
  }
};

TEST_F(SelectionRemovalTest, RemoveUnSelectedColsKeepsExactlyTheSelectedColumnsBesideHiddenOnes) {
  for (bool disjunct : {false, true}) {
    // Both rounds use the same grid, so the column hidden in the first one is shown again before
    // the cells are built afresh.
    grid.UnHideColumnsAll();
    Build(7, 4);
    grid.HideColumn(2);
    SelectColumns(disjunct, 2, 3);  // columns 3 and 4
    // Column 1 is displayed but not selected, so it goes. Column 2 is not selected either, but
    // being hidden it is passed over and comes back below.
    grid.RemoveUnSelectedCols();
    EXPECT_EQ(DisplayedColumns(), (std::vector<int32_t>{0, 3, 4})) << disjunct;
    EXPECT_EQ(grid.NumHiddenColumns(), 1) << "a hidden column keeps its data";
    if (disjunct) {
      EXPECT_EQ(grid.ColSelectCount(), 0);
    }
    grid.UnHideColumnsAll();
    EXPECT_EQ(DisplayedColumns(), (std::vector<int32_t>{0, 2, 3, 4})) << disjunct;
    // Original column 3 now stands at real index 2, after 0 and 2, so its text is looked for
    // there.
    EXPECT_EQ(grid.Cells(2, 3), CellName(3, 3)) << "rows keep their texts";
    grid.MouseActions()->SetDisjunctColSelect(false);
  }
}

TEST_F(SelectionRemovalTest, RemoveSelectedColsRemovesTheSelectedDisplayedColumns) {
  for (bool disjunct : {false, true}) {
    grid.UnHideColumnsAll();
    Build(6, 3);
    grid.HideColumn(2);
    SelectColumns(disjunct, 1, 2);             // columns 1 and 3
    // Adds a selected column apart from the first two. Displayed column 4 is original 5, as hidden
    // column 2 is left out of the count, and 0 and 4 remain.
    if (disjunct) grid.SetColSelect(4, true);  // column 5
    grid.RemoveSelectedCols();
    EXPECT_EQ(DisplayedColumns(), disjunct ? (std::vector<int32_t>{0, 4}) : (std::vector<int32_t>{0, 4, 5}));
    EXPECT_EQ(grid.NumHiddenColumns(), 1);
    if (disjunct) {
      EXPECT_EQ(grid.ColSelectCount(), 0) << "the flags went with their columns";
    }
    grid.MouseActions()->SetDisjunctColSelect(false);
  }
}

TEST_F(SelectionRemovalTest, RemovingSelectedColsLeavesTheOtherColumnsFlagsOnTheirColumns) {
  Build(6, 3);
  grid.SetFixedRightCols(1);
  SelectColumns(true, 2, 2);
  grid.SetColSelect(5, true);  // the fixed right column
  // Just column 2 goes, since fixed right columns are not removed. Column 5 moves from index 5 to
  // 4, and both its flag and its entry in SelectedCols have to follow.
  grid.RemoveSelectedCols();
  EXPECT_EQ(DisplayedColumns(), (std::vector<int32_t>{0, 1, 3, 4, 5}));
  for (int32_t c = 0; c < 4; ++c) EXPECT_FALSE(grid.ColSelect(c)) << c;
  EXPECT_TRUE(grid.ColSelect(4)) << "the fixed right column's flag moved with it";
  EXPECT_EQ(grid.SelectedCols()->Count(), 1);
  EXPECT_TRUE(grid.SelectedCols()->HasValue(4));
  // The one flag left is on the fixed right column, so a second call finds nothing to remove.
  grid.RemoveSelectedCols();
  EXPECT_EQ(DisplayedColumns(), (std::vector<int32_t>{0, 1, 3, 4, 5})) << "no column was selected";
}

// The walks keep to the normal columns: fixed right columns are the grid's
// own, selected or not.
TEST_F(SelectionRemovalTest, RemovingColsBySelectionKeepsTheFixedRightColumns) {
  for (bool disjunct : {false, true}) {
    Build(6, 3);
    grid.SetFixedRightCols(1);
    SelectColumns(disjunct, 2, 3);
    grid.RemoveUnSelectedCols();
    EXPECT_EQ(DisplayedColumns(), (std::vector<int32_t>{0, 2, 3, 5})) << disjunct;
    EXPECT_EQ(grid.FixedRightCols(), 1);
    grid.MouseActions()->SetDisjunctColSelect(false);
  }
  Build(6, 3);
  grid.SetFixedRightCols(1);
  // Selects the last normal column together with the fixed right one; column 4 goes and column 5
  // stays.
  SelectColumns(true, 4, 5);
  grid.RemoveSelectedCols();
  EXPECT_EQ(DisplayedColumns(), (std::vector<int32_t>{0, 1, 2, 3, 5}));
}

TEST_F(SelectionRemovalTest, RemoveSelectedRowsByRangeAndByDisjunctSelection) {
  Build(3, 7);
  // The rectangle is given upside down, top 4 and bottom 2, and still has to stand for rows 2 to
  // 4.
  grid.SetSelection(TGridRect{1, 4, 2, 2});
  grid.RemoveSelectedRows();
  EXPECT_EQ(RowOrder(), (std::vector<int32_t>{0, 1, 5, 6}));

  Build(3, 7);
  grid.MouseActions()->SetDisjunctRowSelect(true);
  grid.SetRowSelect(1, true);
  grid.SetRowSelect(3, true);
  grid.SetRowSelect(6, true);
  grid.RemoveSelectedRows();
  EXPECT_EQ(RowOrder(), (std::vector<int32_t>{0, 2, 4, 5}));
  EXPECT_EQ(grid.RowSelectCount(), 0);
}

TEST_F(SelectionRemovalTest, PersistentSelectionIsReadByRealRowPastHiddenRows) {
  Build(3, 7);
  grid.MouseActions()->SetDisjunctRowSelect(true);
  grid.MouseActions()->SetRowSelectPersistent(true);
  grid.SetRowSelect(4, true);  // real row 4
  // Hiding row 2 moves real row 4 up to displayed row 3. Reading the flag by displayed position
  // would remove row 5 instead of row 4.
  grid.HideRow(2);
  grid.RemoveSelectedRows();
  grid.UnHideRowsAll();
  EXPECT_EQ(RowOrder(), (std::vector<int32_t>{0, 1, 2, 3, 5, 6}));
}

TEST_F(SelectionRemovalTest, RemoveUnSelectedRowsKeepsTheSelectedOnes) {
  Build(3, 7);
  grid.MouseActions()->SetDisjunctRowSelect(true);
  grid.SetRowSelect(2, true);
  grid.SetRowSelect(5, true);
  grid.RemoveUnSelectedRows();
  EXPECT_EQ(RowOrder(), (std::vector<int32_t>{0, 2, 5}));
  EXPECT_EQ(grid.RowSelectCount(), 0);

  Build(3, 7);
  // Disjunct selection is still on from the first half. With persistent selection added, the flags
  // are not cleared after the removal but stay with rows 3 and 4, now at 1 and 2.
  grid.MouseActions()->SetRowSelectPersistent(true);
  grid.SetRowSelect(3, true);
  grid.SetRowSelect(4, true);
  grid.RemoveUnSelectedRows();
  EXPECT_EQ(RowOrder(), (std::vector<int32_t>{0, 3, 4}));
  EXPECT_TRUE(grid.RowSelect(1) && grid.RowSelect(2)) << "the rows left are selected";
}

TEST_F(SelectionRemovalTest, HidingBySelectionHidesTheRowsAndShowingBringsThemBackInOrder) {
  Build(3, 6);
  grid.SetSelection(TGridRect{1, 2, 2, 3});
  grid.HideSelectedRows();
  EXPECT_EQ(RowOrder(), (std::vector<int32_t>{0, 1, 4, 5}));
  EXPECT_TRUE(grid.IsHiddenRow(2) && grid.IsHiddenRow(3));
  grid.UnHideRowsAll();
  EXPECT_EQ(RowOrder(), (std::vector<int32_t>{0, 1, 2, 3, 4, 5}));

  grid.MouseActions()->SetDisjunctRowSelect(true);
  grid.SetRowSelect(2, true);
  grid.SetRowSelect(4, true);
  grid.HideUnSelectedRows();
  EXPECT_EQ(RowOrder(), (std::vector<int32_t>{0, 2, 4}));
  // Rows 1, 3 and 5 are hidden. Row 0 is not selected either, but as the fixed row it stays shown.
  EXPECT_EQ(grid.NumHiddenRows(), 3);
  grid.UnHideRowsAll();
  EXPECT_EQ(RowOrder(), (std::vector<int32_t>{0, 1, 2, 3, 4, 5}));
}

// Fixed footer rows belong to the grid, not to its data: hiding by the
// selection leaves them shown, selected or not.
TEST_F(SelectionRemovalTest, HidingBySelectionLeavesTheFooterRowsShown) {
  Build(3, 6);
  grid.SetFixedFooters(1);
  grid.MouseActions()->SetDisjunctRowSelect(true);
  grid.SetRowSelect(2, true);
  grid.SetRowSelect(5, true);  // the footer row
  grid.HideSelectedRows();
  EXPECT_EQ(RowOrder(), (std::vector<int32_t>{0, 1, 3, 4, 5}));
  grid.UnHideRowsAll();
  // Showing the rows again leaves the selection to be cleared by hand: the second half needs the
  // footer row unselected, to prove that it stays shown in that case too.
  grid.ClearRowSelect();
  grid.SetRowSelect(2, true);
  grid.HideUnSelectedRows();
  EXPECT_EQ(RowOrder(), (std::vector<int32_t>{0, 2, 5}));
}

}  // namespace
