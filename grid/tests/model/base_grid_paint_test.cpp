#include <gtest/gtest.h>

#include "grid/model/base_grid.h"
#include "platform/graphics/bitmap.h"
#include "platform/tests/ui/control_test_support.h"

namespace {
class BaseGridPaintTest : public ControlTest {};

// Columns of the bitmap holding any pixel darker than mid-grey.
std::pair<int, int> InkColumns(TBitmap& bitmap) {
  int first = -1, last = -1;
  for (int x = 0; x < bitmap.Width(); ++x)
    for (int y = 0; y < bitmap.Height(); ++y) {
      TColor c = bitmap.Canvas()->Pixels(x, y);
      if ((c & 0xFF) + ((c >> 8) & 0xFF) + ((c >> 16) & 0xFF) < 3 * 128) {
        if (first < 0) first = x;
        last = x;
      }
    }
  return {first, last};
}
}  // namespace

TEST_F(BaseGridPaintTest, CellContentIsOneCentredLine) {
  auto* grid = Add<TBaseGrid>(TRect{0, 0, 300, 200});
  grid->SetColCount(3);
  grid->SetRowCount(3);
  grid->SetCells(1, 1, u"II");
  TBitmap bitmap;
  bitmap.SetSize(120, 30);
  bitmap.Canvas()->Brush()->SetColor(clWhite);
  bitmap.Canvas()->FillRect(TRect{0, 0, 120, 30});
  bitmap.Canvas()->Font()->SetColor(clBlack);
  grid->PaintCellContent(bitmap.Canvas(), 1, 1, TRect{0, 0, 120, 30}, {});
  auto [first, last] = InkColumns(bitmap);
  ASSERT_GE(first, 0);
  EXPECT_NEAR((first + last) / 2.0, 60, 3);  // centred horizontally
}

TEST_F(BaseGridPaintTest, EveryPaintOfTheGridCountsAPass) {
  auto* grid = Add<TBaseGrid>(TRect{0, 0, 300, 200});
  ShowForm();
  int32_t before = grid->PaintID();
  grid->Invalidate();
  Driver.RunUntilIdle();
  EXPECT_GT(grid->PaintID(), before);
}
