// Links under the mouse: the link cursor over addresses and anchors, the
// anchor enter and exit events, the hovered link that URLUnderlineOnHover
// follows, and the cursor given back when the pointer leaves a link.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "grid/tests/control/mouse/mouse_grid_fixture.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"

namespace {

// Checks how the grid follows links under the pointer. SetUp puts an anchor followed by plain
// words in cell 2,2 and has the enter and exit events write lines into one list, which is compared
// as a whole, so that order and repeats count too. OnLink and BesideLink are points in the same
// cell, so moving between them leaves the link without leaving the cell. Other tests read the
// cursor, the hovered link's cell and index, or the pixels the grid paints.
class HoverLinksTest : public MouseGridTest {
 protected:
  void SetUp() override {
    MouseGridTest::SetUp();
    // The column has to be wider than 120, the offset BesideLink uses, or that point would fall
    // into the next cell.
    grid->SetColWidths(2, 160);
    grid->SetCells(2, 2, u"<a href=\"first\">go</a> and some plain words");
    grid->SetCells(3, 2, u"plain");
    // The event gives the row first, but the line is written column first, so "3,2" in an expected
    // text means column 3, row 2.
    grid->OnAnchorEnter = [this](TObject*, int32_t ARow, int32_t ACol, const String& Anchor) {
      events.push_back("enter " + std::to_string(ACol) + "," + std::to_string(ARow) + " [" + StringToUtf8(Anchor) + "]");
    };
    grid->OnAnchorExit = [this](TObject*, int32_t ARow, int32_t ACol, const String& Anchor) {
      events.push_back("exit " + std::to_string(ACol) + "," + std::to_string(ARow) + " [" + StringToUtf8(Anchor) + "]");
    };
    Driver.RunUntilIdle();
  }
  // Over the link at the cell's start, and over the plain words after it.
  TPoint OnLink() { return InCell(2, 2, 6, 8); }
  TPoint BesideLink() { return InCell(2, 2, 120, 8); }
  // Holds the lines in the order the events arrive; a test with several cases clears it before
  // each one.
  std::vector<std::string> events;
};

TEST_F(HoverLinksTest, EnteringAnAnchorFiresOnceAndLeavingItFiresExitWithAnEmptyAnchor) {
  MoveTo(OnLink());
  // One pixel further is still the same link, so this move must not add a second enter line.
  MoveTo({OnLink().x + 1, OnLink().y});
  MoveTo(BesideLink());
  const std::vector<std::string> expected{"enter 2,2 [first]", "exit 2,2 []"};
  EXPECT_EQ(events, expected);
}

TEST_F(HoverLinksTest, LeavingAnAnchorForAnotherCellAlsoFiresExit) {
  struct Case {
    const char* where;
    TPoint to;
    // The exit event names the cell the pointer has gone to, not the one with the link: from 2,2
    // to 3,2 it reads "exit 3,2 []".
    std::string exit;
  };
  const Case cases[] = {{"a plain cell", InCell(3, 2), "exit 3,2 []"},
                        {"a cell without text", InCell(1, 5), "exit 1,5 []"}};
  for (const Case& c : cases) {
    // Each case enters the link anew, so the lines of the case before have to go first.
    events.clear();
    MoveTo(OnLink());
    MoveTo(c.to);
    const std::vector<std::string> expected{"enter 2,2 [first]", c.exit};
    EXPECT_EQ(events, expected) << c.where;
  }
}

TEST_F(HoverLinksTest, AnAnchorShowsTheLinkCursorAndLeavingItGivesTheGridsCursorBack) {
  // A cursor other than crDefault shows that the grid's own cursor comes back, and not merely the
  // default one.
  grid->SetCursor(crCross);
  MoveTo(OnLink());
  EXPECT_EQ(grid->Cursor(), TRevUvarorEvur::kLinkCursor);
  EXPECT_EQ(grid->OldCursor(), crCross) << "the grid's own cursor stays remembered";
  MoveTo(BesideLink());
  EXPECT_EQ(grid->Cursor(), crCross);
}

TEST_F(HoverLinksTest, AnAddressShowsTheLinkCursorOnlyWithURLShow) {
  grid->SetCells(1, 4, u"http://www.example.org");
  MoveTo(InCell(1, 4));
  EXPECT_NE(grid->Cursor(), TRevUvarorEvur::kLinkCursor);
  grid->SetURLShow(true);
  // The cursor is read after a further move inside the same cell, made once the option is on.
  MoveTo(InCell(1, 4, 12, 9));
  EXPECT_EQ(grid->Cursor(), TRevUvarorEvur::kLinkCursor);
  MoveTo(InCell(1, 5));
  EXPECT_EQ(grid->Cursor(), crDefault);
}

TEST_F(HoverLinksTest, TheLinkCursorKeepsTheSelectModeOfAHeaderMove) {
  grid->SetCursor(crDefault);
  MoveTo(OnLink());
  ASSERT_EQ(grid->Cursor(), TRevUvarorEvur::kLinkCursor);
  grid->SetMouseSelectMode(msColumn);
  MoveTo(BesideLink());
  EXPECT_EQ(grid->Cursor(), crDefault);
  EXPECT_EQ(grid->MouseSelectMode(), msNormal) << "set by the move over a normal cell, not by the cursor change";
}

TEST_F(HoverLinksTest, UnderlineOnHoverFollowsTheCellAndTheLinkUnderThePointer) {
  grid->SetURLUnderlineOnHover(true);
  MoveTo(OnLink());
  EXPECT_EQ(grid->HoverLinkCell(), (TPoint{2, 2}));
  EXPECT_EQ(grid->HoverLinkIndex(), 1) << "links count from 1";
  MoveTo(BesideLink());
  EXPECT_EQ(grid->HoverLinkCell(), (TPoint{2, 2}));
  // Only the index drops to -1 beside the link while the cell stays 2,2, so the cell alone does
  // not tell whether a link is hovered.
  EXPECT_EQ(grid->HoverLinkIndex(), -1);
  MoveTo(InCell(3, 2));
  EXPECT_EQ(grid->HoverLinkCell(), (TPoint{-1, -1})) << "a cell without mark-up clears the hover link";
}

// The longest run of link-coloured pixels along one line of the link's cell,
// as the grid paints it: the hovered link's underline, or only its letters.
int32_t LongestLinkColourRun(TRevUvarorEvur* grid, int32_t col, int32_t row) {
  TBitmap bitmap;
  bitmap.SetSize(grid->Width(), grid->Height());
  // The grid paints into a bitmap of its own size, so client coordinates such as those from
  // CellRect serve as pixel positions unchanged.
  grid->PaintTo(bitmap.Canvas()->Handle(), 0, 0);
  const TRect cell = grid->CellRect(col, row);
  int32_t longest = 0;
  for (int32_t y = cell.Top; y < cell.Bottom; ++y) {
    int32_t run = 0;
    for (int32_t x = cell.Left; x < cell.Right; ++x) {
      // Any other colour sets the run back to 0: link pixels in the pattern yes, yes, no, yes,
      // yes, yes count 1, 2, 0, 1, 2, 3 and give 3. Letters break the run, an underline does not.
      // ColorToRGB on both sides makes the comparison one of plain RGB values.
      run = ColorToRGB(bitmap.Canvas()->Pixels(x, y)) == ColorToRGB(grid->URLColor()) ? run + 1 : 0;
      longest = std::max(longest, run);
    }
  }
  return longest;
}

TEST_F(HoverLinksTest, TheHoveredLinkIsDrawnUnderlinedUntilThePointerLeavesIt) {
  grid->SetURLUnderlineOnHover(true);
  // The width of the link's text is the yardstick: at a width of 14, a longest run below 12 means
  // no underline and one of 13 or more means an underline. A run of 12 passes neither check.
  const int32_t linkWidth = grid->Canvas()->TextWidth(u"go");
  MoveTo(InCell(3, 2));
  EXPECT_LT(LongestLinkColourRun(grid, 2, 2), linkWidth - 2) << "no underline before the pointer comes";
  MoveTo(OnLink());
  EXPECT_GE(LongestLinkColourRun(grid, 2, 2), linkWidth - 1) << "underlined under the pointer";
  MoveTo(BesideLink());
  EXPECT_LT(LongestLinkColourRun(grid, 2, 2), linkWidth - 2) << "the underline goes with the pointer";
}

}  // namespace
