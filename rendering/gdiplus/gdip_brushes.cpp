/*
 * Creates the native GDI+ brushes behind the wrapper classes and forwards their property calls. A
 * constructor stores the new handle in nativeBrush and its status in lastResult; later methods
 * cast that handle back to its kind and pass each result through SetStatus, so the first failure
 * stays until GetLastStatus is called. The handle is deleted in the base class alone. Methods that
 * return a value instead of a status need LastResult or GetLastStatus to reveal a failure.
 */
#include "rendering/gdiplus/gdip_brushes.h"

#include "rendering/gdiplus/gdip_image.h"
#include "rendering/gdiplus/gdip_image_attributes.h"
#include "rendering/gdiplus/gdip_path.h"

namespace {

// A missing wrapper becomes a null handle, which leaves it to GDI+ to answer with a status.
GpImage* ImageOf(const TGPImage* image) { return image ? image->NativeImage() : nullptr; }

// Makes a brush of a kind through make and hands it over as a plain brush.
template <typename Kind, typename Make>
Status Created(GpBrush*& brush, Make make) {
  // Each create function writes through a pointer to its own kind, which cannot point at a
  // GpBrush* variable, so a typed local receives the handle and is then converted. If make fails
  // without writing, brush ends up null.
  Kind* made = nullptr;
  Status status = make(&made);
  brush = made;
  return status;
}

}  // namespace

// The default constructor of TGPLinearGradientBrush comes through here too, so it starts with
// NotImplemented, while the shells made with EmptyShell start with Ok.
TGPBrush::TGPBrush() { lastResult = NotImplemented; }

// The status is stored as given, so a failure that came with the handle is already there for the
// first LastResult call.
TGPBrush::TGPBrush(GpBrush* nativeBrush, Status status) : nativeBrush(nativeBrush) { lastResult = status; }

// The derived kinds have no destructor of their own, so a handle set by a constructor or by
// SetNativeBrush is released here. The status is dropped, since no object is left to keep it.
TGPBrush::~TGPBrush() { GdipDeleteBrush(nativeBrush); }

// The EmptyShell tag selects the base constructor that leaves the handle null and the status Ok;
// the body then fills in both.
TGPSolidBrush::TGPSolidBrush(ARGB color) : TGPBrush(EmptyShell{}) {
  lastResult = Created<GpSolidFill>(nativeBrush, [&](GpSolidFill** b) { return GdipCreateSolidFill(color, b); });
}

TGPHatchBrush::TGPHatchBrush(HatchStyle hatchStyle, ARGB foreColor, ARGB backColor) : TGPBrush(EmptyShell{}) {
  lastResult = Created<GpHatch>(
      nativeBrush, [&](GpHatch** b) { return GdipCreateHatchBrush(hatchStyle, foreColor, backColor, b); });
}

// On failure the caller gets HatchStyleHorizontal, which is also a real style; only the kept
// status tells the two apart.
HatchStyle TGPHatchBrush::GetHatchStyle() {
  HatchStyle style = HatchStyleHorizontal;
  SetStatus(GdipGetHatchStyle(static_cast<GpHatch*>(nativeBrush), &style));
  return style;
}

// GDI+ writes straight into color, so use it only when the answer is Ok.
Status TGPHatchBrush::GetForegroundColor(ARGB& color) {
  return SetStatus(GdipGetHatchForegroundColor(static_cast<GpHatch*>(nativeBrush), &color));
}

Status TGPHatchBrush::GetBackgroundColor(ARGB& color) {
  return SetStatus(GdipGetHatchBackgroundColor(static_cast<GpHatch*>(nativeBrush), &color));
}

TGPTextureBrush::TGPTextureBrush(TGPImage* image, GpWrapMode wrapMode) : TGPBrush(EmptyShell{}) {
  lastResult = Created<GpTexture>(nativeBrush,
                                  [&](GpTexture** b) { return GdipCreateTexture(ImageOf(image), wrapMode, b); });
}

// The REAL members of the rectangle select the REAL overload, which makes the native call.
TGPTextureBrush::TGPTextureBrush(TGPImage* image, GpWrapMode wrapMode, const TGPRectF& dstRect)
    : TGPTextureBrush(image, wrapMode, dstRect.X, dstRect.Y, dstRect.Width, dstRect.Height) {}

// Here the members are integers, so the INT overload and its own native function are used.
TGPTextureBrush::TGPTextureBrush(TGPImage* image, GpWrapMode wrapMode, const TGPRect& dstRect)
    : TGPTextureBrush(image, wrapMode, dstRect.X, dstRect.Y, dstRect.Width, dstRect.Height) {}

// The rectangle selects the part of the image that the brush repeats, not a place on the drawing
// surface.
TGPTextureBrush::TGPTextureBrush(TGPImage* image, GpWrapMode wrapMode, REAL dstX, REAL dstY, REAL dstWidth,
                                 REAL dstHeight)
    : TGPBrush(EmptyShell{}) {
  lastResult = Created<GpTexture>(nativeBrush, [&](GpTexture** b) {
    return GdipCreateTexture2(ImageOf(image), wrapMode, dstX, dstY, dstWidth, dstHeight, b);
  });
}

TGPTextureBrush::TGPTextureBrush(TGPImage* image, GpWrapMode wrapMode, INT dstX, INT dstY, INT dstWidth,
                                 INT dstHeight)
    : TGPBrush(EmptyShell{}) {
  lastResult = Created<GpTexture>(nativeBrush, [&](GpTexture** b) {
    return GdipCreateTexture2I(ImageOf(image), wrapMode, dstX, dstY, dstWidth, dstHeight, b);
  });
}

// There is no wrap mode among these parameters; SetWrapMode can choose one afterwards.
TGPTextureBrush::TGPTextureBrush(TGPImage* image, const TGPRectF& dstRect,
                                 const TGPImageAttributes* imageAttributes)
    : TGPBrush(EmptyShell{}) {
  lastResult = Created<GpTexture>(nativeBrush, [&](GpTexture** b) {
    return GdipCreateTextureIA(ImageOf(image), imageAttributes ? imageAttributes->NativeImageAttr() : nullptr,
                               dstRect.X, dstRect.Y, dstRect.Width, dstRect.Height, b);
  });
}

TGPTextureBrush::TGPTextureBrush(TGPImage* image, const TGPRect& dstRect, const TGPImageAttributes* imageAttributes)
    : TGPBrush(EmptyShell{}) {
  lastResult = Created<GpTexture>(nativeBrush, [&](GpTexture** b) {
    return GdipCreateTextureIAI(ImageOf(image), imageAttributes ? imageAttributes->NativeImageAttr() : nullptr,
                                dstRect.X, dstRect.Y, dstRect.Width, dstRect.Height, b);
  });
}

Status TGPTextureBrush::ResetTransform() { return SetStatus(GdipResetTextureTransform(Texture())); }

// The order matters once another transform is set. After ScaleTransform(2, 2), a shift of 10 moves
// the texture by 20 when prepended, as it is scaled too, but by 10 when appended.
Status TGPTextureBrush::TranslateTransform(REAL dx, REAL dy, GpMatrixOrder order) {
  return SetStatus(GdipTranslateTextureTransform(Texture(), dx, dy, order));
}

Status TGPTextureBrush::ScaleTransform(REAL sx, REAL sy, GpMatrixOrder order) {
  return SetStatus(GdipScaleTextureTransform(Texture(), sx, sy, order));
}

// The angle is in degrees, clockwise for positive values.
Status TGPTextureBrush::RotateTransform(REAL angle, GpMatrixOrder order) {
  return SetStatus(GdipRotateTextureTransform(Texture(), angle, order));
}

Status TGPTextureBrush::SetWrapMode(GpWrapMode wrapMode) {
  return SetStatus(GdipSetTextureWrapMode(Texture(), wrapMode));
}

// WrapModeTile is both the answer on failure and a real mode, so check the kept status when it
// matters.
GpWrapMode TGPTextureBrush::GetWrapMode() {
  GpWrapMode mode = WrapModeTile;
  SetStatus(GdipGetTextureWrapMode(Texture(), &mode));
  return mode;
}

// An image object is made even when the call fails; it then carries the failed status, which this
// brush records as well. Check its status before use, and delete it in either case.
TGPImage* TGPTextureBrush::GetImage() {
  GpImage* image = nullptr;
  Status status = SetStatus(GdipGetTextureImage(Texture(), &image));
  return new TGPImage(image, status);
}

// All constructors with arguments pass WrapModeTile, so the gradient repeats outside the stretch
// between its points or outside its rectangle.
TGPLinearGradientBrush::TGPLinearGradientBrush(const TGPPointF& point1, const TGPPointF& point2, ARGB color1,
                                               ARGB color2)
    : TGPBrush(EmptyShell{}) {
  lastResult = Created<GpLineGradient>(nativeBrush, [&](GpLineGradient** b) {
    return GdipCreateLineBrush(&point1, &point2, color1, color2, WrapModeTile, b);
  });
}

TGPLinearGradientBrush::TGPLinearGradientBrush(const TGPPoint& point1, const TGPPoint& point2, ARGB color1,
                                               ARGB color2)
    : TGPBrush(EmptyShell{}) {
  lastResult = Created<GpLineGradient>(nativeBrush, [&](GpLineGradient** b) {
    return GdipCreateLineBrushI(&point1, &point2, color1, color2, WrapModeTile, b);
  });
}

// The mode picks one of the fixed directions (horizontal, vertical or a diagonal); the overloads
// with an angle allow others.
TGPLinearGradientBrush::TGPLinearGradientBrush(const TGPRectF& rect, ARGB color1, ARGB color2,
                                               LinearGradientMode mode)
    : TGPBrush(EmptyShell{}) {
  lastResult = Created<GpLineGradient>(nativeBrush, [&](GpLineGradient** b) {
    return GdipCreateLineBrushFromRect(&rect, color1, color2, mode, WrapModeTile, b);
  });
}

TGPLinearGradientBrush::TGPLinearGradientBrush(const TGPRect& rect, ARGB color1, ARGB color2,
                                               LinearGradientMode mode)
    : TGPBrush(EmptyShell{}) {
  lastResult = Created<GpLineGradient>(nativeBrush, [&](GpLineGradient** b) {
    return GdipCreateLineBrushFromRectI(&rect, color1, color2, mode, WrapModeTile, b);
  });
}

// The angle is in degrees, clockwise from the x axis. isAngleScalable lets GDI+ adapt it to the
// proportions of the rectangle.
TGPLinearGradientBrush::TGPLinearGradientBrush(const TGPRectF& rect, ARGB color1, ARGB color2, REAL angle,
                                               bool isAngleScalable)
    : TGPBrush(EmptyShell{}) {
  lastResult = Created<GpLineGradient>(nativeBrush, [&](GpLineGradient** b) {
    return GdipCreateLineBrushFromRectWithAngle(&rect, color1, color2, angle, isAngleScalable ? TRUE : FALSE,
                                                WrapModeTile, b);
  });
}

TGPLinearGradientBrush::TGPLinearGradientBrush(const TGPRect& rect, ARGB color1, ARGB color2, REAL angle,
                                               bool isAngleScalable)
    : TGPBrush(EmptyShell{}) {
  lastResult = Created<GpLineGradient>(nativeBrush, [&](GpLineGradient** b) {
    return GdipCreateLineBrushFromRectWithAngleI(&rect, color1, color2, angle, isAngleScalable ? TRUE : FALSE,
                                                 WrapModeTile, b);
  });
}

Status TGPLinearGradientBrush::SetGammaCorrection(bool useGammaCorrection) {
  return SetStatus(GdipSetLineGammaCorrection(Gradient(), useGammaCorrection ? TRUE : FALSE));
}

// Both arrays need count entries, with positions rising from 0 to 1: three colours could sit at 0,
// 0.5 and 1.
Status TGPLinearGradientBrush::SetInterpolationColors(const ARGB* presetColors, const REAL* blendPositions,
                                                      INT count) {
  if (count <= 0) return SetStatus(InvalidParameter);
  return SetStatus(GdipSetLinePresetBlend(Gradient(), presetColors, blendPositions, count));
}

TGPPathGradientBrush::TGPPathGradientBrush(const TGPGraphicsPath* path) : TGPBrush(EmptyShell{}) {
  lastResult = Created<GpPathGradient>(nativeBrush, [&](GpPathGradient** b) {
    return GdipCreatePathGradientFromPath(path ? path->NativePath() : nullptr, b);
  });
}

Status TGPPathGradientBrush::GetCenterColor(ARGB& color) {
  return SetStatus(GdipGetPathGradientCenterColor(Gradient(), &color));
}

Status TGPPathGradientBrush::SetCenterColor(ARGB color) {
  return SetStatus(GdipSetPathGradientCenterColor(Gradient(), color));
}

// A failed call leaves the answer at 0, which SetSurroundColors relies on to refuse the colours.
INT TGPPathGradientBrush::GetPointCount() {
  INT count = 0;
  SetStatus(GdipGetPathGradientPointCount(Gradient(), &count));
  return count;
}

// On entry count is the room in colors. The stored number is asked for first, so the array is
// written only when it is large enough: with 4 stored and room for 3, the answer is
// InsufficientBuffer and count stays 3.
Status TGPPathGradientBrush::GetSurroundColors(ARGB* colors, INT& count) {
  if (!colors) return SetStatus(InvalidParameter);
  INT stored = 0;
  Status status = SetStatus(GdipGetPathGradientSurroundColorCount(Gradient(), &stored));
  if (status != Ok) return status;
  if (stored <= 0 || count < stored) return SetStatus(InsufficientBuffer);
  // GDI+ may change the number it is passed, so a local goes in and count changes only on success.
  status = SetStatus(GdipGetPathGradientSurroundColorsWithCount(Gradient(), colors, &stored));
  if (status == Ok) count = stored;
  return status;
}

Status TGPPathGradientBrush::SetSurroundColors(const ARGB* colors, INT& count) {
  if (!colors) return SetStatus(InvalidParameter);
  // If reading the point count fails, this method answers InvalidParameter, but lastResult keeps
  // the earlier failure, since SetStatus stores only the first.
  INT points = GetPointCount();
  if (points <= 0 || count > points) return SetStatus(InvalidParameter);
  // As in GetSurroundColors, a copy is passed so that a failure leaves the caller's count
  // unchanged.
  INT accepted = count;
  Status status = SetStatus(GdipSetPathGradientSurroundColorsWithCount(Gradient(), colors, &accepted));
  if (status == Ok) count = accepted;
  return status;
}

Status TGPPathGradientBrush::GetCenterPoint(TGPPointF& point) {
  return SetStatus(GdipGetPathGradientCenterPoint(Gradient(), &point));
}

Status TGPPathGradientBrush::GetCenterPoint(TGPPoint& point) {
  return SetStatus(GdipGetPathGradientCenterPointI(Gradient(), &point));
}

Status TGPPathGradientBrush::SetCenterPoint(const TGPPointF& point) {
  return SetStatus(GdipSetPathGradientCenterPoint(Gradient(), &point));
}

Status TGPPathGradientBrush::SetCenterPoint(const TGPPoint& point) {
  return SetStatus(GdipSetPathGradientCenterPointI(Gradient(), &point));
}

// Positions run from 0 at the edge of the path to 1 at the centre point, and both arrays need
// count entries.
Status TGPPathGradientBrush::SetInterpolationColors(const ARGB* presetColors, const REAL* blendPositions,
                                                    INT count) {
  if (count <= 0 || !presetColors) return SetStatus(InvalidParameter);
  return SetStatus(GdipSetPathGradientPresetBlend(Gradient(), presetColors, blendPositions, count));
}

Status TGPPathGradientBrush::SetGammaCorrection(bool useGammaCorrection) {
  return SetStatus(GdipSetPathGradientGammaCorrection(Gradient(), useGammaCorrection ? TRUE : FALSE));
}

Status TGPPathGradientBrush::SetWrapMode(GpWrapMode wrapMode) {
  return SetStatus(GdipSetPathGradientWrapMode(Gradient(), wrapMode));
}
