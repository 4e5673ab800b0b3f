#pragma once
// Whether a point lies on or in a shape: the tests behind clicking series,
// marks and legend items.
#include <cstdint>

#include "chart/canvas/canvas_types.h"

// P on the segment from A to B, within Tolerance + 1 pixels (the ends count).
bool PointNearSegment(TPoint P, int32_t AX, int32_t AY, int32_t BX, int32_t BY, int32_t Tolerance = 0);
// P inside the polygon Points[0..High] by the even-odd rule; points on the
// right and bottom edges are outside. False when High < 0.
bool PointInsidePolygon(TPoint P, const TPoint* Points, int32_t High);
inline bool PointInsidePolygon(TPoint P, const TPointArray& Points) {
  return PointInsidePolygon(P, Points.data(), static_cast<int32_t>(Points.size()) - 1);
}
// P inside the triangle with its base from (X0, Y0) to (X1, Y0) and its apex
// at ((X0 + X1) div 2, Y1).
bool PointInsideTriangle(TPoint P, int32_t X0, int32_t X1, int32_t Y0, int32_t Y1);
// P inside (or on) the ellipse in the rectangle; False for a flat one.
bool PointInsideEllipse(TPoint P, int32_t Left, int32_t Top, int32_t Right, int32_t Bottom);
