/*
 * Creates, copies, changes and reads back pens through flat functions that report a Status.
 * Arguments are checked before anything is written, so a refused call leaves both the pen and the
 * output value as they were. A pen owns its brush: brushes are cloned on the way in and on the way
 * out, so pen and caller don't share one. Functions that hand the caller a new object also need
 * the library to be running; plain getters and setters do not.
 */
#include "platform/graphics/gdiplus/pen.h"

#include <cmath>

#include "platform/graphics/gdiplus/startup.h"

namespace {

bool ValidUnit(GpUnit unit) { return unit >= UnitWorld && unit <= UnitMillimeter; }

// Plain caps and anchor caps form two separate ranges, so a value between them is refused just
// like one beyond either end.
bool ValidCap(GpLineCap cap) {
  return (cap >= LineCapFlat && cap <= LineCapTriangle) || (cap >= LineCapNoAnchor && cap <= LineCapArrowAnchor);
}

Status NewPen(std::unique_ptr<GpBrush> brush, REAL width, GpUnit unit, GpPen** pen) {
  // Written as !(width >= 0) so that NaN, which fails every comparison, is refused too; infinity
  // needs the separate test. Zero passes.
  if (!pen || !ValidUnit(unit) || !(width >= 0) || !std::isfinite(width)) return InvalidParameter;
  if (!GdiplusRunning()) return GdiplusNotInitialized;
  // The unique_ptr owns the pen until it is filled in. After release the caller owns it and frees
  // it with GdipDeletePen.
  auto created = std::make_unique<GpPen>();
  created->brush = std::move(brush);
  created->width = width;
  created->unit = unit;
  *pen = created.release();
  return Ok;
}

}  // namespace

// Scale factors at a fixed 96 dpi: 12 points give 12 * 96 / 72 = 16 pixels, and 25.4 millimetres
// give 96.
double UnitToPixels(GpUnit unit) {
  switch (unit) {
    case UnitPoint: return 96.0 / 72;
    case UnitInch: return 96;
    case UnitDocument: return 96.0 / 300;
    case UnitMillimeter: return 96 / 25.4;
    case UnitPixel:
    case UnitDisplay: return 1;
    // World units end up here, since their size depends on the world transform. Callers must treat
    // 0 as a special case, not as a scale.
    default: return 0;
  }
}

Status GdipCreatePen1(ARGB color, REAL width, GpUnit unit, GpPen** pen) {
  // Made before the arguments are checked; if NewPen refuses them, its unique_ptr parameter frees
  // the brush.
  auto brush = std::make_unique<GpSolidFill>();
  brush->color = color;
  return NewPen(std::move(brush), width, unit, pen);
}

Status GdipCreatePen2(GpBrush* brush, REAL width, GpUnit unit, GpPen** pen) {
  // Checked here because the brush is dereferenced for the copy before NewPen looks at anything.
  if (!brush) return InvalidParameter;
  return NewPen(brush->Clone(), width, unit, pen);
}

// Copies field by field, because the owned brush makes GpPen non-copyable. A field added to GpPen
// must be added here as well, or clones silently get its default.
Status GdipClonePen(GpPen* pen, GpPen** clone) {
  if (!pen || !clone) return InvalidParameter;
  if (!GdiplusRunning()) return GdiplusNotInitialized;
  auto copy = std::make_unique<GpPen>();
  copy->width = pen->width, copy->unit = pen->unit, copy->brush = pen->brush->Clone();
  copy->dashStyle = pen->dashStyle, copy->dashPattern = pen->dashPattern, copy->dashOffset = pen->dashOffset;
  copy->startCap = pen->startCap, copy->endCap = pen->endCap, copy->dashCap = pen->dashCap;
  copy->lineJoin = pen->lineJoin, copy->miterLimit = pen->miterLimit;
  *clone = copy.release();
  return Ok;
}

Status GdipDeletePen(GpPen* pen) {
  if (!pen) return InvalidParameter;
  delete pen;
  return Ok;
}

Status GdipSetPenWidth(GpPen* pen, REAL width) {
  if (!pen || !(width >= 0) || !std::isfinite(width)) return InvalidParameter;
  pen->width = width;
  return Ok;
}

Status GdipGetPenWidth(GpPen* pen, REAL* width) {
  if (!pen || !width) return InvalidParameter;
  *width = pen->width;
  return Ok;
}

Status GdipSetPenUnit(GpPen* pen, GpUnit unit) {
  if (!pen || !ValidUnit(unit)) return InvalidParameter;
  pen->unit = unit;
  return Ok;
}

Status GdipGetPenUnit(GpPen* pen, GpUnit* unit) {
  if (!pen || !unit) return InvalidParameter;
  *unit = pen->unit;
  return Ok;
}

// Swaps in a new solid brush whatever kind the pen had; the old brush is freed by the assignment.
Status GdipSetPenColor(GpPen* pen, ARGB color) {
  if (!pen) return InvalidParameter;
  auto brush = std::make_unique<GpSolidFill>();
  brush->color = color;
  pen->brush = std::move(brush);
  return Ok;
}

Status GdipGetPenColor(GpPen* pen, ARGB* color) {
  if (!pen || !color) return InvalidParameter;
  // The type tag guards the cast below: a pen with any other kind of brush has no single colour to
  // answer.
  if (pen->brush->type != BrushTypeSolidColor) return InvalidParameter;
  *color = static_cast<GpSolidFill&>(*pen->brush).color;
  return Ok;
}

Status GdipSetPenBrushFill(GpPen* pen, GpBrush* brush) {
  if (!pen || !brush) return InvalidParameter;
  pen->brush = brush->Clone();
  return Ok;
}

Status GdipGetPenBrushFill(GpPen* pen, GpBrush** brush) {
  if (!pen || !brush) return InvalidParameter;
  if (!GdiplusRunning()) return GdiplusNotInitialized;
  *brush = pen->brush->Clone().release();
  return Ok;
}

// Casts the brush type straight to a pen type, which holds only while both enums number their
// kinds alike.
Status GdipGetPenFillType(GpPen* pen, GpPenType* type) {
  if (!pen || !type) return InvalidParameter;
  *type = GpPenType(pen->brush->type);
  return Ok;
}

// Changes only the style. A stored dash pattern survives a switch to solid, is still counted by
// GdipGetPenDashCount, and applies again once the style returns to custom.
Status GdipSetPenDashStyle(GpPen* pen, GpDashStyle style) {
  if (!pen || style < DashStyleSolid || style > DashStyleCustom) return InvalidParameter;
  pen->dashStyle = style;
  return Ok;
}

Status GdipGetPenDashStyle(GpPen* pen, GpDashStyle* style) {
  if (!pen || !style) return InvalidParameter;
  *style = pen->dashStyle;
  return Ok;
}

Status GdipSetPenDashArray(GpPen* pen, const REAL* dashes, INT count) {
  if (!pen || !dashes || count <= 0) return InvalidParameter;
  // The whole array is checked before any of it is stored: {3, 0, 1} fails at the second entry and
  // the previous pattern and style remain.
  for (INT i = 0; i < count; ++i)
    if (!(dashes[i] > 0) || !std::isfinite(dashes[i])) return InvalidParameter;
  pen->dashPattern.assign(dashes, dashes + count);
  pen->dashStyle = DashStyleCustom;
  return Ok;
}

Status GdipGetPenDashCount(GpPen* pen, INT* count) {
  if (!pen || !count) return InvalidParameter;
  *count = INT(pen->dashPattern.size());
  return Ok;
}

Status GdipGetPenDashArray(GpPen* pen, REAL* dashes, INT count) {
  if (!pen || !dashes || count <= 0) return InvalidParameter;
  // Count is the room in the caller's buffer. With a pattern of 4, a count of 3 is refused, while
  // 6 fills four entries and leaves the last two untouched.
  if (size_t(count) < pen->dashPattern.size()) return InsufficientBuffer;
  std::copy(pen->dashPattern.begin(), pen->dashPattern.end(), dashes);
  return Ok;
}

Status GdipSetPenDashOffset(GpPen* pen, REAL offset) {
  if (!pen || !std::isfinite(offset)) return InvalidParameter;
  pen->dashOffset = offset;
  return Ok;
}

Status GdipGetPenDashOffset(GpPen* pen, REAL* offset) {
  if (!pen || !offset) return InvalidParameter;
  *offset = pen->dashOffset;
  return Ok;
}

Status GdipSetPenDashCap197819(GpPen* pen, GpDashCap cap) {
  // Compared one by one because the enum has a gap: 1 lies between flat and round but is no dash
  // cap.
  if (!pen || (cap != DashCapFlat && cap != DashCapRound && cap != DashCapTriangle)) return InvalidParameter;
  pen->dashCap = cap;
  return Ok;
}

Status GdipGetPenDashCap197819(GpPen* pen, GpDashCap* cap) {
  if (!pen || !cap) return InvalidParameter;
  *cap = pen->dashCap;
  return Ok;
}

Status GdipSetPenStartCap(GpPen* pen, GpLineCap cap) {
  if (!pen || !ValidCap(cap)) return InvalidParameter;
  pen->startCap = cap;
  return Ok;
}

Status GdipSetPenEndCap(GpPen* pen, GpLineCap cap) {
  if (!pen || !ValidCap(cap)) return InvalidParameter;
  pen->endCap = cap;
  return Ok;
}

Status GdipGetPenStartCap(GpPen* pen, GpLineCap* cap) {
  if (!pen || !cap) return InvalidParameter;
  *cap = pen->startCap;
  return Ok;
}

Status GdipGetPenEndCap(GpPen* pen, GpLineCap* cap) {
  if (!pen || !cap) return InvalidParameter;
  *cap = pen->endCap;
  return Ok;
}

Status GdipSetPenLineCap197819(GpPen* pen, GpLineCap startCap, GpLineCap endCap, GpDashCap dashCap) {
  if (!pen || !ValidCap(startCap) || !ValidCap(endCap)) return InvalidParameter;
  // Runs after both line caps are checked, because it writes to the pen. Nothing after it can
  // fail, so the three caps change together or not at all.
  Status status = GdipSetPenDashCap197819(pen, dashCap);
  if (status != Ok) return status;
  pen->startCap = startCap, pen->endCap = endCap;
  return Ok;
}

Status GdipSetPenLineJoin(GpPen* pen, GpLineJoin join) {
  if (!pen || join < LineJoinMiter || join > LineJoinMiterClipped) return InvalidParameter;
  pen->lineJoin = join;
  return Ok;
}

Status GdipGetPenLineJoin(GpPen* pen, GpLineJoin* join) {
  if (!pen || !join) return InvalidParameter;
  *join = pen->lineJoin;
  return Ok;
}

Status GdipSetPenMiterLimit(GpPen* pen, REAL limit) {
  if (!pen || !std::isfinite(limit)) return InvalidParameter;
  // A miter is at least as long as the line is wide, so smaller limits are raised: setting 0.5
  // reads back as 1.
  pen->miterLimit = std::max(limit, 1.0f);
  return Ok;
}

Status GdipGetPenMiterLimit(GpPen* pen, REAL* limit) {
  if (!pen || !limit) return InvalidParameter;
  *limit = pen->miterLimit;
  return Ok;
}
