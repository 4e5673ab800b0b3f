/*
 * Implements the brush half of the flat GDI+ API and turns each brush into a Cairo pattern for
 * filling. The Gdip functions check their arguments, then create, read or change plain brush
 * objects that the caller owns until deletion; creation is refused while GDI+ is not running.
 * Nothing is cached: BrushPattern dispatches on the type tag and builds a new pattern from the
 * brush's current fields, so a setter takes effect at the next fill. Both gradient kinds draw
 * their interpolated colours from GradientColorAt, which is also where gamma correction happens.
 */
#include "platform/graphics/gdiplus/brush.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/graphics/gdiplus/image_pixels.h"
#include "platform/graphics/gdiplus/matrix.h"
#include "platform/graphics/gdiplus/startup.h"

namespace {

// Final step of each creation: hands the finished brush to the caller as a raw pointer. On failure
// *out stays untouched and the unique_ptr frees the brush, so callers may build the object before
// the output pointer has been checked.
template <typename T>
Status Create(T** out, std::unique_ptr<T> brush) {
  if (!out) return InvalidParameter;
  if (!GdiplusRunning()) return GdiplusNotInitialized;
  *out = brush.release();
  return Ok;
}

// Returns one 8-bit channel as 0..1; shifts 24, 16, 8 and 0 select alpha, red, green and blue. The
// value is not premultiplied, which is what Cairo's rgba calls expect.
double Channel(ARGB c, int shift) { return ((c >> shift) & 0xFF) / 255.0; }

void AddStop(cairo_pattern_t* pattern, double offset, ARGB c) {
  cairo_pattern_add_color_stop_rgba(pattern, offset, Channel(c, 16), Channel(c, 8), Channel(c, 0), Channel(c, 24));
}

// Ordered-dither thresholds: the percent hatches set the pixels below a level.
int Bayer(int x, int y) {
  // Interleaves the bits of x ^ y and y, lowest coordinate bit first into the highest result bits,
  // so neighbouring pixels get distant thresholds. The 8 x 8 cell yields each value 0..63 once:
  // (0,0) gives 0, (1,0) gives 32, (1,1) gives 16 and (0,1) gives 48.
  int value = 0;
  for (int bit = 0; bit < 3; ++bit) {
    int xb = (x >> bit) & 1, yb = (y >> bit) & 1;
    value |= ((xb ^ yb) << (2 * (2 - bit) + 1)) | (yb << (2 * (2 - bit)));
  }
  return value;
}

// Tells whether pixel (x, y) of the 8 x 8 cell takes the foreground colour; both coordinates must
// be 0..7.
bool HatchBit(HatchStyle style, int x, int y) {
  // Indexed by distance from HatchStyle05Percent, so the order must follow the enum.
  // GdipCreateHatchBrush rejects styles outside the range, which keeps the index valid.
  static constexpr int kPercent[] = {5, 10, 20, 25, 30, 40, 50, 60, 70, 75};
  switch (style) {
    case HatchStyleHorizontal: return y == 0;
    case HatchStyleVertical: return x == 0;
    case HatchStyleForwardDiagonal: return x == y;
    case HatchStyleBackwardDiagonal: return x == 7 - y;
    case HatchStyleCross: return x == 0 || y == 0;
    case HatchStyleDiagonalCross: return x == y || x == 7 - y;
    // The percentage becomes a pixel count out of 64, rounded down: 5 gives 3 pixels, 25 gives 16
    // and 75 gives 48.
    default: return Bayer(x, y) < kPercent[style - HatchStyle05Percent] * 64 / 100;
  }
}

// Draws one 8 x 8 cell of the hatch and lets Cairo repeat it. The caller owns the returned
// pattern.
cairo_pattern_t* HatchPattern(const GpHatch& hatch) {
  cairo_surface_t* tile = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 8, 8);
  // Cairo requires a flush before its pixels are touched directly and mark_dirty afterwards;
  // otherwise it may work from stale contents.
  cairo_surface_flush(tile);
  auto* data = cairo_image_surface_get_data(tile);
  int stride = cairo_image_surface_get_stride(tile);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x)
      reinterpret_cast<uint32_t*>(data + y * stride)[x] =
          Premultiply(HatchBit(hatch.style, x, y) ? hatch.foreColor : hatch.backColor);
  cairo_surface_mark_dirty(tile);
  cairo_pattern_t* pattern = cairo_pattern_create_for_surface(tile);
  // The pattern holds its own reference to the tile, so dropping this one leaves the pattern as
  // sole owner.
  cairo_surface_destroy(tile);
  cairo_pattern_set_extend(pattern, CAIRO_EXTEND_REPEAT);
  // Nearest sampling keeps the hatch pixels hard; a smoothing filter would blend foreground and
  // background.
  cairo_pattern_set_filter(pattern, CAIRO_FILTER_NEAREST);
  return pattern;
}

// Stops of a gradient; with gamma correction each span gets intermediate stops
// interpolated in linear light.
void AddStops(cairo_pattern_t* pattern, const GradientColors& colors) {
  size_t n = colors.colors.size();
  for (size_t i = 0; i < n; ++i) {
    AddStop(pattern, colors.positions[i], colors.colors[i]);
    // Without gamma correction Cairo's own straight interpolation between stops is enough, and the
    // last stop has no span after it.
    if (!colors.gammaCorrection || i + 1 == n) continue;
    constexpr int kSteps = 16;
    // Adds 15 stops inside the span, because Cairo interpolates linearly and can only approximate
    // the gamma curve piecewise. Starting at 1 avoids repeating the stop just added.
    for (int s = 1; s < kSteps; ++s) {
      double t = colors.positions[i] + (colors.positions[i + 1] - colors.positions[i]) * s / kSteps;
      AddStop(pattern, t, GradientColorAt(colors, t));
    }
  }
}

GradientColors LineColors(const GpLineGradient& brush) {
  // Works on a copy, so the substituted end colours never reach the brush and an empty blend keeps
  // meaning "no preset".
  GradientColors colors = brush.blend;
  if (colors.colors.empty()) colors = {{brush.startColor, brush.endColor}, {0, 1}, false};
  // The brush's own flag decides; the one inside a stored blend is always false, as Blend sets it.
  colors.gammaCorrection = brush.gammaCorrection;
  return colors;
}

cairo_pattern_t* LinePattern(const GpLineGradient& brush) {
  // The pattern is defined on the unit segment; the matrix set below places it in the world.
  cairo_pattern_t* pattern = cairo_pattern_create_linear(0, 0, 1, 0);
  AddStops(pattern, LineColors(brush));
  cairo_pattern_set_extend(pattern, brush.wrap == WrapModeTile ? CAIRO_EXTEND_REPEAT : CAIRO_EXTEND_REFLECT);
  cairo_matrix_t toWorld;
  // Cairo applies the first factor first: unit gradient to brush space, then brush space to world.
  cairo_matrix_multiply(&toWorld, &brush.gradient, &brush.transform);
  // A pattern matrix maps world to pattern, hence the inverse. When the brush transform cannot be
  // inverted, the pattern keeps Cairo's default identity matrix.
  if (cairo_matrix_invert(&toWorld) == CAIRO_STATUS_SUCCESS) {
    // A hair into the period, so that the start of a repeat never rounds to
    // the end colour of the one before.
    cairo_matrix_t nudge;
    cairo_matrix_init_translate(&nudge, 1e-3, 0);
    cairo_matrix_multiply(&toWorld, &toWorld, &nudge);
    cairo_pattern_set_matrix(pattern, &toWorld);
  }
  return pattern;
}

// Rim colour of each flattened point: the surround colour of the nearest
// point of the path (the last colour repeats for points beyond the list).
ARGB RimColor(const GpPathGradient& brush, const GpPointF& p) {
  // Shortcut for a uniform rim, which is also the initial state; it saves the search through the
  // path's points for every flattened point.
  if (brush.surroundColors.size() == 1) return brush.surroundColors[0];
  size_t best = 0;
  double bestDistance = INFINITY;
  for (size_t i = 0; i < brush.path.points.size(); ++i) {
    double dx = brush.path.points[i].X - p.X, dy = brush.path.points[i].Y - p.Y;
    // Squared distances are enough for comparing. The strict comparison lets the earlier point win
    // a tie.
    if (dx * dx + dy * dy < bestDistance) bestDistance = dx * dx + dy * dy, best = i;
  }
  // Relies on surroundColors never being empty: with 2 colours, a nearest point of index 5 is
  // clamped to index 1.
  return brush.surroundColors[std::min(best, brush.surroundColors.size() - 1)];
}

void SetCorner(cairo_pattern_t* mesh, unsigned corner, ARGB c) {
  cairo_mesh_pattern_set_corner_color_rgba(mesh, corner, Channel(c, 16), Channel(c, 8), Channel(c, 0),
                                           Channel(c, 24));
}

// A fan of patches from every boundary edge to the centre, in rings at the
// blend positions.
cairo_pattern_t* PathGradientPattern(const GpPathGradient& brush) {
  // Each flattened edge contributes one patch per ring, where a ring is the band between two
  // neighbouring levels. The cost therefore grows with edges times rings, and each corner looks up
  // its colour separately.
  cairo_pattern_t* mesh = cairo_pattern_create_mesh();
  cairo_matrix_t identity;
  cairo_matrix_init_identity(&identity);
  GradientColors rings = brush.blend;
  bool preset = !rings.colors.empty();
  rings.gammaCorrection = brush.gammaCorrection;
  std::vector<double> levels;
  // A ring boundary at each preset position lets the mesh hit those colours exactly; without a
  // preset a single ring from rim to centre is enough.
  if (preset) {
    levels.assign(rings.positions.begin(), rings.positions.end());
  } else {
    levels = {0, 1};
  }
  // The mesh blends corner colours linearly, so each span is cut into 8 narrower rings to follow
  // the gamma curve. Levels {0, 1} become 0, 0.125, and so on up to 1.
  if (brush.gammaCorrection) {
    std::vector<double> finer;
    for (size_t i = 0; i + 1 < levels.size(); ++i)
      for (int s = 0; s < 8; ++s) finer.push_back(levels[i] + (levels[i + 1] - levels[i]) * s / 8);
    // The loop emits only the start of each step, so the final level has to be added here.
    finer.push_back(levels.back());
    levels = finer;
  }
  const GpPointF c = brush.centerPoint;
  // Colour at level t for a rim colour: the preset blend, or rim to centre.
  auto colorAt = [&](ARGB rim, double t) {
    if (preset) return GradientColorAt(rings, t);
    GradientColors span{{rim, brush.centerColor}, {0, 1}, brush.gammaCorrection};
    return GradientColorAt(span, t);
  };
  // Moves a rim point towards the centre: t = 0 leaves it on the rim, t = 1 gives the centre
  // point.
  auto toward = [&](const GpPointF& p, double t) {
    return GpPointF{REAL(p.X + (c.X - p.X) * t), REAL(p.Y + (c.Y - p.Y) * t)};
  };
  for (const FlatFigure& figure : FlattenPath(brush.path, identity)) {
    size_t n = figure.points.size();
    if (n < 2) continue;
    for (size_t i = 0; i < n; ++i) {
      const GpPointF& a = figure.points[i];
      // The index wraps, so the last point joins the first and an open figure is filled as if
      // closed.
      const GpPointF& b = figure.points[(i + 1) % n];
      ARGB ca = RimColor(brush, a), cb = RimColor(brush, b);
      for (size_t r = 0; r + 1 < levels.size(); ++r) {
        double t0 = levels[r], t1 = levels[r + 1];
        GpPointF a0 = toward(a, t0), b0 = toward(b, t0), b1 = toward(b, t1), a1 = toward(a, t1);
        // Corners run a0, b0, b1, a1, and the colours below must use the same numbering. Cairo
        // closes the fourth side at end_patch. In the innermost ring a1 and b1 both lie on the
        // centre, so the patch shrinks to a triangle.
        cairo_mesh_pattern_begin_patch(mesh);
        cairo_mesh_pattern_move_to(mesh, a0.X, a0.Y);
        cairo_mesh_pattern_line_to(mesh, b0.X, b0.Y);
        cairo_mesh_pattern_line_to(mesh, b1.X, b1.Y);
        cairo_mesh_pattern_line_to(mesh, a1.X, a1.Y);
        SetCorner(mesh, 0, colorAt(ca, t0));
        SetCorner(mesh, 1, colorAt(cb, t0));
        SetCorner(mesh, 2, colorAt(cb, t1));
        SetCorner(mesh, 3, colorAt(ca, t1));
        cairo_mesh_pattern_end_patch(mesh);
      }
    }
  }
  return mesh;
}

cairo_pattern_t* TexturePattern(const GpTexture& brush) {
  // The pattern takes its own reference to the tile, so it stays usable after the brush is
  // deleted.
  cairo_pattern_t* pattern = cairo_pattern_create_for_surface(brush.tile);
  // Indexed by the wrap mode's value, so the order must match the enum. Cairo's reflect mirrors
  // both axes at once and therefore serves only index 3; indexes 1 and 2 repeat the tile as it
  // stands.
  static constexpr cairo_extend_t kExtend[] = {CAIRO_EXTEND_REPEAT, CAIRO_EXTEND_REPEAT, CAIRO_EXTEND_REPEAT,
                                               CAIRO_EXTEND_REFLECT, CAIRO_EXTEND_NONE};
  cairo_pattern_set_extend(pattern, kExtend[brush.wrap]);
  const cairo_matrix_t& t = brush.transform;
  // True for a pure shift by whole pixels. Texels then map one to one and nearest sampling copies
  // them unchanged; any scale, rotation or fractional shift gets a smoothing filter.
  bool pixelExact = t.xx == 1 && t.yy == 1 && t.xy == 0 && t.yx == 0 && t.x0 == std::floor(t.x0) &&
                    t.y0 == std::floor(t.y0);
  cairo_pattern_set_filter(pattern, pixelExact ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_GOOD);
  cairo_matrix_t inverse = t;
  if (cairo_matrix_invert(&inverse) == CAIRO_STATUS_SUCCESS) {
    // Texel (0, 0) covers the pixel whose centre is the world origin.
    cairo_matrix_t half;
    cairo_matrix_init_translate(&half, 0.5, 0.5);
    // The half shift is applied before the inverse, so it is half a world unit, not half a texel.
    // With a scale of 2, world 0 moves to 0.5 and samples texel coordinate 0.25.
    cairo_matrix_multiply(&inverse, &half, &inverse);
    cairo_pattern_set_matrix(pattern, &inverse);
  }
  return pattern;
}

// Accepts at least two stops that begin at exactly 0, end at exactly 1 and never go backwards.
// Equal neighbouring positions are allowed and give a sudden colour change in a linear gradient.
bool ValidBlend(const ARGB* colors, const REAL* positions, INT count) {
  if (!colors || !positions || count < 2) return false;
  if (positions[0] != 0 || positions[count - 1] != 1) return false;
  for (INT i = 1; i < count; ++i)
    if (positions[i] < positions[i - 1]) return false;
  return true;
}

// Copies both arrays, so the caller may free its own afterwards. Run ValidBlend first: the lengths
// are taken on trust from count.
GradientColors Blend(const ARGB* colors, const REAL* positions, INT count) {
  return {{colors, colors + count}, {positions, positions + count}, false};
}

// Common end of the line brush constructors. The gradient matrix carries the geometry; rect is
// only stored for GdipGetLineRect.
Status NewLineBrush(const cairo_matrix_t& gradient, const GpRectF& rect, ARGB color1, ARGB color2,
                    GpWrapMode wrap, GpLineGradient** brush) {
  // Clamp is refused because a line gradient always repeats or reflects. The matrix test catches
  // gradients without extent, such as two equal points or a rectangle of zero width, before
  // LinePattern has to invert them.
  if (!brush || wrap < WrapModeTile || wrap >= WrapModeClamp || !MatrixInvertible(gradient)) return InvalidParameter;
  auto created = std::make_unique<GpLineGradient>();
  created->gradient = gradient;
  cairo_matrix_init_identity(&created->transform);
  created->rect = rect;
  created->startColor = color1, created->endColor = color2;
  created->wrap = wrap;
  return Create(brush, std::move(created));
}

// The gradient at angle degrees across a w x h box at the origin, the box's
// corners projecting onto its ends.
cairo_matrix_t AngleGradient(double angle, double w, double h) {
  double a = angle * std::numbers::pi / 180, dx = std::cos(a), dy = std::sin(a);
  // The box's extent along the gradient direction. For 200 x 100 at 45 degrees this is about
  // 212.1, which puts the start at (25, -25) and the end at (175, 125), outside the box but level
  // with its corners.
  double length = w * std::abs(dx) + h * std::abs(dy);
  double ox = w / 2 - dx * length / 2, oy = h / 2 - dy * length / 2;
  cairo_matrix_t m;
  // The second axis is the first turned by 90 degrees at equal length, so lines of one colour
  // stand at right angles to the gradient.
  cairo_matrix_init(&m, dx * length, dy * length, -dy * length, dx * length, ox, oy);
  return m;
}

// The centre of the area the path encloses (the mean of its points when it
// encloses none).
GpPointF Centroid(const GpPath& path) {
  cairo_matrix_t identity;
  cairo_matrix_init_identity(&identity);
  double area = 0, cx = 0, cy = 0, sx = 0, sy = 0;
  size_t count = 0;
  for (const FlatFigure& figure : FlattenPath(path, identity)) {
    const auto& p = figure.points;
    for (size_t i = 0; i < p.size(); ++i) {
      const GpPointF &a = p[i], &b = p[(i + 1) % p.size()];
      // Shoelace sum over the edges: area collects twice the signed area, and figures wound the
      // opposite way subtract, as holes do.
      double cross = double(a.X) * b.Y - double(b.X) * a.Y;
      area += cross, cx += (a.X + b.X) * cross, cy += (a.Y + b.Y) * cross;
      sx += a.X, sy += a.Y, ++count;
    }
  }
  // The centroid is the sum over 6 times the area, and area already holds the double, hence 3. For
  // the square (0,0), (2,0), (2,2), (0,2) area is 8 and cx is 24, giving X = 1. The sign cancels,
  // so winding direction does not matter.
  if (std::abs(area) > 1e-9) return {REAL(cx / (3 * area)), REAL(cy / (3 * area))};
  return count ? GpPointF{REAL(sx / count), REAL(sy / count)} : GpPointF{};
}

GpRectF ToRectF(const GpRect& r) { return {REAL(r.X), REAL(r.Y), REAL(r.Width), REAL(r.Height)}; }

}  // namespace

// Finds the span containing t and mixes its two colours channel by channel. Values outside the
// stops take the nearest end colour, and an empty gradient gives transparent black.
ARGB GradientColorAt(const GradientColors& colors, double t) {
  const auto& c = colors.colors;
  const auto& p = colors.positions;
  if (c.empty()) return 0;
  if (t <= p.front()) return c.front();
  if (t >= p.back()) return c.back();
  // Stops at the first position not below t. With positions 0, 0.25, 1 and t = 0.5, i ends at 2
  // and f below is 0.25 / 0.75, a third.
  size_t i = 1;
  while (i + 1 < p.size() && p[i] < t) ++i;
  double span = p[i] - p[i - 1], f = span > 0 ? (t - p[i - 1]) / span : 1;
  ARGB out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    double a = Channel(c[i - 1], shift), b = Channel(c[i], shift), v;
    // Colour channels are mixed in linear light with exponent 2.2; alpha is coverage, not light,
    // and stays linear. Halfway from black to white gives 186 with gamma correction and 128
    // without.
    if (colors.gammaCorrection && shift != 24)
      v = std::pow(std::pow(a, 2.2) * (1 - f) + std::pow(b, 2.2) * f, 1 / 2.2);
    else
      v = a * (1 - f) + b * f;
    out |= ARGB(std::lround(std::clamp(v, 0.0, 1.0) * 255)) << shift;
  }
  return out;
}

// The caller owns the result and must release it with cairo_pattern_destroy. The casts rely on
// each brush constructor setting the type that matches its class.
cairo_pattern_t* BrushPattern(const GpBrush& brush, bool& deviceAligned) {
  deviceAligned = false;
  switch (brush.type) {
    case BrushTypeSolidColor: {
      ARGB c = static_cast<const GpSolidFill&>(brush).color;
      return cairo_pattern_create_rgba(Channel(c, 16), Channel(c, 8), Channel(c, 0), Channel(c, 24));
    }
    case BrushTypeHatchFill:
      // A hatch pattern is in device pixels, so the caller must not let the world transform scale
      // or rotate it.
      deviceAligned = true;
      return HatchPattern(static_cast<const GpHatch&>(brush));
    case BrushTypeTextureFill: return TexturePattern(static_cast<const GpTexture&>(brush));
    case BrushTypePathGradient: return PathGradientPattern(static_cast<const GpPathGradient&>(brush));
    case BrushTypeLinearGradient: return LinePattern(static_cast<const GpLineGradient&>(brush));
  }
  // A type outside the cases paints nothing instead of returning null.
  return cairo_pattern_create_rgba(0, 0, 0, 0);
}

// Deletes through the virtual destructor, so one call serves each brush kind.
Status GdipDeleteBrush(GpBrush* brush) {
  if (!brush) return InvalidParameter;
  delete brush;
  return Ok;
}

// The virtual Clone keeps the concrete type. A null clone pointer is caught in Create, which then
// frees the copy.
Status GdipCloneBrush(GpBrush* brush, GpBrush** clone) {
  if (!brush) return InvalidParameter;
  return Create(clone, brush->Clone());
}

Status GdipGetBrushType(GpBrush* brush, GpBrushType* type) {
  if (!brush || !type) return InvalidParameter;
  *type = brush->type;
  return Ok;
}

Status GdipCreateSolidFill(ARGB color, GpSolidFill** brush) {
  auto created = std::make_unique<GpSolidFill>();
  created->color = color;
  return Create(brush, std::move(created));
}

Status GdipSetSolidFillColor(GpSolidFill* brush, ARGB color) {
  if (!brush) return InvalidParameter;
  brush->color = color;
  return Ok;
}

Status GdipGetSolidFillColor(GpSolidFill* brush, ARGB* color) {
  if (!brush || !color) return InvalidParameter;
  *color = brush->color;
  return Ok;
}

Status GdipCreateHatchBrush(HatchStyle style, ARGB foreColor, ARGB backColor, GpHatch** brush) {
  // Keeps the style within the named hatches and the percentage table that HatchBit indexes.
  if (style < HatchStyleHorizontal || style > HatchStyle75Percent) return InvalidParameter;
  auto created = std::make_unique<GpHatch>();
  created->style = style, created->foreColor = foreColor, created->backColor = backColor;
  return Create(brush, std::move(created));
}

Status GdipGetHatchStyle(GpHatch* brush, HatchStyle* style) {
  if (!brush || !style) return InvalidParameter;
  *style = brush->style;
  return Ok;
}

Status GdipGetHatchForegroundColor(GpHatch* brush, ARGB* color) {
  if (!brush || !color) return InvalidParameter;
  *color = brush->foreColor;
  return Ok;
}

Status GdipGetHatchBackgroundColor(GpHatch* brush, ARGB* color) {
  if (!brush || !color) return InvalidParameter;
  *color = brush->backColor;
  return Ok;
}

Status GdipCreateLineBrush(const GpPointF* point1, const GpPointF* point2, ARGB color1, ARGB color2,
                           GpWrapMode wrap, GpLineGradient** brush) {
  if (!point1 || !point2) return InvalidParameter;
  double dx = point2->X - point1->X, dy = point2->Y - point1->Y;
  cairo_matrix_t m;
  // Sends unit x = 0 to point1 and x = 1 to point2, with an equally long perpendicular as second
  // axis. From (10, 20) to (40, 60) the axes are (30, 40) and (-40, 30).
  cairo_matrix_init(&m, dx, dy, -dy, dx, point1->X, point1->Y);
  // The bounding box of the two points; a horizontal or vertical line leaves one side at zero,
  // which is allowed here.
  GpRectF rect{std::min(point1->X, point2->X), std::min(point1->Y, point2->Y), REAL(std::abs(dx)),
               REAL(std::abs(dy))};
  return NewLineBrush(m, rect, color1, color2, wrap, brush);
}

Status GdipCreateLineBrushI(const GpPoint* point1, const GpPoint* point2, ARGB color1, ARGB color2,
                            GpWrapMode wrap, GpLineGradient** brush) {
  if (!point1 || !point2) return InvalidParameter;
  GpPointF p1{REAL(point1->X), REAL(point1->Y)}, p2{REAL(point2->X), REAL(point2->Y)};
  return GdipCreateLineBrush(&p1, &p2, color1, color2, wrap, brush);
}

Status GdipCreateLineBrushFromRect(const GpRectF* rect, ARGB color1, ARGB color2, LinearGradientMode mode,
                                   GpWrapMode wrap, GpLineGradient** brush) {
  if (!rect) return InvalidParameter;
  double x = rect->X, y = rect->Y, w = rect->Width, h = rect->Height;
  cairo_matrix_t m;
  switch (mode) {
    case LinearGradientModeHorizontal: cairo_matrix_init(&m, w, 0, 0, h, x, y); break;
    // Unit x now runs down the height, and unit y along the width.
    case LinearGradientModeVertical: cairo_matrix_init(&m, 0, h, w, 0, x, y); break;
    // In the rectangle stretched to a unit square the gradient runs corner to
    // corner: lines of one colour are parallel to the other diagonal.
    case LinearGradientModeForwardDiagonal: cairo_matrix_init(&m, w, h, w, -h, x, y); break;
    // Starts at the top-right corner and runs to the bottom-left. For a 100 x 50 rectangle at the
    // origin, (100, 0) is 0, (0, 50) is 1, and the two other corners both lie at 0.5.
    case LinearGradientModeBackwardDiagonal: cairo_matrix_init(&m, -w, h, -w, -h, x + w, y); break;
    default: return InvalidParameter;
  }
  return NewLineBrush(m, *rect, color1, color2, wrap, brush);
}

Status GdipCreateLineBrushFromRectI(const GpRect* rect, ARGB color1, ARGB color2, LinearGradientMode mode,
                                    GpWrapMode wrap, GpLineGradient** brush) {
  if (!rect) return InvalidParameter;
  GpRectF r = ToRectF(*rect);
  return GdipCreateLineBrushFromRect(&r, color1, color2, mode, wrap, brush);
}

Status GdipCreateLineBrushFromRectWithAngle(const GpRectF* rect, ARGB color1, ARGB color2, REAL angle,
                                            BOOL isAngleScalable, GpWrapMode wrap, GpLineGradient** brush) {
  if (!rect || !std::isfinite(angle)) return InvalidParameter;
  cairo_matrix_t m;
  // Scalable: the gradient is laid across a unit square and then stretched, so its direction
  // follows the rectangle's proportions. At 45 degrees a 200 x 100 rectangle gets a gradient from
  // corner to corner, with colour lines parallel to the other diagonal.
  if (isAngleScalable) {
    m = AngleGradient(angle, 1, 1);
    cairo_matrix_t stretch;
    cairo_matrix_init(&stretch, rect->Width, 0, 0, rect->Height, rect->X, rect->Y);
    cairo_matrix_multiply(&m, &m, &stretch);
  } else {
    // Not scalable: the angle holds in brush space whatever the proportions. The matrix is built
    // for a box at the origin, so moving it only needs the offset added.
    m = AngleGradient(angle, rect->Width, rect->Height);
    m.x0 += rect->X, m.y0 += rect->Y;
  }
  return NewLineBrush(m, *rect, color1, color2, wrap, brush);
}

Status GdipCreateLineBrushFromRectWithAngleI(const GpRect* rect, ARGB color1, ARGB color2, REAL angle,
                                             BOOL isAngleScalable, GpWrapMode wrap, GpLineGradient** brush) {
  if (!rect) return InvalidParameter;
  GpRectF r = ToRectF(*rect);
  return GdipCreateLineBrushFromRectWithAngle(&r, color1, color2, angle, isAngleScalable, wrap, brush);
}

// Writes two entries to colors. They are the stored end colours even while a preset blend is in
// use.
Status GdipGetLineColors(GpLineGradient* brush, ARGB* colors) {
  if (!brush || !colors) return InvalidParameter;
  colors[0] = brush->startColor, colors[1] = brush->endColor;
  return Ok;
}

// A stored preset blend still takes precedence in LineColors, so the new end colours do not show
// while one is set.
Status GdipSetLineColors(GpLineGradient* brush, ARGB color1, ARGB color2) {
  if (!brush) return InvalidParameter;
  brush->startColor = color1, brush->endColor = color2;
  return Ok;
}

Status GdipGetLineRect(GpLineGradient* brush, GpRectF* rect) {
  if (!brush || !rect) return InvalidParameter;
  *rect = brush->rect;
  return Ok;
}

Status GdipSetLineGammaCorrection(GpLineGradient* brush, BOOL useGammaCorrection) {
  if (!brush) return InvalidParameter;
  brush->gammaCorrection = useGammaCorrection != FALSE;
  return Ok;
}

Status GdipGetLineGammaCorrection(GpLineGradient* brush, BOOL* useGammaCorrection) {
  if (!brush || !useGammaCorrection) return InvalidParameter;
  *useGammaCorrection = brush->gammaCorrection ? TRUE : FALSE;
  return Ok;
}

Status GdipSetLinePresetBlend(GpLineGradient* brush, const ARGB* colors, const REAL* positions, INT count) {
  if (!brush || !ValidBlend(colors, positions, count)) return InvalidParameter;
  brush->blend = Blend(colors, positions, count);
  return Ok;
}

// Gives 0 while no preset has been set and the brush runs between its two end colours.
Status GdipGetLinePresetBlendCount(GpLineGradient* brush, INT* count) {
  if (!brush || !count) return InvalidParameter;
  *count = INT(brush->blend.colors.size());
  return Ok;
}

Status GdipSetLineWrapMode(GpLineGradient* brush, GpWrapMode wrap) {
  if (!brush || wrap < WrapModeTile || wrap >= WrapModeClamp) return InvalidParameter;
  brush->wrap = wrap;
  return Ok;
}

Status GdipGetLineWrapMode(GpLineGradient* brush, GpWrapMode* wrap) {
  if (!brush || !wrap) return InvalidParameter;
  *wrap = brush->wrap;
  return Ok;
}

Status GdipCreatePathGradientFromPath(const GpPath* path, GpPathGradient** brush) {
  // A null path and a path too short to have an edge fail with different codes: InvalidParameter
  // and OutOfMemory.
  if (!path || path->points.size() < 2) return path ? OutOfMemory : InvalidParameter;
  cairo_matrix_t identity;
  cairo_matrix_init_identity(&identity);
  // Checked before Centroid flattens the path, so coordinates beyond the limit never get that far.
  if (!PathWithinLimit(*path, identity)) return ValueOverflow;
  auto created = std::make_unique<GpPathGradient>();
  // The brush keeps its own copy; later changes to the caller's path do not affect it.
  created->path = *path;
  created->centerPoint = Centroid(*path);
  return Create(brush, std::move(created));
}

Status GdipCreatePathGradient(const GpPointF* points, INT count, GpWrapMode wrap, GpPathGradient** brush) {
  // Unlike line gradients, path gradients accept clamp, which is also their default.
  if (!points || count < 2 || wrap < WrapModeTile || wrap > WrapModeClamp) return InvalidParameter;
  GpPath path;
  AddPolygonToPath(path, points, count);
  Status status = GdipCreatePathGradientFromPath(&path, brush);
  // The path version knows no wrap mode, so it is set afterwards, and only on success, when *brush
  // is known to point to a new brush.
  if (status == Ok) (*brush)->wrap = wrap;
  return status;
}

Status GdipGetPathGradientCenterColor(GpPathGradient* brush, ARGB* color) {
  if (!brush || !color) return InvalidParameter;
  *color = brush->centerColor;
  return Ok;
}

Status GdipSetPathGradientCenterColor(GpPathGradient* brush, ARGB color) {
  if (!brush) return InvalidParameter;
  brush->centerColor = color;
  return Ok;
}

Status GdipGetPathGradientCenterPoint(GpPathGradient* brush, GpPointF* point) {
  if (!brush || !point) return InvalidParameter;
  *point = brush->centerPoint;
  return Ok;
}

Status GdipSetPathGradientCenterPoint(GpPathGradient* brush, const GpPointF* point) {
  if (!brush || !point) return InvalidParameter;
  brush->centerPoint = *point;
  return Ok;
}

Status GdipGetPathGradientCenterPointI(GpPathGradient* brush, GpPoint* point) {
  // Rounds to the nearest integer with halves away from zero: 2.5 reads as 3 and -2.5 as -3. The
  // stored point keeps its fraction.
  if (!brush || !point) return InvalidParameter;
  *point = {INT(std::lround(brush->centerPoint.X)), INT(std::lround(brush->centerPoint.Y))};
  return Ok;
}

// A null brush is left to the floating-point version to reject.
Status GdipSetPathGradientCenterPointI(GpPathGradient* brush, const GpPoint* point) {
  if (!point) return InvalidParameter;
  GpPointF p{REAL(point->X), REAL(point->Y)};
  return GdipSetPathGradientCenterPoint(brush, &p);
}

Status GdipGetPathGradientPointCount(GpPathGradient* brush, INT* count) {
  if (!brush || !count) return InvalidParameter;
  *count = INT(brush->path.points.size());
  return Ok;
}

// Counts the colours left after trimming, which may be fewer than were set.
Status GdipGetPathGradientSurroundColorCount(GpPathGradient* brush, INT* count) {
  if (!brush || !count) return InvalidParameter;
  *count = INT(brush->surroundColors.size());
  return Ok;
}

Status GdipSetPathGradientSurroundColorsWithCount(GpPathGradient* brush, const ARGB* colors, INT* count) {
  // At least one colour is required, which keeps the list non-empty for RimColor, and no more than
  // the path has points.
  if (!brush || !colors || !count || *count <= 0 || size_t(*count) > brush->path.points.size())
    return InvalidParameter;
  brush->surroundColors.assign(colors, colors + *count);
  // Colours past the last different one add nothing: the last colour repeats.
  while (brush->surroundColors.size() > 1 &&
         brush->surroundColors.back() == brush->surroundColors[brush->surroundColors.size() - 2])
    brush->surroundColors.pop_back();
  return Ok;
}

Status GdipGetPathGradientSurroundColorsWithCount(GpPathGradient* brush, ARGB* colors, INT* count) {
  if (!brush || !colors || !count) return InvalidParameter;
  // On entry *count is the room in colors, on return the number written. When the room is too
  // small, neither is changed.
  if (size_t(*count) < brush->surroundColors.size()) return InsufficientBuffer;
  std::copy(brush->surroundColors.begin(), brush->surroundColors.end(), colors);
  *count = INT(brush->surroundColors.size());
  return Ok;
}

Status GdipSetPathGradientPresetBlend(GpPathGradient* brush, const ARGB* colors, const REAL* positions,
                                      INT count) {
  // Once set, the preset supplies the colour at each level, and PathGradientPattern no longer uses
  // the surround and centre colours.
  if (!brush || !ValidBlend(colors, positions, count)) return InvalidParameter;
  brush->blend = Blend(colors, positions, count);
  return Ok;
}

Status GdipSetPathGradientGammaCorrection(GpPathGradient* brush, BOOL useGammaCorrection) {
  if (!brush) return InvalidParameter;
  brush->gammaCorrection = useGammaCorrection != FALSE;
  return Ok;
}

Status GdipGetPathGradientGammaCorrection(GpPathGradient* brush, BOOL* useGammaCorrection) {
  if (!brush || !useGammaCorrection) return InvalidParameter;
  *useGammaCorrection = brush->gammaCorrection ? TRUE : FALSE;
  return Ok;
}

Status GdipSetPathGradientWrapMode(GpPathGradient* brush, GpWrapMode wrap) {
  if (!brush || wrap < WrapModeTile || wrap > WrapModeClamp) return InvalidParameter;
  brush->wrap = wrap;
  return Ok;
}

Status GdipGetPathGradientWrapMode(GpPathGradient* brush, GpWrapMode* wrap) {
  if (!brush || !wrap) return InvalidParameter;
  *wrap = brush->wrap;
  return Ok;
}
