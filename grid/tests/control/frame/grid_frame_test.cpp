// Painting outside the cells: the insertion lines, the control border, the
// focus frame and its window, and the appearance setters.
#include <gtest/gtest.h>

#include "grid/companions/focus_window.h"
#include "grid/control/core/grid_control.h"
#include "grid/control/frame/border_frame.h"
#include "grid/control/frame/drag_line.h"
#include "grid/control/frame/focus_frame_mask.h"
#include "grid/options/mouse_actions.h"
#include "grid/options/navigation.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/gdi_shapes.h"
#include "platform/tests/support/middle_east_scope.h"
#include "platform/tests/ui/control_test_support.h"
#include "platform/ui/windowing/input.h"
#include "platform/ui/windowing/layered_window.h"
#include "platform/ui/windowing/painting.h"
#include "platform/ui/windowing/window.h"
#include "platform/ui/windowing/window_styles.h"

namespace {

// Tests what a grid paints around and over its cells, at two levels. The drawing functions run on
// small bitmaps, where exact pixels can be expected; the windowed tests show a grid on a form and
// read its canvas, its whole window or the composed screen. The border window tests share a
// fixture set up so that a border is drawn, and several compare the frame a setter leaves with one
// painted afresh. The last tests call setters on grids without an owner and read back properties
// or a painted cell.
void Fill(TBitmap& bitmap, TColor color) {
  bitmap.Canvas()->Brush()->SetColor(color);
  bitmap.Canvas()->FillRect({0, 0, bitmap.Width(), bitmap.Height()});
}

// The line is combined with the pixels below it by exclusive or, so a second identical call
// cancels the first and no copy of the background is needed.
TEST(GridDragLine, DrawingTwiceLeavesThePixels) {
  TBitmap bitmap(20, 20);
  Fill(bitmap, 0x336699);
  // One pixel on the line differs from the rest, so the second call has to bring back two colours
  // and cannot pass by repainting one.
  bitmap.Canvas()->SetPixels(5, 3, 0x00FF00);
  DrawXorDragLine(*bitmap.Canvas(), {5, 0}, {5, 20});
  int32_t changed = 0;
  for (int32_t y = 0; y < 20; ++y) changed += bitmap.Canvas()->Pixels(5, y) != (y == 3 ? 0x00FF00 : 0x336699);
  EXPECT_GT(changed, 3);
  EXPECT_EQ(bitmap.Canvas()->Pixels(4, 7), 0x336699);
  DrawXorDragLine(*bitmap.Canvas(), {5, 0}, {5, 20});
  for (int32_t y = 0; y < 20; ++y)
    for (int32_t x = 0; x < 20; ++x)
      EXPECT_EQ(bitmap.Canvas()->Pixels(x, y), x == 5 && y == 3 ? 0x00FF00 : 0x336699) << x << "," << y;
}

TEST(GridDragLine, TheCanvasKeepsItsPen) {
  TBitmap bitmap(8, 8);
  Fill(bitmap, clWhite);
  bitmap.Canvas()->Pen()->SetColor(clRed);
  bitmap.Canvas()->Pen()->SetWidth(3);
  DrawXorDragLine(*bitmap.Canvas(), {0, 4}, {8, 4});
  EXPECT_EQ(bitmap.Canvas()->Pen()->Color(), clRed);
  EXPECT_EQ(bitmap.Canvas()->Pen()->Width(), 3);
  // A mode left changed would make the caller's next lines combine with the pixels instead of
  // covering them.
  EXPECT_EQ(bitmap.Canvas()->Pen()->Mode(), pmCopy);
}

struct BorderCase {
  const char* name;
  TGridLook look;
  TBorderStyle style;
  TColor border;
  bool flat;
  bool drawn;
};

class GridBorderFrameRule : public ::testing::TestWithParam<BorderCase> {};

TEST_P(GridBorderFrameRule, DecidesWhetherAFrameIsDrawn) {
  const BorderCase& c = GetParam();
  EXPECT_EQ(DrawsBorderFrame(c.look, c.style, c.border, c.flat), c.drawn);
}

// The first six rows differ in the look alone. The last three start from the Soft row, which is
// drawn, and change one input each: flat, no colour or no border style is enough on its own to
// suppress the frame.
INSTANTIATE_TEST_SUITE_P(Looks, GridBorderFrameRule,
                         ::testing::Values(BorderCase{"Soft", glSoft, bsSingle, clGray, false, true},
                                           BorderCase{"Office", glOffice2007, bsSingle, clGray, false, true},
                                           BorderCase{"ZUV", glZUV, bsSingle, clGray, false, true},
                                           BorderCase{"Standard", glStandard, bsSingle, clGray, false, false},
                                           BorderCase{"Classic", glClassic, bsSingle, clGray, false, false},
                                           BorderCase{"Custom", glCustom, bsSingle, clGray, false, false},
                                           BorderCase{"Flat", glSoft, bsSingle, clGray, true, false},
                                           BorderCase{"NoColour", glSoft, bsSingle, clNone, false, false},
                                           BorderCase{"NoBorder", glSoft, bsNone, clGray, false, false}),
                         [](const auto& info) { return info.param.name; });

// Ring 0 takes the parent's colour and ring 1 the border colour. On 10 by 8 pixels ring 0 ends at
// (9, 7) and ring 1 at (8, 6), while (4, 4) lies inside both and stays as it was.
TEST(GridBorderFrame, FittedCellsGetAnInnerRingAndTheParentsColourOutside) {
  TBitmap bitmap(10, 8);
  Fill(bitmap, clWhite);
  TBorderFrameLook look;
  look.Border = 0x0000AA;
  look.FitCellsInGrid = true;
  look.HasParent = true;
  look.ParentColor = 0x00BB00;
  PaintBorderFrame(*bitmap.Canvas(), 10, 8, look);
  TCanvas& c = *bitmap.Canvas();
  EXPECT_EQ(c.Pixels(0, 0), 0x00BB00);
  EXPECT_EQ(c.Pixels(9, 7), 0x00BB00);
  EXPECT_EQ(c.Pixels(1, 1), 0x0000AA);
  EXPECT_EQ(c.Pixels(8, 6), 0x0000AA);
  EXPECT_EQ(c.Pixels(1, 4), 0x0000AA);
  EXPECT_EQ(c.Pixels(4, 4), clWhite);
}

// Here the border colour goes to ring 0 itself, and only when themed; ring 1 stays untouched
// either way, unlike in the fitted case.
TEST(GridBorderFrame, WithoutFittedCellsTheThemedRingIsTheBorderColour) {
  for (bool themed : {false, true}) {
    TBitmap bitmap(10, 8);
    Fill(bitmap, clWhite);
    TBorderFrameLook look;
    look.Border = 0x0000AA;
    look.Themed = themed;
    PaintBorderFrame(*bitmap.Canvas(), 10, 8, look);
    EXPECT_EQ(bitmap.Canvas()->Pixels(0, 0), themed ? 0x0000AA : clWhite);
    EXPECT_EQ(bitmap.Canvas()->Pixels(9, 7), themed ? 0x0000AA : clWhite);
    EXPECT_EQ(bitmap.Canvas()->Pixels(1, 1), clWhite);
  }
}

TEST(GridFocusFrameMask, ARingOfTheFrameColourWithSoftEdges) {
  TGridAlphaMask mask;
  DrawFocusFrameMask(mask, 60, 30);
  // Applies to the whole mask on top of each pixel's own alpha; the blend expected in the window
  // test uses the same 230.
  EXPECT_EQ(mask.Opacity, 230);
  ASSERT_EQ(mask.Width(), 60);
  ASSERT_EQ(mask.Height(), 30);
  // A pixel takes four bytes, blue first and alpha last, hence the offset 3.
  const auto alpha = [&](int32_t x, int32_t y) { return static_cast<uint8_t*>(mask.ScanLine(y))[x * 4 + 3]; };
  EXPECT_GT(alpha(5, 15), 100);
  EXPECT_EQ(alpha(30, 15), 0);
  EXPECT_LT(alpha(0, 0), alpha(5, 15));
  // Premultiplied frame colour: blue is the strongest channel.
  const uint8_t* ring = static_cast<uint8_t*>(mask.ScanLine(15)) + 5 * 4;
  EXPECT_GT(ring[0], ring[2]);
  EXPECT_LE(ring[0], ring[3]);
}

class GridFocusFrameWindow : public ControlTest {};

TEST_F(GridFocusFrameWindow, TheFrameNeverTakesTheActivationAndBlendsOverTheForm) {
  auto* grid = Add<TRevUvarorEvur>({10, 10, 300, 200});
  ShowForm();
  // The form has to be active beforehand, or finding it active after the frame appears would prove
  // nothing.
  ASSERT_EQ(GetActiveWindow(), Form->Handle());
  const TRect cell = grid->CellRect(1, 1);
  const TPoint screen = grid->ClientToScreen({cell.Left, cell.Top});
  // The frame's window starts 4 pixels left of and above the cell, so this point, one pixel left
  // of the cell, is column 3 of the mask in row 4 plus half the cell's height.
  const TPoint ringPoint{screen.x - 1, screen.y + cell.Height() / 2};
  const TPoint inside{screen.x + cell.Width() / 2, screen.y + cell.Height() / 2};
  const COLORREF before = ComposedScreenPixel(ringPoint), insideBefore = ComposedScreenPixel(inside);

  grid->ShowFocusFrame(cell);
  Driver.RunUntilIdle();
  TGridFocusWindow* frame = grid->FocusWindow();
  ASSERT_TRUE(frame->Visible());
  EXPECT_TRUE(IsWindowVisible(frame->Handle()));
  EXPECT_EQ(GetActiveWindow(), Form->Handle());
  const LONG_PTR exStyle = GetWindowLongPtr(frame->Handle(), GWL_EXSTYLE);
  EXPECT_TRUE(exStyle & WS_EX_LAYERED);
  EXPECT_TRUE(exStyle & WS_EX_NOACTIVATE);
  EXPECT_TRUE(LayeredWindowHasPerPixelAlpha(frame->Handle()));
  // Four pixels stick out on the left; the window is 9 wider than the cell, so five remain on the
  // right.
  EXPECT_EQ(frame->Left(), screen.x - 4);
  EXPECT_EQ(frame->Width(), cell.Width() + 9);

  TGridAlphaMask mask;
  DrawFocusFrameMask(mask, cell.Width() + 9, cell.Height() + 9);
  const uint8_t* src = static_cast<uint8_t*>(mask.ScanLine(4 + cell.Height() / 2)) + 3 * 4;
  const COLORREF after = ComposedScreenPixel(ringPoint);
  // The pixel's alpha is scaled by the window's opacity: an alpha of 200 gives 200 * 230 / 255 /
  // 255, about 0.71.
  const double a = src[3] * 230.0 / 255.0 / 255.0;
  for (int32_t channel = 0; channel < 3; ++channel) {
    // A COLORREF keeps red in its lowest byte while the mask starts with blue, hence the index 2 -
    // channel for the source.
    const int32_t dst = (before >> (8 * channel)) & 0xFF;
    const int32_t s = src[2 - channel] * 230 / 255;
    // The source is premultiplied, so it is added as it is and only the background is weighted.
    // With alpha 200, a source byte of 180 becomes 162 and a background of 240 adds 70, giving
    // 232. The tolerance of 3 leaves room for rounding.
    const int32_t expected = static_cast<int32_t>(s + dst * (1.0 - a));
    EXPECT_NEAR(static_cast<int32_t>((after >> (8 * channel)) & 0xFF), expected, 3)
        << channel << " before " << std::hex << before << " alpha " << int(src[3]);
  }
  // The cell itself is cut out of the window.
  EXPECT_EQ(ComposedScreenPixel(inside), insideBefore);
}

// In a grid read right to left the frame rings the cell where the mirror
// shows it, on a form away from the screen's corner, and follows it there.
TEST_F(GridFocusFrameWindow, ARightToLeftGridsFrameRingsTheMirroredCell) {
  MiddleEastScope hebrew;
  Form->SetBounds(300, 200, 400, 300);
  auto* grid = Add<TRevUvarorEvur>({10, 10, 300, 200});
  grid->SetBiDiMode(bdRightToLeft);
  ShowForm();
  grid->SetCol(1);
  grid->SetRow(1);
  const TRect cell = grid->CellRect(1, 1);
  ASSERT_GT(cell.Left, grid->ClientWidth() / 2) << "column 1 shows on the right";
  grid->ShowFocusFrame(cell);
  Driver.RunUntilIdle();
  TGridFocusWindow* frame = grid->FocusWindow();
  const TPoint screen = grid->ClientToScreen({cell.Left, cell.Top});
  EXPECT_EQ((TPoint{frame->Left(), frame->Top()}), (TPoint{screen.x - 4, screen.y - 4}));
  // The form moves by 50 pixels each way. The cell's client rectangle stays valid, so converting
  // it again gives the new place, while the frame's size must not change.
  Form->SetBounds(250, 150, 400, 300);
  Driver.RunUntilIdle();
  grid->PlaceFocusWindow();
  const TPoint moved = grid->ClientToScreen({cell.Left, cell.Top});
  EXPECT_EQ((TPoint{frame->Left(), frame->Top()}), (TPoint{moved.x - 4, moved.y - 4}));
  EXPECT_EQ(frame->Width(), cell.Width() + 9);
  EXPECT_EQ(frame->Height(), cell.Height() + 9);
}

class GridDragLineWindow : public ControlTest {
 protected:
  // The grid's pixels along a column (Vertical) or a row.
  std::vector<TColor> LinePixels(TRevUvarorEvur& grid, int32_t at, bool vertical) {
    std::vector<TColor> pixels;
    for (int32_t i = 0; i < (vertical ? grid.Height() : grid.Width()); ++i)
      pixels.push_back(vertical ? grid.Canvas()->Pixels(at, i) : grid.Canvas()->Pixels(i, at));
    return pixels;
  }
};

TEST_F(GridDragLineWindow, TheGridsLinesShowAndEraseThemselves) {
  auto* grid = Add<TRevUvarorEvur>({10, 10, 300, 200});
  ShowForm();
  for (bool vertical : {true, false}) {
    const std::vector<TColor> before = LinePixels(*grid, 50, vertical);
    // The driver is not run between the two calls, so it is the second call and not a repaint that
    // erases the line.
    vertical ? grid->DrawVertDragLine(50) : grid->DrawHorzDragLine(50);
    EXPECT_NE(LinePixels(*grid, 50, vertical), before) << vertical;
    vertical ? grid->DrawVertDragLine(50) : grid->DrawHorzDragLine(50);
    EXPECT_EQ(LinePixels(*grid, 50, vertical), before) << vertical;
  }
}

class GridBorderFrameWindow : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    Form->SetColor(0x00BB00);
    Grid = Add<TRevUvarorEvur>({10, 10, 200, 120});
    Grid->SetLook(glSoft);
    Grid->SetBorderStyle(bsSingle);
    Grid->SetBorderColor(0x0000AA);
    ShowForm();
  }
  // A pixel of the grid's window, its frame included.
  COLORREF WindowPixel(int32_t x, int32_t y) {
    // A window device context starts at the window's corner and includes the frame, so (0, 0) is
    // the outermost ring. It has to be released for the same window.
    HDC dc = GetWindowDC(Grid->Handle());
    const COLORREF pixel = GetPixel(dc, x, y);
    ReleaseDC(Grid->Handle(), dc);
    return pixel;
  }
  // Paints the whole window white and lets it paint its frame again.
  void RepaintFrameOverWhite() {
    // White covers the frame painted earlier, so a border colour found afterwards comes from the
    // message sent at the end.
    HDC dc = GetWindowDC(Grid->Handle());
    TCanvas canvas;
    canvas.SetHandle(dc);
    canvas.Brush()->SetColor(clWhite);
    canvas.FillRect({0, 0, Grid->Width(), Grid->Height()});
    canvas.SetHandle(nullptr);
    ReleaseDC(Grid->Handle(), dc);
    // A WParam of 1 asks for the whole frame; the message is sent and not posted, so the painting
    // is done on return.
    SendMessage(Grid->Handle(), WM_NCPAINT, 1, 0);
  }
  // The two outer rings of the window's frame.
  std::vector<COLORREF> Frame() {
    const int32_t w = Grid->Width(), h = Grid->Height();
    // Rows 0 and 1 are read across the width, then columns 0 and w - 2 down the height: 2 * 200 +
    // 2 * 120 = 640 pixels at the starting size. The order is fixed, so two results compare
    // directly.
    std::vector<COLORREF> pixels;
    for (int32_t x = 0; x < w; ++x) pixels.insert(pixels.end(), {WindowPixel(x, 0), WindowPixel(x, 1)});
    for (int32_t y = 0; y < h; ++y) pixels.insert(pixels.end(), {WindowPixel(0, y), WindowPixel(w - 2, y)});
    return pixels;
  }
  TRevUvarorEvur* Grid = nullptr;
};

TEST_F(GridBorderFrameWindow, NonClientPaintingDrawsTheBorderIntoTheWindowFrame) {
  RepaintFrameOverWhite();
  const int32_t w = Grid->Width(), h = Grid->Height();
  EXPECT_EQ(WindowPixel(1, 1), 0x0000AA);
  EXPECT_EQ(WindowPixel(w - 2, h - 2), 0x0000AA);
  EXPECT_EQ(WindowPixel(w / 2, 1), 0x0000AA);
  EXPECT_EQ(WindowPixel(1, h / 2), 0x0000AA);
  EXPECT_EQ(WindowPixel(0, 0), 0x00BB00) << "the parent's colour outside";
  EXPECT_EQ(WindowPixel(w - 1, h / 2), 0x00BB00);
}

TEST_F(GridBorderFrameWindow, AFlatGridOrOneBeingUpdatedGetsNoBorder) {
  Grid->SetFlat(true);
  RepaintFrameOverWhite();
  EXPECT_NE(WindowPixel(1, 1), 0x0000AA);
  EXPECT_NE(WindowPixel(0, 0), 0x00BB00);

  Grid->SetFlat(false);
  // An open update holds the border back even from a direct paint message; EndUpdate then draws it
  // without the driver running.
  Grid->BeginUpdate();
  RepaintFrameOverWhite();
  EXPECT_NE(WindowPixel(1, 1), 0x0000AA) << "not while an update is in progress";
  Grid->EndUpdate();
  EXPECT_EQ(WindowPixel(1, 1), 0x0000AA) << "drawn when the update ends";
}

TEST_F(GridBorderFrameWindow, ANewBorderColourAndNewBoundsRedrawTheFrameAtOnce) {
  Grid->SetBorderColor(0x00AA00);
  EXPECT_EQ(WindowPixel(1, 1), 0x00AA00) << "no paint message needed";
  const int32_t h = Grid->Height();
  // The width grows from 200 to 240, so the right side of the border ring moves to column 238, one
  // inside the last.
  Grid->SetBounds(10, 10, 240, h);
  EXPECT_EQ(WindowPixel(238, h / 2), 0x00AA00) << "the right edge of the wider grid";
}

// The outer line is the parent's colour, also after the parent changes it.
TEST_F(GridBorderFrameWindow, TheOuterLineFollowsTheParentsNewColour) {
  Form->SetColor(0xCC4400);
  Driver.RunUntilIdle();
  const int32_t w = Grid->Width(), h = Grid->Height();
  for (const TPoint at : {TPoint{0, 0}, TPoint{w - 1, h / 2}, TPoint{w / 2, h - 1}})
    EXPECT_EQ(WindowPixel(at.x, at.y), 0xCC4400) << at.x << "," << at.y;
  EXPECT_EQ(WindowPixel(1, 1), 0x0000AA);
}

// Whether the grid draws its own border follows its look: a new look redraws
// the frame as a frame painted afresh shows it, in both directions.
TEST_F(GridBorderFrameWindow, ANewLookRedrawsTheFrameAtOnce) {
  // The fixture starts with Soft, so Classic takes the border away and Soft brings it back.
  for (TGridLook look : {glClassic, glSoft}) {
    Grid->SetLook(look);
    Driver.RunUntilIdle();
    const std::vector<COLORREF> kept = Frame();
    // Forces a fresh frame before returning, so the two readings differ if the setter left stale
    // pixels.
    RedrawWindow(Grid->Handle(), nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_EQ(kept, Frame()) << look;
  }
}

// A flat grid draws no border of its own: switching it either way leaves the
// frame as a frame painted afresh shows it.
TEST_F(GridBorderFrameWindow, SwitchingFlatRedrawsTheFrameAtOnce) {
  for (bool flat : {true, false}) {
    Grid->SetFlat(flat);
    Driver.RunUntilIdle();
    const std::vector<COLORREF> kept = Frame();
    RedrawWindow(Grid->Handle(), nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_EQ(kept, Frame()) << flat;
  }
}

// A border colour of none draws no border of the grid's own: the frame shows
// what a frame painted afresh shows, and a colour given again is drawn.
TEST_F(GridBorderFrameWindow, ABorderColourOfNoneRedrawsTheFrameAtOnce) {
  // None comes first because the fixture starts with a colour; the green then has to appear on a
  // frame without a border.
  for (TColor border : {clNone, TColor(0x00AA00)}) {
    Grid->SetBorderColor(border);
    Driver.RunUntilIdle();
    const std::vector<COLORREF> kept = Frame();
    RedrawWindow(Grid->Handle(), nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_EQ(kept, Frame()) << border;
  }
}

TEST(GridLookSetters, TheMixerFactorIsClamped) {
  TRevUvarorEvur grid(nullptr);
  // The first pair spells out the type for the whole list. Values outside 0 to 100 are stored as
  // the nearer limit, 150 as 100 and -5 as 0, and the limits themselves are kept.
  for (auto [given, stored] : {std::pair{150, 100}, {-5, 0}, {40, 40}, {100, 100}, {0, 0}}) {
    grid.SetSelectionColorMixerFactor(given);
    EXPECT_EQ(grid.SelectionColorMixerFactor(), stored) << given;
  }
}

TEST(GridLookSetters, ShowSelectionReachesTheBaseGridsCellFrame) {
  // Without a shown selection the current cell takes the active row's colour
  // like the rest of its row.
  TRevUvarorEvur grid(nullptr);
  grid.SetColCount(3);
  grid.SetRowCount(3);
  grid.SetActiveRowShow(true);
  grid.SetActiveRowColor(0x00C000);
  // The selection is a single cell, the one painted below, so both the selection and the active
  // row could colour it.
  grid.SetSelection(TGridRect{1, 1, 1, 1});
  for (bool shown : {false, true}) {
    grid.SetShowSelection(shown);
    EXPECT_EQ(grid.ShowSel(), shown);
    const TRect cell = grid.CellRect(1, 1);
    // The cell is painted at its own grid coordinates, so the bitmap has to reach past its right
    // and bottom edges.
    TBitmap bitmap(cell.Right + 10, cell.Bottom + 10);
    Fill(bitmap, clWhite);
    grid.PaintCell(bitmap.Canvas(), 1, 1, cell, {});
    const TColor middle = bitmap.Canvas()->Pixels((cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2);
    EXPECT_EQ(middle == 0x00C000, !shown) << shown << std::hex << " " << middle;
  }
}

TEST(GridLookSetters, SpreadSheetOnSwitchesTheBehaviourAndOffChangesNothing) {
  TRevUvarorEvur grid(nullptr);
  // Shows that these switches are off in a new grid, so finding them on later is the work of
  // switching on.
  grid.SetSpreadSheet(false);
  EXPECT_FALSE(grid.SpreadSheet());
  EXPECT_FALSE(grid.SelectionRectangle());
  EXPECT_FALSE(grid.MouseActions()->RangeSelectAndEdit());
  EXPECT_FALSE(grid.Navigation()->AllowSmartClipboard());

  grid.SetSpreadSheet(true);
  EXPECT_TRUE(grid.SelectionRectangle());
  EXPECT_TRUE(grid.SelectionResizer());
  EXPECT_TRUE(grid.Navigation()->AllowSmartClipboard());
  EXPECT_TRUE(grid.Options().Contains(goRangeSelect));
  EXPECT_TRUE(grid.Options().Contains(goEditing));
  EXPECT_TRUE(grid.MouseActions()->RangeSelectAndEdit());

  // Only the flag itself goes back; what switching on changed stays, and a caller who wants it
  // gone has to reset it separately.
  grid.SetSpreadSheet(false);
  EXPECT_FALSE(grid.SpreadSheet());
  EXPECT_TRUE(grid.SelectionRectangle());
  EXPECT_TRUE(grid.Options().Contains(goEditing));
}

}  // namespace
