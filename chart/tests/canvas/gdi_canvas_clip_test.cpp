// The GDI canvas's clipping through the shared clip history, the clipped
// gradient fills of shapes, and the convex hull.
#include <gtest/gtest.h>

#include <string>

#include "chart/canvas/canvas_utils.h"
#include "chart/canvas/view3d_options.h"
#include "chart/settings/zad_gradient.h"
#include "chart/tests/canvas/test_canvas.h"
#include "platform/graphics/gdi_regions.h"
#include "platform/graphics/gdi_shapes.h"

namespace {

class GdiCanvasClip : public ::testing::Test {
 protected:
  void SetUp() override { FreeClipRegions(); }
  void TearDown() override { FreeClipRegions(); }

  // Fills the whole canvas red through the current clip.
  void FillAll(TBitmapTestCanvas& canvas) {
    canvas.Brush()->SetColor(clRed);
    canvas.FillRect({-10000, -10000, 10000, 10000});
  }
  static bool HasClip(TBitmapTestCanvas& canvas) {
    HRGN region = CreateRectRgn(0, 0, 0, 0);
    const bool has = GetClipRgn(canvas.Handle(), region) == 1;
    DeleteObject(region);
    return has;
  }
  static TRect ClipBox(TBitmapTestCanvas& canvas) {
    TRect box;
    GetClipBox(canvas.Handle(), &box);
    return box;
  }
};

TEST_F(GdiCanvasClip, UnclipWithoutNarrowingRemovesAllClipping) {
  TBitmapTestCanvas canvas(20, 20);
  IntersectClipRect(canvas.Handle(), 2, 2, 5, 5);
  canvas.UnClipRectangle();
  EXPECT_FALSE(HasClip(canvas));
  FillAll(canvas);
  EXPECT_EQ(canvas.At(15, 15), clRed);
}

TEST_F(GdiCanvasClip, TwoNarrowingsUndoneInTurn) {
  for (bool clippedBefore : {false, true}) {
    TBitmapTestCanvas canvas(20, 20);
    if (clippedBefore) IntersectClipRect(canvas.Handle(), 0, 0, 18, 18);
    canvas.ClipRectangle({2, 2, 15, 15});
    canvas.ClipRectangle({5, 5, 10, 10});
    EXPECT_EQ(ClipBox(canvas), (TRect{5, 5, 10, 10}));
    canvas.UnClipRectangle();
    EXPECT_EQ(ClipBox(canvas), (TRect{2, 2, 15, 15}));
    canvas.UnClipRectangle();
    EXPECT_EQ(HasClip(canvas), clippedBefore);
    if (clippedBefore) {
      EXPECT_EQ(ClipBox(canvas), (TRect{0, 0, 18, 18}));
    }
    EXPECT_EQ(ClipRegionCount(), 0u);
  }
}

TEST_F(GdiCanvasClip, FlatClipCubeShrinksLeftTopAndBottomOnly) {
  TBitmapTestCanvas canvas(40, 40);
  canvas.ClipCube({5, 5, 30, 30}, 0, 10);
  EXPECT_EQ(ClipBox(canvas), (TRect{6, 6, 30, 29}));
  canvas.UnClipRectangle();
}

TEST_F(GdiCanvasClip, ClipCubeIn3DClipsToTheProjectedCube) {
  TBitmapTestCanvas canvas(80, 80);
  TView3DOptions options(nullptr);  // orthogonal: depth z moves z right and z up
  canvas.InitWindow(canvas.ReferenceCanvas(), &options, clWhite, true, {0, 0, 80, 80});
  canvas.Projection(20, {0, 0, 80, 80}, {0, 0, 80, 80});
  canvas.ClipCube({20, 30, 50, 60}, 0, 20);
  FillAll(canvas);
  canvas.UnClipRectangle();
  EXPECT_EQ(canvas.At(30, 45), clRed);  // the front face
  EXPECT_EQ(canvas.At(60, 20), clRed);  // the back top right corner region
  EXPECT_EQ(canvas.At(22, 12), clWhite);  // above the cube's slanted top left
  EXPECT_EQ(canvas.At(65, 58), clWhite);  // below its slanted right side
}

TEST_F(GdiCanvasClip, EllipseClipsAndInvertedEllipseCutsAHoleUnderMetricMapping) {
  // One logical unit is 0.1 mm with y upwards: (0, 0)-(500, -500) is the
  // device square (0, 0)-(189, 189) at 96 pixels per inch.
  for (bool inverted : {false, true}) {
    TBitmapTestCanvas canvas(200, 200);
    SetMapMode(canvas.Handle(), MM_LOMETRIC);
    canvas.ClipEllipse({0, 0, 500, -500}, inverted);
    FillAll(canvas);
    canvas.UnClipRectangle();
    SetMapMode(canvas.Handle(), MM_TEXT);
    const TColor inside = inverted ? clWhite : clRed;
    const TColor outside = inverted ? clRed : clWhite;
    EXPECT_EQ(canvas.At(94, 94), inside) << inverted;
    EXPECT_EQ(canvas.At(94, 5), inside) << inverted;
    EXPECT_EQ(canvas.At(5, 5), outside) << inverted;      // corner of the square, outside the ellipse
    EXPECT_EQ(canvas.At(195, 195), outside) << inverted;  // beyond the square
  }
}

TEST_F(GdiCanvasClip, PolygonClipConvertsUnderMetricMappingAndExcludes) {
  TBitmapTestCanvas canvas(100, 100);
  SetMapMode(canvas.Handle(), MM_LOMETRIC);
  // The logical triangle (0, 0), (200, 0), (0, -200) is the device one (0, 0), (76, 0), (0, 76).
  canvas.ClipPolygon({{0, 0}, {200, 0}, {0, -200}, {200, -200}}, 3, true);
  FillAll(canvas);
  canvas.UnClipRectangle();
  SetMapMode(canvas.Handle(), MM_TEXT);
  EXPECT_EQ(canvas.At(10, 10), clWhite);
  EXPECT_EQ(canvas.At(70, 70), clRed);
}

// A control drawn into its parent's device context keeps the parent's pixels
// but moves its own origin; every clip must land under the drawing it limits.
TEST_F(GdiCanvasClip, ClipsFollowAnOriginThatIsNotTheDevicesOwn) {
  const struct {
    const char* shape;
    TPoint inside, outside;  // logical points
  } cases[] = {{"rectangle", {5, 5}, {15, 5}}, {"polygon", {3, 3}, {15, 15}}, {"ellipse", {10, 10}, {1, 1}}};
  for (const auto& c : cases) {
    TBitmapTestCanvas canvas(60, 60);
    SetViewportOrgEx(canvas.Handle(), 20, 30, nullptr);
    const std::string shape = c.shape;
    if (shape == "rectangle") canvas.ClipRectangle({0, 0, 10, 10});
    if (shape == "polygon") canvas.ClipPolygon({{0, 0}, {20, 0}, {0, 20}}, 3, false);
    if (shape == "ellipse") canvas.ClipEllipse({0, 0, 20, 20}, false);
    FillAll(canvas);
    canvas.UnClipRectangle();
    SetViewportOrgEx(canvas.Handle(), 0, 0, nullptr);
    EXPECT_EQ(canvas.At(20 + c.inside.x, 30 + c.inside.y), clRed) << c.shape;
    EXPECT_EQ(canvas.At(20 + c.outside.x, 30 + c.outside.y), clWhite) << c.shape;
    EXPECT_EQ(canvas.At(c.inside.x, c.inside.y), clWhite) << c.shape;  // where the unmoved clip would be
  }
}

// A polygon of fewer than two corners encloses nothing; its narrowing and
// the unclip that goes with it must still come in pairs, or the unclip takes
// away the clip of the drawing around it.
TEST_F(GdiCanvasClip, PolygonOfFewerThanTwoPointsEnclosesNothingAndKeepsTheClipAround) {
  const struct {
    int32_t count;
    bool exclude;
    TColor inside;  // at (5, 5), inside the clip around
  } cases[] = {{0, false, clWhite}, {1, false, clWhite}, {0, true, clRed}, {1, true, clRed}};
  for (const auto& c : cases) {
    TBitmapTestCanvas canvas(20, 20);
    canvas.ClipRectangle({0, 0, 10, 10});
    canvas.ClipPolygon({{5, 5}, {8, 8}}, c.count, c.exclude);
    FillAll(canvas);
    canvas.UnClipRectangle();
    EXPECT_EQ(canvas.At(5, 5), c.inside) << c.count << c.exclude;
    EXPECT_EQ(ClipBox(canvas), (TRect{0, 0, 10, 10})) << c.count << c.exclude;
    canvas.UnClipRectangle();
    EXPECT_FALSE(HasClip(canvas));
    EXPECT_EQ(ClipRegionCount(), 0u);
  }
  // A gradient-filled polygon clips to itself while it paints.
  for (const TPointArray& points : {TPointArray{}, TPointArray{{3, 3}}}) {
    TBitmapTestCanvas canvas(20, 20);
    canvas.ClipRectangle({0, 0, 10, 10});
    canvas.Gradient()->SetVisible(true);
    canvas.Polygon(points);
    EXPECT_EQ(ClipBox(canvas), (TRect{0, 0, 10, 10})) << points.size();
    canvas.UnClipRectangle();
    EXPECT_EQ(ClipRegionCount(), 0u);
  }
}

// A count beyond the points given is cut to the points there are; a negative
// one takes none of them.
TEST_F(GdiCanvasClip, PolygonPointCountOutsideThePointsGivenIsBounded) {
  const TPointArray triangle = {{0, 0}, {20, 0}, {0, 20}};
  const struct {
    int32_t count;
    TColor inside;  // at (3, 3), inside the triangle
  } cases[] = {{-1, clWhite}, {INT32_MIN, clWhite}, {3, clRed}, {4, clRed}, {INT32_MAX, clRed}};
  for (const auto& c : cases) {
    TBitmapTestCanvas canvas(30, 30);
    EXPECT_NO_THROW(canvas.ClipPolygon(triangle, c.count, false)) << c.count;
    FillAll(canvas);
    canvas.UnClipRectangle();
    EXPECT_EQ(canvas.At(3, 3), c.inside) << c.count;
    EXPECT_EQ(canvas.At(18, 18), clWhite) << c.count;
    EXPECT_FALSE(HasClip(canvas));
    EXPECT_EQ(ClipRegionCount(), 0u);
  }
}

TEST_F(GdiCanvasClip, RoundedRectangleClipCutsTheCorners) {
  TBitmapTestCanvas canvas(40, 40);
  canvas.ClipRectangle({0, 0, 40, 40}, 20, 20);
  FillAll(canvas);
  canvas.UnClipRectangle();
  EXPECT_EQ(canvas.At(1, 1), clWhite);
  EXPECT_EQ(canvas.At(20, 1), clRed);
  EXPECT_EQ(canvas.At(20, 20), clRed);
}

// Printing scales logical units to the printer's pixels: the corners of the
// clip scale with the rectangle, so that they fit the rounded outline drawn
// with the same sizes.
TEST_F(GdiCanvasClip, RoundedRectangleClipScalesItsCornersWithTheMapping) {
  TBitmapTestCanvas canvas(200, 200);
  SetMapMode(canvas.Handle(), MM_ANISOTROPIC);
  SetWindowExtEx(canvas.Handle(), 100, 100, nullptr);
  SetViewportExtEx(canvas.Handle(), 200, 200, nullptr);  // one logical unit is two pixels
  canvas.ClipRectangle({0, 0, 100, 100}, 60, 60);
  FillAll(canvas);
  canvas.UnClipRectangle();
  SetMapMode(canvas.Handle(), MM_TEXT);
  EXPECT_EQ(canvas.At(10, 10), clWhite);  // outside a corner of radius 60 pixels
  EXPECT_EQ(canvas.At(30, 30), clRed);
  EXPECT_EQ(canvas.At(100, 2), clRed);
  EXPECT_EQ(canvas.At(190, 190), clWhite);
}

// Paints a gradient as one solid band of its start colour, so that the tests
// see where shapes let it through.
class TSolidGradientCanvas : public TBitmapTestCanvas {
 public:
  using TBitmapTestCanvas::TBitmapTestCanvas;
  using TBitmapTestCanvas::GradientFill;
  void GradientFill(const TRect& Rect, TColor StartColor, TColor, TGradientDirection, int32_t, int32_t,
                    int32_t) override {
    ++Fills;
    HBRUSH brush = CreateSolidBrush(static_cast<COLORREF>(ColorToRGB(StartColor)));
    ::FillRect(Handle(), &Rect, brush);
    DeleteObject(brush);
  }
  int Fills = 0;
};

TEST_F(GdiCanvasClip, FilledShapesPaintTheGradientInsideTheirOutline) {
  struct Case {
    const char* shape;
    TPoint corner;  // outside the shape, inside its box
  };
  for (const Case& c : {Case{"ellipse", {2, 2}}, Case{"roundrect", {1, 1}}, Case{"polygon", {25, 5}}}) {
    TSolidGradientCanvas canvas(40, 40);
    canvas.Gradient()->SetVisible(true);
    canvas.Gradient()->SetStartColor(clLime);
    canvas.Brush()->SetColor(clRed);
    canvas.Pen()->SetColor(clBlue);
    const std::string shape = c.shape;
    if (shape == "ellipse") canvas.Ellipse(0, 0, 30, 30);
    if (shape == "roundrect") canvas.RoundRect(0, 0, 30, 30, 16, 16);
    if (shape == "polygon") canvas.Polygon({{0, 0}, {30, 30}, {0, 30}});
    EXPECT_EQ(canvas.Fills, 1) << c.shape;
    EXPECT_EQ(canvas.At(c.corner.x, c.corner.y), clWhite) << c.shape;
    EXPECT_EQ(canvas.At(8, 20), clLime) << c.shape;
    EXPECT_EQ(canvas.Brush()->Style(), bsSolid) << c.shape;
    EXPECT_EQ(ClipRegionCount(), 0u);
    EXPECT_FALSE(HasClip(canvas)) << c.shape;
  }
}

TEST_F(GdiCanvasClip, RectangleAndFillRectWithAndWithoutGradient) {
  TSolidGradientCanvas canvas(40, 40);
  canvas.Brush()->SetColor(clRed);
  canvas.Pen()->SetColor(clBlue);
  canvas.Rectangle(0, 0, 10, 10);
  EXPECT_EQ(canvas.At(5, 5), clRed);
  EXPECT_EQ(canvas.At(0, 5), clBlue);
  canvas.Gradient()->SetVisible(true);
  canvas.Gradient()->SetStartColor(clLime);
  canvas.Rectangle(20, 0, 30, 10);
  EXPECT_EQ(canvas.At(25, 5), clLime);
  EXPECT_EQ(canvas.At(20, 5), clBlue);
  canvas.Brush()->SetStyle(bsClear);  // a clear brush never takes the gradient
  canvas.FillRect({0, 20, 10, 30});
  EXPECT_EQ(canvas.Fills, 1);
}

TEST(ConvexHull, KeepsTheCornersWithTheLowestPointLast) {
  TPointArray two = {{0, 0}, {1, 1}};
  EXPECT_FALSE(TZadCanvas::ConvexHull(two));
  TPointArray three = {{0, 0}, {5, 0}, {0, 5}};
  EXPECT_TRUE(TZadCanvas::ConvexHull(three));
  EXPECT_EQ(three, (TPointArray{{0, 0}, {5, 0}, {0, 5}}));

  TPointArray points = {{10, 10}, {0, 10}, {5, 5}, {0, 0}, {10, 0}, {3, 6}};
  EXPECT_TRUE(TZadCanvas::ConvexHull(points));
  ASSERT_EQ(points.size(), 4u);
  EXPECT_EQ(points.back(), (TPoint{10, 0}));  // smallest y, largest x
  for (TPoint corner : {TPoint{0, 0}, TPoint{0, 10}, TPoint{10, 10}})
    EXPECT_NE(std::find(points.begin(), points.end(), corner), points.end());
}

// Projected points lie anywhere in the integer range (a strong zoom); the
// hull keeps to the points given.
TEST(ConvexHull, PointsFarFromTheOriginKeepTheirHull) {
  for (const int32_t offset : {20000000, -20000000, 2000000000}) {
    TPointArray points = {{0, offset}, {10, offset}, {10, offset + 10}, {0, offset + 10}, {5, offset + 5}};
    EXPECT_TRUE(TZadCanvas::ConvexHull(points));
    ASSERT_EQ(points.size(), 4u) << offset;
    EXPECT_EQ(points.back(), (TPoint{10, offset})) << offset;
    for (TPoint corner : {TPoint{0, offset}, TPoint{0, offset + 10}, TPoint{10, offset + 10}})
      EXPECT_NE(std::find(points.begin(), points.end(), corner), points.end()) << offset;
  }
}

}  // namespace
