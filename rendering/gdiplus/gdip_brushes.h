#pragma once
// Brushes of the object layer: solid, hatch, texture, linear and path
// gradients. Every brush owns its native brush.
#include "rendering/gdiplus/gdip_base.h"

class TGPImage;
class TGPImageAttributes;
class TGPGraphicsPath;

class TGPBrush : public TGdiplusBase {
 public:
  // No native brush: NotImplemented.
  TGPBrush();
  // Takes over a brush the interface returned.
  TGPBrush(GpBrush* nativeBrush, Status status);
  ~TGPBrush() override;

  GpBrush* NativeBrush() const { return nativeBrush; }
  // Hands the brush a native handle (an empty shell filled by a pen's fill).
  void SetNativeBrush(GpBrush* brush) { nativeBrush = brush; }

 protected:
  // For the shells of the kinds.
  struct EmptyShell {};
  explicit TGPBrush(EmptyShell) {}
  GpBrush* nativeBrush = nullptr;
};

class TGPSolidBrush : public TGPBrush {
 public:
  explicit TGPSolidBrush(ARGB color);
  // An empty shell.
  TGPSolidBrush() : TGPBrush(EmptyShell{}) {}
};

class TGPHatchBrush : public TGPBrush {
 public:
  TGPHatchBrush(HatchStyle hatchStyle, ARGB foreColor, ARGB backColor = MakeARGB(255, 0, 0, 0));
  TGPHatchBrush() : TGPBrush(EmptyShell{}) {}
  HatchStyle GetHatchStyle();
  Status GetForegroundColor(ARGB& color);
  Status GetBackgroundColor(ARGB& color);
};

class TGPTextureBrush : public TGPBrush {
 public:
  TGPTextureBrush(TGPImage* image, GpWrapMode wrapMode = WrapModeTile);
  TGPTextureBrush(TGPImage* image, GpWrapMode wrapMode, const TGPRectF& dstRect);
  TGPTextureBrush(TGPImage* image, GpWrapMode wrapMode, const TGPRect& dstRect);
  TGPTextureBrush(TGPImage* image, GpWrapMode wrapMode, REAL dstX, REAL dstY, REAL dstWidth, REAL dstHeight);
  TGPTextureBrush(TGPImage* image, GpWrapMode wrapMode, INT dstX, INT dstY, INT dstWidth, INT dstHeight);
  // Nil attributes pass a nil handle.
  TGPTextureBrush(TGPImage* image, const TGPRectF& dstRect, const TGPImageAttributes* imageAttributes);
  TGPTextureBrush(TGPImage* image, const TGPRect& dstRect, const TGPImageAttributes* imageAttributes);
  TGPTextureBrush() : TGPBrush(EmptyShell{}) {}

  Status ResetTransform();
  Status TranslateTransform(REAL dx, REAL dy, GpMatrixOrder order = MatrixOrderPrepend);
  Status ScaleTransform(REAL sx, REAL sy, GpMatrixOrder order = MatrixOrderPrepend);
  Status RotateTransform(REAL angle, GpMatrixOrder order = MatrixOrderPrepend);
  Status SetWrapMode(GpWrapMode wrapMode);
  GpWrapMode GetWrapMode();
  // A new image the caller owns.
  TGPImage* GetImage();

 private:
  GpTexture* Texture() const { return static_cast<GpTexture*>(nativeBrush); }
};

class TGPLinearGradientBrush : public TGPBrush {
 public:
  TGPLinearGradientBrush(const TGPPointF& point1, const TGPPointF& point2, ARGB color1, ARGB color2);
  TGPLinearGradientBrush(const TGPPoint& point1, const TGPPoint& point2, ARGB color1, ARGB color2);
  TGPLinearGradientBrush(const TGPRectF& rect, ARGB color1, ARGB color2, LinearGradientMode mode);
  TGPLinearGradientBrush(const TGPRect& rect, ARGB color1, ARGB color2, LinearGradientMode mode);
  TGPLinearGradientBrush(const TGPRectF& rect, ARGB color1, ARGB color2, REAL angle, bool isAngleScalable = false);
  TGPLinearGradientBrush(const TGPRect& rect, ARGB color1, ARGB color2, REAL angle, bool isAngleScalable = false);
  // Made like the plain brush (a pen's linear-gradient fill).
  TGPLinearGradientBrush() : TGPBrush() {}

  Status SetGammaCorrection(bool useGammaCorrection);
  // A count of 0 or less gives InvalidParameter without a call.
  Status SetInterpolationColors(const ARGB* presetColors, const REAL* blendPositions, INT count);

 private:
  GpLineGradient* Gradient() const { return static_cast<GpLineGradient*>(nativeBrush); }
};

class TGPPathGradientBrush : public TGPBrush {
 public:
  explicit TGPPathGradientBrush(const TGPGraphicsPath* path);

  Status GetCenterColor(ARGB& color);
  Status SetCenterColor(ARGB color);
  INT GetPointCount();
  // Nil colours give InvalidParameter; a stored count of 0 or less, or a
  // buffer smaller than it, InsufficientBuffer; on Ok count is the stored count.
  Status GetSurroundColors(ARGB* colors, INT& count);
  // Nil colours, no points, or more colours than points give
  // InvalidParameter without a call; on Ok count is the number accepted.
  Status SetSurroundColors(const ARGB* colors, INT& count);
  Status GetCenterPoint(TGPPointF& point);
  Status GetCenterPoint(TGPPoint& point);
  Status SetCenterPoint(const TGPPointF& point);
  Status SetCenterPoint(const TGPPoint& point);
  // A count of 0 or less or nil colours give InvalidParameter without a call.
  Status SetInterpolationColors(const ARGB* presetColors, const REAL* blendPositions, INT count);
  Status SetGammaCorrection(bool useGammaCorrection);
  Status SetWrapMode(GpWrapMode wrapMode);

 private:
  GpPathGradient* Gradient() const { return static_cast<GpPathGradient*>(nativeBrush); }
};
