// The decorations a cell's painter adds besides faces and borders: tree
// lines of node rows, the in-cell scroll bar, permanently visible combo and
// spin buttons, the list-view header face and the design-time column numbers.
#include <gtest/gtest.h>

#include "grid/control/core/grid_control.h"
#include "grid/model/cell_properties.h"
#include "grid/options/control_look.h"
#include "grid/settings/cell_node.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/colors.h"
#include "platform/graphics/graphics_objects.h"
#include "platform/system/platform_profile.h"
#include "platform/ui/controls/ranges/scroll_bar.h"

namespace {

// Paints one cell at a time into a white bitmap and checks, pixel by pixel or by counting colours,
// what the painter adds around the content. DecorGrid lets a test claim nodes and set row levels
// directly, TreeGrid prepares the tree settings, and DecorCanvas paints and reads back. Where a
// decoration takes room from the text, the tests catch the rectangle passed to OnCustomCellDraw
// and compare its right edge with the cell's. Looks that depend on the system are chosen through
// the shared platform profile, which has to be reset before the next test.
constexpr TColor kDecorPaper = 0xFFFFFF;
constexpr TColor kDecorTree = 0x0000FF;

class DecorGrid : public TRevUvarorEvur {
 public:
  DecorGrid() : TRevUvarorEvur(nullptr) {
    SetColCount(4);
    SetRowCount(6);
    SetFixedCols(0);
    SetFixedRows(1);
    SetColor(kDecorPaper);
  }
  bool Nodes = false;
  // Overridden so that a test can switch the tree condition on or off without building real nodes.
  bool HasNodes() override { return Nodes; }
  // The level lives in the properties of column 0, the column in which the tree is painted.
  void SetLevel(int32_t row, int32_t level) { CellProperties(0, row)->SetNodeLevel(level); }
};

struct DecorCanvas {
  TBitmap Bitmap{120, 30};
  DecorCanvas() {
    Bitmap.Canvas()->Brush()->SetColor(kDecorPaper);
    Bitmap.Canvas()->FillRect({0, 0, 120, 30});
  }
  TColor At(int32_t x, int32_t y) { return ColorToRGB(Bitmap.Canvas()->Pixels(x, y)); }
  // Right and Bottom are exclusive, as in the painter's rectangles, and each comparison adds 0 or
  // 1 to the count.
  int32_t CountOf(TColor color, TRect area) {
    int32_t n = 0;
    for (int32_t y = area.Top; y < area.Bottom; ++y)
      for (int32_t x = area.Left; x < area.Right; ++x) n += At(x, y) == color;
    return n;
  }
  void Paint(DecorGrid& grid, int32_t col, int32_t row, TRect r, TGridDrawState state = {}) {
    grid.PaintCellContent(Bitmap.Canvas(), col, row, r, state);
  }
};

// A node grid whose rows 2 and 3 sit at level 2 under a node indent of 12:
// row 2 is indented to x = 24, its tree line at x = 24 - 12 + 2 + 6 = 20,
// its middle at y = 10 in a cell 0 .. 20 high.
DecorGrid& TreeGrid(DecorGrid& grid) {
  // Only row 2 gets its level here. The caller gives row 3 its own, or none, because the next row
  // decides how far the lines of row 2 run; returning the grid lets that call be chained.
  grid.Nodes = true;
  grid.CellNode()->SetShowTree(true);
  grid.CellNode()->SetShowTreeFull(false);
  grid.CellNode()->SetNodeIndent(12);
  grid.CellNode()->SetTreeColor(kDecorTree);
  grid.SetLevel(2, 2);
  return grid;
}

const TRect kDecorTreeCell{0, 0, 100, 20};

}  // namespace

TEST(CellPaintDecorationsTest, TreeLinesRunOnDownWhileTheNextRowIsAsDeep) {
  DecorGrid grid;
  TreeGrid(grid).SetLevel(3, 2);
  DecorCanvas target;
  target.Paint(grid, 0, 2, kDecorTreeCell);
  // The branch starts at the tree line x = 20 and ends at 24 + 4 = 28, so x = 24 is inked and x =
  // 32 is not.
  EXPECT_EQ(target.At(24, 10), kDecorTree) << "the branch into the row, to the indent + 4";
  EXPECT_EQ(target.At(32, 10), kDecorPaper);
  EXPECT_EQ(target.At(20, 2), kDecorTree);
  EXPECT_EQ(target.At(20, 18), kDecorTree) << "on down to the next row";
  // The enclosing level stands one indent further left, at 20 - 12 = 8.
  EXPECT_EQ(target.At(8, 18), kDecorTree) << "the enclosing level passes by";
}

TEST(CellPaintDecorationsTest, TreeLinesEndInTheMiddleBeforeAShallowerRow) {
  DecorGrid grid;
  TreeGrid(grid).SetLevel(3, 0);
  DecorCanvas target;
  target.Paint(grid, 0, 2, kDecorTreeCell);
  EXPECT_EQ(target.At(20, 2), kDecorTree);
  EXPECT_EQ(target.At(20, 18), kDecorPaper);
  EXPECT_EQ(target.At(8, 2), kDecorTree);
  EXPECT_EQ(target.At(8, 18), kDecorPaper);
  // Both lines stop at y = 10, and the one at x = 8 is joined to the one at x = 20 along that
  // height; x = 14 lies between them.
  EXPECT_EQ(target.At(14, 10), kDecorTree) << "the enclosing level turns across to the next";
}

// The line down a row follows the row's node span kind: it goes on to the
// next row only when that row has its own node level at least as deep, so a
// row of level 0 above a row without properties ends in its middle. With an
// indent of 4 the line of a level-0 row stands at x = 0 - 4 + 2 + 2 = 0.
TEST(CellPaintDecorationsTest, TreeLinesFollowTheRowsNodeSpanKind) {
  DecorGrid grid;
  TreeGrid(grid).CellNode()->SetNodeIndent(4);
  grid.SetLevel(2, 0);
  // Row 3 has no node level yet, which gives span kind 1 and a line that stops at the middle, y =
  // 10. Giving row 3 level 0 below turns the kind into 2 and carries the line past y = 15.
  ASSERT_EQ(grid.GetNodeSpanType(2), 1);
  DecorCanvas ending;
  ending.Paint(grid, 0, 2, kDecorTreeCell);
  EXPECT_EQ(ending.At(0, 2), kDecorTree);
  EXPECT_EQ(ending.At(0, 15), kDecorPaper);

  grid.SetLevel(3, 0);
  ASSERT_EQ(grid.GetNodeSpanType(2), 2);
  DecorCanvas goingOn;
  goingOn.Paint(grid, 0, 2, kDecorTreeCell);
  EXPECT_EQ(goingOn.At(0, 15), kDecorTree);
}

TEST(CellPaintDecorationsTest, FullTreeBranchesReachTheCellsRightEdge) {
  DecorGrid grid;
  TreeGrid(grid).CellNode()->SetShowTreeFull(true);
  DecorCanvas target;
  target.Paint(grid, 0, 2, kDecorTreeCell);
  // The short branch would have ended at x = 28, so ink at x = 90 can only come from the full
  // form.
  EXPECT_EQ(target.At(90, 10), kDecorTree);
}

TEST(CellPaintDecorationsTest, TreeLinesNeedNodesTheFirstColumnADataRowAndShowTree) {
  struct TreeCase {
    bool Nodes, ShowTree;
    int32_t Col, Row;
  };
  // Each entry breaks one condition and keeps the others: no nodes, tree switched off, second
  // column, header row.
  const TreeCase cases[] = {{false, true, 0, 2}, {true, false, 0, 2}, {true, true, 1, 2}, {true, true, 0, 0}};
  for (const TreeCase& c : cases) {
    DecorGrid grid;
    TreeGrid(grid);
    // The header row gets a level too, so that in the last case it is being a fixed row, not a
    // missing level, that keeps the lines away.
    grid.SetLevel(0, 2);
    grid.Nodes = c.Nodes;
    grid.CellNode()->SetShowTree(c.ShowTree);
    DecorCanvas target;
    target.Paint(grid, c.Col, c.Row, kDecorTreeCell);
    EXPECT_EQ(target.CountOf(kDecorTree, {0, 0, 120, 30}), 0) << c.Nodes << c.ShowTree << c.Col << c.Row;
  }
}

TEST(CellPaintDecorationsTest, InCellScrollBarTakesTheRightEdgeOnlyWhenItsPageIsSmallerThanItsRange) {
  DecorGrid grid;
  grid.AddScrollBar(2, 2, false);
  TRect contentRect{};
  // The rectangle passed to this event is the room left for the content, which makes the space
  // taken by the bar measurable.
  grid.OnCustomCellDraw = [&](TObject*, TCanvas*, int32_t, int32_t, TGridDrawState, TRect r, bool) { contentRect = r; };
  const TRect cell{10, 2, 110, 28};
  grid.SetScrollProp(2, 2, {2, 10});
  DecorCanvas withBar;
  withBar.Paint(grid, 2, 2, cell);
  const int32_t barWidth = grid.PaintScrollBar()->Width();
  // Without this guard a bar of width 0 would satisfy the edge comparison below.
  ASSERT_GT(barWidth, 0);
  ASSERT_LT(barWidth, cell.Width());
  EXPECT_EQ(contentRect.Right, cell.Right - barWidth);
  EXPECT_EQ(grid.PaintScrollBar()->Height(), cell.Height());

  // A page equal to the range leaves nothing to scroll, so the content gets the full width back.
  grid.SetScrollProp(2, 2, {10, 10});
  DecorCanvas withoutBar;
  withoutBar.Paint(grid, 2, 2, cell);
  EXPECT_EQ(contentRect.Right, cell.Right);
}

TEST(CellPaintDecorationsTest, PermanentComboAndSpinButtonsEachTakeSixteenPixels) {
  DecorGrid grid;
  grid.ControlLook()->SetFlatButton(true);
  grid.ControlLook()->SetDropDownAlwaysVisible(true);
  grid.ControlLook()->SetSpinButtonsAlwaysVisible(true);
  grid.OnHasComboBox = [](TObject*, int32_t ACol, int32_t, bool& has) { has = ACol == 1 || ACol == 3; };
  grid.OnHasSpinEdit = [](TObject*, int32_t ACol, int32_t, bool& has) { has = ACol == 2 || ACol == 3; };
  TRect contentRect{};
  grid.OnCustomCellDraw = [&](TObject*, TCanvas*, int32_t, int32_t, TGridDrawState, TRect r, bool) { contentRect = r; };
  const TRect cell{10, 4, 110, 26};
  // The probes lie inside the two sixteen pixel slots: x = 96 to 105 in the slot from 94 to 109,
  // and x = 80 to 89 in the slot from 78 to 93.
  const TRect rightButton{cell.Right - 14, cell.Top + 2, cell.Right - 4, cell.Bottom - 2};
  const TRect nextButton{cell.Right - 30, cell.Top + 2, cell.Right - 20, cell.Bottom - 2};
  // The number of pixels in one probe, 10 * (22 - 4) = 180. Fewer paper pixels than that means a
  // button was painted there.
  const int32_t area = 10 * (cell.Height() - 4);
  struct ButtonCase {
    int32_t Col;
    bool Right, Next;
  };
  // Column 0 has neither button, 1 the combo, 2 the spin buttons and 3 both. A single button goes
  // to the right slot whatever its kind; the next slot fills only when both are present.
  for (const ButtonCase c : {ButtonCase{0, false, false}, ButtonCase{1, true, false}, ButtonCase{2, true, false},
                             ButtonCase{3, true, true}}) {
    DecorCanvas target;
    target.Paint(grid, c.Col, 2, cell);
    EXPECT_EQ(target.CountOf(kDecorPaper, rightButton) < area, c.Right) << c.Col;
    EXPECT_EQ(target.CountOf(kDecorPaper, nextButton) < area, c.Next) << c.Col;
    EXPECT_EQ(contentRect.Right, cell.Right) << "the room comes back after the text";
  }
  grid.SetFlat(true);  // no header face over the area
  DecorCanvas header;
  header.Paint(grid, 3, 0, cell, {gdFixed});
  EXPECT_EQ(header.CountOf(kDecorPaper, rightButton), area) << "fixed cells go without buttons";
}

TEST(CellPaintDecorationsTest, ListViewHeadersAreButtonFacesWithAWhiteFrameWithoutThemes) {
  // The profile is shared by the whole program, so it is changed just while the grid is built and
  // then reset. The grid has to take what it needs from it in its constructor.
  PlatformProfile().WindowsMajor = 5;
  PlatformProfile().WindowsMinor = 0;
  DecorGrid grid;
  ResetPlatformProfile();
  grid.SetLook(glListView);
  DecorCanvas target;
  const TRect cell{10, 4, 110, 26};
  target.Paint(grid, 2, 0, cell, {gdFixed});
  EXPECT_EQ(target.At(50, 15), ColorToRGB(clBtnFace));
  EXPECT_EQ(target.At(cell.Left, 15), TColor(clWhite));
}

TEST(CellPaintDecorationsTest, ThemedListViewHeadersTakeTheHeaderPartWithAWhiteTopLine) {
  PlatformProfile().VisualStyles = true;
  DecorGrid grid;
  grid.SetLook(glListView);
  DecorCanvas target;
  const TRect cell{10, 4, 110, 26};
  target.Paint(grid, 2, 0, cell, {gdFixed});
  // Here the reset waits until the cell is painted, so visual styles are still reported while the
  // header is drawn.
  ResetPlatformProfile();
  EXPECT_EQ(target.At(50, cell.Top), TColor(clWhite));
  EXPECT_NE(target.At(50, 15), ColorToRGB(clBtnFace)) << "not the classic face";
}

TEST(CellPaintDecorationsTest, ColumnNumbersShowInTheFirstRowOnlyAtDesignTime) {
  DecorGrid grid;
  grid.SetShowColNrs(true);
  grid.SetFlat(true);  // no header face: any ink is the number
  const TRect cell{10, 4, 110, 26};
  DecorCanvas running;
  running.Paint(grid, 2, 0, cell, {gdFixed});
  // All 120 * 30 = 3600 pixels are still paper, so nothing at all was drawn.
  EXPECT_EQ(running.CountOf(kDecorPaper, {0, 0, 120, 30}), 120 * 30);

  grid.SetDesigning(true);
  DecorCanvas designed, dataRow;
  designed.Paint(grid, 2, 0, cell, {gdFixed});
  dataRow.Paint(grid, 2, 2, cell);
  int32_t inkRight = -1;
  // Columns are scanned from left to right, so the last hit is the rightmost ink. With nothing
  // drawn the value stays -1 and fails the first check; otherwise it must lie from 99 to 108.
  for (int32_t x = 0; x < 120; ++x)
    for (int32_t y = 0; y < 30; ++y)
      if (designed.At(x, y) != kDecorPaper) inkRight = x;
  EXPECT_GT(inkRight, cell.Right - 12) << "right aligned";
  EXPECT_LE(inkRight, cell.Right - 2) << "two pixels in from the right edge";
  EXPECT_EQ(dataRow.CountOf(kDecorPaper, {0, 0, 120, 30}), 120 * 30);
}
