// Cell hints shown by the application's hint timer (CM_HINTSHOW), driven by
// real mouse moves and the virtual clock: large texts only when they do not
// fit, comments at the cell's top-right corner, cell texts with
// HintShowCells, anchor titles, the application's hint events, the HTML hint
// window for mark-up, and a hint going when the pointer moves to another cell.
#include <gtest/gtest.h>

#include "grid/companions/html_hint_window.h"
#include "grid/options/floating_footer.h"
#include "grid/tests/control/mouse/mouse_grid_fixture.h"
#include "platform/rtl/number_format.h"
#include "platform/ui/components/application.h"
#include "platform/ui/components/hint_window.h"

namespace {

// Checks which hint a cell gives and where the hint window stands. SetUp switches hints on and
// puts a short text in cell 1,2 and a long one in cell 2,2; the tests then set the hint options
// they need. Most of them go through RestAt, which moves the pointer and takes the virtual clock
// past the hint pause, and then compare the window's caption and corner with the cell in screen
// coordinates. The footer test calls GetCellHint directly instead. Hint() is asked for anew at
// each check, because it is null while no hint shows.
class CellHintsTest : public MouseGridTest {
 protected:
  void SetUp() override {
    MouseGridTest::SetUp();
    grid->SetShowHint(true);
    grid->SetCells(1, 2, u"short");
    grid->SetCells(2, 2, u"a long text that never fits in a cell of 64 pixels");
  }
  // Rests the pointer over a client point until the hint is due.
  void RestAt(TPoint client) {
    // A hint still up from an earlier rest would otherwise be taken for the one this rest brings.
    Application()->CancelHint();
    MoveTo(client);
    // The extra 100 puts the clock clearly past the pause, so the hint is due rather than just on
    // the edge.
    Driver.AdvanceClock(Application()->HintPause() + 100);
    Driver.RunUntilIdle();
  }
  THintWindow* Hint() { return Application()->HintWindow(); }
  TPoint HintCorner() { return {Hint()->Left(), Hint()->Top()}; }
  // CellRect gives client coordinates while the hint window's Left and Top are screen coordinates,
  // so the corner goes through Screen before the two are compared.
  TPoint CellCorner(int32_t col, int32_t row, bool right = false) {
    const TRect r = grid->CellRect(col, row);
    return Screen({right ? r.Right : r.Left, r.Top});
  }
};

TEST_F(CellHintsTest, ALargeTextShowsOverTheCellAtItsTopOnlyWhenItDoesNotFit) {
  grid->SetHintShowLargeText(true);
  grid->SetCells(3, 2, u"another long text that never fits in 64 pixels");
  // One move straight into each cell, resting there, as a user goes from cell to cell.
  struct TStop {
    int32_t Col;
    // Null stands for a text that fits, where no hint may show.
    const char16_t* Hint;
  } stops[] = {{1, nullptr},
               {2, u"a long text that never fits in a cell of 64 pixels"},
               {1, nullptr},
               {2, u"a long text that never fits in a cell of 64 pixels"},
               {3, u"another long text that never fits in 64 pixels"},
               {1, nullptr},
               {3, u"another long text that never fits in 64 pixels"}};
  // The order matters: it goes from a fitting text to a large one and back, from one large text
  // straight to another, and past a column, so a hint left over from the stop before would be
  // noticed.
  for (const TStop& stop : stops) {
    SCOPED_TRACE(stop.Col);
    // RestAt is not used here because it cancels the hint first; the move alone has to replace or
    // remove the hint of the previous stop.
    MoveTo(InCell(stop.Col, 2));
    Driver.AdvanceClock(Application()->HintPause() + 100);
    // The checks below read through Hint(), so a stop without a hint has to end here.
    if (!stop.Hint) {
      EXPECT_EQ(Hint(), nullptr);
      continue;
    }
    ASSERT_NE(Hint(), nullptr);
    EXPECT_EQ(Hint()->Caption(), stop.Hint);
    EXPECT_EQ(HintCorner(), CellCorner(stop.Col, 2));
    EXPECT_EQ(Hint()->Color(), grid->HintColor());
  }
}

TEST_F(CellHintsTest, ACommentShowsAtTheCellsTopRightCorner) {
  grid->AddComment(3, 4, u"checked twice");
  RestAt(InCell(3, 4));
  ASSERT_NE(Hint(), nullptr);
  EXPECT_EQ(Hint()->Caption(), u"checked twice");
  EXPECT_EQ(HintCorner(), CellCorner(3, 4, true));
}

TEST_F(CellHintsTest, HintShowCellsShowsTheTextWithoutMarkupOfNormalCellsOnly) {
  grid->SetHintShowCells(true);
  // The mark-up lets the two captions below tell stripped text from raw text.
  grid->SetCells(3, 3, u"<b>bold</b> words");
  RestAt(InCell(3, 3));
  ASSERT_NE(Hint(), nullptr);
  EXPECT_EQ(Hint()->Caption(), u"bold words");
  EXPECT_EQ(HintCorner(), CellCorner(3, 3));
  // Goes to another cell first, so that the next rest enters cell 3,3 afresh with HTMLHint on.
  MoveTo(InCell(3, 6));
  grid->SetHTMLHint(true);
  RestAt(InCell(3, 3));
  ASSERT_NE(Hint(), nullptr);
  EXPECT_EQ(Hint()->Caption(), u"<b>bold</b> words") << "HTMLHint keeps the mark-up";
  EXPECT_NE(dynamic_cast<THTMLHintWindow*>(Hint()), nullptr) << "mark-up shows in the HTML hint window";
  MoveTo(InCell(3, 6));
  // The header gets a text, so that a missing hint comes from the cell being fixed and not from
  // its being empty.
  grid->SetCells(3, 0, u"header");
  RestAt(InCell(3, 0));
  EXPECT_EQ(Hint(), nullptr) << "a fixed cell shows no cell hint";
}

TEST_F(CellHintsTest, OtherHintsShowBelowTheCellAtTheCursor) {
  // The event passes the row before the column, while the hint text is written column first:
  // column 3 and row 5 give "cell 3,5".
  grid->OnGridHint = [](TObject*, int32_t ARow, int32_t ACol, String& hint) {
    hint = u"cell " + IntToStr(ACol) + u"," + IntToStr(ARow);
  };
  const TPoint at = InCell(3, 5, 17, 6);
  RestAt(at);
  ASSERT_NE(Hint(), nullptr);
  EXPECT_EQ(Hint()->Caption(), u"cell 3,5");
  const TRect r = grid->CellRect(3, 5);
  // The x comes from the pointer but the y from the cell: with a cell bottom at 120 the hint's top
  // is at 126, wherever in the cell's height the pointer rests.
  EXPECT_EQ(HintCorner(), Screen({at.x, r.Bottom + 6}));
}

TEST_F(CellHintsTest, AnAnchorsTitleIsTheHintWithAnchorHint) {
  grid->SetAnchorHint(true);
  grid->SetColWidths(3, 120);
  grid->SetCells(3, 3, u"<a href=\"target\" title=\"Go there\">link</a>");
  const TPoint at = InCell(3, 3, 6, 8);
  RestAt(at);
  ASSERT_NE(Hint(), nullptr);
  EXPECT_EQ(Hint()->Caption(), u"Go there");
  // Both coordinates follow the pointer here, 8 to the right and 16 above, and the cell's
  // rectangle plays no part.
  EXPECT_EQ(HintCorner(), Screen({at.x + 8, at.y - 16}));
}

TEST_F(CellHintsTest, MovingToAnotherCellTakesTheHintDownAndShowsThatCellsHint) {
  grid->SetHintShowLargeText(true);
  grid->SetCells(3, 2, u"another long text that never fits in 64 pixels");
  RestAt(InCell(2, 2));
  ASSERT_NE(Hint(), nullptr);
  MoveTo(InCell(2, 2, 14, 9));
  EXPECT_NE(Hint(), nullptr) << "moving inside the cell keeps it";
  MoveTo(InCell(3, 2));
  // The clock has not advanced since the move, so it is the move itself that takes the hint down.
  EXPECT_EQ(Hint(), nullptr);
  // No further mouse move is made; the one into cell 3,2 has to be enough to bring that cell's
  // hint.
  Driver.AdvanceClock(Application()->HintPause() + 100);
  ASSERT_NE(Hint(), nullptr) << "the cell the pointer rests in shows its own hint";
  EXPECT_EQ(Hint()->Caption(), u"another long text that never fits in 64 pixels");
}

// The last row under a shown floating footer asks no application hint, in
// every footer style; the rows above it do.
TEST_F(CellHintsTest, TheLastRowUnderAShownFloatingFooterAsksNoHintInAnyStyle) {
  int32_t asked = 0;
  grid->OnGridHint = [&](TObject*, int32_t, int32_t, String& hint) {
    ++asked;
    hint = u"asked";
  };
  for (TFooterStyle style : {fsFixedLastRow, fsColumnPreview, fsCustomPreview, fsCustomPaint}) {
    SCOPED_TRACE(static_cast<int>(style));
    grid->FloatingFooter()->SetFooterStyle(style);
    grid->FloatingFooter()->SetVisible(true);
    Driver.RunUntilIdle();
    const int32_t lastRow = grid->RowCount() - 1;
    // A row scrolled out of view would ask for no hint either, and the count of 0 below would then
    // prove nothing.
    ASSERT_LT(grid->CellRect(1, lastRow).Top, grid->CellRect(1, lastRow).Bottom) << "the last row is in view";
    for (const int32_t row : {lastRow - 1, lastRow}) {
      asked = 0;
      THintInfo info;
      info.CursorPos = InCell(1, row);
      String hint;
      // Asking the grid directly leaves out the timer, so the count belongs to exactly one
      // request.
      grid->GetCellHint(hint, info);
      EXPECT_EQ(asked, row == lastRow ? 0 : 1) << "row " << row;
    }
    // Hiding the footer gives the counter-check for this style, and the next style starts from a
    // hidden footer.
    grid->FloatingFooter()->SetVisible(false);
    asked = 0;
    THintInfo info;
    info.CursorPos = InCell(1, lastRow);
    String hint;
    grid->GetCellHint(hint, info);
    EXPECT_EQ(asked, 1) << "without the footer the last row is a row like the others";
  }
}

TEST_F(CellHintsTest, TheGridsFontNameIsTheWideHintFont) {
  // The font name is static and outlives this test, so it is kept here and put back at the end.
  // The check in between is an EXPECT, which does not return early and skip the restoring.
  const String before = THTMLHintWindow::HintFontName();
  grid->Font()->SetName(u"Hint Test Sans");
  grid->SetHintShowLargeText(true);
  RestAt(InCell(2, 2));
  EXPECT_EQ(THTMLHintWindow::HintFontName(), u"Hint Test Sans");
  THTMLHintWindow::SetHintFontName(before);
}

}  // namespace
