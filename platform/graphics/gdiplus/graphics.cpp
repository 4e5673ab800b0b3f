/*
 * Draws shapes, regions and images onto a device context or an image through cairo. Fills and
 * strokes become a GpPath, are checked for finite and bounded coordinates, and reach PaintOn,
 * which draws an opaque coverage mask, cuts it by the clip and then lays the brush through it
 * once. World points pass through the world transform, then the target's mapping, then the surface
 * origin and pixel shift. The clip is stored with the world transform already applied, and its
 * cached mask must be dropped when it changes. While a device context is handed out by GdipGetDC,
 * drawing and state changes answer ObjectBusy.
 */
#include "platform/graphics/gdiplus/graphics.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/graphics/gdiplus/startup.h"
#include "platform/graphics/vector_page.h"

namespace {

// Where drawing lands: a surface, the drawable area's top-left pixel, its
// size, the device context's clip and its mapping of logical units to device
// pixels (origins and a map mode's scaling).
struct Target {
  cairo_surface_t* surface = nullptr;
  TPoint origin;
  int32_t width = 0, height = 0;
  std::optional<SpanRegion> gdiClip;
  cairo_matrix_t mapping = {1, 0, 0, 1, 0, 0};
};

// Computed afresh on each use, so a device context whose clip, origin or mapping has changed since
// the last drawing is followed. An image keeps the defaults: origin zero, no device clip and an
// identity mapping.
Target TargetOf(const GpGraphics& g) {
  Target t;
  if (g.dc) {
    t.surface = g.dc->Surface();
    t.origin = g.dc->SurfaceOrigin();
    TRect bounds = g.dc->DeviceBounds();
    t.width = bounds.Width(), t.height = bounds.Height();
    t.gdiClip = g.dc->EffectiveClip();
    // The mapping is affine, so three points determine it: the image of zero is the translation
    // and the differences to the unit points are the columns. If x goes to 2x + 5, zero gives 5
    // and one gives 7, hence xx = 2 and x0 = 5.
    const TPointF zero = g.dc->ToDeviceF({0, 0}), unitX = g.dc->ToDeviceF({1, 0}), unitY = g.dc->ToDeviceF({0, 1});
    cairo_matrix_init(&t.mapping, unitX.x - zero.x, unitX.y - zero.y, unitY.x - zero.x, unitY.y - zero.y, zero.x,
                      zero.y);
  } else {
    t.surface = g.image->Surface();
    t.width = g.image->Width(), t.height = g.image->Height();
  }
  return t;
}

bool Antialiased(SmoothingMode mode) {
  return mode == SmoothingModeHighQuality || mode == SmoothingModeAntiAlias || mode == SmoothingModeAntiAlias8x8;
}

cairo_antialias_t ShapeAntialias(const GpGraphics& g) {
  return Antialiased(g.smoothing) ? CAIRO_ANTIALIAS_GRAY : CAIRO_ANTIALIAS_NONE;
}

// Exact comparison is enough, since a needless mismatch only costs making the mask once more.
bool SameMatrix(const cairo_matrix_t& a, const cairo_matrix_t& b) {
  return a.xx == b.xx && a.yx == b.yx && a.xy == b.xy && a.yy == b.yy && a.x0 == b.x0 && a.y0 == b.y0;
}

// The clip region as a mask of the target's pixels, made again only when the
// clip or the target changed.
cairo_surface_t* ClipMaskFor(GpGraphics& g, const Target& t) {
  GpGraphics::ClipMask& cache = g.clipMask;
  // The world transform is not part of the key because the clip was transformed by it when it was
  // set. The cache keeps ownership of the surface, so callers must not destroy the result.
  if (!cache.surface || cache.width != t.width || cache.height != t.height || !SameMatrix(cache.mapping, t.mapping)) {
    cache.surface.reset(RegionMask(*g.clip, t.width, t.height, t.mapping), cairo_surface_destroy);
    cache.width = t.width, cache.height = t.height, cache.mapping = t.mapping;
  }
  return cache.surface.get();
}

// Must follow each change of the clip, as ClipMaskFor compares only the size and mapping and would
// otherwise go on using the old mask.
void ClipChanged(GpGraphics& g) { g.clipMask.surface.reset(); }

// Runs before the limit checks and before ReachOf, which converts coordinates to integers and
// needs them finite. An empty path passes.
bool Finite(const GpPath& path) {
  return std::all_of(path.points.begin(), path.points.end(),
                     [](const GpPointF& p) { return std::isfinite(p.X) && std::isfinite(p.Y); });
}

// Paints source through the coverage of draw. centred puts pixel centres at
// whole device coordinates (shapes); images put pixel corners there. The
// coverage is made only within reach (device pixels), when given: nothing draw
// does may fall outside it.
void PaintOn(cairo_surface_t* surface, GpGraphics* g, const Target& t, cairo_pattern_t* source, bool sourceInDevice,
             cairo_antialias_t antialias, bool centred, const std::function<void(cairo_t*)>& draw,
             const std::optional<TRect>& reach) {
  cairo_t* cr = cairo_create(surface);
  cairo_translate(cr, t.origin.x, t.origin.y);
  if (t.gdiClip) {
    // The bands together form one path and one clip. A clip without bands leaves the path empty,
    // and cairo then clips everything away, which is right for an empty device clip.
    for (const SpanRegion::Band& band : t.gdiClip->Bands())
      for (const SpanRegion::Span& span : band.spans)
        cairo_rectangle(cr, span.x0, band.top, span.x1 - span.x0, band.bottom - band.top);
  } else {
    cairo_rectangle(cr, 0, 0, t.width, t.height);
  }
  cairo_clip(cr);
  if (reach) {
    // The alpha group below is as large as the clip: a small shape gets a small one.
    cairo_rectangle(cr, reach->Left, reach->Top, reach->Width(), reach->Height());
    cairo_clip(cr);
  }
  // With the shift, coordinate 10 lands at 10.5, the middle of pixel 10. It comes after the clips,
  // which must stay on pixel edges.
  double shift = centred ? 0.5 : 0;
  cairo_translate(cr, shift, shift);
  cairo_matrix_t base;  // device pixels
  cairo_get_matrix(cr, &base);

  // Shapes are drawn in opaque black into an alpha-only group first. Overlapping parts, such as a
  // stroke and its caps, thus merge into one coverage, and a translucent brush doesn't show them
  // twice.
  cairo_push_group_with_content(cr, CAIRO_CONTENT_ALPHA);
  cairo_set_source_rgba(cr, 0, 0, 0, 1);
  cairo_set_antialias(cr, antialias);
  draw(cr);
  if (g->clip) {
    // The clip mask's pixel (x, y) is the device pixel (x, y) of the graphics.
    cairo_identity_matrix(cr);
    // The half-pixel shift is left out here, otherwise the mask would be resampled between pixels
    // and blur the clip's edge.
    cairo_translate(cr, t.origin.x, t.origin.y);
    // DEST_IN keeps the coverage already drawn only as far as the mask is opaque. The operator is
    // undone when the group is popped, so it doesn't affect the painting below.
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_IN);
    cairo_set_source_surface(cr, ClipMaskFor(*g, t), 0, 0);
    cairo_paint(cr);
  }
  cairo_set_matrix(cr, &base);
  cairo_pattern_t* coverage = cairo_pop_group(cr);

  // The source must be set under the matrix of the space its own coordinates are in: plain device
  // pixels, or the world with its mapping.
  if (sourceInDevice) {
    cairo_identity_matrix(cr);
    cairo_translate(cr, t.origin.x, t.origin.y);
  } else {
    ApplyWorld(cr, *g);
  }
  cairo_set_source(cr, source);
  // Cairo ties a source to the matrix in force when it is set, so going back to base doesn't move
  // the brush. The coverage, in contrast, is placed by the matrix current at cairo_mask and needs
  // base to line up with the pixels.
  cairo_set_matrix(cr, &base);
  // Within the mask, the source replaces what was there, alpha included. At partly covered pixels
  // cairo mixes the old value and the source by the coverage.
  if (g->compositingMode == CompositingModeSourceCopy) cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_mask(cr, coverage);
  cairo_pattern_destroy(coverage);
  cairo_destroy(cr);
  // Flushing after each drawing completes pending work, so code that reads the surface's pixels
  // directly sees the result.
  cairo_surface_flush(surface);
}

Status Paint(GpGraphics* g, cairo_pattern_t* source, bool sourceInDevice, cairo_antialias_t antialias, bool centred,
             const std::function<void(cairo_t*)>& draw, const std::optional<TRect>& reach = std::nullopt) {
  // Taken once and used for both surfaces, so the page and its vector side share the same origin,
  // clip and mapping. The draw callback may therefore run twice and must not depend on running
  // once.
  const Target t = TargetOf(*g);
  PaintOn(t.surface, g, t, source, sourceInDevice, antialias, centred, draw, reach);
  // A printed page's vector side gets the same drawing.
  if (g->dc && g->dc->Vector)
    PaintOn(g->dc->Vector->Surface(), g, t, source, sourceInDevice, antialias, centred, draw, reach);
  return Ok;
}

// PaintCoverage, the coverage made within reach when given.
Status PaintShape(GpGraphics* g, cairo_pattern_t* source, bool sourceInDevice, cairo_antialias_t antialias,
                  const std::function<void(cairo_t*)>& draw, const std::optional<TRect>& reach) {
  // Only Half and HighQuality put pixel corners at whole coordinates; the other modes keep centres
  // there.
  bool centred = g->pixelOffset != PixelOffsetModeHalf && g->pixelOffset != PixelOffsetModeHighQuality;
  return Paint(g, source, sourceInDevice, antialias, centred, draw, reach);
}

// The device pixels a shape drawn from these points can touch: their bounds
// (a curve stays within its control points) widened by margin device pixels,
// and one more for antialiasing and the pixel offset.
TRect ReachOf(const GpPath& path, const cairo_matrix_t& device, double margin) {
  if (path.points.empty()) return TRect{};
  double left = HUGE_VAL, top = HUGE_VAL, right = -HUGE_VAL, bottom = -HUGE_VAL;
  for (const GpPointF& p : path.points) {
    double x = p.X, y = p.Y;
    cairo_matrix_transform_point(&device, &x, &y);
    left = std::min(left, x), top = std::min(top, y), right = std::max(right, x), bottom = std::max(bottom, y);
  }
  // Points lie within the coordinate limit; the margin may not.
  const double reach = std::min(margin, kDeviceCoordinateLimit) + 1;
  // Rounding goes outward on every side. For x from 10.2 to 20.7 and no margin, left is floor(9.2)
  // = 9 and right is ceil(21.7) = 22. Capping the margin first keeps a huge miter limit from
  // overflowing the conversion.
  return TRect{static_cast<int32_t>(std::floor(left - reach)), static_cast<int32_t>(std::floor(top - reach)),
               static_cast<int32_t>(std::ceil(right + reach)), static_cast<int32_t>(std::ceil(bottom + reach))};
}

// How far a stroke of the pen reaches from its path in device pixels: half a
// width, a miter up to its limit, the anchor caps two widths.
double StrokeMargin(const GpPen& pen, double deviceWidth) { return deviceWidth * std::max(pen.miterLimit / 2.0, 2.25); }

// Brush and path are checked only once the graphics is known to be usable, because DeviceMatrix
// reads its device context.
Status FillWith(GpGraphics* g, GpBrush* brush, const GpPath& path) {
  if (Status s = GraphicsReady(g); s != Ok) return s;
  if (!brush || !Finite(path)) return InvalidParameter;
  if (!PathWithinLimit(path, DeviceMatrix(*g))) return ValueOverflow;
  bool deviceAligned = false;
  // BrushPattern reports through deviceAligned which space the pattern is laid out in, and PaintOn
  // picks the matrix for the source by it. The pattern is owned here and destroyed after painting.
  cairo_pattern_t* pattern = BrushPattern(*brush, deviceAligned);
  Status status = PaintShape(
      g, pattern, deviceAligned, ShapeAntialias(*g),
      [&](cairo_t* cr) {
        ApplyWorld(cr, *g);
        AppendPath(cr, path);
        cairo_set_fill_rule(cr, path.fillMode == FillModeWinding ? CAIRO_FILL_RULE_WINDING : CAIRO_FILL_RULE_EVEN_ODD);
        cairo_fill(cr);
      },
      ReachOf(path, DeviceMatrix(*g), 0));
  cairo_pattern_destroy(pattern);
  return status;
}

// Dash and gap lengths in pen widths.
std::vector<double> DashLengths(const GpPen& pen) {
  // StrokeCoverage multiplies these by the line width, so a dash style for a width of 4 draws 12
  // and skips 4. A solid pen gets an empty list, which turns dashing off in cairo.
  switch (pen.dashStyle) {
    case DashStyleDash: return {3, 1};
    case DashStyleDot: return {1, 1};
    case DashStyleDashDot: return {3, 1, 1, 1};
    case DashStyleDashDotDot: return {3, 1, 1, 1, 1, 1};
    case DashStyleCustom: return {pen.dashPattern.begin(), pen.dashPattern.end()};
    default: return {};
  }
}

// The outline of a cap at end, the line arriving in direction (dx, dy)
// (unit length), for a pen of width w: added to the current path.
void AddCap(cairo_t* cr, GpLineCap cap, double x, double y, double dx, double dy, double w) {
  // Points are given as distances along the line and across it, so one table of shapes serves all
  // directions. For an end at (10, 20), direction (1, 0) and w = 4, the square cap has the corners
  // (10, 18), (12, 18), (12, 22) and (10, 22).
  double nx = -dy, ny = dx, h = w / 2;
  auto poly = [&](std::initializer_list<std::pair<double, double>> pts) {
    bool first = true;
    for (auto [along, across] : pts) {
      double px = x + dx * along + nx * across, py = y + dy * along + ny * across;
      first ? cairo_move_to(cr, px, py) : cairo_line_to(cr, px, py);
      first = false;
    }
    cairo_close_path(cr);
  };
  switch (cap) {
    case LineCapSquare: poly({{0, -h}, {h, -h}, {h, h}, {0, h}}); break;
    case LineCapRound:
      // Starts a separate figure; without it cairo would join the arc to the previous current
      // point with a line.
      cairo_new_sub_path(cr);
      cairo_arc(cr, x, y, h, 0, 2 * std::numbers::pi);
      break;
    case LineCapTriangle: poly({{0, -h}, {h, 0}, {0, h}}); break;
    case LineCapSquareAnchor: poly({{-w, -w}, {w, -w}, {w, w}, {-w, w}}); break;
    case LineCapRoundAnchor:
      cairo_new_sub_path(cr);
      cairo_arc(cr, x, y, w, 0, 2 * std::numbers::pi);
      break;
    case LineCapDiamondAnchor: poly({{-w, 0}, {0, -w}, {w, 0}, {0, w}}); break;
    // The tip sits on the end point and the head lies back over the line, so an arrow doesn't make
    // the line longer. Its far corners are about 2.24 widths away, the greatest reach of the caps
    // here.
    case LineCapArrowAnchor: poly({{0, 0}, {-2 * w, -w}, {-2 * w, w}}); break;
    default: break;
  }
}

// Draws the pen's coverage of the path; the current matrix is device space.
void StrokeCoverage(cairo_t* cr, const GpGraphics& g, const GpPen& pen, const GpPath& path) {
  cairo_matrix_t device;
  cairo_get_matrix(cr, &device);
  // The width in the space the stroke is made in: world units follow the
  // world transform and the mapping; other units are device pixels.
  const cairo_matrix_t toDevice = DeviceMatrix(g);
  // The square root of the determinant is the mean scale of the transform: stretching by 4 in x
  // and 1 in y gives 2.
  double scale = std::sqrt(std::abs(toDevice.xx * toDevice.yy - toDevice.xy * toDevice.yx));
  // A world-unit pen is stroked in world space only if it comes out at least one pixel wide. A
  // width of 2 at scale 0.25 would be half a pixel, so it is drawn in device space with width 1
  // instead and doesn't vanish.
  bool inWorld = pen.unit == UnitWorld && pen.width * scale >= 1;
  double width = pen.unit == UnitWorld ? (inWorld ? pen.width : 1) : std::max(pen.width * UnitToPixels(pen.unit), 1.0);
  ApplyWorld(cr, g);
  AppendPath(cr, path);
  // Cairo transforms path points as they are added, so changing the matrix now leaves the path
  // where it is and affects only the shape of the pen. In world space, an uneven scale makes the
  // line thicker in one direction.
  if (!inWorld) cairo_set_matrix(cr, &device);
  cairo_set_line_width(cr, width);
  // Indexed by GpLineJoin, in its order. The clipped miter has no counterpart in cairo and is
  // drawn as a plain miter.
  static constexpr cairo_line_join_t kJoins[] = {CAIRO_LINE_JOIN_MITER, CAIRO_LINE_JOIN_BEVEL, CAIRO_LINE_JOIN_ROUND,
                                                 CAIRO_LINE_JOIN_MITER};
  cairo_set_line_join(cr, kJoins[pen.lineJoin]);
  cairo_set_miter_limit(cr, pen.miterLimit);
  std::vector<double> dashes = DashLengths(pen);
  for (double& d : dashes) d *= width;
  cairo_set_dash(cr, dashes.data(), int(dashes.size()), pen.dashOffset * width);
  // Cairo has a single cap setting for dashes and line ends alike. It is used for the dashes, and
  // the pen's start and end caps are filled as shapes of their own below.
  cairo_set_line_cap(cr, pen.dashCap == DashCapRound && !dashes.empty() ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_BUTT);
  cairo_stroke(cr);
  if (pen.startCap == LineCapFlat && pen.endCap == LineCapFlat) return;

  // Caps at the ends of open figures, in the stroke's space.
  cairo_set_dash(cr, nullptr, 0, 0);
  cairo_matrix_t identity;
  cairo_matrix_init_identity(&identity);
  // Caps are drawn where the stroke was made: in world space the path's own
  // points, in device space the points after the world transform.
  for (const FlatFigure& figure : FlattenPath(path, inWorld ? identity : toDevice)) {
    // A closed figure has no ends, and a single point gives no direction for a cap.
    if (figure.closed || figure.points.size() < 2) continue;
    auto end = [&](const GpPointF& tip, const GpPointF& before, GpLineCap cap) {
      double dx = tip.X - before.X, dy = tip.Y - before.Y, length = std::hypot(dx, dy);
      // If all points of the figure coincide there is no direction, so no cap is drawn and the
      // division below is avoided.
      if (length == 0) return;
      AddCap(cr, cap, tip.X, tip.Y, dx / length, dy / length, width);
    };
    const auto& p = figure.points;
    // Finds the first point that differs from the start, since repeated points would give no
    // direction. For A, A, B the index moves from 1 to 2. The search from the other end works the
    // same way.
    size_t second = 1;
    while (second + 1 < p.size() && p[second].X == p[0].X && p[second].Y == p[0].Y) ++second;
    size_t penultimate = p.size() - 2;
    while (penultimate > 0 && p[penultimate].X == p.back().X && p[penultimate].Y == p.back().Y) --penultimate;
    cairo_new_path(cr);
    end(p.front(), p[second], pen.startCap);
    end(p.back(), p[penultimate], pen.endCap);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_fill(cr);
  }
}

// Besides the path, the pen's scaled width must stay within the coordinate limit, because it
// decides how far drawing spreads from the path.
Status StrokeWith(GpGraphics* g, GpPen* pen, const GpPath& path) {
  if (Status s = GraphicsReady(g); s != Ok) return s;
  if (!pen || !Finite(path)) return InvalidParameter;
  const cairo_matrix_t device = DeviceMatrix(*g);
  double scale = pen->unit == UnitWorld ? std::sqrt(std::abs(device.xx * device.yy - device.xy * device.yx))
                                        : UnitToPixels(pen->unit);
  if (!PathWithinLimit(path, device) || pen->width * scale > kDeviceCoordinateLimit) return ValueOverflow;
  bool deviceAligned = false;
  cairo_pattern_t* pattern = BrushPattern(*pen->brush, deviceAligned);
  // A stroke made in world space is at most as wide as the world's largest stretch of it.
  const double stretch =
      std::sqrt(device.xx * device.xx + device.xy * device.xy + device.yx * device.yx + device.yy * device.yy);
  // The stretch is the root of the summed squares of the matrix, never less than the largest true
  // scale: 2 by 3 gives about 3.61. The lower bound of one pixel matches StrokeCoverage.
  // StrokeMargin then allows at least 2.25 widths, just enough for the corners of an arrow cap; a
  // miter limit of 10 raises that to 5.
  const double deviceWidth = std::max(std::abs(pen->width) * (pen->unit == UnitWorld ? stretch : scale), 1.0);
  Status status = PaintShape(
      g, pattern, deviceAligned, ShapeAntialias(*g), [&](cairo_t* cr) { StrokeCoverage(cr, *g, *pen, path); },
      ReachOf(path, device, StrokeMargin(*pen, deviceWidth)));
  cairo_pattern_destroy(pattern);
  return status;
}

template <typename Point>
std::vector<GpPointF> ToFloat(const Point* points, INT count) {
  // Integer entry points convert before the count has been checked, so a negative count must give
  // an empty list here, not a huge allocation. The float version they call then rejects it.
  std::vector<GpPointF> out(size_t(std::max(count, 0)));
  for (INT i = 0; i < count; ++i) out[size_t(i)] = {REAL(points[i].X), REAL(points[i].Y)};
  return out;
}

GpPath Lines(const GpPointF* points, INT count) {
  GpPath path;
  GdipAddPathLine2(&path, points, count);
  return path;
}

// Lets a caller build a path from one of the Add...ToPath functions inside the call that draws it.
GpPath Shape(auto&& add) {
  GpPath path;
  add(path);
  return path;
}

Status SetClip(GpGraphics* g, const GpRegion& region, CombineMode mode) {
  if (Status s = GraphicsReady(g); s != Ok) return s;
  if (!ValidCombineMode(mode)) return InvalidParameter;
  // The region is carried through the world transform now, so later changes to the world don't
  // move the clip. The target's mapping is left out and applied when the mask is made.
  GpRegion device = TransformedRegion(region, g->world);
  // A default region stands for no limit, which gives the combine modes something to work on:
  // intersecting it with a rectangle leaves the rectangle. This comes after the checks, so a
  // refused call leaves the clip as it was.
  if (!g->clip) g->clip = GpRegion{};
  CombineRegion(*g->clip, device, mode);
  ClipChanged(*g);
  return Ok;
}

Status Transform(GpGraphics* g, const cairo_matrix_t& m, GpMatrixOrder order) {
  if (Status s = GraphicsReady(g); s != Ok) return s;
  if (order != MatrixOrderPrepend && order != MatrixOrderAppend) return InvalidParameter;
  // Works on a copy, so a refused transform, such as a scale by zero, leaves the world unchanged.
  // Keeping the world invertible is what lets GdipGetClip map the clip back.
  cairo_matrix_t combined = g->world;
  CombineMatrix(combined, m, order);
  if (!MatrixInvertible(combined)) return InvalidParameter;
  g->world = combined;
  return Ok;
}

// The field is a reference into the graphics, which is why each caller rules out a null graphics
// before naming it. The range check is worked out by the caller and passed as valid.
template <typename T>
Status SetSetting(GpGraphics* g, T& field, T value, bool valid) {
  if (Status s = GraphicsReady(g); s != Ok) return s;
  if (!valid) return InvalidParameter;
  field = value;
  return Ok;
}

template <typename T>
Status GetSetting(GpGraphics* g, const T& field, T* value) {
  if (Status s = GraphicsReady(g); s != Ok) return s;
  if (!value) return InvalidParameter;
  *value = field;
  return Ok;
}

// One of dc and image is null, and that decides the kind of target from then on. Neither is owned:
// both must outlive the graphics. The output is written only on success.
Status NewGraphics(HDC dc, GpImage* image, GpGraphics** graphics) {
  if (!GdiplusRunning()) return GdiplusNotInitialized;
  auto* g = new GpGraphics;
  g->dc = dc, g->image = image;
  cairo_matrix_init_identity(&g->world);
  *graphics = g;
  return Ok;
}

}  // namespace

cairo_matrix_t DeviceMatrix(const GpGraphics& graphics) {
  const Target t = TargetOf(graphics);
  cairo_matrix_t m;
  // Cairo applies the first operand first, so a point goes through the world and then the mapping.
  // With a world scale of 2 and a mapping that adds 5, x = 3 becomes 11.
  cairo_matrix_multiply(&m, &graphics.world, &t.mapping);
  return m;
}

cairo_matrix_t TargetMapping(const GpGraphics& graphics) { return TargetOf(graphics).mapping; }

// The gate in front of drawing and state changes. The device context is looked up anew each time,
// since its owner may delete it while the graphics still exists.
Status GraphicsReady(const GpGraphics* graphics) {
  if (!graphics) return InvalidParameter;
  if (graphics->dcOut) return ObjectBusy;
  if (graphics->dc && !IsDC(graphics->dc)) return Win32Error;
  return Ok;
}

// Adds to the matrix already set on the context instead of replacing it, so the surface origin and
// any pixel shift stay in effect.
void ApplyWorld(cairo_t* cr, const GpGraphics& graphics) {
  const cairo_matrix_t toDevice = DeviceMatrix(graphics);
  cairo_transform(cr, &toDevice);
}

Status PaintCoverage(GpGraphics* graphics, cairo_pattern_t* source, bool sourceInDevice, cairo_antialias_t antialias,
                     const std::function<void(cairo_t*)>& draw) {
  // Without a reach the coverage group covers the whole clip, which suits drawing whose bounds the
  // caller doesn't know.
  return PaintShape(graphics, source, sourceInDevice, antialias, draw, std::nullopt);
}

Status GdipCreateFromHDC(HDC hdc, GpGraphics** graphics) {
  if (!hdc || !graphics || !IsDC(hdc)) return InvalidParameter;
  return NewGraphics(hdc, nullptr, graphics);
}

Status GdipGetImageGraphicsContext(GpImage* image, GpGraphics** graphics) {
  if (!image || !graphics) return InvalidParameter;
  return NewGraphics(nullptr, image, graphics);
}

// Skips GraphicsReady on purpose of being usable in any state: a graphics can be deleted while its
// device context is handed out or after that context is gone. A context made for an image is
// deleted with it.
Status GdipDeleteGraphics(GpGraphics* graphics) {
  if (!graphics) return InvalidParameter;
  if (graphics->imageDC) DeleteDC(graphics->imageDC);
  delete graphics;
  return Ok;
}

// There is nothing to wait for, as PaintOn flushes the surface after each drawing. Only the
// readiness is reported.
Status GdipFlush(GpGraphics* graphics, FlushIntention) { return GraphicsReady(graphics); }

Status GdipGetDC(GpGraphics* graphics, HDC* hdc) {
  if (Status s = GraphicsReady(graphics); s != Ok) return s;
  if (!hdc) return InvalidParameter;
  if (graphics->image) {
    // An image has no device context of its own, so one is made over its surface for the time
    // until GdipReleaseDC. If that fails, the graphics isn't marked busy and stays usable.
    graphics->imageDC = CreateSurfaceDC(graphics->image->Surface(),
                                        TRect{0, 0, graphics->image->Width(), graphics->image->Height()});
    if (!graphics->imageDC) return OutOfMemory;
    *hdc = graphics->imageDC;
  } else {
    *hdc = graphics->dc;
  }
  graphics->dcOut = true;
  return Ok;
}

// Checks dcOut itself, since GraphicsReady would answer ObjectBusy in just the state this call has
// to end. The handle must be the one GdipGetDC gave out.
Status GdipReleaseDC(GpGraphics* graphics, HDC hdc) {
  if (!graphics || !hdc || !graphics->dcOut) return InvalidParameter;
  if (hdc != (graphics->image ? graphics->imageDC : graphics->dc)) return InvalidParameter;
  if (graphics->imageDC) {
    DeleteDC(graphics->imageDC);
    graphics->imageDC = nullptr;
  }
  graphics->dcOut = false;
  return Ok;
}

// Clears within the clip, not the whole surface regardless of it. Channels are scaled to 0..1, so
// 0x80FF0000 becomes red 1 with alpha 128 / 255, about 0.5.
Status GdipGraphicsClear(GpGraphics* graphics, ARGB color) {
  if (Status s = GraphicsReady(graphics); s != Ok) return s;
  cairo_pattern_t* pattern = cairo_pattern_create_rgba(((color >> 16) & 0xFF) / 255.0, ((color >> 8) & 0xFF) / 255.0,
                                                       (color & 0xFF) / 255.0, (color >> 24) / 255.0);
  CompositingMode mode = graphics->compositingMode;
  // Copying replaces the old pixels even if the colour is translucent; blending would let them
  // show through. The caller's mode is put back afterwards.
  graphics->compositingMode = CompositingModeSourceCopy;
  Status status = Paint(graphics, pattern, true, CAIRO_ANTIALIAS_NONE, false, [](cairo_t* cr) { cairo_paint(cr); });
  graphics->compositingMode = mode;
  cairo_pattern_destroy(pattern);
  return status;
}

Status GdipGetDpiX(GpGraphics* graphics, REAL* dpi) {
  // Images count as 96 dots per inch. The vertical value is the same as the horizontal one.
  if (!graphics || !dpi) return InvalidParameter;
  *dpi = graphics->dc ? REAL(graphics->dc->Dpi) : 96;
  return Ok;
}

Status GdipGetDpiY(GpGraphics* graphics, REAL* dpi) { return GdipGetDpiX(graphics, dpi); }

// Like the setters below, it accepts a range of ordinals, so the names in between must stay
// contiguous. The Invalid value of -1 falls below it.
Status GdipSetSmoothingMode(GpGraphics* graphics, SmoothingMode mode) {
  if (!graphics) return InvalidParameter;
  return SetSetting(graphics, graphics->smoothing, mode,
                    mode >= SmoothingModeDefault && mode <= SmoothingModeAntiAlias8x8);
}
Status GdipGetSmoothingMode(GpGraphics* graphics, SmoothingMode* mode) {
  return graphics ? GetSetting(graphics, graphics->smoothing, mode) : InvalidParameter;
}
Status GdipSetTextRenderingHint(GpGraphics* graphics, TextRenderingHint hint) {
  if (!graphics) return InvalidParameter;
  return SetSetting(graphics, graphics->textHint, hint,
                    hint >= TextRenderingHintSystemDefault && hint <= TextRenderingHintClearTypeGridFit);
}
Status GdipGetTextRenderingHint(GpGraphics* graphics, TextRenderingHint* hint) {
  return graphics ? GetSetting(graphics, graphics->textHint, hint) : InvalidParameter;
}
Status GdipSetCompositingQuality(GpGraphics* graphics, CompositingQuality quality) {
  if (!graphics) return InvalidParameter;
  return SetSetting(graphics, graphics->compositingQuality, quality,
                    quality >= CompositingQualityDefault && quality <= CompositingQualityAssumeLinear);
}
Status GdipGetCompositingQuality(GpGraphics* graphics, CompositingQuality* quality) {
  return graphics ? GetSetting(graphics, graphics->compositingQuality, quality) : InvalidParameter;
}
Status GdipSetCompositingMode(GpGraphics* graphics, CompositingMode mode) {
  if (!graphics) return InvalidParameter;
  return SetSetting(graphics, graphics->compositingMode, mode,
                    mode == CompositingModeSourceOver || mode == CompositingModeSourceCopy);
}
Status GdipGetCompositingMode(GpGraphics* graphics, CompositingMode* mode) {
  return graphics ? GetSetting(graphics, graphics->compositingMode, mode) : InvalidParameter;
}
Status GdipSetPixelOffsetMode(GpGraphics* graphics, PixelOffsetMode mode) {
  if (!graphics) return InvalidParameter;
  return SetSetting(graphics, graphics->pixelOffset, mode,
                    mode >= PixelOffsetModeDefault && mode <= PixelOffsetModeHalf);
}
Status GdipGetPixelOffsetMode(GpGraphics* graphics, PixelOffsetMode* mode) {
  return graphics ? GetSetting(graphics, graphics->pixelOffset, mode) : InvalidParameter;
}
Status GdipSetInterpolationMode(GpGraphics* graphics, InterpolationMode mode) {
  if (!graphics) return InvalidParameter;
  return SetSetting(graphics, graphics->interpolation, mode,
                    mode >= InterpolationModeDefault && mode <= InterpolationModeHighQualityBicubic);
}
Status GdipGetInterpolationMode(GpGraphics* graphics, InterpolationMode* mode) {
  return graphics ? GetSetting(graphics, graphics->interpolation, mode) : InvalidParameter;
}

// A matrix that can't be inverted is refused, as in Transform, and the previous one stays in
// force.
Status GdipSetWorldTransform(GpGraphics* graphics, GpMatrix* matrix) {
  if (Status s = GraphicsReady(graphics); s != Ok) return s;
  if (!matrix || !MatrixInvertible(matrix->m)) return InvalidParameter;
  graphics->world = matrix->m;
  return Ok;
}

Status GdipResetWorldTransform(GpGraphics* graphics) {
  if (Status s = GraphicsReady(graphics); s != Ok) return s;
  cairo_matrix_init_identity(&graphics->world);
  return Ok;
}

Status GdipGetWorldTransform(GpGraphics* graphics, GpMatrix* matrix) {
  if (Status s = GraphicsReady(graphics); s != Ok) return s;
  if (!matrix) return InvalidParameter;
  matrix->m = graphics->world;
  return Ok;
}

Status GdipMultiplyWorldTransform(GpGraphics* graphics, const GpMatrix* matrix, GpMatrixOrder order) {
  if (!matrix) return InvalidParameter;
  return Transform(graphics, matrix->m, order);
}

Status GdipTranslateWorldTransform(GpGraphics* graphics, REAL dx, REAL dy, GpMatrixOrder order) {
  cairo_matrix_t m;
  cairo_matrix_init_translate(&m, dx, dy);
  return Transform(graphics, m, order);
}

Status GdipScaleWorldTransform(GpGraphics* graphics, REAL sx, REAL sy, GpMatrixOrder order) {
  cairo_matrix_t m;
  cairo_matrix_init_scale(&m, sx, sy);
  return Transform(graphics, m, order);
}

Status GdipRotateWorldTransform(GpGraphics* graphics, REAL angle, GpMatrixOrder order) {
  cairo_matrix_t m;
  // Cairo takes radians, so 90 becomes pi / 2. A positive angle turns the x axis towards the y
  // axis, which is clockwise where y points down.
  cairo_matrix_init_rotate(&m, double(angle) * std::numbers::pi / 180);
  return Transform(graphics, m, order);
}

Status GdipSetClipRect(GpGraphics* graphics, REAL x, REAL y, REAL width, REAL height, CombineMode mode) {
  GpRegion region;
  // A default region has one step, which is turned here from its unlimited meaning into a shape
  // with a path.
  region.steps[0].kind = RegionStep::Shape;
  AddRectangleToPath(region.steps[0].path, x, y, width, height);
  return SetClip(graphics, region, mode);
}

Status GdipSetClipRectI(GpGraphics* graphics, INT x, INT y, INT width, INT height, CombineMode mode) {
  return GdipSetClipRect(graphics, REAL(x), REAL(y), REAL(width), REAL(height), mode);
}

Status GdipSetClipPath(GpGraphics* graphics, GpPath* path, CombineMode mode) {
  if (!path) return InvalidParameter;
  // Checked here as well as in SetClip, because TargetMapping already reads the device context
  // before SetClip is reached.
  if (Status s = GraphicsReady(graphics); s != Ok) return s;
  GpRegion region;
  region.steps[0].kind = RegionStep::Shape;
  region.steps[0].path = WithUprightStrings(*path, TargetMapping(*graphics));
  return SetClip(graphics, region, mode);
}

Status GdipSetClipRegion(GpGraphics* graphics, GpRegion* region, CombineMode mode) {
  if (!region) return InvalidParameter;
  return SetClip(graphics, *region, mode);
}

Status GdipResetClip(GpGraphics* graphics) {
  if (Status s = GraphicsReady(graphics); s != Ok) return s;
  // Having no clip at all, instead of an unlimited one, lets PaintOn skip the mask altogether.
  graphics->clip.reset();
  ClipChanged(*graphics);
  return Ok;
}

Status GdipGetClip(GpGraphics* graphics, GpRegion* region) {
  if (Status s = GraphicsReady(graphics); s != Ok) return s;
  if (!region) return InvalidParameter;
  // The stored clip has the world of its time applied, so the current world is undone to give the
  // caller's coordinates. A clip set as 10 to 20 under a scale of 2 is stored as 20 to 40, and
  // reads as 20 to 40 once the world is reset.
  cairo_matrix_t inverse = graphics->world;
  cairo_matrix_invert(&inverse);
  *region = graphics->clip ? TransformedRegion(*graphics->clip, inverse) : GpRegion{};
  return Ok;
}

Status GdipIsClipEmpty(GpGraphics* graphics, BOOL* result) {
  if (Status s = GraphicsReady(graphics); s != Ok) return s;
  if (!result) return InvalidParameter;
  // No clip means no limit, which is the opposite of empty.
  if (!graphics->clip) {
    *result = FALSE;
    return Ok;
  }
  return GdipIsEmptyRegion(&*graphics->clip, graphics, result);
}

Status GdipTranslateClip(GpGraphics* graphics, REAL dx, REAL dy) {
  if (Status s = GraphicsReady(graphics); s != Ok) return s;
  if (graphics->clip) {
    double x = dx, y = dy;
    // The offset is in world units while the clip is stored beyond the world transform. Only the
    // scale and rotation apply to a distance: under a scale of 2 and a shift of 100, dx = 5 moves
    // the clip by 10.
    cairo_matrix_transform_distance(&graphics->world, &x, &y);
    cairo_matrix_t m;
    cairo_matrix_init_translate(&m, x, y);
    *graphics->clip = TransformedRegion(*graphics->clip, m);
    ClipChanged(*graphics);
  }
  return Ok;
}

Status GdipDrawLine(GpGraphics* graphics, GpPen* pen, REAL x1, REAL y1, REAL x2, REAL y2) {
  const GpPointF points[2] = {{x1, y1}, {x2, y2}};
  return StrokeWith(graphics, pen, Lines(points, 2));
}

Status GdipDrawLineI(GpGraphics* graphics, GpPen* pen, INT x1, INT y1, INT x2, INT y2) {
  return GdipDrawLine(graphics, pen, REAL(x1), REAL(y1), REAL(x2), REAL(y2));
}

Status GdipDrawLines(GpGraphics* graphics, GpPen* pen, const GpPointF* points, INT count) {
  if (!points || count < 2) return InvalidParameter;
  return StrokeWith(graphics, pen, Lines(points, count));
}

// The null check has to come first because ToFloat reads the points; the count is left to the
// float version.
Status GdipDrawLinesI(GpGraphics* graphics, GpPen* pen, const GpPoint* points, INT count) {
  if (!points) return InvalidParameter;
  auto f = ToFloat(points, count);
  return GdipDrawLines(graphics, pen, f.data(), count);
}

Status GdipDrawRectangle(GpGraphics* graphics, GpPen* pen, REAL x, REAL y, REAL width, REAL height) {
  return StrokeWith(graphics, pen, Shape([&](GpPath& p) { AddRectangleToPath(p, x, y, width, height); }));
}

Status GdipDrawRectangleI(GpGraphics* graphics, GpPen* pen, INT x, INT y, INT width, INT height) {
  return GdipDrawRectangle(graphics, pen, REAL(x), REAL(y), REAL(width), REAL(height));
}

Status GdipDrawEllipse(GpGraphics* graphics, GpPen* pen, REAL x, REAL y, REAL width, REAL height) {
  return StrokeWith(graphics, pen, Shape([&](GpPath& p) { AddEllipseToPath(p, x, y, width, height); }));
}

Status GdipDrawEllipseI(GpGraphics* graphics, GpPen* pen, INT x, INT y, INT width, INT height) {
  return GdipDrawEllipse(graphics, pen, REAL(x), REAL(y), REAL(width), REAL(height));
}

Status GdipDrawArc(GpGraphics* graphics, GpPen* pen, REAL x, REAL y, REAL width, REAL height, REAL startAngle,
                   REAL sweepAngle) {
  return StrokeWith(graphics, pen,
                    Shape([&](GpPath& p) { AddArcToPath(p, x, y, width, height, startAngle, sweepAngle); }));
}

Status GdipDrawArcI(GpGraphics* graphics, GpPen* pen, INT x, INT y, INT width, INT height, REAL startAngle,
                    REAL sweepAngle) {
  return GdipDrawArc(graphics, pen, REAL(x), REAL(y), REAL(width), REAL(height), startAngle, sweepAngle);
}

Status GdipDrawPie(GpGraphics* graphics, GpPen* pen, REAL x, REAL y, REAL width, REAL height, REAL startAngle,
                   REAL sweepAngle) {
  return StrokeWith(graphics, pen,
                    Shape([&](GpPath& p) { AddPieToPath(p, x, y, width, height, startAngle, sweepAngle); }));
}

Status GdipDrawPolygon(GpGraphics* graphics, GpPen* pen, const GpPointF* points, INT count) {
  // Two points are enough for an outline, whereas filling a polygon asks for three.
  if (!points || count < 2) return InvalidParameter;
  return StrokeWith(graphics, pen, Shape([&](GpPath& p) { AddPolygonToPath(p, points, count); }));
}

Status GdipDrawPolygonI(GpGraphics* graphics, GpPen* pen, const GpPoint* points, INT count) {
  if (!points) return InvalidParameter;
  auto f = ToFloat(points, count);
  return GdipDrawPolygon(graphics, pen, f.data(), count);
}

Status GdipDrawBezier(GpGraphics* graphics, GpPen* pen, REAL x1, REAL y1, REAL x2, REAL y2, REAL x3, REAL y3,
                      REAL x4, REAL y4) {
  const GpPointF points[4] = {{x1, y1}, {x2, y2}, {x3, y3}, {x4, y4}};
  return GdipDrawBeziers(graphics, pen, points, 4);
}

Status GdipDrawBeziers(GpGraphics* graphics, GpPen* pen, const GpPointF* points, INT count) {
  // The first curve takes four points and each further one three more, starting at the previous
  // end. Counts of 4, 7 and 10 pass, and 6 fails since 5 isn't a multiple of 3.
  if (!points || count < 4 || (count - 1) % 3 != 0) return InvalidParameter;
  return StrokeWith(graphics, pen, Shape([&](GpPath& p) { AddBeziersToPath(p, points, count); }));
}

Status GdipDrawCurve2(GpGraphics* graphics, GpPen* pen, const GpPointF* points, INT count, REAL tension) {
  if (!points || count < 2 || !std::isfinite(tension)) return InvalidParameter;
  return StrokeWith(graphics, pen, Shape([&](GpPath& p) { AddCurveToPath(p, points, count, tension); }));
}

Status GdipDrawCurve2I(GpGraphics* graphics, GpPen* pen, const GpPoint* points, INT count, REAL tension) {
  if (!points) return InvalidParameter;
  auto f = ToFloat(points, count);
  return GdipDrawCurve2(graphics, pen, f.data(), count, tension);
}

Status GdipDrawPath(GpGraphics* graphics, GpPen* pen, GpPath* path) {
  if (!path) return InvalidParameter;
  // TargetMapping needs a live device context, so readiness is checked before it and not only in
  // StrokeWith.
  if (Status s = GraphicsReady(graphics); s != Ok) return s;
  return StrokeWith(graphics, pen, WithUprightStrings(*path, TargetMapping(*graphics)));
}

Status GdipFillRectangle(GpGraphics* graphics, GpBrush* brush, REAL x, REAL y, REAL width, REAL height) {
  return FillWith(graphics, brush, Shape([&](GpPath& p) { AddRectangleToPath(p, x, y, width, height); }));
}

Status GdipFillRectangleI(GpGraphics* graphics, GpBrush* brush, INT x, INT y, INT width, INT height) {
  return GdipFillRectangle(graphics, brush, REAL(x), REAL(y), REAL(width), REAL(height));
}

Status GdipFillEllipse(GpGraphics* graphics, GpBrush* brush, REAL x, REAL y, REAL width, REAL height) {
  return FillWith(graphics, brush, Shape([&](GpPath& p) { AddEllipseToPath(p, x, y, width, height); }));
}

Status GdipFillEllipseI(GpGraphics* graphics, GpBrush* brush, INT x, INT y, INT width, INT height) {
  return GdipFillEllipse(graphics, brush, REAL(x), REAL(y), REAL(width), REAL(height));
}

Status GdipFillPie(GpGraphics* graphics, GpBrush* brush, REAL x, REAL y, REAL width, REAL height,
                   REAL startAngle, REAL sweepAngle) {
  return FillWith(graphics, brush,
                  Shape([&](GpPath& p) { AddPieToPath(p, x, y, width, height, startAngle, sweepAngle); }));
}

Status GdipFillPolygon(GpGraphics* graphics, GpBrush* brush, const GpPointF* points, INT count,
                       GpFillMode fillMode) {
  if (!points || count < 3 || (fillMode != FillModeAlternate && fillMode != FillModeWinding))
    return InvalidParameter;
  GpPath path = Shape([&](GpPath& p) { AddPolygonToPath(p, points, count); });
  // Set after the points are added and before filling, as FillWith takes the cairo fill rule from
  // the path.
  path.fillMode = fillMode;
  return FillWith(graphics, brush, path);
}

Status GdipFillPolygonI(GpGraphics* graphics, GpBrush* brush, const GpPoint* points, INT count,
                        GpFillMode fillMode) {
  if (!points) return InvalidParameter;
  auto f = ToFloat(points, count);
  return GdipFillPolygon(graphics, brush, f.data(), count, fillMode);
}

Status GdipFillPolygon2(GpGraphics* graphics, GpBrush* brush, const GpPointF* points, INT count) {
  return GdipFillPolygon(graphics, brush, points, count, FillModeAlternate);
}

Status GdipFillPolygon2I(GpGraphics* graphics, GpBrush* brush, const GpPoint* points, INT count) {
  return GdipFillPolygonI(graphics, brush, points, count, FillModeAlternate);
}

Status GdipFillPath(GpGraphics* graphics, GpBrush* brush, GpPath* path) {
  if (!path) return InvalidParameter;
  if (Status s = GraphicsReady(graphics); s != Ok) return s;
  return FillWith(graphics, brush, WithUprightStrings(*path, TargetMapping(*graphics)));
}

Status GdipFillRegion(GpGraphics* graphics, GpBrush* brush, GpRegion* region) {
  if (Status s = GraphicsReady(graphics); s != Ok) return s;
  if (!brush || !region) return InvalidParameter;
  Target t = TargetOf(*graphics);
  cairo_matrix_t toDevice = DeviceMatrix(*graphics);
  // The region is turned straight into a mask of target pixels through the world and the mapping,
  // so no path is drawn. It is as large as the target and owned here.
  cairo_surface_t* mask = RegionMask(*region, t.width, t.height, toDevice);
  bool deviceAligned = false;
  cairo_pattern_t* pattern = BrushPattern(*brush, deviceAligned);
  Status status = Paint(graphics, pattern, deviceAligned, CAIRO_ANTIALIAS_NONE, false, [&](cairo_t* cr) {
    // The mask is already in device pixels, so only the surface origin applies. Painting uncentred
    // and without antialiasing keeps its pixels on those of the target.
    cairo_identity_matrix(cr);
    cairo_translate(cr, t.origin.x, t.origin.y);
    cairo_mask_surface(cr, mask, 0, 0);
  });
  cairo_pattern_destroy(pattern);
  cairo_surface_destroy(mask);
  return status;
}

Status GdipDrawImageRectRect(GpGraphics* graphics, GpImage* image, REAL dstx, REAL dsty, REAL dstwidth,
                             REAL dstheight, REAL srcx, REAL srcy, REAL srcwidth, REAL srcheight, GpUnit srcUnit,
                             const GpImageAttributes* attributes, DrawImageAbort callback, void* callbackData) {
  if (Status s = GraphicsReady(graphics); s != Ok) return s;
  if (!image) return InvalidParameter;
  // World units of the source are taken as image pixels; other units are converted by
  // UnitToPixels.
  double perUnit = srcUnit == UnitWorld ? 1 : UnitToPixels(srcUnit);
  double sx = srcx * perUnit, sy = srcy * perUnit, sw = srcwidth * perUnit, sh = srcheight * perUnit;
  // Written as a negated comparison so that a source size that isn't a number is refused along
  // with zero and negative ones.
  if (!(sw > 0) || !(sh > 0) || !std::isfinite(dstx) || !std::isfinite(dsty) || !std::isfinite(dstwidth) ||
      !std::isfinite(dstheight))
    return InvalidParameter;
  GpPath destination;
  AddRectangleToPath(destination, dstx, dsty, dstwidth, dstheight);
  if (!PathWithinLimit(destination, DeviceMatrix(*graphics))) return ValueOverflow;
  // The callback is asked once, before anything is drawn. A nonzero answer leaves the target
  // untouched.
  if (callback && callback(callbackData)) return Aborted;
  if (dstwidth == 0 || dstheight == 0) return Ok;
  // The source rectangle as a surface of its own, so that filtering never
  // reaches pixels outside it.
  int32_t left = std::clamp(int32_t(std::floor(sx)), 0, image->Width());
  // The source is widened to whole pixels and cut to the image: from 2.5 with a width of 3, the
  // columns 2 to 5 are taken. The far edges can't fall below the near ones, so a source outside
  // the image comes out empty and draws nothing.
  int32_t top = std::clamp(int32_t(std::floor(sy)), 0, image->Height());
  int32_t right = std::clamp(int32_t(std::ceil(sx + sw)), left, image->Width());
  int32_t bottom = std::clamp(int32_t(std::ceil(sy + sh)), top, image->Height());
  if (right == left || bottom == top) return Ok;
  cairo_surface_t* adjusted = AdjustedSurface(image->Surface(), attributes, ColorAdjustTypeBitmap);
  cairo_surface_t* part = cairo_surface_create_for_rectangle(adjusted, left, top, right - left, bottom - top);
  cairo_pattern_t* pattern = cairo_pattern_create_for_surface(part);
  // Beyond the part its edge pixels repeat, so filtering at the border doesn't mix in
  // transparency.
  cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
  double scaleX = sw / dstwidth, scaleY = sh / dstheight;
  const cairo_matrix_t toDevice = DeviceMatrix(*graphics);
  // At one source pixel per device pixel without rotation, filtering could only soften the image,
  // so the nearest pixel is taken whatever the interpolation mode.
  bool exact =
      scaleX == 1 && scaleY == 1 && toDevice.xy == 0 && toDevice.yx == 0 && toDevice.xx == 1 && toDevice.yy == 1;
  cairo_pattern_set_filter(pattern, exact || graphics->interpolation == InterpolationModeNearestNeighbor
                                        ? CAIRO_FILTER_NEAREST
                                        : CAIRO_FILTER_GOOD);
  cairo_matrix_t toSource;  // world to part pixels
  // Cairo wants the matrix from drawing to pattern, hence source over destination. With sx = 2.5,
  // left = 2, dstx = 100 and 3 pixels over a width of 6, the scale is 0.5 and the offset 0.5 - 50
  // = -49.5, so 100 maps to 0.5 and 106 to 3.5.
  cairo_matrix_init(&toSource, scaleX, 0, 0, scaleY, sx - left - dstx * scaleX, sy - top - dsty * scaleY);
  cairo_pattern_set_matrix(pattern, &toSource);
  Status status = Paint(graphics, pattern, false, ShapeAntialias(*graphics), false, [&](cairo_t* cr) {
    ApplyWorld(cr, *graphics);
    cairo_rectangle(cr, dstx, dsty, dstwidth, dstheight);
    cairo_fill(cr);
  });
  cairo_pattern_destroy(pattern);
  cairo_surface_destroy(part);
  cairo_surface_destroy(adjusted);
  return status;
}

Status GdipDrawImageRectRectI(GpGraphics* graphics, GpImage* image, INT dstx, INT dsty, INT dstwidth,
                              INT dstheight, INT srcx, INT srcy, INT srcwidth, INT srcheight, GpUnit srcUnit,
                              const GpImageAttributes* attributes, DrawImageAbort callback, void* callbackData) {
  return GdipDrawImageRectRect(graphics, image, REAL(dstx), REAL(dsty), REAL(dstwidth), REAL(dstheight), REAL(srcx),
                               REAL(srcy), REAL(srcwidth), REAL(srcheight), srcUnit, attributes, callback,
                               callbackData);
}

Status GdipDrawImageRect(GpGraphics* graphics, GpImage* image, REAL x, REAL y, REAL width, REAL height) {
  // Needed before the call below, which reads the image's size to take all of it as the source.
  if (!image) return InvalidParameter;
  return GdipDrawImageRectRect(graphics, image, x, y, width, height, 0, 0, REAL(image->Width()),
                               REAL(image->Height()), UnitPixel, nullptr, nullptr, nullptr);
}

Status GdipDrawImageRectI(GpGraphics* graphics, GpImage* image, INT x, INT y, INT width, INT height) {
  return GdipDrawImageRect(graphics, image, REAL(x), REAL(y), REAL(width), REAL(height));
}

Status GdipDrawImage(GpGraphics* graphics, GpImage* image, REAL x, REAL y) {
  if (!image) return InvalidParameter;
  // Draws one image pixel per world unit, so the world transform scales the image but its
  // resolution plays no part.
  return GdipDrawImageRect(graphics, image, x, y, REAL(image->Width()), REAL(image->Height()));
}

Status GdipDrawImageI(GpGraphics* graphics, GpImage* image, INT x, INT y) {
  return GdipDrawImage(graphics, image, REAL(x), REAL(y));
}
