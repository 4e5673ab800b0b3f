// Export ranges, hit tests and the floating footer's calculated row.
#include <gtest/gtest.h>

#include <vector>

#include "grid/control/core/grid_control.h"
#include "grid/options/floating_footer.h"
#include "platform/rtl/number_format.h"
#include "platform/tests/support/locale_scope.h"
#include "platform/tests/ui/control_test_support.h"

namespace {

// One combination of switches with the range expected from it. The ends are inclusive, so a count
// is end - start + 1: rows 2 to 8 make 7.
struct SaveRangeCase {
  bool FixedCells, FixedRows, FixedCols;
  int32_t StartRow, EndRow, RowCount, StartCol, EndCol, ColCount;
};

TEST(GridExportRangeTest, SaveRangesFollowTheFixedCellSwitches) {
  // The grid has 10 rows with two fixed on top and one footer, and 6 columns with one fixed on
  // each side. Without any switch that leaves rows 2 to 8 and columns 1 to 4. FixedRows or
  // FixedCols widens its own direction, while FixedCells widens both even if the other two are
  // off.
  const SaveRangeCase cases[] = {
      {false, true, false, 0, 9, 10, 1, 4, 4},
      {false, false, false, 2, 8, 7, 1, 4, 4},
      {true, false, false, 0, 9, 10, 0, 5, 6},
      {false, false, true, 2, 8, 7, 0, 5, 6},
  };
  for (const SaveRangeCase& c : cases) {
    TRevUvarorEvur grid(nullptr);
    grid.SetColCount(6);
    grid.SetRowCount(10);
    grid.SetFixedRows(2);
    grid.SetFixedFooters(1);
    grid.SetFixedRightCols(1);
    grid.SaveFixedCells = c.FixedCells;
    grid.SaveFixedRows = c.FixedRows;
    grid.SaveFixedCols = c.FixedCols;
    EXPECT_EQ((std::vector<int32_t>{grid.SaveStartRow(), grid.SaveEndRow(), grid.SaveRowCount(), grid.SaveStartCol(),
                                    grid.SaveEndCol(), grid.SaveColCount()}),
              (std::vector<int32_t>{c.StartRow, c.EndRow, c.RowCount, c.StartCol, c.EndCol, c.ColCount}))
        << c.FixedCells << c.FixedRows << c.FixedCols;
  }
}

class GridHitTestTest : public ControlTest {};

TEST_F(GridHitTestTest, SizingBordersLieOnTheTopRowsAndLeftColumns) {
  TRevUvarorEvur& grid = *Add<TRevUvarorEvur>({0, 0, 400, 300});
  grid.SetBorderStyle(bsNone);
  TGridOptions options = grid.Options();
  options.Include(goColSizing);
  options.Include(goRowSizing);
  grid.SetOptions(options);
  const TRect header = grid.TCustomGrid::CellRect(2, 0);
  const TRect deep = grid.TCustomGrid::CellRect(2, 4);
  const TRect side = grid.TCustomGrid::CellRect(0, 4);
  EXPECT_TRUE(grid.IsNearSizingBorder(header.Right - 2, header.Top + 5));
  // Just inside the left edge the pointer is near the border of the column before, so this counts
  // as well. Three pixels are close enough, ten are not.
  EXPECT_TRUE(grid.IsNearSizingBorder(header.Left + 3, header.Top + 5));
  EXPECT_FALSE(grid.IsNearSizingBorder(header.Left + 10, header.Top + 5));
  EXPECT_FALSE(grid.IsNearSizingBorder(deep.Right - 2, deep.Top + 5)) << "not in the top rows";
  EXPECT_TRUE(grid.IsNearSizingBorder(side.Left + 10, side.Bottom - 2));
  EXPECT_FALSE(grid.IsNearSizingBorder(deep.Left + 10, deep.Bottom - 2)) << "not in the left columns";
  EXPECT_FALSE(grid.IsNearSizingBorder(399, 299)) << "outside any cell";
  options.Exclude(goColSizing);
  grid.SetOptions(options);
  EXPECT_FALSE(grid.IsNearSizingBorder(header.Right - 2, header.Top + 5));

  int32_t col = 0, row = 0;
  grid.ScreenToCell(grid.ClientToScreen({deep.Left + 3, deep.Top + 3}), col, row);
  EXPECT_EQ(col, 2);
  EXPECT_EQ(row, 4);
  // The variables still hold 2 and 4 from the hit above, so a miss has to overwrite both with -1.
  grid.ScreenToCell(grid.ClientToScreen({399, 299}), col, row);
  EXPECT_EQ(col, -1);
  EXPECT_EQ(row, -1);
}

// A grid with a calculated footer row below rows 1 to 4 of column 1 and 2.
class UsedCellsFooterGrid : public TRevUvarorEvur {
 public:
  UsedCellsFooterGrid() : TRevUvarorEvur(nullptr) {
    SetColCount(4);
    SetRowCount(6);
    // Both columns hold 4, an empty text, 1 and 7. The empty text takes part as 0, which is why
    // the minimum is 0 and the average 12 / 4 = 3.
    const char16_t* values[] = {u"4", u"", u"1", u"7"};
    for (int32_t r = 1; r <= 4; ++r) {
      SetCells(1, r, values[r - 1]);
      SetCells(2, r, values[r - 1]);
    }
    FloatingFooter()->SetVisible(true);
  }
  // Derived from the current row count, so it follows when a test adds or hides rows.
  int32_t FooterRow() const { return RowCount() - 1; }
  // Takes a raw byte so that a test can also pass a value with an extra bit set, such as acSUM |
  // 0x80.
  void SetCalc(int32_t ACol, uint8_t Kind) {
    CellProperties(ACol, FooterRow())->SetCalcType(static_cast<TColumnCalcType>(Kind));
  }
};

TEST(GridFooterTest, EachKindWritesItsColumnValue) {
  LocaleScope scope(kEnglish);
  struct Case {
    uint8_t Kind;
    String Footer;
  };
  // The deviation divides by the number of values: around the mean 3 the squares are 1 + 9 + 4 +
  // 16 = 30, and the root of 30 / 4 is 2.74. acSPREAD and acNONE leave the footer text alone, and
  // the high bit does not change the sum.
  const Case cases[] = {{acSUM, u"12.00"}, {acAVG, u"3.00"},        {acCOUNT, u"4"},     {acMIN, u"0.00"},
                        {acMAX, u"7.00"},  {acDISTINCT, u"4.00"},   {acSTDDEV, u"2.74"}, {acSPREAD, u"kept"},
                        {acNONE, u"kept"}, {acSUM | 0x80, u"12.00"}};
  for (const Case& c : cases) {
    UsedCellsFooterGrid grid;
    grid.SetCells(1, grid.FooterRow(), u"kept");
    grid.SetCalc(1, c.Kind);
    grid.CalcFooter(1);
    EXPECT_EQ(grid.Cells(1, grid.FooterRow()), c.Footer) << int(c.Kind);
  }
}

TEST(GridFooterTest, CountLeavesOutTheFooterRow) {
  UsedCellsFooterGrid grid;
  grid.SetRowCount(12);
  grid.SetCalc(1, acCOUNT);
  // An argument of -1 calculates all columns. Of 12 rows the header and the footer do not count,
  // which leaves 10.
  grid.CalcFooter(-1);
  EXPECT_EQ(grid.Cells(1, 11), u"10");
}

TEST(GridFooterTest, OnlyAVisibleCalculatingLastRowFooterCalculates) {
  UsedCellsFooterGrid grid;
  grid.SetCalc(1, acSUM);
  // Each of the three steps breaks one condition and restores the one before, so an empty footer
  // can be put down to that condition alone.
  grid.FloatingFooter()->SetFooterStyle(fsColumnPreview);
  grid.CalcFooter(-1);
  EXPECT_EQ(grid.Cells(1, grid.FooterRow()), u"");
  grid.FloatingFooter()->SetFooterStyle(fsFixedLastRow);
  grid.FloatingFooter()->SetEnableCalculation(false);
  grid.CalcFooter(-1);
  EXPECT_EQ(grid.Cells(1, grid.FooterRow()), u"");
  grid.FloatingFooter()->SetEnableCalculation(true);
  grid.FloatingFooter()->SetVisible(false);
  grid.CalcFooter(-1);
  EXPECT_EQ(grid.Cells(1, grid.FooterRow()), u"");
}

TEST(GridFooterTest, CustomFootersAskTheGridFirstThenTheFooter) {
  UsedCellsFooterGrid grid;
  grid.SetCalc(2, acCUSTOM);
  grid.SetCells(2, grid.FooterRow(), u"old");
  grid.CalcFooter(2);
  EXPECT_EQ(grid.Cells(2, grid.FooterRow()), u"") << "nobody answers";
  std::vector<TObject*> senders;
  grid.FloatingFooter()->OnCalcFooter = [&](TObject* Sender, int32_t ACol, int32_t ARow, String& Value) {
    senders.push_back(Sender);
    Value = u"footer " + IntToStr(ACol) + u"," + IntToStr(ARow);
  };
  grid.CalcFooter(2);
  EXPECT_EQ(grid.Cells(2, grid.FooterRow()), u"footer 2,5");
  grid.OnFooterCalc = [&](TObject* Sender, int32_t, int32_t, String& Value) {
    senders.push_back(Sender);
    Value = u"grid";
  };
  // Now both handlers are set and the grid's answers first. The footer's is not called, so the
  // list of senders ends with two entries, not three.
  grid.CalcFooter(-1);
  EXPECT_EQ(grid.Cells(2, grid.FooterRow()), u"grid");
  // Both events name the grid that calculates.
  EXPECT_EQ(senders, (std::vector<TObject*>{&grid, &grid}));
}

TEST(GridFooterTest, HiddenRowsCountWhileTheFooterCalculatesThem) {
  LocaleScope scope(kEnglish);
  struct Case {
    uint8_t Kind;
    String WithHidden, WithoutHidden;
  };
  // Row 4 (value 7) is hidden: a single hidden row, whose range of real rows
  // ends where the footer is shown.
  const Case cases[] = {{acSUM, u"12.00", u"5.00"}, {acAVG, u"3.00", u"1.67"}, {acCOUNT, u"4", u"3"},
                        {acMAX, u"7.00", u"4.00"},  {acMIN, u"0.00", u"0.00"}, {acDISTINCT, u"4.00", u"3.00"}};
  for (const Case& c : cases)
    for (bool calculateHidden : {true, false}) {
      UsedCellsFooterGrid grid;
      grid.HideRow(4);
      grid.FloatingFooter()->SetCalculateHiddenRows(calculateHidden);
      grid.SetCalc(1, c.Kind);
      grid.CalcFooter(-1);
      EXPECT_EQ(grid.Cells(1, grid.FooterRow()), calculateHidden ? c.WithHidden : c.WithoutHidden)
          << int(c.Kind) << " " << calculateHidden;
    }
  UsedCellsFooterGrid grid;
  grid.HideRows(1, 2);
  grid.SetCalc(2, acCUSTOM);
  // Rows 1 and 2 as shown are real rows 3 and 4, which add up to 1 + 7 = 8. Over the hidden real
  // rows 1 and 2 the sum would be 4, so the text reveals which rows the event sees.
  grid.OnFooterCalc = [&grid](TObject*, int32_t, int32_t ARow, String& Value) {
    Value = IntToStr(ARow) + u" " + IntToStr(static_cast<int32_t>(grid.ColumnSum(2, 1, 2)));
  };
  grid.CalcFooter(2);
  EXPECT_EQ(grid.Cells(2, grid.FooterRow()), u"5 8") << "the footer's real row; the event's own sum over shown rows";
  EXPECT_DOUBLE_EQ(grid.ColumnSum(2, 1, 2), 8) << "shown rows again after the footer's calculation";
}

// One hidden column, kept in storage past the displayed ones.
class HiddenColumnGrid : public UsedCellsFooterGrid {
 public:
  // Reports one column more than is displayed, so a calculation over all columns reaches the index
  // just past the last shown one.
  int32_t TotalColCount() const override { return ColCount() + 1; }
};

TEST(GridFooterTest, AllColumnsIncludeHiddenOnes) {
  LocaleScope scope(kEnglish);
  HiddenColumnGrid grid;
  // The displayed columns are 0 to 3, so this is index 4. Four rows of 2 give the expected 8.00.
  const int32_t hidden = grid.ColCount();
  for (int32_t r = 1; r <= 4; ++r) grid.SetCells(hidden, r, u"2");
  grid.SetCalc(hidden, acSUM);
  grid.CalcFooter(-1);
  EXPECT_EQ(grid.Cells(hidden, grid.FooterRow()), u"8.00");
}

}  // namespace
