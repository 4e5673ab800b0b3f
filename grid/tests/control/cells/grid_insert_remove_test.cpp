// Inserting and removing rows and columns with every companion of a row.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <stdexcept>
#include <vector>

#include "grid/model/int_list.h"
#include "grid/model/sort_index_list.h"
#include "grid/options/mouse_actions.h"
#include "grid/options/floating_footer.h"
#include "grid/options/show_modified.h"
#include "grid/options/sort_settings.h"
#include "grid/tests/control/cells/grid_rows_fixture.h"

namespace {

using InsertRemoveTest = GridRowsTest;

TEST_F(InsertRemoveTest, RemovingRowsMovesTheRowsBelowUpWithHeightsAndProperties) {
  Build(3, 10);
  grid.SetRowHeights(6, 50);
  grid.CellProperties(2, 6)->SetReadOnly(true);
  grid.RemoveRows(2, 3);
  EXPECT_EQ(RowOrder(), (std::vector<int32_t>{0, 1, 5, 6, 7, 8, 9}));
  EXPECT_EQ(grid.RowHeights(3), 50);
  EXPECT_TRUE(grid.CellProperties(2, 3)->ReadOnly());
  // The vacated storage rows are empty: a larger RowCount shows no ghost rows.
  grid.SetRowCount(10);
  EXPECT_EQ(RowOrder(), (std::vector<int32_t>{0, 1, 5, 6, 7, 8, 9, -1, -1, -1}));
  EXPECT_FALSE(grid.HasCellProps(2, 6));
}

TEST_F(InsertRemoveTest, RequestsOutsideTheRowsChangeNothing) {
  struct Case {
    int32_t index, count;
  };
  for (const Case& c : {Case{3, 0}, Case{10, 1}, Case{11, 1}, Case{-1, 2}, Case{4, -3}}) {
    Build(2, 10);
    grid.RemoveRows(c.index, c.count);
    EXPECT_EQ(grid.RowCount(), 10) << c.index << "," << c.count;
  }
}

TEST_F(InsertRemoveTest, AnInsertionPastTheLargestCountChangesNothing) {
  constexpr int32_t kHuge = std::numeric_limits<int32_t>::max();
  for (const int32_t count : {kHuge, kHuge - 2}) {
    Build(3, 5);
    grid.HideRows(2, 2);
    grid.HideColumn(1);
    grid.InsertRows(1, count, true);
    grid.InsertCols(1, count);
    EXPECT_EQ(grid.RowCount(), 4) << count;
    EXPECT_EQ(grid.ColCount(), 2) << count;
    grid.UnHideRows(2, 2);
    grid.UnHideColumn(1);
    EXPECT_EQ(RowOrder(), (std::vector<int32_t>{0, 1, 2, 3, 4})) << count;
    EXPECT_EQ(grid.Cells(1, 2), u"c1r2") << count;
  }
}

TEST_F(InsertRemoveTest, AnOversizedRemovalStopsAtTheLastRowAndKeepsTheRowsAbove) {
  Build(2, 10);
  grid.RemoveRows(7, 50);
  EXPECT_EQ(RowOrder(), (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6}));
  Build(2, 10);
  grid.RemoveRowsEx(8, 5);
  EXPECT_EQ(RowOrder(), (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7}));
}

TEST_F(InsertRemoveTest, TheLightRemovalLeavesNoGhostRowsForALargerRowCount) {
  Build(2, 10);
  grid.CellProperties(1, 3)->SetReadOnly(true);
  grid.RemoveRowsEx(2, 3);
  EXPECT_EQ(RowOrder(), (std::vector<int32_t>{0, 1, 5, 6, 7, 8, 9}));
  grid.SetRowCount(10);
  EXPECT_EQ(RowOrder(), (std::vector<int32_t>{0, 1, 5, 6, 7, 8, 9, -1, -1, -1}));
  for (int32_t r = 0; r < 10; ++r) EXPECT_FALSE(grid.HasCellProps(1, r)) << r;
}

TEST_F(InsertRemoveTest, TheCurrentRowStaysAboveTheFixedFooters) {
  Build(2, 10);
  grid.SetFixedFooters(2);
  grid.SetRow(7);  // the last normal row
  grid.RemoveRows(7, 1);
  EXPECT_EQ(grid.RowCount(), 9);
  EXPECT_EQ(grid.Row(), 6);

  Build(2, 4);  // one fixed row, two normal rows, one footer
  grid.SetFixedFooters(1);
  grid.SetRow(2);
  grid.RemoveRows(1, 2);
  EXPECT_EQ(grid.RowCount(), 2);
  EXPECT_GE(grid.Selection().Top, grid.RowCount());  // no normal row: the selection is parked outside
}

TEST_F(InsertRemoveTest, HiddenRowsMoveWithRowsRemovedOrInsertedAboveThem) {
  struct Case {
    const char* what;
    bool insert;
    int32_t index, count, idx;
  };
  const Case cases[] = {
      {"removed below", false, 6, 2, 4},
      {"removed above", false, 1, 2, 2},
      {"inserted below", true, 6, 2, 4},
      {"inserted above", true, 1, 2, 6},
  };
  for (const Case& c : cases) {
    Build(2, 10);
    grid.HideRow(4);
    if (c.insert)
      grid.InsertRows(c.index, c.count);
    else
      grid.RemoveRows(c.index, c.count);
    EXPECT_EQ(grid.HiddenRows()->Item(0)->Idx(), c.idx) << c.what;
    grid.UnHideRowsAll();
    EXPECT_EQ(grid.GridCells(0, c.idx), u"c0r4") << c.what;
  }
}

TEST_F(InsertRemoveTest, ARemovedBlockAroundAHiddenRowLeavesItBetweenItsNeighbours) {
  Build(2, 10);
  grid.HideRow(4);
  grid.RemoveRows(3, 2);  // real rows 3 and 5
  EXPECT_EQ(grid.HiddenRows()->Item(0)->Idx(), 3);
  grid.UnHideRowsAll();
  EXPECT_EQ(RowOrder(), (std::vector<int32_t>{0, 1, 2, 4, 6, 7, 8, 9}));
}

TEST_F(InsertRemoveTest, InsertedRowsAreEmptyAndTheFloatingFooterStaysLast) {
  Build(2, 6);
  grid.FloatingFooter()->SetVisible(true);
  grid.InsertRows(2, 2);
  EXPECT_EQ(RowOrder(), (std::vector<int32_t>{0, 1, -1, -1, 2, 3, 4, 5}));
  grid.InsertRows(grid.RowCount(), 1);
  EXPECT_EQ(RowOrder().back(), 5);
  grid.AddRow();
  EXPECT_EQ(RowOrder().back(), 5);
  EXPECT_EQ(grid.RowCount(), 10);
}

TEST_F(InsertRemoveTest, TheModifiedRowListShiftsButNeverGrows) {
  Build(2, 10);
  grid.ShowModified()->SetEnabled(true);
  for (int32_t v : {0, 1, 0}) grid.ModifiedRows()->Add(v);
  grid.InsertRows(1, 2);
  EXPECT_EQ(grid.ModifiedRows()->StrValue(), u"0,0,0,1,0");
  grid.InsertRows(8, 1);  // past the list's end
  EXPECT_EQ(grid.ModifiedRows()->Count(), 5);
  grid.RemoveRows(0, 3);
  EXPECT_EQ(grid.ModifiedRows()->StrValue(), u"1,0");
}

TEST_F(InsertRemoveTest, ADisabledRowStaysDisabledWhenRowsComeAndGoAboveIt) {
  Build(2, 10);
  grid.SetRowEnabled(4, false);
  grid.InsertRows(1, 2);
  EXPECT_TRUE(grid.RowEnabled(4));
  EXPECT_FALSE(grid.RowEnabled(6)) << "the disabled row moved down with its row";
  grid.InsertRows(9, 1);  // past the list's end
  EXPECT_EQ(grid.EnabledRows()->Count(), 7);
  grid.RemoveRows(0, 3);
  EXPECT_FALSE(grid.RowEnabled(3));
  EXPECT_EQ(grid.Cells(0, 3), CellName(0, 4));
  grid.RemoveRows(3, 1);
  EXPECT_TRUE(grid.RowEnabled(3)) << "the disabled row went with its flag";
}

TEST_F(InsertRemoveTest, SelectedRowsFollowTheirRows) {
  Build(2, 10);
  for (int32_t r : {2, 5, 7}) grid.SelectedRows()->Add(r);
  grid.InsertRows(3, 1);
  grid.RemoveRows(5, 2);  // rows 5 and 6: the former row 5 is gone
  EXPECT_EQ(grid.SelectedRows()->StrValue(), u"2,6");
}

TEST_F(InsertRemoveTest, RemovingRowsListsTheSelectedRowsInAscendingOrder) {
  Build(2, 10);
  grid.MouseActions()->SetDisjunctRowSelect(true);
  for (int32_t r : {7, 2, 5}) grid.SetRowSelect(r, true);
  ASSERT_EQ(grid.SelectedRows()->StrValue(), u"7,2,5");
  grid.RemoveRows(3, 1);
  EXPECT_EQ(grid.SelectedRows()->StrValue(), u"2,4,6");
}

TEST_F(InsertRemoveTest, ColumnsComeAndGoWithTheirCellsWidthsAndVisibility) {
  Build(5, 3);
  grid.SetColWidths(3, 77);
  grid.HideColumn(4);
  grid.InsertCols(1, 2);
  EXPECT_EQ(grid.ColCount(), 6);
  EXPECT_EQ(grid.Cells(3, 1), u"c1r1");
  EXPECT_EQ(grid.Cells(1, 1), u"");
  EXPECT_EQ(grid.ColWidths(5), 77);
  EXPECT_TRUE(grid.IsHiddenColumn(6));
  EXPECT_EQ(grid.Cells(6, 2), u"c4r2");
  grid.RemoveCols(1, 2);
  EXPECT_EQ(grid.Cells(1, 1), u"c1r1");
  EXPECT_EQ(grid.ColWidths(3), 77);
  EXPECT_TRUE(grid.IsHiddenColumn(4));
  grid.RemoveCols(3, 10);  // cut to the stored columns, the hidden one included
  EXPECT_EQ(grid.ColCount(), 3);
  EXPECT_EQ(grid.NumHiddenColumns(), 0);
}

// The displayed columns of the disjunct column selection, in order.
std::vector<int32_t> SelectedColumns(TRevUvarorEvur& grid) {
  std::vector<int32_t> selected;
  for (int32_t c = 0; c < grid.ColCount(); ++c)
    if (grid.ColSelect(c)) selected.push_back(c);
  EXPECT_EQ(grid.ColSelectCount(), static_cast<int32_t>(selected.size())) << "no flag past the columns";
  return selected;
}

// The sort column (a real column) and the selected columns (displayed ones)
// stay on their columns when columns are inserted or removed before them, a
// hidden column among them; a removed sort column leaves the grid unsorted.
TEST_F(InsertRemoveTest, TheSortColumnAndTheSelectedColumnsFollowInsertedAndRemovedColumns) {
  Build(8, 3);
  grid.MouseActions()->SetDisjunctColSelect(true);
  grid.HideColumn(1);
  grid.SortSettings()->SetColumn(5);
  grid.SetColSelect(3, true);  // real column 4
  grid.SetColSelect(5, true);  // real column 6
  grid.InsertCols(9, 1);       // after them all
  EXPECT_EQ(grid.SortSettings()->Column(), 5);
  EXPECT_EQ(SelectedColumns(grid), (std::vector<int32_t>{3, 5}));
  grid.InsertCols(4, 2);
  EXPECT_EQ(grid.SortSettings()->Column(), 7);
  EXPECT_EQ(SelectedColumns(grid), (std::vector<int32_t>{5, 7}));
  grid.RemoveCols(2, 2);
  EXPECT_EQ(grid.SortSettings()->Column(), 5);
  EXPECT_EQ(SelectedColumns(grid), (std::vector<int32_t>{3, 5}));
  grid.RemoveCols(1, 1);  // the hidden column: no displayed column moves
  EXPECT_EQ(grid.SortSettings()->Column(), 4);
  EXPECT_EQ(SelectedColumns(grid), (std::vector<int32_t>{3, 5}));
  grid.RemoveCols(4, 2);  // the sort column and the selected one after it
  EXPECT_EQ(grid.SortSettings()->Column(), -1);
  EXPECT_EQ(SelectedColumns(grid), (std::vector<int32_t>{3}));
  EXPECT_EQ(grid.Cells(3, 1), u"c4r1") << "the selected column's cells";
}

// Sorting on several columns: each listed column follows, its direction
// kept; a removed one leaves the list.
TEST_F(InsertRemoveTest, TheSortIndexesFollowInsertedAndRemovedColumns) {
  Build(8, 3);
  grid.HideColumn(2);
  grid.SortSettings()->SetIndexShow(true);
  TSortIndexList& indexes = *grid.SortIndexList();
  indexes.AddIndex(3, true);
  indexes.AddIndex(6, false);
  grid.InsertCols(1, 1);
  EXPECT_EQ(indexes.Count(), 2);
  EXPECT_EQ(indexes.SortColumns(0), 4);
  EXPECT_TRUE(indexes.SortDirections(0));
  EXPECT_EQ(indexes.SortColumns(1), 7);
  EXPECT_FALSE(indexes.SortDirections(1));
  grid.RemoveCols(4, 1);
  ASSERT_EQ(indexes.Count(), 1);
  EXPECT_EQ(indexes.SortColumns(0), 6);
  EXPECT_FALSE(indexes.SortDirections(0));
}

TEST_F(InsertRemoveTest, SixHundredColumnsInsertedAndRemovedStayInBounds) {
  Build(600, 3);
  grid.HideColumn(550);
  grid.CellProperties(599, 1)->SetReadOnly(true);
  grid.InsertCols(0, 600);
  EXPECT_EQ(grid.TotalColCount(), 1200);
  EXPECT_TRUE(grid.IsHiddenColumn(1150));
  EXPECT_EQ(grid.Cells(1199, 1), u"c599r1");
  EXPECT_TRUE(grid.CellProperties(1199, 1)->ReadOnly());
  grid.RemoveCols(0, 900);
  EXPECT_EQ(grid.TotalColCount(), 300);
  EXPECT_EQ(grid.Cells(299, 2), u"c599r2");
  EXPECT_EQ(grid.NumHiddenColumns(), 1);
  EXPECT_TRUE(grid.IsHiddenColumn(250));
  EXPECT_EQ(grid.Cells(250, 0), u"c550r0");
}

// The removed columns are stored columns whether or not hidden cells are
// saved: hidden columns before, between and after them and hidden rows keep
// every text of the columns that stay, and the removed cells' properties go.
TEST_F(InsertRemoveTest, RemovingColumnsPastHiddenOnesKeepsTheOtherColumnsWhetherHiddenCellsAreSavedOrNot) {
  for (const bool saveHidden : {false, true}) {
    SCOPED_TRACE(saveHidden ? "hidden cells saved" : "hidden cells not saved");
    grid.SaveHiddenCells = false;
    grid.UnHideColumnsAll();
    grid.SetColCount(1);
    Build(8, 5);
    for (const int32_t r : {1, 3}) grid.CellProperties(3, r)->SetReadOnly(true);
    grid.CellProperties(5, 2)->SetReadOnly(true);
    for (const int32_t c : {1, 4, 7}) grid.HideColumn(c);
    for (const int32_t r : {0, 3}) grid.HideRow(r);
    grid.SaveHiddenCells = saveHidden;
    grid.RemoveCols(3, 3);  // real columns 3 .. 5, the hidden column 4 among them
    grid.SaveHiddenCells = false;
    grid.UnHideRowsAll();
    EXPECT_EQ(grid.TotalColCount(), 5);
    for (int32_t r = 0; r < 5; ++r) {
      const std::vector<int32_t> kept{0, 1, 2, 6, 7};
      for (size_t c = 0; c < kept.size(); ++c)
        EXPECT_EQ(grid.AllCells(static_cast<int32_t>(c), r), CellName(kept[c], r)) << "column " << c << " row " << r;
      EXPECT_FALSE(grid.HasCellProps(3, r)) << r;
    }
    EXPECT_TRUE(grid.IsHiddenColumn(1));
    EXPECT_TRUE(grid.IsHiddenColumn(4));
  }
}

TEST_F(InsertRemoveTest, HiddenRowsLoseRemovedColumnsAndGainInsertedOnes) {
  Build(4, 5);
  grid.HideRow(2);
  grid.InsertCols(1, 1);
  EXPECT_EQ(grid.AllCells(2, 2), u"c1r2");
  grid.RemoveCols(0, 2);
  EXPECT_EQ(grid.AllCells(0, 2), u"c1r2");
}

}  // namespace

namespace {

TEST_F(InsertRemoveTest, DroppingRowsFreesTheirPropertiesAndKeepsTheRestInPlace) {
  Build(3, 8);
  grid.CellProperties(1, 2)->SetReadOnly(true);
  grid.CellProperties(1, 5)->SetReadOnly(true);
  grid.HideRow(6);
  grid.DropRows(2, 2);
  EXPECT_EQ(RowOrder(), (std::vector<int32_t>{0, 1, 4, 5, 7}));
  EXPECT_TRUE(grid.CellProperties(1, 3)->ReadOnly());
  EXPECT_EQ(grid.HiddenRows()->Item(0)->Idx(), 4);
  grid.UnHideRowsAll();
  EXPECT_EQ(RowOrder(), (std::vector<int32_t>{0, 1, 4, 5, 6, 7}));
}

TEST_F(InsertRemoveTest, DroppedRowsTakeTheirModifiedAndEnabledFlagsWithThem) {
  Build(2, 8);
  grid.ShowModified()->SetEnabled(true);
  grid.SetRowModified(5, true);
  grid.SetRowEnabled(6, false);
  grid.DropRows(2, 2);
  EXPECT_TRUE(grid.RowModified(3)) << "the modified row moved up with its text";
  EXPECT_FALSE(grid.RowModified(5));
  EXPECT_FALSE(grid.RowEnabled(4));
  EXPECT_TRUE(grid.RowEnabled(6));
  // Removal by value goes the same way.
  grid.SetCells(1, 1, u"same");
  grid.SetCells(1, 2, u"same");
  grid.RemoveDuplicates(1, false);
  EXPECT_TRUE(grid.RowModified(2));
  EXPECT_FALSE(grid.RowEnabled(3));
  EXPECT_EQ(grid.Cells(0, 3), CellName(0, 6));
}

// The modified and enabled flags are kept by real row (the editor marks and
// the painter reads them so): rows inserted or removed below a hidden row
// move the flags of the rows they move, and the hidden row keeps its own.
TEST(InsertRemoveRowFlagsTest, RowFlagsFollowRowsInsertedAndRemovedBelowAHiddenRow) {
  const std::function<void(TRevUvarorEvur&)> removals[] = {[](TRevUvarorEvur& g) { g.RemoveRows(2, 2); },
                                                           [](TRevUvarorEvur& g) { g.DropRows(2, 2); }};
  for (const auto& remove : removals) {
    TRevUvarorEvur grid(nullptr);
    grid.SetColCount(2);
    grid.SetRowCount(9);
    for (int32_t r = 0; r < 9; ++r) grid.SetCells(0, r, CellName(0, r));
    grid.ShowModified()->SetEnabled(true);
    grid.SetRowModified(2, true);  // the row about to be hidden
    grid.SetRowModified(6, true);
    grid.SetRowEnabled(7, false);
    grid.HideRow(2);
    grid.InsertRows(2, 1);  // before real row 3, displayed at 2
    EXPECT_TRUE(grid.RowModified(2)) << "the hidden row keeps its mark";
    EXPECT_TRUE(grid.RowModified(7));
    EXPECT_FALSE(grid.RowEnabled(8));
    EXPECT_EQ(grid.ModifiedRowCount(), 2);
    remove(grid);  // displayed rows 2 and 3: the new row and real row 4
    EXPECT_TRUE(grid.RowModified(2));
    EXPECT_TRUE(grid.RowModified(5)) << "it moved up with its text";
    EXPECT_FALSE(grid.RowEnabled(6));
    EXPECT_EQ(grid.ModifiedRowCount(), 2);
    grid.UnHideRowsAll();
    EXPECT_EQ(grid.Cells(0, 2), CellName(0, 2));
    EXPECT_EQ(grid.Cells(0, 5), CellName(0, 6));
    EXPECT_EQ(grid.Cells(0, 6), CellName(0, 7));
  }
}

// A persistent disjunct row selection is kept by real row as well: rows
// inserted, removed and dropped below a hidden row move the marks of the rows
// they move, and hiding moves none.
TEST(InsertRemoveRowFlagsTest, APersistentRowSelectionFollowsItsRowsBelowAHiddenRow) {
  TRevUvarorEvur grid(nullptr);
  grid.SetColCount(2);
  grid.SetRowCount(9);
  for (int32_t r = 0; r < 9; ++r) grid.SetCells(0, r, CellName(0, r));
  grid.MouseActions()->SetDisjunctRowSelect(true);
  grid.MouseActions()->SetRowSelectPersistent(true);
  grid.SetRowSelect(4, true);
  grid.SetRowSelect(6, true);
  grid.HideRow(2);
  EXPECT_TRUE(grid.RowSelect(4) && grid.RowSelect(6)) << "hiding moves no mark";
  const auto selectedTexts = [&grid] {
    std::vector<String> texts;
    for (int32_t r = 0; r < grid.TotalRowCount(); ++r)
      if (grid.RowSelect(r)) texts.push_back(grid.AllCells(0, r));
    return texts;
  };
  const std::vector<String> both{CellName(0, 4), CellName(0, 6)};
  grid.InsertRows(2, 1);  // before real row 3, displayed at 2
  EXPECT_EQ(selectedTexts(), both);
  grid.RemoveRows(2, 2);  // the new row and real row 3
  EXPECT_EQ(selectedTexts(), both);
  grid.DropRows(2, 1);  // the row of c0r4
  EXPECT_EQ(selectedTexts(), std::vector<String>{CellName(0, 6)});
  EXPECT_EQ(grid.SelectedRowCount(), 1);
  grid.UnHideRowsAll();
  EXPECT_EQ(selectedTexts(), std::vector<String>{CellName(0, 6)});
}

TEST_F(InsertRemoveTest, TheUpdateBracketClosesWhenAHandlerThrowsHalfWay) {
  Build(2, 10);
  grid.SetRow(9);
  grid.OnSelectCell = [](TObject*, int32_t, int32_t, bool&) { throw std::runtime_error("refused"); };
  EXPECT_THROW(grid.RemoveRows(8, 2), std::runtime_error);  // the current row must move: the handler throws
  EXPECT_EQ(grid.UpdateCount(), 0);
  EXPECT_EQ(grid.RowCount(), 8);
}

TEST_F(InsertRemoveTest, ClearingTheSelectionClearsItsRectangleOrItsSelectedRows) {
  Build(4, 6);
  grid.SetSelection(TGridRect{1, 1, 2, 2});
  grid.ClearSelection();
  EXPECT_EQ(grid.Cells(2, 2), u"");
  EXPECT_EQ(grid.Cells(3, 2), u"c3r2");
  grid.MouseActions()->SetDisjunctRowSelect(true);
  grid.SelectedRows()->Add(4);
  grid.ClearSelection();
  EXPECT_EQ(grid.Cells(0, 4), u"");
  EXPECT_EQ(grid.Cells(3, 3), u"c3r3");
}

TEST_F(InsertRemoveTest, ClearingARangeSelectionBehindAHiddenColumnClearsTheSelectedCells) {
  for (const bool saveHidden : {false, true}) {
    SCOPED_TRACE(saveHidden ? "SaveHiddenCells" : "plain");
    Build(5, 4);
    grid.SaveHiddenCells = saveHidden;
    grid.HideColumn(1);
    grid.SetSelection(TGridRect{1, 1, 2, 2});  // real columns 2 and 3
    grid.ClearSelection();
    for (int32_t c : {2, 3})
      for (int32_t r : {1, 2}) EXPECT_EQ(grid.Cells(c, r), u"") << c << "," << r;
    EXPECT_EQ(grid.Cells(1, 1), u"c1r1") << "the hidden column keeps its text";
    EXPECT_EQ(grid.Cells(4, 1), u"c4r1");
    EXPECT_EQ(grid.Cells(2, 3), u"c2r3");
    grid.UnHideColumnsAll();
    grid.SaveHiddenCells = false;
  }
}

TEST_F(InsertRemoveTest, ClearingAPersistentRowSelectionBelowAHiddenRowClearsTheSelectedRow) {
  Build(3, 7);
  grid.MouseActions()->SetDisjunctRowSelect(true);
  grid.MouseActions()->SetRowSelectPersistent(true);
  grid.HideRow(2);
  grid.SelectRows(3, 1);  // real row 4
  grid.ClearSelection();
  EXPECT_EQ(grid.AllCells(1, 4), u"");
  EXPECT_EQ(grid.AllCells(1, 3), u"c1r3");
  EXPECT_EQ(grid.AllCells(1, 5), u"c1r5");
  EXPECT_EQ(grid.AllCells(1, 2), u"c1r2") << "the hidden row keeps its text";
}

TEST_F(InsertRemoveTest, ClearingRemovesTheNodesAndBringsTheirRowsBackEmpty) {
  Build(3, 6);
  grid.AddNode(1, 3);
  grid.ContractNode(1);
  ASSERT_EQ(grid.RowCount(), 4);
  grid.SetSearchInc(u"ab");
  grid.Clear();
  EXPECT_FALSE(grid.HasNodes());
  EXPECT_EQ(grid.RowCount(), 6) << "the collapsed rows are shown again";
  EXPECT_EQ(grid.NumHiddenRows(), 0);
  for (int32_t r = 0; r < 6; ++r) EXPECT_EQ(grid.Cells(2, r), u"") << r;
  EXPECT_EQ(grid.SearchInc(), u"");
}

TEST_F(InsertRemoveTest, ClearingNormalCellsRemovesNodesOnlyWithoutFixedColumns) {
  for (int32_t fixedCols : {1, 0}) {
    Build(3, 6);
    grid.SetFixedCols(fixedCols);
    grid.AddNode(2, 2);
    grid.ClearNormalCells();
    EXPECT_EQ(grid.HasNodes(), fixedCols == 1) << fixedCols;
    EXPECT_EQ(grid.Cells(2, 3), u"");
    if (grid.HasNodes()) grid.RemoveAllNodes();
  }
}

TEST_F(InsertRemoveTest, ClearingTheSelectionClearsTheSelectedColumns) {
  Build(4, 4);
  grid.MouseActions()->SetDisjunctColSelect(true);
  grid.SetColSelect(1, true);
  grid.SetColSelect(3, true);
  grid.ClearSelection();
  EXPECT_EQ(grid.Cells(1, 2), u"");
  EXPECT_EQ(grid.Cells(3, 3), u"");
  EXPECT_EQ(grid.Cells(2, 2), u"c2r2");
  EXPECT_EQ(grid.Cells(1, 0), u"") << "a selected column is cleared over all its rows";
  EXPECT_EQ(grid.Cells(0, 2), u"c0r2") << "the fixed column is no selected column";
}

}  // namespace

namespace {

// Rows cut off by a lower RowCount, or vacated by hiding, are gone: every
// road back to a larger RowCount shows them empty, without their texts or
// cell properties, and each record lives in one slot only (a record left
// behind would be lost or freed twice).
TEST_F(InsertRemoveTest, RowsCutOffComeBackEmptyWhateverRoadRaisesTheRowCountAgain) {
  struct Road {
    const char* name;
    std::function<void(TRevUvarorEvur&)> cut;
    std::vector<int32_t> kept;  // the rows shown before RowCount is raised again
  };
  const Road roads[] = {
      {"lowered", [](TRevUvarorEvur& g) { g.SetRowCount(5); }, {0, 1, 2, 3, 4}},
      {"lowered, then a row inserted at a dropped row",
       [](TRevUvarorEvur& g) {
         g.SetRowCount(5);
         g.InsertRows(7, 1);
       },
       {0, 1, 2, 3, 4, -1}},
      {"lowered, then a row inserted above",
       [](TRevUvarorEvur& g) {
         g.SetRowCount(5);
         g.InsertRows(2, 2);
       },
       {0, 1, -1, -1, 2, 3, 4}},
      {"lowered, then a row added",
       [](TRevUvarorEvur& g) {
         g.SetRowCount(5);
         g.AddRow();
       },
       {0, 1, 2, 3, 4, -1}},
      {"lowered twice",
       [](TRevUvarorEvur& g) {
         g.SetRowCount(7);
         g.SetRowCount(8);
         g.SetRowCount(4);
       },
       {0, 1, 2, 3}},
      {"rows hidden by a list",
       [](TRevUvarorEvur& g) {
         TIntList list(0, 0);
         for (int32_t r : {2, 3, 7}) list.Add(r);
         g.HideRowList(&list);
       },
       {0, 1, 4, 5, 6, 8, 9}},
  };
  for (const Road& road : roads) {
    SCOPED_TRACE(road.name);
    grid.UnHideRowsAll();
    grid.SetRowCount(1);
    Build(2, 10);
    for (int32_t r = 0; r < 10; ++r) grid.CellProperties(1, r)->SetReadOnly(true);
    road.cut(grid);
    ASSERT_EQ(RowOrder(), road.kept);
    grid.SetRowCount(12);
    std::vector<int32_t> expected = road.kept;
    expected.resize(12, -1);
    EXPECT_EQ(RowOrder(), expected);
    for (int32_t r = 0; r < 12; ++r) {
      const bool kept = expected[static_cast<size_t>(r)] >= 0;
      EXPECT_EQ(grid.HasCellProps(1, r), kept) << r;
      if (!kept) EXPECT_EQ(grid.GridCells(1, r), u"") << r;
    }
  }
  grid.UnHideRowsAll();
}

// With the floating footer shown the last row stays the footer, its cell
// properties moving along, while the rows cut off between come back empty.
TEST_F(InsertRemoveTest, TheFloatingFooterStaysLastAndTheRowsCutOffComeBackEmpty) {
  Build(2, 10);
  for (int32_t r = 0; r < 10; ++r) grid.CellProperties(1, r)->SetReadOnly(true);
  grid.FloatingFooter()->SetVisible(true);
  grid.SetRowCount(5);
  ASSERT_EQ(RowOrder(), (std::vector<int32_t>{0, 1, 2, 3, 9}));
  grid.SetRowCount(12);
  EXPECT_EQ(RowOrder(), (std::vector<int32_t>{0, 1, 2, 3, -1, -1, -1, -1, -1, -1, -1, 9}));
  for (int32_t r = 0; r < 12; ++r) EXPECT_EQ(grid.HasCellProps(1, r), r < 4 || r == 11) << r;
}

}  // namespace
