// A grid read right to left: its cells are laid out left to right and shown
// mirrored, so pictures, clicks, keys, sizing and the editor all meet the
// mirrored cells, and the vertical scroll bar stands on the left.
#include <algorithm>
#include <string>

#include "platform/graphics/fonts.h"
#include "platform/graphics/text_out.h"
#include "platform/tests/graphics/graphics_test_support.h"
#include "platform/tests/support/middle_east_scope.h"
#include "platform/tests/ui/grids/grid_test_support.h"
#include "platform/ui/grids/inplace_edit.h"
#include "platform/ui/windowing/input.h"

namespace {
// One character per pixel of a client row: 'b' black, 's' silver, 'w' window colour, 'o' other.
std::string RowPicture(HWND window, int32_t y, int32_t width, bool mirrored) {
  std::string out;
  for (int32_t x = 0; x < width; ++x) {
    COLORREF c = TTestDriver::Pixel(window, {mirrored ? width - 1 - x : x, y});
    out += c == RGB(0, 0, 0)                     ? 'b'
           : c == COLORREF(ColorToRGB(clSilver)) ? 's'
           : c == COLORREF(ColorToRGB(clWindow)) ? 'w'
                                                 : 'o';
  }
  return out;
}
}  // namespace

class GridRightToLeft : public GridTest {
 protected:
  MiddleEastScope Hebrew;
};

TEST_F(GridRightToLeft, TheGridIsTheMirrorImageOfTheLeftToRightOne) {
  auto* other = Add<TLoggingControl>(Rect(350, 0, 390, 20), "other");
  auto* grid = MakeGrid(5, 6);
  grid->SetCtl3D(false);
  grid->SetSelection(TGridRect{1, 3, 3, 3});
  other->SetFocus();
  Driver.RunUntilIdle();
  const int32_t width = grid->ClientWidth();
  // The fixed row, the line below it, a plain row, a selected row and the line under it.
  const int32_t rows[] = {10, 24, 60, 85, 99};
  std::string leftToRight[5];
  for (int32_t i = 0; i < 5; ++i) leftToRight[i] = RowPicture(grid->Handle(), rows[i], width, false);
  grid->SetBiDiMode(bdRightToLeft);
  Driver.RunUntilIdle();
  ASSERT_EQ(grid->ClientWidth(), width);
  for (int32_t i = 0; i < 5; ++i)
    EXPECT_EQ(RowPicture(grid->Handle(), rows[i], width, true), leftToRight[i]) << "row at y " << rows[i];
  // Outside a Middle-East system the mode changes nothing.
  SetThreadLocale(0x0409);
  grid->Invalidate();
  Driver.RunUntilIdle();
  EXPECT_EQ(RowPicture(grid->Handle(), 24, width, false), leftToRight[1]);
  EXPECT_NE(RowPicture(grid->Handle(), 24, width, true), leftToRight[1]);
}

TEST_F(GridRightToLeft, CellRectanglesAndClicksMeetTheMirroredCells) {
  auto* grid = MakeGrid(5, 6);
  grid->SetBiDiMode(bdRightToLeft);
  Driver.RunUntilIdle();
  const int32_t width = grid->ClientWidth();
  // Column 1 spans layout x 65..128.
  EXPECT_EQ(grid->CellRect(1, 1), (TRect{width - 129, 25, width - 65, 49}));
  EXPECT_EQ(grid->MouseCoord(width - 1 - 65, 30), (TGridCoord{1, 1}));
  EXPECT_EQ(grid->MouseCoord(width - 1 - 64, 30), (TGridCoord{0, 1}));
  Driver.Click(ClientPoint(grid, width - 1 - 200, 60));
  Driver.RunUntilIdle();
  EXPECT_EQ(grid->Col(), 3);
  EXPECT_EQ(grid->Row(), 2);
}

TEST_F(GridRightToLeft, LeftAndRightGoTheWayTheColumnsAreShown) {
  auto* grid = MakeGrid(5, 6);
  grid->SetBiDiMode(bdRightToLeft);
  grid->SetCol(2);
  Driver.PressKey(VK_LEFT);
  Driver.RunUntilIdle();
  EXPECT_EQ(grid->Col(), 3);
  Driver.PressKey(VK_RIGHT);
  Driver.PressKey(VK_RIGHT);
  Driver.RunUntilIdle();
  EXPECT_EQ(grid->Col(), 1);
}

TEST_F(GridRightToLeft, DraggingTheMirroredBorderSizesTheColumn) {
  auto* grid = MakeGrid(5, 6);
  grid->SetOptions(grid->Options() + TGridOptions{goColSizing});
  grid->SetBiDiMode(bdRightToLeft);
  Driver.RunUntilIdle();
  const int32_t width = grid->ClientWidth();
  // The border right of column 1 lies at layout x 129; dragging it 30 pixels
  // to the left on screen widens the column.
  Driver.MouseDown(ClientPoint(grid, width - 1 - 130, 10));
  Driver.MouseMove(ClientPoint(grid, width - 1 - 160, 10));
  Driver.RunUntilIdle();
  EXPECT_EQ(grid->GridState(), gsColSizing);
  EXPECT_EQ(grid->SizingIndex(), 1);
  Driver.MouseUp(ClientPoint(grid, width - 1 - 160, 10));
  Driver.RunUntilIdle();
  EXPECT_EQ(grid->ColWidths(1), 94);
}

TEST_F(GridRightToLeft, TheEditorCoversTheMirroredCell) {
  auto* grid = MakeGrid(5, 6);
  grid->SetOptions(grid->Options() + TGridOptions{goEditing});
  grid->SetBiDiMode(bdRightToLeft);
  Driver.RunUntilIdle();
  Driver.PressKey(VK_F2);
  Driver.RunUntilIdle();
  ASSERT_TRUE(grid->EditorMode());
  const int32_t width = grid->ClientWidth();
  EXPECT_EQ(grid->InplaceEditor()->BoundsRect(), (TRect{width - 129, 25, width - 65, 49}));
}

TEST_F(GridRightToLeft, TheVerticalScrollBarStandsOnTheLeftAndTextStartsAtTheRight) {
  auto* grid = MakeGrid(5, 100);
  grid->SetCells(2, 1, u"WW");
  const int32_t leftToRightOrigin = grid->ClientToScreen({0, 0}).x;
  grid->SetBiDiMode(bdRightToLeft);
  Driver.RunUntilIdle();
  EXPECT_EQ(grid->ClientToScreen({0, 0}).x - leftToRightOrigin, GetSystemMetrics(SM_CXVSCROLL));
  // Cell (2, 1) spans screen x width-194 .. width-130: its text hugs the right edge.
  const int32_t width = grid->ClientWidth();
  int32_t inkLeft = width, inkRight = -1;
  for (int32_t x = width - 194; x < width - 130; ++x)
    for (int32_t y = 25; y < 49; ++y)
      if (TTestDriver::Pixel(grid->Handle(), {x, y}) == RGB(0, 0, 0)) {
        inkLeft = std::min(inkLeft, x);
        inkRight = std::max(inkRight, x);
      }
  ASSERT_GE(inkRight, 0);
  EXPECT_GT(inkLeft, width - 162);
  EXPECT_GE(inkRight, width - 136);
}

TEST_F(GridRightToLeft, MixedLatinAndArabicInACellShowJoinedLettersInTheirDisplayOrder) {
  auto* grid = MakeGrid(5, 6);
  grid->SetCtl3D(false);
  grid->SetBiDiMode(bdRightToLeft);
  // "abc" then the Arabic word seen, lam, alef, meem: read right to left the
  // word stands at the left, joined, and the Latin run keeps its own order.
  grid->SetCells(2, 2, u"abc \u0633\u0644\u0627\u0645");
  Driver.RunUntilIdle();
  const TRect cell = grid->CellRect(2, 2);

  TestSurface expected(cell.Width(), cell.Height(), ColorToRGB(clWindow));
  SelectObject(expected.DC, grid->Font()->Handle());
  SetBkMode(expected.DC, TRANSPARENT);
  auto font = DCFont(*expected.DC);
  std::u16string glyphs;
  int32_t width = 0;
  // Meem alone, the final lam-alef ligature, the initial seen, the space, a, b, c.
  for (char32_t code : std::u32string(U"\uFEE1\uFEFC\uFEB3 abc")) {
    const uint32_t glyph = font->Face().GlyphIndex(code);
    ASSERT_NE(glyph, 0u) << "the grid's font covers Arabic";
    glyphs += char16_t(glyph);
    width += font->Advance(glyph);
  }
  ExtTextOut(expected.DC, cell.Width() - 2 - width, 2, ETO_GLYPH_INDEX, nullptr, glyphs.data(), uint32_t(glyphs.size()),
             nullptr);

  for (int32_t y = 0; y < cell.Height(); ++y) {
    std::string shown;
    for (int32_t x = 0; x < cell.Width(); ++x)
      shown += TTestDriver::Pixel(grid->Handle(), {cell.Left + x, cell.Top + y}) == kBlack ? '#' : '.';
    EXPECT_EQ(shown, expected.RowMask(y, kBlack)) << "cell row " << y;
  }
}
