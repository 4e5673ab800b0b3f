// Row filtering: how the conditions of Filter chain on a row, which text
// each condition tests, filter levels and their removal, switching the
// filter on and off, and the choices of the column filter drop-downs.
#include <gtest/gtest.h>

#include <vector>

#include "grid/companions/drop_lists.h"
#include "grid/model/wide_text.h"
#include "grid/options/filter.h"
#include "grid/tests/control/cells/grid_rows_fixture.h"
#include "platform/rtl/streaming/text_form.h"
#include "platform/rtl/string_list.h"

namespace {

// Conditions can be tested in two ways: RowMatchesFilter asks about one row and hides nothing,
// while ApplyFilter runs over the rows and adds a filter level.
class GridFilterTest : public GridRowsTest {
 protected:
  // Column 1 of rows 1 to 4 (row 0 fixed) holds the given texts; the other
  // cells name themselves.
  void BuildColumn(std::initializer_list<const char16_t*> texts) {
    // Build takes the columns first, then the rows. One row is added for the header, so three
    // texts give a RowCount of 4.
    Build(4, static_cast<int32_t>(texts.size()) + 1);
    int32_t r = 1;
    for (const char16_t* text : texts) grid.SetCells(1, r++, text);
  }
  // The operation joins this condition to the result of those added before it, so the order of the
  // calls matters. The item stays in the grid's filter, and tests keep the pointer to change it
  // later. The column must fit in 16 bits.
  TFilterData* AddCondition(int32_t col, const String& condition, TFilterOperation op, TFilterCells data = fcVirtual) {
    TFilterData* item = grid.Filter()->Add();
    item->SetColumn(static_cast<int16_t>(col));
    item->SetCondition(condition);
    item->SetOperation(op);
    item->SetData(data);
    return item;
  }
};

TEST_F(GridFilterTest, AFilterWithoutConditionsHidesNothing) {
  BuildColumn({u"a", u"b", u"c"});
  grid.ApplyFilter();
  EXPECT_EQ(grid.RowCount(), 4);
  EXPECT_EQ(grid.FilterLevel(), 1) << "an application is a level even when it hides nothing";
}

TEST_F(GridFilterTest, AnEmptyConditionHoldsForAColumnOutsideTheGrid) {
  BuildColumn({u"a", u"b"});
  // The grid has columns 0 to 3, so there is no column 7 to read. The empty condition holds
  // regardless, and both normal rows stay beside the header.
  AddCondition(7, u"", foNONE);
  grid.ApplyFilter();
  EXPECT_EQ(grid.RowCount(), 3);
}

TEST_F(GridFilterTest, AShortConditionThatFailsEndsTheChain) {
  // Conditions: column 1 = a (foNONE), column 2 = b (foSHORT), column 3 = c (foOR).
  Build(4, 3);
  const char16_t* rows[2][3] = {{u"a", u"x", u"c"}, {u"a", u"b", u"x"}};
  for (int32_t r = 0; r < 2; ++r)
    for (int32_t c = 0; c < 3; ++c) grid.SetCells(c + 1, r + 1, rows[r][c]);
  // Row 1 passes "a", then fails the short condition on "x", which ends the chain before foOR
  // could turn the result true. Row 2 passes both, so the failing third condition joined by foOR
  // leaves it true.
  AddCondition(1, u"a", foNONE);
  AddCondition(2, u"b", foSHORT);
  AddCondition(3, u"c", foOR);
  EXPECT_FALSE(grid.RowMatchesFilter(1)) << "c matches but is never asked";
  EXPECT_TRUE(grid.RowMatchesFilter(2));
}

TEST_F(GridFilterTest, OperationsJoinEachConditionToTheResultBefore) {
  struct Case {
    TFilterOperation op;
    bool first, second, expected;
  };
  // foNONE drops the result before it and lets its own condition decide: true then false gives
  // false. A foSHORT condition that holds gives true even after a failed one; the test above
  // covers its failing.
  const Case cases[] = {
      {foAND, true, true, true},    {foAND, true, false, false}, {foAND, false, true, false},
      {foOR, false, true, true},    {foOR, true, false, true},   {foOR, false, false, false},
      {foXOR, true, true, false},   {foXOR, true, false, true},  {foXOR, false, true, true},
      {foNONE, true, false, false}, {foNONE, false, true, true}, {foSHORT, false, true, true},
  };
  Build(4, 2);
  for (const Case& c : cases) {
    // Conditions pile up in the filter, so each case has to start from an empty one. Row 1 can be
    // used again because asking about a row does not hide it.
    grid.Filter()->Clear();
    grid.SetCells(1, 1, c.first ? u"yes" : u"no");
    grid.SetCells(2, 1, c.second ? u"yes" : u"no");
    AddCondition(1, u"yes", foNONE);
    AddCondition(2, u"yes", c.op);
    EXPECT_EQ(grid.RowMatchesFilter(1), c.expected) << int(c.op) << " " << c.first << " " << c.second;
  }
}

TEST_F(GridFilterTest, EachConditionTestsItsKindOfText) {
  Build(4, 2);
  // Only column 2 is given another text to show. Its cell holds "stored" but displays "shown",
  // which tells the kinds of text apart.
  grid.OnGetDisplText = [](TObject*, int32_t ACol, int32_t, String& value) {
    if (ACol == 2) value = u"shown";
  };
  grid.SetCells(1, 1, u"<b>bold</b>");
  grid.SetCells(2, 1, u"stored");
  grid.SetCells(3, 1, u"  $12.50 EUR ");
  struct Case {
    int32_t col;
    const char16_t* condition;
    TFilterCells data;
    bool expected;
  };
  // fcVirtual and fcCalculated see the displayed "shown", fcNormal sees the stored text and
  // fcStripHTML drops the tags first. fcRow looks for the stored texts of the whole row, which is
  // why "shown" is not found there. A plain condition must match the whole text: "12.50" fails
  // against the cell with sign and currency. An empty condition holds.
  const Case cases[] = {
      {2, u"shown", fcVirtual, true},  {2, u"stored", fcNormal, true}, {2, u"stored", fcVirtual, false},
      {1, u"bold", fcStripHTML, true}, {1, u"bold", fcNormal, false},  {2, u"shown", fcCalculated, true},
      {0, u"bold", fcRow, true},       {0, u"STORED", fcRow, true},    {0, u"shown", fcRow, false},
      {3, u"12.50", fcNormal, false},  {1, u"", fcNormal, true},
  };
  for (const Case& c : cases) {
    grid.Filter()->Clear();
    // Case is ignored, which is what lets "STORED" find "stored".
    AddCondition(c.col, c.condition, foNONE, c.data)->SetCaseSensitive(false);
    EXPECT_EQ(grid.RowMatchesFilter(1), c.expected) << c.col << " " << StringToUtf8(c.condition) << " " << int(c.data);
  }
  // Prefix and suffix come off the trimmed text before it is tested.
  grid.Filter()->Clear();
  TFilterData* money = AddCondition(3, u">12", foNONE, fcNormal);
  // The cell "  $12.50 EUR " is trimmed, then loses "$" and " EUR", leaving 12.50. That is above
  // 12 but not above 13.
  money->SetPrefix(u"$");
  money->SetSuffix(u" EUR");
  EXPECT_TRUE(grid.RowMatchesFilter(1));
  money->SetCondition(u">13");
  EXPECT_FALSE(grid.RowMatchesFilter(1));
}

TEST_F(GridFilterTest, PackedWideTextIsTestedUnpacked) {
  Build(3, 2);
  grid.SetCells(1, 1, PackWideText(u"\u0436uk"));
  // The condition is written as plain text while the cell holds the packed form, so the two can
  // match only once the cell has been unpacked.
  AddCondition(1, u"\u0436*", foNONE, fcNormal);
  EXPECT_TRUE(grid.RowMatchesFilter(1));
  // U+0420 packs to the bytes 0x04 and 0x20: its last byte is no blank to trim.
  grid.SetCells(1, 1, PackWideText(u"x\u0420"));
  grid.Filter()->Items(0)->SetCondition(u"x\u0420");
  EXPECT_TRUE(grid.RowMatchesFilter(1));
}

// A pass over the rows tests what each row shows: the display-text events'
// texts, and a merged area's base text in every row of the area; the stored
// texts stay as they were.
TEST_F(GridFilterTest, APassTestsTheTextEachRowShows) {
  BuildColumn({u"keep", u"drop", u"  keep  ", u"drop", u"drop", u"drop"});
  // The arguments are column, row, width and height. The area starts at row 5, so the text set
  // there next is what row 6 shows as well.
  grid.MergeCells(1, 5, 1, 2);  // rows 5 and 6 show row 5's text
  grid.SetCells(1, 5, u"keep too");
  grid.OnGetDisplText = [](TObject*, int32_t ACol, int32_t ARow, String& value) {
    // Row 4 stores "drop" but shows "drop keep", so only a pass that asks the event keeps it.
    if (ACol == 1 && ARow == 4) value += u" keep";
  };
  std::vector<int32_t> wideRows;
  grid.OnGetDisplWideText = [&](TObject*, int32_t, int32_t ARow, String&) { wideRows.push_back(ARow); };
  AddCondition(1, u"*keep*", foNONE);
  grid.ApplyFilter();
  EXPECT_EQ(RowOrder(), (std::vector<int32_t>{0, 1, 3, 4, 5, 6}));
  // Row 6 belongs to the merged area, so the event is asked about its base row and 5 appears
  // twice, with no 6.
  EXPECT_EQ(wideRows, (std::vector<int32_t>{1, 2, 3, 4, 5, 5}));
  // The event's addition served only the test of the row and was not written back to the cell.
  EXPECT_EQ(grid.AllGridCells(1, 4), u"drop");
}

TEST_F(GridFilterTest, TheCustomFilterHasTheLastWord) {
  BuildColumn({u"a", u"b", u"a"});
  AddCondition(1, u"a", foNONE);
  // Row 2 fails the condition and is taken in by the event; row 3 meets it and is thrown out. The
  // event's answer therefore replaces the conditions' result in both directions.
  grid.OnCustomFilter = [](TObject*, int32_t ARow, bool& accept) {
    if (ARow == 3) accept = false;
    if (ARow == 2) accept = true;
  };
  grid.ApplyFilter();
  EXPECT_EQ(RowOrder(), (std::vector<int32_t>{0, 1, 2}));
}

TEST_F(GridFilterTest, ProgressIsReportedPerRowAndOnceMoreAtTheEnd) {
  BuildColumn({u"a", u"b", u"a", u"b"});
  std::vector<int32_t> progress;
  grid.OnFilterProgress = [&](TObject*, int32_t p) { progress.push_back(p); };
  AddCondition(1, u"a", foNONE);
  grid.ApplyFilter();
  // The header does not count: four normal rows give steps of 25. The second 100 is the closing
  // report.
  EXPECT_EQ(progress, (std::vector<int32_t>{25, 50, 75, 100, 100}));
  EXPECT_EQ(RowOrder(), (std::vector<int32_t>{0, 1, 3}));
}

TEST_F(GridFilterTest, ProgressRoundsHalvesToEven) {
  BuildColumn({u"a", u"b", u"a", u"b", u"a", u"b", u"a", u"b"});
  std::vector<int32_t> progress;
  grid.OnFilterProgress = [&](TObject*, int32_t p) { progress.push_back(p); };
  AddCondition(1, u"a", foNONE);
  grid.ApplyFilter();
  // Eight rows give steps of 12.5. The halves go to the even neighbour, so 12.5 becomes 12 and
  // 37.5 becomes 38, then 62.5 becomes 62 and 87.5 becomes 88.
  EXPECT_EQ(progress, (std::vector<int32_t>{12, 25, 38, 50, 62, 75, 88, 100, 100}));
}

TEST_F(GridFilterTest, AConditionChangedDuringAPassTestsTheRowsAfterTheChange) {
  BuildColumn({u"a", u"b", u"a", u"b"});
  TFilterData* condition = AddCondition(1, u"a", foNONE);
  // After the second row the remaining rows are tested against "b", without case.
  grid.OnFilterProgress = [&](TObject*, int32_t p) {
    // With four rows, 50 is reported after row 2. Row 3 then fails against "B", and row 4 holds
    // "b" and passes because case no longer counts.
    if (p == 50) {
      condition->SetCondition(u"B");
      condition->SetCaseSensitive(false);
    }
  };
  grid.ApplyFilter();
  EXPECT_EQ(RowOrder(), (std::vector<int32_t>{0, 1, 4}));
}

TEST_F(GridFilterTest, RemoveLastFilterAnswersWhetherMoreThanOneLevelIsLeft) {
  BuildColumn({u"a1", u"a2", u"b3", u"a4", u"c5"});
  EXPECT_FALSE(grid.RemoveLastFilter()) << "no level";
  // The exclamation mark negates: the first level takes out c5, the second b3. Each level works on
  // the rows the one before it left.
  AddCondition(1, u"!c*", foNONE);
  grid.ApplyFilter();
  grid.Filter()->Items(0)->SetCondition(u"!b*");
  grid.ApplyFilter();
  EXPECT_EQ(RowOrder(), (std::vector<int32_t>{0, 1, 2, 4}));
  // Two levels: the removal succeeds, yet answers False with one level left.
  EXPECT_FALSE(grid.RemoveLastFilter());
  EXPECT_EQ(grid.FilterLevel(), 1);
  EXPECT_EQ(RowOrder(), (std::vector<int32_t>{0, 1, 2, 3, 4}));
  // One level is in force here, with only c5 gone. "!b*" takes out b3 and "a1" takes out a2 and
  // a4, so removing the last level brings back rows 2 and 4.
  grid.Filter()->Items(0)->SetCondition(u"!b*");
  grid.ApplyFilter();
  grid.Filter()->Items(0)->SetCondition(u"a1");
  grid.ApplyFilter();
  EXPECT_TRUE(grid.RemoveLastFilter()) << "three levels: two are left";
  EXPECT_EQ(RowOrder(), (std::vector<int32_t>{0, 1, 2, 4}));
  // The two levels still in force go together. The conditions stay for now; it takes a second
  // call, made with no level left, to clear them.
  grid.RemoveAllFilters();
  EXPECT_EQ(grid.FilterLevel(), 0);
  EXPECT_EQ(RowOrder(), (std::vector<int32_t>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(grid.Filter()->Count(), 1) << "removing levels keeps the conditions";
  grid.RemoveAllFilters();
  EXPECT_EQ(grid.Filter()->Count(), 0) << "without levels the conditions go";
}

TEST_F(GridFilterTest, RemovingTheLastLevelKeepsRowsHiddenByHand) {
  BuildColumn({u"a", u"b", u"a", u"b", u"a"});
  // Hidden before any filter level exists, so no level owns this row and none may bring it back.
  grid.HideRow(2);
  AddCondition(1, u"a", foNONE);
  grid.SetFilterActive(true);
  EXPECT_EQ(RowOrder(), (std::vector<int32_t>{0, 1, 3, 5}));
  grid.SetFilterActive(false);
  // Row 4 was taken out by the filter and returns. Row 2 would fail the same condition but was
  // hidden by hand, so it stays away.
  EXPECT_EQ(RowOrder(), (std::vector<int32_t>{0, 1, 3, 4, 5}));
  EXPECT_TRUE(grid.IsHiddenRow(2));
  // AllCells counts the hidden rows too, so the text of a hidden row can still be read by its real
  // number.
  EXPECT_EQ(grid.AllCells(1, 2), u"b");
  grid.SetFilterActive(true);
  // Switching on again made one level, and none is left after this removal, so the answer is false
  // although the removal worked.
  EXPECT_FALSE(grid.RemoveLastFilter());
  EXPECT_TRUE(grid.IsHiddenRow(2));
  grid.UnHideRow(2);
  EXPECT_EQ(RowOrder(), (std::vector<int32_t>{0, 1, 2, 3, 4, 5}));
}

TEST_F(GridFilterTest, SwitchingTheFilterOnAndOffHidesAndShowsOneLevel) {
  BuildColumn({u"a", u"b", u"a"});
  AddCondition(1, u"b", foNONE);
  grid.SetFilterActive(true);
  EXPECT_TRUE(grid.FilterActive());
  EXPECT_EQ(RowOrder(), (std::vector<int32_t>{0, 2}));
  // The state is already on. Applying again would add a second level, and switching off would then
  // leave one behind.
  grid.SetFilterActive(true);
  EXPECT_EQ(grid.FilterLevel(), 1) << "an unchanged switch applies nothing";
  grid.SetFilterActive(false);
  EXPECT_EQ(RowOrder(), (std::vector<int32_t>{0, 1, 2, 3}));
  EXPECT_EQ(grid.FilterLevel(), 0);
  EXPECT_EQ(grid.FixedRows(), 1);
}

TEST_F(GridFilterTest, SwitchingOnWithTheSelectionParkedOutsideMakesTheFirstNormalCellCurrent) {
  BuildColumn({u"a", u"b", u"a"});
  AddCondition(1, u"a", foNONE);
  // No cell is current from here on. Switching the filter on has to bring the selection back to
  // the first normal cell, which row 1 survives to provide.
  grid.HideSelection();
  grid.SetFilterActive(true);
  EXPECT_EQ(grid.Col(), 1);
  EXPECT_EQ(grid.Row(), 1);
  EXPECT_FALSE(grid.SelectionHidden());
  EXPECT_EQ(RowOrder(), (std::vector<int32_t>{0, 1, 3}));
}

TEST_F(GridFilterTest, ALevelAfterEveryNormalRowWentLeavesTheHeaderAlone) {
  BuildColumn({u"a", u"b"});
  AddCondition(1, u"c", foNONE);
  grid.ApplyFilter();
  EXPECT_EQ(RowOrder(), (std::vector<int32_t>{0}));
  grid.ApplyFilter();
  EXPECT_EQ(RowOrder(), (std::vector<int32_t>{0})) << "the header row is no normal row";
  // One row shown and two hidden make the original three: the second level neither lost a row nor
  // counted one twice.
  EXPECT_EQ(grid.RowCount() + grid.NumHiddenRows(), 3);
  grid.RemoveAllFilters();
  EXPECT_EQ(RowOrder(), (std::vector<int32_t>{0, 1, 2}));
  EXPECT_EQ(grid.FixedRows(), 1);
}

TEST_F(GridFilterTest, AGridWithoutFixedRowsShowsABlankRowWhenNothingMatches) {
  BuildColumn({u"a", u"b"});
  // Row 0 now becomes a normal row like the others, so the filter tests it and can take it out.
  grid.SetFixedRows(0);
  AddCondition(1, u"c", foNONE);
  grid.ApplyFilter();
  ASSERT_EQ(grid.RowCount(), 1) << "a grid cannot have no row";
  // RowOrder gives -1 for a row that is none of the rows built at the start.
  EXPECT_EQ(RowOrder(), (std::vector<int32_t>{-1})) << "the row left is blank, not a row that does not match";
  EXPECT_EQ(grid.Cells(1, 0), u"");
  // The former header is hidden along with "a" and "b". The blank row is extra and is not counted
  // among them.
  EXPECT_EQ(grid.NumHiddenRows(), 3);
  grid.ApplyFilter();
  EXPECT_EQ(grid.NumHiddenRows(), 3) << "the blank row is never taken for data";
  // Two levels were applied, so both removals have to run: the first leaves one level and the
  // second none, and each answers false. The second call is made only if the first answered false.
  EXPECT_TRUE(grid.RemoveLastFilter() == false && grid.RemoveLastFilter() == false);
  EXPECT_EQ(RowOrder(), (std::vector<int32_t>{0, 1, 2})) << "the blank row gives way";
  EXPECT_EQ(grid.Cells(1, 2), u"b");
}

TEST_F(GridFilterTest, TheBlankRowOfAnEmptyFilterGivesWayWhenTheFilterIsSwitchedOff) {
  BuildColumn({u"a", u"b", u"c"});
  grid.SetFixedRows(0);
  AddCondition(1, u"x", foNONE);
  grid.SetFilterActive(true);
  EXPECT_EQ(RowOrder(), (std::vector<int32_t>{-1}));
  grid.SetFilterActive(false);
  EXPECT_EQ(RowOrder(), (std::vector<int32_t>{0, 1, 2, 3}));
  // Each hidden row is back in place, including row 0, and nothing remains of the blank row.
  EXPECT_EQ(grid.NumHiddenRows(), 0);
}

TEST_F(GridFilterTest, ARowAddedBesideTheBlankRowIsKeptWhenTheFilterGoes) {
  BuildColumn({u"a", u"b"});
  grid.SetFixedRows(0);
  AddCondition(1, u"c", foNONE);
  grid.ApplyFilter();
  // Growing the grid puts a second row after the blank one. The blank row can then no longer be
  // dropped as a mere placeholder.
  grid.SetRowCount(2);
  grid.SetCells(0, 1, u"new");
  grid.RemoveLastFilter();
  // Three original rows come back in front of the blank row and the added one. The added row
  // therefore moves from 1 to 4.
  EXPECT_EQ(grid.RowCount(), 5) << "the blank row became a row like any other";
  EXPECT_EQ(grid.Cells(0, 4), u"new");
}

TEST_F(GridFilterTest, FilterRowHidesOneRowThatDoesNotMatch) {
  BuildColumn({u"a", u"b", u"a"});
  AddCondition(1, u"a", foNONE);
  // Row 1 matches and stays, so row 2 has not moved when it is asked about next.
  grid.FilterRow(1);
  grid.FilterRow(2);
  EXPECT_EQ(RowOrder(), (std::vector<int32_t>{0, 1, 3}));
  EXPECT_TRUE(grid.IsHiddenRow(2));
}

TEST_F(GridFilterTest, RowsHiddenByHandAndByTwoLevelsKeepTheirOwnRealRows) {
  // The digit in each text is its row's number at the start, which makes the shifts below easy to
  // follow.
  BuildColumn({u"a1", u"b2", u"a3", u"b4", u"a5", u"a6", u"b7", u"a8", u"a9"});
  grid.HideRow(3);  // by hand, before any level
  AddCondition(1, u"a*", foNONE);
  grid.ApplyFilter();  // takes out rows 2, 4 and 7
  // The number is a real row: only six rows are shown at this point, namely 0, 1, 5, 6, 8 and 9,
  // so 8 could not be a position on screen.
  grid.HideRow(8);     // by hand, between the levels
  grid.Filter()->Items(0)->SetCondition(u"!*5");
  grid.ApplyFilter();  // takes out row 5
  EXPECT_EQ(RowOrder(), (std::vector<int32_t>{0, 1, 6, 9}));
  for (int32_t real : {2, 3, 4, 5, 7, 8}) EXPECT_TRUE(grid.IsHiddenRow(real)) << real;
  for (int32_t real : {0, 1, 6, 9}) EXPECT_FALSE(grid.IsHiddenRow(real)) << real;
  // Positions count the rows shown: 0, 1, 6, 9. Position 2 is therefore real row 6, and real row 9
  // is found at position 3.
  EXPECT_EQ(grid.DisplToRealRow(2), 6);
  EXPECT_EQ(grid.DisplToRealRow(3), 9);
  EXPECT_EQ(grid.RealToDisplRow(9), 3);
  EXPECT_EQ(grid.AllCells(1, 5), u"a5");
  EXPECT_EQ(grid.AllCells(1, 6), u"a6");

  // Rows removed and added while filtered move the hidden rows below them.
  grid.RemoveRows(2, 1);  // real row 6
  // RemoveRows took the shown position 2, which was a6. The rows after it move up by one, the
  // hidden ones as well: b7 is now real row 6, a8 is 7 and a9 is 8.
  EXPECT_EQ(grid.AllCells(1, 6), u"b7");
  // The shown rows are now 0, 1 and a9, so position 2 lies right before a9. The new row takes real
  // row 8 and pushes a9 back to 9.
  grid.InsertRows(2, 1);  // a new row before a9
  EXPECT_EQ(grid.AllCells(0, 8), u"");
  EXPECT_EQ(grid.AllCells(1, 9), u"a9");

  grid.RemoveAllFilters();
  // RowOrder names rows by where they started, so the inserted row gives -1 and 6 is missing. Rows
  // 3 and 8 are missing because they were hidden by hand, and removing the filter levels does not
  // bring those back.
  EXPECT_EQ(RowOrder(), (std::vector<int32_t>{0, 1, 2, 4, 5, 7, -1, 9}));
  EXPECT_TRUE(grid.IsHiddenRow(3));
  EXPECT_TRUE(grid.IsHiddenRow(7));  // a8, one up since a6 went
  grid.UnHideRowsAll();
  EXPECT_EQ(RowOrder(), (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 7, 8, -1, 9}));
}

// Both lists get the same fixed entries, so tests pick by index: 0 is "(All)" and 1 to 3 are x1 to
// x3. The value x2 stands in rows 2 and 4 but is listed once.
class GridFilterListTest : public GridFilterTest {
 protected:
  void SetUp() override {
    BuildColumn({u"x1", u"x2", u"x3", u"x2"});
    grid.SetFilterDropDownAuto(true);
    // The list shows "(All)" and the column's values (filled by the drop-down).
    for (const char16_t* entry : {u"(All)", u"x1", u"x2", u"x3"}) grid.DropList()->Items()->Add(entry);
    for (const char16_t* entry : {u"(All)", u"x1", u"x2", u"x3"}) grid.DropCheckList()->Items()->Add(entry);
  }
};

TEST_F(GridFilterListTest, PickingAValueFiltersAndPickingAllShowsTheRowsAgain) {
  int32_t done = 0;
  String friendly;
  grid.OnFilterDone = [&](TObject*) { ++done; };
  grid.OnFilterSelect = [&](TObject*, int32_t, int32_t, const String& name, String&) { friendly = name; };
  // The list does not know its column, so this has to be set before each choice. FilterListSelect
  // puts it back to -1 when it is done.
  grid.SetFilterColumn(1);
  grid.FilterListSelect(2);
  EXPECT_EQ(RowOrder(), (std::vector<int32_t>{0, 2, 4}));
  EXPECT_EQ(friendly, u"x2");
  EXPECT_EQ(done, 1);
  EXPECT_EQ(grid.FilterColumn(), -1);
  EXPECT_EQ(grid.Row(), 1);
  ASSERT_TRUE(grid.Filter()->HasFilter(1));

  grid.SetFilterColumn(1);
  // Picking "(All)" takes the column's condition out instead of adding an empty one. The filter is
  // then applied again, which leaves one level that hides nothing.
  grid.FilterListSelect(0);
  EXPECT_FALSE(grid.Filter()->HasFilter(1));
  EXPECT_EQ(RowOrder(), (std::vector<int32_t>{0, 1, 2, 3, 4}));
  EXPECT_EQ(grid.FilterLevel(), 1);
}

TEST_F(GridFilterListTest, TheSelectEventMayChangeTheConditionAndBadChoicesDoNothing) {
  // The event gets the condition by reference before it is used. Item 1 stands for x1, but the
  // changed condition keeps row 3, which holds x3.
  grid.OnFilterSelect = [](TObject*, int32_t, int32_t, const String&, String& condition) { condition = u"x3"; };
  grid.SetFilterColumn(1);
  grid.FilterListSelect(1);
  EXPECT_EQ(RowOrder(), (std::vector<int32_t>{0, 3}));
  grid.SetFilterColumn(1);
  // The lists hold four entries, so 9 is past the end. The next call has a valid item but no
  // column; neither may touch the filter in force.
  grid.FilterListSelect(9);
  grid.SetFilterColumn(-1);
  grid.FilterListSelect(1);
  EXPECT_EQ(RowOrder(), (std::vector<int32_t>{0, 3})) << "an invalid item or column changes nothing";
  EXPECT_EQ(grid.FilterColumn(), -1);
}

TEST_F(GridFilterListTest, CheckedValuesAreJoinedByOr) {
  grid.Filter()->Add()->SetColumn(2);  // replaced: the check list sets the whole filter
  grid.DropCheckList()->SetChecked(1, true);
  grid.DropCheckList()->SetChecked(3, true);
  grid.SetFilterColumn(1);
  grid.FilterCheckListApply();
  ASSERT_EQ(grid.Filter()->Count(), 2);
  EXPECT_EQ(grid.Filter()->Items(0)->Operation(), foNONE);
  // The first checked value starts the chain with foNONE and the next joins with foOR, so a row
  // passes if it holds x1 or x3: rows 1 and 3.
  EXPECT_EQ(grid.Filter()->Items(1)->Operation(), foOR);
  EXPECT_EQ(RowOrder(), (std::vector<int32_t>{0, 1, 3}));
  // x1 and x3 stay checked as well. The empty condition holds for each row, and joining more by
  // foOR cannot make that false.
  grid.DropCheckList()->SetChecked(0, true);  // "(All)" gives the empty condition
  grid.FilterCheckListApply();
  EXPECT_EQ(RowOrder(), (std::vector<int32_t>{0, 1, 2, 3, 4}));
}

TEST_F(GridFilterTest, OnlyAFixedRowShowsTheFilterButtons) {
  Build(3, 5);
  grid.SetFixedRows(2);
  grid.SetFilterDropDownRow(1);
  EXPECT_EQ(grid.FilterDropDownRow(), 1);
  // Rows 0 and 1 are fixed and row 2 is the first normal one. The setter ignores it and keeps the
  // row set before, without an error.
  grid.SetFilterDropDownRow(2);
  EXPECT_EQ(grid.FilterDropDownRow(), 1);
}

// A form description may name the filter row before the fixed rows: the
// row is judged against the fixed rows once all of them are read.
TEST(GridFilterStream, TheFilterRowIsJudgedOnceTheFixedRowsAreRead) {
  // The first two cases differ only in the order of their lines and must agree. Row 2 is not fixed
  // when there are two fixed rows, and -1 is no row at all, so both of those fall back to 0.
  const struct {
    const char* form;
    int32_t expected;
  } cases[] = {
      {"object G: TRevUvarorEvur\n  FilterDropDownRow = 1\n  FixedRows = 2\nend\n", 1},
      {"object G: TRevUvarorEvur\n  FixedRows = 2\n  FilterDropDownRow = 1\nend\n", 1},
      {"object G: TRevUvarorEvur\n  FilterDropDownRow = 2\n  FixedRows = 2\nend\n", 0},
      {"object G: TRevUvarorEvur\n  FilterDropDownRow = -1\nend\n", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.form);
    // A new grid for each case keeps one description's values from reaching the next.
    TRevUvarorEvur grid(nullptr);
    ReadComponentFromText(c.form, grid);
    EXPECT_EQ(grid.FilterDropDownRow(), c.expected);
  }
}

}  // namespace
