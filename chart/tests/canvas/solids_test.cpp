// The GDI canvas's solids drawn headless: which faces show, their shading,
// and the projected geometry.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "chart/canvas/color_helpers.h"
#include "chart/canvas/system_entry_points.h"
#include "chart/tests/canvas/test_canvas.h"
#include "platform/graphics/bitmap.h"
#include "platform/ui/windowing/system_functions.h"

namespace {

constexpr TColor kBase = 0xC8C8C8;  // 200 in every channel

// The oblique default view: (x, y, z) appears at (x + z, y - z).
TEST(Solids, CubeSeenFromTheFrontRightShadesItsSides) {
  TShapeRecordingCanvas canvas(100, 100, true);
  canvas.Brush()->SetColor(kBase);
  canvas.Cube(20, 50, 40, 70, 0, 20, true, 0);
  ASSERT_EQ(canvas.Polygons.size(), 3u);  // front, right, top
  EXPECT_EQ(canvas.At(35, 55), kBase);                        // front
  EXPECT_EQ(canvas.At(60, 50), DarkerColor(kBase, 128));      // right side, depth 10
  EXPECT_EQ(canvas.At(40, 32), DarkerColor(kBase, 64));       // top, depth 8
  EXPECT_EQ(canvas.At(10, 10), clWhite);
  EXPECT_EQ(canvas.Brush()->Color(), DarkerColor(kBase, 64));  // the last face's fill stays
}

// Seen from the front-left ((x, y, z) at (x - z, y - z)) the left side shows
// instead of the right one.
TEST(Solids, CubeSeenFromTheFrontLeftShowsItsLeftSide) {
  TShapeRecordingCanvas canvas(100, 100, true);
  canvas.Options().SetOrthoAngle(135);
  canvas.Prepare(true);
  canvas.Brush()->SetColor(kBase);
  canvas.Cube(40, 70, 40, 70, 0, 20, true, 0);
  ASSERT_EQ(canvas.Polygons.size(), 3u);  // front, left, top
  EXPECT_EQ(canvas.Polygons[1], (TPointArray{{40, 40}, {20, 20}, {20, 50}, {40, 70}}));
  EXPECT_EQ(canvas.At(55, 55), kBase);                    // front
  EXPECT_EQ(canvas.At(30, 45), DarkerColor(kBase, 128));  // left side
  EXPECT_EQ(canvas.At(50, 32), DarkerColor(kBase, 64));   // top
  EXPECT_EQ(canvas.At(75, 45), clWhite);                  // no right side
}

// Corners far outside the canvas project to the ends of the 32-bit range;
// the face tests take their differences without overflow.
TEST(Solids, SolidsReachingTheEndsOfTheRangeAreDrawn) {
  TShapeRecordingCanvas canvas(100, 100, true);
  canvas.Brush()->SetColor(kBase);
  canvas.Cube(20, 50, INT32_MIN + 5, 70, 0, 20, true, 0);
  EXPECT_FALSE(canvas.Polygons.empty());
  EXPECT_EQ(canvas.At(35, 60), kBase);  // the front reaches down to 70
  canvas.Polygons.clear();
  canvas.PyramidTrunc({20, INT32_MIN + 5, 80, 70}, 0, 20, 10, 5);
  EXPECT_FALSE(canvas.Polygons.empty());
}

TEST(Solids, CubeWithoutDarkSidesAndWithAClearBrush) {
  TShapeRecordingCanvas plain(100, 100, true);
  plain.Brush()->SetColor(kBase);
  plain.Cube(20, 50, 40, 70, 0, 20, false, 0);
  EXPECT_EQ(plain.At(60, 50), kBase);

  TShapeRecordingCanvas clear(100, 100, true);
  clear.Brush()->SetStyle(bsClear);
  clear.Cube(20, 50, 40, 70, 0, 20, true, 0);
  // The front and all four sides are outlined; the back face is not drawn.
  ASSERT_EQ(clear.Polygons.size(), 5u);
  EXPECT_EQ(clear.Polygons[0], (TPointArray{{20, 40}, {50, 40}, {50, 70}, {20, 70}}));
  for (const TPointArray& face : clear.Polygons)
    EXPECT_NE(face, (TPointArray{{40, 20}, {70, 20}, {70, 50}, {40, 50}}));
}

TEST(Solids, CylinderCapMatchesTheBaseAndAPointedConeHasNoCapArea) {
  for (int32_t percent : {100, 0}) {
    TShapeRecordingCanvas canvas(200, 200, true);
    canvas.Brush()->SetColor(kBase);
    canvas.Cone(true, 60, 40, 120, 140, 0, 40, true, percent);
    ASSERT_FALSE(canvas.Polygons.empty());
    const TPointArray cap = canvas.Polygons.back();
    ASSERT_EQ(cap.size(), 16u);
    if (percent == 0) {
      EXPECT_TRUE(std::all_of(cap.begin(), cap.end(), [&](TPoint p) { return p == cap[0]; }));
      continue;
    }
    // The ring at the top: the base ring's points (radius 30 around x 90,
    // half depth 20 around depth 20) at y 40.
    for (int32_t i = 1; i <= 16; ++i) {
      const double theta = (i - 4) * 2 * std::numbers::pi / 16;
      const int32_t x = 90 + static_cast<int32_t>(std::nearbyint(30 * std::sin(theta)));
      const int32_t z = 20 - static_cast<int32_t>(std::nearbyint(20 * std::cos(theta)));
      EXPECT_EQ(cap[i - 1], (TPoint{x + z, 40 - z})) << i;
    }
    EXPECT_EQ(canvas.Brush()->Color(), DarkerColor(kBase, 64));  // the cap's shade
  }
  TShapeRecordingCanvas cylinder(200, 200, true);
  cylinder.Cylinder(true, 60, 40, 120, 140, 0, 40, false);
  TShapeRecordingCanvas cone(200, 200, true);
  cone.Cone(true, 60, 40, 120, 140, 0, 40, false, 100);
  EXPECT_EQ(cylinder.Polygons, cone.Polygons);
}

// Remembers the fill colour of every polygon it draws.
class TFillRecordingCanvas : public TShapeRecordingCanvas {
 public:
  using TShapeRecordingCanvas::TShapeRecordingCanvas;
  void Polygon(const TPointArray& Points) override {
    Fills.push_back(Brush()->Color());
    TShapeRecordingCanvas::Polygon(Points);
  }
  std::vector<TColor> Fills;
};

// Side i (2 to 16) is shaded by 8 x (i - 2) whether or not the sides before
// it showed; the closing side keeps the last fill; the cap is shaded by 64.
TEST(Solids, CylinderSidesShadeByTheirPlaceInTheRing) {
  TFillRecordingCanvas canvas(200, 200, true);
  canvas.Brush()->SetColor(kBase);
  canvas.Cylinder(true, 60, 40, 120, 140, 0, 40, true);
  ASSERT_GE(canvas.Polygons.size(), 3u);
  // The ring as Cone lays it out: radius 30 around x 90, half depth 20 around depth 20.
  auto ring = [](int32_t i, int32_t y) {
    const double theta = (i - 4) * 2 * std::numbers::pi / 16;
    const int32_t x = 90 + static_cast<int32_t>(std::nearbyint(30 * std::sin(theta)));
    const int32_t z = 20 - static_cast<int32_t>(std::nearbyint(20 * std::cos(theta)));
    return TPoint{x + z, y - z};
  };
  TColor last = kBase;
  for (size_t face = 0; face + 1 < canvas.Polygons.size(); ++face) {
    const TPointArray& side = canvas.Polygons[face];
    ASSERT_EQ(side.size(), 4u) << face;
    int32_t i = 2;
    while (i <= 16 && side[3] != ring(i, 40)) ++i;
    if (i > 16) {
      EXPECT_EQ(side[3], ring(1, 40)) << "the closing side";
      EXPECT_EQ(canvas.Fills[face], last);
      continue;
    }
    EXPECT_EQ(side[0], ring(i - 1, 40)) << i;
    EXPECT_EQ(canvas.Fills[face], DarkerColor(kBase, static_cast<uint8_t>(8 * (i - 2)))) << i;
    last = canvas.Fills[face];
  }
  EXPECT_EQ(canvas.Fills.back(), DarkerColor(kBase, 64));
}

// A lying cylinder seen from the side of its base (the view from the left)
// shows the base ring at Left as its cap.
TEST(Solids, LyingCylinderSeenFromItsBaseSideShowsTheBaseAsCap) {
  TShapeRecordingCanvas canvas(300, 200, true);
  canvas.Options().SetOrthoAngle(135);
  canvas.Prepare(true);
  canvas.Brush()->SetColor(kBase);
  canvas.Cylinder(false, 100, 60, 200, 120, 0, 40, false);
  ASSERT_FALSE(canvas.Polygons.empty());
  const TPointArray& cap = canvas.Polygons.back();
  ASSERT_EQ(cap.size(), 16u);
  // Radius 30 around y 90, half depth 20 around depth 20, first point one step
  // later than standing.
  for (int32_t i = 1; i <= 16; ++i) {
    const double theta = (i - 5) * 2 * std::numbers::pi / 16;
    const int32_t y = 90 + static_cast<int32_t>(std::nearbyint(30 * std::sin(theta)));
    const int32_t z = 20 - static_cast<int32_t>(std::nearbyint(20 * std::cos(theta)));
    EXPECT_EQ(cap[i - 1], canvas.Calculate3DPosition(100, y, z)) << i;
  }
}

TEST(Solids, AFourSidedCylinderIsACubeStandingOnAnEdge) {
  TShapeRecordingCanvas canvas(200, 200, true);
  EXPECT_EQ(canvas.CylinderSides(), 16);
  canvas.SetCylinderSides(4);
  canvas.Brush()->SetColor(kBase);
  canvas.Cylinder(true, 60, 40, 120, 140, 0, 40, false);
  ASSERT_FALSE(canvas.Polygons.empty());
  // The top: front (90, z 0), right (120, z 20), back (90, z 40), left (60, z 20).
  EXPECT_EQ(canvas.Polygons.back(), (TPointArray{{90, 40}, {140, 20}, {130, 0}, {80, 20}}));
  for (size_t i = 0; i + 1 < canvas.Polygons.size(); ++i) EXPECT_EQ(canvas.Polygons[i].size(), 4u) << i;
  canvas.SetCylinderSides(1);
  EXPECT_EQ(canvas.CylinderSides(), 3);
}

TEST(Solids, PlanesProjectTheirCorners) {
  TShapeRecordingCanvas canvas(100, 100, true);
  TFourPoints points{TPoint{0, 0}, TPoint{10, 0}, TPoint{10, 10}, TPoint{0, 10}};
  canvas.PlaneFour3D(points, 0, 20);
  EXPECT_EQ(points, (TFourPoints{TPoint{0, 0}, TPoint{10, 0}, TPoint{30, -10}, TPoint{20, -10}}));

  canvas.Polygons.clear();
  canvas.Plane3D({10, 10}, {30, 10}, 0, 5);
  canvas.RectangleY(10, 50, 30, 0, 5);
  canvas.RectangleZ(10, 50, 60, 0, 5);
  canvas.TriangleWithZ({0, 0}, {10, 0}, {0, 10}, 4);
  const std::vector<TPointArray> expected = {
      {{10, 10}, {30, 10}, {35, 5}, {15, 5}},
      {{10, 50}, {30, 50}, {35, 45}, {15, 45}},
      {{10, 50}, {15, 45}, {15, 55}, {10, 60}},
      {{4, -4}, {14, -4}, {4, 6}},
  };
  EXPECT_EQ(canvas.Polygons, expected);
}

TEST(Solids, Triangle3DFillsWithTheFirstColourUnlessTheBrushIsClear) {
  TShapeRecordingCanvas canvas(60, 60, false);
  canvas.Triangle3D({TPoint3D{5, 5, 0}, TPoint3D{50, 5, 0}, TPoint3D{5, 50, 0}}, {clRed, clBlue, clLime});
  EXPECT_EQ(canvas.Brush()->Color(), clRed);
  EXPECT_EQ(canvas.At(15, 15), clRed);
  canvas.Brush()->SetStyle(bsClear);
  canvas.Triangle3D({TPoint3D{5, 5, 0}, TPoint3D{50, 5, 0}, TPoint3D{5, 50, 0}}, {clBlue, clBlue, clBlue});
  EXPECT_EQ(canvas.Brush()->Color(), clRed);
}

TEST(Solids, EllipseWithZFlatObliqueAndRotated) {
  TShapeRecordingCanvas flat(100, 100, false);
  flat.EllipseWithZ(10, 20, 30, 40, 5);
  ASSERT_EQ(flat.Ellipses.size(), 1u);
  EXPECT_EQ(flat.Ellipses[0], (TRect{10, 20, 31, 41}));  // one pixel wider and higher

  TShapeRecordingCanvas oblique(100, 100, true);
  oblique.EllipseWithZ(10, 20, 30, 40, 5);
  ASSERT_EQ(oblique.Ellipses.size(), 1u);
  EXPECT_EQ(oblique.Ellipses[0], (TRect{15, 15, 35, 35}));

  TShapeRecordingCanvas rotated(100, 100, true);
  rotated.Options().SetOrthogonal(false);
  rotated.Prepare(true);
  rotated.EllipseWithZ(10, 20, 30, 40, 5);
  ASSERT_EQ(rotated.Polygons.size(), 1u);
  const TPointArray& outline = rotated.Polygons[0];
  ASSERT_EQ(outline.size(), 64u);
  EXPECT_EQ(outline.front(), outline.back());

  TShapeRecordingCanvas sphere(100, 100, false);
  sphere.Sphere(50, 50, 0, 9.6);
  EXPECT_EQ(sphere.Ellipses[0], (TRect{40, 40, 61, 61}));
}

TEST(Solids, RotatedEllipseTurnsItsOutline) {
  TShapeRecordingCanvas canvas(100, 100, false);
  canvas.RotatedEllipse(30, 40, 70, 60, 0, 90);
  ASSERT_EQ(canvas.Polygons.size(), 1u);
  const TPointArray& outline = canvas.Polygons[0];
  ASSERT_EQ(outline.size(), 64u);
  // Turned a quarter: 20 wide and 40 high about the centre (50, 50).
  int32_t minX = 100, maxX = 0, minY = 100, maxY = 0;
  for (TPoint p : outline) minX = std::min(minX, p.x), maxX = std::max(maxX, p.x), minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
  EXPECT_EQ(maxX - minX, 20);
  EXPECT_EQ(maxY - minY, 40);

  TShapeRecordingCanvas lines(100, 100, false);
  lines.Brush()->SetStyle(bsClear);
  lines.RotatedEllipse(30, 40, 70, 60, 0, 0);
  EXPECT_TRUE(lines.Polygons.empty());  // a clear brush draws the outline as a line
  EXPECT_EQ(lines.At(70, 50), clBlack);
}

TEST(Solids, ImageOnAPlaneDrawsAQuadrilateralPerPixel) {
  for (bool dcBrush : {true, false}) {
    SetFunctionAvailable(u"SetDCBrushColor", dcBrush);
    LoadDCColorFunctions();
    TShapeRecordingCanvas canvas(40, 20, false);
    TBitmap image(2, 1);
    image.Canvas()->SetPixels(0, 0, clRed);
    image.Canvas()->SetPixels(1, 0, clBlue);
    canvas.Brush()->SetColor(clYellow);
    canvas.StretchDraw({0, 0, 20, 10}, &image, 0, cpZ);
    EXPECT_EQ(canvas.Polygons.size(), 2u);
    EXPECT_EQ(canvas.Polygons[1], (TPointArray{{10, 0}, {20, 0}, {20, 10}, {10, 10}}));
    EXPECT_EQ(canvas.At(5, 5), clRed) << dcBrush;
    EXPECT_EQ(canvas.At(15, 5), clBlue) << dcBrush;
    EXPECT_EQ(canvas.Pen()->Style(), psClear);
    canvas.Pen()->SetStyle(psClear);
    canvas.Brush()->SetColor(clLime);  // the canvas's own brush fills again
    canvas.Rectangle(25, 0, 35, 10);
    EXPECT_EQ(canvas.At(30, 5), clLime) << dcBrush;
  }
  ResetFunctionAvailability();
  LoadDCColorFunctions();
}

// On each plane the image's columns and rows run along two axes at Pos on
// the third (4.5 rounds to 4); the oblique view shows (x, y, z) at
// (x + z, y - z).
TEST(Solids, ImageOnEachPlaneOfSpace) {
  const struct {
    TCanvas3DPlane plane;
    TPointArray quad;
  } cases[] = {
      {cpX, {{4, 0}, {14, -10}, {14, 0}, {4, 10}}},  // at x 4, columns in depth
      {cpY, {{0, 4}, {10, 4}, {20, -6}, {10, -6}}},  // at height 4, rows in depth
      {cpZ, {{4, -4}, {14, -4}, {14, 6}, {4, 6}}},   // upright at depth 4
  };
  for (const auto& c : cases) {
    TShapeRecordingCanvas canvas(40, 40, true);
    TBitmap image(1, 1);
    canvas.StretchDraw({0, 0, 10, 10}, &image, 4.5, c.plane);
    ASSERT_EQ(canvas.Polygons.size(), 1u) << c.plane;
    EXPECT_EQ(canvas.Polygons[0], c.quad) << c.plane;
  }
}

TEST(Solids, PyramidShowsItsFrontAndShadesTheSides) {
  TShapeRecordingCanvas canvas(120, 120, true);
  canvas.Brush()->SetColor(kBase);
  canvas.Pyramid(true, 20, 20, 80, 100, 0, 40, true);
  ASSERT_GE(canvas.Polygons.size(), 2u);
  EXPECT_EQ(canvas.Polygons[0], (TPointArray{{20, 100}, {70, 0}, {80, 100}}));  // apex at depth 20
  EXPECT_EQ(canvas.At(60, 90), kBase);
  EXPECT_NE(canvas.Brush()->Color(), kBase);

  TShapeRecordingCanvas flat(120, 120, true);
  flat.Pyramid(true, 20, 60, 80, 60, 0, 40, false);  // no height: at most the base
  EXPECT_LE(flat.Polygons.size(), 1u);
}

// Lying on its side the pyramid shades its faces only when asked to, as
// standing upright.
TEST(Solids, LyingPyramidShadesOnlyWithDarkSides) {
  for (const bool dark : {false, true}) {
    TShapeRecordingCanvas canvas(120, 120, true);
    canvas.Brush()->SetColor(kBase);
    canvas.Pen()->SetStyle(psClear);
    canvas.Pyramid(false, 20, 20, 100, 80, 0, 40, dark);
    ASSERT_GE(canvas.Polygons.size(), 2u);
    EXPECT_EQ(canvas.Polygons[0], (TPointArray{{20, 20}, {120, 30}, {20, 80}}));  // apex at depth 20
    int32_t shaded = 0;
    for (int32_t y = 0; y < 120; ++y)
      for (int32_t x = 0; x < 120; ++x) shaded += canvas.At(x, y) != clWhite && canvas.At(x, y) != kBase;
    if (dark)
      EXPECT_GT(shaded, 0);
    else
      EXPECT_EQ(shaded, 0);
  }
}

TEST(Solids, TruncatedPyramidDrawsBaseSidesAndTop) {
  TShapeRecordingCanvas canvas(160, 160, true);
  canvas.Brush()->SetColor(kBase);
  canvas.PyramidTrunc({20, 40, 100, 120}, 0, 40, 20, 10);
  ASSERT_GE(canvas.Polygons.size(), 4u);
  // Base first, top last.
  EXPECT_EQ(canvas.Polygons.front(), (TPointArray{{20, 120}, {100, 120}, {140, 80}, {60, 80}}));
  EXPECT_EQ(canvas.Polygons.back(), (TPointArray{{50, 30}, {90, 30}, {110, 10}, {70, 10}}));
  EXPECT_EQ(canvas.At(60, 110), kBase);  // the front face
}

}  // namespace
