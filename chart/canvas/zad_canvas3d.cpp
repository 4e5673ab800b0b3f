/*
 * Maps chart points with a depth to canvas pixels and back, in an orthogonal, rotated or flat
 * view. PrepareProjection comes first: it picks the view, resets the zoom to 1 and stores the
 * sines and cosines. Projection then sets the centre, offsets, zoom and perspective from the chart
 * rectangle, and the position methods read all of these, so a new view or rectangle needs both
 * steps again before drawing.
 */
#include "chart/canvas/zad_canvas3d.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "chart/canvas/view3d_options.h"
#include "platform/rtl/math.h"

namespace {
constexpr double kDegreesToRadians = std::numbers::pi / 180;

int32_t RoundInt(double value) { return static_cast<int32_t>(Round(value)); }

// A projected coordinate moved by the centre's offset. A point far off the
// canvas stays far off: the projection saturates at the integer range
// instead of overflowing.
int32_t Projected(double Value, int32_t Offset) {
  // The inner clamp keeps the value within 64 bits, with enough room left that adding Offset
  // cannot overflow before the outer clamp cuts it to 32 bits.
  return static_cast<int32_t>(
      std::clamp<int64_t>(Round(std::clamp(Value, -4e18, 4e18)) + Offset, INT32_MIN, INT32_MAX));
}
}  // namespace

// Without options a 3D view gets zero angles, so the sines are 0, the cosines 1 and points are not
// turned.
void TZadCanvas3D::PrepareProjection(TView3DOptions* A3DOptions, bool Is3D) {
  FIs3D = Is3D;
  FIsOrthogonal = false;
  IZoomFactor = 1;
  if (Is3D && A3DOptions) {
    FIsOrthogonal = A3DOptions->Orthogonal();
    if (FIsOrthogonal) {
      int32_t angle = A3DOptions->OrthoAngle();
      // Above 90 degrees depth runs to the left: 135 becomes 45 with IOrthoX -1, and IOrthoY is
      // tan 45 = 1.
      if (angle > 90) {
        IOrthoX = -1;
        angle = 180 - angle;
      } else {
        IOrthoX = 1;
      }
      const double a = angle * kDegreesToRadians;
      // Near 90 degrees the tangent would grow without bound, so the slope falls back to 1.
      IOrthoY = std::cos(a) < 0.01 ? 1 : std::sin(a) / std::cos(a);
    }
  }
  if (Is3D && !FIsOrthogonal) {
    const double e = A3DOptions ? -A3DOptions->ElevationFloat() * kDegreesToRadians : 0;
    const double r = A3DOptions ? -A3DOptions->RotationFloat() * kDegreesToRadians : 0;
    const int32_t tilt = A3DOptions ? RoundInt(A3DOptions->TiltFloat()) : 0;
    const double t = tilt * kDegreesToRadians;
    IHasPerspec = false;
    IZoomPerspec = 0;
    s1 = std::sin(e), c1 = std::cos(e);
    s2 = std::sin(r), c2 = std::cos(r);
    // The tilt was rounded to whole degrees, so 0.4 counts as none and the integer projection
    // takes its shorter path.
    IHasTilt = tilt != 0;
    s3 = std::sin(t), c3 = std::cos(t);
    c2s3 = c2 * s3;
    // Calculate2DPosition divides by c2c3 and tempXX, so both are kept at 0.00001 or more.
    c2c3 = std::max(c2 * c3, 0.00001);
    tempXX = std::max(s1 * s2 * s3 + c1 * c3, 0.00001);
    tempYX = c3 * s1 * s2 - c1 * s3;
    tempXZ = c1 * s2 * s3 - c3 * s1;
    tempYZ = c1 * c3 * s2 + s1 * s3;
  }
}

void TZadCanvas3D::Projection(int32_t MaxDepth, const TRect&, const TRect& Rect) {
  FXCenter = (Rect.Left + Rect.Right) / 2 + RoundInt(RotationCenter.X);
  FYCenter = (Rect.Top + Rect.Bottom) / 2 + RoundInt(RotationCenter.Y);
  FZCenter = RoundInt(MaxDepth * 0.5 + RotationCenter.Z);
  XCenterOffset = FXCenter;
  YCenterOffset = FYCenter;
  if (!F3DOptions) return;
  XCenterOffset += F3DOptions->HorizOffset();
  YCenterOffset += F3DOptions->VertOffset();
  // A flat view keeps the zoom of 1 set by PrepareProjection.
  if (FIs3D) IZoomFactor = F3DOptions->ZoomFloat() * 0.01;
  IHasPerspec = F3DOptions->Perspective() > 0;
  if (IHasPerspec) {
    const int32_t width = std::max(Rect.Right - Rect.Left, 1);
    // Dividing by the width ties the effect to the chart's size: perspective 15, zoom 1 and width
    // 300 give 15 / 150 / 300, about 0.00033 per unit of depth.
    IZoomPerspec = F3DOptions->Perspective() * IZoomFactor * (1.0 / 150) / width;
  }
}

// Turns the point by the rotation, then the elevation, then optionally the tilt, and scales it by
// f. Depth shrinks f: at 0.00033 per unit, a depth of 300 gives 1 / 1.1, about 0.91.
TPoint TZadCanvas3D::RotatedPosition(double x1, double y1, double z1, bool withTilt) {
  const double t = z1 * c2 - x1 * s2;
  const double f = IHasPerspec ? IZoomFactor / ((t * c1 + y1 * s1) * IZoomPerspec + 1) : IZoomFactor;
  if (withTilt) {
    const double u = x1 * c2 + z1 * s2;
    const double v = y1 * c1 - t * s1;
    return {Projected((u * c3 - v * s3) * f, XCenterOffset), Projected((v * c3 + u * s3) * f, YCenterOffset)};
  }
  return {Projected((x1 * c2 + z1 * s2) * f, XCenterOffset), Projected((y1 * c1 - t * s1) * f, YCenterOffset)};
}

TPoint TZadCanvas3D::Calculate3DPosition(int32_t x, int32_t y, int32_t z) {
  if (FIsOrthogonal) {
    return {Projected((static_cast<double>(x) - FXCenter + z * IOrthoX) * IZoomFactor, XCenterOffset),
            Projected((static_cast<double>(y) - FYCenter - z * IOrthoY) * IZoomFactor, YCenterOffset)};
  }
  if (FIs3D)
    return RotatedPosition(static_cast<double>(x) - FXCenter, static_cast<double>(y) - FYCenter,
                           static_cast<double>(z) - FZCenter, IHasTilt);
  return {x, y};
}

TPoint TZadCanvas3D::Calculate3DPosition(double X, double Y, double Z) {
  if (FIsOrthogonal) {
    return {Projected((X - FXCenter + Z * IOrthoX) * IZoomFactor, XCenterOffset),
            Projected((Y - FYCenter - Z * IOrthoY) * IZoomFactor, YCenterOffset)};
  }
  // Passing true is harmless without tilt, since s3 is then 0 and c3 is 1.
  if (FIs3D) return RotatedPosition(X - FXCenter, Y - FYCenter, Z - FZCenter, true);
  return {Projected((X - FXCenter) * IZoomFactor + XCenterOffset, 0),
          Projected((Y - FYCenter) * IZoomFactor + YCenterOffset, 0)};
}

// Replaces the pixel in x and y by the chart point at depth z; a zero zoom or a flat view leaves
// them unchanged.
void TZadCanvas3D::Calculate2DPosition(int32_t& x, int32_t& y, int32_t z) {
  if (IZoomFactor == 0) return;
  const double g = 1 / IZoomFactor;
  if (FIsOrthogonal) {
    // Undoes the zoom before the depth shift. With centre 100, zoom 2, z 10 and IOrthoX 1, chart x
    // 50 is drawn at 20, and (20 - 100) / 2 - 10 + 100 gives 50 again.
    x = RoundInt((x - XCenterOffset) * g - z * IOrthoX) + FXCenter;
    y = RoundInt((y - YCenterOffset) * g + z * IOrthoY) + FYCenter;
  } else if (FIs3D && tempXX != 0 && c2c3 != 0) {
    const int32_t z1 = z - FZCenter;
    // Both formulas need the original pixel, and x is overwritten before y is computed.
    const int32_t x0 = x;
    const int32_t y0 = y;
    x = RoundInt(((x0 - XCenterOffset) * g - z1 * tempXZ - (y0 - FYCenter) * c2s3) / tempXX) + FXCenter;
    y = RoundInt(((y0 - YCenterOffset) * g - z1 * tempYZ - (x0 - FXCenter) * tempYX) / c2c3) + FYCenter;
  }
}

void TZadCanvas3D::Arrow(bool Filled, TPoint FromPoint, TPoint ToPoint, int32_t ArrowWidth, int32_t ArrowHeight,
                         int32_t Z0, int32_t Z1, double ArrowPercent) {
  const int32_t z = (Z0 + Z1) / 2;
  const TPointArray points = GetArrowPoints(ArrowPercent, FromPoint, ToPoint, ArrowWidth, ArrowHeight, z);
  if (points.empty()) return;
  if (Filled) {
    Polygon(points);
    return;
  }
  // Only FromPoint still needs projecting; the arrow points are used as canvas pixels. Point 4 is
  // the tip, with the barbs at 5 and 3.
  MoveTo(Calculate3DPosition(FromPoint, z));
  LineTo(points[4]);
  LineTo(points[5]);
  Line(points[4], points[3]);
}

void TZadCanvas3D::DisableRotation() {
  // Calls do not nest: a second one before EnableRotation would store false and lose the 3D state.
  FWas3D = FIs3D;
  FIs3D = false;
}

void TZadCanvas3D::EnableRotation() { FIs3D = FWas3D; }
