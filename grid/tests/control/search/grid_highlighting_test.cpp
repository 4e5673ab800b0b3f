// Highlighting and marking texts in cells, and getting the cells' stored
// texts back exactly when the tags go.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include "grid/control/core/grid_control.h"
#include "grid/options/sort_settings.h"
#include "platform/rtl/number_format.h"
#include "platform/rtl/number_parse.h"

namespace {

// Four columns (one fixed) and four rows (one fixed).
class GridHighlightingTest : public ::testing::Test {
 protected:
  // The counts include the fixed column and row, so the normal cells of each test's fresh grid
  // have indexes 1 to 3.
  GridHighlightingTest() {
    grid.SetColCount(4);
    grid.SetRowCount(4);
  }
  TRevUvarorEvur grid{nullptr};
};

TEST_F(GridHighlightingTest, TextFormsWrapAndUnwrapEveryOccurrence) {
  // DoCase set means that case counts: "BC" finds nothing in "Abcabc", while "ABC" without it
  // matches both "Abc" and "abc", and each hit keeps its own letters.
  struct Case {
    bool Mark, DoCase;
    const char16_t *Text, *Search, *Tagged;
  } cases[] = {
      {false, false, u"Abcabc", u"bc", u"A<hi>bc</hi>a<hi>bc</hi>"},
      {false, true, u"Abcabc", u"BC", u"Abcabc"},
      {false, false, u"Abcabc", u"ABC", u"<hi>Abc</hi><hi>abc</hi>"},
      {true, false, u"Abcabc", u"bc", u"A<e>bc</e>a<e>bc</e>"},
      {true, true, u"Abcabc", u"Abc", u"<e>Abc</e>abc"},
  };
  for (const Case& c : cases) {
    const String tagged =
        c.Mark ? grid.MarkText(c.DoCase, c.Text, c.Search) : grid.HilightText(c.DoCase, c.Text, c.Search);
    EXPECT_EQ(tagged, c.Tagged) << testing::PrintToString(String(c.Search));
    // Each form has to undo its own tagging, including the row where nothing was found and the
    // text came back unchanged.
    EXPECT_EQ(c.Mark ? grid.UnMarkText(tagged) : grid.UnHilightText(tagged), c.Text);
  }
  EXPECT_EQ(grid.UnHilightText(u"<e>a</e> <hi>b</hi>"), u"<e>a</e> b") << "only its own tag goes";
}

TEST_F(GridHighlightingTest, HighlightingTwiceAndRemovingOnceGivesThePlainText) {
  grid.SetCells(1, 1, u"Abcabc");
  grid.HilightInCell(false, 1, 1, u"bc");
  grid.HilightInCell(false, 1, 1, u"bc");
  // The second pass finds "bc" inside the first pair of tags and nests another pair there. A
  // single removal has to strip every level.
  EXPECT_EQ(grid.GridCells(1, 1), u"A<hi><hi>bc</hi></hi>a<hi><hi>bc</hi></hi>");
  grid.UnHilightInCell(1, 1);
  EXPECT_EQ(grid.GridCells(1, 1), u"Abcabc");
}

TEST_F(GridHighlightingTest, StoredTextsComeBackByteForByte) {
  // The three texts hold markup of their own, a bare "<" and ready-made entities. Decoding the
  // tagged form could not tell a typed "&lt;" from an escaped "<", so the exact stored text must
  // come back.
  const String texts[] = {u"<b>a</b>", u"1 < 2 a", u"&lt;a&gt; and <i>a</i>"};
  for (int32_t r = 1; r <= 3; ++r) grid.SetCells(1, r, texts[r - 1]);
  grid.HilightInGrid(false, false, u"a");
  // The closing tag lands behind the cell's own </b>, so the pairs overlap instead of nesting.
  EXPECT_EQ(grid.GridCells(1, 1), u"<b><hi>a</b></hi>");
  EXPECT_EQ(grid.GridCells(1, 2), u"1 &lt; 2 <hi>a</hi>") << "the visible text, escaped";
  // Shows that row 3 really was tagged; otherwise the comparison after the removal would pass
  // without testing anything.
  EXPECT_NE(grid.GridCells(1, 3), texts[2]);
  grid.UnHilightInGrid(false);
  for (int32_t r = 1; r <= 3; ++r) EXPECT_EQ(grid.GridCells(1, r), texts[r - 1]) << r;
}

TEST_F(GridHighlightingTest, ADisplayTextIsStoredWhileHighlightedAndGoesWithTheTags) {
  grid.OnGetDisplText = [](TObject*, int32_t, int32_t, String& Value) {
    if (!Value.empty()) Value += u" kg";
  };
  grid.SetCells(1, 1, u"5");
  grid.SetCells(2, 1, u"7");
  // "kg" exists only in the display text, so tagging it puts "5 kg" into the cell. Removal must
  // return "5", or the handler would add a second " kg" to it.
  grid.HilightInCell(false, 1, 1, u"kg");
  EXPECT_EQ(grid.GridCells(1, 1), u"5 <hi>kg</hi>");
  grid.HilightInCell(false, 2, 1, u"x");
  EXPECT_EQ(grid.GridCells(2, 1), u"7") << "a cell without the text keeps what it stores";
  grid.UnHilightInCell(1, 1);
  EXPECT_EQ(grid.GridCells(1, 1), u"5");
}

TEST_F(GridHighlightingTest, ACellChangedMeanwhileOnlyLosesTheTagPairs) {
  grid.SetCells(1, 1, u"1 < 2 a");
  grid.HilightInCell(false, 1, 1, u"a");
  // The new text replaces the one that was highlighted, so bringing back "1 < 2 a" would lose the
  // edit. Only the tag pair goes, and "&lt;" stays as it was typed.
  grid.SetCells(1, 1, u"x &lt; <hi>a</hi>");
  grid.UnHilightInCell(1, 1);
  EXPECT_EQ(grid.GridCells(1, 1), u"x &lt; a");
  grid.SetCells(1, 2, u"typed &gt;");
  grid.UnHilightInCell(1, 2);
  EXPECT_EQ(grid.GridCells(1, 2), u"typed &gt;") << "a cell never tagged is left alone";
}

TEST_F(GridHighlightingTest, MarksStayWhileHighlightsGo) {
  grid.SetCells(1, 1, u"a < b");
  grid.HilightInCell(false, 1, 1, u"a");
  grid.MarkInCell(false, 1, 1, u"b");
  // The first tagging escapes the "<". It stays escaped while either kind of tag remains, and the
  // plain "a < b" returns only with the last one.
  EXPECT_EQ(grid.GridCells(1, 1), u"<hi>a</hi> &lt; <e>b</e>");
  grid.UnHilightInCell(1, 1);
  EXPECT_EQ(grid.GridCells(1, 1), u"a &lt; <e>b</e>");
  grid.UnMarkInCell(1, 1);
  EXPECT_EQ(grid.GridCells(1, 1), u"a < b");
}

TEST_F(GridHighlightingTest, MergedMembersAreLeftAlone) {
  grid.SetCells(1, 1, u"ab");
  grid.MergeCells(1, 1, 2, 1);
  // Cell (2, 1) is covered by the merge that starts at (1, 1). It gets a matching text so that a
  // wrongly tagged member would show.
  grid.SetGridCells(2, 1, u"ab");
  grid.HilightInRow(false, false, 1, u"ab");
  EXPECT_EQ(grid.GridCells(1, 1), u"<hi>ab</hi>");
  EXPECT_EQ(grid.GridCells(2, 1), u"ab");
}

TEST_F(GridHighlightingTest, RangesOfColumnsRowsAndTheGrid) {
  for (int32_t r = 0; r < 4; ++r)
    for (int32_t c = 0; c < 4; ++c) grid.SetCells(c, r, u"x");
  // The footer takes row 3, which leaves rows 1 and 2 as the normal ones. The first flag of the
  // range calls decides whether fixed rows and footers are included.
  grid.SetFixedFooters(1);
  const auto tagged = [this](int32_t c, int32_t r) { return grid.GridCells(c, r) != u"x"; };
  grid.HilightInCol(false, false, 1, u"x");
  EXPECT_TRUE(!tagged(1, 0) && tagged(1, 1) && tagged(1, 2) && !tagged(1, 3)) << "normal rows only";
  grid.UnHilightInCol(true, 1);
  grid.MarkInCol(true, false, 1, u"x");
  EXPECT_TRUE(tagged(1, 0) && tagged(1, 3));
  grid.UnMarkInGrid(true);
  for (int32_t r = 0; r < 4; ++r)
    for (int32_t c = 0; c < 4; ++c) EXPECT_FALSE(tagged(c, r)) << c << "," << r;
  grid.MarkInGrid(false, false, u"x");
  EXPECT_TRUE(!tagged(0, 1) && tagged(1, 1) && tagged(3, 2) && !tagged(1, 3) && !tagged(1, 0));
  grid.UnMarkInRow(false, 1);
  EXPECT_TRUE(!tagged(1, 1) && tagged(1, 2));
}

TEST_F(GridHighlightingTest, HiddenColumnsAreReachedOnlyByTheRemovingForms) {
  for (int32_t c = 1; c < 4; ++c) grid.SetCells(c, 1, u"x");
  grid.HilightInCell(false, 3, 1, u"x");
  grid.HideColumn(3);
  // Column 3 already carries a highlight, so reaching it here would nest a second pair of tags.
  // The removal over the same row does reach it.
  grid.HilightInRow(false, false, 1, u"x");
  EXPECT_EQ(grid.GridCells(1, 1), u"<hi>x</hi>");
  EXPECT_EQ(grid.GridCells(3, 1), u"<hi>x</hi>") << "highlighted once, before it was hidden";
  grid.UnHilightInRow(false, 1);
  EXPECT_EQ(grid.GridCells(1, 1), u"x");
  EXPECT_EQ(grid.GridCells(3, 1), u"x");
  grid.HilightInCell(false, 3, 1, u"x");
  grid.UnHilightInGrid(false);
  EXPECT_EQ(grid.GridCells(3, 1), u"x");
}

TEST_F(GridHighlightingTest, AnEmptyRectangleTouchesNothing) {
  grid.SetCells(1, 1, u"x");
  // Here the left column lies past the right one, and in the next call the top row lies past the
  // bottom one. Swapping the ends instead of stopping would tag cell (1, 1).
  grid.TagTextInRect(u"x", u"hi", 2, 1, 1, 1, false);
  grid.TagTextInRect(u"x", u"hi", 1, 2, 1, 1, false);
  EXPECT_EQ(grid.GridCells(1, 1), u"x");
}

TEST_F(GridHighlightingTest, ARectanglePastTheGridIsCutAtItsEdge) {
  grid.SetCells(1, 1, u"abc");
  grid.SetCells(grid.ColCount() - 1, grid.RowCount() - 1, u"b");
  // Both ends lie outside the grid and must be cut to it before any cell is visited; the extreme
  // values also catch arithmetic that overflows on a limit.
  grid.TagTextInRect(u"b", u"hi", -5, -5, INT32_MAX, INT32_MAX, false);
  EXPECT_EQ(grid.GridCells(1, 1), u"a<hi>b</hi>c");
  EXPECT_EQ(grid.GridCells(grid.ColCount() - 1, grid.RowCount() - 1), u"<hi>b</hi>");
  grid.UntagTextInRect(u"hi", INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX);
  EXPECT_EQ(grid.GridCells(1, 1), u"abc");
  EXPECT_EQ(grid.GridCells(grid.ColCount() - 1, grid.RowCount() - 1), u"b");
}

// What the grid remembers of a highlighted cell goes with the cell's row and
// column wherever they move, so that removing the highlight there gives back
// the exact stored text and never a decorated one.
TEST_F(GridHighlightingTest, TheRememberedTextsFollowTheirRowsAndColumns) {
  struct Road {
    const char* name;
    std::function<void(TRevUvarorEvur&)> move;
  };
  // Each move runs on a fresh grid, after row 3 is hidden and the highlights are set.
  const Road roads[] = {
      {"nothing moved", [](TRevUvarorEvur&) {}},
      {"sorted descending",
       [](TRevUvarorEvur& g) {
         g.SortSettings()->SetColumn(0);
         g.SortSettings()->SetDirection(sdDescending);
         g.QSort();
       }},
      {"a row inserted above", [](TRevUvarorEvur& g) { g.InsertRows(1, 1); }},
      {"a row removed above", [](TRevUvarorEvur& g) { g.RemoveRows(1, 1); }},
      {"a row moved down", [](TRevUvarorEvur& g) { g.MoveRow(2, 5); }},
      {"a row moved up", [](TRevUvarorEvur& g) { g.MoveRow(5, 2); }},
      {"rows swapped", [](TRevUvarorEvur& g) { g.SwapRows(2, 4); }},
      {"the hidden row between shown again", [](TRevUvarorEvur& g) { g.UnHideRow(3); }},
      {"a row above hidden", [](TRevUvarorEvur& g) { g.HideRow(2); }},
      {"columns swapped", [](TRevUvarorEvur& g) { g.SwapColumns(1, 2); }},
      {"a column moved", [](TRevUvarorEvur& g) { g.MoveColumn(1, 3); }},
  };
  // The row's number is part of both texts, so a remembered text given back to the wrong row shows
  // up: row 4 holds "1 < 2 a4" and "&lt;a&gt; 4".
  const auto first = [](int32_t id) { return u"1 < 2 a" + IntToStr(id); };
  const auto second = [](int32_t id) { return u"&lt;a&gt; " + IntToStr(id); };
  for (const Road& road : roads) {
    SCOPED_TRACE(road.name);
    TRevUvarorEvur g(nullptr);
    g.SetColCount(4);
    g.SetRowCount(7);
    // The fixed column names the row; it is never highlighted.
    for (int32_t r = 1; r < 7; ++r) {
      g.SetCells(0, r, u"id" + IntToStr(r));
      g.SetCells(1, r, first(r));
      g.SetCells(2, r, second(r));
    }
    g.OnGetDisplText = [](TObject*, int32_t ACol, int32_t, String& Value) {
      if (ACol == 1 && !Value.empty()) Value += u" kg";
    };
    g.HideRow(3);  // a hidden row between the highlighted ones
    g.HilightInGrid(false, false, u"a");
    // The second pass meets cells of column 1 that are already tagged and hold the display text.
    // What is remembered must still be the text from before the first pass.
    g.HilightInGrid(false, false, u"kg");
    road.move(g);
    // Rows hidden now keep their highlights; the rows shown are checked.
    std::vector<String> shown;
    // Taken after the move but before the rows are shown again, so it names just the rows that the
    // removal below can reach.
    for (int32_t r = 1; r < g.RowCount(); ++r) shown.push_back(g.Cells(0, r));
    g.UnHilightInGrid(false);
    // With the handler gone, a " kg" found below can only come from the stored text.
    g.OnGetDisplText = nullptr;
    g.UnHideRowsAll();
    for (int32_t r = 1; r < g.RowCount(); ++r) {
      const String id = g.Cells(0, r);
      // An inserted row has no id, and so no number to read.
      if (id.empty() || std::find(shown.begin(), shown.end(), id) == shown.end()) continue;
      const int32_t original = StrToInt(id.substr(2));
      // The texts of the row, in whichever columns they now are.
      std::vector<String> texts{g.Cells(1, r), g.Cells(2, r), g.Cells(3, r)};
      // Sorting makes the check independent of column order, since some moves rearrange the
      // columns. The empty text of the unused column comes first, then "&" before "1".
      std::sort(texts.begin(), texts.end());
      EXPECT_EQ(texts, (std::vector<String>{u"", second(original), first(original)})) << "row " << original;
    }
  }
}

}  // namespace
