/*
 * Tests points against shapes with the products taken in double, so large coordinates do not
 * overflow there. The triangle test only builds three corners and leaves the decision to the
 * polygon test.
 */
#include "chart/utils/hit_tests.h"

#include <cmath>

bool PointNearSegment(TPoint P, int32_t AX, int32_t AY, int32_t BX, int32_t BY, int32_t Tolerance) {
  if ((P.x == AX && P.y == AY) || (P.x == BX && P.y == BY)) return true;
  const double dx = static_cast<double>(BX) - AX;
  const double dy = static_cast<double>(BY) - AY;
  double nearX = AX, nearY = AY;
  if (dx != 0 || dy != 0) {
    // t is the nearest point's place along the segment: A (0, 0), B (10, 0) and P (4, 3) give 40 /
    // 100 = 0.4, hence (4, 0). Below 0, A stays the nearest point.
    const double t =
        ((P.x - static_cast<double>(AX)) * dx + (P.y - static_cast<double>(AY)) * dy) / (dx * dx + dy * dy);
    if (t > 1) {
      nearX = BX, nearY = BY;
    } else if (t >= 0) {
      nearX = AX + t * dx, nearY = AY + t * dy;
    }
  }
  return std::hypot(P.x - nearX, P.y - nearY) <= Tolerance + 1.0;
}

bool PointInsidePolygon(TPoint P, const TPoint* Points, int32_t High) {
  if (High < 0) return false;
  bool inside = false;
  for (int32_t i = 0, j = High; i <= High; j = i++) {
    const TPoint& a = Points[i];
    const TPoint& b = Points[j];
    // Counting just one end of an edge makes a shared corner toggle once, and it skips horizontal
    // edges, which would divide by zero.
    if (((a.y <= P.y && P.y < b.y) || (b.y <= P.y && P.y < a.y)) &&
        P.x < static_cast<double>(b.x - a.x) * (P.y - a.y) / (b.y - a.y) + a.x)
      inside = !inside;
  }
  return inside;
}

bool PointInsideTriangle(TPoint P, int32_t X0, int32_t X1, int32_t Y0, int32_t Y1) {
  const TPoint triangle[] = {{X0, Y0}, {(X0 + X1) / 2, Y1}, {X1, Y0}};
  return PointInsidePolygon(P, triangle, 2);
}

bool PointInsideEllipse(TPoint P, int32_t Left, int32_t Top, int32_t Right, int32_t Bottom) {
  const int32_t cx = (Left + Right) / 2;
  const int32_t cy = (Top + Bottom) / 2;
  const double a = std::pow(static_cast<double>(cx - Left), 2);
  const double b = std::pow(static_cast<double>(cy - Top), 2);
  // A width of 1 also ends here: (0 + 1) / 2 - 0 is 0, which cannot be a divisor.
  if (a == 0 || b == 0) return false;
  return std::pow(static_cast<double>(P.x - cx), 2) / a + std::pow(static_cast<double>(P.y - cy), 2) / b <= 1;
}
