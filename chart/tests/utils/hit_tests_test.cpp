/*
 * Checks whether a point hits a segment, a polygon, a triangle or an ellipse. Each shape is tried
 * just inside and just outside its border, because the shapes treat their edges differently: a
 * segment reaches a pixel beyond its tolerance, a polygon leaves out its right and bottom edges,
 * and an ellipse includes its outline.
 */
#include <gtest/gtest.h>

#include "chart/utils/hit_tests.h"

// The limit is the tolerance plus one pixel, so distance 3 counts with tolerance 2. For the
// one-point segment, (1, 1) lies 2.83 away and counts, while (0, 0) lies 4.24 away and does not.
TEST(HitTest, PointNearSegmentWithinToleranceAndOnePixel) {
  const struct {
    TPoint P;
    TPoint A, B;
    int32_t Tolerance;
    bool Expected;
  } cases[] = {
      {{5, 1}, {0, 0}, {10, 0}, 0, true},  // distance 1 counts
      {{5, 2}, {0, 0}, {10, 0}, 0, false},  {{5, 3}, {0, 0}, {10, 0}, 2, true},
      {{12, 0}, {0, 0}, {10, 0}, 0, false},                                         // beyond the end: measured to B
      {{11, 0}, {0, 0}, {10, 0}, 0, true},  {{-1, -1}, {0, 0}, {10, 0}, 0, false},  // before the start: sqrt 2 from A
      {{10, 0}, {0, 0}, {10, 0}, -5, true},                                         // the ends always count
      {{1, 1}, {3, 3}, {3, 3}, 2, true},                                            // a segment of one point
      {{0, 0}, {3, 3}, {3, 3}, 2, false},   {{5, 6}, {0, 0}, {10, 10}, 0, true},    // diagonal, distance 0.71
  };
  for (const auto& c : cases)
    EXPECT_EQ(PointNearSegment(c.P, c.A.x, c.A.y, c.B.x, c.B.y, c.Tolerance), c.Expected)
        << "(" << c.P.x << ", " << c.P.y << ") tolerance " << c.Tolerance;
  EXPECT_TRUE(PointNearSegment({5, 1}, 0, 0, 10, 0));
}

TEST(HitTest, PolygonsCountTheirLeftAndTopEdgesOnly) {
  const TPointArray square = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  // The notch cuts row 8 from x = 2 to x = 8, so 1 is in the left arm, 2 lies on that arm's right
  // edge and 5 is in the gap.
  const TPointArray concave = {{0, 0}, {10, 0}, {10, 10}, {5, 5}, {0, 10}};
  const struct {
    const TPointArray* Shape;
    TPoint P;
    bool Expected;
  } cases[] = {
      {&square, {5, 5}, true},   {&square, {10, 5}, false}, {&square, {0, 5}, true},   {&square, {5, 0}, true},
      {&square, {5, 10}, false}, {&square, {-1, 5}, false}, {&concave, {5, 8}, false}, {&concave, {1, 8}, true},
      {&concave, {2, 8}, false}, {&concave, {5, 4}, true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(PointInsidePolygon(c.P, *c.Shape), c.Expected) << "(" << c.P.x << ", " << c.P.y << ")";
  EXPECT_FALSE(PointInsidePolygon({0, 0}, square.data(), -1));
}

TEST(HitTest, TrianglesStandOnTheirBaseWithTheApexBetween) {
  // Base from (0, 20) to (20, 20), apex at (10, 0).
  EXPECT_TRUE(PointInsideTriangle({10, 10}, 0, 20, 20, 0));
  EXPECT_TRUE(PointInsideTriangle({10, 1}, 0, 20, 20, 0));
  // In row 5 the triangle is only 5 wide, from 7.5 to 12.5, so x = 2 is outside though it lies
  // above the base.
  EXPECT_FALSE(PointInsideTriangle({2, 5}, 0, 20, 20, 0));
  EXPECT_FALSE(PointInsideTriangle({10, 20}, 0, 20, 20, 0)) << "the base's row lies outside";
  // Upside down: apex below the base.
  EXPECT_TRUE(PointInsideTriangle({10, 15}, 0, 20, 0, 20));
  EXPECT_FALSE(PointInsideTriangle({10, -1}, 0, 20, 0, 20));
}

// For the 20 by 10 ellipse, (1, 1) gives 0.9² + 0.8² = 1.45, which is above 1 and so outside. A
// height of 1 halves to a radius of 0, and such an ellipse holds no point, not even its own
// corner.
TEST(HitTest, EllipsesIncludeTheirOutlineAndFlatOnesHoldNothing) {
  const struct {
    TPoint P;
    TRect R;
    bool Expected;
  } cases[] = {
      {{10, 5}, {0, 0, 20, 10}, true}, {{0, 5}, {0, 0, 20, 10}, true},  {{20, 5}, {0, 0, 20, 10}, true},
      {{1, 1}, {0, 0, 20, 10}, false}, {{10, 0}, {0, 0, 20, 10}, true}, {{10, 11}, {0, 0, 20, 10}, false},
      {{0, 0}, {0, 0, 20, 1}, false},  {{5, 5}, {5, 0, 5, 10}, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(PointInsideEllipse(c.P, c.R.Left, c.R.Top, c.R.Right, c.R.Bottom), c.Expected)
        << "(" << c.P.x << ", " << c.P.y << ")";
}

// The points are chosen to show the rounding. With its apex at -2 the triangle would miss (-1, 1),
// and with its centre at -3 the ellipse would have a radius of 2 and end at -1.
TEST(HitTest, CentresLeftOfTheOriginAreHalvedTowardsZero) {
  // Apex x = (-3 + 0) div 2 = -1, not -2.
  EXPECT_TRUE(PointInsideTriangle({-1, 1}, -3, 0, 10, 0));
  // Centre x = (-5 + 0) div 2 = -2: the ellipse reaches from -5 to 1.
  EXPECT_TRUE(PointInsideEllipse({1, -2}, -5, -5, 0, 0));
  EXPECT_FALSE(PointInsideEllipse({2, -2}, -5, -5, 0, 0));
}
