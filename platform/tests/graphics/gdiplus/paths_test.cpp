/*
 * Builds paths and regions and checks what they hold. The path tests share a fixture that supplies
 * one empty path per test and reads its points, type bytes and bounds back after the add calls.
 * The region tests combine rectangles and paths step by step, then probe single points, bounds and
 * painted pixels. Combining changes the first region in place, so the order of the steps decides
 * the result.
 */
#include "platform/tests/graphics/gdiplus/gdiplus_test_support.h"

namespace {

// The path lives inside the base fixture's set-up: it is created after the base SetUp and deleted
// before the base TearDown. If creation fails, the assertion keeps the test body from running.
class GpPaths : public GdiplusTest {
 protected:
  void SetUp() override {
    GdiplusTest::SetUp();
    ASSERT_EQ(GdipCreatePath(FillModeAlternate, &Path), Ok);
  }
  void TearDown() override {
    GdipDeletePath(Path);
    GdiplusTest::TearDown();
  }
  std::vector<uint8_t> Types() {
    INT count = 0;
    GdipGetPointCount(Path, &count);
    // At least one element is allocated so that an empty path still passes a real buffer. The
    // resize below then cuts the result to the true count, which may be 0.
    std::vector<uint8_t> types(size_t(std::max(count, 1)));
    GdipGetPathTypes(Path, types.data(), count);
    types.resize(size_t(count));
    return types;
  }
  // Returns the stored points, so for curves the Bézier control points are included and not just
  // the points on the curve.
  std::vector<GpPointF> Points() {
    INT count = 0;
    GdipGetPointCount(Path, &count);
    std::vector<GpPointF> points(size_t(std::max(count, 1)));
    GdipGetPathPoints(Path, points.data(), count);
    points.resize(size_t(count));
    return points;
  }
  GpRectF Bounds() {
    GpRectF bounds;
    // With neither a matrix nor a pen, the bounds are those of the bare outline in path
    // coordinates, without any line width.
    GdipGetPathWorldBounds(Path, &bounds, nullptr, nullptr);
    return bounds;
  }
  GpPath* Path = nullptr;
};

TEST_F(GpPaths, LinesJoinTheFigureAndClosedShapesStartTheirOwn) {
  GdipAddPathLine(Path, 0, 0, 10, 0);
  GdipAddPathLine(Path, 10, 5, 20, 5);  // joined to the line before
  GdipAddPathRectangle(Path, 0, 0, 5, 5);
  GdipAddPathLine(Path, 1, 1, 2, 2);  // after a closed figure: a new one
  // The second line starts at (10, 5), not at the current end (10, 0), so a connecting line is
  // stored and the first figure has four points. The rectangle adds four, the last carrying the
  // close flag, and the final line two: ten in all.
  const std::vector<uint8_t> expected = {PathPointTypeStart, PathPointTypeLine, PathPointTypeLine, PathPointTypeLine,
                                         PathPointTypeStart, PathPointTypeLine, PathPointTypeLine,
                                         PathPointTypeLine | PathPointTypeCloseSubpath, PathPointTypeStart,
                                         PathPointTypeLine};
  EXPECT_EQ(Types(), expected);
  GdipResetPath(Path);
  // Starting at -1 shows that the call really wrote the 0.
  INT count = -1;
  GdipGetPointCount(Path, &count);
  EXPECT_EQ(count, 0);
}

TEST_F(GpPaths, ArcsRunClockwiseFromTheXAxisOnTheEllipse) {
  // The box has its centre at (20, 10) and radii 20 and 10, so 0 degrees is (40, 10) and 90
  // degrees is (20, 20). A quarter turn fits in one Bézier, hence four points.
  GdipAddPathArc(Path, 0, 0, 40, 20, 0, 90);
  std::vector<GpPointF> points = Points();
  ASSERT_EQ(points.size(), 4u);
  EXPECT_NEAR(points.front().X, 40, 1e-4);
  EXPECT_NEAR(points.front().Y, 10, 1e-4);
  EXPECT_NEAR(points.back().X, 20, 1e-4);  // 90 degrees: straight down
  EXPECT_NEAR(points.back().Y, 20, 1e-4);
  // 45 degrees lies on the ray at 45 degrees, not at the parameter 45.
  GdipResetPath(Path);
  // The box is centred on the origin, so the ray at 45 degrees means x = y, about (8.94, 8.94).
  // Taking 45 as the ellipse parameter would give about (14.14, 7.07).
  GdipAddPathArc(Path, -20, -10, 40, 20, 45, 1);
  GpPointF start = Points().front();
  EXPECT_NEAR(start.X, start.Y, 1e-3);
}

TEST_F(GpPaths, EllipsePieAndPolygonBounds) {
  GdipAddPathEllipse(Path, 5, 6, 30, 10);
  GpRectF b = Bounds();
  EXPECT_NEAR(b.X, 5, 0.05);
  EXPECT_NEAR(b.Y, 6, 0.05);
  EXPECT_NEAR(b.Width, 30, 0.05);
  EXPECT_NEAR(b.Height, 10, 0.05);
  GdipResetPath(Path);
  // The pie's tip is the centre (10, 10), so its bounds run from 10 to 20 on both axes.
  GdipAddPathPie(Path, 0, 0, 20, 20, 0, 90);  // the lower-right quarter
  b = Bounds();
  EXPECT_NEAR(b.X, 10, 0.05);
  EXPECT_NEAR(b.Y, 10, 0.05);
  EXPECT_NEAR(b.Width, 10, 0.05);
  GdipResetPath(Path);
  const GpPoint triangle[] = {{0, 0}, {8, 2}, {3, 9}};
  GdipAddPathPolygonI(Path, triangle, 3);
  EXPECT_EQ(Types().back(), PathPointTypeLine | PathPointTypeCloseSubpath);
  // Two points enclose no area, so a polygon needs at least three.
  EXPECT_EQ(GdipAddPathPolygonI(Path, triangle, 2), InvalidParameter);
}

TEST_F(GpPaths, CurvesPassThroughTheirPointsWithTheTensionShapingThem) {
  const GpPoint points[] = {{0, 0}, {10, 10}, {20, 0}};
  ASSERT_EQ(GdipAddPathCurve2I(Path, points, 3, 0.5f), Ok);
  std::vector<GpPointF> loose = Points();
  // One start point plus three for each Bézier makes 7, and the given points sit at indexes 0, 3
  // and 6.
  ASSERT_EQ(loose.size(), 7u);  // two Béziers
  EXPECT_EQ(loose[3].X, 10);
  EXPECT_EQ(loose[3].Y, 10);
  GdipResetPath(Path);
  GdipAddPathCurve2I(Path, points, 3, 0);
  std::vector<GpPointF> straight = Points();
  // Without tension the control points sit on the points: straight segments.
  EXPECT_EQ(straight[1].X, 0);
  EXPECT_EQ(straight[2].X, 10);
  // With tension t the control points lie t / 3 of the neighbours' distance along the tangent.
  EXPECT_NEAR(loose[1].X, 10 / 6.0, 1e-4);
  // An end point has one neighbour: 0.5 / 3 * (10 - 0) = 1.667 on both axes.
  EXPECT_NEAR(loose[1].Y, 10 / 6.0, 1e-4);
  // The middle point's tangent follows its two neighbours, (20, 0) apart: 0.5 / 3 * 20 = 3.333
  // back from x = 10, with y unchanged.
  EXPECT_NEAR(loose[2].X, 10 - 20 / 6.0, 1e-4);
  EXPECT_NEAR(loose[2].Y, 10, 1e-4);
  EXPECT_EQ(GdipAddPathCurve2I(Path, points, 1, 0.5f), InvalidParameter);
}

TEST_F(GpPaths, BeziersAddedPathsTransformAndCloneKeepTheirPoints) {
  ASSERT_EQ(GdipAddPathBezier(Path, 0, 0, 1, 2, 3, 4, 5, 6), Ok);
  EXPECT_EQ(Types(), (std::vector<uint8_t>{0, 3, 3, 3}));
  GpPath* other = nullptr;
  GdipClonePath(Path, &other);
  // Connecting turns the added path's start type 0 into a line type 1, so its points continue the
  // open figure instead of beginning a new one.
  GdipAddPathPath(Path, other, TRUE);
  EXPECT_EQ(Types(), (std::vector<uint8_t>{0, 3, 3, 3, 1, 3, 3, 3}));
  GpMatrix* m = nullptr;
  GdipCreateMatrix2(1, 0, 0, 1, 100, 0, &m);
  // Only the clone moves: its last x goes from 5 to 105.
  GdipTransformPath(other, m);
  GpPointF moved[4];
  // A buffer for one point cannot take the four stored, and the call reports that instead of
  // returning a part.
  EXPECT_EQ(GdipGetPathPoints(other, moved, 1), InsufficientBuffer);
  ASSERT_EQ(GdipGetPathPoints(other, moved, 4), Ok);
  EXPECT_EQ(moved[3].X, 105);
  GdipDeleteMatrix(m);
  GdipDeletePath(other);
  GdipClosePathFigures(Path);
  // Closing sets the flag on the existing Bézier end point and keeps its type.
  EXPECT_EQ(Types().back(), PathPointTypeBezier | PathPointTypeCloseSubpath);
}

using GpRegions = GraphicsTest;

TEST_F(GpRegions, CombinedRegionsClipAndFill) {
  GpRectF rect{0, 0, 20, 20};
  GpRegion* region = nullptr;
  ASSERT_EQ(GdipCreateRegionRect(&rect, &region), Ok);
  GpPath* hole = nullptr;
  GdipCreatePath(FillModeAlternate, &hole);
  GdipAddPathRectangle(hole, 5, 5, 10, 10);
  // The 20 by 20 square loses its 10 by 10 middle, so (2, 2) stays visible and (10, 10) does not.
  ASSERT_EQ(GdipCombineRegionPath(region, hole, CombineModeExclude), Ok);
  GpRegion* extra = nullptr;
  GpRect right{30, 0, 5, 5};
  GdipCreateRegionRectI(&right, &extra);
  ASSERT_EQ(GdipCombineRegionRegion(region, extra, CombineModeUnion), Ok);
  BOOL visible = FALSE;
  GdipIsVisibleRegionPoint(region, 2, 2, nullptr, &visible);
  EXPECT_TRUE(visible);
  GdipIsVisibleRegionPoint(region, 10, 10, nullptr, &visible);
  EXPECT_FALSE(visible);
  GdipIsVisibleRegionPoint(region, 32, 2, nullptr, &visible);
  EXPECT_TRUE(visible);
  GpRectF bounds;
  GdipGetRegionBounds(region, nullptr, &bounds);
  EXPECT_EQ(bounds.X, 0);
  // Bounds span the gap between the parts: the separate square ends at 30 + 5 = 35.
  EXPECT_EQ(bounds.Width, 35);
  EXPECT_EQ(bounds.Height, 20);

  GpSolidFill* brush = SolidBrush(0xFFFF0000);
  ASSERT_EQ(GdipFillRegion(Graphics, brush, region), Ok);
  EXPECT_EQ(Surface.Count(kRed), 400 - 100 + 25);
  // The surface is wiped so that the second count measures only the clipped fill. Filling the
  // region and filling through it as a clip must paint the same 325 pixels.
  GdipGraphicsClear(Graphics, 0xFFFFFFFF);
  GdipSetClipRegion(Graphics, region, CombineModeReplace);
  GdipFillRectangle(Graphics, brush, 0, 0, 40, 40);
  EXPECT_EQ(Surface.Count(kRed), 400 - 100 + 25);
  GdipDeleteBrush(brush);
  GdipDeletePath(hole);
  GdipDeleteRegion(extra);
  GdipDeleteRegion(region);
}

TEST_F(GpRegions, InfiniteEmptyXorAndComplement) {
  GpRegion* region = nullptr;
  GdipCreateRegion(&region);
  BOOL flag = FALSE;
  GdipIsInfiniteRegion(region, nullptr, &flag);
  EXPECT_TRUE(flag);
  GpRectF a{0, 0, 10, 10}, b{5, 0, 10, 10};
  // A new region is infinite, and a union with it would stay infinite, so it is emptied before the
  // rectangles go in.
  GdipSetEmpty(region);
  GdipIsEmptyRegion(region, nullptr, &flag);
  EXPECT_TRUE(flag);
  GdipCombineRegionRect(region, &a, CombineModeUnion);
  // The overlap from x 5 to 10 drops out, leaving 0 to 5 and 10 to 15.
  GdipCombineRegionRect(region, &b, CombineModeXor);
  GdipIsVisibleRegionPoint(region, 7, 5, nullptr, &flag);
  EXPECT_FALSE(flag);
  GdipIsVisibleRegionPoint(region, 12, 5, nullptr, &flag);
  EXPECT_TRUE(flag);
  GpRectF c{0, 0, 20, 10};
  // What remains is x 5 to 10 and 15 to 20, the reverse of the state before within c.
  GdipCombineRegionRect(region, &c, CombineModeComplement);  // c without the region
  GdipIsVisibleRegionPoint(region, 7, 5, nullptr, &flag);
  EXPECT_TRUE(flag);
  GdipIsVisibleRegionPoint(region, 2, 5, nullptr, &flag);
  EXPECT_FALSE(flag);
  EXPECT_EQ(GdipCombineRegionRect(region, &c, CombineMode(9)), InvalidParameter);
  GdipDeleteRegion(region);
}

}  // namespace
