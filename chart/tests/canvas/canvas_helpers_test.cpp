/*
 * Checks the geometry helpers of the chart canvas and the pixels they produce. Most tests compute
 * points for a small shape and compare them with values worked out by hand, or draw on a bitmap
 * canvas and probe single pixels. Tests of projected shapes first call PrepareOrthogonal, which
 * makes depth a plain shift and keeps the expected numbers easy to derive. Where the arguments
 * passed on matter more than pixels, a recording subclass stores the calls. The last tests cover
 * the canvas interface itself: abstract operations, groups, reference counting and triangle
 * surfaces.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "chart/canvas/view3d_options.h"
#include "chart/tests/canvas/test_canvas.h"
#include "platform/rtl/exceptions.h"

namespace {

constexpr TRect kChartRect{0, 0, 200, 100};

// Default options, 3D on: a point at depth d lands d right and d up.
void PrepareOrthogonal(TZadCanvas3D& canvas, TView3DOptions& options) {
  // InitWindow hands over the options and turns 3D on; Projection then sets up the mapping.
  // Afterwards (10, 20) at depth 5 lands on (15, 15), and depth 0 leaves a point where it is.
  canvas.InitWindow(canvas.ReferenceCanvas(), &options, clWhite, true, kChartRect);
  canvas.Projection(20, kChartRect, kChartRect);
}

// An arrow of length zero has no direction to build a head from, so the outline must be empty, and
// both the filled and the open form must cope with that.
TEST(ArrowPoints, CoincidingPointsGiveNoOutlineAndDrawNothing) {
  EXPECT_TRUE(TZadCanvas::GetArrowPoints(50, {5, 5}, {5, 5}, 10, 8).empty());
  TBitmapTestCanvas canvas(20, 20);
  canvas.Pen()->SetColor(clBlack);
  canvas.Brush()->SetColor(clBlack);
  for (bool filled : {true, false}) canvas.Arrow(filled, 50, {5, 5}, {5, 5}, 10, 8);
  for (int32_t y = 0; y < 20; ++y)
    for (int32_t x = 0; x < 20; ++x) ASSERT_EQ(canvas.At(x, y), clWhite) << x << "," << y;
}

// One arrow with its head's width and height, and the outline expected with a shaft at 50 percent
// of the head's width.
struct ArrowCase {
  TPoint from, to;
  int32_t width, height;
  TPointArray expected;
};

TEST(ArrowPoints, OutlineInOrderTailShaftHeadTip) {
  // Second case: the head starts 8 before the tip, at x = 42, and reaches 5 to each side, y 45 to
  // 55. The shaft's half width is 50 percent of 5, and 2.5 becomes 2, so it runs from y 48 to 52.
  // In the first case the height of 20 is cut to the length of 5, which puts the head's base at x
  // = 0.
  const std::vector<ArrowCase> cases = {
      // Shorter than its head: the head is as long as the arrow, its base at the tail.
      {{0, 0}, {5, 0}, 10, 20, {{0, 2}, {0, -2}, {0, -2}, {0, -5}, {5, 0}, {0, 5}, {0, 2}}},
      {{10, 50}, {50, 50}, 10, 8, {{10, 52}, {10, 48}, {42, 48}, {42, 45}, {50, 50}, {42, 55}, {42, 52}}},
      // Pointing up the screen.
      {{20, 60}, {20, 20}, 10, 8, {{22, 60}, {18, 60}, {18, 28}, {15, 28}, {20, 20}, {25, 28}, {22, 28}}},
  };
  for (const ArrowCase& c : cases)
    EXPECT_EQ(TZadCanvas::GetArrowPoints(50, c.from, c.to, c.width, c.height), c.expected)
        << c.to.x << "," << c.to.y;
}

TEST(ArrowPoints, ThreeDOutlineIsTheFlatOneProjectedAtDepth) {
  TView3DOptions options(nullptr);
  TBitmapTestCanvas canvas(10, 10);
  PrepareOrthogonal(canvas, options);
  const TPointArray flat = TZadCanvas::GetArrowPoints(50, {10, 50}, {50, 50}, 10, 8);
  // The extra last argument is the depth and selects the projecting overload; (10, 52) from the
  // flat outline becomes (20, 42).
  TPointArray projected = canvas.GetArrowPoints(50, {10, 50}, {50, 50}, 10, 8, 10);
  ASSERT_EQ(projected.size(), flat.size());
  for (size_t i = 0; i < flat.size(); ++i) EXPECT_EQ(projected[i], (TPoint{flat[i].x + 10, flat[i].y - 10}));
}

TEST(ArrowPixels, FilledArrowCoversShaftAndHeadOnly) {
  TBitmapTestCanvas canvas(40, 70);
  canvas.Pen()->SetColor(clBlack);
  canvas.Brush()->SetColor(clBlack);
  canvas.Arrow(true, 50, {20, 60}, {20, 20}, 10, 8);
  EXPECT_EQ(canvas.At(20, 40), clBlack);  // shaft
  EXPECT_EQ(canvas.At(20, 24), clBlack);  // head
  // At y 27 the head is 7/8 of its full half width of 5, about 4.4, so it reaches x 15.6, while
  // the shaft ends at 18.
  EXPECT_EQ(canvas.At(16, 27), clBlack);  // head wider than the shaft
  EXPECT_EQ(canvas.At(16, 40), clWhite);  // beside the shaft
  EXPECT_EQ(canvas.At(20, 15), clWhite);  // beyond the tip
  EXPECT_EQ(canvas.At(20, 64), clWhite);  // beyond the tail
}

TEST(ArrowPixels, OpenArrowDrawsShaftAndBarbsAtDepth) {
  TView3DOptions options(nullptr);
  TBitmapTestCanvas canvas(80, 80);
  PrepareOrthogonal(canvas, options);
  canvas.Pen()->SetColor(clRed);
  // Depth 10 shifts everything 10 right and 10 up.
  canvas.Arrow(false, {10, 50}, {50, 50}, 10, 8, 10);
  EXPECT_EQ(canvas.At(30, 40), clRed);  // shaft
  // The barbs run from the tip (60, 40) to (52, 45) and (52, 35).
  auto redInColumn = [&](int32_t x, int32_t fromY, int32_t toY) {
    // A span is scanned, both ends included, because the exact pixel of a slanted line depends on
    // rounding. At x 54 the barbs are 6/8 of the way out, at about y 43.75 and 36.25.
    for (int32_t y = fromY; y <= toY; ++y)
      if (canvas.At(x, y) == clRed) return true;
    return false;
  };
  EXPECT_TRUE(redInColumn(54, 43, 45));
  EXPECT_TRUE(redInColumn(54, 35, 37));
  EXPECT_TRUE(redInColumn(54, 40, 40));  // the shaft
  EXPECT_FALSE(redInColumn(54, 38, 39));
  EXPECT_FALSE(redInColumn(54, 41, 42));
  EXPECT_EQ(canvas.At(30, 50), clWhite);  // the unshifted shaft is not drawn
  EXPECT_EQ(canvas.At(30, 38), clWhite);  // an open arrow is not filled
}

TEST(Frame3D, WidthZeroLeavesRectAndPixels) {
  TBitmapTestCanvas canvas(12, 12);
  TRect r{0, 0, 10, 10};
  // The rectangle is passed by reference and shrinks with each ring drawn, so zero rings must hand
  // it back unchanged.
  canvas.Frame3D(r, clRed, clBlue, 0);
  EXPECT_EQ(r, (TRect{0, 0, 10, 10}));
  for (int32_t y = 0; y < 12; ++y)
    for (int32_t x = 0; x < 12; ++x) ASSERT_EQ(canvas.At(x, y), clWhite);
}

TEST(Frame3D, WidthTwoDrawsTwoRingsAndAnswersTheInside) {
  TBitmapTestCanvas canvas(12, 12);
  // The wide pen must not affect the rings, which stay one pixel each. With a width of 3 the
  // colour would spill to column 10 and row 10, which are checked as white below.
  canvas.Pen()->SetWidth(3);
  TRect r{0, 0, 10, 10};
  canvas.Frame3D(r, clRed, clBlue, 2);
  EXPECT_EQ(r, (TRect{2, 2, 8, 8}));
  struct Expect {
    int32_t x, y;
    TColor color;
  };
  // Right and bottom are exclusive, so the outer ring lies on 0 to 9 and the inner on 1 to 8. The
  // corners at top right and bottom left belong to the second colour, in both rings.
  for (const Expect& e : std::vector<Expect>{{0, 0, clRed},   {5, 0, clRed},    {0, 5, clRed},   {9, 0, clBlue},
                                             {9, 5, clBlue},  {5, 9, clBlue},   {0, 9, clBlue},  {1, 1, clRed},
                                             {8, 1, clBlue},  {1, 8, clBlue},   {2, 2, clWhite}, {5, 5, clWhite},
                                             {10, 5, clWhite}, {5, 10, clWhite}})
    EXPECT_EQ(canvas.At(e.x, e.y), e.color) << e.x << "," << e.y;
}

TEST(PointFromCircle, DepthZeroStaysUnprojectedInA3DView) {
  TView3DOptions options(nullptr);
  TBitmapTestCanvas canvas(10, 10);
  PrepareOrthogonal(canvas, options);
  const TRect r{0, 0, 100, 50};
  // The centre is (50, 25) with radii 50 and 25. The last argument reverses the direction of the
  // angle: 90 degrees is at the bottom with true and at the top with false.
  EXPECT_EQ(canvas.PointFromCircle(r, 90, 0, true), (TPoint{50, 50}));
  EXPECT_EQ(canvas.PointFromCircle(r, 90, 0, false), (TPoint{50, 0}));
  EXPECT_EQ(canvas.PointFromCircle(r, 0, 0, false), (TPoint{100, 25}));
  // The bottom point (50, 50) again, moved 10 right and 10 up by its depth.
  EXPECT_EQ(canvas.PointFromCircle(r, 90, 10, true), (TPoint{60, 40}));
}

TEST(PointFromSpiral, RadiusGrowsWithTheTwist) {
  TBitmapTestCanvas canvas(10, 10);
  const TRect r{0, 0, 100, 60};
  // At angle 0 the growth factor is e^0 = 1 whatever the twist, so the radius is half the smaller
  // side, 30, from the centre (50, 30).
  EXPECT_EQ(canvas.PointFromSpiral(r, 0, 0.5), (TPoint{80, 30}));
  // e^(pi/2 * ln 2 / (pi/2)) = 2: half the smaller side doubled.
  EXPECT_EQ(canvas.PointFromSpiral(r, 90, std::log(2.0) / (std::numbers::pi / 2)), (TPoint{50, 90}));
}

// Records the arguments of the point form of Arc instead of drawing, so the canvas can stay tiny.
class ArcRecorder : public TBitmapTestCanvas {
 public:
  ArcRecorder() : TBitmapTestCanvas(4, 4) {}
  using TBitmapTestCanvas::Arc;
  // Overriding this form hides the inherited overloads, so the using declaration above is needed
  // for the call by angles to compile.
  void Arc(int32_t Left, int32_t Top, int32_t Right, int32_t Bottom, int32_t StartX, int32_t StartY, int32_t EndX,
           int32_t EndY) override {
    calls.push_back({Left, Top, Right, Bottom, StartX, StartY, EndX, EndY});
  }
  std::vector<std::vector<int32_t>> calls;
};

// Radius 2.5 becomes 2 and 3.5 becomes 4. Around 50 that gives 48 to 52 and 46 to 54, before the
// extra pixel. Rounding halves up would turn the first into 3.
TEST(Sphere, RadiusRoundsHalvesToTheEvenNeighbour) {
  TShapeRecordingCanvas canvas(100, 100, false);
  canvas.Sphere(50, 50, 0, 2.5);
  canvas.Sphere(50, 50, 0, 3.5);
  // Flat, the ellipse of the box is one pixel wider and higher.
  EXPECT_EQ(canvas.Ellipses, (std::vector<TRect>{{48, 48, 53, 53}, {46, 46, 55, 55}}));
}

TEST(ArcByAngles, PassesPointsOnTheEllipseToThePointForm) {
  ArcRecorder canvas;
  // Half of 101 and of 51 drop to 50 and 25, for centre and radii alike. Angle 0 is then at the
  // right, (100, 25), and 90 degrees at the top, (50, 0).
  canvas.Arc(0, 0, 101, 51, 0.0, 90.0);
  canvas.Arc(10, 10, 30, 50, 180.0, 270.0);
  EXPECT_EQ(canvas.calls, (std::vector<std::vector<int32_t>>{{0, 0, 101, 51, 100, 25, 50, 0},
                                                             {10, 10, 30, 50, 10, 30, 20, 50}}));
}

TEST(CanvasHelpers, ProjectedRectanglesAndPoints) {
  TView3DOptions options(nullptr);
  TBitmapTestCanvas canvas(10, 10);
  PrepareOrthogonal(canvas, options);
  const TRect r{10, 20, 30, 40};
  EXPECT_EQ(canvas.CalcRect3D(r, 5), (TRect{15, 15, 35, 35}));
  // Same shift as CalcRect3D, but right and bottom are one larger.
  EXPECT_EQ(canvas.RectFromRectZ(r, 5), (TRect{15, 15, 36, 36}));
  TFourPoints four;
  canvas.FourPointsFromRect(r, 5, four);
  // The corners run round the rectangle from top left through top right, so they can be drawn as a
  // polygon without crossing.
  EXPECT_EQ(four, (TFourPoints{TPoint{15, 15}, TPoint{35, 15}, TPoint{35, 35}, TPoint{15, 35}}));
  TTrianglePoints flat;
  canvas.TrianglePointsTo2D({TPoint3D{0, 0, 0}, TPoint3D{1, 2, 3}, TPoint3D{4, 5, 6}}, flat);
  // Each corner uses its own depth: (1, 2, 3) becomes (4, -1) and (4, 5, 6) becomes (10, -1).
  EXPECT_EQ(flat, (TTrianglePoints{TPoint{0, 0}, TPoint{4, -1}, TPoint{10, -1}}));
}

TEST(CanvasHelpers, LinesAtDepthDrawWhereProjected) {
  TView3DOptions options(nullptr);
  TBitmapTestCanvas canvas(60, 60);
  PrepareOrthogonal(canvas, options);
  canvas.Pen()->SetColor(clGreen);
  canvas.HorizLine3D(5, 40, 30, 10);  // drawn at y 20 from x 15
  canvas.ZLine3D(5, 50, 0, 10);       // diagonal from (5, 50) to (15, 40)
  EXPECT_EQ(canvas.At(30, 20), clGreen);
  EXPECT_EQ(canvas.At(30, 30), clWhite);
  // The middle of the diagonal, halfway between its two ends.
  EXPECT_EQ(canvas.At(10, 45), clGreen);
}

TEST(CanvasInterface, OperationsWithoutBodyRaiseTheAbstractError) {
  TCanvas3D canvas;
  try {
    canvas.Cube(0, 1, 0, 1, 0, 1, false, 0);
    FAIL() << "no error";
  } catch (const EAbstractError& e) {
    // The text is compared literally, so changing the runtime's message breaks this test.
    EXPECT_EQ(e.Message(), u"Abstrakter Fehler");
  }
}

TEST(CanvasInterface, GroupsAndReferenceCountingChangeNothing) {
  TZadCanvas3D canvas;
  TObject data;
  EXPECT_EQ(canvas.BeginGroup(u"Axes", &data), &data);
  canvas.EndGroup();
  // Both calls answer -1 rather than a count, and the canvas here lives on the stack, so a release
  // must not destroy it.
  EXPECT_EQ(canvas._AddRef(), -1);
  EXPECT_EQ(canvas._Release(), -1);
  EXPECT_EQ(canvas.Description(), u"GDI");
  TBitmap* none = nullptr;
  EXPECT_FALSE(canvas.RenderToBitmap(none, {}));
}

TEST(CanvasInterface, TriSurfaceDrawsEveryTriangleInOrder) {
  class Recorder : public TZadCanvas3D {
   public:
    void Triangle3D(const TTrianglePoints3D& Points, const TTriangleColors3D& Colors) override {
      seen.push_back({Points[0].x, Colors[0]});
    }
    std::vector<std::pair<int32_t, TColor>> seen;
  } canvas;
  // The callback's index starts at 1, not 0, so three triangles arrive as 1, 2 and 3.
  canvas.TriSurface(3, 0, [](int32_t index, TTrianglePoints3D& points, TTriangleColors3D& colors, TTriangleIndexes&) {
    points[0].x = index;
    colors[0] = index * 10;
  });
  EXPECT_EQ(canvas.seen, (std::vector<std::pair<int32_t, TColor>>{{1, 10}, {2, 20}, {3, 30}}));
}

}  // namespace
