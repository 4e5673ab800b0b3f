// Sorting by releases on header cells: when a release sorts, flipping and
// undoing by repeated clicks, and building the list of sort columns.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "grid/model/int_list.h"
#include "grid/model/sort_index_list.h"
#include "grid/options/control_look.h"
#include "grid/tests/control/sorting/sort_fixture.h"
#include "platform/rtl/clock.h"
#include "platform/rtl/string_utils.h"

namespace {

using HeaderTexts = std::vector<String>;

// Column 1 starts as b, c, a and column 2 as 3, 2, 1. Sorting by column 1 leaves a, b, c in column
// 1, while sorting by column 2 leaves a, c, b there, so column 1 alone shows which sort ran, if
// one did.
class GridHeaderSortTest : public GridSortTest {
 protected:
  void SetUp() override {
    grid.SortSettings()->SetShow(true);
    Fill(1, {u"b", u"c", u"a"});
    for (int32_t r = 1; r <= 3; ++r) grid.SetCells(2, r, IntToStr(4 - r));
  }
  // A release in the middle of a cell (pressed in the same row unless said).
  THeaderRelease ReleaseOn(int32_t col, int32_t row, TShiftState shift = {}) {
    // The point lies 8 pixels left of the cell's centre, which keeps it off the right border and
    // the buttons that the tests below aim at. Tests for those places overwrite X, and tests for a
    // press elsewhere overwrite DownRow.
    const TRect cell = grid.CellRect(col, row);
    return THeaderRelease{(cell.Left + cell.Right) / 2 - 8, (cell.Top + cell.Bottom) / 2, row, shift};
  }
};

TEST_F(GridHeaderSortTest, AClickSortsByTheColumnAndTellsTheApplication) {
  std::vector<int32_t> clicked;
  grid.OnClickSort = [&](TObject*, int32_t ACol) { clicked.push_back(ACol); };
  EXPECT_TRUE(grid.HeaderClickSort(ReleaseOn(1, 0)));
  EXPECT_EQ(Column(1), (HeaderTexts{u"a", u"b", u"c"}));
  EXPECT_EQ(grid.SortSettings()->Column(), 1);
  EXPECT_EQ(clicked, std::vector<int32_t>{1});
}

TEST_F(GridHeaderSortTest, AutoColumnMergeMergesTheRunsAgainInTheSortedOrder) {
  Fill(1, {u"b", u"b", u"a", u"c"});
  grid.MergedColumns()->Add(1);
  // A y span of 1 means that one further row is merged into the cell, here the two b rows 1 and 2.
  ASSERT_EQ(grid.CellSpan(1, 1).y, 1);
  grid.SortSettings()->SetAutoColumnMerge(true);
  EXPECT_TRUE(grid.HeaderClickSort(ReleaseOn(1, 0)));
  EXPECT_EQ(Column(1), (HeaderTexts{u"a", u"b", u"b", u"c"}));
  EXPECT_FALSE(grid.IsMergedCell(1, 1));
  EXPECT_EQ(grid.CellSpan(1, 2).y, 1) << "the two b rows are merged where they are now";
  // The count shows that the old merge at row 1 is gone and was not just joined by the new one: a
  // is in row 1, and the b rows are now rows 2 and 3.
  EXPECT_EQ(grid.MergeCount(), 1);
}

TEST_F(GridHeaderSortTest, ReleasesThatDoNotSort) {
  struct Case {
    const char* Name;
    // The release is built when its case runs, not when the table is set up, because a case may
    // change the grid first. The cases share one grid, so goColSizing from the fourth case is
    // still on during the fifth.
    std::function<THeaderRelease()> Release;
  };
  const Case cases[] = {
      {"pressed in another row",
       [&] {
         THeaderRelease r = ReleaseOn(1, 0);
         r.DownRow = 1;
         return r;
       }},
      {"on a normal row", [&] { return ReleaseOn(1, 2); }},
      {"a column was sized",
       [&] {
         THeaderRelease r = ReleaseOn(1, 0);
         r.MovedOrSized = true;
         return r;
       }},
      {"near the column border with column sizing",
       [&] {
         TGridOptions options = grid.Options();
         options.Include(goColSizing);
         grid.SetOptions(options);
         THeaderRelease r = ReleaseOn(1, 0);
         // Two pixels inside the right border counts as a grab for sizing the column once
         // goColSizing is on.
         r.X = grid.CellRect(1, 0).Right - 2;
         return r;
       }},
      {"on a fixed column", [&] { return ReleaseOn(0, 0); }},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(grid.HeaderClickSort(c.Release())) << c.Name;
    EXPECT_EQ(Column(1), (HeaderTexts{u"b", u"c", u"a"})) << c.Name;
  }
}

TEST_F(GridHeaderSortTest, AGridWithOneNormalRowDoesNotSort) {
  // Two rows are the header and one normal row, so there is nothing to order. The click must then
  // not reach OnClickSort either.
  grid.SetRowCount(2);
  int calls = 0;
  grid.OnClickSort = [&](TObject*, int32_t) { ++calls; };
  EXPECT_FALSE(grid.HeaderClickSort(ReleaseOn(1, 0)));
  EXPECT_EQ(calls, 0);
}

TEST_F(GridHeaderSortTest, APressOnOneHeaderRowAndAReleaseOnAnotherDoesNotSort) {
  grid.SetRowCount(5);
  grid.SetFixedRows(2);
  // Rows 0 and 1 are both headers here, and the sort header is set to row 1. A release there sorts
  // when the press was in row 1 too, but not when the press was in row 0.
  grid.SortSettings()->SetRow(1);
  THeaderRelease release = ReleaseOn(1, 1);
  release.DownRow = 0;
  EXPECT_FALSE(grid.HeaderClickSort(release));
  EXPECT_TRUE(grid.HeaderClickSort(ReleaseOn(1, 1)));
}

TEST_F(GridHeaderSortTest, ThreeClicksSortUpDownAndUndo) {
  grid.SortSettings()->SetUndoSort(true);
  grid.HeaderClickSort(ReleaseOn(1, 0));
  EXPECT_EQ(Column(1), (HeaderTexts{u"a", u"b", u"c"}));
  grid.HeaderClickSort(ReleaseOn(1, 0));
  EXPECT_EQ(Column(1), (HeaderTexts{u"c", u"b", u"a"}));
  EXPECT_EQ(grid.SortSettings()->Direction(), sdDescending);
  grid.HeaderClickSort(ReleaseOn(1, 0));
  EXPECT_EQ(Column(1), (HeaderTexts{u"b", u"c", u"a"}));
  // The undoing click also clears the sort state: the column goes back to -1, meaning none, and
  // the direction to ascending.
  EXPECT_EQ(grid.SortSettings()->Column(), -1);
  EXPECT_EQ(grid.SortSettings()->Direction(), sdAscending);
}

TEST_F(GridHeaderSortTest, AVetoedOrIgnoredColumnDoesNotSort) {
  grid.OnCanSort = [](TObject*, int32_t ACol, bool& DoSort) { DoSort = ACol != 1; };
  EXPECT_FALSE(grid.HeaderClickSort(ReleaseOn(1, 0)));
  grid.IgnoreColumns()->Add(2);
  // The handler is removed so that the ignore list alone can refuse column 2. The handler would
  // have let that column through, as it vetoes just column 1.
  grid.OnCanSort = nullptr;
  EXPECT_FALSE(grid.HeaderClickSort(ReleaseOn(2, 0)));
  EXPECT_EQ(Column(1), (HeaderTexts{u"b", u"c", u"a"}));
}

TEST_F(GridHeaderSortTest, ShiftClicksBuildTheIndexListAndPlainClicksReplaceOrFlipIt) {
  grid.SortSettings()->SetIndexShow(true);
  TSortIndexList& indexes = *grid.SortIndexList();
  // Every shift click adds its column at the end of the list as ascending. Column 1 comes first
  // and has no equal texts, so it alone decides the row order.
  for (int32_t col : {1, 2, 3}) grid.HeaderClickSort(ReleaseOn(col, 0, TShiftState{ssShift}));
  ASSERT_EQ(indexes.Count(), 3);
  for (int32_t i = 0; i < 3; ++i) {
    EXPECT_EQ(indexes.SortColumns(i), i + 1);
    EXPECT_TRUE(indexes.SortDirections(i));
  }
  EXPECT_EQ(Column(1), (HeaderTexts{u"a", u"b", u"c"}));

  // Column 2 is already in the list as ascending, yet the first plain click does not flip it. It
  // cuts the list down to that column and sorts upwards; the next plain click finds it as the sole
  // entry and flips it.
  grid.HeaderClickSort(ReleaseOn(2, 0));
  ASSERT_EQ(indexes.Count(), 1);
  EXPECT_EQ(indexes.SortColumns(0), 2);
  EXPECT_EQ(grid.SortSettings()->Column(), 2);
  EXPECT_EQ(Column(2), (HeaderTexts{u"1", u"2", u"3"}));

  grid.HeaderClickSort(ReleaseOn(2, 0));
  ASSERT_EQ(indexes.Count(), 1);
  EXPECT_FALSE(indexes.SortDirections(0));
  EXPECT_EQ(Column(2), (HeaderTexts{u"3", u"2", u"1"}));
}

TEST_F(GridHeaderSortTest, AReleaseOnTheFilterButtonDoesNotSort) {
  grid.OnGetColumnFilter = [](TObject*, int32_t, TStrings* Filter) { Filter->Add(u"a"); };
  THeaderRelease release = ReleaseOn(1, 0);
  // Giving the column a filter makes its header show a button at the right edge, and 8 pixels from
  // the border is on it. The last release, near the middle of the same header, still sorts.
  release.X = grid.CellRect(1, 0).Right - 8;
  EXPECT_FALSE(grid.HeaderClickSort(release));
  EXPECT_EQ(Column(1), (HeaderTexts{u"b", u"c", u"a"}));
  EXPECT_TRUE(grid.HeaderClickSort(ReleaseOn(1, 0)));
}

// Behind a hidden column a header shows the drop-down button of its real
// column: a release on it does not sort, a release beside it does.
TEST_F(GridHeaderSortTest, TheDropDownButtonOfAColumnBehindAHiddenOneIsAskedForByItsRealColumn) {
  grid.SetColCount(5);
  grid.ControlLook()->SetFixedDropDownButton(true);
  // With column 1 hidden, displayed column 2 is real column 3. If the handler were asked with the
  // displayed number 2, it would refuse the button and the release below would sort.
  grid.OnCanShowFixedDropDown = [](TObject*, int32_t ACol, bool& CanShow) { CanShow = ACol == 3; };
  grid.HideColumn(1);
  THeaderRelease release = ReleaseOn(2, 0);
  release.X = grid.CellRect(2, 0).Right - 8;
  EXPECT_FALSE(grid.HeaderClickSort(release)) << "real column 3 shows its button as column 2";
  EXPECT_TRUE(grid.HeaderClickSort(ReleaseOn(2, 0)));
}

TEST_F(GridHeaderSortTest, TheSortsDurationIsKeptInTicks) {
  const bool virtualClock = IsVirtualClock();
  // The virtual clock is switched on just when it was not running already, and the same flag
  // decides about switching back, so the test leaves the kind of clock it found.
  if (!virtualClock) UseVirtualClock(0);
  grid.OnGetFormat = [](TObject*, int32_t, TSortStyle& Style, String&, String&) { Style = ssCustom; };
  grid.OnCustomCompare = [](TObject*, const String& A, const String& B, int32_t& Res) {
    // Each custom comparison moves the clock by 10 ticks and nothing else in the test does, so the
    // sort must last exactly 10 times the number of comparisons.
    AdvanceClock(10);
    Res = CompareStr(A, B);
  };
  grid.HeaderClickSort(ReleaseOn(1, 0));
  const int32_t compares = grid.Compares();
  if (!virtualClock) UseRealClock();
  EXPECT_EQ(Column(1), (HeaderTexts{u"a", u"b", u"c"}));
  EXPECT_GT(compares, 0);
  EXPECT_EQ(grid.SortTime(), uint32_t(10 * compares));
}

}  // namespace
