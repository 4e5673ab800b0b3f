/*
 * Drives a real grid through merging and splitting of cell blocks and checks what follows: the
 * spans kept in the cell records, the base cell that answers for a member, the rectangles, and
 * where keys and the wheel leave the current cell. The tests share a fixture grid of fixed size,
 * so that expected pixels can be worked out by hand. Others check who frees cell objects and what
 * happens to blocks that overlap, are empty or reach past the grid.
 */
#include <gtest/gtest.h>

#include "grid/model/base_grid.h"
#include "grid/model/cell_graphic.h"
#include "platform/tests/support/middle_east_scope.h"
#include "platform/ui/windowing/keyboard.h"

namespace {
// One fixed column and row, columns 50 wide and rows 20 high: until a test scrolls or resizes,
// cell (c, r) starts at pixel (50 * c, 20 * r). Changing these sizes breaks the pixel values in
// the geometry tests.
class MergedCellsTest : public ::testing::Test {
 protected:
  MergedCellsTest() {
    grid.SetColCount(20);
    grid.SetRowCount(20);
    grid.SetFixedCols(1);
    grid.SetFixedRows(1);
    grid.SetDefaultColWidth(50);
    grid.SetDefaultRowHeight(20);
    grid.SetBounds(0, 0, 400, 200);
  }
  void Press(WORD key) { grid.KeyDown(key, {}); }
  TBaseGrid grid{nullptr};
};

// Counts its own destructions, to tell freed graphic objects from live ones.
struct Tracked : TObject {
  explicit Tracked(int& deaths) : deaths(deaths) {}
  ~Tracked() override { ++deaths; }
  // Held by reference, so the counter must be declared before, and outlive, whatever owns this
  // object.
  int& deaths;
};
struct TrackedGraphic : TCellGraphic {
  explicit TrackedGraphic(int& deaths) : deaths(deaths) {}
  ~TrackedGraphic() override { ++deaths; }
  int& deaths;
};
}  // namespace

TEST_F(MergedCellsTest, EncodesAThreeByTwoAreaAndAnswersEveryQuery) {
  // A base stores the cells beyond itself, so 3 by 2 is kept as 2 and 1. A member stores its
  // distance back to the base: for (3, 2) that is 3 - 1 and 2 - 1, here the same numbers.
  grid.MergeCells(1, 1, 3, 2);
  EXPECT_EQ(grid.MergeCount(), 1);
  TCellProperties* base = grid.CellProperties(1, 1);
  EXPECT_TRUE(base->IsBaseCell());
  EXPECT_EQ(base->CellSpanX(), 2);
  EXPECT_EQ(base->CellSpanY(), 1);
  TCellProperties* member = grid.CellProperties(3, 2);
  EXPECT_FALSE(member->IsBaseCell());
  EXPECT_EQ(member->CellSpanX(), 2);
  EXPECT_EQ(member->CellSpanY(), 1);
  EXPECT_EQ(grid.BaseCell(3, 2), (TPoint{1, 1}));
  EXPECT_EQ(grid.CellSpan(2, 2), (TPoint{2, 1}));
  // CellExt gives the cells of the area still to the right and below: from (2, 2) there is column
  // 3 but no further row.
  EXPECT_EQ(grid.CellExt(2, 2), (TPoint{1, 0}));
  EXPECT_EQ(grid.FullCell(2, 1), (TGridRect{1, 1, 3, 2}));
  int32_t bc = 0, br = 0;
  // False says that the cell is not its own base; the base is still handed back in the two out
  // arguments.
  EXPECT_FALSE(grid.ResolveBaseCell(2, 2, bc, br));
  EXPECT_EQ(bc, 1);
  EXPECT_EQ(br, 1);
  EXPECT_TRUE(grid.IsMergedCell(1, 1));
  EXPECT_FALSE(grid.IsMergedNonBaseCell(1, 1));
  EXPECT_TRUE(grid.IsMergedNonBaseCell(2, 1));
  EXPECT_TRUE(grid.IsXMergedCell(3, 2));
  EXPECT_TRUE(grid.IsYMergedCell(3, 2));
  EXPECT_EQ(grid.MinRowSpan(1), 1);
  // A row without merged cells answers with the row count, a value no real span reaches.
  EXPECT_EQ(grid.MinRowSpan(5), grid.RowCount());
  EXPECT_EQ(grid.MaxRowSpan(2), 1);
  EXPECT_TRUE(grid.RowSpanIdentical(1, 2));

  // Any member will do: the split finds the base from (3, 2) and resets all six records to span -1
  // and base.
  grid.SplitCells(3, 2);
  EXPECT_EQ(grid.MergeCount(), 0);
  for (int c = 1; c <= 3; ++c)
    for (int r = 1; r <= 2; ++r) {
      TCellProperties* props = grid.CellProperties(c, r);
      EXPECT_EQ(props->CellSpanX(), -1);
      EXPECT_EQ(props->CellSpanY(), -1);
      EXPECT_TRUE(props->IsBaseCell());
    }
}

TEST_F(MergedCellsTest, OneByOneAreaIsMergedForGeometryOnly) {
  grid.SetColWidths(2, 30);
  grid.MergeCells(2, 2, 1, 1);
  EXPECT_FALSE(grid.IsMergedCell(2, 2));
  EXPECT_EQ(grid.CellSpan(2, 2), (TPoint{0, 0}));
  EXPECT_EQ(grid.CellRect(2, 2), grid.CellRectAbs(2, 2));
  // At width 30 the rectangle equals that of a plain cell; a width of zero brings out the
  // difference.
  grid.SetColWidths(2, 0);
  EXPECT_EQ(grid.CellRect(2, 2).Width(), 2);  // widened on both corners
}

TEST_F(MergedCellsTest, AreaWithAZeroWidthLastColumnReachesOnePixelIntoIt) {
  grid.SetColWidths(3, 0);
  grid.MergeCells(1, 1, 3, 1);
  TRect area = grid.CellRect(2, 1);
  EXPECT_EQ(area.Left, 50);
  // Columns 1 and 2 take the area from 50 to 150, just where column 3 starts, and the size agrees:
  // 150 - 50 is 100.
  EXPECT_EQ(area.Right, grid.CellRectAbs(3, 1).Left + 0);
  EXPECT_EQ(area.Right, 150);
  EXPECT_EQ(grid.CellSize(1, 1).cx, 100);
  EXPECT_EQ(grid.CellSize(1, 1).cy, 20);
}

TEST_F(MergedCellsTest, GeometryFollowsTheScrollPosition) {
  grid.SetRowHeights(3, 35);
  // Rows 0 to 2 take 60 pixels and row 3 takes 35, so row 4 starts at 95.
  EXPECT_EQ(grid.CellRectAbs(2, 4), (TRect{100, 95, 150, 115}));
  EXPECT_EQ(grid.CellRect(2, 4), (TRect{100, 95, 150, 115}));
  grid.SetTopRow(3);
  grid.SetLeftCol(2);
  // The first scrolled column starts at 50, after the fixed one. Row 3 follows the fixed row at 20
  // and is 35 high, which puts row 4 at 55.
  EXPECT_EQ(grid.CellRectAbs(2, 4), (TRect{50, 55, 100, 75}));
  EXPECT_EQ(grid.CellRectAbs(1, 1), (TRect{0, -20, 50, 0}));  // out of view
  EXPECT_EQ(grid.CellRectAbs(0, 0), (TRect{0, 0, 50, 20}));     // fixed: from 0
}

TEST_F(MergedCellsTest, BaseCellOfAPlainCellCreatesNothingButSplitDoes) {
  EXPECT_EQ(grid.BaseCell(4, 4), (TPoint{4, 4}));
  EXPECT_FALSE(grid.HasCellProps(4, 4));
  EXPECT_TRUE(grid.IsBaseCell(4, 4));
  // A cell outside the 20 by 20 grid is its own base as well.
  EXPECT_EQ(grid.BaseCell(50, 50), (TPoint{50, 50}));
  grid.SplitCells(4, 4);
  EXPECT_TRUE(grid.HasCellProps(4, 4));
}

TEST_F(MergedCellsTest, SpanIdentityOverRowsAndColumns) {
  EXPECT_FALSE(grid.RowSpanIdentical(1, 2));
  EXPECT_FALSE(grid.ColSpanIdentical(1, 2));
  grid.MergeCells(1, 1, 2, 1);
  // Both areas cover columns 1 and 2, but rows 1 and 3 belong to different areas, so those rows
  // are not identical while rows 3 and 4 are.
  grid.MergeCells(1, 3, 2, 2);
  EXPECT_TRUE(grid.ColSpanIdentical(1, 2));
  EXPECT_FALSE(grid.ColSpanIdentical(2, 3));
  EXPECT_TRUE(grid.RowSpanIdentical(3, 4));
  EXPECT_FALSE(grid.RowSpanIdentical(1, 3));
}

TEST_F(MergedCellsTest, AssignLeavesGradientAndColourToAlone) {
  TCellProperties* target = grid.CellProperties(1, 1);
  TCellProperties* source = grid.CellProperties(2, 2);
  target->SetBrushColorTo(0x111111);
  target->SetGradientDirection(GradientHorizontal);
  source->SetReadOnly(true);
  source->SetFontName(u"Courier");
  target->Assign(source);
  EXPECT_EQ(target->BrushColorTo(), 0x111111);
  EXPECT_EQ(target->GradientDirection(), GradientHorizontal);
  EXPECT_TRUE(target->ReadOnly());
  EXPECT_EQ(target->FontName(), u"Courier");
  // The owner position is copied too: the record fetched for (1, 1) now names column 2.
  EXPECT_EQ(target->OwnerCol(), 2);
}

TEST_F(MergedCellsTest, RightAndDownStepOverTheWholeArea) {
  // The area covers columns 2 to 4 and rows 2 to 3, so the first cells beyond it are column 5 and
  // row 4.
  grid.MergeCells(2, 2, 3, 2);
  grid.SetCol(2);
  grid.SetRow(2);
  Press(VK_RIGHT);
  EXPECT_EQ(grid.Col(), 5);
  EXPECT_EQ(grid.Row(), 2);
  grid.SetCol(2);
  Press(VK_DOWN);
  EXPECT_EQ(grid.Row(), 4);
  EXPECT_EQ(grid.Col(), 2);
}

// Read right to left, Left goes towards the later columns and Right towards
// the earlier ones: either way the whole area is stepped over.
TEST_F(MergedCellsTest, RightToLeftTheKeysStepOverTheWholeAreaTheWayTheyPoint) {
  MiddleEastScope hebrew;
  grid.SetBiDiMode(bdRightToLeft);
  grid.MergeCells(2, 2, 3, 2);
  struct Case {
    int col;
    WORD key;
    int wantCol;
  };
  // The last one steps into the area and is snapped to its base.
  const Case cases[] = {{2, VK_LEFT, 5}, {2, VK_RIGHT, 1}, {5, VK_RIGHT, 2}};
  for (const auto& c : cases) {
    grid.SetCol(c.col);
    grid.SetRow(2);
    Press(c.key);
    EXPECT_EQ(grid.Col(), c.wantCol) << c.col << "," << c.key;
    EXPECT_EQ(grid.Row(), 2);
  }
}

TEST_F(MergedCellsTest, LeftAndUpFromAMemberCellLeaveTheArea) {
  grid.MergeCells(2, 2, 3, 2);
  grid.MergeCells(1, 1, 1, 3);  // a tall area left of it, on rows 1..3
  struct Case { int col, row; WORD key; int wantCol, wantRow; };
  // Up from (3, 3) passes row 2, which is still in the area, and keeps column 3. Left from (4, 3)
  // goes to column 1 in row 3, a member of the tall area, hence (1, 1).
  const Case cases[] = {
      {4, 3, VK_LEFT, 1, 1},  // lands in the tall area: snapped to its base
      {3, 3, VK_UP, 3, 1},
      {5, 2, VK_LEFT, 2, 2},  // a plain step into the area: snapped to its base
  };
  for (const auto& c : cases) {
    grid.SetCol(c.col);
    grid.SetRow(c.row);
    WORD key = c.key;
    grid.KeyDown(key, {});
    EXPECT_EQ(grid.Col(), c.wantCol) << c.col << "," << c.row;
    EXPECT_EQ(grid.Row(), c.wantRow) << c.col << "," << c.row;
    EXPECT_TRUE(grid.IsBaseCell(grid.Col(), grid.Row()));
  }
}

TEST_F(MergedCellsTest, FreeingLeavesCellGraphicsToTheGridClass) {
  int foreignDeaths = 0, graphicDeaths = 0;
  auto* graphic = new TrackedGraphic(graphicDeaths);
  grid.SetGraphicObjects(1, 1, new Tracked(foreignDeaths));
  grid.SetGraphicObjects(2, 1, graphic);
  EXPECT_EQ(grid.Cells(1, 1), u"");
  grid.FreeCellPropsRect(0, 0, 7, 7);
  EXPECT_EQ(foreignDeaths, 1);
  EXPECT_EQ(graphicDeaths, 0);
  EXPECT_FALSE(grid.HasCellProps(1, 1));
  // Freeing the record left this object alive, so the test has to delete it.
  delete graphic;
}

TEST_F(MergedCellsTest, OverlappingMergeSplitsTheOldAreaWhole) {
  grid.MergeCells(1, 1, 3, 3);
  grid.MergeCells(3, 3, 2, 2);
  // The old area goes and the new one comes, so the count stays at 1. Cell (3, 3) is skipped below
  // because it is now the base of the new area.
  EXPECT_EQ(grid.MergeCount(), 1);
  for (int c = 1; c <= 3; ++c)
    for (int r = 1; r <= 3; ++r) {
      if (c == 3 && r == 3) continue;
      EXPECT_FALSE(grid.IsMergedCell(c, r)) << c << "," << r;
      EXPECT_EQ(grid.BaseCell(c, r), (TPoint{c, r}));
    }
  EXPECT_EQ(grid.BaseCell(4, 4), (TPoint{3, 3}));
  EXPECT_EQ(grid.CellSpan(3, 3), (TPoint{1, 1}));
}

TEST_F(MergedCellsTest, EmptySpansAndPlainSplitsLeaveTheCountAlone) {
  struct Case { int spanx, spany; };
  for (const Case c : {Case{0, 2}, Case{2, 0}, Case{-1, -1}}) {
    grid.MergeCells(2, 2, c.spanx, c.spany);
    EXPECT_EQ(grid.MergeCount(), 0);
    EXPECT_FALSE(grid.HasCellProps(2, 2));
  }
  grid.SplitCells(5, 5);
  EXPECT_EQ(grid.MergeCount(), 0);
  grid.MergeCells(2, 2, 2, 2);
  grid.SplitCells(2, 2);
  // A second split of the same cell must not take the count below zero.
  grid.SplitCells(2, 2);
  EXPECT_EQ(grid.MergeCount(), 0);
}

// A block is held to the grid: one whose base cell lies outside merges
// nothing, and one reaching past the last column or row ends there, also
// with spans at the largest integer.
TEST_F(MergedCellsTest, ABlockReachingPastTheGridEndsAtItsLastCell) {
  // The last column and row are 19: from column 18 one more cell fits, from row 17 the asked two
  // rows fit, and from (1, 1) there are 18 more each way. An end worked out as 1 + INT32_MAX would
  // overflow.
  struct Case {
    int32_t c, r, spanx, spany;
    TPoint span;  // of the area made, (0, 0) for none
  };
  for (const Case m : {Case{18, 17, 5, 2, {1, 1}}, Case{1, 1, INT32_MAX, INT32_MAX, {18, 18}},
                       Case{-1, 2, 3, 3, {0, 0}}, Case{2, 20, 1, 2, {0, 0}}}) {
    const int32_t merges = grid.MergeCount();
    grid.MergeCells(m.c, m.r, m.spanx, m.spany);
    EXPECT_EQ(grid.MergeCount(), merges + (m.span == TPoint{0, 0} ? 0 : 1));
    if (m.span != TPoint{0, 0}) {
      EXPECT_EQ(grid.CellSpan(m.c, m.r), m.span);
      // The next block would overlap this one and split it, which would upset the count.
      grid.SplitCells(m.c, m.r);
    }
  }
  // Uncut, the blocks above would have reached these cells: (20, 17) by the first, (19, 20) by the
  // second and (2, 21) by the last.
  for (const TPoint past : {TPoint{20, 17}, TPoint{19, 20}, TPoint{2, 21}})
    EXPECT_EQ(grid.GridObjects(past.x, past.y), nullptr) << "no record past the grid";
}

// A record whose spans reach far past the grid, as a damaged file may give
// them, makes an area that ends at the grid's last cell: its rectangle stops
// at the last column and row, and splitting it resets only cells there are.
TEST_F(MergedCellsTest, SpansOfARecordReachingFarPastTheGridEndAtItsLastCell) {
  // The spans go straight into the record because MergeCells would cut them at the grid's edge.
  TCellProperties* base = grid.CellProperties(2, 2);
  base->SetCellSpanX(2000000000);
  base->SetCellSpanY(2000000000);
  grid.CellProperties(5, 5)->SetIsBaseCell(false);  // a member, which the split resets
  // Three back from column 5 and row 5 is the base (2, 2), which is why the member's size below is
  // that of the whole area.
  grid.CellProperties(5, 5)->SetCellSpanX(3);
  grid.CellProperties(5, 5)->SetCellSpanY(3);
  const TRect area = grid.CellRect(2, 2);
  EXPECT_EQ(area.Left, grid.CellRectAbs(2, 2).Left);
  EXPECT_EQ(area.Right, grid.CellRectAbs(19, 2).Right);
  EXPECT_EQ(area.Bottom, grid.CellRectAbs(2, 19).Bottom);
  EXPECT_EQ(grid.CellSize(5, 5).cx, area.Width());
  grid.SplitCells(2, 2);
  EXPECT_FALSE(grid.IsMergedCell(2, 2));
  EXPECT_TRUE(grid.IsBaseCell(5, 5));
  EXPECT_FALSE(grid.IsMergedCell(5, 5));
}

TEST_F(MergedCellsTest, DestroyingTheGridFreesRecordsBeyondTheCounts) {
  int deaths = 0;
  {
    TBaseGrid grid(nullptr);
    grid.SetColCount(4);
    grid.SetRowCount(10);
    // Cell (3, 8) ends up past both reduced counts, 2 columns and 5 rows. Freeing by the counts
    // alone would reach just (1, 1) and give one death.
    grid.SetGraphicObjects(3, 8, new Tracked(deaths));
    grid.SetGraphicObjects(1, 1, new Tracked(deaths));
    grid.SetRowCount(5);
    grid.SetColCount(2);
  }
  EXPECT_EQ(deaths, 2);
}

TEST_F(MergedCellsTest, WheelRestsOnTheBaseCellOfAnArea) {
  grid.MergeCells(1, 2, 3, 1);
  grid.SetCol(2);
  grid.SetRow(1);
  // Down from (2, 1) arrives at member (2, 2), and up from (3, 3) at member (3, 2); both are moved
  // to the base (1, 2).
  grid.DoMouseWheelDown({}, TPoint{});
  EXPECT_EQ(grid.Col(), 1);
  EXPECT_EQ(grid.Row(), 2);
  grid.SetCol(3);
  grid.SetRow(3);
  grid.DoMouseWheelUp({}, TPoint{});
  EXPECT_EQ(grid.Col(), 1);
  EXPECT_EQ(grid.Row(), 2);
}
