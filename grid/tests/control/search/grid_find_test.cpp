// Finding, replacing and the incremental search of the grid.
#include <gtest/gtest.h>

#include <vector>

#include "grid/control/core/grid_control.h"
#include "grid/model/int_list.h"
#include "grid/options/mouse_actions.h"
#include "grid/options/show_modified.h"
#include "grid/options/sort_settings.h"
#include "platform/tests/ui/control_test_support.h"

namespace {

// Three columns and four rows, one of each fixed; the export hook's notices
// are kept.
class FindGrid : public TRevUvarorEvur {
 public:
  // The fixture holds the grid as a plain member, so it gets no owner. Columns 1 and 2 and rows 1
  // to 3 are left for normal cells.
  FindGrid() : TRevUvarorEvur(nullptr) {
    SetColCount(3);
    SetRowCount(4);
  }
  // Notices are kept in the order they arrive, and the list is not emptied by a new search. A test
  // that looks at one search clears it beforehand.
  void ExportNotification(TGridExportState AState, int32_t ARow) override { Notices.push_back({AState, ARow}); }
  std::vector<std::pair<TGridExportState, int32_t>> Notices;
};

class GridFindTest : public ::testing::Test {
 protected:
  // Writes the texts row by row from cell (1, 1), just past the fixed ones. It does not resize the
  // grid, so a test that needs more rows or columns sets them first. Cells not listed keep their
  // text: {{a, b}, {c}} writes (1, 1), (2, 1) and (1, 2) and leaves (2, 2) alone.
  void Fill(std::initializer_list<std::initializer_list<const char16_t*>> rows) {
    int32_t r = 1;
    for (const auto& row : rows) {
      int32_t c = 1;
      for (const char16_t* text : row) grid.SetCells(c++, r, text);
      ++r;
    }
  }
  FindGrid grid;
};

TEST_F(GridFindTest, MatchFlagsDecideWhichCellIsFound) {
  Fill({{u"xaby"}, {u"AB"}, {u"zz"}});
  struct Case {
    TFindParams Params;
    TPoint Found;
  } cases[] = {
      {{}, {1, 1}},
      {{fnMatchStart}, {1, 2}},
      {{fnMatchFull}, {1, 2}},
      {{fnMatchCase}, {1, 1}},
      {{fnMatchCase, fnMatchFull}, {-1, -1}},
      {{fnBackward}, {1, 2}},
  };
  // Without flags "ab" matches inside "xaby" whatever its case. Matching the start or the full
  // text passes on to "AB" in row 2, and matching case goes back to "xaby". Case and full text
  // together fit no cell, and a backward scan meets "AB" first.
  for (const Case& c : cases) {
    const TPoint found = grid.FindFirst(u"ab", c.Params);
    EXPECT_EQ(found.x, c.Found.x);
    EXPECT_EQ(found.y, c.Found.y);
    // The grid remembers the result of the last search, a miss included.
    EXPECT_EQ(grid.SearchCell().y, c.Found.y);
  }
}

TEST_F(GridFindTest, FindNextWalksTheHitsAndEndsWithNone) {
  Fill({{u"ab", u"ab"}, {u"AB"}, {u""}});
  EXPECT_EQ(grid.FindFirst(u"ab", {}).y, 1);
  // The search text is kept in capitals because this search ignores case.
  EXPECT_EQ(grid.SearchCache(), u"AB");
  EXPECT_TRUE(grid.FindBusy());
  const TPoint second = grid.FindNext();
  EXPECT_EQ(second.x, 1);
  EXPECT_EQ(second.y, 2);
  const TPoint third = grid.FindNext();
  EXPECT_EQ(third.x, 2) << "column by column";
  EXPECT_EQ(third.y, 1);
  // The miss ends the search: the remembered cell goes back to (-1, -1) and the grid is no longer
  // busy.
  EXPECT_EQ(grid.FindNext().x, -1);
  EXPECT_EQ(grid.SearchCell().x, -1);
  EXPECT_EQ(grid.SearchCell().y, -1);
  EXPECT_FALSE(grid.FindBusy());
}

TEST_F(GridFindTest, RowByRowAndBackward) {
  Fill({{u"ab", u"ab"}, {u"ab", u""}, {u"", u""}});
  TFindParams params{fnDirectionLeftRight};
  std::vector<std::pair<int32_t, int32_t>> hits;
  // Find takes its start cell as an argument and looks behind it, so passing each hit back in
  // walks through them. (-1, -1) stands for no start cell: the scan then begins at the first cell,
  // or at the last one when it runs backward.
  for (TPoint at = grid.Find({-1, -1}, u"ab", params); at.x >= 0; at = grid.Find(at, u"ab", params))
    hits.push_back({at.x, at.y});
  EXPECT_EQ(hits, (std::vector<std::pair<int32_t, int32_t>>{{1, 1}, {2, 1}, {1, 2}}));
  // The row by row flag stays set, so the same hits come back in reverse order.
  params.Include(fnBackward);
  hits.clear();
  for (TPoint at = grid.Find({-1, -1}, u"ab", params); at.x >= 0; at = grid.Find(at, u"ab", params))
    hits.push_back({at.x, at.y});
  EXPECT_EQ(hits, (std::vector<std::pair<int32_t, int32_t>>{{1, 2}, {2, 1}, {1, 1}}));
}

TEST_F(GridFindTest, TwoDoubleQuotesFindTheFirstEmptyCell) {
  Fill({{u"a", u"b"}, {u"c", u""}, {u"", u"d"}});
  // A search text of two quote characters asks for an empty cell. The scan goes down column 1 and
  // reaches (1, 3) before it would come to the empty cell (2, 2), which a row by row scan would
  // meet first.
  const TPoint found = grid.FindFirst(u"\"\"", {});
  EXPECT_EQ(found.x, 1);
  EXPECT_EQ(found.y, 3);
}

TEST_F(GridFindTest, IgnoredColumnsAreSkippedOnlyRowByRow) {
  Fill({{u"x", u"x"}, {u"", u""}, {u"", u""}});
  grid.IgnoreColumns()->Add(1);
  EXPECT_EQ(grid.FindFirst(u"x", {fnDirectionLeftRight}).x, 2);
  EXPECT_EQ(grid.FindNext().x, -1) << "column 1 is never reported";
  // A column by column scan pays no attention to the list and reports column 1 even though it is
  // ignored.
  EXPECT_EQ(grid.FindFirst(u"x", {}).x, 1);
}

TEST_F(GridFindTest, AnIgnoredColumnIsSkippedWhereverItShows) {
  grid.SetColCount(4);
  Fill({{u"", u"x", u"x"}});
  grid.HideColumn(1);  // columns 2 and 3 show at displayed columns 1 and 2
  grid.IgnoreColumns()->Add(2);
  // The reported 2 is a displayed column, the place of real column 3. Real column 2, the ignored
  // one, shows at 1 and is passed over.
  EXPECT_EQ(grid.FindFirst(u"x", {fnDirectionLeftRight}).x, 2);
  EXPECT_EQ(grid.FindNext().x, -1);
}

// The ignored columns are real columns, as for sorting: behind a hidden
// column the scan skips the ignored column where it shows, and no other.
TEST_F(GridFindTest, IgnoredColumnsBehindAHiddenColumnAreSkippedByTheirRealIndex) {
  grid.SetColCount(5);
  // All four normal columns hold a hit, so what is missing from the result is exactly what the
  // scan skipped.
  for (int32_t c = 1; c < 5; ++c) grid.SetCells(c, 1, u"x");
  grid.HideColumn(1);
  grid.IgnoreColumns()->Add(3);
  std::vector<int32_t> reported;
  for (TPoint hit = grid.FindFirst(u"x", {fnDirectionLeftRight}); hit.x >= 0; hit = grid.FindNext())
    reported.push_back(hit.x);
  // Display columns 1 and 3 are the real columns 2 and 4; display column 2 is the ignored real column 3.
  EXPECT_EQ(reported, (std::vector<int32_t>{1, 3}));
}

TEST_F(GridFindTest, RestrictionsAndFixedCells) {
  grid.SetCells(0, 2, u"x");
  grid.SetCells(2, 2, u"x");
  grid.SetCells(1, 3, u"x");
  // Fixed column 0 holds an x as well, but it is passed over unless fixed cells are asked for.
  // Column 1 has its hit in row 3.
  EXPECT_EQ(grid.FindFirst(u"x", {}).x, 1);
  const TPoint fixed = grid.FindFirst(u"x", {fnIncludeFixed});
  EXPECT_EQ(fixed.x, 0);
  EXPECT_EQ(fixed.y, 2);
  grid.SetFindRow(2);
  // Row 2 holds an x in columns 0 and 2. The fixed one does not count here, so the hit is column
  // 2.
  EXPECT_EQ(grid.FindFirst(u"x", {fnFindInPresetRow}).x, 2);
  grid.SetFindCol(1);
  EXPECT_EQ(grid.FindFirst(u"x", {fnFindInPresetCol}).y, 3);
  EXPECT_EQ(grid.FindFirst(u"X", {fnMatchCase}).x, -1);
  const TPoint wide = grid.FindWide({1, 3}, u"X", {});
  EXPECT_EQ(wide.x, 2) << "after the start cell, on the wide texts";
  EXPECT_EQ(wide.y, 2);
}

// A find kept to the current column goes on in that column below the last
// hit's row, also after the current column changed since.
TEST_F(GridFindTest, FindNextKeptToTheCurrentColumnFollowsThatColumn) {
  Fill({{u"a", u"a"}, {u"x", u"a"}, {u"a", u"x"}});
  grid.SetCol(2);
  EXPECT_EQ(grid.FindFirst(u"a", {fnFindInCurrentCol}).x, 2);
  grid.SetCol(1);
  // The last hit was (2, 1). The search goes on in the new current column 1 below row 1, where row
  // 2 holds x and row 3 the next a.
  const TPoint next = grid.FindNext();
  EXPECT_EQ(next.x, 1);
  EXPECT_EQ(next.y, 3);
  grid.SetRow(3);
  EXPECT_EQ(grid.FindFirst(u"x", {fnFindInCurrentRow, fnDirectionLeftRight}).x, 2);
  grid.SetRow(2);
  // The last hit was in column 2 and the current row is now 2. Its x is in column 1, before that
  // point, so it is not found.
  const TPoint inRow = grid.FindNext();
  EXPECT_EQ(inRow.x, -1) << "row 2 holds no x right of column 2";
  grid.SetFindRow(2);
  EXPECT_EQ(grid.Find({1, 1}, u"x", {fnFindInPresetRow, fnDirectionLeftRight}).x, -1)
      << "after column 1 of the preset row";
  // Of the start cell the column counts and not the row: the preset row 2 is searched from behind
  // column 0, although the start is in row 3.
  EXPECT_EQ(grid.Find({0, 3}, u"x", {fnFindInPresetRow, fnDirectionLeftRight}).x, 1);
}

TEST_F(GridFindTest, MarkupIsIgnoredOnRequest) {
  Fill({{u"<b>a</b>b"}, {u"ab"}, {u""}});
  // With its tags the first text has no "a" directly followed by "b", so the plain search passes
  // on to row 2. Without the tags it reads "ab".
  EXPECT_EQ(grid.FindFirst(u"ab", {}).y, 2);
  EXPECT_EQ(grid.FindFirst(u"ab", {fnIgnoreHTMLTags}).y, 1);
}

TEST_F(GridFindTest, HiddenColumnsAndRowsAreSearchedOnRequest) {
  Fill({{u"", u""}, {u"", u"y"}, {u"", u""}});
  grid.SetColCount(4);
  grid.SetCells(3, 1, u"h");
  grid.HideColumn(3);
  EXPECT_EQ(grid.FindFirst(u"h", {}).x, -1);
  // The column shows nowhere, so the result gives its real index.
  EXPECT_EQ(grid.FindFirst(u"h", {fnIncludeHiddenColumns}).x, 3);
  grid.HideRow(2);
  EXPECT_EQ(grid.FindFirst(u"y", {}).x, -1);
  // Going to the hit does not unhide a row that was hidden by HideRow, unlike a row under a
  // collapsed node, which is opened for it in the tests below.
  const TPoint hidden = grid.FindFirst(u"y", {fnIncludeHiddenRows, fnAutoGoto});
  EXPECT_EQ(hidden.x, 2);
  EXPECT_EQ(hidden.y, 2) << "the real row";
  EXPECT_EQ(grid.Row(), 1) << "a row that stays hidden is not made current";
}

// Over hidden rows (or columns) the scan counts real rows (or columns): the
// current row (or column) it keeps to is the one shown as current.
TEST_F(GridFindTest, TheCurrentRowAndColumnAreKeptToOverHiddenOnes) {
  Fill({{u"x", u""}, {u"", u"x"}, {u"", u""}});
  grid.HideRow(1);
  grid.SetRow(1);  // real row 2
  // Real row 1 holds an x too. Taking the displayed index 1 for a real row would find it at (1, 1)
  // instead of (2, 2).
  const TPoint inRow = grid.FindFirst(u"x", {fnIncludeHiddenRows, fnFindInCurrentRow, fnDirectionLeftRight});
  EXPECT_EQ(inRow.x, 2);
  EXPECT_EQ(inRow.y, 2);
  grid.UnHideRowsAll();
  grid.SetColCount(4);
  grid.SetCells(3, 3, u"x");
  grid.HideColumn(2);
  grid.SetCol(2);  // real column 3
  // The same trap for columns: displayed column 2 is real column 3, while the hidden real column 2
  // has an x in row 2.
  const TPoint inCol = grid.FindFirst(u"x", {fnIncludeHiddenColumns, fnFindInCurrentCol});
  EXPECT_EQ(inCol.x, 3);
  EXPECT_EQ(inCol.y, 3);
}

TEST_F(GridFindTest, AHitUnderACollapsedNodeOpensTheNodeAndBecomesCurrent) {
  grid.SetRowCount(6);
  Fill({{u"head"}, {u"a"}, {u"deep"}, {u"b"}, {u"after"}});
  grid.AddNode(1, 4);
  grid.ContractNode(1);
  const TPoint hit = grid.FindFirst(u"deep", {fnIncludeHiddenRows, fnAutoGoto});
  EXPECT_EQ(hit.y, 3) << "the real row";
  // A collapsed node reports true, so false together with the full six rows means that the search
  // opened it. Real and displayed rows agree again, and row 3 is current under both counts.
  EXPECT_FALSE(grid.NodeState(1));
  EXPECT_EQ(grid.RowCount(), 6);
  EXPECT_EQ(grid.Row(), 3);
}

// A node collapsed inside a collapsed node: opening the outer one shows the hit.
TEST_F(GridFindTest, AHitUnderNestedCollapsedNodesBecomesCurrent) {
  grid.SetRowCount(7);
  Fill({{u"outer"}, {u"inner"}, {u"deep"}, {u"b"}, {u"c"}, {u"after"}});
  grid.AddNode(2, 2);
  grid.AddNode(1, 5);
  // The inner node is collapsed while it still shows, then the outer one over it. Of the seven
  // rows the fixed one, the outer head and the row after the node remain, which the count of 3
  // below confirms.
  grid.ContractNode(2);
  grid.ContractNode(1);
  ASSERT_EQ(grid.RowCount(), 3);
  const TPoint hit = grid.FindFirst(u"deep", {fnIncludeHiddenRows, fnAutoGoto});
  EXPECT_EQ(hit.y, 3) << "the real row";
  EXPECT_FALSE(grid.IsHiddenRow(3));
  // The current row is a displayed one, so the hit's real row is converted before the two are
  // compared.
  EXPECT_EQ(grid.Row(), grid.RealToDisplRow(3));
  EXPECT_EQ(grid.Cells(1, grid.Row()), u"deep");
}

TEST_F(GridFindTest, AutoGotoMakesTheHitCurrentAndTellsTheExportHook) {
  Fill({{u"", u""}, {u"", u"q"}, {u"", u""}});
  // Notices sent while the cells were filled would otherwise stand in front of those of the
  // search.
  grid.Notices.clear();
  grid.FindFirst(u"q", {fnAutoGoto});
  EXPECT_EQ(grid.Col(), 2);
  EXPECT_EQ(grid.Row(), 2);
  ASSERT_FALSE(grid.Notices.empty());
  EXPECT_EQ(grid.Notices.front().first, esExportStart);
  EXPECT_EQ(grid.Notices.back().first, esExportFail) << "a found cell ends the scan";
  EXPECT_EQ(grid.Notices[1].first, esExportNewRow);
  grid.Notices.clear();
  grid.FindFirst(u"nothing", {});
  // A scan that runs to its end without a hit closes with the done notice, not with the fail
  // notice that a hit brings.
  EXPECT_EQ(grid.Notices.back().first, esExportDone);
}

TEST_F(GridFindTest, ReplaceHonoursMatchCase) {
  struct Case {
    TFindParams Params;
    int32_t Changed;
    const char16_t *First, *Second;
  } cases[] = {
      {{}, 2, u"bb", u"cb"},
      {{fnMatchCase}, 1, u"Ab", u"cA"},
  };
  for (const Case& c : cases) {
    // The texts are written anew because the previous case has replaced them.
    Fill({{u"Aa"}, {u"c"}, {u"cA"}});
    // The result counts changed cells, not replaced letters. Without case "Aa" and "cA" change,
    // three letters in two cells. With case "Aa" becomes "Ab", and "cA" has no small a to replace.
    EXPECT_EQ(grid.Replace(u"a", u"b", c.Params), c.Changed);
    EXPECT_EQ(grid.Cells(1, 1), c.First);
    EXPECT_EQ(grid.Cells(1, 2), u"c");
    EXPECT_EQ(grid.Cells(1, 3), c.Second);
  }
  Fill({{u"Aa"}, {u"c"}, {u""}});
  EXPECT_EQ(grid.Replace(u"a", u"b", {}), 1);
}

// A merged area shows one text: it is replaced once, however many of the
// area's cells the scan passes.
TEST_F(GridFindTest, ReplaceChangesAMergedAreaOnce) {
  Fill({{u"a", u""}, {u"c", u""}, {u"", u""}});
  grid.MergeCells(1, 1, 2, 2);
  // The new text contains the old one, so a second pass over the area would show: "aa" would grow
  // to "aaaa".
  EXPECT_EQ(grid.Replace(u"a", u"aa", {}), 1);
  EXPECT_EQ(grid.Cells(1, 1), u"aa");
  EXPECT_EQ(grid.Cells(2, 2), u"aa");
  // Cells gives the area's text for a member, while GridCells gives what the member itself has
  // stored.
  EXPECT_EQ(grid.GridCells(1, 2), u"c") << "a member's own text stays";
}

TEST_F(GridFindTest, ReplaceMarksTheChangedRowsModified) {
  grid.SetRowCount(5);
  Fill({{u"a"}, {u"c"}, {u"a"}, {u"a"}});
  grid.ShowModified()->SetEnabled(true);
  grid.HideRow(3);
  // Displayed rows 1 and 3 (real rows 1 and 4) hold "a"; the hidden real row
  // 3 is searched only on request. The marks are kept by real row.
  EXPECT_EQ(grid.Replace(u"a", u"b", {}), 2);
  EXPECT_TRUE(grid.RowModified(1));
  EXPECT_FALSE(grid.RowModified(2));
  EXPECT_FALSE(grid.RowModified(3));
  EXPECT_TRUE(grid.RowModified(4));
  grid.UnHideRow(3);
  EXPECT_EQ(grid.Cells(1, 3), u"a") << "the hidden row was left alone";
  EXPECT_FALSE(grid.RowModified(3));
  grid.HideRow(1);
  // Rows 1 and 4 already read "b", so real row 3 is the one row left with an "a".
  EXPECT_EQ(grid.Replace(u"a", u"x", {fnIncludeHiddenRows}), 1);
  EXPECT_EQ(grid.AllCells(1, 3), u"x");
  EXPECT_TRUE(grid.RowModified(3)) << "real row 3, shown as row 2 while row 1 is hidden";
  EXPECT_FALSE(grid.RowModified(2));
  grid.HideRow(3);
  EXPECT_EQ(grid.Replace(u"x", u"y", {fnIncludeHiddenRows}), 1);
  // The mark is taken away first, so that the next replacement has to set it again while the row
  // is hidden.
  grid.SetRowModified(3, false);
  EXPECT_EQ(grid.Replace(u"y", u"z", {fnIncludeHiddenRows}), 1);
  EXPECT_TRUE(grid.RowModified(3)) << "a hidden row keeps its mark for when it shows again";
}

TEST_F(GridFindTest, ReplaceLeavesTheModifiedMarksAloneWhileTheyAreOff) {
  Fill({{u"a"}, {u"a"}});
  EXPECT_EQ(grid.Replace(u"a", u"b", {}), 2);
  EXPECT_FALSE(grid.RowModified(1));
  EXPECT_FALSE(grid.RowModified(2));
}

TEST_F(GridFindTest, IncrementalSearchOnTheSortColumn) {
  grid.SetRowCount(3);
  Fill({{u"Apple", u"Cherry"}, {u"<b>Ba</b>nana", u"Date"}});
  grid.SortSettings()->SetShow(true);
  grid.SortSettings()->SetColumn(1);
  // The match ignores both case and markup: "BA" finds "<b>Ba</b>nana" in row 2.
  EXPECT_EQ(grid.Search(u"BA"), 2);
  EXPECT_EQ(grid.Search(u"C"), -1);
  grid.SortSettings()->SetColumn(2);
  EXPECT_EQ(grid.Search(u"C"), 1);
  grid.SortSettings()->SetColumn(-1);
  // While the sort column is in use but set to none, nothing is searched. There is no falling back
  // to the first normal column, as happens below once sorting is not shown.
  EXPECT_EQ(grid.Search(u"A"), -1);
  grid.SortSettings()->SetShow(false);
  EXPECT_EQ(grid.Search(u"A"), 1) << "the first normal column";
  grid.SetRowCount(1);
  // One row leaves just the fixed one, so there is no row to search.
  EXPECT_EQ(grid.Search(u"A"), -1);
}

// Without the sort column the typed text is looked for in the first normal
// column the grid shows, not in a hidden one behind it.
TEST_F(GridFindTest, IncrementalSearchReadsTheFirstShownNormalColumn) {
  grid.SetColCount(4);
  Fill({{u"Zeta", u"Apple"}, {u"Apple", u"Banana"}});
  grid.HideColumn(1);
  EXPECT_EQ(grid.Search(u"BA"), 2);
  EXPECT_EQ(grid.Search(u"Z"), -1) << "the hidden column is not read";
  grid.SortSettings()->SetShow(true);
  grid.SortSettings()->SetIndexShow(true);
  // The row tells which column was read: "Apple" is in row 1 of the shown column 2, but in row 2
  // of the hidden column 1.
  EXPECT_EQ(grid.Search(u"AP"), 1) << "an empty index list reads the first shown column too";
}

TEST_F(GridFindTest, AutoGotoWithDisjunctRowsSelectsTheFoundRowAlone) {
  Fill({{u"", u""}, {u"", u""}, {u"q", u""}});
  grid.MouseActions()->SetDisjunctRowSelect(true);
  grid.SetRowSelect(1, true);
  grid.SetRowSelect(2, true);
  grid.FindFirst(u"q", {fnAutoGoto});
  EXPECT_EQ(grid.Row(), 3);
  // The two rows selected before must have been dropped. The count is asserted first because the
  // next line reads entry 0.
  ASSERT_EQ(grid.SelectedRowCount(), 1);
  EXPECT_EQ(grid.SelectedRow(0), 3);
  EXPECT_FALSE(grid.RowSelect(1));
}

// A shown grid with a hidden column: a replaced text appears in the cell
// that shows it, as a whole repaint of the grid would draw it.
class GridReplaceOnScreenTest : public ControlTest {};

// The pixels after the replacement are compared with those after a full repaint. Real column 2
// shows as displayed column 1, so a repaint requested for the wrong place would leave the old "Ab"
// in the first picture and the two would differ.
TEST_F(GridReplaceOnScreenTest, AReplacedCellBehindAHiddenColumnIsRedrawn) {
  auto* shown = Add<TRevUvarorEvur>({0, 0, 300, 120});
  shown->SetColCount(4);
  shown->SetRowCount(3);
  shown->SetCells(2, 1, u"Ab");
  shown->HideColumn(1);
  ShowForm();
  ASSERT_EQ(shown->Replace(u"Ab", u"Zz", TFindParams{}), 1);
  // The pending repaint has to be carried out before the pixels are read.
  Driver.RunUntilIdle();
  int32_t width = 0, height = 0;
  const std::vector<COLORREF> afterReplace = TTestDriver::Pixels(shown->Handle(), width, height);
  shown->Invalidate();
  Driver.RunUntilIdle();
  EXPECT_EQ(TTestDriver::Pixels(shown->Handle(), width, height), afterReplace);
}

}  // namespace
