/*
 * Declares the owners of native path and region handles. A path collects outlines through its Add
 * methods, and a region is then made from it or has it cut out; other wrappers reach the handles
 * through NativePath and NativeRegion. The handles are lent, not given away: they end with the
 * object that holds them.
 */
#pragma once
// Paths and regions of the object layer.
#include "platform/rtl/strings.h"
#include "rendering/gdiplus/gdip_base.h"

// Declared only, as AddString takes these by pointer; the source file includes their definitions.
class TGPFontFamily;
class TGPStringFormat;

class TGPGraphicsPath : public TGdiplusBase {
 public:
  // Under the alternate rule a spot enclosed an even number of times stays unfilled: a small
  // rectangle added inside a large one leaves a hole.
  explicit TGPGraphicsPath(GpFillMode fillMode = FillModeAlternate);
  // Takes over a path.
  explicit TGPGraphicsPath(GpPath* nativePath);
  ~TGPGraphicsPath() override;

  Status Reset();
  Status CloseFigure();
  Status AddLine(const TGPPointF& pt1, const TGPPointF& pt2);
  Status AddLine(REAL x1, REAL y1, REAL x2, REAL y2);
  // count is the number of points, not segments: 4 points give 3 lines.
  Status AddLines(const TGPPoint* points, INT count);
  Status AddRectangle(const TGPRectF& rect);
  Status AddRectangle(const TGPRect& rect);
  Status AddArc(const TGPRectF& rect, REAL startAngle, REAL sweepAngle);
  Status AddArc(REAL x, REAL y, REAL width, REAL height, REAL startAngle, REAL sweepAngle);
  Status AddPie(const TGPRectF& rect, REAL startAngle, REAL sweepAngle);
  Status AddPie(REAL x, REAL y, REAL width, REAL height, REAL startAngle, REAL sweepAngle);
  Status AddEllipse(const TGPRectF& rect);
  Status AddEllipse(REAL x, REAL y, REAL width, REAL height);
  Status AddPolygon(const TGPPointF* points, INT count);
  Status AddPolygon(const TGPPoint* points, INT count);
  Status AddCurve(const TGPPointF* points, INT count);
  Status AddCurve(const TGPPoint* points, INT count);
  Status AddCurve(const TGPPoint* points, INT count, REAL tension);
  // All three forms go through the real-valued Bezier.
  Status AddBezier(const TGPPoint& pt1, const TGPPoint& pt2, const TGPPoint& pt3, const TGPPoint& pt4);
  Status AddBezier(const TGPPointF& pt1, const TGPPointF& pt2, const TGPPointF& pt3, const TGPPointF& pt4);
  Status AddBezier(REAL x1, REAL y1, REAL x2, REAL y2, REAL x3, REAL y3, REAL x4, REAL y4);
  Status AddString(const String& text, INT length, const TGPFontFamily* family, INT style, REAL emSize,
                   const TGPRectF& layoutRect, const TGPStringFormat* format);

  GpPath* NativePath() const { return nativePath; }

 private:
  // Null until a constructor sets it.
  GpPath* nativePath = nullptr;
};

class TGPRegion : public TGdiplusBase {
 public:
  explicit TGPRegion(const TGPRectF& rect);
  // The region is built from the path as it is at this call.
  explicit TGPRegion(const TGPGraphicsPath* path);
  ~TGPRegion() override;

  Status Exclude(const TGPGraphicsPath* path);
  Status Union(const TGPRegion* region);

  GpRegion* NativeRegion() const { return nativeRegion; }

 private:
  GpRegion* nativeRegion = nullptr;
};
