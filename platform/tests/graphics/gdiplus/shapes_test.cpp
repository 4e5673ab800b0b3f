/*
 * Draws through a graphics and checks the resulting pixels as row or column masks, counts and
 * single colours. Clip, world transform and smoothing mode are state of the graphics, so each
 * drawing depends on the calls made before it. Brushes and pens take ARGB values, while the
 * surface is compared with GDI colours. Further tests mix GDI and canvas drawing with GDI+ on the
 * same device context, draw into a bitmap, and use a fixture whose device context has a scaled
 * mapping.
 */
#include <cmath>

#include "platform/graphics/gdi_regions.h"
#include "platform/tests/graphics/gdiplus/gdiplus_test_support.h"

namespace {

using GpShapes = GraphicsTest;

TEST_F(GpShapes, FilledRectangleWithoutSmoothingCoversItsPixelsExactly) {
  GpSolidFill* brush = SolidBrush(0xFFFF0000);
  ASSERT_EQ(GdipFillRectangle(Graphics, brush, 5, 3, 10, 4), Ok);
  // The far edges are exclusive: columns 5 to 14 and rows 3 to 6 are painted.
  EXPECT_EQ(Surface.RowMask(4, kRed, 0, 20), ".....##########.....");
  EXPECT_EQ(Surface.ColumnMask(5, kRed).substr(0, 10), "...####...");
  GdipDeleteBrush(brush);
}

TEST_F(GpShapes, AntialiasedRectangleBlendsTheHalfCoveredEdges) {
  GdipSetSmoothingMode(Graphics, SmoothingModeAntiAlias);
  GpSolidFill* brush = SolidBrush(0xFF000000);
  GdipFillRectangle(Graphics, brush, 5, 5, 10, 10);
  // Pixel centres sit on whole coordinates: the edge pixels 5 and 15 are half covered.
  EXPECT_EQ(Surface.At(10, 10), kBlack);
  // Half black over white gives about 128, and the tolerance of 2 leaves room for rounding. Pixel
  // 16 spans 15.5 to 16.5 and so lies wholly outside the edge at 15.
  EXPECT_NEAR(ChannelOf(Surface.At(5, 10), 0), 128, 2);
  EXPECT_NEAR(ChannelOf(Surface.At(15, 10), 0), 128, 2);
  EXPECT_EQ(Surface.At(16, 10), kWhite);
  EXPECT_EQ(Surface.At(4, 10), kWhite);
  GdipDeleteBrush(brush);
}

TEST_F(GpShapes, OnePixelOutlineRunsFromXToXPlusWidth) {
  for (SmoothingMode mode : {SmoothingModeNone, SmoothingModeAntiAlias}) {
    // Each pass starts on white, or the first mode's pixels could hide a gap left by the second.
    GdipGraphicsClear(Graphics, 0xFFFFFFFF);
    GdipSetSmoothingMode(Graphics, mode);
    GpPen* pen = SolidPen(0xFF0000FF, 1);
    // Unlike a fill, an outline includes the far edge: width 6 covers the seven columns 2 to 8,
    // and height 4 the rows 3 to 7.
    ASSERT_EQ(GdipDrawRectangle(Graphics, pen, 2, 3, 6, 4), Ok);
    EXPECT_EQ(Surface.RowMask(3, kBlue, 0, 12), "..#######...") << mode;
    EXPECT_EQ(Surface.RowMask(5, kBlue, 0, 12), "..#.....#...") << mode;
    EXPECT_EQ(Surface.RowMask(7, kBlue, 0, 12), "..#######...") << mode;
    EXPECT_EQ(Surface.RowMask(8, kBlue, 0, 12), "............") << mode;
    GdipDeletePen(pen);
  }
}
}  // namespace

namespace {

TEST_F(GpShapes, ClipByPathLimitsDrawingUntilReset) {
  GpPath* path = nullptr;
  GdipCreatePath(FillModeAlternate, &path);
  GdipAddPathEllipse(path, 10, 10, 20, 20);
  ASSERT_EQ(GdipSetClipPath(Graphics, path, CombineModeReplace), Ok);
  GpSolidFill* brush = SolidBrush(0xFFFF0000);
  GdipFillRectangle(Graphics, brush, 0, 0, 40, 40);
  EXPECT_EQ(Surface.At(20, 20), kRed);
  // The centre is (20, 20) and the radius 10, while (11, 11) is about 12.7 away.
  EXPECT_EQ(Surface.At(11, 11), kWhite);  // outside the circle, inside its box
  EXPECT_EQ(Surface.At(5, 20), kWhite);
  EXPECT_EQ(Surface.RowMask(20, kRed), "..........####################..........");

  ASSERT_EQ(GdipResetClip(Graphics), Ok);
  GdipFillRectangle(Graphics, brush, 0, 0, 40, 40);
  EXPECT_EQ(Surface.Count(kRed), 40 * 40);
  GdipDeleteBrush(brush);
  GdipDeletePath(path);
}

TEST_F(GpShapes, ClipCombinesExcludeAndIntersect) {
  GpSolidFill* brush = SolidBrush(0xFF0000FF);
  GdipSetClipRect(Graphics, 0, 0, 20, 20, CombineModeReplace);
  GdipSetClipRect(Graphics, 5, 5, 10, 10, CombineModeExclude);
  // The steps build on each other: a 20 by 20 square, minus columns and rows 5 to 14, cut to the
  // top ten rows. Row 7 therefore has a hole, and row 12 has nothing left.
  GdipSetClipRect(Graphics, 0, 0, 40, 10, CombineModeIntersect);
  GdipFillRectangle(Graphics, brush, 0, 0, 40, 40);
  EXPECT_EQ(Surface.RowMask(2, kBlue, 0, 22), "####################..");
  EXPECT_EQ(Surface.RowMask(7, kBlue, 0, 22), "#####..........#####..");
  EXPECT_EQ(Surface.RowMask(12, kBlue, 0, 22), std::string(22, '.'));
  GdipDeleteBrush(brush);
}

TEST_F(GpShapes, ClipFollowsTheWorldTransformWhenSet) {
  GdipTranslateWorldTransform(Graphics, 10, 0, MatrixOrderPrepend);
  GdipSetClipRect(Graphics, 0, 0, 5, 40, CombineModeReplace);
  // The clip was placed with the transform in force when it was set, columns 10 to 14, and
  // resetting the transform does not move it.
  GdipResetWorldTransform(Graphics);
  GpSolidFill* brush = SolidBrush(0xFF0000FF);
  GdipFillRectangle(Graphics, brush, 0, 0, 40, 40);
  EXPECT_EQ(Surface.RowMask(0, kBlue, 0, 20), "..........#####.....");
  // A new clip replaces the old one for the next drawing.
  GdipSetClipRect(Graphics, 0, 0, 2, 40, CombineModeReplace);
  GpSolidFill* red = SolidBrush(0xFFFF0000);
  GdipFillRectangle(Graphics, red, 0, 0, 40, 40);
  EXPECT_EQ(Surface.RowMask(0, kRed, 0, 20), "##..................");
  GdipDeleteBrush(red);
  GdipDeleteBrush(brush);
}

TEST_F(GpShapes, ClipNeverReachesLaterGdiDrawing) {
  GdipSetClipRect(Graphics, 0, 0, 5, 5, CombineModeReplace);
  HBRUSH red = CreateSolidBrush(kRed);
  TRect all{0, 0, 40, 40};
  // The clip belongs to the graphics and not to the DC, so a plain GDI fill still covers the whole
  // surface.
  FillRect(Surface.DC, &all, red);
  DeleteObject(red);
  EXPECT_EQ(Surface.Count(kRed), 40 * 40);
}

TEST_F(GpShapes, GdiClipRegionOnTheDCLimitsDrawing) {
  HRGN region = CreateRectRgn(10, 10, 20, 20);
  SelectClipRgn(Surface.DC, region);
  // SelectClipRgn works with a copy of the region, so the handle can go at once.
  DeleteObject(region);
  GpSolidFill* brush = SolidBrush(0xFFFF0000);
  GdipFillRectangle(Graphics, brush, 0, 0, 40, 40);
  EXPECT_EQ(Surface.Count(kRed), 100);
  EXPECT_EQ(Surface.At(10, 10), kRed);
  EXPECT_EQ(Surface.At(20, 20), kWhite);
  GdipDeleteBrush(brush);
}

TEST_F(GpShapes, GdiDrawingAfterwardsKeepsItsPixelRules) {
  GdipSetSmoothingMode(Graphics, SmoothingModeAntiAlias);
  GpSolidFill* brush = SolidBrush(0xFF00FF00);
  GdipFillEllipse(Graphics, brush, 2, 2, 30, 30);
  GdipDeleteBrush(brush);
  // The same GDI drawing on a fresh surface and after the anti-aliased one
  // gives the same pixels where it draws.
  TestSurface reference(40, 40);
  for (HDC dc : {Surface.DC, reference.DC}) {
    HPEN pen = CreatePen(PS_SOLID, 1, kBlue);
    HGDIOBJ old = SelectObject(dc, pen);
    MoveToEx(dc, 0, 35, nullptr);
    LineTo(dc, 35, 0);
    Rectangle(dc, 5, 5, 15, 12);
    // A pen must be out of the DC before it is deleted.
    SelectObject(dc, old);
    DeleteObject(pen);
  }
  for (int32_t y = 0; y < 40; ++y) EXPECT_EQ(Surface.RowMask(y, kBlue), reference.RowMask(y, kBlue)) << y;
  EXPECT_EQ(Surface.At(10, 8), kWhite);  // the GDI rectangle's white brush
}

TEST_F(GpShapes, TransformedDrawingAndRoundedRectanglePath) {
  GdipSetSmoothingMode(Graphics, SmoothingModeAntiAlias);
  GpPath* path = nullptr;
  GdipCreatePath(FillModeAlternate, &path);
  // A rounded rectangle: four corner arcs joined by the path's own lines.
  const REAL x = 5, y = 5, w = 30, h = 20, d = 10;
  // Each arc starts away from the end of the one before, which creates the straight edges: the
  // first ends at (10, 5) and the second starts at (30, 5). Closing the figure adds the left edge
  // from (5, 20) to (5, 10).
  GdipAddPathArc(path, x, y, d, d, 180, 90);
  GdipAddPathArc(path, x + w - d, y, d, d, 270, 90);
  GdipAddPathArc(path, x + w - d, y + h - d, d, d, 0, 90);
  GdipAddPathArc(path, x, y + h - d, d, d, 90, 90);
  GdipClosePathFigure(path);
  GpSolidFill* brush = SolidBrush(0xFF000000);
  ASSERT_EQ(GdipFillPath(Graphics, brush, path), Ok);
  EXPECT_EQ(Surface.At(20, 15), kBlack);
  EXPECT_EQ(Surface.At(20, 6), kBlack);   // the straight top edge
  // The corner circle has its centre at (10, 10) and radius 5, while (5, 5) is about 7.1 away.
  EXPECT_EQ(Surface.At(5, 5), kWhite);    // the rounded-off corner
  EXPECT_EQ(Surface.At(36, 15), kWhite);
  GdipDeleteBrush(brush);
  GdipDeletePath(path);
}

TEST_F(GpShapes, WorldTransformMovesAndScalesShapes) {
  GpMatrix* matrix = nullptr;
  GdipCreateMatrix2(2, 0, 0, 2, 10, 5, &matrix);
  GdipSetWorldTransform(Graphics, matrix);
  GpSolidFill* brush = SolidBrush(0xFFFF0000);
  GdipFillRectangle(Graphics, brush, 0, 0, 5, 3);
  // x 0 to 5 maps to 10 to 20, and y 0 to 3 maps to 5 to 11.
  EXPECT_EQ(Surface.RowMask(6, kRed, 0, 24), "..........##########....");
  EXPECT_EQ(Surface.ColumnMask(12, kRed).substr(0, 14), ".....######...");
  GdipDeleteBrush(brush);
  GdipDeleteMatrix(matrix);
}

TEST_F(GpShapes, DashedLineLeavesGapsOfThePattern) {
  GpPen* pen = SolidPen(0xFF000000, 1);
  ASSERT_EQ(GdipSetPenDashStyle(pen, DashStyleDash), Ok);
  GdipDrawLine(Graphics, pen, 0, 5, 16, 5);
  // Dashes of three widths, gaps of one.
  EXPECT_EQ(Surface.RowMask(5, kBlack, 0, 16), "###.###.###.###.");
  GdipDeletePen(pen);
}

TEST_F(GpShapes, CoordinatesThatAreNoNumbersAreRefused) {
  GpSolidFill* brush = SolidBrush(0xFFFF0000);
  EXPECT_EQ(GdipFillRectangle(Graphics, brush, NAN, 0, 5, 5), InvalidParameter);
  GpPen* pen = SolidPen(0xFF000000, 1);
  EXPECT_EQ(GdipDrawLine(Graphics, pen, 0, 0, INFINITY, 5), InvalidParameter);
  // Refused calls must leave the surface untouched, so all of it is still white.
  EXPECT_EQ(Surface.Count(kWhite), 40 * 40);
  GdipDeletePen(pen);
  GdipDeleteBrush(brush);
}

TEST_F(GpShapes, CoordinatesBeyondTheDeviceRangeOverflow) {
  GpSolidFill* brush = SolidBrush(0xFFFF0000);
  GpPen* pen = SolidPen(0xFF000000, 3e7f);
  EXPECT_EQ(GdipFillRectangle(Graphics, brush, -1e9f, 0, 5, 5), ValueOverflow);
  // The end points are small here; the pen width of 3e7 alone takes the outline out of range.
  EXPECT_EQ(GdipDrawLine(Graphics, pen, 0, 0, 5, 5), ValueOverflow);
  // Now the rectangle is small and the transform stretches it to a width of 1e7, so the range
  // applies to device coordinates as well.
  GdipScaleWorldTransform(Graphics, 1e7f, 1, MatrixOrderPrepend);
  EXPECT_EQ(GdipFillRectangle(Graphics, brush, 0, 0, 1, 1), ValueOverflow);
  // Without this reset the clip below would be stretched too.
  GdipResetWorldTransform(Graphics);
  // A clip reaching far away still clips what is near.
  GdipSetClipRect(Graphics, -1e7f, 0, 1e7f + 16, 40, CombineModeReplace);
  EXPECT_EQ(GdipFillRectangle(Graphics, brush, 0, 0, 40, 40), Ok);
  EXPECT_EQ(Surface.Count(kRed), 16 * 40);
  GdipDeletePen(pen);
  GdipDeleteBrush(brush);
}

TEST_F(GpShapes, CapsExtendOpenLines) {
  GpPen* pen = SolidPen(0xFF000000, 4);
  GdipSetPenEndCap(pen, LineCapSquare);
  GdipDrawLine(Graphics, pen, 10, 10, 20, 10);
  // Flat at the start (x 10), two pixels more at the end.
  EXPECT_EQ(Surface.RowMask(10, kBlack, 5, 26), ".....############....");
  GdipDeletePen(pen);
}

TEST_F(GpShapes, WideBrushFilledPenUsesTheBrush) {
  GpHatch* hatch = nullptr;
  GdipCreateHatchBrush(HatchStyleVertical, 0xFFFF0000, 0xFF0000FF, &hatch);
  GpPen* pen = nullptr;
  ASSERT_EQ(GdipCreatePen2(hatch, 8, UnitWorld, &pen), Ok);
  GdipDrawLine(Graphics, pen, 0, 20, 40, 20);
  // The hatch's foreground line falls on every eighth column, 0, 8 and 16, with the background
  // colour between. Row 20 is the middle of the 8 pixel wide line.
  EXPECT_EQ(Surface.RowMask(20, kRed, 0, 17), "#.......#.......#");
  EXPECT_EQ(Surface.At(1, 20), kBlue);
  GpPenType type;
  GdipGetPenFillType(pen, &type);
  EXPECT_EQ(type, PenTypeHatchFill);
  GdipDeletePen(pen);
  GdipDeleteBrush(hatch);
}

TEST_F(GpShapes, DeviceContextIsLentOutAndTheGraphicsWaits) {
  HDC dc = nullptr;
  ASSERT_EQ(GdipGetDC(Graphics, &dc), Ok);
  EXPECT_EQ(dc, Surface.DC);
  GpSolidFill* brush = SolidBrush(0xFFFF0000);
  // While the DC is lent out, drawing is refused. A release with the wrong handle fails as well,
  // and the matching one makes the graphics usable again.
  EXPECT_EQ(GdipFillRectangle(Graphics, brush, 0, 0, 5, 5), ObjectBusy);
  EXPECT_EQ(GdipReleaseDC(Graphics, nullptr), InvalidParameter);
  EXPECT_EQ(GdipReleaseDC(Graphics, dc), Ok);
  EXPECT_EQ(GdipFillRectangle(Graphics, brush, 0, 0, 5, 5), Ok);
  EXPECT_EQ(Surface.Count(kRed), 25);
  GdipDeleteBrush(brush);
}

TEST_F(GpShapes, ClearPaintsEverythingInsideTheClip) {
  GdipSetClipRect(Graphics, 0, 0, 10, 40, CombineModeReplace);
  ASSERT_EQ(GdipGraphicsClear(Graphics, 0xFF0000FF), Ok);
  EXPECT_EQ(Surface.Count(kBlue), 400);
}

TEST_F(GpShapes, ImageGraphicsDrawsIntoTheBitmapAndLendsADC) {
  GpBitmap* bitmap = nullptr;
  // With no pixel buffer given, GDI+ allocates the bitmap's memory itself, so the stride can be 0.
  ASSERT_EQ(GdipCreateBitmapFromScan0(10, 10, 0, PixelFormat32bppARGB, nullptr, &bitmap), Ok);
  GpGraphics* g = nullptr;
  ASSERT_EQ(GdipGetImageGraphicsContext(bitmap, &g), Ok);
  GpSolidFill* brush = SolidBrush(0x80FF0000);
  GdipFillRectangle(g, brush, 0, 0, 5, 10);
  HDC dc = nullptr;
  ASSERT_EQ(GdipGetDC(g, &dc), Ok);
  // GDI colours carry no alpha, yet this pixel must read back as opaque blue once the DC is
  // released.
  SetPixel(dc, 9, 9, kBlue);
  ASSERT_EQ(GdipReleaseDC(g, dc), Ok);
  ARGB pixel = 0;
  GdipBitmapGetPixel(bitmap, 2, 2, &pixel);
  EXPECT_NEAR(int(pixel >> 24), 0x80, 1);
  // Over a transparent background the half-transparent red keeps its full colour value, and only
  // the alpha shows the 0x80.
  EXPECT_EQ(pixel & 0xFFFFFF, 0xFF0000u);
  GdipBitmapGetPixel(bitmap, 7, 2, &pixel);
  EXPECT_EQ(pixel, 0u);
  GdipBitmapGetPixel(bitmap, 9, 9, &pixel);
  EXPECT_EQ(pixel, 0xFF0000FFu);
  GdipDeleteBrush(brush);
  // The graphics goes before the bitmap it draws into.
  GdipDeleteGraphics(g);
  GdipDisposeImage(bitmap);
}

}  // namespace

#include "platform/graphics/bitmap.h"

namespace {

using CanvasWithGraphics = GdiplusTest;

TEST_F(CanvasWithGraphics, DrawsOnAfterAntialiasedDrawingOnItsHandle) {
  TBitmap bitmap(30, 30);
  TCanvas* canvas = bitmap.Canvas();
  canvas->Brush()->SetColor(clWhite);
  canvas->FillRect({0, 0, 30, 30});
  GpGraphics* g = nullptr;
  ASSERT_EQ(GdipCreateFromHDC(canvas->Handle(), &g), Ok);
  GdipSetSmoothingMode(g, SmoothingModeAntiAlias);
  GdipSetClipRect(g, 0, 0, 15, 30, CombineModeReplace);
  GpSolidFill* brush = SolidBrush(0xFF0000FF);
  GdipFillEllipse(g, brush, 0, 0, 30, 30);
  GdipDeleteBrush(brush);
  GdipDeleteGraphics(g);
  // Grey levels on the anti-aliased rim, nothing right of the clip.
  bool partial = false;
  for (int32_t x = 0; x < 15; ++x) {
    // Row 3 is 12 above the centre (15, 15) of a circle with radius 15, so its rim crosses near x
    // = 15 - 9 = 6, inside the clip. A pixel neither white nor blue there proves blending.
    TColor c = canvas->Pixels(x, 3);
    partial |= c != clWhite && c != clBlue;
  }
  EXPECT_TRUE(partial);
  EXPECT_EQ(canvas->Pixels(20, 15), clWhite);
  // The canvas goes on with its own brush and pixel rules, unclipped.
  canvas->Brush()->SetColor(clLime);
  // The rectangle reaches past column 15, so lime at (19, 19) shows that the graphics' clip is
  // gone from the DC. Its far edge is exclusive, which leaves (20, 20) white.
  canvas->FillRect({10, 10, 20, 20});
  EXPECT_EQ(canvas->Pixels(19, 19), clLime);
  EXPECT_EQ(canvas->Pixels(20, 20), clWhite);
  EXPECT_EQ(canvas->Pixels(5, 15), clBlue);
}

}  // namespace

namespace {

TEST_F(GpShapes, ClipReadsBackInWorldUnits) {
  GdipTranslateWorldTransform(Graphics, 5, 5, MatrixOrderPrepend);
  GdipSetClipRect(Graphics, 0, 0, 10, 10, CombineModeReplace);
  GpRegion* region = nullptr;
  GdipCreateRegion(&region);
  ASSERT_EQ(GdipGetClip(Graphics, region), Ok);
  GpRectF bounds;
  GdipGetRegionBounds(region, nullptr, &bounds);
  // The clip sits at device x 5, but reading it back undoes the translation and gives 0 again.
  EXPECT_EQ(bounds.X, 0);
  EXPECT_EQ(bounds.Width, 10);
  BOOL empty = TRUE;
  GdipIsClipEmpty(Graphics, &empty);
  EXPECT_FALSE(empty);
  // This rectangle does not touch the current 10 by 10 clip, so nothing is left of it.
  GdipSetClipRect(Graphics, 50, 50, 5, 5, CombineModeIntersect);
  GdipIsClipEmpty(Graphics, &empty);
  EXPECT_TRUE(empty);
  GdipDeleteRegion(region);
}

TEST_F(GpShapes, PenKeepsItsSettings) {
  GpPen* pen = SolidPen(0xFF102030, 2.5f);
  REAL width = 0;
  GdipGetPenWidth(pen, &width);
  EXPECT_EQ(width, 2.5f);
  const REAL dashes[] = {2, 1};
  ASSERT_EQ(GdipSetPenDashArray(pen, dashes, 2), Ok);
  GpDashStyle style;
  GdipGetPenDashStyle(pen, &style);
  // Setting a dash array switches the style to custom without a separate call.
  EXPECT_EQ(style, DashStyleCustom);
  EXPECT_EQ(GdipSetPenEndCap(pen, GpLineCap(9)), InvalidParameter);
  GdipSetPenLineCap197819(pen, LineCapRound, LineCapArrowAnchor, DashCapFlat);
  GpLineCap start, end;
  GdipGetPenStartCap(pen, &start);
  GdipGetPenEndCap(pen, &end);
  EXPECT_EQ(start, LineCapRound);
  EXPECT_EQ(end, LineCapArrowAnchor);
  GpBrush* fill = nullptr;
  // The brush handed out is the caller's to delete. The cast below holds because the pen was made
  // from a solid colour.
  ASSERT_EQ(GdipGetPenBrushFill(pen, &fill), Ok);
  ARGB color = 0;
  GdipGetSolidFillColor(static_cast<GpSolidFill*>(fill), &color);
  EXPECT_EQ(color, 0xFF102030u);
  GdipDeleteBrush(fill);
  GpPen* clone = nullptr;
  GdipClonePen(pen, &clone);
  // The original goes first, so the clone's colour must come from its own copy.
  GdipDeletePen(pen);
  GdipGetPenColor(clone, &color);
  EXPECT_EQ(color, 0xFF102030u);
  GdipDeletePen(clone);
}

TEST_F(GpShapes, LineGradientsCannotClamp) {
  GpRectF rect{0, 0, 10, 10};
  GpLineGradient* brush = nullptr;
  EXPECT_EQ(GdipCreateLineBrushFromRect(&rect, 0, 0, LinearGradientModeHorizontal, WrapModeClamp, &brush),
            InvalidParameter);
  GpPointF same{1, 1};
  // Two equal points give a gradient neither direction nor length.
  EXPECT_EQ(GdipCreateLineBrush(&same, &same, 0, 0, WrapModeTile, &brush), InvalidParameter);
}

// A DC whose logical unit is two pixels, logical (0, 0) at device (4, 2): a
// graphics made over it (after the mapping is set) draws in logical units.
class GpOverScaledDC : public GdiplusTest {
 protected:
  void SetUp() override {
    GdiplusTest::SetUp();
    // The mode comes first because the fixed mapping modes ignore the extents. 10 logical units
    // over 20 pixels gives device = 2 * logical + (4, 2).
    SetMapMode(Surface.DC, MM_ANISOTROPIC);
    SetWindowExtEx(Surface.DC, 10, 10, nullptr);
    SetViewportExtEx(Surface.DC, 20, 20, nullptr);
    SetViewportOrgEx(Surface.DC, 4, 2, nullptr);
    ASSERT_EQ(GdipCreateFromHDC(Surface.DC, &Graphics), Ok);
  }
  void TearDown() override {
    // The graphics is deleted while the surface and its DC still exist.
    GdipDeleteGraphics(Graphics);
    GdiplusTest::TearDown();
  }
  TestSurface Surface{40, 40};
  GpGraphics* Graphics = nullptr;
};

TEST_F(GpOverScaledDC, ShapesClipsAndWorldPensFollowTheMapModesScaling) {
  GpSolidFill* red = SolidBrush(0xFFFF0000);
  ASSERT_EQ(GdipFillRectangle(Graphics, red, 1, 1, 5, 3), Ok);
  // x 1 to 6 maps to 6 to 16, and y 1 to 4 maps to 4 to 10.
  EXPECT_EQ(Surface.RowMask(5, kRed, 0, 20), "......##########....");
  EXPECT_EQ(Surface.ColumnMask(8, kRed).substr(0, 12), "....######..");

  // The clip is in logical units as well.
  GdipSetClipRect(Graphics, 0, 0, 3, 20, CombineModeReplace);
  GpSolidFill* blue = SolidBrush(0xFF0000FF);
  GdipFillRectangle(Graphics, blue, 0, 10, 20, 2);
  // The clip's x 0 to 3 becomes columns 4 to 9, and the fill's y 10 to 12 becomes rows 22 to 25.
  EXPECT_EQ(Surface.RowMask(23, kBlue, 0, 16), "....######......");
  // Both lines below are checked at columns outside that clip, 10 and 28.
  GdipResetClip(Graphics);

  // A pen in world units is a logical unit (two pixels) wide; one in pixels stays one pixel.
  GpPen* wide = SolidPen(0xFF000000, 1);
  // The centre lands at 2 * 15.25 + 2 = 32.5, so a two pixel line spans 31.5 to 33.5 and covers
  // rows 32 and 33. The quarter keeps its edges off the pixel centres.
  GdipDrawLine(Graphics, wide, 0, 15.25, 10, 15.25);
  EXPECT_EQ(Surface.ColumnMask(10, kBlack).substr(30, 5), "..##.");
  GpPen* thin = nullptr;
  GdipCreatePen1(0xFF000000, 1, UnitPixel, &thin);
  GdipDrawLine(Graphics, thin, 12, 0, 12, 10);
  // x 12 maps to 2 * 12 + 4 = 28, the third column of a mask that starts at 26.
  EXPECT_EQ(Surface.RowMask(10, kBlack, 26, 32), "..#...");
  GdipDeletePen(thin);
  GdipDeletePen(wide);
  GdipDeleteBrush(blue);
  GdipDeleteBrush(red);
}

}  // namespace
