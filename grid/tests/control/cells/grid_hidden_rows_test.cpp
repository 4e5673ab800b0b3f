// Hiding and showing rows: the row store, real and displayed indices, filter
// levels and selection parking.
#include <gtest/gtest.h>

#include <limits>

#include "grid/model/int_list.h"
#include "grid/options/floating_footer.h"
#include "grid/tests/control/cells/grid_rows_fixture.h"

namespace {

using HiddenRowsTest = GridRowsTest;

TEST_F(HiddenRowsTest, RowsThreeAndFourHiddenMapBothWaysAndComeBackWithEverything) {
  Build(3, 10);
  grid.SetRowHeights(3, 40);
  grid.CellProperties(1, 4)->SetReadOnly(true);
  grid.HideRows(3, 4);
  EXPECT_EQ(grid.RowCount(), 8);
  EXPECT_EQ(grid.TotalRowCount(), 10);
  EXPECT_EQ(grid.NumHiddenRows(), 2);
  EXPECT_EQ(grid.RealRowIndex(3), 5);
  EXPECT_EQ(grid.DisplRowIndex(5), 3);
  EXPECT_EQ(grid.DisplRowIndex(4), 3);
  EXPECT_TRUE(grid.IsHiddenRow(4));
  EXPECT_FALSE(grid.IsHiddenRow(5));
  EXPECT_EQ(grid.Cells(0, 3), u"c0r5");
  EXPECT_EQ(grid.RealRowIndex(-1), -1);

  grid.UnHideRows(3, 4);
  EXPECT_EQ(RowOrder(), (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(grid.RowHeights(3), 40);
  EXPECT_EQ(grid.RowHeights(5), grid.DefaultRowHeight());
  ASSERT_TRUE(grid.HasCellProps(1, 4));
  EXPECT_TRUE(grid.CellProperties(1, 4)->ReadOnly());
  EXPECT_EQ(grid.NumHiddenRows(), 0);
}

TEST_F(HiddenRowsTest, HidingOverAnAlreadyHiddenRowHidesTheOthersWithTheirOwnTexts) {
  Build(2, 10);
  grid.HideRow(6);
  grid.HideRows(5, 7);
  EXPECT_EQ(grid.RowCount(), 7);
  EXPECT_EQ(grid.AllCells(1, 5), u"c1r5");
  EXPECT_EQ(grid.AllCells(1, 6), u"c1r6");
  EXPECT_EQ(grid.AllCells(1, 7), u"c1r7");
  EXPECT_EQ(grid.Cells(0, 5), u"c0r8");
  grid.UnHideRowsAll();
  EXPECT_EQ(RowOrder(), (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST_F(HiddenRowsTest, UnhidingARangeAroundAShownRowPutsEachRowInItsPlace) {
  struct Case {
    int32_t from, to;
    std::vector<int32_t> order;
  };
  const Case cases[] = {
      {5, 7, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}}, {6, 8, {0, 1, 2, 3, 4, 6, 8, 9}},  // row 6 is shown: nothing happens
  };
  for (const Case& c : cases) {
    Build(2, 10);
    grid.HideRow(5);
    grid.HideRow(7);
    grid.UnHideRows(c.from, c.to);
    EXPECT_EQ(RowOrder(), c.order) << c.from << ".." << c.to;
    grid.UnHideRowsAll();
  }
}

TEST_F(HiddenRowsTest, RowsHiddenOneByOneExistingOnlyAndStoredInOrder) {
  Build(2, 6);
  grid.HideRows(4, 20);  // only rows that exist are hidden
  EXPECT_EQ(grid.NumHiddenRows(), 2);
  grid.HideRows(1, 1);
  ASSERT_EQ(grid.HiddenRows()->Count(), 3);
  EXPECT_EQ(grid.HiddenRows()->Item(0)->Idx(), 1);
  EXPECT_EQ(grid.HiddenRows()->Item(1)->Idx(), 4);
  EXPECT_EQ(grid.HiddenRows()->Item(2)->Idx(), 5);
}

TEST_F(HiddenRowsTest, HideRowsExSkipsRowsAlreadyHiddenAndKeepsTheStoreInOrder) {
  Build(2, 10);
  grid.HideRow(6);
  grid.HideRowsEx(5, 7);
  EXPECT_EQ(grid.RowCount(), 7);
  EXPECT_EQ(grid.AllCells(0, 5), u"c0r5");
  EXPECT_EQ(grid.AllCells(0, 7), u"c0r7");
  EXPECT_EQ(grid.Cells(0, 5), u"c0r8");
  ASSERT_EQ(grid.HiddenRows()->Count(), 3);
  for (int32_t i = 0; i < 3; ++i) EXPECT_EQ(grid.HiddenRows()->Item(i)->Idx(), 5 + i);
  grid.UnHideRowsAll();
  EXPECT_EQ(RowOrder(), (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST_F(HiddenRowsTest, ARowListIsOneFilterLevelThatComesBackWhole) {
  Build(2, 6);
  TIntList list(0, 0);
  list.Add(2);
  list.Add(4);
  grid.HideRowList(&list);
  EXPECT_EQ(RowOrder(), (std::vector<int32_t>{0, 1, 3, 5}));
  EXPECT_EQ(grid.FilterLevel(), 1);
  // No object reference stays behind in the rows the list vacated.
  EXPECT_EQ(grid.GridCells(0, 4), u"");
  EXPECT_EQ(grid.GridCells(0, 5), u"");
  grid.UnHideRowList();
  EXPECT_EQ(RowOrder(), (std::vector<int32_t>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(grid.FilterLevel(), 0);
  EXPECT_EQ(grid.NumHiddenRows(), 0);
}

TEST_F(HiddenRowsTest, FilterLevelsComeBackNewestFirstAndLeaveRowsHiddenOneByOne) {
  Build(2, 10);
  grid.CellProperties(1, 2)->SetReadOnly(true);
  grid.HideRow(2);  // hidden by hand, not by the filter
  TIntList first(0, 0), second(0, 0);
  first.Add(3);  // displayed row 3 is real row 4
  grid.HideRowList(&first);
  second.Add(1);
  grid.HideRowList(&second);
  EXPECT_EQ(RowOrder(), (std::vector<int32_t>{0, 3, 5, 6, 7, 8, 9}));
  grid.UnHideRowList();
  EXPECT_EQ(RowOrder(), (std::vector<int32_t>{0, 1, 3, 5, 6, 7, 8, 9}));
  grid.UnHideRowList();  // the last filter level goes: the row hidden by hand stays hidden
  EXPECT_EQ(RowOrder(), (std::vector<int32_t>{0, 1, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_TRUE(grid.IsHiddenRow(2));
  EXPECT_EQ(grid.AllCells(1, 2), u"c1r2");
  grid.UnHideRow(2);
  EXPECT_EQ(RowOrder(), (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_TRUE(grid.CellProperties(1, 2)->ReadOnly());
}

TEST_F(HiddenRowsTest, TheFloatingFooterStaysLastWhenAFilterLevelComesBack) {
  Build(2, 6);
  grid.FloatingFooter()->SetVisible(true);
  TIntList list(0, 0);
  list.Add(1);
  grid.HideRowList(&list);
  grid.UnHideRowList();
  EXPECT_EQ(RowOrder(), (std::vector<int32_t>{0, 1, 2, 3, 4, 5}));
}

TEST_F(HiddenRowsTest, ParkedSelectionReturnsWhileItStillLiesInTheGrid) {
  Build(4, 10);
  grid.SetSelection(TGridRect{1, 2, 3, 4});
  grid.HideSelection();
  EXPECT_TRUE(grid.SelectionHidden());
  EXPECT_EQ(grid.Selection().Left, grid.ColCount());
  grid.UnHideSelection();
  EXPECT_FALSE(grid.SelectionHidden());
  EXPECT_EQ(grid.Selection(), (TGridRect{1, 2, 3, 4}));

  grid.SetSelection(TGridRect{1, 8, 1, 8});
  grid.HideSelection();
  grid.SetRowCount(5);
  grid.UnHideSelection();
  EXPECT_EQ(grid.Selection(), (TGridRect{grid.FixedCols(), grid.FixedRows(), grid.FixedCols(), grid.FixedRows()}));
}

TEST_F(HiddenRowsTest, TheFilterListOffersTheValuesOfHiddenRows) {
  Build(3, 6);
  grid.SetCells(1, 2, u"brown trout");
  grid.SetFilterDropDownAuto(true);
  grid.HideRow(2);
  grid.HideRow(4);
  ASSERT_TRUE(grid.DoGetColumnFilter(1));
  TStringList* list = grid.FilterList();
  EXPECT_EQ(list->Strings(0), u"(All)");
  EXPECT_GE(list->IndexOf(u"c1r4"), 0);
  EXPECT_GE(list->IndexOf(u"brown trout=\"brown trout\""), 0);
  EXPECT_GE(list->IndexOf(u"c1r5"), 0);
  EXPECT_LT(list->IndexOf(u"c1r0"), 0);  // the fixed row is no value
}

}  // namespace

namespace {

TEST_F(HiddenRowsTest, AnUnboundedRangeShowsTheHiddenRowsItHolds) {
  Build(2, 10);
  grid.HideRows(2, 3);
  grid.HideRow(8);
  grid.UnHideRows(3, std::numeric_limits<int32_t>::max());  // row 3 is hidden: rows 3 and 8 come back
  EXPECT_EQ(RowOrder(), (std::vector<int32_t>{0, 1, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_TRUE(grid.IsHiddenRow(2));
  grid.UnHideRowsAll();
  EXPECT_EQ(grid.NumHiddenRows(), 0);
  EXPECT_EQ(RowOrder(), (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

}  // namespace
