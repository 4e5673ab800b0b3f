/*
 * Stores a region as a list of steps and works out its pixels only when asked. Combining merely
 * appends a step, or starts the list afresh for a replace; RegionMask then replays the steps in
 * order with Cairo operators into an A8 mask, going through StepMask and back into itself for
 * nested regions. Questions about points, emptiness and bounds are answered by reading such masks,
 * so the answers are in whole pixels. A mask over the box of the shapes covers the finite part,
 * and one far pixel tells whether an infinite part remains.
 */
#include "platform/graphics/gdiplus/region.h"

#include <algorithm>
#include <cmath>

#include "platform/graphics/gdiplus/matrix.h"
#include "platform/graphics/gdiplus/startup.h"

namespace {

// What regions report for "everything".
constexpr REAL kInfiniteOrigin = -4194304, kInfiniteSize = 8388608;
// A point no clamped outline reaches: inside only when an infinite part remains.
constexpr REAL kFarPoint = -(kDeviceCoordinateLimit + 1024);

// Argument and start-up checks shared by the creating functions; the caller owns the result and
// frees it with GdipDeleteRegion.
Status NewRegion(GpRegion value, GpRegion** region) {
  if (!region) return InvalidParameter;
  if (!GdiplusRunning()) return GdiplusNotInitialized;
  *region = new GpRegion(std::move(value));
  return Ok;
}

GpRegion ShapeRegion(GpPath path) {
  GpRegion region;
  // A new region already holds one infinite step in replace mode. Only its kind and path change,
  // so the first step still replaces the blank mask.
  region.steps[0].kind = RegionStep::Shape;
  region.steps[0].path = std::move(path);
  return region;
}

GpRegion RectRegion(const GpRectF& rect) {
  GpPath path;
  AddRectangleToPath(path, rect.X, rect.Y, rect.Width, rect.Height);
  return ShapeRegion(std::move(path));
}

// The mask built so far is the destination and the new step is the source; coverage is all or
// nothing, so these operators act as set operations.
cairo_operator_t Operator(CombineMode mode) {
  switch (mode) {
    case CombineModeIntersect: return CAIRO_OPERATOR_DEST_IN;
    case CombineModeUnion: return CAIRO_OPERATOR_OVER;
    case CombineModeXor: return CAIRO_OPERATOR_XOR;
    case CombineModeExclude: return CAIRO_OPERATOR_DEST_OUT;
    // Keeps the source where the destination is clear: the new area without the old one, the
    // reverse of exclude.
    case CombineModeComplement: return CAIRO_OPERATOR_OUT;
    default: return CAIRO_OPERATOR_SOURCE;
  }
}

// Draws one step alone into its own mask, which the caller destroys. Cairo image surfaces start
// out clear, so an empty step needs no drawing.
cairo_surface_t* StepMask(const RegionStep& step, int32_t width, int32_t height, const cairo_matrix_t& matrix) {
  if (step.kind == RegionStep::Nested) return RegionMask(*step.nested, width, height, matrix);
  cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, width, height);
  cairo_t* cr = cairo_create(mask);
  if (step.kind == RegionStep::Infinite) {
    cairo_paint(cr);
  } else if (step.kind == RegionStep::Shape) {
    // Pixel centres sit at whole region coordinates. The outline is mapped
    // here and clamped to the coordinate range the rasterizer takes.
    GpPath mapped = step.path;
    for (GpPointF& p : mapped.points) {
      double x = p.X, y = p.Y;
      cairo_matrix_transform_point(&matrix, &x, &y);
      auto clamp = [](double v) {
        // NaN would pass through std::clamp unchanged, so it is turned into 0 first.
        return std::isnan(v) ? 0.0 : std::clamp(v, -kDeviceCoordinateLimit, kDeviceCoordinateLimit);
      };
      p = {REAL(clamp(x)), REAL(clamp(y))};
    }
    // Cairo puts the centre of pixel k at k + 0.5, so the shift brings region coordinate k onto
    // it. A shape from 9.6 to 14.6 is filled from 10.1 to 15.1 and takes pixels 10 to 14.
    cairo_translate(cr, 0.5, 0.5);
    // Without antialiasing each pixel is fully in or out, which the operators and the non-zero
    // tests on masks rely on.
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_set_fill_rule(cr, step.path.fillMode == FillModeWinding ? CAIRO_FILL_RULE_WINDING
                                                                  : CAIRO_FILL_RULE_EVEN_ODD);
    AppendPath(cr, mapped);
    cairo_fill(cr);
  }
  cairo_destroy(cr);
  return mask;
}

// Widens the box by the flattened outlines of every shape, nested ones included. Combine modes are
// ignored, so the box can be larger than the region itself, as after an intersection.
void Extend(double& x0, double& y0, double& x1, double& y1, bool& any, const GpRegion& region) {
  cairo_matrix_t identity;
  cairo_matrix_init_identity(&identity);
  for (const RegionStep& step : region.steps) {
    if (step.kind == RegionStep::Nested) Extend(x0, y0, x1, y1, any, *step.nested);
    if (step.kind != RegionStep::Shape) continue;
    for (const FlatFigure& f : FlattenPath(step.path, identity))
      for (const GpPointF& p : f.points) {
        // The first point sets all four sides. Otherwise the zero start values would pull the
        // origin in, and a shape from 50 to 60 would give a box from 0 to 60.
        if (!any) x0 = x1 = p.X, y0 = y1 = p.Y, any = true;
        x0 = std::min(x0, double(p.X)), y0 = std::min(y0, double(p.Y));
        x1 = std::max(x1, double(p.X)), y1 = std::max(y1, double(p.Y));
      }
  }
}

// Tells only that an infinite step occurs somewhere, not that any of it survives the later steps.
bool HasInfinite(const GpRegion& region) {
  return std::any_of(region.steps.begin(), region.steps.end(), [](const RegionStep& s) {
    return s.kind == RegionStep::Infinite || (s.kind == RegionStep::Nested && HasInfinite(*s.nested));
  });
}

// The pixels of the region within the box of its shapes, as a mask whose
// pixel (0, 0) is at (left, top).
struct Coverage {
  int32_t left = 0, top = 0, width = 0, height = 0;
  std::vector<uint8_t> covered;
  // Also true when nothing was rendered, which lets a plain infinite region without shapes pass
  // GdipIsInfiniteRegion.
  bool Full() const { return std::all_of(covered.begin(), covered.end(), [](uint8_t c) { return c != 0; }); }
};

// Renders the region over the box of its shapes. Without any shape the result keeps zero size and
// no pixels.
Coverage Cover(const GpRegion& region) {
  Coverage out;
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool any = false;
  Extend(x0, y0, x1, y1, any, region);
  if (!any) return out;
  // Leaves a margin around the shapes: x from 10 to 15 gives left 9 and width 15 + 2 - 9 = 8, so
  // columns 9 to 16.
  out.left = int32_t(std::floor(x0)) - 1, out.top = int32_t(std::floor(y0)) - 1;
  out.width = std::min(int32_t(std::ceil(x1)) + 2 - out.left, 8192);
  out.height = std::min(int32_t(std::ceil(y1)) + 2 - out.top, 8192);
  cairo_matrix_t shift;
  cairo_matrix_init_translate(&shift, -out.left, -out.top);
  cairo_surface_t* mask = RegionMask(region, out.width, out.height, shift);
  cairo_surface_flush(mask);
  const uint8_t* data = cairo_image_surface_get_data(mask);
  // Mask rows may be padded, so they are read by stride but stored tightly; GdipGetRegionBounds
  // indexes them by width.
  int stride = cairo_image_surface_get_stride(mask);
  for (int32_t y = 0; y < out.height; ++y)
    for (int32_t x = 0; x < out.width; ++x) out.covered.push_back(data[y * stride + x]);
  cairo_surface_destroy(mask);
  return out;
}

}  // namespace

bool ValidCombineMode(CombineMode mode) { return mode >= CombineModeReplace && mode <= CombineModeComplement; }

void CombineRegion(GpRegion& region, const GpRegion& other, CombineMode mode) {
  if (mode == CombineModeReplace) {
    region = other;
    return;
  }
  RegionStep step;
  step.mode = mode;
  // A single step is just an area and can be added directly. A longer list must be worked out on
  // its own first: A minus (B union C) is not (A minus B) union C.
  if (other.steps.size() == 1 && other.steps[0].kind != RegionStep::Nested) {
    step.kind = other.steps[0].kind;
    step.path = other.steps[0].path;
  } else {
    step.kind = RegionStep::Nested;
    // Copies of a region share this nested one, so it must not be changed in place;
    // TransformedRegion builds a new one instead.
    step.nested = std::make_shared<GpRegion>(other);
  }
  region.steps.push_back(std::move(step));
}

GpRegion TransformedRegion(const GpRegion& region, const cairo_matrix_t& matrix) {
  GpRegion out = region;
  for (RegionStep& step : out.steps) {
    if (step.kind == RegionStep::Nested)
      step.nested = std::make_shared<GpRegion>(TransformedRegion(*step.nested, matrix));
    for (GpPointF& p : step.path.points) {
      double x = p.X, y = p.Y;
      cairo_matrix_transform_point(&matrix, &x, &y);
      p = {REAL(x), REAL(y)};
    }
  }
  return out;
}

// Applies the steps in list order, each mask combined with the result so far. The caller destroys
// the returned surface.
cairo_surface_t* RegionMask(const GpRegion& region, int32_t width, int32_t height, const cairo_matrix_t& matrix) {
  cairo_surface_t* result = cairo_image_surface_create(CAIRO_FORMAT_A8, width, height);
  cairo_t* cr = cairo_create(result);
  for (const RegionStep& step : region.steps) {
    cairo_surface_t* mask = StepMask(step, width, height, matrix);
    cairo_set_operator(cr, Operator(step.mode));
    cairo_set_source_surface(cr, mask, 0, 0);
    cairo_paint(cr);
    cairo_surface_destroy(mask);
  }
  cairo_destroy(cr);
  // Callers read the bytes directly, which Cairo allows only after a flush.
  cairo_surface_flush(result);
  return result;
}

Status GdipCreateRegion(GpRegion** region) { return NewRegion(GpRegion{}, region); }

Status GdipCreateRegionRect(const GpRectF* rect, GpRegion** region) {
  if (!rect) return InvalidParameter;
  return NewRegion(RectRegion(*rect), region);
}

Status GdipCreateRegionRectI(const GpRect* rect, GpRegion** region) {
  if (!rect) return InvalidParameter;
  GpRectF r{REAL(rect->X), REAL(rect->Y), REAL(rect->Width), REAL(rect->Height)};
  return GdipCreateRegionRect(&r, region);
}

Status GdipCreateRegionPath(GpPath* path, GpRegion** region) {
  if (!path) return InvalidParameter;
  return NewRegion(ShapeRegion(*path), region);
}

Status GdipCloneRegion(GpRegion* region, GpRegion** clone) {
  if (!region) return InvalidParameter;
  return NewRegion(*region, clone);
}

Status GdipDeleteRegion(GpRegion* region) {
  if (!region) return InvalidParameter;
  delete region;
  return Ok;
}

Status GdipSetInfinite(GpRegion* region) {
  if (!region) return InvalidParameter;
  *region = GpRegion{};
  return Ok;
}

Status GdipSetEmpty(GpRegion* region) {
  if (!region) return InvalidParameter;
  *region = GpRegion{};
  // An empty region still holds one step; code here writes to steps[0] without checking the size.
  region->steps[0].kind = RegionStep::Empty;
  return Ok;
}

Status GdipCombineRegionRect(GpRegion* region, const GpRectF* rect, CombineMode mode) {
  if (!region || !rect || !ValidCombineMode(mode)) return InvalidParameter;
  CombineRegion(*region, RectRegion(*rect), mode);
  return Ok;
}

Status GdipCombineRegionRectI(GpRegion* region, const GpRect* rect, CombineMode mode) {
  if (!rect) return InvalidParameter;
  GpRectF r{REAL(rect->X), REAL(rect->Y), REAL(rect->Width), REAL(rect->Height)};
  return GdipCombineRegionRect(region, &r, mode);
}

Status GdipCombineRegionPath(GpRegion* region, GpPath* path, CombineMode mode) {
  if (!region || !path || !ValidCombineMode(mode)) return InvalidParameter;
  CombineRegion(*region, ShapeRegion(*path), mode);
  return Ok;
}

Status GdipCombineRegionRegion(GpRegion* region, GpRegion* other, CombineMode mode) {
  if (!region || !other || !ValidCombineMode(mode)) return InvalidParameter;
  GpRegion copy = *other;  // a region may be combined with itself
  CombineRegion(*region, copy, mode);
  return Ok;
}

Status GdipTranslateRegion(GpRegion* region, REAL dx, REAL dy) {
  if (!region) return InvalidParameter;
  cairo_matrix_t m;
  cairo_matrix_init_translate(&m, dx, dy);
  *region = TransformedRegion(*region, m);
  return Ok;
}

Status GdipTransformRegion(GpRegion* region, GpMatrix* matrix) {
  if (!region || !matrix) return InvalidParameter;
  *region = TransformedRegion(*region, matrix->m);
  return Ok;
}

Status GdipIsVisibleRegionPoint(GpRegion* region, REAL x, REAL y, GpGraphics*, BOOL* result) {
  if (!region || !result) return InvalidParameter;
  cairo_matrix_t shift;
  // Rounds to the nearest whole coordinate, halves upwards (2.4 to 2, 2.5 to 3), and moves that
  // pixel to (0, 0) of a one-pixel mask.
  cairo_matrix_init_translate(&shift, -std::floor(x + 0.5), -std::floor(y + 0.5));
  cairo_surface_t* mask = RegionMask(*region, 1, 1, shift);
  *result = cairo_image_surface_get_data(mask)[0] != 0;
  cairo_surface_destroy(mask);
  return Ok;
}

Status GdipIsEmptyRegion(GpRegion* region, GpGraphics*, BOOL* result) {
  if (!region || !result) return InvalidParameter;
  // Without an infinite step nothing can reach the far point, so the probe is skipped.
  if (HasInfinite(*region)) {
    // Everything outside the shapes tells whether the infinite part survived.
    BOOL far = FALSE;
    GdipIsVisibleRegionPoint(region, kFarPoint, kFarPoint, nullptr, &far);
    if (far) {
      *result = FALSE;
      return Ok;
    }
  }
  // What is left can only lie within the box of the shapes. With no shapes there are no pixels,
  // and the region counts as empty.
  Coverage c = Cover(*region);
  *result = std::none_of(c.covered.begin(), c.covered.end(), [](uint8_t v) { return v != 0; });
  return Ok;
}

Status GdipIsInfiniteRegion(GpRegion* region, GpGraphics*, BOOL* result) {
  if (!region || !result) return InvalidParameter;
  BOOL far = FALSE;
  GdipIsVisibleRegionPoint(region, kFarPoint, kFarPoint, nullptr, &far);
  *result = far && Cover(*region).Full();
  return Ok;
}

Status GdipGetRegionBounds(GpRegion* region, GpGraphics*, GpRectF* bounds) {
  if (!region || !bounds) return InvalidParameter;
  BOOL far = FALSE;
  GdipIsVisibleRegionPoint(region, kFarPoint, kFarPoint, nullptr, &far);
  // Any surviving infinite part reports the whole range, even if shapes were cut out of it.
  if (far) {
    *bounds = {kInfiniteOrigin, kInfiniteOrigin, kInfiniteSize, kInfiniteSize};
    return Ok;
  }
  Coverage c = Cover(*region);
  // Starts inside out so that the first covered pixel sets every side; if none is covered, x0
  // stays above x1.
  int32_t x0 = INT32_MAX, y0 = INT32_MAX, x1 = INT32_MIN, y1 = INT32_MIN;
  for (int32_t y = 0; y < c.height; ++y)
    for (int32_t x = 0; x < c.width; ++x)
      if (c.covered[size_t(y) * size_t(c.width) + size_t(x)])
        x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
  // Both end pixels count, hence the + 1 below: with left 9, covered columns 1 to 5 give X 10 and
  // width 5.
  if (x0 > x1)
    *bounds = {};
  else
    *bounds = {REAL(c.left + x0), REAL(c.top + y0), REAL(x1 - x0 + 1), REAL(y1 - y0 + 1)};
  return Ok;
}
