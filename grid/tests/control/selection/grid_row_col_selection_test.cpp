// The disjunct row and column selections: growth on demand, the events and
// their veto, the range errors, and the counts and queries that fall back to
// the range selection.
#include <gtest/gtest.h>

#include <vector>

#include "grid/control/core/grid_error.h"
#include "grid/model/int_list.h"
#include "grid/options/mouse_actions.h"
#include "grid/tests/control/cells/grid_rows_fixture.h"

namespace {

// Selects rows and columns one by one or as a range and checks the flags, the ordered list of
// selected rows, the events and the counts against each other. This fixture gives its tests 4
// columns and 10 rows, numbered from 0, with the disjunct row mode on. SelectedRowList reads the
// selection through SelectedRowCount and SelectedRow, so it shows the order as well as the
// members. The tests on GridRowsTest build their own grid and start without a disjunct mode, where
// the same queries are answered from the range selection.
class DisjunctRowSelectTest : public GridRowsTest {
 protected:
  void SetUp() override {
    Build(4, 10);
    grid.MouseActions()->SetDisjunctRowSelect(true);
  }
  std::vector<int32_t> SelectedRowList() {
    std::vector<int32_t> rows;
    for (int32_t i = 0; i < grid.SelectedRowCount(); ++i) rows.push_back(grid.SelectedRow(i));
    return rows;
  }
};

// The flag list is only as long as the highest row touched needs. Writing row 1 makes 2 entries, 0
// and 1, and reading row 5 makes 6, so even a query changes RowSelectFlagCount.
TEST_F(DisjunctRowSelectTest, ReadingBeyondTheFlagListGrowsItWithUnselectedRows) {
  grid.SetRowSelect(1, true);
  ASSERT_EQ(grid.RowSelectFlagCount(), 2);
  EXPECT_FALSE(grid.RowSelect(5));
  EXPECT_EQ(grid.RowSelectFlagCount(), 6);
  EXPECT_TRUE(grid.RowSelect(1));
  EXPECT_EQ(grid.RowSelectFlagCount(), 6) << "a read inside the list never shrinks it";
}

// The asking event comes only when the state would change, so the second call skips it. The
// reporting event follows both calls, and a handler must expect it for a row that was selected
// already.
TEST_F(DisjunctRowSelectTest, SelectingTwiceAsksOnceReportsTwiceAndListsTheRowOnce) {
  int32_t asked = 0, reported = 0;
  bool askedState = false;
  grid.OnRowDisjunctSelect = [&](TObject*, int32_t, bool state, bool&) {
    ++asked;
    askedState = state;
  };
  grid.OnRowDisjunctSelected = [&](TObject*, int32_t) { ++reported; };
  grid.SetRowSelect(3, true);
  grid.SetRowSelect(3, true);
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(askedState);
  EXPECT_EQ(reported, 2);
  EXPECT_EQ(SelectedRowList(), (std::vector<int32_t>{3}));
  EXPECT_TRUE(grid.RowSelect(3));
}

// Clearing the by-reference allow argument stops the whole change: the flag, the entry in the list
// and the reporting event.
TEST_F(DisjunctRowSelectTest, AVetoKeepsTheRowUnselectedAndReportsNothing) {
  int32_t reported = 0;
  grid.OnRowDisjunctSelect = [](TObject*, int32_t, bool, bool& allow) { allow = false; };
  grid.OnRowDisjunctSelected = [&](TObject*, int32_t) { ++reported; };
  grid.SetRowSelect(4, true);
  EXPECT_FALSE(grid.RowSelect(4));
  EXPECT_EQ(grid.SelectedRowCount(), 0);
  EXPECT_EQ(reported, 0);
}

// Both ends are tried, -1 and 10, the first index past rows 0 to 9. A refused read names the row
// in its message, a refused write does not.
TEST_F(DisjunctRowSelectTest, RowsOutOfRangeRaiseTheGridErrorWithTheirTexts) {
  struct Case {
    int32_t row;
    bool write;
    const char16_t* message;
  };
  const Case cases[] = {
      {-1, false, u"Invalid row -1 accessed"},
      {10, false, u"Invalid row 10 accessed"},
      {-1, true, u"Invalid row accessed"},
      {10, true, u"Invalid row accessed"},
  };
  for (const Case& c : cases) {
    try {
      if (c.write)
        grid.SetRowSelect(c.row, true);
      else
        grid.RowSelect(c.row);
      // This is reached only when the call above did not raise.
      ADD_FAILURE() << "row " << c.row << " was accepted";
    } catch (const EDazGridError& e) {
      EXPECT_EQ(e.Message(), c.message);
    }
  }
  EXPECT_EQ(grid.RowSelectFlagCount(), 0) << "a refused row does not grow the list";
  // Columns are checked in the same way even though only the row mode is on; 4 is the first index
  // past columns 0 to 3.
  EXPECT_THROW(grid.ColSelect(4), EDazGridError);
  EXPECT_THROW(grid.SetColSelect(-1, true), EDazGridError);
}

// With every normal row filtered out the fixed rows are the whole grid and
// a row written past the rows the grid holds raises nothing: it is not
// stored either, so a wild index does not grow the flag list to its size.
TEST_F(DisjunctRowSelectTest, ARowPastTheGridIsNotStoredWhileOnlyFixedRowsShow) {
  grid.SetFixedRowAlways(true);
  grid.OnCustomFilter = [](TObject*, int32_t, bool& AcceptRow) { AcceptRow = false; };
  grid.SetFilterActive(true);
  // The rest of the test depends on this state, in which the filter has left nothing but the fixed
  // rows.
  ASSERT_EQ(grid.RowCount(), grid.FixedRows());
  int32_t asked = 0;
  grid.OnRowDisjunctSelect = [&asked](TObject*, int32_t, bool, bool&) { ++asked; };
  // Row 10 is the first one the grid does not hold, and INT32_MAX would overflow if one were added
  // to it to size the list.
  for (const int32_t row : {10, INT32_MAX}) EXPECT_NO_THROW(grid.SetRowSelect(row, true)) << row;
  EXPECT_EQ(grid.RowSelectFlagCount(), 0);
  EXPECT_EQ(grid.SelectedRowCount(), 0);
  EXPECT_EQ(asked, 0);
  // The limit is the number of rows the grid holds, not the number it shows: row 9 is filtered out
  // and is still stored.
  grid.SetRowSelect(9, true);  // a hidden row the grid still holds
  EXPECT_EQ(grid.SelectedRowCount(), 1);
}

// SelectRows and UnSelectRows take a first row and a count, so 6, 2 means rows 6 and 7. New rows
// go to the end of the list whatever their number, and removing one closes the gap without
// reordering the others.
TEST_F(DisjunctRowSelectTest, SelectedRowsKeepTheirOrderAndUnselectingRemovesThem) {
  grid.SelectRows(6, 2);
  grid.SetRowSelect(2, true);
  EXPECT_EQ(SelectedRowList(), (std::vector<int32_t>{6, 7, 2}));
  // Three rows are listed, at positions 0 to 2; a position past the last one gives -1 instead of
  // raising.
  EXPECT_EQ(grid.SelectedRow(3), -1);
  EXPECT_EQ(grid.RowSelectCount(), 3);
  grid.UnSelectRows(6, 1);
  EXPECT_EQ(SelectedRowList(), (std::vector<int32_t>{7, 2}));
  grid.SelectRows(8, 5);  // cut at the last row
  EXPECT_EQ(SelectedRowList(), (std::vector<int32_t>{7, 2, 8, 9}));
  grid.ClearRowSelect();
  EXPECT_EQ(grid.SelectedRowCount(), 0);
  EXPECT_EQ(grid.RowSelectCount(), 0);
}

TEST_F(DisjunctRowSelectTest, RowsFollowInsertedAndRemovedRows) {
  grid.SetRowSelect(3, true);
  grid.SetRowSelect(6, true);
  // Two rows inserted at row 2 move the selected rows 3 and 6 to 5 and 8.
  grid.InsertRows(2, 2);
  EXPECT_TRUE(grid.RowSelect(5));
  EXPECT_TRUE(grid.RowSelect(8));
  EXPECT_FALSE(grid.RowSelect(3));
  // Removing row 5 drops its selection with it, and row 8 moves up to 7.
  grid.RemoveRows(5, 1);
  EXPECT_EQ(SelectedRowList(), (std::vector<int32_t>{7}));
  EXPECT_TRUE(grid.RowSelect(7));
  EXPECT_FALSE(grid.RowSelect(5));
}

// A change made through either pair of methods is seen by the other, so a row checked by its box
// can be unselected through RowSelect and the reverse.
TEST_F(DisjunctRowSelectTest, RowCheckBoxesAndTheRowSelectionAreOneSelection) {
  grid.SetRowCheckSelected(3, true);
  EXPECT_TRUE(grid.RowSelect(3));
  grid.SetRowSelect(5, true);
  EXPECT_TRUE(grid.RowCheckSelected(5));
  grid.SetRowCheckSelected(3, false);
  EXPECT_FALSE(grid.RowSelect(3));
  EXPECT_EQ(SelectedRowList(), (std::vector<int32_t>{5}));
}

// Rows 4 and 5 of the range are added behind row 1, which was selected separately. Only Force also
// unselects rows outside the range, and here that removes row 1.
TEST_F(DisjunctRowSelectTest, SyncCopiesTheRangeSelection) {
  grid.SetRowSelect(1, true);
  grid.SetSelection(TGridRect{1, 4, 2, 5});
  grid.SyncRowSelect(false);
  EXPECT_EQ(SelectedRowList(), (std::vector<int32_t>{1, 4, 5})) << "without Force rows outside stay";
  grid.SyncRowSelect(true);
  EXPECT_EQ(SelectedRowList(), (std::vector<int32_t>{4, 5}));
}

// SelectRows and IsSelected take displayed rows, while the list holds real ones. Showing row 2
// again moves real row 3 from displayed row 2 to 3, and the selection moves with it without being
// written again.
TEST_F(DisjunctRowSelectTest, PersistentSelectionIsKeptByRealRow) {
  grid.MouseActions()->SetRowSelectPersistent(true);
  grid.HideRow(2);
  grid.SelectRows(2, 1);  // displayed row 2 is real row 3
  EXPECT_EQ(SelectedRowList(), (std::vector<int32_t>{3}));
  EXPECT_TRUE(grid.IsSelected(1, 2));
  grid.UnHideRow(2);
  EXPECT_TRUE(grid.IsSelected(1, 3));
  EXPECT_FALSE(grid.IsSelected(1, 2));
}

TEST_F(GridRowsTest, RangeSelectionAnswersRowQueriesFromTop) {
  Build(4, 10);
  grid.SetSelection(TGridRect{1, 7, 2, 4});  // from row 7 up to row 4
  // The rows are counted from the smaller number whichever way the range was drawn: positions 0 to
  // 3 are rows 4 to 7, and position 4 is past the end.
  EXPECT_EQ(grid.SelectedRow(0), 4);
  EXPECT_EQ(grid.SelectedRow(3), 7);
  EXPECT_EQ(grid.SelectedRow(4), -1);
  EXPECT_EQ(grid.SelectedRowCount(), 4);
  EXPECT_EQ(grid.RowSelectCount(), 4);
  EXPECT_TRUE(grid.RowSelect(5));
  EXPECT_FALSE(grid.RowSelect(8));
  EXPECT_EQ(grid.SelectedColCount(), 2);
  EXPECT_EQ(grid.ColSelectCount(), 2);
}

// Rows and columns asked for before the first or far past the last are not
// the grid's: the range selection takes the ones it has, and a selected row
// asked for by a wild index is none.
TEST_F(GridRowsTest, RangesReachingOutsideTheGridSelectOnlyItsRowsAndColumns) {
  Build(4, 10);
  // Rows -5 to 4 are asked for and 0 to 4 are taken. A row range covers the normal columns only,
  // here 1 to 3.
  grid.SelectRows(-5, 10);
  EXPECT_EQ(grid.Selection(), (TGridRect{1, 0, 3, 4}));
  grid.SelectCols(-3, 5);
  EXPECT_EQ(grid.Selection(), (TGridRect{0, 1, 1, 9}));
  // The first row plus this count does not fit in 32 bits; the range must still end at the last
  // row, 9.
  grid.SelectRows(2, INT32_MAX);
  EXPECT_EQ(grid.Selection(), (TGridRect{1, 2, 3, 9}));
  // Rows -10 to -8 and the same columns lie wholly outside the grid, so both calls leave the
  // selection as it was.
  grid.SelectRows(-10, 3);
  grid.SelectCols(-10, 3);
  EXPECT_EQ(grid.Selection(), (TGridRect{1, 2, 3, 9}));
  grid.SetSelection(TGridRect{1, 4, 1, 7});
  // Added to the top row 4, this position would overflow; it must give -1 and not wrap around to
  // some row.
  EXPECT_EQ(grid.SelectedRow(INT32_MAX), -1);
  EXPECT_EQ(grid.SelectedRow(-1), -1);
}

// MergeCells takes the column and row of the first cell, then the width and height: columns 1 to
// 3, rows 2 to 3. Selecting only the first cell counts the whole merged area, 3 by 2, and a range
// from column 0 that ends on it counts columns 0 to 3, which is 4.
TEST_F(GridRowsTest, ASelectionInsideOneMergedCellCountsItsColumnsAndRows) {
  Build(6, 8);
  grid.MergeCells(1, 2, 3, 2);
  grid.SetSelection(TGridRect{1, 2, 1, 2});
  EXPECT_EQ(grid.SelectedColCount(), 3);
  EXPECT_EQ(grid.SelectedRowCount(), 2);
  grid.SetSelection(TGridRect{0, 2, 1, 2});  // ends on the merged cell
  EXPECT_EQ(grid.SelectedColCount(), 4);
}

TEST_F(GridRowsTest, AMergedCellRightOfAHiddenColumnIsFoundAtItsRealColumn) {
  Build(6, 8);
  grid.MergeCells(2, 2, 2, 3);  // real columns 2 and 3, rows 2 to 4
  grid.HideColumn(1);           // real column 2 now shows as column 1
  // The selection uses displayed column 1, but the merge is kept at real column 2. Looking it up
  // by the displayed number would miss it and count a single column.
  grid.SetSelection(TGridRect{1, 2, 1, 2});
  EXPECT_EQ(grid.SelectedColCount(), 2);
  EXPECT_EQ(grid.SelectedRowCount(), 3);
  grid.SetSelection(TGridRect{0, 3, 1, 3});  // ends on the merged cell
  EXPECT_EQ(grid.SelectedColCount(), 3);
  grid.SetSelection(TGridRect{1, 1, 1, 3});  // ends on the merged cell's rows
  EXPECT_EQ(grid.SelectedRowCount(), 5);
}

TEST_F(GridRowsTest, DisjunctColumnsGrowOnDemandAndCount) {
  Build(6, 4);
  grid.MouseActions()->SetDisjunctColSelect(true);
  // As with rows, a mere read extends the flags: column 4 needs the entries 0 to 4, which makes 5.
  EXPECT_FALSE(grid.ColSelect(4));
  EXPECT_EQ(grid.ColSelectFlagCount(), 5);
  // Columns 2 to 11 are asked for and the selection stops at the last one, 5.
  grid.SelectCols(2, 10);
  EXPECT_EQ(grid.ColSelectCount(), 4) << "columns 2 to 5";
  EXPECT_EQ(grid.SelectedColCount(), 4);
  grid.UnSelectCols(3, 1);
  EXPECT_FALSE(grid.ColSelect(3));
  EXPECT_TRUE(grid.IsSelected(2, 1));
  EXPECT_FALSE(grid.IsSelected(3, 1));
  EXPECT_TRUE(grid.SelectedCols()->HasValue(2)) << "the painter reads the same columns";
  grid.ClearColSelect();
  EXPECT_EQ(grid.ColSelectCount(), 0);
  EXPECT_EQ(grid.SelectedCols()->Count(), 0);
}

// Without a disjunct mode each call replaces the range, so the column call does not keep rows 3
// and 4. Both leave the fixed cells out: rows span columns 1 to 4, columns span rows 1 to 7.
TEST_F(GridRowsTest, SelectingRowsAndColumnsWithoutDisjunctModesSetsTheRange) {
  Build(5, 8);
  grid.SelectRows(3, 2);
  EXPECT_EQ(grid.Selection(), (TGridRect{1, 3, 4, 4}));
  grid.SelectCols(2, 1);
  EXPECT_EQ(grid.Selection(), (TGridRect{2, 1, 2, 7}));
}

}  // namespace
