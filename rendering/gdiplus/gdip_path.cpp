/*
 * Builds GDI+ paths figure by figure and combines regions from rectangles, paths and other
 * regions. Each object owns one native handle, made or taken over in a constructor and deleted in
 * the destructor. Overloads taking points or rectangles either unpack them for the coordinate form
 * or call the matching flat function, and the status ends in SetStatus. Null object arguments are
 * passed on as null handles, leaving the verdict to GDI+.
 */
#include "rendering/gdiplus/gdip_path.h"

#include "rendering/gdiplus/gdip_text.h"

TGPGraphicsPath::TGPGraphicsPath(GpFillMode fillMode) { lastResult = GdipCreatePath(fillMode, &nativePath); }

// Sets no status of its own: lastResult stays as the base class leaves it. The handle must not be
// deleted elsewhere, since the destructor does that.
TGPGraphicsPath::TGPGraphicsPath(GpPath* nativePath) : nativePath(nativePath) {}

TGPGraphicsPath::~TGPGraphicsPath() { GdipDeletePath(nativePath); }

// Besides emptying the path, GDI+ sets its fill mode back to alternate, so a winding mode given at
// construction is lost here.
Status TGPGraphicsPath::Reset() { return SetStatus(GdipResetPath(nativePath)); }
// Joins the end of the open figure to its start with a straight line; what is added next begins a
// new figure.
Status TGPGraphicsPath::CloseFigure() { return SetStatus(GdipClosePathFigure(nativePath)); }

Status TGPGraphicsPath::AddLine(const TGPPointF& pt1, const TGPPointF& pt2) {
  return AddLine(pt1.X, pt1.Y, pt2.X, pt2.Y);
}

// While a figure is open, GDI+ links its last point to the new segment with a straight line, so
// the order of the Add calls shapes the outline.
Status TGPGraphicsPath::AddLine(REAL x1, REAL y1, REAL x2, REAL y2) {
  return SetStatus(GdipAddPathLine(nativePath, x1, y1, x2, y2));
}

Status TGPGraphicsPath::AddLines(const TGPPoint* points, INT count) {
  return SetStatus(GdipAddPathLine2I(nativePath, points, count));
}

Status TGPGraphicsPath::AddRectangle(const TGPRectF& rect) {
  return SetStatus(GdipAddPathRectangle(nativePath, rect.X, rect.Y, rect.Width, rect.Height));
}

Status TGPGraphicsPath::AddRectangle(const TGPRect& rect) {
  return SetStatus(GdipAddPathRectangleI(nativePath, rect.X, rect.Y, rect.Width, rect.Height));
}

Status TGPGraphicsPath::AddArc(const TGPRectF& rect, REAL startAngle, REAL sweepAngle) {
  return AddArc(rect.X, rect.Y, rect.Width, rect.Height, startAngle, sweepAngle);
}

// The rectangle bounds the whole ellipse, not just the arc. Angles are degrees, clockwise from the
// positive x axis: in a 20 by 20 box at the origin, start 180 and sweep 90 run from (0, 10) to
// (10, 0).
Status TGPGraphicsPath::AddArc(REAL x, REAL y, REAL width, REAL height, REAL startAngle, REAL sweepAngle) {
  return SetStatus(GdipAddPathArc(nativePath, x, y, width, height, startAngle, sweepAngle));
}

Status TGPGraphicsPath::AddPie(const TGPRectF& rect, REAL startAngle, REAL sweepAngle) {
  return AddPie(rect.X, rect.Y, rect.Width, rect.Height, startAngle, sweepAngle);
}

// Unlike AddArc this makes a closed figure, with the two radii to the centre of the ellipse added.
Status TGPGraphicsPath::AddPie(REAL x, REAL y, REAL width, REAL height, REAL startAngle, REAL sweepAngle) {
  return SetStatus(GdipAddPathPie(nativePath, x, y, width, height, startAngle, sweepAngle));
}

Status TGPGraphicsPath::AddEllipse(const TGPRectF& rect) {
  return AddEllipse(rect.X, rect.Y, rect.Width, rect.Height);
}

Status TGPGraphicsPath::AddEllipse(REAL x, REAL y, REAL width, REAL height) {
  return SetStatus(GdipAddPathEllipse(nativePath, x, y, width, height));
}

// The figure closes itself, so the first point need not be repeated at the end.
Status TGPGraphicsPath::AddPolygon(const TGPPointF* points, INT count) {
  return SetStatus(GdipAddPathPolygon(nativePath, points, count));
}

Status TGPGraphicsPath::AddPolygon(const TGPPoint* points, INT count) {
  return SetStatus(GdipAddPathPolygonI(nativePath, points, count));
}

Status TGPGraphicsPath::AddCurve(const TGPPointF* points, INT count) {
  return SetStatus(GdipAddPathCurve(nativePath, points, count));
}

Status TGPGraphicsPath::AddCurve(const TGPPoint* points, INT count) {
  return SetStatus(GdipAddPathCurveI(nativePath, points, count));
}

// The curve passes through the given points; tension 0 gives straight segments, and larger values
// bend it more.
Status TGPGraphicsPath::AddCurve(const TGPPoint* points, INT count, REAL tension) {
  return SetStatus(GdipAddPathCurve2I(nativePath, points, count, tension));
}

Status TGPGraphicsPath::AddBezier(const TGPPoint& pt1, const TGPPoint& pt2, const TGPPoint& pt3,
                                  const TGPPoint& pt4) {
  // REAL is a single-precision float, so whole coordinates stay exact up to 16777216; 16777217
  // would already be rounded.
  return AddBezier(REAL(pt1.X), REAL(pt1.Y), REAL(pt2.X), REAL(pt2.Y), REAL(pt3.X), REAL(pt3.Y), REAL(pt4.X),
                   REAL(pt4.Y));
}

Status TGPGraphicsPath::AddBezier(const TGPPointF& pt1, const TGPPointF& pt2, const TGPPointF& pt3,
                                  const TGPPointF& pt4) {
  return AddBezier(pt1.X, pt1.Y, pt2.X, pt2.Y, pt3.X, pt3.Y, pt4.X, pt4.Y);
}

// The curve runs from the first point to the fourth; the second and third only pull on it.
Status TGPGraphicsPath::AddBezier(REAL x1, REAL y1, REAL x2, REAL y2, REAL x3, REAL y3, REAL x4, REAL y4) {
  return SetStatus(GdipAddPathBezier(nativePath, x1, y1, x2, y2, x3, y3, x4, y4));
}

Status TGPGraphicsPath::AddString(const String& text, INT length, const TGPFontFamily* family, INT style,
                                  REAL emSize, const TGPRectF& layoutRect, const TGPStringFormat* format) {
  // The count handed to GDI+ comes from LengthWithin, which gets the text as well as the requested
  // length, not from length alone.
  return SetStatus(GdipAddPathString(nativePath, text.c_str(), LengthWithin(text, length),
                                     family ? family->NativeFamily() : nullptr, style, emSize, &layoutRect,
                                     format ? format->NativeFormat() : nullptr));
}

TGPRegion::TGPRegion(const TGPRectF& rect) { lastResult = GdipCreateRegionRect(&rect, &nativeRegion); }

TGPRegion::TGPRegion(const TGPGraphicsPath* path) {
  lastResult = GdipCreateRegionPath(path ? path->NativePath() : nullptr, &nativeRegion);
}

TGPRegion::~TGPRegion() { GdipDeleteRegion(nativeRegion); }

// Takes the path's area out of this region and changes the region in place; the path is only read.
Status TGPRegion::Exclude(const TGPGraphicsPath* path) {
  return SetStatus(GdipCombineRegionPath(nativeRegion, path ? path->NativePath() : nullptr, CombineModeExclude));
}

Status TGPRegion::Union(const TGPRegion* region) {
  return SetStatus(
      GdipCombineRegionRegion(nativeRegion, region ? region->nativeRegion : nullptr, CombineModeUnion));
}
