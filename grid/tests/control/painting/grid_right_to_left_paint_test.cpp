// A grid read right to left paints through a mirrored canvas; its texts and
// pictures are drawn the right way round at the mirrored place: text aligned
// from the cell's right edge, check boxes where the mirror puts them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "grid/control/core/grid_control.h"
#include "platform/tests/support/middle_east_scope.h"
#include "platform/tests/ui/control_test_support.h"

namespace {

// A 3 x 3 grid of 64 x 24 cells with one fixed row and column, white.
class GridRightToLeftPaintTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    grid = Add<TRevUvarorEvur>(TRect{0, 0, 300, 200});
    grid->SetColCount(3);
    grid->SetRowCount(3);
    grid->SetDefaultColWidth(64);
    grid->SetDefaultRowHeight(24);
    grid->SetColor(clWhite);
    grid->SetScrollBars(ssNone);
    ShowForm();
  }
  void Mirror() {
    grid->SetBiDiMode(bdRightToLeft);
    Driver.RunUntilIdle();
  }
  bool Ink(int32_t x, int32_t y) {
    const COLORREF c = TTestDriver::Pixel(grid->Handle(), {x, y});
    return (c & 0xFF) + ((c >> 8) & 0xFF) + ((c >> 16) & 0xFF) < 3 * 128;
  }
  // The smallest rectangle of dark pixels inside an area (empty without any).
  TRect InkBox(const TRect& area) {
    TRect box{area.Right, area.Bottom, area.Left, area.Top};
    for (int32_t y = area.Top; y < area.Bottom; ++y)
      for (int32_t x = area.Left; x < area.Right; ++x)
        if (Ink(x, y))
          box = {std::min(box.Left, x), std::min(box.Top, y), std::max(box.Right, x + 1), std::max(box.Bottom, y + 1)};
    return box;
  }
  // The dark pixels of a rectangle, row by row.
  std::string Picture(const TRect& box) {
    std::string out;
    for (int32_t y = box.Top; y < box.Bottom; ++y) {
      for (int32_t x = box.Left; x < box.Right; ++x) out += Ink(x, y) ? '#' : '.';
      out += '\n';
    }
    return out;
  }
  // The inside of a cell as the window shows it, clear of its lines.
  TRect Inside(int32_t col, int32_t row) {
    TRect r = grid->CellRect(col, row);
    InflateRect(r, -2, -2);
    return r;
  }

  MiddleEastScope hebrew;
  TRevUvarorEvur* grid = nullptr;
};

}  // namespace

TEST_F(GridRightToLeftPaintTest, TextIsDrawnTheRightWayRoundFromTheMirroredCellsRightEdge) {
  grid->SetCells(2, 1, u"Fk");
  Driver.RunUntilIdle();
  const TRect leftToRight = InkBox(Inside(2, 1));
  ASSERT_LT(leftToRight.Left, leftToRight.Right);
  EXPECT_LT(leftToRight.Left, Inside(2, 1).Left + 6);  // left aligned
  const std::string shape = Picture(leftToRight);
  Mirror();
  const TRect cell = Inside(2, 1);
  EXPECT_EQ(cell.Right, grid->ClientWidth() - 2 * 64 - 2);
  const TRect rightToLeft = InkBox(cell);
  ASSERT_LT(rightToLeft.Left, rightToLeft.Right);
  EXPECT_GT(rightToLeft.Right, cell.Right - 6);  // now from the right edge
  EXPECT_EQ(Picture(rightToLeft), shape);        // and not mirrored
}

TEST_F(GridRightToLeftPaintTest, ACheckBoxTakesTheMirroredPlaceTheRightWayRound) {
  grid->AddCheckBox(2, 2, true, false);
  Driver.RunUntilIdle();
  const TRect leftToRight = InkBox(Inside(2, 2));
  ASSERT_LT(leftToRight.Left, leftToRight.Right);
  const std::string shape = Picture(leftToRight);
  Mirror();
  const int32_t width = grid->ClientWidth();
  const TRect rightToLeft = InkBox(Inside(2, 2));
  // Centred in the mirrored rectangle, an odd room leaves the box one pixel off its exact mirror image.
  EXPECT_NEAR(rightToLeft.Left, width - leftToRight.Right, 1);
  EXPECT_EQ(rightToLeft.Top, leftToRight.Top);
  EXPECT_EQ(Picture(rightToLeft), shape);
}
