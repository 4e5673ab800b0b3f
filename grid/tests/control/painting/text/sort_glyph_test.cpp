// The sort marker of a header: the drawn direction lines, the look's
// direction glyphs, and the sort-index triangles with the column's place.
#include <gtest/gtest.h>

#include "grid/model/sort_index_list.h"
#include "grid/options/sort_settings.h"
#include "grid/tests/control/painting/cell_paint_test_support.h"

namespace {

class SortGlyphTest : public CellPaintTest {
 protected:
  void SetUp() override {
    CellPaintTest::SetUp();
    ClearBitmap(Bitmap);
    Bitmap.Canvas()->Brush()->SetColor(clSilver);
    Bitmap.Canvas()->FillRect({0, 0, Bitmap.Width(), Bitmap.Height()});
  }
};

TEST_F(SortGlyphTest, LinesShowTheDirection) {
  // Ascending: a white base line under the point, the left side grey.
  grid->SortSettings()->SetDirection(sdAscending);
  grid->DrawSortGlyph(Canvas(), 1, 40, 20);
  EXPECT_EQ(Pixel(38, 24), clWhite);
  EXPECT_EQ(Pixel(42, 24), clWhite);
  EXPECT_EQ(Pixel(38, 20), TColor(0x808080));
  EXPECT_EQ(Canvas()->Pen()->Color(), clBlack);
  // Descending: the grey top line.
  grid->SortSettings()->SetDirection(sdDescending);
  grid->DrawSortGlyph(Canvas(), 1, 80, 20);
  EXPECT_EQ(Pixel(78, 16), TColor(0x808080));
  EXPECT_EQ(Pixel(80, 16), TColor(0x808080));
  EXPECT_EQ(Pixel(82, 20), clWhite);
}

TEST_F(SortGlyphTest, TheLooksGlyphsReplaceTheLinesWhenBothAreSet) {
  TBitmap up, down;
  for (auto [glyph, colour] : {std::pair{&up, clLime}, std::pair{&down, clRed}}) {
    glyph->SetSize(8, 8);
    glyph->Canvas()->Brush()->SetColor(colour);
    glyph->Canvas()->FillRect({0, 0, 8, 8});
    glyph->Canvas()->SetPixels(0, 7, clFuchsia);
  }
  grid->SortSettings()->SetUpGlyph(&up);
  grid->SortSettings()->SetDownGlyph(&down);
  grid->SortSettings()->SetDirection(sdDescending);
  grid->DrawSortGlyph(Canvas(), 1, 40, 20);
  EXPECT_EQ(Pixel(36, 23), clSilver);
  EXPECT_EQ(Pixel(38, 18), clRed);
  EXPECT_EQ(Canvas()->Brush()->Color(), grid->FixedColor());
}

TEST_F(SortGlyphTest, TheIndexMarkerPointsByTheEntrysDirection) {
  grid->SortSettings()->SetIndexShow(true);
  grid->SortSettings()->SetIndexColor(clYellow);
  grid->SortIndexList()->AddIndex(2, true);
  grid->SortIndexList()->AddIndex(3, false);
  // Ascending: the triangle's base is below (y + 7), its point above.
  grid->DrawSortGlyph(Canvas(), 2, 40, 30);
  EXPECT_EQ(Pixel(36, 37), clYellow);
  EXPECT_EQ(Pixel(35, 27), clSilver);
  // Descending: the base is above (y - 5), the point below.
  grid->DrawSortGlyph(Canvas(), 3, 100, 30);
  EXPECT_EQ(Pixel(95, 26), clYellow);
  EXPECT_EQ(Pixel(95, 36), clSilver);
  // A column without an entry gets nothing.
  const int32_t before = InkIn({150, 0, 240, 120});
  grid->DrawSortGlyph(Canvas(), 4, 190, 30);
  EXPECT_EQ(InkIn({150, 0, 240, 120}), before);
}

TEST_F(SortGlyphTest, TheMarkerLeavesTheCanvasFontAsItWas) {
  grid->SortSettings()->SetIndexShow(true);
  grid->SortIndexList()->AddIndex(2, true);
  Canvas()->Font()->SetSize(11);
  Canvas()->Font()->SetColor(clBlue);
  grid->DrawSortGlyph(Canvas(), 2, 40, 30);
  EXPECT_EQ(Canvas()->Font()->Size(), 11);
  EXPECT_EQ(Canvas()->Font()->Color(), clBlue);
}

}  // namespace
