// A merged area right of a hidden column: its geometry and its paint follow
// the displayed columns while its cells stay stored under their real ones.
#include <gtest/gtest.h>

#include "grid/control/core/grid_control.h"
#include "grid/tests/control/painting/pending_repaint.h"
#include "grid/model/cell_properties.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/colors.h"
#include "platform/tests/ui/control_test_support.h"
#include "platform/ui/windowing/painting.h"

namespace {

constexpr TColor kPaper = 0xFFFFFF;
constexpr TColor kAreaColor = 0x2040C0;
constexpr int32_t kWidth = 40, kHeight = 20;

class MergedAreaHiddenColumnsTest : public ControlTest {
 protected:
  // Six columns of 40 x 20 pixels, no fixed cells; real column 1 hidden, so
  // the area merged over real columns 3 and 4 of row 1 shows in displayed
  // columns 2 and 3 (x 80 to 160).
  TRevUvarorEvur* AddGrid() {
    auto* grid = Add<TRevUvarorEvur>(TRect{0, 0, 300, 120});
    grid->SetColCount(6);
    grid->SetRowCount(4);
    grid->SetFixedCols(0);
    grid->SetFixedRows(0);
    grid->SetDefaultColWidth(kWidth);
    grid->SetDefaultRowHeight(kHeight);
    grid->SetColor(kPaper);
    grid->SetScrollBars(ssNone);
    grid->SetLook(glClassic);
    grid->MergeCells(3, 1, 2, 1);
    grid->CellProperties(3, 1)->SetBrushColor(kAreaColor);
    grid->HideColumn(1);
    return grid;
  }
  static TColor PixelOf(TBitmap& bitmap, int32_t x, int32_t y) { return ColorToRGB(bitmap.Canvas()->Pixels(x, y)); }
};

TEST_F(MergedAreaHiddenColumnsTest, CellRectAndCellSizeSpanTheAreasDisplayedColumns) {
  TRevUvarorEvur* grid = AddGrid();
  ShowForm();
  for (int32_t displayCol : {2, 3}) {
    const TRect rect = grid->CellRect(displayCol, 1);
    EXPECT_EQ(rect.Left, 2 * kWidth) << displayCol;
    EXPECT_EQ(rect.Right, 4 * kWidth) << displayCol;
    const TSize size = grid->CellSize(displayCol, 1);
    EXPECT_EQ(size.cx, 2 * kWidth) << displayCol;
    EXPECT_EQ(size.cy, kHeight) << displayCol;
  }
  // The cell shown right of the area is a cell of its own.
  EXPECT_EQ(grid->CellRect(4, 1).Left, 4 * kWidth);
  EXPECT_EQ(grid->CellSize(4, 1).cx, kWidth);
}

TEST_F(MergedAreaHiddenColumnsTest, TheAreaPaintsInItsBaseCellsColourOverItsDisplayedColumnsOnly) {
  TRevUvarorEvur* grid = AddGrid();
  ShowForm();
  TBitmap bitmap;
  bitmap.SetSize(grid->Width(), grid->Height());
  grid->PaintTo(bitmap.Canvas()->Handle(), 0, 0);
  const int32_t y = kHeight + kHeight / 2;
  EXPECT_EQ(PixelOf(bitmap, 2 * kWidth + 10, y), kAreaColor) << "first displayed column of the area";
  EXPECT_EQ(PixelOf(bitmap, 3 * kWidth + 10, y), kAreaColor) << "second displayed column of the area";
  EXPECT_EQ(PixelOf(bitmap, 4 * kWidth + 10, y), kPaper) << "the cell right of the area";
  EXPECT_EQ(PixelOf(bitmap, 1 * kWidth + 10, y), kPaper) << "the cell left of the area";
}

TEST_F(MergedAreaHiddenColumnsTest, AnAreaWhoseBaseColumnIsHiddenPaintsThroughItsFirstShownColumn) {
  TRevUvarorEvur* grid = AddGrid();
  // Real columns 3 and 4 now show as displayed columns 1 and 2.
  grid->UnHideColumnsAll();
  grid->HideColumn(2);
  grid->HideColumn(3);
  grid->SetCells(3, 1, u"WWWW");
  ShowForm();
  EXPECT_EQ(grid->CellRect(2, 1).Left, 2 * kWidth);
  EXPECT_EQ(grid->CellRect(2, 1).Right, 3 * kWidth);
  TBitmap bitmap;
  bitmap.SetSize(grid->Width(), grid->Height());
  grid->PaintTo(bitmap.Canvas()->Handle(), 0, 0);
  int32_t ink = 0;
  for (int32_t x = 2 * kWidth + 2; x < 3 * kWidth - 2; ++x)
    for (int32_t y = kHeight + 2; y < 2 * kHeight - 2; ++y) ink += PixelOf(bitmap, x, y) != kPaper;
  EXPECT_GT(ink, 0) << "the shown member paints the area's text";
}

TEST_F(MergedAreaHiddenColumnsTest, MergingAndSplittingRepaintTheAreaWhereItShows) {
  TRevUvarorEvur* grid = AddGrid();
  ShowForm();
  grid->SplitCells(3, 1);
  EXPECT_TRUE(RepaintCovers(grid, 2, 1)) << "split: first displayed column";
  EXPECT_TRUE(RepaintCovers(grid, 3, 1)) << "split: second displayed column";
  Driver.RunUntilIdle();
  grid->MergeCells(3, 1, 2, 1);
  EXPECT_TRUE(RepaintCovers(grid, 2, 1)) << "merge";
}

}  // namespace
