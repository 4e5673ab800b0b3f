// Hiding and showing columns: widths kept, real and displayed indices, and
// grids wider than any fixed column table.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "grid/model/cell_properties.h"
#include "grid/tests/control/cells/grid_rows_fixture.h"
#include "grid/tests/control/painting/pending_repaint.h"
#include "platform/tests/ui/control_test_support.h"
#include "platform/ui/windowing/painting.h"

namespace {

using HiddenColumnsTest = GridRowsTest;

TEST_F(HiddenColumnsTest, ColumnsTwoAndFourHiddenKeepTheirCellsAndMapBothWays) {
  Build(6, 3);
  grid.HideColumn(2);
  grid.HideColumn(4);
  EXPECT_EQ(grid.ColCount(), 4);
  EXPECT_EQ(grid.TotalColCount(), 6);
  EXPECT_EQ(grid.NumHiddenColumns(), 2);
  struct Case {
    int32_t displ, real;
  };
  // Hiding 2 and 4 leaves real columns 0,1,3,5 at display positions 0 to 3, and for shown columns
  // the two mappings undo each other.
  for (const Case& c : {Case{0, 0}, Case{1, 1}, Case{2, 3}, Case{3, 5}}) {
    EXPECT_EQ(grid.RealColIndex(c.displ), c.real);
    EXPECT_EQ(grid.DisplColIndex(c.real), c.displ);
  }
  EXPECT_EQ(grid.DisplColIndex(4), 3);  // a hidden column maps to the next shown one
  EXPECT_EQ(grid.DisplColIndex(2), 2);
  EXPECT_TRUE(grid.IsHiddenColumn(4));
  // Cells takes the real column, so a hidden column's text can still be read.
  EXPECT_EQ(grid.Cells(4, 1), u"c4r1");
  grid.UnHideColumnsAll();
  EXPECT_EQ(grid.ColCount(), 6);
  EXPECT_EQ(grid.NumHiddenColumns(), 0);
}

TEST_F(HiddenColumnsTest, HidingAndShowingRestoresEveryWidthExactly) {
  Build(5, 2);
  // The width 70000 does not fit in 16 bits, so a narrower store for hidden widths would fail
  // here.
  const int32_t widths[] = {30, 41, 70000, 23, 64};
  for (int32_t c = 0; c < 5; ++c) grid.SetColWidths(c, widths[c]);
  grid.HideColumns(1, 2);
  // ColWidths counts shown columns and AllColWidths real ones. With 1 and 2 hidden, shown column 1
  // is real column 3, width 23, while real column 2 still has its 70000.
  EXPECT_EQ(grid.ColWidths(1), 23);
  EXPECT_EQ(grid.AllColWidths(2), 70000);
  grid.UnHideColumns(1, 2);
  for (int32_t c = 0; c < 5; ++c) EXPECT_EQ(grid.ColWidths(c), widths[c]) << c;
}

TEST_F(HiddenColumnsTest, HidingStopsAtOneShownColumn) {
  Build(3, 2);
  grid.SetFixedCols(0);
  // The range runs past the last column and is hidden from the left until one is left, so column 2
  // of three stays.
  grid.HideColumns(0, 9);
  EXPECT_EQ(grid.ColCount(), 1);
  EXPECT_TRUE(grid.IsHiddenColumn(0));
  EXPECT_TRUE(grid.IsHiddenColumn(1));
  EXPECT_FALSE(grid.IsHiddenColumn(2));
  EXPECT_EQ(grid.Cells(grid.RealColIndex(0), 1), u"c2r1");
}

TEST_F(HiddenColumnsTest, ColumnsPastFiveHundredAndTwelveHideAndMapLikeAnyOther) {
  Build(700, 2);
  grid.HideColumn(600);
  EXPECT_EQ(grid.ColCount(), 699);
  // Shown column 600 is real 601, and real 650 moves down to shown 649. UnHideColumn takes the
  // real number.
  EXPECT_EQ(grid.RealColIndex(600), 601);
  EXPECT_EQ(grid.DisplColIndex(650), 649);
  grid.UnHideColumn(600);
  EXPECT_EQ(grid.ColCount(), 700);
  EXPECT_EQ(grid.RealColIndex(600), 600);
}

TEST_F(HiddenColumnsTest, HiddenRowsCarryTheirHiddenColumnsAlong) {
  Build(4, 6);
  grid.HideColumn(2);
  grid.HideRow(3);
  // Row 1 goes, so row 2 becomes row 1 and the hidden row 3 becomes real row 2. That is why the
  // row is shown again by the number 2 and then reads c2r3.
  grid.RemoveRows(1, 1);  // rows move as a whole, hidden column included
  EXPECT_EQ(grid.GridCells(2, 1), u"c2r2");
  grid.UnHideRow(2);
  EXPECT_EQ(grid.GridCells(2, 2), u"c2r3");
  grid.UnHideColumn(2);
  EXPECT_EQ(grid.Cells(2, 2), u"c2r3");
}

class HiddenColumnsOnScreenTest : public ControlTest {};

// A cell is written and its looks changed by its real column; it is redrawn
// where it shows, one display column before its real one past a hidden column.
TEST_F(HiddenColumnsOnScreenTest, ACellChangedPastAHiddenColumnIsRedrawnWhereItShows) {
  struct Case {
    const char* what;
    bool withProperties;
    // Each change is stored as a function so that it can run after the first painting is over.
    std::function<void(TRevUvarorEvur&)> change;
  };
  const std::vector<Case> cases = {
      {"text of a plain cell", false, [](TRevUvarorEvur& g) { g.SetCells(3, 1, u"new"); }},
      {"text of a cell with properties", true, [](TRevUvarorEvur& g) { g.SetCells(3, 1, u"new"); }},
      {"brush colour", true, [](TRevUvarorEvur& g) { g.CellProperties(3, 1)->SetBrushColor(clRed); }},
      {"word wrap", true, [](TRevUvarorEvur& g) { g.CellProperties(3, 1)->SetWordWrap(false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto* grid = Add<TRevUvarorEvur>({0, 0, 400, 200});
    grid->SetColCount(6);
    grid->SetRowCount(4);
    // The call is made for its effect: it gives the cell a property record before the column is
    // hidden, so that writing text is tried both with and without one.
    if (c.withProperties) grid->CellProperties(3, 1);
    grid->HideColumn(1);
    ShowForm();
    // The first painting has to be finished and no area left waiting, or a leftover repaint could
    // pass for the one the change asks for.
    Driver.RunUntilIdle();
    TRect dirty;
    ASSERT_FALSE(GetUpdateRect(grid->Handle(), &dirty, FALSE));
    c.change(*grid);
    // Real column 3 shows at position 2 because column 1 is hidden; a repaint worked out from the
    // real number would mark the cell to its right.
    EXPECT_TRUE(RepaintCovers(grid, 2, 1));
  }
}

}  // namespace
