#pragma once
// Pens of the object layer.
#include "rendering/gdiplus/gdip_base.h"

class TGPBrush;

class TGPPen : public TGdiplusBase {
 public:
  // Widths in world units.
  TGPPen(ARGB color, REAL width = 1.0f);
  TGPPen(const TGPBrush* brush, REAL width = 1.0f);
  ~TGPPen() override;

  // A new brush of the pen's fill kind around the pen's fill, owned by the
  // caller; nil for a fill of no known kind.
  TGPBrush* GetBrush();
  Status SetBrush(const TGPBrush* brush);
  GpDashStyle GetDashStyle();
  Status SetDashStyle(GpDashStyle dashStyle);
  GpPenType GetPenType();
  Status SetEndCap(GpLineCap endCap);

  GpPen* NativePen() const { return nativePen; }

 private:
  GpPen* nativePen = nullptr;
};
