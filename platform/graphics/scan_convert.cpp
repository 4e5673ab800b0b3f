/*
 * Turns polygons, ellipses and rounded rectangles into pixel regions, lines into single pixels,
 * and arcs and curves into point lists that can serve as polygon input. The shape scanners first
 * cut the row range to the limit, then collect spans row by row and hand them to
 * SpanRegion::FromRows, which sorts and merges them. Polygons are sampled at integer coordinates
 * but ellipses at pixel centres, so the two differ slightly along the same outline. Nothing is
 * kept between calls.
 */
#include "platform/graphics/scan_convert.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

using Span = SpanRegion::Span;

TRect Clamp(const TRect& r, const TRect& limit) {
  TRect out;
  IntersectRect(out, r, limit);
  return out;
}

// Left and right (exclusive) pixel of an ellipse row, sampled at the pixel centre.
bool EllipseRow(const TRect& box, int32_t y, int32_t& x0, int32_t& x1) {
  // x0 and x1 are meaningful only when the result is true. For the box (0,0)-(10,10), row 0 has dy
  // = -0.9 and dx of about 2.18, which gives x0 = 3 and x1 = 7, pixels 3 to 6.
  double a = (double(box.Right) - box.Left) / 2, b = (double(box.Bottom) - box.Top) / 2;
  if (a <= 0 || b <= 0) return false;
  double cx = (double(box.Left) + box.Right) / 2, cy = (double(box.Top) + box.Bottom) / 2;
  double dy = (y + 0.5 - cy) / b;
  double t = 1 - dy * dy;
  if (t < 0) return false;
  double dx = a * std::sqrt(t);
  // Pixel x has its centre at x + 0.5, hence the shift by half. The tiny tolerance keeps a centre
  // lying exactly on the outline inside despite rounding.
  x0 = int32_t(std::ceil(cx - dx - 0.5 - 1e-9));
  x1 = int32_t(std::floor(cx + dx - 0.5 + 1e-9)) + 1;
  return x1 > x0;
}

// The pixel coordinate ceil(v) held to lo..hi, clamped before it becomes an
// integer so that coordinates far outside the device stay defined.
int32_t CeilWithin(double v, int32_t lo, int32_t hi) { return int32_t(std::clamp<double>(std::ceil(v), lo, hi)); }

}  // namespace

SpanRegion ScanPolygons(const std::vector<std::vector<TPointF>>& polygons, FillRule rule, const TRect& limit) {
  struct Edge {
    double x0, y0, x1, y1;
    int dir;
  };
  std::vector<Edge> edges;
  double ymin = 1e300, ymax = -1e300;
  for (const auto& poly : polygons) {
    for (size_t i = 0; i < poly.size(); ++i) {
      TPointF p = poly[i], q = poly[(i + 1) % poly.size()];
      if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(q.x) || !std::isfinite(q.y)) continue;
      // A horizontal edge crosses no scan line, and keeping it would make the crossing formula
      // divide by zero.
      if (p.y == q.y) continue;
      int dir = p.y < q.y ? 1 : -1;
      // Edges are stored running downwards, so y0 < y1 holds from here on; dir remembers the
      // original direction for the winding count.
      if (dir < 0) std::swap(p, q);
      edges.push_back({p.x, p.y, q.x, q.y, dir});
      ymin = std::min(ymin, p.y), ymax = std::max(ymax, q.y);
    }
  }
  if (edges.empty()) return {};
  if (limit.Bottom <= limit.Top || limit.Right <= limit.Left) return {};
  // The first row is the first integer at or below the top edge on screen, and the end is
  // exclusive: a shape from 2.3 to 10 covers rows 3 to 9.
  int32_t top = CeilWithin(ymin, limit.Top, limit.Bottom);
  int32_t bottom = CeilWithin(ymax, limit.Top, limit.Bottom);
  if (bottom <= top) return {};
  std::vector<std::vector<Span>> rows(size_t(bottom - top));
  std::vector<std::pair<double, int>> xs;
  for (int32_t y = top; y < bottom; ++y) {
    xs.clear();
    // An edge includes its upper end but not its lower one, so a vertex joining two downward edges
    // counts once. Counting it twice would flip inside and outside for the rest of the row.
    for (const Edge& e : edges)
      if (e.y0 <= y && y < e.y1) xs.push_back({e.x0 + (y - e.y0) * (e.x1 - e.x0) / (e.y1 - e.y0), e.dir});
    std::sort(xs.begin(), xs.end());
    auto& row = rows[size_t(y - top)];
    int winding = 0;
    for (size_t i = 0; i + 1 < xs.size(); ++i) {
      // After this step the count describes the stretch between crossings i and i + 1. With two
      // nested squares drawn in the same direction it runs 1, 2, 1: Winding fills the middle,
      // while Alternate sees an even count there and leaves a hole.
      winding += rule == FillRule::Winding ? xs[i].second : 1;
      bool inside = rule == FillRule::Winding ? winding != 0 : (winding & 1) != 0;
      if (!inside) continue;
      // Rounding both ends up makes the span half-open: crossings at 2.5 and 5 give pixels 3 and
      // 4, and a neighbour starting at 5 neither overlaps nor leaves a gap.
      int32_t left = CeilWithin(xs[i].first, limit.Left, limit.Right);
      int32_t right = CeilWithin(xs[i + 1].first, limit.Left, limit.Right);
      if (right > left) row.push_back({left, right});
    }
  }
  return SpanRegion::FromRows(top, std::move(rows));
}

SpanRegion ScanEllipse(const TRect& box, const TRect& limit) {
  TRect rows = Clamp(box, limit);
  if (IsRectEmpty(rows)) return {};
  std::vector<std::vector<Span>> out(size_t(rows.Height()));
  for (int32_t y = rows.Top; y < rows.Bottom; ++y) {
    int32_t x0, x1;
    // The row is computed from the uncut box, so the limit trims the ellipse without reshaping it.
    // A span lying wholly outside the limit comes out reversed or empty, and FromRows drops it.
    if (EllipseRow(box, y, x0, x1)) out[size_t(y - rows.Top)].push_back({std::max(x0, limit.Left), std::min(x1, limit.Right)});
  }
  return SpanRegion::FromRows(rows.Top, std::move(out));
}

SpanRegion ScanRoundRect(const TRect& box, int32_t cornerW, int32_t cornerH, const TRect& limit) {
  cornerW = std::clamp(cornerW, 0, box.Width());
  cornerH = std::clamp(cornerH, 0, box.Height());
  // Half of a corner size below 2 is zero rows, so there is nothing to round.
  if (cornerW < 2 || cornerH < 2) return SpanRegion(Clamp(box, limit));
  TRect rows = Clamp(box, limit);
  if (IsRectEmpty(rows)) return {};
  // Only the left corners are computed; the right side reuses the same inset. A 10 x 10 corner
  // insets the top row by 3, so a box from 0 to 100 gets the span 3..97 there.
  TRect topCorner{box.Left, box.Top, box.Left + cornerW, box.Top + cornerH};
  TRect bottomCorner{box.Left, box.Bottom - cornerH, box.Left + cornerW, box.Bottom};
  std::vector<std::vector<Span>> out(size_t(rows.Height()));
  for (int32_t y = rows.Top; y < rows.Bottom; ++y) {
    int32_t inset = 0, x0, x1;
    if (y < box.Top + cornerH / 2 && EllipseRow(topCorner, y, x0, x1))
      inset = x0 - box.Left;
    else if (y >= box.Bottom - cornerH / 2 && EllipseRow(bottomCorner, y, x0, x1))
      inset = x0 - box.Left;
    else if (y < box.Top + cornerH / 2 || y >= box.Bottom - cornerH / 2)
      continue;
    int32_t left = std::max(box.Left + inset, limit.Left), right = std::min(box.Right - inset, limit.Right);
    if (right > left) out[size_t(y - rows.Top)].push_back({left, right});
  }
  return SpanRegion::FromRows(rows.Top, std::move(out));
}

SpanRegion RegionBorder(const SpanRegion& region) {
  SpanRegion shrunk = region;
  // Shifting right by one puts a pixel in the copy only if its left neighbour was in the region,
  // and likewise for the other directions. The intersection keeps pixels with all four neighbours;
  // a 3 x 3 square shrinks to its centre, leaving a border of 8.
  for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
    SpanRegion moved = region;
    moved.Offset(dx, dy);
    shrunk = SpanRegion::Combine(shrunk, moved, RegionOp::And);
  }
  return SpanRegion::Combine(region, shrunk, RegionOp::Diff);
}

int64_t LineSteps(TPoint a, TPoint b) {
  // Widened first, because the difference of two 32-bit coordinates can overflow 32 bits.
  return std::max(std::llabs(int64_t(b.x) - a.x), std::llabs(int64_t(b.y) - a.y));
}

void ForEachLinePixel(TPoint a, TPoint b, const TRect& window, const std::function<void(int64_t, TPoint)>& visit) {
  const int64_t dx = int64_t(b.x) - a.x, dy = int64_t(b.y) - a.y;
  const bool xMajor = std::llabs(dx) >= std::llabs(dy);
  const int64_t major = xMajor ? std::llabs(dx) : std::llabs(dy);
  const int64_t minor = xMajor ? std::llabs(dy) : std::llabs(dx);
  if (major == 0) return;
  const int64_t majorStep = (xMajor ? dx : dy) < 0 ? -1 : 1;
  const int64_t minorStep = (xMajor ? dy : dx) < 0 ? -1 : 1;
  // Bresenham steps the minor axis on a tie only when moving forward on the major one.
  const int64_t tie = majorStep > 0 ? 1 : 0;
  const int64_t majorStart = xMajor ? a.x : a.y, minorStart = xMajor ? a.y : a.x;
  // Minor-axis steps taken before step i, in closed form.
  auto minorOffset = [&](int64_t i) {
    return int64_t((__int128(2 * minor) * i + major - 1 + tie) / (2 * major));
  };

  const int64_t majorLo = xMajor ? window.Left : window.Top, majorHi = (xMajor ? window.Right : window.Bottom) - 1;
  const int64_t minorLo = xMajor ? window.Top : window.Left, minorHi = (xMajor ? window.Bottom : window.Right) - 1;
  // Turns the window's range on the major axis into step numbers, swapping its ends for a backward
  // line. From 10 going down into 0..4, the steps are 6 to 10.
  int64_t first = majorStep > 0 ? majorLo - majorStart : majorStart - majorHi;
  int64_t last = majorStep > 0 ? majorHi - majorStart : majorStart - majorLo;
  first = std::max<int64_t>(first, 0);
  // Stopping at major - 1 is what leaves out the end point b.
  last = std::min<int64_t>(last, major - 1);
  // The minor offset never decreases with the step, so the steps whose minor
  // coordinate lies in the window form one run, found by bisection.
  const int64_t offsetLo = minorStep > 0 ? minorLo - minorStart : minorStart - minorHi;
  const int64_t offsetHi = minorStep > 0 ? minorHi - minorStart : minorStart - minorLo;
  auto firstStepWith = [&](auto&& reached, int64_t lo, int64_t hi) {  // first step in [lo, hi] where reached holds, else hi + 1
    while (lo <= hi) {
      const int64_t mid = lo + (hi - lo) / 2;
      if (reached(mid)) hi = mid - 1; else lo = mid + 1;
    }
    return lo;
  };
  if (first > last) return;
  first = firstStepWith([&](int64_t i) { return minorOffset(i) >= offsetLo; }, first, last);
  last = firstStepWith([&](int64_t i) { return minorOffset(i) > offsetHi; }, first, last) - 1;
  if (first > last) return;

  int64_t offset = minorOffset(first);
  // Rebuilds the error term as if the loop had run from step 0, so a clipped line hits the same
  // pixels as the full one. A positive error, or zero with tie set, means the next step moves on
  // the minor axis.
  int64_t error = int64_t(__int128(2 * minor) * (first + 1) - major - __int128(2 * major) * offset);
  for (int64_t i = first; i <= last; ++i) {
    const int64_t majorPos = majorStart + majorStep * i, minorPos = minorStart + minorStep * offset;
    visit(i, xMajor ? TPoint{int32_t(majorPos), int32_t(minorPos)} : TPoint{int32_t(minorPos), int32_t(majorPos)});
    if (error > 0 || (error == 0 && tie)) ++offset, error -= 2 * major;
    error += 2 * minor;
  }
}

std::vector<TPointF> ArcPoints(TPointF centre, double rx, double ry, TPointF start, TPointF end, bool clockwise) {
  double cx = centre.x, cy = centre.y, a = std::abs(rx), b = std::abs(ry);
  if (!std::isfinite(cx + cy + a + b)) return {};
  // Angles measured counter-clockwise on screen, i.e. with y pointing up.
  auto angleOf = [&](TPointF p) { return std::atan2(-(p.y - cy) * a, (p.x - cx) * b); };
  double from = angleOf(start), to = angleOf(end);
  const double full = 2 * std::numbers::pi;
  // The difference of two atan2 results can be negative, so full turns are added until it is
  // positive. Coinciding rays give 0 and become the whole ellipse.
  double sweep = clockwise ? from - to : to - from;
  while (sweep <= 1e-12) sweep += full;
  // About one chord for every two units of arc at the larger radius: a full circle of radius 100
  // gets 315 chords, and so 316 points.
  int n = int(std::clamp(std::ceil(sweep * std::max(a, b) / 2), 4.0, 4096.0));
  std::vector<TPointF> out;
  out.reserve(size_t(n) + 1);
  for (int i = 0; i <= n; ++i) {
    double t = from + (clockwise ? -1 : 1) * sweep * i / n;
    out.push_back({cx + a * std::cos(t), cy - b * std::sin(t)});
  }
  return out;
}

void FlattenBezier(TPointF p0, TPointF p1, TPointF p2, TPointF p3, std::vector<TPointF>& out) {
  double len = std::hypot(p1.x - p0.x, p1.y - p0.y) + std::hypot(p2.x - p1.x, p2.y - p1.y) +
               std::hypot(p3.x - p2.x, p3.y - p2.y);
  // The control polygon is at least as long as the curve, so this allows about one segment per two
  // units: a length of 100 gives 50.
  int n = std::clamp(int(std::isfinite(len) ? len / 2 : 1), 1, 1024);
  // Starting at 1 leaves out p0, so joined curves don't repeat their shared point. At i = n the
  // weights are 0, 0, 0 and 1, which lands on p3 itself.
  for (int i = 1; i <= n; ++i) {
    double t = double(i) / n, u = 1 - t;
    double w0 = u * u * u, w1 = 3 * u * u * t, w2 = 3 * u * t * t, w3 = t * t * t;
    out.push_back({w0 * p0.x + w1 * p1.x + w2 * p2.x + w3 * p3.x, w0 * p0.y + w1 * p1.y + w2 * p2.y + w3 * p3.y});
  }
}
