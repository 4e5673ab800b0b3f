#pragma once
// Brushes: solid colour, hatch, texture over an image, linear gradient and
// path gradient. Each gives a Cairo pattern for filling.
#include <cairo.h>

#include <memory>
#include <vector>

#include "platform/graphics/gdiplus/gdiplus_types.h"
#include "platform/graphics/gdiplus/path.h"

struct GpBrush {
  explicit GpBrush(GpBrushType type) : type(type) {}
  virtual ~GpBrush() = default;
  virtual std::unique_ptr<GpBrush> Clone() const = 0;
  GpBrushType type;
};

struct GpSolidFill : GpBrush {
  GpSolidFill() : GpBrush(BrushTypeSolidColor) {}
  std::unique_ptr<GpBrush> Clone() const override { return std::make_unique<GpSolidFill>(*this); }
  ARGB color = 0xFF000000;
};

struct GpHatch : GpBrush {
  GpHatch() : GpBrush(BrushTypeHatchFill) {}
  std::unique_ptr<GpBrush> Clone() const override { return std::make_unique<GpHatch>(*this); }
  HatchStyle style = HatchStyleHorizontal;
  ARGB foreColor = 0, backColor = 0;
};

// Colours along a gradient: either two end colours or a preset blend.
struct GradientColors {
  std::vector<ARGB> colors;
  std::vector<REAL> positions;  // 0..1, ascending
  bool gammaCorrection = false;
};

struct GpLineGradient : GpBrush {
  GpLineGradient() : GpBrush(BrushTypeLinearGradient) {}
  std::unique_ptr<GpBrush> Clone() const override { return std::make_unique<GpLineGradient>(*this); }
  // Maps the unit gradient (0 at x = 0, 1 at x = 1) into brush space.
  cairo_matrix_t gradient;
  cairo_matrix_t transform;  // brush space to world
  GpRectF rect;
  ARGB startColor = 0, endColor = 0;
  GradientColors blend;  // empty colors: the two end colours
  bool gammaCorrection = false;
  GpWrapMode wrap = WrapModeTile;
};

struct GpPathGradient : GpBrush {
  GpPathGradient() : GpBrush(BrushTypePathGradient) {}
  std::unique_ptr<GpBrush> Clone() const override { return std::make_unique<GpPathGradient>(*this); }
  GpPath path;
  ARGB centerColor = 0xFF000000;
  GpPointF centerPoint;
  std::vector<ARGB> surroundColors{0xFFFFFFFF};
  GradientColors blend;  // positions 0 at the boundary, 1 at the centre
  bool gammaCorrection = false;
  GpWrapMode wrap = WrapModeClamp;
};

struct GpTexture : GpBrush {
  GpTexture() : GpBrush(BrushTypeTextureFill) {}
  GpTexture(const GpTexture& other);
  ~GpTexture() override;
  GpTexture& operator=(const GpTexture&) = delete;
  std::unique_ptr<GpBrush> Clone() const override { return std::make_unique<GpTexture>(*this); }
  cairo_surface_t* tile = nullptr;  // ARGB32, premultiplied
  GpImage* image = nullptr;         // the image as given (for GdipGetTextureImage), owned
  cairo_matrix_t transform;         // texture space to world
  GpWrapMode wrap = WrapModeTile;
};

Status GdipDeleteBrush(GpBrush* brush);
Status GdipCloneBrush(GpBrush* brush, GpBrush** clone);
Status GdipGetBrushType(GpBrush* brush, GpBrushType* type);

Status GdipCreateSolidFill(ARGB color, GpSolidFill** brush);
Status GdipSetSolidFillColor(GpSolidFill* brush, ARGB color);
Status GdipGetSolidFillColor(GpSolidFill* brush, ARGB* color);

Status GdipCreateHatchBrush(HatchStyle style, ARGB foreColor, ARGB backColor, GpHatch** brush);
Status GdipGetHatchStyle(GpHatch* brush, HatchStyle* style);
Status GdipGetHatchForegroundColor(GpHatch* brush, ARGB* color);
Status GdipGetHatchBackgroundColor(GpHatch* brush, ARGB* color);

// From point1 (color1) to point2 (color2), repeating along the line.
Status GdipCreateLineBrush(const GpPointF* point1, const GpPointF* point2, ARGB color1, ARGB color2,
                           GpWrapMode wrap, GpLineGradient** brush);
Status GdipCreateLineBrushI(const GpPoint* point1, const GpPoint* point2, ARGB color1, ARGB color2,
                            GpWrapMode wrap, GpLineGradient** brush);
// Color1 at the left edge, the top edge, the top-left or the top-right corner
// by mode, color2 at the opposite side.
Status GdipCreateLineBrushFromRect(const GpRectF* rect, ARGB color1, ARGB color2, LinearGradientMode mode,
                                   GpWrapMode wrap, GpLineGradient** brush);
Status GdipCreateLineBrushFromRectI(const GpRect* rect, ARGB color1, ARGB color2, LinearGradientMode mode,
                                    GpWrapMode wrap, GpLineGradient** brush);
// The gradient runs at angle degrees (clockwise) across the rectangle; when
// scalable, the angle applies to the rectangle stretched to a square.
Status GdipCreateLineBrushFromRectWithAngle(const GpRectF* rect, ARGB color1, ARGB color2, REAL angle,
                                            BOOL isAngleScalable, GpWrapMode wrap, GpLineGradient** brush);
Status GdipCreateLineBrushFromRectWithAngleI(const GpRect* rect, ARGB color1, ARGB color2, REAL angle,
                                             BOOL isAngleScalable, GpWrapMode wrap, GpLineGradient** brush);
Status GdipGetLineColors(GpLineGradient* brush, ARGB* colors);
Status GdipSetLineColors(GpLineGradient* brush, ARGB color1, ARGB color2);
Status GdipGetLineRect(GpLineGradient* brush, GpRectF* rect);
Status GdipSetLineGammaCorrection(GpLineGradient* brush, BOOL useGammaCorrection);
Status GdipGetLineGammaCorrection(GpLineGradient* brush, BOOL* useGammaCorrection);
// Positions start at 0 and end at 1.
Status GdipSetLinePresetBlend(GpLineGradient* brush, const ARGB* colors, const REAL* positions, INT count);
Status GdipGetLinePresetBlendCount(GpLineGradient* brush, INT* count);
Status GdipSetLineWrapMode(GpLineGradient* brush, GpWrapMode wrap);
Status GdipGetLineWrapMode(GpLineGradient* brush, GpWrapMode* wrap);

// The centre point is the mean of the path's points; the boundary starts white
// and the centre black.
Status GdipCreatePathGradientFromPath(const GpPath* path, GpPathGradient** brush);
Status GdipCreatePathGradient(const GpPointF* points, INT count, GpWrapMode wrap, GpPathGradient** brush);
Status GdipGetPathGradientCenterColor(GpPathGradient* brush, ARGB* color);
Status GdipSetPathGradientCenterColor(GpPathGradient* brush, ARGB color);
Status GdipGetPathGradientCenterPoint(GpPathGradient* brush, GpPointF* point);
Status GdipSetPathGradientCenterPoint(GpPathGradient* brush, const GpPointF* point);
Status GdipGetPathGradientCenterPointI(GpPathGradient* brush, GpPoint* point);
Status GdipSetPathGradientCenterPointI(GpPathGradient* brush, const GpPoint* point);
Status GdipGetPathGradientPointCount(GpPathGradient* brush, INT* count);
Status GdipGetPathGradientSurroundColorCount(GpPathGradient* brush, INT* count);
// count colours for the first points (the last one repeats); count receives
// the number taken.
Status GdipSetPathGradientSurroundColorsWithCount(GpPathGradient* brush, const ARGB* colors, INT* count);
Status GdipGetPathGradientSurroundColorsWithCount(GpPathGradient* brush, ARGB* colors, INT* count);
// Positions 0 (the boundary) to 1 (the centre).
Status GdipSetPathGradientPresetBlend(GpPathGradient* brush, const ARGB* colors, const REAL* positions, INT count);
Status GdipSetPathGradientGammaCorrection(GpPathGradient* brush, BOOL useGammaCorrection);
Status GdipGetPathGradientGammaCorrection(GpPathGradient* brush, BOOL* useGammaCorrection);
Status GdipSetPathGradientWrapMode(GpPathGradient* brush, GpWrapMode wrap);
Status GdipGetPathGradientWrapMode(GpPathGradient* brush, GpWrapMode* wrap);

// A brush is in world coordinates, except hatches, which are aligned to device
// pixels: pattern answers a new pattern and deviceAligned says which.
cairo_pattern_t* BrushPattern(const GpBrush& brush, bool& deviceAligned);
// The colour of a gradient at t (0..1) with gamma correction as set.
ARGB GradientColorAt(const GradientColors& colors, double t);
