/*
 * Checks the recalculation of row heights and column widths on a sheet with numbers in column 1 of
 * rows 0, 2 and 3. A small workbook class answers the format queries and logs them together with
 * the widths it is told to set. The log shows which work was done, and the sheet's getters show
 * what changed.
 */
#include <gtest/gtest.h>

#include "xlsAdapter/interface/excel_file.h"
#include "xlsAdapter/tests/sheets/sheet_test_support.h"
#include "xlsAdapter/sheets/worksheet.h"

namespace {

// The three services autofit asks of the spreadsheet file.
class FormatsOnly : public TExcelFile {
 public:
  TRazFormat GetFormatList(int32_t index) override {
    asked.push_back(index);
    TRazFormat format;
    format.Format = u"0.00";
    return format;
  }
  bool Options1904Dates() override { return false; }
  void SetColumnWidth(int32_t aCol, int32_t Value) override { widths.push_back({aCol, Value}); }
  std::vector<int32_t> asked;
  std::vector<std::pair<int32_t, int32_t>> widths;
};

class Autofit : public ::testing::Test {
 protected:
  void SetUp() override {
    TXlsCellValue v;
    v.Value = 1.5;
    for (int32_t r : {0, 2, 3}) cells.SetValueX2(r, 1, v, {}, false);
    sheet.SetRowHeight(3, 600);  // set by hand
  }
  TTestGlobals globals;
  TWorkSheet sheet{&globals};
  TCellList& cells = sheet.Cells().CellList();
  FormatsOnly workbook;
};

TEST_F(Autofit, RowsGetTheStandardHeightTimesTheAdjustment) {
  struct Case {
    // Factor on the standard height of 255: 1.2 gives 306, and -1 gives 255 just as 1 does.
    long double adjustment;
    bool forced;
    int32_t automatic, custom;
  };
  // 255 × 1.5 = 382.5 goes to the even neighbour; heights stop at 32767.
  const Case cases[] = {{1.2L, false, 306, 600}, {1, false, 255, 600},    {-1, true, 255, 255},
                        {1.2L, true, 306, 306},  {1.5L, false, 382, 600}, {200, true, 32767, 32767}};
  for (const Case& c : cases) {
    // The previous case leaves rows 0 and 2 no longer automatic and, when forced, row 3
    // overwritten; without this reset the later cases would start from those results.
    sheet.SetRowHeight(3, 600);
    sheet.Cells().RowList().AutoRowHeight(0, true);
    sheet.Cells().RowList().AutoRowHeight(2, true);
    sheet.RecalcRowHeights(workbook, 0, 5, c.forced, false, c.adjustment);
    EXPECT_EQ(sheet.GetRowHeight(0), c.automatic);
    EXPECT_EQ(sheet.GetRowHeight(2), c.automatic);
    EXPECT_EQ(sheet.GetRowHeight(3), c.custom);
    EXPECT_FALSE(sheet.Cells().RowList().IsAutoRowHeight(0));
    EXPECT_FALSE(sheet.Cells().RowList().HasRow(1));  // no ROW record is made
    EXPECT_FALSE(sheet.Cells().RowList().HasRow(5));
  }
  EXPECT_EQ(workbook.asked.front(), 15);
}

TEST_F(Autofit, KeepAutoFitLeavesRowsAutomaticAndAnEmptyRangeDoesNothing) {
  sheet.RecalcRowHeights(workbook, 0, 2, false, true, 1);
  EXPECT_TRUE(sheet.Cells().RowList().IsAutoRowHeight(0));
  workbook.asked.clear();
  // The first row 3 is past the last row 2, so even a forced recalculation asks for no format.
  sheet.RecalcRowHeights(workbook, 3, 2, true, false, 2);
  EXPECT_TRUE(workbook.asked.empty());
}

TEST_F(Autofit, ColumnsKeepTheirWidths) {
  sheet.SetColWidth(1, 4000);
  sheet.RecalcColWidths(workbook, 0, 3, false, 1.5L);
  EXPECT_TRUE(workbook.widths.empty());
  EXPECT_EQ(sheet.GetColWidth(1), 4000);
  // Columns 0..3 times rows 0..3 make 16 queries; row 1 has no cells and still counts.
  EXPECT_EQ(workbook.asked.size(), 4u * 4u);  // every row of every column is formatted
}

}  // namespace
