/*
 * Swaps a right-to-left canvas to plain MM_TEXT mapping while an object lives. The constructor
 * saves the mapping, Shown computes with the saved numbers and the destructor puts them back. A
 * null FDC marks a canvas left alone.
 */
#include "rendering/drawing/unmirrored_canvas.h"

#include <algorithm>

TUnmirroredCanvas::TUnmirroredCanvas(TCanvas* canvas) {
  if (canvas->CanvasOrientation() != coRightToLeft) return;
  FDC = canvas->Handle();
  FMapMode = GetMapMode(FDC);
  GetWindowOrgEx(FDC, &FWindowOrg);
  GetViewportOrgEx(FDC, &FViewportOrg);
  GetWindowExtEx(FDC, &FWindowExt);
  GetViewportExtEx(FDC, &FViewportExt);
  SetMapMode(FDC, MM_TEXT);
  SetWindowOrgEx(FDC, 0, 0, nullptr);
}

TUnmirroredCanvas::~TUnmirroredCanvas() {
  if (!FDC) return;
  // The mode goes back first, because GDI ignores extents set while MM_TEXT is in force.
  SetMapMode(FDC, FMapMode);
  SetWindowExtEx(FDC, FWindowExt.cx, FWindowExt.cy, nullptr);
  SetViewportExtEx(FDC, FViewportExt.cx, FViewportExt.cy, nullptr);
  SetWindowOrgEx(FDC, FWindowOrg.x, FWindowOrg.y, nullptr);
}

TRect TUnmirroredCanvas::Shown(const TRect& place) const {
  if (!FDC) return place;
  // Where the mirror put the corners, with the viewport's origin (kept)
  // taken out again.
  auto shown = [&](TPoint p) {
    // With window origin 100 and extents 1 and -1, Left 10 and Right 30 become 90 and 70, so the
    // corners are sorted below.
    const int64_t x = int64_t(p.x - FWindowOrg.x) * FViewportExt.cx / FWindowExt.cx;
    const int64_t y = int64_t(p.y - FWindowOrg.y) * FViewportExt.cy / FWindowExt.cy;
    return TPoint{int32_t(x), int32_t(y)};
  };
  const TPoint a = shown({place.Left, place.Top}), b = shown({place.Right, place.Bottom});
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}
