// What the grid keeps consistent when its dimensions change.
#include <gtest/gtest.h>

#include "grid/control/core/grid_control.h"
#include "grid/options/floating_footer.h"
#include "grid/options/sync_grid.h"

namespace {

// The count asked for and the count in force are kept apart. With 2 rows a request for 3 fixed
// rows gives 1, leaving one normal row, while MinFixedRows holds the 3 until 10 rows make room for
// it. Columns follow the same rule, here with 4 asked for.
TEST(GridDimensionsTest, FixedRowsAskedForComeBackOnceThereAreRowsEnough) {
  TRevUvarorEvur grid(nullptr);
  grid.SetFixedRowAlways(true);
  grid.SetRowCount(2);
  grid.SetFixedRows(3);
  EXPECT_EQ(grid.FixedRows(), 1);
  EXPECT_EQ(grid.MinFixedRows(), 3);
  grid.SetRowCount(10);
  EXPECT_EQ(grid.FixedRows(), 3);

  grid.SetFixedColAlways(true);
  grid.SetColCount(2);
  grid.SetFixedCols(4);
  EXPECT_EQ(grid.FixedCols(), 1);
  EXPECT_EQ(grid.MinFixedCols(), 4);
  grid.SetColCount(6);
  EXPECT_EQ(grid.FixedCols(), 4);
}

TEST(GridDimensionsTest, AGridDownToItsFixedRowsGetsItsHiddenSelectionBackWhenRowsCome) {
  for (const bool always : {true, false}) {
    TRevUvarorEvur grid(nullptr);
    grid.SetFixedRowAlways(always);
    grid.SetColCount(4);
    grid.SetRowCount(6);
    grid.SetSelection(TGridRect{1, 2, 2, 3});
    grid.HideSelection();
    // One row leaves just the fixed row and nothing to select. With the switch on, the way back to
    // 6 rows shows the selection again at cell 1,1 instead of the old range; with it off, the
    // selection stays hidden.
    grid.SetRowCount(1);
    grid.SetRowCount(6);
    EXPECT_EQ(grid.SelectionHidden(), !always) << always;
    if (always) {
      EXPECT_EQ(grid.Selection(), (TGridRect{1, 1, 1, 1}));
    }
  }
}

TEST(GridDimensionsTest, WithoutTheAlwaysSwitchesTooManyFixedRowsAreAnError) {
  TRevUvarorEvur grid(nullptr);
  grid.SetRowCount(2);
  EXPECT_THROW(grid.SetFixedRows(3), EInvalidGridOperation);
  EXPECT_THROW(grid.SetFixedRows(-1), EInvalidGridOperation);
  EXPECT_EQ(grid.FixedRows(), 1);
  EXPECT_EQ(grid.MinFixedRows(), 1) << "a refused value is not remembered";
  grid.SetColCount(2);
  // The fixed count has to stay below the column count, so 2 fixed columns out of 2 are refused
  // just as 3 fixed rows out of 2 are.
  EXPECT_THROW(grid.SetFixedCols(2), EInvalidGridOperation);
  EXPECT_EQ(grid.MinFixedCols(), 1);
  // Growing the counts does not bring fixed rows back without the switch.
  grid.SetFixedRows(0);
  grid.SetRowCount(5);
  EXPECT_EQ(grid.FixedRows(), 0);
}

struct FixedReadCase {
  bool Always;
  int32_t Set;
  int32_t Reads;
};

TEST(GridDimensionsTest, AtLeastOneFixedRowAndColumnReadWhileAlwaysIsSet) {
  // The switch sets a floor of one on what is read: 0 reads as 1 with it and as 0 without it,
  // while 2 reads as 2 either way.
  const FixedReadCase cases[] = {{true, 0, 1}, {false, 0, 0}, {true, 2, 2}, {false, 2, 2}};
  for (const FixedReadCase& c : cases) {
    TRevUvarorEvur grid(nullptr);
    grid.SetFixedRowAlways(c.Always);
    grid.SetFixedColAlways(c.Always);
    grid.SetFixedRows(c.Set);
    grid.SetFixedCols(c.Set);
    EXPECT_EQ(grid.FixedRows(), c.Reads) << c.Always << " " << c.Set;
    EXPECT_EQ(grid.FixedCols(), c.Reads) << c.Always << " " << c.Set;
  }
}

TEST(GridDimensionsTest, FixedCountsSetWhileLoadingAreTakenAtTheEndOfLoading) {
  TRevUvarorEvur grid(nullptr);
  // Between BeginLoading and EndLoading the setters leave the remembered minimums at 1; EndLoading
  // then applies 2 and 3.
  grid.BeginLoading();
  grid.SetFixedRows(2);
  grid.SetFixedCols(3);
  EXPECT_EQ(grid.MinFixedRows(), 1);
  EXPECT_EQ(grid.MinFixedCols(), 1);
  grid.EndLoading();
  EXPECT_EQ(grid.MinFixedRows(), 2);
  EXPECT_EQ(grid.MinFixedCols(), 3);
}

TEST(GridDimensionsTest, FixedColWidthEqualToTheDefaultChangesNothing) {
  TRevUvarorEvur grid(nullptr);
  grid.SetFixedCols(2);
  grid.SetColWidths(0, 30);
  grid.SetColWidths(1, 35);
  // Passing the default width is a no-op for the fixed columns, so the widths 30 and 35 set one by
  // one survive. A different width, 40, overwrites them and stops at the first normal column.
  grid.SetFixedColWidth(grid.DefaultColWidth());
  EXPECT_EQ(grid.ColWidths(0), 30);
  EXPECT_EQ(grid.ColWidths(1), 35);
  grid.SetFixedColWidth(40);
  EXPECT_EQ(grid.FixedColWidth(), 40);
  EXPECT_EQ(grid.ColWidths(1), 40);
  EXPECT_EQ(grid.ColWidths(2), grid.DefaultColWidth());
}

TEST(GridDimensionsTest, TheLargestCountsOnlyGrowAndNormalRowsFollowRowCount) {
  TRevUvarorEvur grid(nullptr);
  grid.SetRowCount(20);
  grid.SetColCount(12);
  EXPECT_EQ(grid.MaxRowCount(), 20);
  EXPECT_EQ(grid.MaxColCount(), 12);
  EXPECT_EQ(grid.NormalRowCount(), 20);
  // MaxRowCount and MaxColCount are high-water marks. Columns going 12, 3, 14 leave the mark at
  // 12, 12, 14, so it must not be read as the present count.
  grid.SetRowCount(5);
  grid.SetColCount(3);
  EXPECT_EQ(grid.MaxRowCount(), 20);
  EXPECT_EQ(grid.MaxColCount(), 12);
  EXPECT_EQ(grid.NormalRowCount(), 5);
  grid.SetColCount(14);
  EXPECT_EQ(grid.MaxColCount(), 14);
}

// Counts the footer recalculations a row count change asks for.
class FooterGrid : public TRevUvarorEvur {
 public:
  FooterGrid() : TRevUvarorEvur(nullptr) {}
  // A column of -1 asks for the whole footer, and just those calls are counted. The base
  // calculation is not called from here, so the test can compare the footer texts it wrote itself.
  void CalcFooter(int32_t ACol) override {
    if (ACol == -1) ++AllFooterCalculations;
  }
  int AllFooterCalculations = 0;
};

TEST(GridDimensionsTest, AVisibleFloatingFooterKeepsItsRowLast) {
  FooterGrid grid;
  grid.FloatingFooter()->SetVisible(true);
  // The grid starts with ten rows, so row 9 is the footer. At 15 rows it has to be row 14, with
  // texts, property record and the record's own row number all moved along.
  grid.SetCells(0, 9, u"Total");
  grid.SetCells(2, 9, u"1234");
  TCellProperties* sum = grid.CellProperties(2, 9);
  sum->SetCalcType(acSUM);

  grid.SetRowCount(15);
  EXPECT_EQ(grid.Cells(0, 14), u"Total");
  EXPECT_EQ(grid.Cells(2, 14), u"1234");
  EXPECT_EQ(grid.CellProperties(2, 14), sum) << "the footer's record moves, it is not copied";
  EXPECT_EQ(sum->OwnerRow(), 14);
  EXPECT_EQ(grid.Cells(0, 9), u"");
  // HasCellProps is the way to ask here, as CellProperties hands out a record even for a cell that
  // had none.
  EXPECT_FALSE(grid.HasCellProps(2, 9));
  EXPECT_EQ(grid.AllFooterCalculations, 1);

  // Shrinking over a row with its own record: that record goes, the footer
  // takes the row, and the old footer slots beyond the count are empty.
  grid.SetCells(1, 5, u"fish");
  // Cell 1,5 lies in the row that becomes last at six rows. The footer has neither text nor record
  // in column 1, so both must be gone afterwards rather than show through.
  grid.CellProperties(1, 5)->SetReadOnly(true);
  grid.SetRowCount(6);
  EXPECT_EQ(grid.Cells(0, 5), u"Total");
  EXPECT_EQ(grid.Cells(1, 5), u"");
  EXPECT_FALSE(grid.HasCellProps(1, 5));
  EXPECT_EQ(grid.CellProperties(2, 5), sum);
  EXPECT_EQ(grid.GridObjects(2, 14), nullptr);
  EXPECT_EQ(grid.GridCells(0, 14), u"");
  EXPECT_EQ(grid.AllFooterCalculations, 2);

  grid.SetRowCount(6);
  EXPECT_EQ(grid.AllFooterCalculations, 2) << "an unchanged count moves nothing";
}

TEST(GridDimensionsTest, AHiddenFloatingFooterLeavesTheLastRowAlone) {
  FooterGrid grid;
  grid.SetCells(1, 9, u"last");
  // Without a visible footer row 9 is ordinary data: it keeps its place, the new last row 11 is
  // empty and no recalculation is asked for.
  grid.SetRowCount(12);
  EXPECT_EQ(grid.Cells(1, 9), u"last");
  EXPECT_EQ(grid.Cells(1, 11), u"");
  EXPECT_EQ(grid.AllFooterCalculations, 0);
}

TEST(GridDimensionsTest, FixedRowHeightGoesToFixedRowsOrResetsAllRows) {
  TRevUvarorEvur grid(nullptr);
  grid.SetFixedRows(2);
  grid.SetRowHeights(5, 40);
  grid.SetFixedRowHeight(30);
  EXPECT_EQ(grid.FixedRowHeight(), 30);
  EXPECT_EQ(grid.RowHeights(0), 30);
  EXPECT_EQ(grid.RowHeights(1), 30);
  EXPECT_EQ(grid.RowHeights(2), grid.DefaultRowHeight());
  EXPECT_EQ(grid.RowHeights(5), 40);
  // The default height acts more widely than other values: 30 changed rows 0 and 1 only, but the
  // default also resets normal row 5 from 40. Fixed column widths do not work this way.
  grid.SetFixedRowHeight(grid.DefaultRowHeight());
  for (int32_t r : {0, 1, 5}) EXPECT_EQ(grid.RowHeights(r), grid.DefaultRowHeight()) << r;
}

TEST(GridDimensionsTest, TheFloatingFooterTakesTheDefaultRowHeight) {
  TRevUvarorEvur grid(nullptr);
  grid.SetDefaultRowHeight(26);
  EXPECT_EQ(grid.FloatingFooter()->Height(), 26);
  EXPECT_EQ(grid.FooterPanel()->Height(), 0) << "a hidden footer's panel stays closed";
  grid.FloatingFooter()->SetVisible(true);
  grid.SetDefaultRowHeight(30);
  EXPECT_EQ(grid.FloatingFooter()->Height(), 30);
  // The open panel is one less than the footer's height, 29 for 30.
  EXPECT_EQ(grid.FooterPanel()->Height(), 29);
  EXPECT_EQ(grid.FixedRowHeight(), 22) << "only a designed grid's fixed rows follow";
}

TEST(GridDimensionsTest, TheSynchronisedGridFollowsTheColumnWhenAsked) {
  TRevUvarorEvur grid(nullptr);
  TRevUvarorEvur other(nullptr);
  other.SetColCount(3);
  grid.SyncGrid()->SetGrid(&other);
  grid.SetCol(2);
  EXPECT_EQ(other.Col(), 1);
  grid.SyncGrid()->SetSelectionColumn(true);
  // The grid is already at column 2, yet setting it again moves the other grid from 1 to 2, so the
  // following does not depend on the column changing.
  grid.SetCol(2);
  EXPECT_EQ(grid.Col(), 2);
  EXPECT_EQ(other.Col(), 2);
  grid.SetCol(4);
  EXPECT_EQ(grid.Col(), 4);
  EXPECT_EQ(other.Col(), 2) << "a column the other grid lacks is not forced on it";
  // The other grid is declared last and so destroyed first; the link is cut while both still
  // exist.
  grid.SyncGrid()->SetGrid(nullptr);
}

TEST(GridDimensionsTest, WordWrapSetsBothFlags) {
  TRevUvarorEvur grid(nullptr);
  EXPECT_TRUE(grid.WordWrap());
  grid.SetWordWrap(false);
  EXPECT_FALSE(grid.WordWrap());
  // The cast reads the flag through the base class, which has to agree with the derived one after
  // each call of the setter.
  EXPECT_FALSE(static_cast<TBaseGrid&>(grid).WordWrap());
  grid.SetWordWrap(true);
  EXPECT_TRUE(static_cast<TBaseGrid&>(grid).WordWrap());
}

}  // namespace
