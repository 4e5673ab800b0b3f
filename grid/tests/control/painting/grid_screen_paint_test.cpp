// A shown grid's paint: the focus rectangle round the current cell and its
// rules, the background of the empty area beside and below the cells (never
// under them), and OnPainted after all cells.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "grid/control/core/grid_control.h"
#include "grid/options/background.h"
#include "grid/options/control_look.h"
#include "grid/options/mouse_actions.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/colors.h"
#include "platform/tests/support/middle_east_scope.h"
#include "platform/tests/ui/control_test_support.h"
#include "platform/ui/windowing/painting.h"

namespace {

constexpr TColor kScreenPaper = 0xFFFFFF;
constexpr TColor kScreenBackground = 0x30A030;

class GridScreenPaintTest : public ControlTest {
 protected:
  // A 3 x 3 grid of 64 x 24 cells (one fixed row and column) in a 300 x 200
  // window, so that an empty strip lies right of and below the cells.
  TRevUvarorEvur* AddGrid() {
    auto* grid = Add<TRevUvarorEvur>(TRect{0, 0, 300, 200});
    grid->SetColCount(3);
    grid->SetRowCount(3);
    grid->SetDefaultColWidth(64);
    grid->SetDefaultRowHeight(24);
    grid->SetColor(kScreenPaper);
    grid->SetScrollBars(ssNone);
    return grid;
  }
  static TColor PixelOf(TBitmap& bitmap, int32_t x, int32_t y) { return ColorToRGB(bitmap.Canvas()->Pixels(x, y)); }
  // The grid painted into a bitmap of its size.
  static void Snapshot(TRevUvarorEvur* grid, TBitmap& bitmap) {
    bitmap.SetSize(grid->Width(), grid->Height());
    grid->PaintTo(bitmap.Canvas()->Handle(), 0, 0);
  }
  // Cells without a colour of their own show their part of the background
  // gradient; with one they keep the empty-area painter's work apart.
  static void GiveEveryRowItsOwnColour(TRevUvarorEvur* grid) {
    for (int32_t row = grid->FixedRows(); row < grid->RowCount(); ++row) grid->SetRowColor(row, kScreenPaper);
  }
  // Pixels along the top edge of the current cell's focus rectangle that
  // differ from the cell's inside.
  static int32_t FocusInk(TRevUvarorEvur* grid) {
    TBitmap bitmap;
    Snapshot(grid, bitmap);
    TRect cell = grid->CellRect(grid->Col(), grid->Row());
    InflateRect(cell, -grid->GridLineWidth(), -grid->GridLineWidth());
    const TColor inside = PixelOf(bitmap, cell.Left + 5, cell.Top + cell.Height() / 2);
    int32_t ink = 0;
    for (int32_t x = cell.Left + 2; x < cell.Right - 2; ++x) ink += PixelOf(bitmap, x, cell.Top) != inside;
    return ink;
  }
};

}  // namespace

TEST_F(GridScreenPaintTest, FocusRectangleFramesTheCurrentCellOfAFocusedGridOnly) {
  struct FocusCase {
    const char* Name;
    bool Focus, HideFocusRect, RowSelect, CurrentFixed, Drawn;
  };
  const FocusCase cases[] = {
      {"focused", true, false, false, false, true},
      {"without the focus", false, false, false, false, false},
      {"HideFocusRect", true, true, false, false, false},
      {"row select", true, false, true, false, false},
      {"fixed current cell", true, false, false, true, false},
  };
  for (const FocusCase& c : cases) {
    TRevUvarorEvur* grid = AddGrid();
    auto* other = Add<TLoggingControl>(TRect{0, 220, 50, 240}, "other");
    grid->SetHideFocusRect(c.HideFocusRect);
    if (c.RowSelect) {
      TGridOptions options = grid->Options();
      options.Include(goRowSelect);
      grid->SetOptions(options);
    }
    if (c.CurrentFixed)
      grid->OnIsFixedCell = [](TObject*, int32_t ARow, int32_t ACol, bool& isFixed) {
        isFixed = ACol == 1 && ARow == 1;
      };
    // Plain cells and headers: the only ink along a cell's top is the focus rectangle.
    grid->SetLook(glClassic);
    grid->SetFlat(true);
    grid->SetSelectionColor(kScreenPaper);
    grid->SetSelectionTextColor(clBlack);
    ShowForm();
    if (c.Focus)
      grid->SetFocus();
    else
      other->SetFocus();
    Driver.RunUntilIdle();
    ASSERT_EQ(grid->Focused(), c.Focus) << c.Name;
    EXPECT_EQ(FocusInk(grid) > 10, c.Drawn) << c.Name;
    delete other;
    delete grid;
  }
}

// A merged area holding a hidden column: the focus rectangle frames the area
// and no shown cell after it, whose real column lies inside the area's span.
TEST_F(GridScreenPaintTest, TheFocusRectangleOfAMergedAreaOverAHiddenColumnLeavesTheNextCellAlone) {
  TRevUvarorEvur* grid = AddGrid();
  grid->SetColCount(5);
  grid->SetDefaultColWidth(48);
  grid->SetLook(glClassic);
  grid->SetFlat(true);
  grid->SetSelectionColor(kScreenPaper);
  grid->SetSelectionTextColor(clBlack);
  grid->MergeCells(1, 1, 3, 1);
  grid->HideColumn(2);
  grid->FocusCell(1, 1);
  ShowForm();
  grid->SetFocus();
  Driver.RunUntilIdle();
  ASSERT_TRUE(grid->Focused());
  EXPECT_GT(FocusInk(grid), 10) << "the area is framed";
  // Shown column 2 is the real column 3, the area's last; shown column 3
  // (real column 4) lies after the area.
  TBitmap bitmap;
  Snapshot(grid, bitmap);
  TRect next = grid->CellRect(3, 1);
  InflateRect(next, -grid->GridLineWidth(), -grid->GridLineWidth());
  const TColor inside = PixelOf(bitmap, next.Left + 5, next.Top + next.Height() / 2);
  int32_t ink = 0;
  for (int32_t x = next.Left + 2; x < next.Right - 2; ++x) ink += PixelOf(bitmap, x, next.Top) != inside;
  EXPECT_EQ(ink, 0);
}

TEST_F(GridScreenPaintTest, BackgroundGradientFillsOnlyTheEmptyStripsBesideAndBelowTheCells) {
  TRevUvarorEvur* grid = AddGrid();
  grid->BackGround()->SetDisplay(bdGradientHorz);
  grid->BackGround()->SetColor(kScreenBackground);
  grid->BackGround()->SetColorTo(kScreenBackground);
  GiveEveryRowItsOwnColour(grid);
  ShowForm();
  TBitmap bitmap;
  Snapshot(grid, bitmap);
  const TRect lastCell = grid->CellRect(2, 2);
  EXPECT_EQ(PixelOf(bitmap, lastCell.Right + 40, 10), kScreenBackground) << "right strip";
  EXPECT_EQ(PixelOf(bitmap, 20, lastCell.Bottom + 40), kScreenBackground) << "bottom strip";
  EXPECT_EQ(PixelOf(bitmap, lastCell.Right + 40, lastCell.Bottom + 40), kScreenBackground) << "corner";
  for (int32_t x = 0; x < lastCell.Right; ++x)
    for (int32_t y = 0; y < lastCell.Bottom; ++y)
      ASSERT_NE(PixelOf(bitmap, x, y), kScreenBackground) << "under the cells at " << x << "," << y;
}

TEST_F(GridScreenPaintTest, BackgroundStaysOffWhenRowsAndColumnsRunPastTheWindowOrTheGradientHasNoEnd) {
  TRevUvarorEvur* grid = AddGrid();
  grid->BackGround()->SetDisplay(bdGradientVert);
  grid->BackGround()->SetColor(kScreenBackground);
  grid->BackGround()->SetColorTo(clNone);
  ShowForm();
  TBitmap noEnd;
  Snapshot(grid, noEnd);
  EXPECT_NE(PixelOf(noEnd, 280, 10), kScreenBackground);

  grid->BackGround()->SetColorTo(kScreenBackground);
  grid->SetColCount(30);
  grid->SetRowCount(30);
  GiveEveryRowItsOwnColour(grid);
  Driver.RunUntilIdle();
  TBitmap fullWindow;
  Snapshot(grid, fullWindow);
  int32_t background = 0;
  for (int32_t x = 0; x < fullWindow.Width(); x += 3)
    for (int32_t y = 0; y < fullWindow.Height(); y += 3) background += PixelOf(fullWindow, x, y) == kScreenBackground;
  EXPECT_EQ(background, 0);
}

// A look read from a damaged form can hold any 32-bit size or margin: the
// look keeps them within the coordinate range a cell has, and the cells with
// check boxes, radio buttons and progress bars still paint.
TEST_F(GridScreenPaintTest, ControlSizesAndMarginsOutOfRangeAreHeldAndStillPaint) {
  struct Case {
    const char* name;
    void (TControlLook::*set)(int32_t);
    int32_t (TControlLook::*get)() const;
  };
  const Case cases[] = {
      {"CheckSize", &TControlLook::SetCheckSize, &TControlLook::CheckSize},
      {"RadioSize", &TControlLook::SetRadioSize, &TControlLook::RadioSize},
      {"ProgressMarginX", &TControlLook::SetProgressMarginX, &TControlLook::ProgressMarginX},
      {"ProgressMarginY", &TControlLook::SetProgressMarginY, &TControlLook::ProgressMarginY},
  };
  TRevUvarorEvur* grid = AddGrid();
  grid->AddCheckBox(1, 1, true, false);
  grid->AddRadioButton(2, 1, true);
  grid->AddProgress(1, 2, clRed, clWhite);
  grid->SetCells(1, 2, u"50");
  ShowForm();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TControlLook* look = grid->ControlLook();
    for (const int32_t value : {INT32_MAX, INT32_MIN, 12}) {
      SCOPED_TRACE(value);
      (look->*c.set)(value);
      EXPECT_EQ((look->*c.get)(), std::clamp(value, -TControlLook::kMaxPixels, TControlLook::kMaxPixels));
      TBitmap bitmap;
      Snapshot(grid, bitmap);
    }
  }
}

TEST_F(GridScreenPaintTest, OnPaintedFollowsTheLastCell) {
  TRevUvarorEvur* grid = AddGrid();
  std::vector<char> order;
  grid->OnCustomCellDraw = [&](TObject*, TCanvas*, int32_t, int32_t, TGridDrawState, TRect, bool) {
    order.push_back('c');
  };
  grid->OnPainted = [&](TObject*) { order.push_back('P'); };
  ShowForm();
  order.clear();
  TBitmap bitmap;
  Snapshot(grid, bitmap);
  ASSERT_EQ(order.size(), 10u) << "nine cells, then the notification";
  EXPECT_EQ(order.back(), 'P');
  EXPECT_EQ(std::count(order.begin(), order.end(), 'P'), 1);
}

TEST_F(GridScreenPaintTest, FixedBackgroundBitmapShowsAtItsPlaceWhereItMeetsTheEmptyArea) {
  TRevUvarorEvur* grid = AddGrid();
  TBitmap picture(40, 40);
  picture.Canvas()->Brush()->SetColor(kScreenBackground);
  picture.Canvas()->FillRect({0, 0, 40, 40});
  grid->BackGround()->SetBitmap(&picture);
  grid->BackGround()->SetDisplay(bdFixed);
  grid->BackGround()->SetLeft(250);
  grid->BackGround()->SetTop(10);
  ShowForm();
  TBitmap bitmap;
  Snapshot(grid, bitmap);
  EXPECT_EQ(PixelOf(bitmap, 260, 20), kScreenBackground);
  EXPECT_EQ(PixelOf(bitmap, 289, 49), kScreenBackground);
  EXPECT_NE(PixelOf(bitmap, 245, 20), kScreenBackground) << "left of the picture";
  EXPECT_NE(PixelOf(bitmap, 260, 55), kScreenBackground) << "below the picture";
}

// A picture offset read from a damaged form is held within a range beyond
// any client area: the cells under a fixed or tiled picture still paint and
// scroll.
TEST_F(GridScreenPaintTest, BackgroundOffsetsOutOfRangeAreHeldAndStillPaintAndScroll) {
  TRevUvarorEvur* grid = AddGrid();
  grid->SetRowCount(40);
  grid->SetScrollBars(ssVertical);
  TBitmap picture(40, 30);
  grid->BackGround()->SetBitmap(&picture);
  grid->BackGround()->SetCells(bcAll);
  ShowForm();
  for (const TBackGroundDisplay display : {bdFixed, bdTile}) {
    SCOPED_TRACE(int(display));
    grid->BackGround()->SetDisplay(display);
    for (const int32_t offset : {INT32_MAX, INT32_MIN, 250}) {
      SCOPED_TRACE(offset);
      grid->BackGround()->SetLeft(offset);
      grid->BackGround()->SetTop(offset);
      const int32_t held = std::clamp(offset, -TBackGround::kMaxOffset, TBackGround::kMaxOffset);
      EXPECT_EQ(grid->BackGround()->Left(), held);
      EXPECT_EQ(grid->BackGround()->Top(), held);
      TBitmap bitmap;
      Snapshot(grid, bitmap);
      grid->SetTopRow(10);
      Snapshot(grid, bitmap);
      grid->SetTopRow(1);
    }
  }
}

TEST_F(GridScreenPaintTest, ScrollingUnderAFixedPictureRepaintsOnlyTheCellsAroundIt) {
  TRevUvarorEvur* grid = AddGrid();
  grid->SetColCount(4);
  grid->SetRowCount(20);
  TBitmap picture(40, 40);
  picture.Canvas()->Brush()->SetColor(kScreenBackground);
  picture.Canvas()->FillRect({0, 0, 40, 40});
  grid->BackGround()->SetBitmap(&picture);
  grid->BackGround()->SetDisplay(bdFixed);
  // Over column 1 and the first two scrolling rows.
  grid->BackGround()->SetLeft(70);
  grid->BackGround()->SetTop(30);
  ShowForm();
  // The class library repaints the whole grid before the reaction runs: what
  // is left to repaint afterwards is the reaction's own.
  grid->OnTopLeftChanged = [grid](TObject*) { ValidateRect(grid->Handle(), nullptr); };
  grid->SetTopRow(2);
  TRect update{};
  ASSERT_TRUE(GetUpdateRect(grid->Handle(), &update, FALSE));
  const TRect first = grid->CellRect(1, 2), last = grid->CellRect(1, 3);
  EXPECT_EQ(update.Left, first.Left);
  EXPECT_EQ(update.Top, first.Top);
  EXPECT_EQ(update.Right, last.Right);
  EXPECT_EQ(update.Bottom, last.Bottom);
  // A gradient still repaints everything.
  grid->BackGround()->SetDisplay(bdGradientVert);
  grid->BackGround()->SetColorTo(TColor(0x0000FF));
  ValidateRect(grid->Handle(), nullptr);
  grid->SetTopRow(4);
  ASSERT_TRUE(GetUpdateRect(grid->Handle(), &update, FALSE));
  EXPECT_EQ(update, grid->ClientRect());
}

TEST_F(GridScreenPaintTest, TiledBackgroundBitmapStartsOnePixelBeforeTheClientArea) {
  TRevUvarorEvur* grid = AddGrid();
  // Ten pixels wide: the left half in one colour, the right half in another.
  TBitmap tile(10, 10);
  tile.Canvas()->Brush()->SetColor(kScreenBackground);
  tile.Canvas()->FillRect({0, 0, 5, 10});
  tile.Canvas()->Brush()->SetColor(0x2020C0);
  tile.Canvas()->FillRect({5, 0, 10, 10});
  grid->BackGround()->SetBitmap(&tile);
  grid->BackGround()->SetDisplay(bdTile);
  grid->BackGround()->SetCells(bcFixed);
  ShowForm();
  TBitmap bitmap;
  Snapshot(grid, bitmap);
  // Tiles start at x = -1: x = 249 is a tile's first column, x = 254 its sixth.
  EXPECT_EQ(PixelOf(bitmap, 249, 100), kScreenBackground);
  EXPECT_EQ(PixelOf(bitmap, 253, 100), kScreenBackground);
  EXPECT_EQ(PixelOf(bitmap, 254, 100), TColor(0x2020C0));
  EXPECT_NE(PixelOf(bitmap, 100, 30), kScreenBackground) << "never under the cells";
  EXPECT_NE(PixelOf(bitmap, 100, 30), TColor(0x2020C0));
}

TEST_F(GridScreenPaintTest, CellBeingEditedIsFramedInTheGridLineColour) {
  TRevUvarorEvur* grid = AddGrid();
  grid->SetGridLineColor(0x00C000);
  TGridOptions options = grid->Options();
  options.Include(goEditing);
  grid->SetOptions(options);
  ShowForm();
  grid->SetFocus();
  Driver.RunUntilIdle();
  const TRect cell = grid->CellRect(grid->Col(), grid->Row());
  // The grid's own paint, without the editor window drawn over it.
  const auto leftEdge = [&] {
    TBitmap bitmap(grid->Width(), grid->Height());
    grid->Perform(WM_PAINT, reinterpret_cast<WPARAM>(bitmap.Canvas()->Handle()), 0);
    return PixelOf(bitmap, cell.Left, cell.Top + cell.Height() / 2);
  };
  EXPECT_NE(leftEdge(), TColor(0x00C000));
  grid->ShowInplaceEdit();
  Driver.RunUntilIdle();
  ASSERT_TRUE(grid->EditorMode());
  EXPECT_EQ(leftEdge(), TColor(0x00C000));
}

// F2 on a current cell scrolled out of view below switches editing on with
// the editor hidden (it shows once the cell is scrolled into view): nothing
// of the frame round the cell being edited may show, neither over the
// top-left fixed cell nor, read right to left, over the header row's far end.
TEST_F(GridScreenPaintTest, F2OnACurrentCellOutOfViewPaintsNothingOverTheCellsInView) {
  const MiddleEastScope hebrew;
  for (const TBiDiMode mode : {bdLeftToRight, bdRightToLeft}) {
    SCOPED_TRACE(mode == bdLeftToRight ? "left to right" : "right to left");
    TRevUvarorEvur* grid = AddGrid();
    grid->SetRowCount(12);
    grid->SetBiDiMode(mode);
    for (int32_t col = 0; col < grid->ColCount(); ++col) grid->SetCells(col, 0, u"H");
    grid->MouseActions()->SetRangeSelectAndEdit(true);
    ShowForm();
    grid->SetFocus();
    grid->FocusCell(1, 11);
    Driver.RunUntilIdle();
    ASSERT_LT(grid->TopRow() + grid->VisibleRowCount(), 11) << "the current cell lies out of view";
    int32_t width = 0, height = 0;
    const std::vector<COLORREF> before = TTestDriver::Pixels(grid->Handle(), width, height);
    Driver.PressKey(VK_F2);
    grid->Invalidate();
    Driver.RunUntilIdle();
    ASSERT_TRUE(grid->EditorMode());
    const std::vector<COLORREF> after = TTestDriver::Pixels(grid->Handle(), width, height);
    ASSERT_EQ(after.size(), before.size());
    int32_t differing = 0;
    for (size_t i = 0; i < after.size(); ++i)
      if (after[i] != before[i] && differing++ == 0)
        ADD_FAILURE() << "first change at (" << i % width << ", " << i / width << ")";
    EXPECT_EQ(differing, 0);
    delete grid;
  }
}

// A grid without a colour of its own shows its parent through its cells the
// same whether it lost its colour before or after it was first painted.
TEST_F(GridScreenPaintTest, AGridWithoutAColourLooksTheSameWhenItLosesItsColourAfterPainting) {
  Form->SetBorderStyle(bsNone);
  Form->SetBounds(100, 100, 620, 210);
  Form->SetColor(kScreenBackground);
  TRevUvarorEvur* colourlessAtOnce = AddGrid();
  colourlessAtOnce->SetColor(clNone);
  TRevUvarorEvur* colourlessLater = Add<TRevUvarorEvur>(TRect{0, 0, 300, 200});
  colourlessLater->SetColCount(3);
  colourlessLater->SetRowCount(3);
  colourlessLater->SetDefaultColWidth(64);
  colourlessLater->SetDefaultRowHeight(24);
  colourlessLater->SetColor(kScreenPaper);
  colourlessLater->SetScrollBars(ssNone);
  colourlessLater->SetLeft(310);
  ShowForm();
  colourlessLater->SetColor(clNone);
  Driver.RunUntilIdle();
  // Only one of them can have the focus rectangle round its current cell.
  TRect current = colourlessLater->CellRect(colourlessLater->Col(), colourlessLater->Row());
  InflateRect(current, 1, 1);
  int32_t differing = 0;
  for (int32_t y = 0; y < 200; ++y)
    for (int32_t x = 0; x < 300; ++x) {
      if (PtInRect(current, {x, y})) continue;
      const COLORREF atOnce = TTestDriver::Pixel(colourlessAtOnce->Handle(), {x, y});
      const COLORREF later = TTestDriver::Pixel(colourlessLater->Handle(), {x, y});
      if (atOnce != later && differing++ < 3) ADD_FAILURE() << x << "," << y << ": " << atOnce << " vs " << later;
    }
  EXPECT_EQ(differing, 0);
  EXPECT_EQ(TTestDriver::Pixel(colourlessLater->Handle(), {250, 100}), COLORREF(kScreenBackground))
      << "the parent shows through beside the cells";
}

// A style preset only sets properties: the painted header and selection show
// the preset's colours, and a property set after the preset shows instead.
TEST_F(GridScreenPaintTest, APresetsColoursShowUntilAPropertySetAfterItReplacesThem) {
  TRevUvarorEvur* grid = AddGrid();
  grid->SetComponentStyle(tsOffice2010Black);
  grid->SetSelection(TGridRect{2, 2, 2, 2});
  const TRect header = grid->CellRect(1, 0);
  const TRect selected = grid->CellRect(2, 2);
  const auto middle = [](const TRect& r) { return TPoint{r.Left + r.Width() / 2, r.Top + r.Height() / 2}; };
  TBitmap before;
  Snapshot(grid, before);
  EXPECT_EQ(PixelOf(before, middle(header).x, middle(header).y), TColor(0x6A6A6A));
  EXPECT_EQ(PixelOf(before, middle(selected).x, middle(selected).y), TColor(0xFFDBB7));

  for (TFixedGradientColor which : {fgcFrom, fgcTo, fgcMirrorFrom, fgcMirrorTo}) grid->SetZUVGradient(which, 0x2020C0);
  grid->SetSelectionColor(0x20C020);
  TBitmap after;
  Snapshot(grid, after);
  EXPECT_EQ(PixelOf(after, middle(header).x, middle(header).y), TColor(0x2020C0));
  EXPECT_EQ(PixelOf(after, middle(selected).x, middle(selected).y), TColor(0x20C020));
}
