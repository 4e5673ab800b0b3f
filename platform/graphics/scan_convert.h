#pragma once
// Scan conversion of shapes to integer spans with the GDI pixel rules, and the
// flattening of curves into polylines.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/system/geometry.h"
#include "platform/graphics/span_region.h"

struct TPointF {
  double x = 0;
  double y = 0;
};

// Rows outside this rectangle are never produced (bounds memory for huge shapes).
inline constexpr TRect kScanLimit{-32768, -32768, 32768, 32768};

enum class FillRule { Alternate, Winding };

// Polygons (implicitly closed) sampled at integer points with the top-left rule:
// a square (0,0)-(10,10) covers pixels 0..9.
SpanRegion ScanPolygons(const std::vector<std::vector<TPointF>>& polygons, FillRule rule,
                        const TRect& limit = kScanLimit);
// The ellipse inscribed in the half-open box, sampled at pixel centres.
SpanRegion ScanEllipse(const TRect& box, const TRect& limit = kScanLimit);
// A rectangle whose corners are quarters of an ellipse of size cornerW x cornerH.
SpanRegion ScanRoundRect(const TRect& box, int32_t cornerW, int32_t cornerH, const TRect& limit = kScanLimit);
// The pixels of a region that touch a pixel outside it (4-neighbourhood).
SpanRegion RegionBorder(const SpanRegion& region);

// Calls visit(step, pixel) for the pixels of the one-pixel line from a to b (b
// itself left out) that lie inside window; steps count from a. Pixels outside
// the window cost nothing, so a line of any length finishes at once.
void ForEachLinePixel(TPoint a, TPoint b, const TRect& window, const std::function<void(int64_t, TPoint)>& visit);
// The number of pixels of that line: max(|dx|, |dy|).
int64_t LineSteps(TPoint a, TPoint b);

// Points of the elliptic arc around centre with radii rx, ry, counter-clockwise (on screen, y down)
// from the ray towards start to the ray towards end; the whole ellipse when both
// rays coincide. Clockwise when clockwise is set.
std::vector<TPointF> ArcPoints(TPointF centre, double rx, double ry, TPointF start, TPointF end, bool clockwise);
// A cubic Bezier from p0 through control points p1, p2 to p3, p0 left out.
void FlattenBezier(TPointF p0, TPointF p1, TPointF p2, TPointF p3, std::vector<TPointF>& out);
