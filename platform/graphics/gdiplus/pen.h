#pragma once
// Pens: a width (in the pen's unit, world units following the world
// transform), a fill brush, a dash style, caps and joins. Width 0 draws one
// device pixel wide.
#include <memory>
#include <vector>

#include "platform/graphics/gdiplus/brush.h"

enum GpDashCap : int32_t { DashCapFlat = 0, DashCapRound = 2, DashCapTriangle = 3 };

struct GpPen {
  REAL width = 1;
  GpUnit unit = UnitWorld;
  std::unique_ptr<GpBrush> brush;
  GpDashStyle dashStyle = DashStyleSolid;
  std::vector<REAL> dashPattern;  // custom dashes, in widths
  REAL dashOffset = 0;
  GpLineCap startCap = LineCapFlat, endCap = LineCapFlat;
  GpDashCap dashCap = DashCapFlat;
  GpLineJoin lineJoin = LineJoinMiter;
  REAL miterLimit = 10;
};

Status GdipCreatePen1(ARGB color, REAL width, GpUnit unit, GpPen** pen);
Status GdipCreatePen2(GpBrush* brush, REAL width, GpUnit unit, GpPen** pen);
Status GdipClonePen(GpPen* pen, GpPen** clone);
Status GdipDeletePen(GpPen* pen);
Status GdipSetPenWidth(GpPen* pen, REAL width);
Status GdipGetPenWidth(GpPen* pen, REAL* width);
Status GdipSetPenUnit(GpPen* pen, GpUnit unit);
Status GdipGetPenUnit(GpPen* pen, GpUnit* unit);
// The colour of a solid pen; setting it makes the pen solid.
Status GdipSetPenColor(GpPen* pen, ARGB color);
Status GdipGetPenColor(GpPen* pen, ARGB* color);
// The pen keeps a copy of the brush; the brush answered is a new copy the caller deletes.
Status GdipSetPenBrushFill(GpPen* pen, GpBrush* brush);
Status GdipGetPenBrushFill(GpPen* pen, GpBrush** brush);
Status GdipGetPenFillType(GpPen* pen, GpPenType* type);
Status GdipSetPenDashStyle(GpPen* pen, GpDashStyle style);
Status GdipGetPenDashStyle(GpPen* pen, GpDashStyle* style);
// Dash and gap lengths in pen widths; makes the style custom.
Status GdipSetPenDashArray(GpPen* pen, const REAL* dashes, INT count);
Status GdipGetPenDashCount(GpPen* pen, INT* count);
Status GdipGetPenDashArray(GpPen* pen, REAL* dashes, INT count);
Status GdipSetPenDashOffset(GpPen* pen, REAL offset);
Status GdipGetPenDashOffset(GpPen* pen, REAL* offset);
Status GdipSetPenDashCap197819(GpPen* pen, GpDashCap cap);
Status GdipGetPenDashCap197819(GpPen* pen, GpDashCap* cap);
Status GdipSetPenStartCap(GpPen* pen, GpLineCap cap);
Status GdipSetPenEndCap(GpPen* pen, GpLineCap cap);
Status GdipGetPenStartCap(GpPen* pen, GpLineCap* cap);
Status GdipGetPenEndCap(GpPen* pen, GpLineCap* cap);
Status GdipSetPenLineCap197819(GpPen* pen, GpLineCap startCap, GpLineCap endCap, GpDashCap dashCap);
Status GdipSetPenLineJoin(GpPen* pen, GpLineJoin join);
Status GdipGetPenLineJoin(GpPen* pen, GpLineJoin* join);
Status GdipSetPenMiterLimit(GpPen* pen, REAL limit);
Status GdipGetPenMiterLimit(GpPen* pen, REAL* limit);

// Pixels per unit (96 dpi) for pen widths and font sizes; 0 for world units.
double UnitToPixels(GpUnit unit);
