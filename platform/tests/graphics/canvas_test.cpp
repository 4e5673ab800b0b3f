/*
 * Draws through TCanvas on the DC of a test surface and checks both the pixels and the state left
 * in that DC. Pens, brushes and fonts are changed on the canvas's own objects, and the tests look
 * at how those settings reach the DC when the canvas draws, measures text or hands out its handle.
 * Results are read from the surface or with plain GDI calls, not only through the canvas. Where
 * the state after the canvas matters, an inner block ends its life before the checks.
 */
#include <gtest/gtest.h>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/draw_text.h"
#include "platform/graphics/gdi_regions.h"
#include "platform/tests/graphics/graphics_test_support.h"

namespace {

// Declare it after its surface: locals are destroyed in reverse order, so the canvas goes while
// the DC it has to restore still exists.
struct CanvasOn {
  explicit CanvasOn(TestSurface& s) { canvas.SetHandle(s.DC); }
  TCanvas canvas;
};

TEST(Canvas, NotXorPenModeDrawnTwiceErases) {
  TestSurface s(20, 20);
  // A different red in each column gives the outline varied pixels to invert and restore.
  for (int32_t x = 0; x < 20; ++x) SetPixel(s.DC, x, 7, RGB(uint8_t(x * 10), 50, 200));
  std::string before = s.RowMask(7, RGB(0, 50, 200));
  {
    CanvasOn c(s);
    // This mode stores the complement of pen XOR destination. Applying it twice with the same pen
    // cancels out, whatever the pen colour.
    c.canvas.Pen()->SetMode(pmNotXor);
    c.canvas.Brush()->SetStyle(bsClear);
    c.canvas.Rectangle(3, 3, 15, 12);
    // Column 3 is the left edge of the rectangle, so row 7 is crossed there.
    EXPECT_NE(s.At(3, 7), RGB(30, 50, 200));
    EXPECT_EQ(s.At(5, 5), kWhite);  // the clear brush leaves the inside alone
    c.canvas.Rectangle(3, 3, 15, 12);
  }
  EXPECT_EQ(s.At(3, 7), RGB(30, 50, 200));
  EXPECT_EQ(s.At(3, 3), kWhite);
  EXPECT_EQ(s.RowMask(7, RGB(0, 50, 200)), before);
}

TEST(Canvas, ChangingPenAndBrushTakesEffectAndFreesHandles) {
  TestSurface s(10, 4);
  {
    CanvasOn c(s);
    c.canvas.Pen()->SetColor(clRed);
    c.canvas.MoveTo(0, 0);
    // LineTo leaves out its end point: this line paints x 0 to 9 and moves to x = 10. The blue
    // line back stops short of x = 0, so that pixel stays red.
    c.canvas.LineTo(10, 0);
    c.canvas.Pen()->SetColor(clBlue);
    c.canvas.LineTo(0, 0);  // from the current position back
    c.canvas.Brush()->SetColor(clBtnFace);
    c.canvas.FillRect({0, 2, 10, 4});
  }
  EXPECT_EQ(s.At(0, 0), kRed);
  EXPECT_EQ(s.RowMask(0, kBlue), ".#########");
  EXPECT_EQ(s.At(5, 3), GetSysColor(COLOR_BTNFACE));
  // The canvas put the DC's own objects back.
  EXPECT_EQ(GetCurrentObject(s.DC, GdiKind::Pen), GetStockObject(BLACK_PEN));
  EXPECT_EQ(GetCurrentObject(s.DC, GdiKind::Brush), GetStockObject(WHITE_BRUSH));
}

TEST(Canvas, PixelsResolveSystemColours) {
  TestSurface s(4, 4);
  CanvasOn c(s);
  // A system colour is a code and not an RGB value. The canvas writes the RGB it stands for, which
  // is also what reading the pixel returns.
  c.canvas.SetPixels(1, 1, clHighlight);
  EXPECT_EQ(c.canvas.Pixels(1, 1), TColor(GetSysColor(COLOR_HIGHLIGHT)));
  EXPECT_EQ(c.canvas.Pixels(0, 0), clWhite);
  // The position is outside the 4 x 4 surface, and -1 reports that there is no pixel.
  EXPECT_EQ(c.canvas.Pixels(9, 9), TColor(-1));
}

TEST(Canvas, EventsLockAndClipRect) {
  TestSurface s(8, 8);
  CanvasOn c(s);
  int changing = 0, changed = 0;
  // Each drawing call raises both events once, so two shapes give two of each.
  c.canvas.OnChanging = [&](TObject*) { ++changing; };
  c.canvas.OnChange = [&](TObject*) { ++changed; };
  c.canvas.Rectangle(0, 0, 4, 4);
  c.canvas.Ellipse({0, 0, 8, 8});
  EXPECT_EQ(changing, 2);
  EXPECT_EQ(changed, 2);
  c.canvas.Lock();
  c.canvas.Lock();
  EXPECT_EQ(c.canvas.LockCount(), 2);
  c.canvas.Unlock();
  c.canvas.Unlock();
  // One Unlock more than there were Locks leaves the count at zero and does not make it negative.
  c.canvas.Unlock();
  EXPECT_EQ(c.canvas.LockCount(), 0);
  // The clip is set on the DC behind the canvas's back, and ClipRect must still report it.
  IntersectClipRect(s.DC, 2, 1, 6, 5);
  EXPECT_EQ(c.canvas.ClipRect(), (TRect{2, 1, 6, 5}));
}

TEST(Canvas, CopyRectUsesCopyMode) {
  TestSurface src(4, 4, kRed), dst(8, 8);
  CanvasOn from(src), to(dst);
  to.canvas.CopyRect({0, 0, 8, 8}, &from.canvas, {0, 0, 4, 4});
  EXPECT_EQ(dst.Count(kRed), 64);
  to.canvas.SetCopyMode(cmDstInvert);
  // This mode ignores the source and inverts the destination: red (255, 0, 0) turns into (0, 255,
  // 255).
  to.canvas.CopyRect({0, 0, 2, 2}, &from.canvas, {0, 0, 4, 4});
  EXPECT_EQ(dst.At(1, 1), RGB(0, 255, 255));
}

TEST(Canvas, PenHandleReplacementAndAlternateStyle) {
  TPen pen;
  // The pen reads its colour and style back from the handle it is given.
  pen.SetHandle(CreatePen(PS_DASH, 1, RGB(1, 2, 3)));
  EXPECT_EQ(pen.Color(), TColor(RGB(1, 2, 3)));
  EXPECT_EQ(pen.Style(), psDash);
  TestSurface s(8, 1);
  CanvasOn c(s);
  // Every other pixel is drawn, beginning with the first one.
  c.canvas.Pen()->SetStyle(psAlternate);
  c.canvas.MoveTo(0, 0);
  c.canvas.LineTo(8, 0);
  EXPECT_EQ(s.RowMask(0, kBlack), "#.#.#.#.");
}

TEST(Canvas, FloodFillStyles) {
  TestSurface s(10, 10);
  CanvasOn c(s);
  c.canvas.Brush()->SetStyle(bsClear);
  // The outline runs from 1 to 8 on both axes, leaving 6 x 6 = 36 pixels inside.
  c.canvas.Rectangle(1, 1, 9, 9);
  // Writing a colour also turns the clear brush solid, which the fill needs.
  c.canvas.Brush()->SetColor(clLime);
  // fsBorder spreads until it meets the given colour, while fsSurface below spreads only over
  // pixels that have it.
  c.canvas.FloodFill(4, 4, clBlack, fsBorder);
  EXPECT_EQ(s.Count(RGB(0, 255, 0)), 36);
  c.canvas.Brush()->SetColor(clRed);
  c.canvas.FloodFill(4, 4, clLime, fsSurface);
  EXPECT_EQ(s.Count(kRed), 36);
}

TEST(Canvas, AColourWrittenToAClearBrushMakesItSolidAlsoWhenTheBrushHasThatColour) {
  const struct {
    TColor Written;
    COLORREF Filled;
  } cases[] = {{clRed, kRed}, {clLime, RGB(0, 255, 0)}};
  for (const auto& c : cases) {
    TestSurface s(6, 6);
    CanvasOn on(s);
    // The first case writes the same red again. A setter that returned early on an unchanged
    // colour would leave the brush clear.
    on.canvas.Brush()->SetColor(clRed);
    on.canvas.Brush()->SetStyle(bsClear);
    on.canvas.Brush()->SetColor(c.Written);
    EXPECT_EQ(on.canvas.Brush()->Style(), bsSolid);
    on.canvas.FillRect({0, 0, 6, 6});
    EXPECT_EQ(s.At(3, 3), c.Filled);
  }
}

TEST(Canvas, RealizedHandleDrawsTextInTheCanvasFontOverTheBrush) {
  TestSurface s(60, 20);
  CanvasOn c(s);
  c.canvas.Font()->SetColor(clRed);
  c.canvas.Brush()->SetColor(clBlue);
  TRect r{0, 0, 60, 20};
  DrawText(c.canvas.RealizedHandle(), u"W", &r, DT_SINGLELINE);
  EXPECT_GT(s.Count(kRed), 0);
  EXPECT_GT(s.Count(kBlue), 0);  // an opaque background in the brush colour
  const int32_t blue = s.Count(kBlue);
  c.canvas.Brush()->SetStyle(bsClear);
  // The second letter starts further right, because red strokes over the first letter's background
  // would lower the blue count.
  r = {30, 0, 60, 20};
  DrawText(c.canvas.RealizedHandle(), u"W", &r, DT_SINGLELINE);
  EXPECT_EQ(s.Count(kBlue), blue);  // transparent under a clear brush
  // Without a DC there is nothing to select into, and the result is null.
  TCanvas unattached;
  EXPECT_EQ(unattached.RealizedHandle(), nullptr);
}

// KeyRow marks the pixels that have the colour KeyBecomes. Under the clear brush that is white, so
// the untouched margins at x = 0 and x = 9 show '#' as well.
struct BrushCopyCase {
  TBrushStyle Style;
  std::string KeyRow;    // dest row 0: '#' where the key pixels went
  COLORREF KeyBecomes;  // what the key pixels show
};

class CanvasBrushCopy : public testing::TestWithParam<BrushCopyCase> {};

// A 4 x 1 bitmap red, blue, red, blue with red as the key, doubled into an
// 8 x 2 destination.
TEST_P(CanvasBrushCopy, KeyPixelsTakeTheBrushOrStayUnderAClearOne) {
  TBitmap bitmap(4, 1);
  for (int32_t x = 0; x < 4; ++x) bitmap.Canvas()->SetPixels(x, 0, x % 2 ? clBlue : clRed);
  TestSurface s(10, 3);
  CanvasOn c(s);
  c.canvas.Brush()->SetColor(clLime);
  // The style comes after the colour, since writing a colour would make a clear brush solid again.
  c.canvas.Brush()->SetStyle(GetParam().Style);
  // Each source pixel becomes two wide from x = 1: the keys land on 1 to 2 and 5 to 6, the blue
  // ones on 3 to 4 and 7 to 8.
  c.canvas.BrushCopy({1, 0, 9, 2}, &bitmap, {0, 0, 4, 1}, clRed);
  for (int32_t y = 0; y < 2; ++y) {
    EXPECT_EQ(s.RowMask(y, GetParam().KeyBecomes), GetParam().KeyRow) << y;
    EXPECT_EQ(s.RowMask(y, kBlue), "...##..##.") << y;
  }
  EXPECT_EQ(s.Count(kRed), 0);
  EXPECT_EQ(s.RowMask(2, kWhite), "##########");
}

INSTANTIATE_TEST_SUITE_P(Brushes, CanvasBrushCopy,
                         testing::Values(BrushCopyCase{bsSolid, ".##..##...", RGB(0, 255, 0)},
                                         BrushCopyCase{bsClear, "###..##..#", kWhite}));

TEST(Canvas, BrushCopyKeysOnTheRgbOfASystemColour) {
  TBitmap bitmap(2, 1);
  // The bitmap stores the RGB of the system colour, so the key must be resolved the same way
  // before the two can match.
  bitmap.Canvas()->SetPixels(0, 0, clBtnFace);
  bitmap.Canvas()->SetPixels(1, 0, clBlack);
  TestSurface s(2, 1);
  CanvasOn c(s);
  c.canvas.Brush()->SetColor(clRed);
  c.canvas.BrushCopy({0, 0, 2, 1}, &bitmap, {0, 0, 2, 1}, clBtnFace);
  EXPECT_EQ(s.At(0, 0), kRed);
  EXPECT_EQ(s.At(1, 0), kBlack);
  c.canvas.BrushCopy({0, 0, 2, 1}, nullptr, {0, 0, 2, 1}, clBtnFace);  // nothing to copy
  EXPECT_EQ(s.At(0, 0), kRed);
}

}  // namespace

namespace {

TEST(Canvas, PenAndBrushHandleKeepsTheBackgroundSettings) {
  TestSurface s(16, 16);
  CanvasOn c(s);
  c.canvas.Brush()->SetColor(clRed);
  c.canvas.Brush()->SetStyle(bsHorizontal);
  SetBkMode(s.DC, TRANSPARENT);
  // Pen and brush are selected but the background mode stays the caller's, whereas RealizedHandle
  // sets the text background from the brush.
  HDC dc = c.canvas.PenAndBrushHandle();
  ASSERT_EQ(dc, s.DC);
  EXPECT_EQ(GetBkMode(dc), TRANSPARENT);
  EXPECT_EQ(GetCurrentObject(dc, GdiKind::Brush), c.canvas.Brush()->Handle());
  // The hatch's gaps stay as they were under a transparent background.
  const TRect all{0, 0, 16, 16};
  FillRect(dc, &all, c.canvas.Brush()->Handle());
  int32_t red = 0, white = 0;
  // A column crosses the horizontal hatch lines, so it holds both colours. A sum of 16 rules out a
  // third one.
  for (int32_t y = 0; y < 16; ++y) red += s.At(5, y) == RGB(255, 0, 0), white += s.At(5, y) == kWhite;
  EXPECT_GT(red, 0);
  EXPECT_EQ(red + white, 16);
  EXPECT_GT(white, 0);
}

// Measuring text selects the font only: the background a caller set for
// text it draws on the handle itself stays.
TEST(Canvas, TextExtentKeepsTheBackgroundSettings) {
  TestSurface s(16, 16);
  CanvasOn c(s);
  c.canvas.Brush()->SetColor(clRed);
  c.canvas.Brush()->SetStyle(bsSolid);
  SetBkMode(s.DC, TRANSPARENT);
  // Blue differs from the red brush, so a background taken over from the brush would show.
  SetBkColor(s.DC, RGB(0, 0, 255));
  const TSize size = c.canvas.TextExtent(u"Wj");
  EXPECT_GT(size.cx, 0);
  EXPECT_EQ(size.cy, c.canvas.TextHeight(u"Wj"));
  EXPECT_EQ(GetBkMode(s.DC), TRANSPARENT);
  EXPECT_EQ(GetBkColor(s.DC), RGB(0, 0, 255));
  EXPECT_EQ(GetCurrentObject(s.DC, GdiKind::Font), c.canvas.Font()->Handle());
}

TEST(Canvas, BrushBitmapPaintsItsPattern) {
  TBitmap pattern(2, 2);
  pattern.Canvas()->SetPixels(0, 0, clBlue);
  pattern.Canvas()->SetPixels(1, 1, clBlue);
  TestSurface s(8, 8);
  CanvasOn c(s);
  c.canvas.Brush()->SetBitmap(&pattern);
  c.canvas.FillRect({0, 0, 8, 8});
  // The 2 x 2 pattern repeats from the origin: (2, 2) falls on pattern pixel (0, 0), which is
  // blue, and (3, 2) on (1, 0), which is white.
  EXPECT_EQ(s.At(2, 2), RGB(0, 0, 255));
  EXPECT_EQ(s.At(3, 2), kWhite);
  // Taking the bitmap away lets the brush paint with a plain colour again.
  c.canvas.Brush()->SetBitmap(nullptr);
  c.canvas.Brush()->SetColor(clRed);
  c.canvas.FillRect({0, 0, 8, 8});
  EXPECT_EQ(s.At(3, 2), RGB(255, 0, 0));
}

}  // namespace
