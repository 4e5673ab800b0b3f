/*
 * Wraps a native GDI+ pen whose width is in world units, so it scales with the world transform of
 * the surface. The pen is made from a colour or a brush, and its fill can be read back as a brush
 * object of the matching class.
 */
#include "rendering/gdiplus/gdip_pen.h"

#include "rendering/gdiplus/gdip_brushes.h"

TGPPen::TGPPen(ARGB color, REAL width) { lastResult = GdipCreatePen1(color, width, UnitWorld, &nativePen); }

TGPPen::TGPPen(const TGPBrush* brush, REAL width) {
  lastResult = GdipCreatePen2(brush ? brush->NativeBrush() : nullptr, width, UnitWorld, &nativePen);
}

TGPPen::~TGPPen() { GdipDeletePen(nativePen); }

TGPBrush* TGPPen::GetBrush() {
  TGPBrush* brush = nullptr;
  switch (GetPenType()) {
    case PenTypeSolidColor: brush = new TGPSolidBrush(); break;
    case PenTypeHatchFill: brush = new TGPHatchBrush(); break;
    case PenTypeTextureFill: brush = new TGPTextureBrush(); break;
    case PenTypePathGradient: brush = new TGPBrush(); break;
    case PenTypeLinearGradient: brush = new TGPLinearGradientBrush(); break;
    // Reached before a brush is allocated. GetPenType starts from PenTypeUnknown, so a failed
    // query that writes nothing also ends here.
    default: return nullptr;
  }
  GpBrush* fill = nullptr;
  SetStatus(GdipGetPenBrushFill(nativePen, &fill));
  // The wrapper is made empty and then given the native fill, which stays null if the query writes
  // none.
  brush->SetNativeBrush(fill);
  return brush;
}

Status TGPPen::SetBrush(const TGPBrush* brush) {
  return SetStatus(GdipSetPenBrushFill(nativePen, brush ? brush->NativeBrush() : nullptr));
}

GpDashStyle TGPPen::GetDashStyle() {
  // A query that writes nothing reads as a solid line.
  GpDashStyle style = DashStyleSolid;
  SetStatus(GdipGetPenDashStyle(nativePen, &style));
  return style;
}

Status TGPPen::SetDashStyle(GpDashStyle dashStyle) { return SetStatus(GdipSetPenDashStyle(nativePen, dashStyle)); }

GpPenType TGPPen::GetPenType() {
  GpPenType type = PenTypeUnknown;
  SetStatus(GdipGetPenFillType(nativePen, &type));
  return type;
}

Status TGPPen::SetEndCap(GpLineCap endCap) { return SetStatus(GdipSetPenEndCap(nativePen, endCap)); }
