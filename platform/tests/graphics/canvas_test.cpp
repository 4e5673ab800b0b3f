#include <gtest/gtest.h>

#include "platform/graphics/canvas.h"
#include "platform/graphics/gdi_regions.h"
#include "platform/tests/graphics/graphics_test_support.h"

namespace {

struct CanvasOn {
  explicit CanvasOn(TestSurface& s) { canvas.SetHandle(s.DC); }
  TCanvas canvas;
};

TEST(Canvas, NotXorPenModeDrawnTwiceErases) {
  TestSurface s(20, 20);
  for (int32_t x = 0; x < 20; ++x) SetPixel(s.DC, x, 7, RGB(uint8_t(x * 10), 50, 200));
  std::string before = s.RowMask(7, RGB(0, 50, 200));
  {
    CanvasOn c(s);
    c.canvas.Pen()->SetMode(pmNotXor);
    c.canvas.Brush()->SetStyle(bsClear);
    c.canvas.Rectangle(3, 3, 15, 12);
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
  c.canvas.SetPixels(1, 1, clHighlight);
  EXPECT_EQ(c.canvas.Pixels(1, 1), TColor(GetSysColor(COLOR_HIGHLIGHT)));
  EXPECT_EQ(c.canvas.Pixels(0, 0), clWhite);
  EXPECT_EQ(c.canvas.Pixels(9, 9), TColor(-1));
}

TEST(Canvas, EventsLockAndClipRect) {
  TestSurface s(8, 8);
  CanvasOn c(s);
  int changing = 0, changed = 0;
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
  c.canvas.Unlock();
  EXPECT_EQ(c.canvas.LockCount(), 0);
  IntersectClipRect(s.DC, 2, 1, 6, 5);
  EXPECT_EQ(c.canvas.ClipRect(), (TRect{2, 1, 6, 5}));
}

TEST(Canvas, CopyRectUsesCopyMode) {
  TestSurface src(4, 4, kRed), dst(8, 8);
  CanvasOn from(src), to(dst);
  to.canvas.CopyRect({0, 0, 8, 8}, &from.canvas, {0, 0, 4, 4});
  EXPECT_EQ(dst.Count(kRed), 64);
  to.canvas.SetCopyMode(cmDstInvert);
  to.canvas.CopyRect({0, 0, 2, 2}, &from.canvas, {0, 0, 4, 4});
  EXPECT_EQ(dst.At(1, 1), RGB(0, 255, 255));
}

TEST(Canvas, PenHandleReplacementAndAlternateStyle) {
  TPen pen;
  pen.SetHandle(CreatePen(PS_DASH, 1, RGB(1, 2, 3)));
  EXPECT_EQ(pen.Color(), TColor(RGB(1, 2, 3)));
  EXPECT_EQ(pen.Style(), psDash);
  TestSurface s(8, 1);
  CanvasOn c(s);
  c.canvas.Pen()->SetStyle(psAlternate);
  c.canvas.MoveTo(0, 0);
  c.canvas.LineTo(8, 0);
  EXPECT_EQ(s.RowMask(0, kBlack), "#.#.#.#.");
}

TEST(Canvas, FloodFillStyles) {
  TestSurface s(10, 10);
  CanvasOn c(s);
  c.canvas.Brush()->SetStyle(bsClear);
  c.canvas.Rectangle(1, 1, 9, 9);
  c.canvas.Brush()->SetColor(clLime);
  c.canvas.FloodFill(4, 4, clBlack, fsBorder);
  EXPECT_EQ(s.Count(RGB(0, 255, 0)), 36);
  c.canvas.Brush()->SetColor(clRed);
  c.canvas.FloodFill(4, 4, clLime, fsSurface);
  EXPECT_EQ(s.Count(kRed), 36);
}

}  // namespace
