// The GDI canvas's pies drawn headless: 2D pies and donuts, and 3D pie
// slices with their walls.
#include <gtest/gtest.h>

#include <algorithm>
#include <numbers>
#include <string>

#include "chart/canvas/color_helpers.h"
#include "chart/settings/zad_gradient.h"
#include "chart/tests/canvas/test_canvas.h"

namespace {

constexpr double kDegree = std::numbers::pi / 180;

// A flat canvas: a slice of radius 40 around (100, 60), 10 pixels thick.
struct Slice {
  TShapeRecordingCanvas canvas{200, 150, false};
  void Draw(int32_t start, int32_t end, bool drawSides = false, int32_t donut = 0, int32_t bevel = 0,
            TZadTransparency transparency = 0) {
    canvas.Pie3D(100, 60, 40, 40, 0, 10, start * kDegree, end * kDegree, false, drawSides, donut, nullptr, bevel,
                 TEdgeStyle::edCurved, transparency);
  }
  // The point at an angle of the top rim (box of radius r).
  TPoint Rim(int32_t degrees, int32_t r = 40, int32_t down = 0) {
    return canvas.PointFromCircle({100 - r, 60 - r + down, 100 + r, 60 + r + down}, degrees, 10, false);
  }
};

TEST(Pie3D, StartAboveEndWrapsOverZero) {
  Slice slice;
  slice.Draw(350, 10);
  ASSERT_FALSE(slice.canvas.Polygons.empty());
  const TPointArray& top = slice.canvas.Polygons.back();
  // The centre, 21 rim points from 350 to 370 degrees, the centre again.
  ASSERT_EQ(top.size(), 23u);
  EXPECT_EQ(top.front(), (TPoint{100, 60}));
  EXPECT_EQ(top[1], slice.Rim(350));
  EXPECT_EQ(top[21], slice.Rim(10));
  EXPECT_EQ(top.back(), (TPoint{100, 60}));
}

TEST(Pie3D, WallsShowOnlyWhereTheViewerSeesThem) {
  const struct {
    const char* name;
    int32_t start, end;
    bool drawSides;
    int32_t donut, bevel;
    size_t polygons;
  } cases[] = {
      // Both ends behind the centre, under 180 degrees: no outer wall.
      {"behind", 60, 120, false, 0, 0, 1},
      {"behind with a bevel band", 60, 120, false, 0, 30, 2},
      {"behind with sides", 60, 120, true, 0, 0, 3},
      // In front: the outer wall.
      {"in front", 240, 300, false, 0, 0, 2},
      // A donut slice in front has no inner wall, one behind has no outer wall.
      {"donut in front", 240, 300, false, 50, 0, 2},
      {"donut behind", 60, 120, false, 50, 0, 2},
      {"donut in front with sides", 240, 300, true, 50, 0, 4},
  };
  for (const auto& c : cases) {
    Slice slice;
    slice.Draw(c.start, c.end, c.drawSides, c.donut, c.bevel);
    EXPECT_EQ(slice.canvas.Polygons.size(), c.polygons) << c.name;
  }
  // Which strip the donut slices draw: the outer one in front, the inner
  // one behind.
  Slice front;
  front.Draw(240, 300, false, 50);
  EXPECT_EQ(front.canvas.Polygons[0].front(), front.Rim(240));
  Slice behind;
  behind.Draw(60, 120, false, 50);
  EXPECT_EQ(behind.canvas.Polygons[0].front(), behind.Rim(60, 20));
}

// The order of the walls of a translucent donut slice (all four drawn): S and
// E the start and end walls, I the inner and O the outer wall (its strips
// taken together), by where the ends lie against the centre and the extent.
TEST(Pie3D, WallsArePaintedBackToFront) {
  const struct {
    int32_t start, end;
    const char* order;
  } cases[] = {
      {200, 340, "ISEO"},  // end right of the centre, start left of it
      {80, 40, "ISEO"},    // both right, over 180 degrees
      {300, 350, "EIOS"},  // both right, up to 180 degrees
      {240, 100, "IESO"},  // both left, over 180 degrees
      {120, 240, "SIOE"},  // both left, up to 180 degrees
      {300, 140, "IEOS"},  // start right, end left, over 180 degrees
      {30, 150, "IOSE"},   // start right, end left, up to 180 degrees
  };
  for (const auto& c : cases) {
    Slice slice;
    slice.Draw(c.start, c.end, true, 50, 0, 1);
    const int32_t end = c.end < c.start ? c.end + 360 : c.end;
    std::string order;
    for (size_t i = 1; i < slice.canvas.Polygons.size(); ++i) {  // the bottom face first
      const TPointArray& p = slice.canvas.Polygons[i];
      char wall = 'O';
      if (p.size() == 4)
        wall = p[1] == slice.Rim(c.start) ? 'S' : 'E';
      else if (p.front() == slice.Rim(c.start, 20))
        wall = 'I';
      if (order.empty() || order.back() != wall || wall != 'O') order += wall;
    }
    EXPECT_EQ(order, c.order) << c.start << ".." << end;
  }
}

// Radius 25 around (100, 60), 10 thick: a half hole radius (12.5) and a half
// bevel drop (2.5) round to the even neighbour.
TEST(Pie3D, HoleAndBevelSizesRoundHalvesToEven) {
  TShapeRecordingCanvas hole(200, 150, false);
  hole.Pie3D(100, 60, 25, 25, 0, 10, 60 * kDegree, 120 * kDegree, false, false, 50, nullptr, 0, TEdgeStyle::edCurved,
             0);
  ASSERT_EQ(hole.Polygons.size(), 2u);  // the inner wall, then the top
  EXPECT_EQ(hole.Polygons[0].front(), hole.PointFromCircle({88, 48, 112, 72}, 60, 10, false));

  TShapeRecordingCanvas bevel(200, 150, false);
  bevel.Pie3D(100, 60, 25, 25, 0, 10, 240 * kDegree, 300 * kDegree, false, false, 0, nullptr, 25, TEdgeStyle::edCurved,
              0);
  ASSERT_EQ(bevel.Polygons.size(), 3u);  // the outer wall, the bevel band, the top
  EXPECT_EQ(bevel.Polygons[0].front(), bevel.PointFromCircle({75, 37, 125, 87}, 240, 10, false));
  EXPECT_EQ(bevel.Polygons[1].front(), bevel.PointFromCircle({78, 38, 122, 82}, 240, 10, false));
}

TEST(Pie3D, AWholeDiscHasNoRadialWallsAndARimOnlyTop) {
  Slice slice;
  slice.Draw(0, 360, true);
  for (const TPointArray& polygon : slice.canvas.Polygons) EXPECT_NE(polygon.size(), 4u);
  const TPointArray& top = slice.canvas.Polygons.back();
  ASSERT_EQ(top.size(), 361u);
  EXPECT_EQ(top.front(), slice.Rim(0));
  EXPECT_NE(std::find(top.begin(), top.end(), TPoint{100, 60}), top.end() - 1);
  EXPECT_EQ(std::find(top.begin(), top.end(), TPoint{100, 60}), top.end());
}

TEST(Pie3D, TranslucentSliceDrawsItsBottomFirstAndBlends) {
  Slice slice;
  slice.canvas.Brush()->SetColor(clRed);
  slice.Draw(200, 340, true, 0, 0, 50);
  ASSERT_GE(slice.canvas.Polygons.size(), 2u);
  EXPECT_EQ(slice.canvas.Polygons[0].front(), (TPoint{100, 70}));  // the bottom centre
  // Half the red over white.
  const TColor pixel = slice.canvas.At(100, 95);
  EXPECT_EQ(pixel & 0xFF, 0xFFu);
  EXPECT_GT((pixel >> 8) & 0xFF, 0x60u);
  EXPECT_LT((pixel >> 8) & 0xFF, 0xA0u);
}

// In a 3D view the slice lies where its projected points are: the blend
// covers that, also beyond the unprojected box (above its top, right of its
// right side).
TEST(Pie3D, TranslucentSliceIn3DBlendsWhereItIsDrawn) {
  TShapeRecordingCanvas canvas(200, 150, true);
  canvas.Brush()->SetColor(clRed);
  canvas.Pen()->SetStyle(psClear);
  canvas.Pie3D(100, 60, 40, 40, 0, 10, 0, 2 * std::numbers::pi, false, false, 0, nullptr, 0, TEdgeStyle::edCurved, 50);
  // The top face: radius 40 around (110, 50); the box ran from y 20 to x 140.
  for (TPoint p : {TPoint{110, 15}, TPoint{145, 50}, TPoint{110, 50}})
    EXPECT_EQ(canvas.At(p.x, p.y), RGB(255, 128, 128)) << p.x << "," << p.y;
}

TEST(Pie3D, DarkSidesShadeTheWallsAndRestoreTheFill) {
  Slice slice;
  slice.canvas.Brush()->SetColor(0xC0C0C0);
  slice.canvas.Pen()->SetStyle(psClear);
  slice.canvas.Pie3D(100, 60, 40, 40, 0, 10, 200 * kDegree, 340 * kDegree, true, false, 0, nullptr, 0,
                     TEdgeStyle::edCurved, 0);
  EXPECT_EQ(slice.canvas.At(100, 105), DarkerColor(0xC0C0C0, 32));  // the outer wall below the rim
  EXPECT_EQ(slice.canvas.At(100, 80), static_cast<TColor>(0xC0C0C0));  // the top
  EXPECT_EQ(slice.canvas.Brush()->Color(), static_cast<TColor>(0xC0C0C0));
}

TEST(Pies2D, PieFillsTheWedgeAndADonutWithoutHoleTheSegment) {
  TShapeRecordingCanvas pie(100, 100, false);
  pie.Brush()->SetColor(clRed);
  pie.Pie({10, 10, 90, 90}, 0, std::numbers::pi / 2);
  EXPECT_EQ(pie.At(55, 45), clRed);   // near the centre inside the quarter
  EXPECT_EQ(pie.At(45, 55), clWhite);  // the opposite quarter

  TShapeRecordingCanvas donut(100, 100, false);
  donut.Brush()->SetColor(clRed);
  donut.Donut(50, 50, 40, 40, 0, std::numbers::pi / 2, 0);
  // The outer arc closed by its chord: the corner by the centre stays empty.
  EXPECT_EQ(donut.At(55, 45), clWhite);
  EXPECT_EQ(donut.At(75, 25), clRed);

  TShapeRecordingCanvas ring(100, 100, false);
  ring.Brush()->SetColor(clRed);
  ring.Donut(50, 50, 40, 40, 0, std::numbers::pi / 2, 50);
  EXPECT_EQ(ring.At(55, 45), clWhite);  // inside the hole
  EXPECT_EQ(ring.At(75, 25), clRed);
  EXPECT_EQ(ring.At(83, 48), clRed);    // between the radii near the start ray
}

TEST(Pies2D, GradientPieFillsOnlyTheWedge) {
  TShapeRecordingCanvas pie(100, 100, false);
  pie.Brush()->SetColor(clRed);
  pie.Gradient()->SetVisible(true);
  pie.Gradient()->SetStartColor(clBlue);
  pie.Gradient()->SetEndColor(clBlue);
  pie.Pie({10, 10, 90, 90}, 0, std::numbers::pi / 2);
  EXPECT_EQ(pie.At(60, 30), clBlue);
  EXPECT_EQ(pie.At(30, 70), clWhite);
  EXPECT_EQ(pie.Brush()->Style(), bsSolid);
}

}  // namespace
