// The find bar's actions and keeping the last row clear of the bar.
#include <gtest/gtest.h>

#include <vector>

#include "grid/companions/search_panel.h"
#include "grid/control/core/grid_control.h"
#include "grid/options/search_footer.h"
#include "platform/tests/ui/control_test_support.h"
#include "platform/ui/windowing/painting.h"

namespace {

struct FooterAction {
  String Value;
  int32_t Col, Row;
  TSearchAction Action;
};

class GridSearchBarTest : public ::testing::Test {
 protected:
  GridSearchBarTest() {
    grid.SetColCount(3);
    grid.SetRowCount(5);
    const char16_t* texts[] = {u"apple", u"banana", u"cherry", u"grape"};
    for (int32_t r = 1; r <= 4; ++r) grid.SetCells(1, r, texts[r - 1]);
    grid.SetCells(2, 1, u"pear");
    grid.OnSearchFooterAction = [this](TObject*, const String& Value, int32_t ACol, int32_t ARow,
                                       TSearchAction Action) {
      Actions.push_back({Value, ACol, ARow, Action});
    };
  }
  TSearchPanel* Panel() { return grid.SearchPanel(); }
  TRevUvarorEvur grid{nullptr};
  std::vector<FooterAction> Actions;
};

TEST_F(GridSearchBarTest, TypingFindsTheFirstHitAndHighlightsWhileTheButtonIsDown) {
  grid.SearchFooter()->SetAutoSearch(true);
  Panel()->SetHighlightDown(true);
  // Setting the edit's text is typing: its change runs the find.
  Panel()->SetSearchText(u"an");
  ASSERT_EQ(Actions.size(), 1u);
  EXPECT_EQ(Actions[0].Row, 2);
  EXPECT_EQ(Actions[0].Action, saFindFirst);
  EXPECT_EQ(grid.Row(), 2) << "the hit becomes the current cell";
  EXPECT_EQ(grid.GridCells(1, 2), u"b<hi>an</hi><hi>an</hi>a");
  EXPECT_EQ(Panel()->EditColor(), clWindow);

  Panel()->SetSearchText(u"zz");
  EXPECT_EQ(grid.GridCells(1, 2), u"banana") << "the earlier highlights go";
  EXPECT_EQ(Actions.back().Col, -1);
  EXPECT_EQ(Panel()->EditColor(), clRed);

  Panel()->SetSearchText(u"");
  EXPECT_EQ(Panel()->EditColor(), clWindow);
  EXPECT_EQ(Actions.size(), 2u) << "an empty text finds nothing";
}

TEST_F(GridSearchBarTest, TypingDoesNothingWithoutAutoSearchOrWhenVetoed) {
  grid.SearchFooter()->SetAutoSearch(false);
  Panel()->SetSearchText(u"an");
  EXPECT_TRUE(Actions.empty());
  grid.SearchFooter()->SetAutoSearch(true);
  String seen;
  grid.OnSearchEditChange = [&seen](TObject*, const String& Value, bool& DefaultSearch) {
    seen = Value;
    DefaultSearch = false;
  };
  Panel()->OnEditChange(Panel());
  EXPECT_EQ(seen, u"an");
  EXPECT_TRUE(Actions.empty());
}

TEST_F(GridSearchBarTest, FindNextAndPreviousFollowTheHits) {
  grid.SearchFooter()->SetAutoSearch(false);
  Panel()->SetSearchText(u"p");
  Panel()->OnForwardClick(Panel());
  Panel()->OnForwardClick(Panel());
  Panel()->OnForwardClick(Panel());
  ASSERT_EQ(Actions.size(), 3u);
  EXPECT_EQ(Actions[0].Row, 1);
  EXPECT_EQ(Actions[1].Row, 4) << "grape";
  EXPECT_EQ(Actions[2].Col, 2) << "pear, column by column";
  EXPECT_EQ(Actions[2].Action, saFindNext);
  Panel()->OnBackwardClick(Panel());
  EXPECT_EQ(Actions.back().Row, 4);
  EXPECT_EQ(Actions.back().Col, 1);
  EXPECT_EQ(Actions.back().Action, saFindPrevious);
  EXPECT_EQ(grid.SearchFooter()->LastSearch(), u"p");
  Panel()->SetSearchText(u"ch");
  Panel()->OnForwardClick(Panel());
  EXPECT_EQ(Actions.back().Row, 3) << "a new text starts from the top";
}

// Typing finds over hidden rows on request; the next hit is looked for among
// the shown rows from where the hidden hit lies.
TEST_F(GridSearchBarTest, FindNextGoesOnAfterAHitInAHiddenRow) {
  grid.SearchFooter()->SetAutoSearch(true);
  grid.SearchFooter()->SetSearchHiddenRows(true);
  grid.HideRow(1);  // apple
  Panel()->SetSearchText(u"a");
  ASSERT_EQ(grid.SearchCell().y, 1) << "apple, by its real row";
  Panel()->OnForwardClick(Panel());
  EXPECT_EQ(grid.Cells(1, grid.Row()), u"banana");
  EXPECT_EQ(Actions.back().Row, 2) << "banana, by its real row";
}

TEST_F(GridSearchBarTest, SearchColumnAndMatchCaseShapeTheFind) {
  grid.SearchFooter()->SetAutoSearch(false);
  grid.SearchFooter()->SetSearchColumn(2);
  Panel()->SetSearchText(u"p");
  Panel()->OnForwardClick(Panel());
  EXPECT_EQ(Actions.back().Col, 2);
  EXPECT_EQ(grid.FindCol(), 2);
  grid.SearchFooter()->SetSearchColumn(-1);
  Panel()->SetMatchCaseChecked(true);
  Panel()->SetSearchText(u"P");
  Panel()->OnForwardClick(Panel());
  EXPECT_EQ(Actions.back().Col, -1);
}

TEST_F(GridSearchBarTest, TheHighlightButtonHighlightsAndClears) {
  // Without AutoSearch typing highlights nothing by itself.
  grid.SearchFooter()->SetAutoSearch(false);
  Panel()->SetSearchText(u"an");
  Panel()->SetHighlightDown(true);
  Panel()->OnHighlightClick(Panel());
  EXPECT_EQ(grid.GridCells(1, 2), u"b<hi>an</hi><hi>an</hi>a");
  Panel()->SetHighlightDown(false);
  Panel()->OnHighlightClick(Panel());
  EXPECT_EQ(grid.GridCells(1, 2), u"banana");
  grid.SearchFooter()->SetSearchColumn(2);
  Panel()->SetHighlightDown(true);
  Panel()->OnHighlightClick(Panel());
  EXPECT_EQ(grid.GridCells(1, 2), u"banana") << "only the search column";
  Panel()->SetSearchText(u"ea");
  Panel()->OnHighlightClick(Panel());
  EXPECT_EQ(grid.GridCells(2, 1), u"p<hi>ea</hi>r");
}

// The search column counts the columns the grid shows: the hit and its
// highlights lie in the same column behind a hidden one.
TEST_F(GridSearchBarTest, TheSearchColumnBehindAHiddenColumnIsFoundAndHighlightedAlike) {
  grid.SetCells(2, 2, u"tangerine");
  grid.HideColumn(1);
  grid.SearchFooter()->SetAutoSearch(true);
  grid.SearchFooter()->SetSearchColumn(1);
  Panel()->SetHighlightDown(true);
  Panel()->SetSearchText(u"an");
  ASSERT_EQ(Actions.size(), 1u);
  EXPECT_EQ(Actions[0].Col, 1);
  EXPECT_EQ(Actions[0].Row, 2);
  EXPECT_EQ(grid.GridCells(2, 2), u"t<hi>an</hi>gerine");
  EXPECT_EQ(grid.GridCells(1, 2), u"banana") << "the hidden column keeps its text";
  Panel()->SetHighlightDown(false);
  Panel()->OnHighlightClick(Panel());
  EXPECT_EQ(grid.GridCells(2, 2), u"tangerine");
}

// Settings copied in, from another footer or with a whole grid, show on the
// bar as settings made one by one do.
TEST_F(GridSearchBarTest, ACopiedFooterShowsItsBar) {
  TRevUvarorEvur other(nullptr);
  other.SearchFooter()->SetVisible(true);
  other.SearchFooter()->SetFindNextCaption(u"Onward");
  other.SearchFooter()->SetShowHighLight(false);
  grid.SetSearchFooter(other.SearchFooter());
  EXPECT_TRUE(Panel()->Visible());
  EXPECT_EQ(Panel()->Height(), 32);
  EXPECT_EQ(Panel()->ForwardButton()->Caption(), u"Onward");
  EXPECT_FALSE(Panel()->HiliteButton()->Visible());

  TRevUvarorEvur copy(nullptr);
  copy.Assign(&grid);
  EXPECT_TRUE(copy.SearchPanel()->Visible());
  EXPECT_EQ(copy.SearchPanel()->Height(), 32);
  EXPECT_EQ(copy.SearchPanel()->ForwardButton()->Caption(), u"Onward");
}

// The bar takes the footer's font when one of the font's settings changes,
// as when the footer is given a whole font.
TEST_F(GridSearchBarTest, TheBarFollowsAChangeOfTheFootersFont) {
  grid.SearchFooter()->SetVisible(true);
  grid.SearchFooter()->Font()->SetSize(15);
  EXPECT_EQ(Panel()->Font()->Size(), 15);
  TFont font;
  font.SetName(u"Serif");
  grid.SearchFooter()->SetFont(&font);
  EXPECT_EQ(Panel()->Font()->Name(), u"Serif");
  EXPECT_EQ(Panel()->Font()->Size(), font.Size());
}

TEST_F(GridSearchBarTest, ClosingHidesTheFooter) {
  grid.SearchFooter()->SetVisible(true);
  bool closed = false;
  grid.OnSearchFooterClose = [&closed](TObject*) { closed = true; };
  Panel()->OnExitClick(Panel());
  EXPECT_TRUE(closed);
  EXPECT_FALSE(grid.SearchFooter()->Visible());
}

class GridSearchBarRoomTest : public ControlTest {};

TEST_F(GridSearchBarRoomTest, TheLastRowIsKeptClearOfTheBar) {
  auto* grid = Add<TRevUvarorEvur>({0, 0, 300, 200});
  grid->SetRowCount(40);
  grid->SearchFooter()->SetVisible(true);
  ShowForm();
  ASSERT_EQ(grid->SearchPanel()->Height(), 32);
  EXPECT_FALSE(grid->LastRowClearOfSearchBar()) << "the last row is out of view";
  grid->SetTopRow(grid->RowCount() - 1);
  const int32_t lastTop = grid->TopRow();
  EXPECT_GT(lastTop, 1);
  EXPECT_FALSE(grid->LastRowClearOfSearchBar()) << "the last row lies under the bar";
  grid->SetTopRow(1);
  grid->KeepSearchBarClear();
  EXPECT_EQ(grid->TopRow(), 1) << "the last row out of view is not behind the bar";
  grid->SetTopRow(grid->RowCount() - grid->VisibleRowCount() - 1);
  ASSERT_LT(grid->TopRow(), lastTop);
  grid->KeepSearchBarClear();
  EXPECT_EQ(grid->TopRow(), lastTop) << "scrolled as far as the grid goes";

  grid->SetRowCount(3);
  EXPECT_TRUE(grid->LastRowClearOfSearchBar());
  grid->SearchFooter()->SetVisible(false);
  EXPECT_FALSE(grid->LastRowClearOfSearchBar());
}

// Showing the bar on a grid scrolled to its top leaves the view there, with
// the bar switched on before the window or after it.
TEST_F(GridSearchBarRoomTest, ShowingTheBarLeavesAViewAwayFromTheLastRowAlone) {
  auto* grid = Add<TRevUvarorEvur>({0, 0, 300, 200});
  grid->SetRowCount(40);
  ShowForm();
  grid->SearchFooter()->SetVisible(true);
  EXPECT_EQ(grid->TopRow(), 1);
}

// A hit below the visible rows is brought into view clear of the bar, when
// typing finds it and when the next and previous buttons do.
TEST_F(GridSearchBarRoomTest, AHitIsScrolledIntoViewClearOfTheBar) {
  auto* grid = Add<TRevUvarorEvur>({0, 0, 300, 200});
  grid->SetRowCount(60);
  grid->SetCells(1, 30, u"needle");
  grid->SetCells(1, 45, u"needle");
  grid->SearchFooter()->SetVisible(true);
  grid->SearchFooter()->SetAutoSearch(true);
  ShowForm();
  const auto clearOfTheBar = [grid](int32_t row) {
    const TRect cell = grid->CellRect(1, row);
    return cell.Bottom > cell.Top && cell.Bottom <= grid->ClientHeight() - grid->SearchPanel()->Height();
  };
  grid->SearchPanel()->SetSearchText(u"needle");
  ASSERT_EQ(grid->Row(), 30);
  EXPECT_TRUE(clearOfTheBar(30)) << "typing";
  grid->SearchPanel()->OnForwardClick(grid->SearchPanel());
  ASSERT_EQ(grid->Row(), 45);
  EXPECT_TRUE(clearOfTheBar(45)) << "find next";
  grid->SetTopRow(1);
  grid->SearchPanel()->OnBackwardClick(grid->SearchPanel());
  ASSERT_EQ(grid->Row(), 30);
  EXPECT_TRUE(clearOfTheBar(30)) << "find previous";
}

// The bar keeps the grid's bottom edge whether the system scroll bars are
// switched off before the window or after it, and when they come back.
class GridSearchBarBesideTheScrollBars : public ControlTest, public ::testing::WithParamInterface<bool> {};

TEST_P(GridSearchBarBesideTheScrollBars, TheBarKeepsTheBottomEdge) {
  const bool offBeforeTheWindow = GetParam();
  auto* grid = new TRevUvarorEvur(Form);
  grid->SetBounds(0, 0, 160, 120);
  grid->SearchFooter()->SetVisible(true);
  if (offBeforeTheWindow) grid->SetScrollBars(ssNone);
  grid->SetParent(Form);
  ShowForm();
  if (!offBeforeTheWindow) grid->SetScrollBars(ssNone);
  Driver.RunUntilIdle();
  TControl* panel = grid->SearchPanel();
  EXPECT_EQ(grid->Height() - grid->ClientHeight(), grid->Width() - grid->ClientWidth()) << "no bar takes room";
  EXPECT_EQ(panel->Top() + panel->Height(), grid->ClientHeight());

  grid->SetScrollBars(ssBoth);
  Driver.RunUntilIdle();
  EXPECT_LT(grid->ClientHeight(), grid->Height() - 10) << "the horizontal bar shows";
  EXPECT_EQ(panel->Top() + panel->Height(), grid->ClientHeight());
}

INSTANTIATE_TEST_SUITE_P(Timing, GridSearchBarBesideTheScrollBars, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "OffBeforeTheWindow" : "OffAfterTheWindow"; });

// The bar lies along the bottom of the client area: when the vertical scroll
// bar comes or goes, the bar narrows or widens with the client area.
TEST_F(GridSearchBarRoomTest, TheBarFollowsTheClientWidthWhenTheScrollBarComesOrGoes) {
  auto* grid = Add<TRevUvarorEvur>({10, 10, 160, 60});
  grid->SearchFooter()->SetVisible(true);
  ShowForm();
  for (int32_t rows : {2, 10}) {
    const int32_t wide = grid->ClientWidth();
    grid->SetRowCount(rows);
    Driver.RunUntilIdle();
    ASSERT_NE(grid->ClientWidth(), wide) << rows;
    EXPECT_EQ(grid->SearchPanel()->Width(), grid->ClientWidth()) << rows;
  }
}

}  // namespace

// Removing rows repaints a shown bar, which the rows moving up pass under.
TEST_F(GridSearchBarRoomTest, RemovingRowsRepaintsTheBar) {
  auto* grid = Add<TRevUvarorEvur>({0, 0, 300, 200});
  grid->SetRowCount(40);
  grid->SearchFooter()->SetVisible(true);
  ShowForm();
  TSearchPanel* panel = grid->SearchPanel();
  ASSERT_TRUE(panel->HandleAllocated());
  ValidateRect(panel->Handle(), nullptr);
  TRect pending{};
  ASSERT_FALSE(GetUpdateRect(panel->Handle(), &pending, FALSE));
  grid->RemoveRows(5, 3);
  EXPECT_TRUE(GetUpdateRect(panel->Handle(), &pending, FALSE));
}
