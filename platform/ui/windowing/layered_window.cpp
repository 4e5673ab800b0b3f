/*
 * Copies a device context's pixels into a layered window's surface and works out the colour a
 * screen point shows once the top-level windows are stacked. Nothing is blended when the content
 * is handed over: UpdateLayeredWindow replaces the pixels and stores the colour key, constant
 * alpha and per-pixel flag in the window record. ComposedScreenPixel reads those fields back when
 * it blends, so both functions must agree on what each field means.
 */
#include "platform/ui/windowing/layered_window.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "platform/backend/backend.h"
#include "platform/graphics/colors.h"
#include "platform/graphics/device_context.h"
#include "platform/ui/windowing/painting.h"
#include "platform/ui/windowing/window_record.h"
#include "platform/ui/windowing/window_styles.h"

namespace {
uint32_t SurfacePixel(cairo_surface_t* surface, int32_t x, int32_t y) {
  if (x < 0 || y < 0 || x >= cairo_image_surface_get_width(surface) || y >= cairo_image_surface_get_height(surface))
    return 0;
  // Cairo may still hold pending drawing, so it is flushed before the memory is read directly.
  cairo_surface_flush(surface);
  // The stride counts bytes, so the row is found on the byte pointer before the cast to 32-bit
  // pixels.
  const uint8_t* row = cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
  return reinterpret_cast<const uint32_t*>(row)[x];
}

// Swaps red and blue and drops alpha: 0xFF112233 becomes the COLORREF 0x332211.
COLORREF RgbOf(uint32_t argb) { return ((argb >> 16) & 0xFF) | (argb & 0xFF00) | ((argb & 0xFF) << 16); }
}  // namespace

BOOL UpdateLayeredWindow(HWND window, HDC, const TPoint* position, const TSize* size, HDC source,
                         const TPoint* sourcePosition, COLORREF key, const BLENDFUNCTION* blend, DWORD flags) {
  WindowRecord* w = FindWindowRecord(window);
  if (!w || !(w->ExStyle & WS_EX_LAYERED) || w->Parent) return FALSE;
  // Either pointer may be null; the missing half is taken from the present rectangle.
  if (position || size) {
    TRect r = w->Rect;
    int32_t x = position ? position->x : r.Left, y = position ? position->y : r.Top;
    int32_t cx = size ? size->cx : r.Width(), cy = size ? size->cy : r.Height();
    SetWindowPos(window, nullptr, x, y, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE);
  }
  // SetWindowPos can run window procedures that destroy the window, so the record is looked up
  // again.
  w = FindWindowRecord(window);
  if (!w) return FALSE;
  if (source && IsDC(source)) {
    cairo_surface_t* target = WindowSurface(window);
    cairo_surface_t* from = source->Surface();
    if (!target || !from) return FALSE;
    TPoint origin = source->SurfaceOrigin();
    TPoint at = sourcePosition ? *sourcePosition : TPoint{0, 0};
    cairo_t* cr = cairo_create(target);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    // With origin (10, 5) and source position (3, 0) the shift is (-13, -5), which puts source
    // pixel (13, 5) at the window's (0, 0).
    cairo_set_source_surface(cr, from, -(origin.x + at.x), -(origin.y + at.y));
    cairo_rectangle(cr, 0, 0, w->Rect.Width(), w->Rect.Height());
    cairo_fill(cr);
    cairo_destroy(cr);
    cairo_surface_mark_dirty(target);
  }
  // These are set without a source too, so a call can change the attributes alone.
  w->PerPixelAlpha = (flags & ULW_ALPHA) && blend && blend->AlphaFormat == AC_SRC_ALPHA;
  w->LayeredFlags = ((flags & ULW_COLORKEY) ? LWA_COLORKEY : 0u) | ((flags & ULW_ALPHA) ? LWA_ALPHA : 0u);
  w->Alpha = (flags & ULW_ALPHA) && blend ? blend->SourceConstantAlpha : 255;
  w->ColorKey = key;
  Backend().SurfaceChanged(window);
  return TRUE;
}

bool LayeredWindowHasPerPixelAlpha(HWND window) {
  WindowRecord* w = FindWindowRecord(window);
  return w && w->PerPixelAlpha;
}

COLORREF ComposedScreenPixel(TPoint screen) {
  COLORREF desktop = static_cast<COLORREF>(ColorToRGB(clBackground));
  double red = GetRValue(desktop), green = GetGValue(desktop), blue = GetBValue(desktop);
  const std::vector<WindowRecord*>& tops = TopLevelWindows();
  // The list is walked backwards so that each window is blended over those beneath it.
  for (auto it = tops.rbegin(); it != tops.rend(); ++it) {
    const WindowRecord* w = *it;
    if (!(w->Style & WS_VISIBLE) || (w->Style & WS_MINIMIZE) || !PtInRect(w->Rect, screen)) continue;
    int32_t x = screen.x - w->Rect.Left, y = screen.y - w->Rect.Top;
    if (w->Region && !w->Region->Contains(x, y)) continue;
    cairo_surface_t* surface = WindowSurface(w->Handle);
    if (!surface) continue;
    uint32_t argb = SurfacePixel(surface, x, y);
    bool layered = (w->ExStyle & WS_EX_LAYERED) != 0;
    if (layered && (w->LayeredFlags & LWA_COLORKEY) && RgbOf(argb) == (w->ColorKey & 0xFFFFFF)) continue;
    // Example: value 64 with pixel alpha 128 and constant alpha 128 over 200 gives a cover of
    // about 0.252, so 64 * 0.502 + 200 * 0.748 rounds to 182.
    double constant = layered && (w->LayeredFlags & LWA_ALPHA) ? w->Alpha / 255.0 : 1.0;
    double own = layered && w->PerPixelAlpha ? ((argb >> 24) & 0xFF) / 255.0 : 1.0;
    // The surface holds premultiplied colour, so only the cover scales what lies below.
    double cover = constant * own;
    auto channel = [&](double below, uint32_t value) { return value * constant + below * (1.0 - cover); };
    red = channel(red, (argb >> 16) & 0xFF);
    green = channel(green, (argb >> 8) & 0xFF);
    blue = channel(blue, argb & 0xFF);
  }
  auto round = [](double v) { return static_cast<uint8_t>(std::lround(std::min(255.0, std::max(0.0, v)))); };
  return RGB(round(red), round(green), round(blue));
}
