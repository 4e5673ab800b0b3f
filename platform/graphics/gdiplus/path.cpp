/*
 * Builds paths as two parallel arrays, points and their types, and replays them into Cairo. The
 * shape functions append through JoinTo and AddPoint, and newFigure tells JoinTo whether the next
 * point starts a figure or continues the open one, so the order of calls decides how shapes
 * connect. The public functions check their arguments and then call the shared builders.
 * FlattenPath draws a path into a scratch context to turn curves into line segments, which the
 * bounds calculation uses. Ranges of points that belong to strings are kept as indices, so they
 * have to follow whenever points are added or transformed.
 */
#include "platform/graphics/gdiplus/path.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>

#include "platform/graphics/gdiplus/matrix.h"
#include "platform/graphics/gdiplus/pen.h"
#include "platform/graphics/gdiplus/startup.h"

namespace {

constexpr double kPi = std::numbers::pi;

// The builders add points only through here, which keeps both arrays the same length; other code
// indexes one by positions in the other.
void AddPoint(GpPath& path, GpPointF point, uint8_t type) {
  path.points.push_back(point);
  path.types.push_back(type);
}

// Continues the figure at point: starts a figure, or joins it with a line
// unless the figure already ends there.
void JoinTo(GpPath& path, GpPointF point) {
  if (path.newFigure) {
    AddPoint(path, point, PathPointTypeStart);
    path.newFigure = false;
    return;
  }
  // There must be a last point here, so newFigure has to be set whenever the path is empty.
  const GpPointF& last = path.points.back();
  // The comparison is exact, so only a point that is identical to the last one is dropped.
  if (last.X != point.X || last.Y != point.Y) AddPoint(path, point, PathPointTypeLine);
}

// Adds three points beyond the start. A curve that begins where the last one ended reuses that
// point, so two connected curves in a new figure take 1 + 3 + 3 = 7 points.
void AddBezier(GpPath& path, GpPointF p0, GpPointF c1, GpPointF c2, GpPointF p3) {
  JoinTo(path, p0);
  AddPoint(path, c1, PathPointTypeBezier);
  AddPoint(path, c2, PathPointTypeBezier);
  AddPoint(path, p3, PathPointTypeBezier);
}

// The parameter of the ellipse point that the ray at angle (radians) meets.
double EllipseParameter(double angle, double rx, double ry) {
  // On an ellipse the parameter differs from the angle seen from the centre. With rx 20, ry 10 and
  // 45 degrees it is about 63.4 degrees, which gives the point (8.94, 8.94), indeed on the 45
  // degree ray.
  return std::atan2(rx * std::sin(angle), ry * std::cos(angle));
}

// A negative count yields an empty vector; the floating-point functions that receive the result
// then refuse the count themselves.
template <typename Point>
std::vector<GpPointF> ToFloat(const Point* points, INT count) {
  std::vector<GpPointF> out(size_t(std::max(count, 0)));
  for (INT i = 0; i < count; ++i) out[size_t(i)] = {REAL(points[i].X), REAL(points[i].Y)};
  return out;
}

// Screens out NaN and infinity before they spread into computed points; AddArcToPath also converts
// a span to int, which needs a finite value.
bool Finite(std::initializer_list<double> values) {
  return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

}  // namespace

// Closing is a flag on the figure's last point, not an extra point. When no figure is open nothing
// is marked, so closing twice is harmless.
void ClosePathFigure(GpPath& path) {
  if (!path.types.empty() && !path.newFigure) path.types.back() |= PathPointTypeCloseSubpath;
  path.newFigure = true;
}

// Appends the arc as Bezier curves of at most a quarter turn each. It does not begin a figure
// itself: if one is open, a line joins its end to the arc's start. Angles are in degrees, and a
// sweep beyond a full turn is cut to one.
void AddArcToPath(GpPath& path, double x, double y, double width, double height, double start, double sweep) {
  double rx = width / 2, ry = height / 2, cx = x + rx, cy = y + ry;
  sweep = std::clamp(sweep, -360.0, 360.0);
  double t0 = EllipseParameter(start * kPi / 180, rx, ry);
  double span;
  // A full turn ends where it starts, so the difference of parameters below would come out as
  // zero.
  if (std::abs(sweep) >= 360) {
    span = sweep > 0 ? 2 * kPi : -2 * kPi;
  } else {
    // The parameters come from atan2 and lie within half a turn of zero, so their difference can
    // have the wrong sign. On a circle, start 170 and sweep 20 give -170 - 170 = -340, and adding
    // 360 restores 20.
    span = EllipseParameter((start + sweep) * kPi / 180, rx, ry) - t0;
    if (sweep > 0)
      while (span < 0) span += 2 * kPi;
    else
      while (span > 0) span -= 2 * kPi;
  }
  // The small subtraction keeps rounding noise from adding a segment to an exact multiple of a
  // quarter turn: 180 degrees gives 2, and 100 degrees also gives 2. A zero sweep still gets one
  // segment.
  int segments = std::max(1, int(std::ceil(std::abs(span) / (kPi / 2) - 1e-9)));
  double step = span / segments;
  auto at = [&](double t) { return GpPointF{REAL(cx + rx * std::cos(t)), REAL(cy + ry * std::sin(t))}; };
  // Length of the control arms relative to the radius, about 0.5523 for a quarter turn. It takes
  // the sign of step, so the same formulas serve both directions.
  double k = 4.0 / 3.0 * std::tan(step / 4);
  for (int i = 0; i < segments; ++i) {
    double a = t0 + step * i, b = a + step;
    GpPointF p0 = at(a), p3 = at(b);
    GpPointF c1{REAL(p0.X - k * rx * std::sin(a)), REAL(p0.Y + k * ry * std::cos(a))};
    GpPointF c2{REAL(p3.X + k * rx * std::sin(b)), REAL(p3.Y - k * ry * std::cos(b))};
    AddBezier(path, p0, c1, c2, p3);
  }
}

// Leaves any figure in progress open and starts its own. Points equal to the one before them are
// dropped by JoinTo, and the closing edge comes from the close flag, so the first point need not
// be repeated.
void AddPolygonToPath(GpPath& path, const GpPointF* points, INT count) {
  path.newFigure = true;
  for (INT i = 0; i < count; ++i) JoinTo(path, points[i]);
  ClosePathFigure(path);
}

// Corners run clockwise on a y-down screen. A rectangle of zero width collapses to two points,
// because JoinTo drops the repeated corners.
void AddRectangleToPath(GpPath& path, double x, double y, double width, double height) {
  const GpPointF corners[4] = {{REAL(x), REAL(y)},
                               {REAL(x + width), REAL(y)},
                               {REAL(x + width), REAL(y + height)},
                               {REAL(x), REAL(y + height)}};
  AddPolygonToPath(path, corners, 4);
}

// Starts at the rightmost point for positive sizes. Four quarter curves make 13 points: the start
// and three for each curve.
void AddEllipseToPath(GpPath& path, double x, double y, double width, double height) {
  path.newFigure = true;
  AddArcToPath(path, x, y, width, height, 0, 360);
  ClosePathFigure(path);
}

// The centre comes first, so the arc's own JoinTo draws the first radius and closing the figure
// draws the second.
void AddPieToPath(GpPath& path, double x, double y, double width, double height, double start, double sweep) {
  path.newFigure = true;
  JoinTo(path, {REAL(x + width / 2), REAL(y + height / 2)});
  AddArcToPath(path, x, y, width, height, start, sweep);
  ClosePathFigure(path);
}

// Steps by three because each curve's end is the next one's start. Points left over that do not
// complete a curve are ignored.
void AddBeziersToPath(GpPath& path, const GpPointF* points, INT count) {
  for (INT i = 0; i + 3 < count; i += 3) AddBezier(path, points[i], points[i + 1], points[i + 2], points[i + 3]);
}

// A cardinal spline through all the points: the tangent at each one follows the line between its
// neighbours, and an end point stands in for its missing neighbour. For (0,0), (6,0), (12,6) and
// tension 0.5, f is 1/6 and the first curve gets control points (1,0) and (4,-1). Tension 0 puts
// the control points on the ends, giving straight lines.
void AddCurveToPath(GpPath& path, const GpPointF* p, INT count, double tension) {
  double f = tension / 3;
  for (INT i = 0; i + 1 < count; ++i) {
    const GpPointF& before = p[std::max(i - 1, 0)];
    const GpPointF& after = p[std::min(i + 2, count - 1)];
    GpPointF c1{REAL(p[i].X + f * (p[i + 1].X - before.X)), REAL(p[i].Y + f * (p[i + 1].Y - before.Y))};
    GpPointF c2{REAL(p[i + 1].X - f * (after.X - p[i].X)), REAL(p[i + 1].Y - f * (after.Y - p[i].Y))};
    AddBezier(path, p[i], c1, c2, p[i + 1]);
  }
}

// Testing control points is enough for curves, since a Bezier stays within the hull of its points.
// An empty path passes, and a NaN coordinate fails.
bool PathWithinLimit(const GpPath& path, const cairo_matrix_t& matrix) {
  return std::all_of(path.points.begin(), path.points.end(), [&](const GpPointF& p) {
    double x = p.X, y = p.Y;
    cairo_matrix_transform_point(&matrix, &x, &y);
    return std::abs(x) <= kDeviceCoordinateLimit && std::abs(y) <= kDeviceCoordinateLimit;
  });
}

// Replaces the context's current path. Coordinates go through whatever matrix is set on it at the
// time of the call.
void AppendPath(cairo_t* cr, const GpPath& path) {
  cairo_new_path(cr);
  const auto& pts = path.points;
  for (size_t i = 0; i < pts.size(); ++i) {
    // The type byte also carries flags such as the close mark, so they are masked off before
    // comparing.
    uint8_t type = path.types[i] & PathPointTypePathTypeMask;
    if (type == PathPointTypeStart) {
      cairo_move_to(cr, pts[i].X, pts[i].Y);
    } else if (type == PathPointTypeBezier && i + 2 < pts.size()) {
      cairo_curve_to(cr, pts[i].X, pts[i].Y, pts[i + 1].X, pts[i + 1].Y, pts[i + 2].X, pts[i + 2].Y);
      // Leaves i on the curve's third point, the one whose type carries the close flag tested
      // below.
      i += 2;
    } else {
      cairo_line_to(cr, pts[i].X, pts[i].Y);
    }
    if (path.types[i] & PathPointTypeCloseSubpath) cairo_close_path(cr);
  }
}

// Returns the figures in the coordinates that matrix maps to, with curves replaced by short lines.
std::vector<FlatFigure> FlattenPath(const GpPath& path, const cairo_matrix_t& matrix) {
  cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
  cairo_t* cr = cairo_create(scratch);
  // Sets how far the lines may stray from the true curve, in units after the matrix is applied.
  cairo_set_tolerance(cr, 0.05);
  cairo_set_matrix(cr, &matrix);
  AppendPath(cr, path);
  // Cairo keeps the path in device space and converts it back through the current matrix when it
  // is copied. Resetting to identity first makes the copy come out transformed.
  cairo_identity_matrix(cr);
  cairo_path_t* flat = cairo_copy_path_flat(cr);
  std::vector<FlatFigure> figures;
  // The header's length counts itself and the points after it, so it leads to the next element.
  for (int i = 0; i < flat->num_data; i += flat->data[i].header.length) {
    const cairo_path_data_t& d = flat->data[i];
    GpPointF p{REAL(flat->data[i + 1].point.x), REAL(flat->data[i + 1].point.y)};
    switch (d.header.type) {
      case CAIRO_PATH_MOVE_TO:
        figures.push_back({{p}, false});
        break;
      case CAIRO_PATH_LINE_TO:
        if (figures.empty()) figures.push_back({});
        figures.back().points.push_back(p);
        break;
      case CAIRO_PATH_CLOSE_PATH:
        if (!figures.empty()) figures.back().closed = true;
        break;
      default:
        break;
    }
  }
  cairo_path_destroy(flat);
  cairo_destroy(cr);
  cairo_surface_destroy(scratch);
  return figures;
}

// The caller owns the path and releases it with GdipDeletePath; nothing is written on failure.
Status GdipCreatePath(GpFillMode fillMode, GpPath** path) {
  if (!path || (fillMode != FillModeAlternate && fillMode != FillModeWinding)) return InvalidParameter;
  if (!GdiplusRunning()) return GdiplusNotInitialized;
  *path = new GpPath;
  (*path)->fillMode = fillMode;
  return Ok;
}

Status GdipClonePath(GpPath* path, GpPath** clone) {
  if (!path || !clone) return InvalidParameter;
  if (!GdiplusRunning()) return GdiplusNotInitialized;
  *clone = new GpPath(*path);
  return Ok;
}

Status GdipDeletePath(GpPath* path) {
  if (!path) return InvalidParameter;
  delete path;
  return Ok;
}

// The fill mode and string ranges return to their defaults along with the points.
Status GdipResetPath(GpPath* path) {
  if (!path) return InvalidParameter;
  *path = GpPath{};
  return Ok;
}

Status GdipGetPointCount(GpPath* path, INT* count) {
  if (!path || !count) return InvalidParameter;
  *count = INT(path->points.size());
  return Ok;
}

// A larger buffer is accepted and its tail left alone. A count of zero is refused even when the
// path is empty.
Status GdipGetPathPoints(GpPath* path, GpPointF* points, INT count) {
  if (!path || !points || count <= 0) return InvalidParameter;
  if (size_t(count) < path->points.size()) return InsufficientBuffer;
  std::copy(path->points.begin(), path->points.end(), points);
  return Ok;
}

Status GdipGetPathTypes(GpPath* path, uint8_t* types, INT count) {
  if (!path || !types || count <= 0) return InvalidParameter;
  if (size_t(count) < path->types.size()) return InsufficientBuffer;
  std::copy(path->types.begin(), path->types.end(), types);
  return Ok;
}

Status GdipGetPathFillMode(GpPath* path, GpFillMode* fillMode) {
  if (!path || !fillMode) return InvalidParameter;
  *fillMode = path->fillMode;
  return Ok;
}

Status GdipSetPathFillMode(GpPath* path, GpFillMode fillMode) {
  if (!path || (fillMode != FillModeAlternate && fillMode != FillModeWinding)) return InvalidParameter;
  path->fillMode = fillMode;
  return Ok;
}

// The figure before it stays open, in contrast to GdipClosePathFigure.
Status GdipStartPathFigure(GpPath* path) {
  if (!path) return InvalidParameter;
  path->newFigure = true;
  return Ok;
}

Status GdipClosePathFigure(GpPath* path) {
  if (!path) return InvalidParameter;
  ClosePathFigure(*path);
  return Ok;
}

Status GdipClosePathFigures(GpPath* path) {
  if (!path) return InvalidParameter;
  // A point ends its figure when it is the last one or the next is a start. For start, line,
  // start, line the second and fourth are marked.
  for (size_t i = 0; i < path->types.size(); ++i)
    if (i + 1 == path->types.size() || (path->types[i + 1] & PathPointTypePathTypeMask) == PathPointTypeStart)
      path->types[i] |= PathPointTypeCloseSubpath;
  path->newFigure = true;
  return Ok;
}

// Only the first point may merge with the figure's end. The second is added even if it equals the
// first, so a line of zero length is kept.
Status GdipAddPathLine(GpPath* path, REAL x1, REAL y1, REAL x2, REAL y2) {
  if (!path) return InvalidParameter;
  JoinTo(*path, {x1, y1});
  AddPoint(*path, {x2, y2}, PathPointTypeLine);
  return Ok;
}

Status GdipAddPathLineI(GpPath* path, INT x1, INT y1, INT x2, INT y2) {
  return GdipAddPathLine(path, REAL(x1), REAL(y1), REAL(x2), REAL(y2));
}

// Repeated points after the first are kept, unlike in AddPolygonToPath.
Status GdipAddPathLine2(GpPath* path, const GpPointF* points, INT count) {
  if (!path || !points || count <= 0) return InvalidParameter;
  for (INT i = 0; i < count; ++i) {
    if (i == 0)
      JoinTo(*path, points[0]);
    else
      AddPoint(*path, points[i], PathPointTypeLine);
  }
  return Ok;
}

// The pointer is checked here because ToFloat reads through it; path and count are checked by the
// function called next.
Status GdipAddPathLine2I(GpPath* path, const GpPoint* points, INT count) {
  if (!points) return InvalidParameter;
  auto f = ToFloat(points, count);
  return GdipAddPathLine2(path, f.data(), count);
}

Status GdipAddPathArc(GpPath* path, REAL x, REAL y, REAL width, REAL height, REAL startAngle, REAL sweepAngle) {
  if (!path || !Finite({x, y, width, height, startAngle, sweepAngle})) return InvalidParameter;
  AddArcToPath(*path, x, y, width, height, startAngle, sweepAngle);
  return Ok;
}

Status GdipAddPathArcI(GpPath* path, INT x, INT y, INT width, INT height, REAL startAngle, REAL sweepAngle) {
  return GdipAddPathArc(path, REAL(x), REAL(y), REAL(width), REAL(height), startAngle, sweepAngle);
}

Status GdipAddPathBezier(GpPath* path, REAL x1, REAL y1, REAL x2, REAL y2, REAL x3, REAL y3, REAL x4, REAL y4) {
  if (!path) return InvalidParameter;
  AddBezier(*path, {x1, y1}, {x2, y2}, {x3, y3}, {x4, y4});
  return Ok;
}

Status GdipAddPathBezierI(GpPath* path, INT x1, INT y1, INT x2, INT y2, INT x3, INT y3, INT x4, INT y4) {
  return GdipAddPathBezier(path, REAL(x1), REAL(y1), REAL(x2), REAL(y2), REAL(x3), REAL(y3), REAL(x4), REAL(y4));
}

Status GdipAddPathBeziers(GpPath* path, const GpPointF* points, INT count) {
  // One start plus three points for each curve: 4, 7, 10 and so on.
  if (!path || !points || count < 4 || (count - 1) % 3 != 0) return InvalidParameter;
  AddBeziersToPath(*path, points, count);
  return Ok;
}

Status GdipAddPathCurve2(GpPath* path, const GpPointF* points, INT count, REAL tension) {
  if (!path || !points || count < 2 || !std::isfinite(tension)) return InvalidParameter;
  AddCurveToPath(*path, points, count, tension);
  return Ok;
}

Status GdipAddPathCurve(GpPath* path, const GpPointF* points, INT count) {
  return GdipAddPathCurve2(path, points, count, 0.5f);
}

Status GdipAddPathCurve2I(GpPath* path, const GpPoint* points, INT count, REAL tension) {
  if (!points) return InvalidParameter;
  auto f = ToFloat(points, count);
  return GdipAddPathCurve2(path, f.data(), count, tension);
}

Status GdipAddPathCurveI(GpPath* path, const GpPoint* points, INT count) {
  return GdipAddPathCurve2I(path, points, count, 0.5f);
}

Status GdipAddPathRectangle(GpPath* path, REAL x, REAL y, REAL width, REAL height) {
  if (!path || !Finite({x, y, width, height})) return InvalidParameter;
  AddRectangleToPath(*path, x, y, width, height);
  return Ok;
}

Status GdipAddPathRectangleI(GpPath* path, INT x, INT y, INT width, INT height) {
  return GdipAddPathRectangle(path, REAL(x), REAL(y), REAL(width), REAL(height));
}

Status GdipAddPathEllipse(GpPath* path, REAL x, REAL y, REAL width, REAL height) {
  if (!path || !Finite({x, y, width, height})) return InvalidParameter;
  AddEllipseToPath(*path, x, y, width, height);
  return Ok;
}

Status GdipAddPathEllipseI(GpPath* path, INT x, INT y, INT width, INT height) {
  return GdipAddPathEllipse(path, REAL(x), REAL(y), REAL(width), REAL(height));
}

Status GdipAddPathPie(GpPath* path, REAL x, REAL y, REAL width, REAL height, REAL startAngle, REAL sweepAngle) {
  if (!path || !Finite({x, y, width, height, startAngle, sweepAngle})) return InvalidParameter;
  AddPieToPath(*path, x, y, width, height, startAngle, sweepAngle);
  return Ok;
}

Status GdipAddPathPieI(GpPath* path, INT x, INT y, INT width, INT height, REAL startAngle, REAL sweepAngle) {
  return GdipAddPathPie(path, REAL(x), REAL(y), REAL(width), REAL(height), startAngle, sweepAngle);
}

Status GdipAddPathPolygon(GpPath* path, const GpPointF* points, INT count) {
  if (!path || !points || count < 3) return InvalidParameter;
  AddPolygonToPath(*path, points, count);
  return Ok;
}

Status GdipAddPathPolygonI(GpPath* path, const GpPoint* points, INT count) {
  if (!points) return InvalidParameter;
  auto f = ToFloat(points, count);
  return GdipAddPathPolygon(path, f.data(), count);
}

Status GdipAddPathPath(GpPath* path, const GpPath* added, BOOL connect) {
  if (!path || !added) return InvalidParameter;
  GpPath copy = *added;  // the path may be added to itself
  for (PathString string : copy.strings) {
    // String ranges are point indices, so they shift by the number of points already present:
    // first 2 becomes 12 in a path of 10. This must happen before the loop below adds points.
    string.first += path->points.size();
    path->strings.push_back(string);
  }
  for (size_t i = 0; i < copy.points.size(); ++i) {
    uint8_t type = copy.types[i];
    // To connect, the first point changes from a start to a line while its flags survive. With no
    // open figure it remains a start.
    if (i == 0 && connect && !path->newFigure) type = (type & ~PathPointTypePathTypeMask) | PathPointTypeLine;
    AddPoint(*path, copy.points[i], type);
  }
  // The path now ends with the added figure, so it is open or finished as that one was. Adding an
  // empty path changes nothing.
  if (!copy.points.empty()) path->newFigure = copy.newFigure;
  return Ok;
}

Status GdipTransformPath(GpPath* path, GpMatrix* matrix) {
  if (!path) return InvalidParameter;
  // A null matrix means no transformation and counts as success.
  if (!matrix) return Ok;
  for (GpPointF& p : path->points) {
    double x = p.X, y = p.Y;
    cairo_matrix_transform_point(&matrix->m, &x, &y);
    p = {REAL(x), REAL(y)};
  }
  // A string's turns move with it: undo the matrix, turn, apply the matrix.
  cairo_matrix_t inverse = matrix->m;
  if (cairo_matrix_invert(&inverse) != CAIRO_STATUS_SUCCESS) {
    path->strings.clear();  // flattened onto a line, nothing left to turn
    return Ok;
  }
  for (PathString& string : path->strings)
    for (cairo_matrix_t* turn : {&string.turnX, &string.turnY}) {
      cairo_matrix_t undone;
      // Cairo applies the left factor first. If a turn maps x to 10 - x and the path moves right
      // by 100, the new turn is (10 - (x - 100)) + 100 = 210 - x, a mirror about 105 instead of 5.
      cairo_matrix_multiply(&undone, &inverse, turn);
      cairo_matrix_multiply(turn, &undone, &matrix->m);
    }
  return Ok;
}

// Returns a copy in which strings are turned back along each axis that mapping reverses, judged by
// the signs of xx and yy. Other points are unchanged, and path itself is not modified.
GpPath WithUprightStrings(const GpPath& path, const cairo_matrix_t& mapping) {
  GpPath out = path;
  const bool xTurned = mapping.xx < 0, yTurned = mapping.yy < 0;
  if (!xTurned && !yTurned) return out;
  for (const PathString& string : path.strings) {
    assert(string.first + string.count <= out.points.size());
    for (size_t i = string.first; i < string.first + string.count; ++i) {
      double x = out.points[i].X, y = out.points[i].Y;
      // Both turns apply when both axes are reversed, the second to the result of the first.
      if (xTurned) cairo_matrix_transform_point(&string.turnX, &x, &y);
      if (yTurned) cairo_matrix_transform_point(&string.turnY, &x, &y);
      out.points[i] = {REAL(x), REAL(y)};
    }
  }
  return out;
}

// Measures the flattened outline, so control points lying off the curve do not enlarge the box.
Status GdipGetPathWorldBounds(GpPath* path, GpRectF* bounds, const GpMatrix* matrix, const GpPen* pen) {
  if (!path || !bounds) return InvalidParameter;
  cairo_matrix_t m;
  if (matrix)
    m = matrix->m;
  else
    cairo_matrix_init_identity(&m);
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool any = false;
  for (const FlatFigure& figure : FlattenPath(*path, m))
    for (const GpPointF& p : figure.points) {
      // The first point seeds the box; starting from zero would always pull in the origin.
      if (!any) x0 = x1 = p.X, y0 = y1 = p.Y, any = true;
      x0 = std::min(x0, double(p.X)), x1 = std::max(x1, double(p.X));
      y0 = std::min(y0, double(p.Y)), y1 = std::max(y1, double(p.Y));
    }
  // Half the pen's width goes on every side and is not scaled by matrix: width 4 moves the origin
  // by 2 and adds 4 to each size. An empty path gives an all-zero rectangle, pen or not.
  double grow = pen && any ? pen->width / 2 : 0;
  *bounds = {REAL(x0 - grow), REAL(y0 - grow), REAL(x1 - x0 + 2 * grow), REAL(y1 - y0 + 2 * grow)};
  return Ok;
}
