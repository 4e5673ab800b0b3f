#include <gtest/gtest.h>

#include "rendering/gdiplus/gdiplus_objects.h"

namespace {

enum Coverage { None, Partial, Full };

struct CornerCase {
  REAL Radius;
  INT X, Y;
  Coverage Expected;
};

Coverage CoverageAt(TGPBitmap& target, INT x, INT y) {
  ARGB color = 0;
  target.GetPixel(x, y, color);
  const int alpha = int(color >> 24);
  return alpha == 0 ? None : alpha == 255 ? Full : Partial;
}

class RoundRectFillTest : public ::testing::TestWithParam<CornerCase> {};

// A 40 x 30 rounded rectangle filled anti-aliased on a clear bitmap: the alpha
// of a pixel tells how much of it the shape covers. Pixel centres lie on whole
// coordinates, so the pixels along the edges are half covered.
TEST_P(RoundRectFillTest, CornersAreQuarterCircles) {
  TGPBitmap target(40, 30);
  TGPGraphics graphics(&target);
  graphics.SetSmoothingMode(SmoothingModeAntiAlias);
  TGPSolidBrush black(ComposeOpaqueArgb(0, 0, 0));
  FillRoundRectPath(&graphics, &black, 0, 0, 40, 30, GetParam().Radius);
  EXPECT_EQ(CoverageAt(target, GetParam().X, GetParam().Y), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(Corners, RoundRectFillTest,
                         ::testing::Values(
                             // Radius 8: the corner pixels lie outside the arcs; the arcs meet the edges.
                             CornerCase{8, 0, 0, None}, CornerCase{8, 1, 1, None}, CornerCase{8, 2, 2, Partial},
                             CornerCase{8, 4, 3, Full}, CornerCase{8, 39, 29, None}, CornerCase{8, 39, 0, None},
                             CornerCase{8, 0, 29, None}, CornerCase{8, 8, 0, Partial}, CornerCase{8, 8, 1, Full},
                             CornerCase{8, 31, 28, Full}, CornerCase{8, 0, 15, Partial}, CornerCase{8, 1, 15, Full},
                             CornerCase{8, 20, 15, Full},
                             // No radius: square corners.
                             CornerCase{0, 0, 0, Partial}, CornerCase{0, 1, 1, Full}, CornerCase{0, 38, 28, Full},
                             // A radius beyond half the height makes the ends half circles.
                             CornerCase{100, 0, 0, None}, CornerCase{100, 2, 3, None}, CornerCase{100, 20, 1, Full},
                             CornerCase{100, 20, 15, Full}, CornerCase{100, 0, 15, Partial}));

TEST(RoundRectPathTest, OutlineFollowsTheEdgeAndLeavesTheInside) {
  TGPBitmap target(40, 30);
  TGPGraphics graphics(&target);
  graphics.SetSmoothingMode(SmoothingModeAntiAlias);
  TGPPen pen(ComposeOpaqueArgb(0, 0, 0), 2);
  DrawRoundRectPath(&graphics, &pen, 1, 1, 38, 28, 8);
  // The 2-pixel pen runs from 0 to 2 along the top and left edges.
  EXPECT_EQ(CoverageAt(target, 20, 0), Partial);
  EXPECT_EQ(CoverageAt(target, 20, 1), Full);
  EXPECT_EQ(CoverageAt(target, 1, 15), Full);
  EXPECT_EQ(CoverageAt(target, 20, 15), None);
  EXPECT_EQ(CoverageAt(target, 0, 0), None);
}

TEST(RoundRectPathTest, ARectPathIsOneClosedFourSidedFigure) {
  auto path = CreateRectPath(2, 3, 10, 5);
  INT count = 0;
  ASSERT_EQ(GdipGetPointCount(path->NativePath(), &count), Ok);
  ASSERT_EQ(count, 4);
  GpPointF points[4];
  GdipGetPathPoints(path->NativePath(), points, 4);
  EXPECT_EQ(points[0].X, 2);
  EXPECT_EQ(points[0].Y, 3);
  EXPECT_EQ(points[2].X, 12);
  EXPECT_EQ(points[2].Y, 8);

  TGPBitmap target(20, 20);
  TGPGraphics graphics(&target);
  TGPSolidBrush black(ComposeOpaqueArgb(0, 0, 0));
  graphics.FillPath(&black, path.get());
  EXPECT_EQ(CoverageAt(target, 2, 3), Full);
  EXPECT_EQ(CoverageAt(target, 11, 7), Full);
  EXPECT_EQ(CoverageAt(target, 12, 7), None);
}

TEST(RoundRectPathTest, NothingIsDrawnWithoutASurfacePenOrBrush) {
  TGPBitmap target(20, 20);
  TGPGraphics graphics(&target);
  TGPPen pen(ComposeOpaqueArgb(0, 0, 0), 1);
  TGPSolidBrush brush(ComposeOpaqueArgb(0, 0, 0));
  DrawRoundRectPath(nullptr, &pen, 0, 0, 20, 20, 4);
  FillRoundRectPath(nullptr, &brush, 0, 0, 20, 20, 4);
  DrawRoundRectPath(&graphics, nullptr, 0, 0, 20, 20, 4);
  FillRoundRectPath(&graphics, nullptr, 0, 0, 20, 20, 4);
  EXPECT_EQ(CoverageAt(target, 10, 0), None);
  EXPECT_EQ(CoverageAt(target, 10, 10), None);
}

}  // namespace
