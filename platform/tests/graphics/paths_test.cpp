/*
 * Draws through device contexts onto small surfaces and checks the result pixel by pixel. The path
 * tests record figures between BeginPath and EndPath, then fill, stroke, widen or convert them,
 * and check that recording paints nothing and that calls out of order fail. The surface test lays
 * a device context over part of a cairo surface and looks at the pixels on both sides of its
 * edges. The shape tests cover rounded corners, a chord and an arc joined to the current position.
 */
#include <gtest/gtest.h>

#include "platform/graphics/gdi_blits.h"
#include "platform/graphics/gdi_paths.h"
#include "platform/graphics/gdi_regions.h"
#include "platform/tests/graphics/graphics_test_support.h"

namespace {

TEST(GdiPaths, FillStrokeAndBoth) {
  for (int which = 0; which < 3; ++which) {
    TestSurface s(12, 12);
    HBRUSH red = CreateSolidBrush(kRed);
    HGDIOBJ old = SelectObject(s.DC, red);
    BeginPath(s.DC);
    MoveToEx(s.DC, 2, 2, nullptr);
    LineTo(s.DC, 9, 2);
    LineTo(s.DC, 9, 9);
    LineTo(s.DC, 2, 9);
    // Adds the fourth side, from (2,9) back to (2,2), so the stroke has no gap on the left.
    CloseFigure(s.DC);
    EndPath(s.DC);
    EXPECT_EQ(s.Count(kWhite), 144);  // recording draws nothing
    BOOL done = which == 0 ? FillPath(s.DC) : which == 1 ? StrokePath(s.DC) : StrokeAndFillPath(s.DC);
    EXPECT_TRUE(done);
    // Red comes from the brush and black from the default pen, so a pure stroke shows no red and a
    // pure fill no black.
    EXPECT_EQ(s.Count(kRed) > 0, which != 1) << which;
    EXPECT_EQ(s.Count(kBlack) > 0, which != 0) << which;
    // Each side spans 8 pixels, and the four corners are shared: 4 * 8 - 4 = 28.
    if (which == 1) {
      EXPECT_EQ(s.Count(kBlack), 28);  // the closed square outline 2..9
    }
    EXPECT_FALSE(FillPath(s.DC));                    // the path is used up
    // The brush must be out of the device context before it can be deleted.
    SelectObject(s.DC, old);
    DeleteObject(red);
  }
}

TEST(GdiPaths, WidenPathCoversTheStroke) {
  TestSurface s(20, 20);
  HPEN pen = CreatePen(PS_SOLID, 5, kBlack);
  HGDIOBJ old = SelectObject(s.DC, pen);
  BeginPath(s.DC);
  MoveToEx(s.DC, 4, 10, nullptr);
  LineTo(s.DC, 15, 10);
  EndPath(s.DC);
  EXPECT_TRUE(WidenPath(s.DC));
  HRGN region = PathToRegion(s.DC);
  ASSERT_NE(region, nullptr);
  // A pen 5 wide centred on row 10 reaches two rows to either side, so rows 8 to 12 are inside and
  // 7 and 13 are outside.
  EXPECT_TRUE(PtInRegion(region, 10, 8));
  EXPECT_TRUE(PtInRegion(region, 10, 12));
  EXPECT_FALSE(PtInRegion(region, 10, 13));
  EXPECT_FALSE(PtInRegion(region, 10, 7));
  EXPECT_EQ(s.Count(kWhite), 400);  // widening draws nothing
  DeleteObject(region);
  SelectObject(s.DC, old);
  DeleteObject(pen);
}

TEST(GdiPaths, AbortAndMisuse) {
  TestSurface s(4, 4);
  // No path has been begun, so there is nothing to end.
  EXPECT_FALSE(EndPath(s.DC));
  BeginPath(s.DC);
  Rectangle(s.DC, 0, 0, 3, 3);
  EXPECT_FALSE(StrokePath(s.DC));  // still open
  AbortPath(s.DC);
  // The aborted path is gone, which leaves nothing to clip with.
  EXPECT_FALSE(SelectClipPath(s.DC, RGN_AND));
}

TEST(GdiSurfaceDC, DrawsIntoItsAreaOfTheSurface) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 20, 10);
  HDC dc = CreateSurfaceDC(surface, {5, 2, 15, 8});
  ASSERT_NE(dc, nullptr);
  // Larger than the area on all four sides, so the fills below depend on clipping to stay inside
  // it.
  TRect all{-5, -5, 50, 50};
  FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  EXPECT_EQ(GetDeviceCaps(dc, HORZRES), 10);
  EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSY), 96);
  SetPixel(dc, 0, 0, kRed);
  DeleteDC(dc);
  // Cairo must finish pending drawing before the pixel memory is read directly.
  cairo_surface_flush(surface);
  auto pixel = [&](int32_t x, int32_t y) {
    // The stride is in bytes, so the row offset is added to the byte pointer before the cast to
    // 32-bit pixels.
    return reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface) +
                                       y * cairo_image_surface_get_stride(surface))[x];
  };
  // The context's (0,0) is the surface's (5,2). Right and bottom are exclusive, so (14,7) is the
  // last pixel inside, and the neighbours beyond the edges keep the zero of a new surface.
  EXPECT_EQ(pixel(5, 2), 0xFFFF0000u);
  EXPECT_EQ(pixel(14, 7), 0xFFFFFFFFu);
  EXPECT_EQ(pixel(4, 2), 0u);
  EXPECT_EQ(pixel(15, 7), 0u);
  EXPECT_EQ(pixel(5, 8), 0u);
  // An area reaching past the surface's edge draws only the part inside.
  HDC partial = CreateSurfaceDC(surface, {15, -2, 25, 5});
  ASSERT_NE(partial, nullptr);
  FillRect(partial, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  // With the origin at (15,-2), the point (4,2) lands on surface pixel (19,0), while (6,2) would
  // be column 21 of a surface 20 wide and must be dropped.
  SetPixel(partial, 4, 2, kRed);
  SetPixel(partial, 6, 2, kRed);
  // Copying the area onto itself must change nothing, although part of it lies off the surface.
  BitBlt(partial, 0, 0, 10, 7, partial, 0, 0, SRCCOPY);
  DeleteDC(partial);
  cairo_surface_flush(surface);
  EXPECT_EQ(pixel(15, 0), 0xFF000000u);
  EXPECT_EQ(pixel(19, 2), 0xFF000000u);
  EXPECT_EQ(pixel(19, 0), 0xFFFF0000u);
  EXPECT_EQ(pixel(14, 2), 0xFFFFFFFFu);
  cairo_surface_destroy(surface);
}

TEST(GdiShapesMore, RoundRectCornersAndChord) {
  TestSurface s(20, 12);
  SelectObject(s.DC, GetStockObject(BLACK_BRUSH));
  RoundRect(s.DC, 0, 0, 20, 12, 8, 8);
  EXPECT_EQ(s.At(0, 0), kWhite);
  EXPECT_EQ(s.At(19, 11), kWhite);
  EXPECT_EQ(s.At(10, 0), kBlack);
  EXPECT_EQ(s.At(0, 6), kBlack);
  EXPECT_EQ(s.At(19, 6), kBlack);
  // The mask of the top row must read the same backwards, so the left and right corners are cut
  // alike.
  std::string top = s.RowMask(0, kBlack);
  EXPECT_EQ(top, std::string(top.rbegin(), top.rend()));

  TestSurface c(20, 20);
  SelectObject(c.DC, GetStockObject(BLACK_BRUSH));
  // The lower half: counter-clockwise from the ray to the left to the ray to the right.
  Chord(c.DC, 0, 0, 20, 20, 0, 10, 20, 10);
  EXPECT_EQ(c.At(10, 15), kBlack);
  EXPECT_EQ(c.At(10, 5), kWhite);
  SelectObject(s.DC, GetStockObject(WHITE_BRUSH));
  SelectObject(c.DC, GetStockObject(WHITE_BRUSH));
}

TEST(GdiShapesMore, ArcToJoinsTheCurrentPosition) {
  TestSurface s(24, 24);
  MoveToEx(s.DC, 0, 0, nullptr);
  // The box 2..22 has its centre at (12,12). The arc runs counter-clockwise from the right,
  // (22,12), to the top, (12,2), which is where the current position must end up, give or take a
  // pixel.
  ArcTo(s.DC, 2, 2, 22, 22, 22, 12, 12, 2);
  EXPECT_EQ(s.At(0, 0), kBlack);  // the joining line starts at the old position
  TPoint pos;
  GetCurrentPositionEx(s.DC, &pos);
  EXPECT_NEAR(pos.x, 12, 1);
  EXPECT_NEAR(pos.y, 2, 1);
}

}  // namespace
