// Pixels of the grid: lines, fixed cells, selection, focus rectangle, text.
#include <map>

#include "platform/tests/ui/grids/grid_test_support.h"

namespace {
// Checks what a string grid paints by reading single pixels back from its window. Each test builds
// a grid, changes its options, focus, selection or cells, lets the driver run until idle so the
// repaint is done, and then compares pixels. Rgb resolves system colours such as clWindow to the
// COLORREF a pixel read returns, and CountOther measures whole runs where one pixel proves too
// little.
COLORREF Rgb(TColor color) { return ColorToRGB(color); }

// How many pixels of a horizontal run differ from a colour.
int32_t CountOther(HWND window, int32_t y, int32_t x0, int32_t x1, COLORREF color) {
  int32_t count = 0;
  // The run is half-open: 65 to 129 reads the 64 pixels 65..128. Each mismatch adds 1.
  for (int32_t x = x0; x < x1; ++x) count += TTestDriver::Pixel(window, {x, y}) != color;
  return count;
}
}  // namespace

using GridPaint = GridTest;

// Default grid: column 0 and row 0 fixed, 64 x 24 cells with one-pixel lines;
// column 1 spans x 65..128, row 1 spans y 25..48.
TEST_F(GridPaint, LinesAreBlackAroundFixedCellsAndSilverBetweenNormalOnes) {
  struct Case {
    const char* name;
    TPoint at;
    COLORREF color;
  };
  auto* grid = MakeGrid(6, 6);
  HWND window = grid->Handle();
  // Columns repeat every 65 pixels and rows every 25, so lines lie at x 64 and 129 and at y 24 and
  // 49.
  const Case cases[] = {
      {"vertical line between normal cells", {129, 30}, clSilver},
      {"horizontal line between normal cells", {100, 49}, clSilver},
      {"line right of the fixed column", {64, 30}, clBlack},
      {"line below the fixed row", {100, 24}, clBlack},
      {"line between fixed cells", {129, 10}, clBlack},
      {"normal cell", {150, 60}, Rgb(clWindow)},
  };
  for (const Case& c : cases) EXPECT_EQ(TTestDriver::Pixel(window, c.at), c.color) << c.name;
  grid->SetOptions(grid->Options() - TGridOptions{goVertLine, goFixedHorzLine});
  Driver.RunUntilIdle();
  // y 60 lies in row 2 (50..73), clear of the current cell (1,1).
  EXPECT_EQ(TTestDriver::Pixel(window, {129, 60}), Rgb(clWindow));
  EXPECT_EQ(TTestDriver::Pixel(window, {100, 49}), COLORREF(clSilver));
  EXPECT_EQ(TTestDriver::Pixel(window, {100, 24}), Rgb(clBtnFace));
}

TEST_F(GridPaint, FixedCellsAreRaisedInTheFixedColour) {
  auto* grid = MakeGrid(6, 6);
  HWND window = grid->Handle();
  // Fixed cell (2, 0) spans x 130..193, y 0..23.
  EXPECT_EQ(TTestDriver::Pixel(window, {130, 0}), Rgb(clBtnHighlight));
  EXPECT_EQ(TTestDriver::Pixel(window, {160, 0}), Rgb(clBtnHighlight));
  EXPECT_EQ(TTestDriver::Pixel(window, {193, 12}), Rgb(clBtnShadow));
  EXPECT_EQ(TTestDriver::Pixel(window, {160, 23}), Rgb(clBtnShadow));
  EXPECT_EQ(TTestDriver::Pixel(window, {160, 12}), Rgb(clBtnFace));
  grid->SetFixedColor(clYellow);
  grid->SetCtl3D(false);
  Driver.RunUntilIdle();
  // The handle is asked for again, so the read holds even if SetCtl3D gave the grid a new window.
  EXPECT_EQ(TTestDriver::Pixel(grid->Handle(), {130, 0}), COLORREF(clYellow));
}

TEST_F(GridPaint, FocusRectangleMarksTheCurrentCellOnlyWhileTheGridIsActive) {
  auto* other = Add<TLoggingControl>(Rect(350, 0, 390, 20), "other");
  auto* grid = MakeGrid(6, 6);
  HWND window = grid->Handle();
  // Current cell (1, 1): x 65..128, y 25..48; dotted frame, white inside.
  int32_t dots = CountOther(window, 25, 65, 129, Rgb(clWindow));
  // A dotted frame colours roughly half of the 64 pixels; the bounds rule out both a missing line
  // (0) and a solid one (64).
  EXPECT_GT(dots, 16);
  EXPECT_LT(dots, 48);
  EXPECT_EQ(TTestDriver::Pixel(window, {96, 36}), Rgb(clWindow));
  other->SetFocus();
  Driver.RunUntilIdle();
  // Without the focus the current cell shows as selected.
  EXPECT_EQ(CountOther(window, 25, 65, 129, Rgb(clHighlight)), 0);
  // The focus must return first: an unfocused current cell is highlighted anyway, so the check
  // would pass without the option.
  grid->SetFocus();
  grid->SetOptions(grid->Options() + TGridOptions{goDrawFocusSelected});
  Driver.RunUntilIdle();
  EXPECT_EQ(TTestDriver::Pixel(window, {96, 36}), Rgb(clHighlight));
}

TEST_F(GridPaint, SelectedCellsAreHighlighted) {
  auto* grid = MakeGrid(6, 6);
  HWND window = grid->Handle();
  // The two keys stretch the selection from the anchor (1,1) to (2,2), which becomes the current
  // cell.
  Driver.PressKey(VK_RIGHT, {ssShift});
  Driver.PressKey(VK_DOWN, {ssShift});
  Driver.RunUntilIdle();
  EXPECT_EQ(TTestDriver::Pixel(window, {96, 36}), Rgb(clHighlight));   // (1,1) the anchor
  EXPECT_EQ(TTestDriver::Pixel(window, {160, 36}), Rgb(clHighlight));  // (2,1)
  EXPECT_EQ(TTestDriver::Pixel(window, {96, 60}), Rgb(clHighlight));   // (1,2)
  EXPECT_EQ(TTestDriver::Pixel(window, {160, 60}), Rgb(clWindow));     // (2,2) current, focused
  EXPECT_EQ(TTestDriver::Pixel(window, {220, 60}), Rgb(clWindow));     // (3,2) outside
}

TEST_F(GridPaint, DrawCellGetsEveryVisibleCellWithItsStateAndTextIsDrawn) {
  auto* grid = MakeGrid(4, 4);
  grid->SetCells(2, 2, u"WWWW");
  std::map<std::pair<int32_t, int32_t>, TGridDrawState> states;
  grid->OnDrawCell = [&](TObject*, int32_t c, int32_t r, TRect, TGridDrawState s) { states[{c, r}] = s; };
  grid->Invalidate();
  Driver.RunUntilIdle();
  // Repeated draws of a cell share one key, so this counts distinct cells. It must precede the
  // lookups below, as operator[] inserts a missing cell with an empty state, which would satisfy
  // the check of (2,2).
  EXPECT_EQ(states.size(), 16u);
  EXPECT_TRUE((states[{0, 2}] == TGridDrawState{gdFixed}));
  EXPECT_TRUE((states[{1, 1}] == TGridDrawState{gdFocused, gdSelected}));
  EXPECT_TRUE((states[{2, 2}] == TGridDrawState{}));
  HWND window = grid->Handle();
  int32_t inked = 0, stray = 0;
  // The scan stays a pixel or more inside row 2 and columns 2 (130..193) and 3 (195..258), so grid
  // lines never count as ink.
  for (int32_t y = 51; y < 73; ++y) {
    inked += CountOther(window, y, 131, 193, Rgb(clWindow));  // text of (2,2)
    stray += CountOther(window, y, 196, 258, Rgb(clWindow));  // empty (3,2)
  }
  EXPECT_GT(inked, 20);
  EXPECT_EQ(stray, 0);
  // Without default drawing the grid leaves the cells to DrawCell.
  grid->SetDefaultDrawing(false);
  // Replaced before the driver runs, so the repaint already uses the new handler.
  grid->OnDrawCell = [&](TObject*, int32_t, int32_t, TRect r, TGridDrawState) {
    grid->Canvas()->Brush()->SetColor(clLime);
    grid->Canvas()->FillRect(r);
  };
  Driver.RunUntilIdle();
  EXPECT_EQ(TTestDriver::Pixel(window, {160, 12}), COLORREF(clLime));
  EXPECT_EQ(TTestDriver::Pixel(window, {130, 0}), COLORREF(clLime));  // no raised edge
}
