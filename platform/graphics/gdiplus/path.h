#pragma once
// Paths: figures of lines and cubic Bézier segments, each open or closed.
// Lines, arcs, Béziers and curves continue the current figure (joined by a
// line); rectangles, ellipses, pies and polygons are closed figures of their own.
#include <cairo.h>

#include <vector>

#include "platform/graphics/gdiplus/gdiplus_types.h"

enum PathPointType : uint8_t {
  PathPointTypeStart = 0, PathPointTypeLine = 1, PathPointTypeBezier = 3, PathPointTypePathTypeMask = 7,
  PathPointTypeCloseSubpath = 0x80
};

// A string's outlines in a path: its points, and how to turn them over inside
// their layout rectangle (mirrored about its vertical or horizontal centre line,
// in the path's own space, following the path's transforms).
struct PathString {
  size_t first = 0, count = 0;
  cairo_matrix_t turnX, turnY;
};

struct GpPath {
  std::vector<GpPointF> points;
  std::vector<uint8_t> types;
  GpFillMode fillMode = FillModeAlternate;
  bool newFigure = true;  // the next point starts a figure
  std::vector<PathString> strings;
};

Status GdipCreatePath(GpFillMode fillMode, GpPath** path);
Status GdipClonePath(GpPath* path, GpPath** clone);
Status GdipDeletePath(GpPath* path);
Status GdipResetPath(GpPath* path);
Status GdipGetPointCount(GpPath* path, INT* count);
Status GdipGetPathPoints(GpPath* path, GpPointF* points, INT count);
Status GdipGetPathTypes(GpPath* path, uint8_t* types, INT count);
Status GdipGetPathFillMode(GpPath* path, GpFillMode* fillMode);
Status GdipSetPathFillMode(GpPath* path, GpFillMode fillMode);
Status GdipStartPathFigure(GpPath* path);
Status GdipClosePathFigure(GpPath* path);
Status GdipClosePathFigures(GpPath* path);
Status GdipAddPathLine(GpPath* path, REAL x1, REAL y1, REAL x2, REAL y2);
Status GdipAddPathLineI(GpPath* path, INT x1, INT y1, INT x2, INT y2);
Status GdipAddPathLine2(GpPath* path, const GpPointF* points, INT count);
Status GdipAddPathLine2I(GpPath* path, const GpPoint* points, INT count);
// Angles in degrees, clockwise from the positive x axis, measured on the ellipse.
Status GdipAddPathArc(GpPath* path, REAL x, REAL y, REAL width, REAL height, REAL startAngle, REAL sweepAngle);
Status GdipAddPathArcI(GpPath* path, INT x, INT y, INT width, INT height, REAL startAngle, REAL sweepAngle);
Status GdipAddPathBezier(GpPath* path, REAL x1, REAL y1, REAL x2, REAL y2, REAL x3, REAL y3, REAL x4, REAL y4);
Status GdipAddPathBezierI(GpPath* path, INT x1, INT y1, INT x2, INT y2, INT x3, INT y3, INT x4, INT y4);
// 1 + 3n points.
Status GdipAddPathBeziers(GpPath* path, const GpPointF* points, INT count);
// A cardinal spline through the points (tension 0.5 without one).
Status GdipAddPathCurve(GpPath* path, const GpPointF* points, INT count);
Status GdipAddPathCurveI(GpPath* path, const GpPoint* points, INT count);
Status GdipAddPathCurve2(GpPath* path, const GpPointF* points, INT count, REAL tension);
Status GdipAddPathCurve2I(GpPath* path, const GpPoint* points, INT count, REAL tension);
Status GdipAddPathRectangle(GpPath* path, REAL x, REAL y, REAL width, REAL height);
Status GdipAddPathRectangleI(GpPath* path, INT x, INT y, INT width, INT height);
Status GdipAddPathEllipse(GpPath* path, REAL x, REAL y, REAL width, REAL height);
Status GdipAddPathEllipseI(GpPath* path, INT x, INT y, INT width, INT height);
Status GdipAddPathPie(GpPath* path, REAL x, REAL y, REAL width, REAL height, REAL startAngle, REAL sweepAngle);
Status GdipAddPathPieI(GpPath* path, INT x, INT y, INT width, INT height, REAL startAngle, REAL sweepAngle);
Status GdipAddPathPolygon(GpPath* path, const GpPointF* points, INT count);
Status GdipAddPathPolygonI(GpPath* path, const GpPoint* points, INT count);
Status GdipAddPathPath(GpPath* path, const GpPath* added, BOOL connect);
Status GdipTransformPath(GpPath* path, GpMatrix* matrix);
// The bounds of the path after matrix (may be null); a pen (may be null) widens them.
Status GdipGetPathWorldBounds(GpPath* path, GpRectF* bounds, const GpMatrix* matrix, const GpPen* pen);

// Device coordinates beyond this many pixels are not drawn (ValueOverflow);
// region outlines are clamped to it.
inline constexpr double kDeviceCoordinateLimit = 2097152;
// Whether every point of the path, after the matrix, is a number within the limit.
bool PathWithinLimit(const GpPath& path, const cairo_matrix_t& matrix);

// The path as drawn through a DC mapping: where the mapping turns an axis over,
// its strings are turned over inside their layout rectangles, so they read
// upright as drawn text does.
GpPath WithUprightStrings(const GpPath& path, const cairo_matrix_t& mapping);

// Replays the path into a Cairo context (in its current user space).
void AppendPath(cairo_t* cr, const GpPath& path);
// The figures as polylines, after the matrix.
struct FlatFigure {
  std::vector<GpPointF> points;
  bool closed = false;
};
std::vector<FlatFigure> FlattenPath(const GpPath& path, const cairo_matrix_t& matrix);
// Figure helpers shared with the graphics calls that draw shapes directly.
void AddArcToPath(GpPath& path, double x, double y, double width, double height, double start, double sweep);
void AddPolygonToPath(GpPath& path, const GpPointF* points, INT count);
void AddRectangleToPath(GpPath& path, double x, double y, double width, double height);
void AddEllipseToPath(GpPath& path, double x, double y, double width, double height);
void AddPieToPath(GpPath& path, double x, double y, double width, double height, double start, double sweep);
void AddBeziersToPath(GpPath& path, const GpPointF* points, INT count);
void AddCurveToPath(GpPath& path, const GpPointF* points, INT count, double tension);
void ClosePathFigure(GpPath& path);
