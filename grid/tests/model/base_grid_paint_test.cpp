#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "grid/model/base_grid.h"
#include "platform/graphics/bitmap.h"
#include "platform/tests/support/middle_east_scope.h"
#include "platform/tests/ui/control_test_support.h"
#include "platform/ui/windowing/painting.h"
#include "rendering/drawing/color_arithmetic.h"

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

namespace {

// A base grid that notes where its content is painted and may have node rows.
class TPaintLogGrid : public TBaseGrid {
 public:
  using TBaseGrid::TBaseGrid;
  struct TPainted {
    int32_t Col, Row;
    TRect Rect;
  };
  std::vector<TPainted> Painted;
  bool Nodes = false;
  void PaintCellContent(TCanvas*, int32_t ACol, int32_t ARow, TRect ARect, TGridDrawState) override {
    Painted.push_back({ACol, ARow, ARect});
  }
  bool HasNodes() override { return Nodes; }
  // The look of a cell as the grid class would give it.
  std::function<void(int32_t ACol, int32_t ARow, TBrush* ABrush, TColor& AColorTo, TColor& AMirrorColor,
                     TColor& AMirrorColorTo, TCellGradientDirection& GD)>
      Visual;
  void GetVisualProperties(int32_t ACol, int32_t ARow, TGridDrawState&, bool, bool, bool, TBrush* ABrush,
                           TColor& AColorTo, TColor& AMirrorColor, TColor& AMirrorColorTo, TFont*, TAlignment&,
                           TVAlignment&, bool&, TCellGradientDirection& GD) override {
    if (Visual) Visual(ACol, ARow, ABrush, AColorTo, AMirrorColor, AMirrorColorTo, GD);
  }
  int32_t PaintsOf(int32_t c, int32_t r) const {
    int32_t n = 0;
    for (const TPainted& p : Painted) n += p.Col == c && p.Row == r;
    return n;
  }
};

constexpr TColor kGridColor = 0xF0E8E0, kFixedColor = 0xC8C8C8, kLineColor = 0x4080C0, kFixedLineColor = 0x204060;

// A 6 x 6 grid of 40 x 20 cells with one fixed row and column, shown.
class GridPaintingTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    Grid = Add<TPaintLogGrid>(TRect{0, 0, 300, 160});
    Grid->SetBorderStyle(bsNone);
    Grid->SetColCount(6);
    Grid->SetRowCount(6);
    Grid->SetDefaultColWidth(40);
    Grid->SetDefaultRowHeight(20);
    Grid->SetColor(kGridColor);
    Grid->SetFixedColor(kFixedColor);
    Grid->SetGridLineColor(kLineColor);
    Grid->SetGridFixedLineColor(kFixedLineColor);
    ShowForm();
  }
  // One full paint pass with the content log emptied first.
  void Repaint() {
    Grid->Painted.clear();
    Grid->Invalidate();
    Driver.RunUntilIdle();
  }
  TColor Pixel(int32_t x, int32_t y) { return TColor(TTestDriver::Pixel(Grid->Handle(), {x, y})); }
  TRect Cell(int32_t c, int32_t r) { return Grid->CellRect(c, r); }

  TPaintLogGrid* Grid = nullptr;
};

TEST_F(GridPaintingTest, AMergedAreaScrolledPartlyOutIsPaintedOnceOverItsWholeRectangle) {
  Grid->SetRowCount(20);
  Grid->MergeCells(1, 1, 2, 2);
  Grid->SetTopRow(2);  // the base cell's row is out of view
  ASSERT_EQ(Grid->TopRow(), 2);
  Repaint();
  EXPECT_EQ(Grid->PaintsOf(1, 1), 1);
  EXPECT_EQ(Grid->PaintsOf(1, 2) + Grid->PaintsOf(2, 2), 0);
  const TRect area = Cell(1, 1);
  EXPECT_EQ(area, (TRect{40, 0, 120, 40}));  // reaching under the fixed row
  for (const auto& p : Grid->Painted) {
    if (p.Col == 1 && p.Row == 1) {
      EXPECT_EQ(p.Rect, (TRect{41, 1, 119, 39}));
    }
  }
  // The fixed row above keeps its own look; the area's visible part is painted.
  EXPECT_EQ(Pixel(60, 10), kFixedColor);
  EXPECT_EQ(Pixel(60, 30), kGridColor);
  EXPECT_EQ(Pixel(79, 30), kGridColor);  // no line between the merged columns

  // Each further pass paints it once again.
  Repaint();
  EXPECT_EQ(Grid->PaintsOf(1, 1), 1);
}

// Without lines (a width of 0, or a negative one, taken as the class library
// takes its own) nothing is drawn beside a cell: the content keeps the whole
// cell, and a selected cell painted on its own covers the whole cell with its
// face, where no line takes the face's last row and column, and leaves its
// neighbour alone although its face changed the pen.
TEST_F(GridPaintingTest, WithoutLinesACellPaintsNothingOutsideItself) {
  for (const int32_t width : {0, -2}) {
    SCOPED_TRACE(width);
    Grid->SetGridLineWidth(width);
    EXPECT_EQ(Grid->GridLineWidth(), 0);
    Grid->SetSelectionStyle(ssOffice2007);
    Repaint();
    const TRect cell = Cell(2, 2);
    ASSERT_EQ(Grid->PaintsOf(2, 2), 1);
    for (const auto& p : Grid->Painted) {
      if (p.Col == 2 && p.Row == 2) {
        EXPECT_EQ(p.Rect, cell);
      }
    }
    // The selected cell drawn alone on a canvas of the grid's size.
    constexpr TColor kMarker = 0x00FF00;
    TBitmap bitmap;
    bitmap.SetSize(300, 160);
    bitmap.Canvas()->Brush()->SetColor(kMarker);
    bitmap.Canvas()->FillRect(TRect{0, 0, 300, 160});
    Grid->PaintCell(bitmap.Canvas(), 2, 2, cell, {gdSelected});
    for (int32_t y = cell.Top - 2; y < cell.Bottom + 2; ++y)
      for (int32_t x = cell.Left - 2; x < cell.Right + 2; ++x)
        ASSERT_EQ(TColor(bitmap.Canvas()->Pixels(x, y)) == kMarker, !PtInRect(cell, TPoint{x, y})) << x << "," << y;
  }
}

TEST_F(GridPaintingTest, TheHiddenLastRowIsABlankStripInTheGridsColour) {
  Grid->SetHideLastRow(true);
  Repaint();
  const TRect last = Cell(0, 5);
  for (int32_t x = 0; x < 240; x += 7)
    for (int32_t y = last.Top; y < last.Bottom; ++y) ASSERT_EQ(Pixel(x, y), kGridColor) << x << "," << y;
  EXPECT_EQ(Grid->PaintsOf(0, 5) + Grid->PaintsOf(3, 5), 0);
  EXPECT_EQ(Pixel(10, last.Top - 1), kFixedLineColor);  // the row above keeps its lines
}

TEST_F(GridPaintingTest, WideLinesAreOffsetIntoTheCellBesideOnePixelFixedLines) {
  Grid->SetGridLineWidth(3);
  Repaint();
  const TRect cell = Cell(2, 2);
  // Bottom line: 3 pixels, the last three rows; right line: the last three columns.
  const int32_t midX = (cell.Left + cell.Right) / 2, midY = (cell.Top + cell.Bottom) / 2;
  for (int32_t y = cell.Bottom - 3; y < cell.Bottom; ++y) EXPECT_EQ(Pixel(midX, y), kLineColor) << y;
  EXPECT_EQ(Pixel(midX, cell.Bottom - 4), kGridColor);
  for (int32_t x = cell.Right - 3; x < cell.Right; ++x) EXPECT_EQ(Pixel(x, midY), kLineColor) << x;
  EXPECT_EQ(Pixel(cell.Right - 4, midY), kGridColor);
  for (const auto& p : Grid->Painted) {
    if (p.Col == 2 && p.Row == 2) {
      EXPECT_EQ(p.Rect, (TRect{cell.Left + 3, cell.Top + 3, cell.Right - 3, cell.Bottom - 3}));
    }
  }
  // Fixed cells: one-pixel lines in their own colour, content less 1 right and 2 below.
  const TRect fixed = Cell(2, 0);
  EXPECT_EQ(Pixel(midX, fixed.Bottom - 1), kFixedLineColor);
  EXPECT_EQ(Pixel(midX, fixed.Bottom - 2), kFixedColor);
  EXPECT_EQ(Pixel(fixed.Right - 1, 10), kFixedLineColor);
  EXPECT_EQ(Pixel(fixed.Right - 2, 10), kFixedColor);
  for (const auto& p : Grid->Painted) {
    if (p.Col == 2 && p.Row == 0) {
      EXPECT_EQ(p.Rect, (TRect{fixed.Left, fixed.Top, fixed.Right - 1, fixed.Bottom - 2}));
    }
  }
}

TEST_F(GridPaintingTest, NodeRowsShowNoHorizontalLinesInTheFirstColumn) {
  Grid->SetFixedCols(0);
  Grid->Nodes = true;
  Repaint();
  const TRect first = Cell(0, 2), second = Cell(1, 2);
  EXPECT_EQ(Pixel(20, first.Bottom - 1), kGridColor);
  EXPECT_EQ(Pixel(first.Right - 1, first.Top + 5), kLineColor);  // its vertical line stays
  EXPECT_EQ(Pixel(second.Left + 20, second.Bottom - 1), kLineColor);
}

TEST_F(GridPaintingTest, TheActiveRowColoursTheCurrentRowExceptTheCurrentCell) {
  Grid->SetActiveRowColor(0x80FFFF);
  Grid->SetActiveRowShow(true);
  Grid->SetRow(2);
  Grid->SetCol(3);
  Repaint();
  const int32_t y = Cell(1, 2).Top + 5;
  EXPECT_EQ(Pixel(Cell(1, 2).Left + 5, y), 0x80FFFF);
  EXPECT_EQ(Pixel(Cell(4, 2).Left + 5, y), 0x80FFFF);
  EXPECT_EQ(Pixel(Cell(3, 2).Left + 5, y), kGridColor);   // the current cell
  EXPECT_EQ(Pixel(Cell(0, 2).Left + 5, y), kFixedColor);  // fixed cells keep theirs
  EXPECT_EQ(Pixel(Cell(1, 3).Left + 5, Cell(1, 3).Top + 5), kGridColor);
  // Without the current cell's own look the whole row takes the colour.
  Grid->SetShowSel(false);
  Repaint();
  EXPECT_EQ(Pixel(Cell(3, 2).Left + 5, y), 0x80FFFF);
}

TEST_F(GridPaintingTest, BackgroundsAreGradientsOrMirroredHalvesAsTheCellsLookSays) {
  Grid->Visual = [](int32_t ACol, int32_t ARow, TBrush* ABrush, TColor& AColorTo, TColor& AMirrorColor,
                    TColor& AMirrorColorTo, TCellGradientDirection& GD) {
    if (ARow != 2) return;
    ABrush->SetColor(0x0000C0);
    AColorTo = 0x00C000;
    if (ACol == 2) GD = GradientHorizontal;
    if (ACol == 3) {
      AMirrorColor = 0xC00000;
      AMirrorColorTo = 0xC0C000;
    }
  };
  Repaint();
  const TRect across = Cell(2, 2), mirrored = Cell(3, 2);
  // Left to right over the 40 columns (39 steps); the last column is the line.
  EXPECT_EQ(Pixel(across.Left, across.Top + 5), 0x0000C0);
  EXPECT_EQ(Pixel(across.Right - 2, across.Top + 5), GradientBandColor(0x0000C0, 0x00C000, 38, 39));
  // Two vertical halves of 10 rows: 0x0000C0 to 0x00C000, then 0xC00000 to 0xC0C000.
  EXPECT_EQ(Pixel(mirrored.Left + 5, mirrored.Top), 0x0000C0);
  EXPECT_EQ(Pixel(mirrored.Left + 5, mirrored.Top + 9), 0x00C000);
  EXPECT_EQ(Pixel(mirrored.Left + 5, mirrored.Top + 10), 0xC00000);
  EXPECT_EQ(Pixel(mirrored.Left + 5, mirrored.Bottom - 2), GradientBandColor(0xC00000, 0xC0C000, 8, 9));
  EXPECT_EQ(Pixel(mirrored.Left + 5, mirrored.Bottom - 1), kLineColor);
}

TEST_F(GridPaintingTest, TheHoverRowTakesItsGradient) {
  Grid->SetHoverRow(true);
  Grid->SetHoverRowIdx(3);
  Grid->SetHoverRowColor(0x00FF00);
  Grid->SetHoverRowColorTo(0x0000FF);
  Repaint();
  const TRect cell = Cell(2, 3);
  EXPECT_EQ(Pixel(cell.Left + 5, cell.Top), 0x00FF00);
  // 19 steps over the 20 rows; the last row is the line.
  EXPECT_EQ(Pixel(cell.Left + 5, cell.Bottom - 2), GradientBandColor(0x00FF00, 0x0000FF, 18, 19));
  EXPECT_EQ(Pixel(cell.Left + 5, Cell(2, 2).Top + 5), kGridColor);
}

// The corner pixels of the three pieces of a selection face over columns
// 2 to 4 of row 1, and a pixel on the face's top border in the middle piece.
struct TFacePixels {
  TColor LeftCorner, LeftBorder, MiddleTop, RightCorner;
};

TEST_F(GridPaintingTest, AWin7SelectionIsOneFaceOverItsCellsAndTurnsGreyWithoutFocus) {
  auto* other = Add<TLoggingControl>(TRect{0, 200, 50, 220}, "other");
  Grid->SetSelectionStyle(ssWin7);
  Grid->SetSelection({2, 1, 4, 1});
  Grid->SetFocus();
  Repaint();
  const auto face = [&] {
    const TRect l = Cell(2, 1), m = Cell(3, 1), r = Cell(4, 1);
    return TFacePixels{Pixel(l.Left, l.Top), Pixel(l.Left, l.Top + 5), Pixel(m.Left, m.Top), Pixel(r.Right - 2, r.Top)};
  };
  TFacePixels focused = face();
  EXPECT_EQ(focused.LeftCorner, kGridColor);  // rounded on the left: background corner
  EXPECT_EQ(focused.LeftBorder, 0xCEA27D);
  EXPECT_EQ(focused.MiddleTop, 0xCEA27D);      // the middle piece's border runs straight through
  EXPECT_EQ(focused.RightCorner, kGridColor);  // rounded on the right
  EXPECT_EQ(Pixel(Cell(3, 1).Left + 5, Cell(3, 1).Top + 2), 0xFCEBDC);       // the fill starts in the Win7 colour
  EXPECT_EQ(Pixel(Cell(3, 1).Left + 5, Cell(3, 1).Bottom - 1), kLineColor);  // the grid's line below

  other->SetFocus();
  Repaint();
  TFacePixels grey = face();
  EXPECT_EQ(grey.LeftCorner, kGridColor);
  EXPECT_EQ(grey.LeftBorder, 0xD9D9D9);
  EXPECT_EQ(grey.MiddleTop, 0xD9D9D9);
  EXPECT_EQ(Pixel(Cell(3, 1).Left + 5, Cell(3, 1).Top + 2), 0xF8F8F8);

  // With goDrawFocusSelected the focused colours stay.
  TGridOptions options = Grid->Options();
  options.Include(goDrawFocusSelected);
  Grid->SetOptions(options);
  Repaint();
  EXPECT_EQ(face().LeftBorder, 0xCEA27D);
}

TEST_F(GridPaintingTest, SelectingACellRepaintsTheOldAndTheNewCellEvenWhenRefused) {
  Grid->SetCol(1);
  Grid->SetRow(1);
  Driver.RunUntilIdle();
  Grid->OnSelectCell = [](TObject*, int32_t, int32_t, bool& CanSelect) { CanSelect = false; };
  Grid->Painted.clear();
  Grid->SetCol(4);
  Driver.RunUntilIdle();
  EXPECT_EQ(Grid->Col(), 1);
  EXPECT_EQ(Grid->PaintsOf(1, 1), 1);
  EXPECT_EQ(Grid->PaintsOf(4, 1), 1);
}

TEST_F(GridPaintingTest, PaintCellExtPaintsTheBackgroundInTheGivenRectangleWithoutContent) {
  Grid->SetActiveRowColor(0x30C030);
  TBitmap bitmap;
  bitmap.SetSize(50, 30);
  Grid->Painted.clear();
  Grid->PaintCellExt(bitmap.Canvas(), 2, 0, TRect{0, 0, 50, 30}, {gdSelected});
  EXPECT_TRUE(Grid->Painted.empty());
  EXPECT_EQ(bitmap.Canvas()->Pixels(20, 10), 0x30C030);
  EXPECT_EQ(bitmap.Canvas()->Pixels(49, 10), kLineColor);
}

}  // namespace

namespace {
// One character per client pixel of a row: the first letter of the colour's
// name among the grid's colours, '?' for any other; read from the right edge
// when mirrored.
std::string PaintedRow(HWND window, int32_t y, int32_t width, bool mirrored) {
  std::string out;
  for (int32_t x = 0; x < width; ++x) {
    const TColor c = TColor(TTestDriver::Pixel(window, {mirrored ? width - 1 - x : x, y}));
    out += c == kGridColor ? 'g' : c == kFixedColor ? 'f' : c == kLineColor ? 'l' : c == kFixedLineColor ? 'L' : '?';
  }
  return out;
}
}  // namespace

// Read right to left the grid paints through a mirrored canvas: every line
// lands on the mirror image of its left-to-right pixel.
TEST_F(GridPaintingTest, RightToLeftDrawsTheMirrorImageOfTheLinesAndCells) {
  MiddleEastScope hebrew;
  const int32_t width = Grid->ClientWidth();
  // The fixed row, its bottom line and two normal rows. (A bottom line runs
  // from left - h + 1 to right - h + 1 either way, so where a fixed and a
  // normal cell meet on it the mirror is one pixel off.)
  const int32_t rows[] = {10, 19, 30, 60};
  std::string leftToRight[4];
  for (int32_t i = 0; i < 4; ++i) leftToRight[i] = PaintedRow(Grid->Handle(), rows[i], width, false);
  // The fixed column's right line at x 39, column 1's at x 79.
  ASSERT_EQ(leftToRight[2].substr(38, 3), "fLg");
  ASSERT_EQ(leftToRight[2].substr(78, 3), "glg");
  Grid->SetBiDiMode(bdRightToLeft);
  Repaint();
  for (int32_t i = 0; i < 4; ++i)
    EXPECT_EQ(PaintedRow(Grid->Handle(), rows[i], width, true), leftToRight[i]) << "row at y " << rows[i];
  // Column 1's right line: x 79 left to right, its mirror pixel 220 right to left.
  EXPECT_EQ(Pixel(width - 1 - 79, 30), kLineColor);
  EXPECT_EQ(Pixel(width - 1 - 78, 30), kGridColor);
}

// The selection face of a grid read right to left is one pixel taller (and
// wider), as a face is without horizontal (vertical) lines: its vertical
// gradient then runs over one more row.
TEST_F(GridPaintingTest, RightToLeftGivesTheSelectionFaceOneMoreRow) {
  MiddleEastScope hebrew;
  Grid->SetSelectionStyle(ssOffice2007);
  Grid->SetOptions(Grid->Options() + TGridOptions{goDrawFocusSelected});
  Grid->SetCol(3);
  Grid->SetRow(3);
  // Cell (3, 3) spans x 120..159, y 60..79; its inside, one pixel per row.
  auto column = [this](int32_t x) {
    std::vector<TColor> colours;
    for (int32_t y = 62; y < 78; ++y) colours.push_back(Pixel(x, y));
    return colours;
  };
  Repaint();
  const std::vector<TColor> withLines = column(140);
  Grid->SetOptions(Grid->Options() - TGridOptions{goHorzLine});
  Repaint();
  const std::vector<TColor> oneRowMore = column(140);
  ASSERT_NE(oneRowMore, withLines);
  Grid->SetOptions(Grid->Options() + TGridOptions{goHorzLine});
  Grid->SetBiDiMode(bdRightToLeft);
  Repaint();
  EXPECT_EQ(column(Grid->ClientWidth() - 1 - 140), oneRowMore);
}

// Read right to left (even without mirrored layout), moving the current cell
// repaints the whole grid instead of the two cells.
TEST_F(GridPaintingTest, ReadRightToLeftMovingTheCurrentCellRepaintsTheWholeGrid) {
  MiddleEastScope hebrew;
  Repaint();
  Grid->SetCol(2);
  TRect update;
  GetUpdateRect(Grid->Handle(), &update, FALSE);
  EXPECT_NE(update, Grid->ClientRect());
  Grid->SetBiDiMode(bdRightToLeftReadingOnly);
  Repaint();
  Grid->SetCol(3);
  GetUpdateRect(Grid->Handle(), &update, FALSE);
  EXPECT_EQ(update, Grid->ClientRect());
}
