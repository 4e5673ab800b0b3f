/*
 * Shows the caret by XORing its pixels into the window's surface and removes it by XORing the same
 * pixels again. Blinking, hiding and painting go through Sync, which compares the wanted state
 * with gCaret.Drawn and calls PutOn or TakeOff. Moves take the caret off first and then restart
 * the blink, so it reappears at the new place. gDrawn records where the pixels were inverted,
 * which makes removal independent of the current position. CaretPaintBegins and CaretPaintEnds
 * bracket painting, so nothing is drawn over inverted pixels.
 */
#include "platform/ui/windowing/caret.h"

#include <algorithm>

#include "platform/backend/backend.h"
#include "platform/system/platform_profile.h"
#include "platform/ui/windowing/painting.h"
#include "platform/ui/windowing/timers.h"
#include "platform/ui/windowing/window.h"
#include "platform/ui/windowing/window_events.h"

namespace {

CaretState gCaret;
uintptr_t gBlinkTimer = 0;
bool gPainting = false;  // a window DC of the caret's surface is open

// Where the caret's pixels were inverted, so that taking them off restores
// exactly those pixels even when the window has moved since.
struct DrawnPlace {
  HWND Root = nullptr;
  TPoint Origin;        // the caret's top left corner in the surface
  SpanRegion Pixels;    // caret coordinates
} gDrawn;

// XORs the caret's pixels at a place of a surface.
void Invert(cairo_surface_t* surface, const DrawnPlace& place) {
  // Cairo needs a flush before its pixels are touched directly and mark_dirty afterwards, or it
  // may work from stale contents.
  cairo_surface_flush(surface);
  uint8_t* data = cairo_image_surface_get_data(surface);
  int32_t stride = cairo_image_surface_get_stride(surface);
  int32_t width = cairo_image_surface_get_width(surface), height = cairo_image_surface_get_height(surface);
  BitmapObject* bitmap = IsGdiObject(gCaret.Bitmap) ? gCaret.Bitmap : nullptr;
  place.Pixels.ForEachSpan([&](int32_t y, int32_t x0, int32_t x1) {
    int32_t sy = place.Origin.y + y;
    if (sy < 0 || sy >= height) return;
    auto* row = reinterpret_cast<uint32_t*>(data + sy * stride);
    for (int32_t x = x0; x < x1; ++x) {
      int32_t sx = place.Origin.x + x;
      if (sx < 0 || sx >= width) continue;
      // The top byte stays as it was: 0xFF102030 becomes 0xFFEFDFCF, and a second pass gives
      // 0xFF102030 back. The gray pattern counts in caret coordinates, so both passes pick the
      // same pixels.
      uint32_t mask = 0x00FFFFFF;
      if (bitmap) mask = bitmap->Row(y)[x] & 0x00FFFFFF;
      else if (gCaret.Gray && ((x + y) & 1)) mask = 0;
      row[sx] ^= mask;
    }
  });
  cairo_surface_mark_dirty(surface);
  Backend().SurfaceChanged(place.Root);
}

void TakeOff() {
  if (!gCaret.Drawn) return;
  gCaret.Drawn = false;
  if (cairo_surface_t* surface = WindowSurface(gDrawn.Root)) Invert(surface, gDrawn);
  gDrawn = DrawnPlace{};
}

void PutOn() {
  WindowRecord* w = FindWindowRecord(gCaret.Window);
  if (!w) return;
  TPoint offset;
  SpanRegion visible;
  cairo_surface_t* surface = ClientSurfaceArea(*w, offset, visible);
  if (!surface) return;
  // Client coordinates become caret coordinates here: with Pos (10, 5), client pixel (12, 6) turns
  // into (2, 1). Only the part inside the caret's own size is then inverted and remembered.
  visible.Offset(-gCaret.Pos.x, -gCaret.Pos.y);
  DrawnPlace place{RootOf(w)->Handle, {offset.x + gCaret.Pos.x, offset.y + gCaret.Pos.y},
                   visible.Intersected(SpanRegion(Bounds(0, 0, gCaret.Width, gCaret.Height)))};
  Invert(surface, place);
  gDrawn = std::move(place);
  gCaret.Drawn = true;
}

// Brings the surface in line with what the caret should look like now.
void Sync() {
  bool wanted = gCaret.Window && gCaret.HideCount == 0 && gCaret.BlinkOn && !gPainting &&
                IsWindowVisible(gCaret.Window);
  // Acting only on a difference keeps the pixels from being inverted twice. When PutOn finds no
  // window or surface, Drawn stays false and the next Sync tries again.
  if (wanted == gCaret.Drawn) return;
  if (wanted) PutOn(); else TakeOff();
}

void StopBlinking() {
  if (gBlinkTimer) KillTimer(nullptr, gBlinkTimer);
  gBlinkTimer = 0;
}

void BlinkTick(HWND, UINT, uintptr_t, DWORD) {
  gCaret.BlinkOn = !gCaret.BlinkOn;
  Sync();
}

// The caret shows at once and blinks from now on.
void RestartBlinking() {
  // The old timer goes first, so at most one blink timer runs.
  StopBlinking();
  gCaret.BlinkOn = true;
  Sync();
  UINT blink = GetCaretBlinkTime();
  if (gCaret.Window && gCaret.HideCount == 0 && blink != CARET_NOBLINK)
    gBlinkTimer = SetTimer(nullptr, 0, blink, BlinkTick);
}

// A null window matches whichever window has the caret, but nothing matches while there is no
// caret.
bool Owns(HWND window) { return gCaret.Window && (!window || window == gCaret.Window); }

}  // namespace

BOOL CreateCaret(HWND window, HBITMAP bitmap, int32_t width, int32_t height) {
  if (!IsWindow(window)) return FALSE;
  DestroyCaret();
  CaretState caret;
  caret.Window = window;
  caret.Gray = bitmap == CARET_GRAY;
  // CARET_GRAY is a marker and not an object, so it must be ruled out before the handle is used as
  // a bitmap.
  if (bitmap && !caret.Gray && IsGdiObject(bitmap)) {
    caret.Bitmap = bitmap;
    width = bitmap->Width();
    height = bitmap->Height();
  }
  caret.Width = width > 0 ? width : GetSystemMetrics(SM_CXBORDER);
  caret.Height = height > 0 ? height : GetSystemMetrics(SM_CYBORDER);
  gCaret = caret;
  return TRUE;
}

BOOL DestroyCaret() {
  if (!gCaret.Window) return FALSE;
  // Must come before the state is reset, because Invert reads the bitmap and gray flag from
  // gCaret.
  TakeOff();
  StopBlinking();
  gCaret = CaretState{};
  return TRUE;
}

BOOL SetCaretPos(int32_t x, int32_t y) {
  if (!gCaret.Window) return FALSE;
  TakeOff();
  gCaret.Pos = {x, y};
  if (gCaret.HideCount == 0) RestartBlinking();
  return TRUE;
}

void CaretWindowScrolled(HWND window, int32_t dx, int32_t dy, const TRect& area) {
  // The caret follows the scroll only if its top left corner lies in the area: at (10, 40), a dy
  // of -16 takes it to (10, 24).
  if (gCaret.Window != window || !PtInRect(area, gCaret.Pos)) return;
  TakeOff();
  gCaret.Pos = {gCaret.Pos.x + dx, gCaret.Pos.y + dy};
  if (gCaret.HideCount == 0) RestartBlinking();
}

BOOL GetCaretPos(TPoint* point) {
  if (!point) return FALSE;
  *point = gCaret.Pos;
  return TRUE;
}

BOOL ShowCaret(HWND window) {
  if (!Owns(window) || gCaret.HideCount == 0) return FALSE;
  if (--gCaret.HideCount == 0) RestartBlinking();
  return TRUE;
}

BOOL HideCaret(HWND window) {
  if (!Owns(window)) return FALSE;
  // Only the step from 0 to 1 changes the screen; deeper hides just count.
  if (gCaret.HideCount++ == 0) {
    StopBlinking();
    Sync();
  }
  return TRUE;
}

UINT GetCaretBlinkTime() { return PlatformProfile().CaretBlinkTime; }

BOOL SetCaretBlinkTime(UINT milliseconds) {
  if (milliseconds == 0) return FALSE;
  PlatformProfile().CaretBlinkTime = milliseconds;
  if (gBlinkTimer) RestartBlinking();
  return TRUE;
}

const CaretState& CurrentCaret() { return gCaret; }

void CaretWindowDestroyed(HWND window) {
  if (gCaret.Window != window) return;
  // Forgets the caret without restoring pixels, unlike DestroyCaret.
  StopBlinking();
  gCaret = CaretState{};
  gDrawn = DrawnPlace{};
}

void ResetCaret() {
  StopBlinking();
  gCaret = CaretState{};
  gDrawn = DrawnPlace{};
  gPainting = false;
}

void CaretPaintBegins(HWND root) {
  if (gPainting || !gCaret.Window) return;
  WindowRecord* w = FindWindowRecord(gCaret.Window);
  if (!w || RootOf(w)->Handle != root) return;
  gPainting = true;
  Sync();
}

void CaretPaintEnds() {
  if (!gPainting) return;
  gPainting = false;
  Sync();
}
