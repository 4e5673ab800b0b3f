// The GDI chart canvas's solids: planes and rectangles in space, triangles
// and polygons, cubes, cones and cylinders, pyramids and truncated
// pyramids, ellipses and spheres. Each projects its corners, decides from
// the projected outline which faces the viewer sees and paints those with
// the current pen and brush (or the canvas gradient), shading side faces by
// darkening the fill colour.
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "chart/canvas/canvas_utils.h"
#include "chart/canvas/zad_canvas3d.h"
#include "platform/rtl/math.h"

namespace {

constexpr uint8_t kDarkLeftRight = 128;
constexpr uint8_t kDarkTopBottom = 64;

int32_t RoundInt(double value) { return static_cast<int32_t>(Round(value)); }

// (R.X - Q.X) x (P.Y - Q.Y) - (P.X - Q.X) x (R.Y - Q.Y): positive when P, Q,
// R turn clockwise on the screen. In 64 bits from the start: projected points
// may lie at the ends of the 32-bit range.
int64_t Orientation(TPoint P, TPoint Q, TPoint R) {
  // With y growing downwards, P (0,0), Q (10,0) and R (10,10) give 0 * 0 - (-10) * 10 = 100, a
  // clockwise turn; three points on one line give 0.
  return (int64_t{R.x} - Q.x) * (int64_t{P.y} - Q.y) - (int64_t{P.x} - Q.x) * (int64_t{R.y} - Q.y);
}

}  // namespace

// IPoints carries the corners to DrawFourPoints, so its earlier contents are lost. Corners must
// follow the outline round, or the edges would cross.
void TZadCanvas3D::DrawProjected(const std::array<TPoint3D, 4>& Corners) {
  for (size_t i = 0; i < Corners.size(); ++i) IPoints[i] = Calculate3DPosition(Corners[i]);
  DrawFourPoints();
}

void TZadCanvas3D::Plane3D(TPoint A, TPoint B, int32_t Z0, int32_t Z1) {
  DrawProjected({{{A.x, A.y, Z0}, {B.x, B.y, Z0}, {B.x, B.y, Z1}, {A.x, A.y, Z1}}});
}

void TZadCanvas3D::PlaneWithZ(TPoint P1, TPoint P2, TPoint P3, TPoint P4, int32_t Z) {
  DrawProjected({{{P1.x, P1.y, Z}, {P2.x, P2.y, Z}, {P3.x, P3.y, Z}, {P4.x, P4.y, Z}}});
}

// Projects in place: on return Points holds screen positions, not the caller's coordinates. The
// first two points take depth Z0 and the last two Z1, so the plane can lean in depth.
void TZadCanvas3D::PlaneFour3D(TFourPoints& Points, int32_t Z0, int32_t Z1) {
  for (size_t i = 0; i < Points.size(); ++i)
    Points[i] = Calculate3DPosition(static_cast<double>(Points[i].x), static_cast<double>(Points[i].y),
                                    static_cast<double>(i < 2 ? Z0 : Z1));
  Polygon(TPointArray(Points.begin(), Points.end()));
}

void TZadCanvas3D::RectangleWithZ(const TRect& Rect, int32_t Z) {
  DrawProjected({{{Rect.Left, Rect.Top, Z}, {Rect.Right, Rect.Top, Z}, {Rect.Right, Rect.Bottom, Z},
                  {Rect.Left, Rect.Bottom, Z}}});
}

void TZadCanvas3D::RectangleY(int32_t Left, int32_t Top, int32_t Right, int32_t Z0, int32_t Z1) {
  DrawProjected({{{Left, Top, Z0}, {Right, Top, Z0}, {Right, Top, Z1}, {Left, Top, Z1}}});
}

void TZadCanvas3D::RectangleZ(int32_t Left, int32_t Top, int32_t Bottom, int32_t Z0, int32_t Z1) {
  DrawProjected({{{Left, Top, Z0}, {Left, Top, Z1}, {Left, Bottom, Z1}, {Left, Bottom, Z0}}});
}

void TZadCanvas3D::TriangleWithZ(TPoint P1, TPoint P2, TPoint P3, int32_t Z) {
  Polygon({Calculate3DPosition(P1, Z), Calculate3DPosition(P2, Z), Calculate3DPosition(P3, Z)});
}

// Only the first colour is used, and the brush keeps it afterwards; a clear brush is left as it
// is.
void TZadCanvas3D::Triangle3D(const TTrianglePoints3D& Points, const TTriangleColors3D& Colors) {
  if (FBrush->Style() != bsClear) FBrush->SetColor(Colors[0]);
  Polygon({Calculate3DPosition(Points[0]), Calculate3DPosition(Points[1]), Calculate3DPosition(Points[2])});
}

void TZadCanvas3D::Polygon3D(const std::vector<TPoint3D>& Points) {
  TPointArray projected;
  projected.reserve(Points.size());
  for (const TPoint3D& p : Points) projected.push_back(Calculate3DPosition(p));
  Polygon(projected);
}

// Drawn as a flat circle at depth z. The radius is rounded before the box is built, so both halves
// stay equal: 2.6 gives x - 3 to x + 3.
void TZadCanvas3D::Sphere(int32_t x, int32_t y, int32_t z, double Radius) {
  const int32_t r = RoundInt(Radius);
  EllipseWithZ(x - r, y - r, x + r, y + r, z);
}

void TZadCanvas3D::Surface3D(TZadCanvasSurfaceStyle, bool, int32_t, int32_t, const TZadCanvasCalcPoints&) {}

// The solids read this once, before their first SetDarkFill, so that each shade starts from the
// same colour and not from a face already darkened.
TColor TZadCanvas3D::SolidBaseColor() { return FBrush->Style() == bsSolid ? FBrush->Color() : BackColor(); }

// The corners are projected once and shared by the faces; the turn of three corners tells whether
// a face shows its outer side. A clear brush skips these tests: front, sides, top and bottom are
// drawn, and their far edges outline the back as well. The last argument is not used.
void TZadCanvas3D::Cube(int32_t Left, int32_t Right, int32_t Top, int32_t Bottom, int32_t Z0, int32_t Z1,
                        bool DarkSides, int32_t) {
  const TColor base = SolidBaseColor();
  const bool clear = FBrush->Style() == bsClear;
  const TPoint a = Calculate3DPosition(Left, Top, Z0);
  const TPoint b = Calculate3DPosition(Right, Top, Z0);
  const TPoint c = Calculate3DPosition(Right, Bottom, Z0);
  const TPoint d = Calculate3DPosition(Right, Top, Z1);
  const TPoint leftBottomFront = Calculate3DPosition(Left, Bottom, Z0);
  const TPoint leftTopBack = Calculate3DPosition(Left, Top, Z1);
  const TPoint leftBottomBack = Calculate3DPosition(Left, Bottom, Z1);
  const TPoint rightBottomBack = Calculate3DPosition(Right, Bottom, Z1);
  auto draw = [this](TPoint p0, TPoint p1, TPoint p2, TPoint p3) {
    IPoints = {p0, p1, p2, p3};
    DrawFourPoints();
  };
  auto shade = [&](uint8_t amount) {
    if (DarkSides) SetDarkFill(base, amount);
  };

  // Exactly one of front and back is drawn, before any shading, so it keeps the caller's fill.
  if (clear || Orientation(b, c, leftBottomFront) > 0)
    draw(a, b, c, leftBottomFront);
  else
    draw(leftTopBack, d, rightBottomBack, leftBottomBack);
  // Take a front from (0,0) to (10,10) with the back moved by (5,-5): d (15,-5), rightBottomBack
  // (15,5) and c (10,10) give (-5) * (-10) - 0 = 50, so the right side is drawn.
  if (clear || Orientation(d, rightBottomBack, c) > 0) {
    shade(kDarkLeftRight);
    draw(b, d, rightBottomBack, c);
  }
  if (clear || Orientation(leftBottomFront, a, leftTopBack) < 0) {
    shade(kDarkLeftRight);
    draw(a, leftTopBack, leftBottomBack, leftBottomFront);
  }
  // In the same example a (0,0), b (10,0) and d (15,-5) give 5 * 0 - (-10) * (-5) = -50, so the
  // top shows; the bottom's test gives 50 and leaves it out.
  if (clear || Orientation(a, b, d) < 0) {
    shade(kDarkTopBottom);
    draw(a, b, d, leftTopBack);
  }
  if (clear || Orientation(leftBottomBack, rightBottomBack, c) < 0) {
    shade(kDarkTopBottom);
    draw(leftBottomFront, leftBottomBack, rightBottomBack, c);
  }
}

void TZadCanvas3D::Cube(int32_t Left, int32_t Right, int32_t Top, int32_t Bottom, int32_t Z0, int32_t Z1, int32_t,
                        bool DarkSides, int32_t RoundSize) {
  Cube(Left, Right, Top, Bottom, Z0, Z1, DarkSides, RoundSize);
}

// A cylinder is a cone whose far end keeps 100 percent of the base's size.
void TZadCanvas3D::Cylinder(bool Vertical, int32_t Left, int32_t Top, int32_t Right, int32_t Bottom, int32_t Z0,
                            int32_t Z1, bool Dark3D) {
  Cone(Vertical, Left, Top, Right, Bottom, Z0, Z1, Dark3D, 100);
}

// Joins two rings of points by flat faces, draws those turned to the viewer, then closes one end
// with a disc. The base ring lies at Bottom when standing and at Left when lying; ConePercent 0
// shrinks the other ring to a point.
void TZadCanvas3D::Cone(bool Vertical, int32_t Left, int32_t Top, int32_t Right, int32_t Bottom, int32_t Z0,
                        int32_t Z1, bool Dark3D, int32_t ConePercent) {
  const TColor base = SolidBaseColor();
  const int32_t sides = CylinderSides();
  const double step = 2 * std::numbers::pi / sides;
  const int32_t halfDepth = (Z1 - Z0) / 2;
  const int32_t midDepth = (Z1 + Z0) / 2;
  const int32_t radius = Vertical ? (Right - Left) / 2 : (Bottom - Top) / 2;
  const int32_t centre = Vertical ? (Right + Left) / 2 : (Top + Bottom) / 2;
  const int32_t scaledRadius = RoundInt(radius * ConePercent * 0.01);
  const int32_t scaledDepth = RoundInt(halfDepth * ConePercent * 0.01);
  // Ring points 1..sides (index 0 unused) around the axis: the base ring
  // and the ring at the other end, narrowed by ConePercent. The first point
  // lies a quarter turn before the front (one step further when lying).
  std::vector<TPoint3D> baseRing(static_cast<size_t>(sides + 1)), scaledRing(static_cast<size_t>(sides + 1));
  const int32_t quarterTurn = sides / 4;
  for (int32_t i = 1; i <= sides; ++i) {
    // Angle 0 is the point on the Z0 side, at midDepth - halfDepth. With 16 sides quarterTurn is
    // 4, so that is point 4 when standing and point 5 when lying.
    const double theta = (i - quarterTurn - (Vertical ? 0 : 1)) * step;
    const double sine = std::sin(theta), cosine = std::cos(theta);
    const int32_t across = centre + RoundInt(radius * sine), depth = midDepth - RoundInt(halfDepth * cosine);
    const int32_t scaledAcross = centre + RoundInt(scaledRadius * sine);
    const int32_t scaledZ = midDepth - RoundInt(scaledDepth * cosine);
    if (Vertical) {
      baseRing[i] = {across, Bottom, depth};
      scaledRing[i] = {scaledAcross, Top, scaledZ};
    } else {
      baseRing[i] = {Left, across, depth};
      scaledRing[i] = {Right, scaledAcross, scaledZ};
    }
  }
  // Fills IPoints even when the answer is no, so DrawFourPoints must directly follow a yes. The
  // test takes one narrowed point and two base points, which still span a triangle when
  // ConePercent is 0 and the narrowed points coincide.
  auto side = [&](int32_t from, int32_t to) {
    IPoints = {Calculate3DPosition(scaledRing[from]), Calculate3DPosition(baseRing[from]),
               Calculate3DPosition(baseRing[to]), Calculate3DPosition(scaledRing[to])};
    return !IsBackFace(IPoints[0], IPoints[1], IPoints[2]);
  };
  for (int32_t i = 2; i <= sides; ++i) {
    if (!side(i - 1, i)) continue;
    // With 16 sides the step is 256 / 32 = 8, so the amount runs from 0 at i = 2 to 112 at i = 16.
    // It stays below 128 and fits the byte; above 128 sides the whole-number step is 0.
    if (Dark3D) SetDarkFill(base, static_cast<uint8_t>((256 / (2 * sides)) * (i - 2)));
    DrawFourPoints();
  }
  // The face closing the ring sets no shade of its own and takes over the last one set.
  if (side(sides, 1)) DrawFourPoints();

  // The disc is painted after the sides so that it lies over them.
  if (Dark3D) SetDarkFill(base, kDarkTopBottom);
  // A horizontal cone seen from its base side shows the base disc instead.
  const bool baseFacesViewer = !Vertical && IsBackFace(Calculate3DPosition(0, 0, 0), Calculate3DPosition(0, 10, 0),
                                                       Calculate3DPosition(0, 10, 10));
  TPointArray cap;
  for (int32_t i = 1; i <= sides; ++i)
    cap.push_back(Calculate3DPosition(baseFacesViewer ? baseRing[i] : scaledRing[i]));
  Polygon(cap);
}

// The base lies at Bottom when standing and at Left when lying, with the apex at Top or Right.
// Swapping these ends mirrors the solid and reverses the turn of its faces, so the IsBackFace
// results are compared with up or right. When both ends coincide there are no sides and only the
// base can be drawn.
void TZadCanvas3D::Pyramid(bool Vertical, int32_t Left, int32_t Top, int32_t Right, int32_t Bottom, int32_t z0,
                           int32_t z1, bool DarkSides) {
  const TColor base = SolidBaseColor();
  const int32_t midDepth = (z0 + z1) / 2;
  auto triangle = [this](TPoint p0, TPoint p1, TPoint p2) { Polygon({p0, p1, p2}); };
  if (Vertical) {
    const TPoint p0 = Calculate3DPosition(Left, Bottom, z0), q0 = Calculate3DPosition(Right, Bottom, z0);
    const TPoint p1 = Calculate3DPosition(Left, Bottom, z1), q1 = Calculate3DPosition(Right, Bottom, z1);
    const bool up = Top < Bottom;
    if (Top != Bottom) {
      const TPoint apex = Calculate3DPosition((Left + Right) / 2, Top, midDepth);
      triangle(p0, apex, q0);
      if (IsBackFace(p0, apex, p1) != up) triangle(p0, apex, p1);
      // Set whether or not the right side is drawn, because the back side after it uses the same
      // fill.
      if (DarkSides) SetDarkFill(base, kDarkLeftRight);
      if (IsBackFace(q0, apex, q1) == up) triangle(q0, apex, q1);
      if (up && IsBackFace(apex, p1, q1)) triangle(apex, p1, q1);
    }
    if (IsBackFace(p0, q0, p1) == up) {
      if (DarkSides) SetDarkFill(base, kDarkTopBottom);
      RectangleY(Left, Bottom, Right, z0, z1);
    }
    return;
  }
  const TPoint p0 = Calculate3DPosition(Left, Top, z0), q0 = Calculate3DPosition(Left, Bottom, z0);
  const TPoint p1 = Calculate3DPosition(Left, Top, z1), q1 = Calculate3DPosition(Left, Bottom, z1);
  const bool right = Left < Right;
  // Lying on its side the pyramid shades only with DarkSides too, as it does
  // standing: shading without it ignored the caller's choice.
  if (Left != Right) {
    const TPoint apex = Calculate3DPosition(Right, (Top + Bottom) / 2, midDepth);
    triangle(p0, apex, q0);
    if (IsBackFace(p1, apex, q1) != right) triangle(p1, apex, q1);
    if (DarkSides) SetDarkFill(base, kDarkTopBottom);
    if (IsBackFace(p0, apex, p1) != right) triangle(p0, apex, p1);
    if (IsBackFace(q1, apex, q0) != right) triangle(q1, apex, q0);
  }
  // Left >= Right is the opposite of right, so the base is drawn when IsBackFace equals right, the
  // same rule as for the standing pyramid.
  if (IsBackFace(p0, q0, p1) != (Left >= Right)) {
    if (DarkSides) SetDarkFill(base, kDarkLeftRight);
    RectangleZ(Left, Top, Bottom, z0, z1);
  }
}

// TruncX and TruncZ are half the width and depth of the top, centred over the base: x from 0 to
// 100 with TruncX 20 puts the top at 30 to 70.
void TZadCanvas3D::PyramidTrunc(const TRect& R, int32_t StartZ, int32_t EndZ, int32_t TruncX, int32_t TruncZ) {
  const int32_t cx = (R.Left + R.Right) / 2;
  const int32_t midDepth = (StartZ + EndZ) / 2;
  const int32_t topLeft = cx - TruncX, topRight = cx + TruncX;
  const int32_t topFront = midDepth - TruncZ, topBack = midDepth + TruncZ;
  auto drawBase = [&] { RectangleY(R.Left, R.Bottom, R.Right, StartZ, EndZ); };
  auto drawTop = [&] {
    if (TruncX != 0) RectangleY(topLeft, R.Top, topRight, topFront, topBack);
  };
  // Each side's corners run clockwise as seen from outside the solid, so it
  // faces the viewer when its projected corners keep that turn; a solid
  // mirrored on one axis (standing on its head, or with its depths or sides
  // swapped) turns the other way.
  const bool mirrored = ((R.Top > R.Bottom) != (StartZ > EndZ)) != (R.Left > R.Right);
  // Corners 2 and 3 lie on the base, so the turn can still be told when the top shrinks and
  // corners 0 and 1 fall together.
  auto faces = [mirrored](const TFourPoints& p) { return (Orientation(p[1], p[2], p[3]) > 0) != mirrored; };
  auto front = [&] {
    TFourPoints points{TPoint{topLeft, R.Top}, TPoint{topRight, R.Top}, TPoint{R.Right, R.Bottom}, TPoint{R.Left, R.Bottom}};
    TFourPoints projected{Calculate3DPosition(topLeft, R.Top, topFront), Calculate3DPosition(topRight, R.Top, topFront),
                          Calculate3DPosition(R.Right, R.Bottom, StartZ), Calculate3DPosition(R.Left, R.Bottom, StartZ)};
    // PlaneFour3D projects what it is given, so it gets the plain coordinates and not the
    // projected ones used for the test. The top pair must come first to receive topFront.
    if (faces(projected)) PlaneFour3D(points, topFront, StartZ);
  };
  auto back = [&] {
    TFourPoints points{TPoint{topRight, R.Top}, TPoint{topLeft, R.Top}, TPoint{R.Left, R.Bottom}, TPoint{R.Right, R.Bottom}};
    TFourPoints projected{Calculate3DPosition(topRight, R.Top, topBack), Calculate3DPosition(topLeft, R.Top, topBack),
                          Calculate3DPosition(R.Left, R.Bottom, EndZ), Calculate3DPosition(R.Right, R.Bottom, EndZ)};
    if (faces(projected)) PlaneFour3D(points, topBack, EndZ);
  };
  auto sideAt = [&](int32_t topX, int32_t baseX, bool isRight) {
    const TPoint topNear = Calculate3DPosition(topX, R.Top, topFront), topFar = Calculate3DPosition(topX, R.Top, topBack);
    const TPoint baseNear = Calculate3DPosition(baseX, R.Bottom, StartZ);
    const TPoint baseFar = Calculate3DPosition(baseX, R.Bottom, EndZ);
    // The left side starts from the far corner and the right side from the near one, which keeps
    // both clockwise as seen from outside.
    IPoints = isRight ? TFourPoints{topNear, topFar, baseFar, baseNear} : TFourPoints{topFar, topNear, baseNear, baseFar};
    if (faces(IPoints)) DrawFourPoints();
  };
  const bool upright = R.Top < R.Bottom;
  // Base and top have no facing test and rely on the painting order: the end with the smaller y
  // comes last, over the sides, and the other first, under them.
  if (upright)
    drawBase();
  else
    drawTop();
  front();
  if (TruncX != 0 || StartZ != EndZ) {
    sideAt(topLeft, R.Left, false);
    back();
    sideAt(topRight, R.Right, true);
  }
  if (upright)
    drawTop();
  else
    drawBase();
}

// An orthogonal view needs only two projected corners, as the ellipse stays upright in its box; a
// full 3D view may distort it, so there a polygon is projected instead.
void TZadCanvas3D::EllipseWithZ(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, int32_t Z) {
  if (FIsOrthogonal) {
    const TPoint p1 = Calculate3DPosition(X1, Y1, Z), p2 = Calculate3DPosition(X2, Y2, Z);
    Ellipse(p1.x, p1.y, p2.x, p2.y);
    return;
  }
  if (!FIs3D) {
    Ellipse(X1, Y1, X2 + 1, Y2 + 1);
    return;
  }
  const float halfWidth = (X2 - X1) * 0.5f, halfHeight = (Y2 - Y1) * 0.5f;
  const float cx = (X1 + X2) * 0.5f, cy = (Y1 + Y2) * 0.5f;
  TPointArray outline(kEllipsePoints);
  for (int32_t i = 0; i < kEllipsePoints; ++i) {
    // Dividing by one less than the number of points brings the last one back to t = 2 pi, onto
    // the first, which closes the outline.
    const double t = i * 2 * std::numbers::pi / (kEllipsePoints - 1);
    outline[i] = {RoundInt(halfWidth * std::sin(t) + cx), RoundInt(halfHeight * std::cos(t) + cy)};
  }
  DrawOutline3D(outline, Z);
}

// Walks round as EllipseWithZ does, from the middle of the Y2 edge, but projects the unrounded
// positions. P must have room for kEllipsePoints entries.
void TZadCanvas3D::GetCirclePoints(TCirclePoints& P, int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, int32_t Z) {
  const double halfWidth = (X2 - X1) * 0.5, halfHeight = (Y2 - Y1) * 0.5;
  const double cx = (X1 + X2) * 0.5, cy = (Y1 + Y2) * 0.5;
  for (int32_t i = 0; i < kEllipsePoints; ++i) {
    const double t = i * 2 * std::numbers::pi / (kEllipsePoints - 1);
    P[i] = Calculate3DPosition(halfWidth * std::sin(t) + cx, halfHeight * std::cos(t) + cy, static_cast<double>(Z));
  }
}
