#pragma once
// Invalidation and painting. Every top-level window has an ARGB surface; child
// windows paint into their top-level window's surface at their place. Update
// regions are kept per window in client coordinates; WM_PAINT comes from the
// message loop when nothing else waits.
#include <cairo.h>

#include "platform/graphics/device_context.h"
#include "platform/ui/windowing/win_types.h"

struct PAINTSTRUCT {
  HDC hdc = nullptr;
  BOOL fErase = FALSE;
  TRect rcPaint;
};

BOOL InvalidateRect(HWND window, const TRect* rect, BOOL erase);
BOOL InvalidateRgn(HWND window, HRGN region, BOOL erase);
BOOL ValidateRect(HWND window, const TRect* rect);
BOOL ValidateRgn(HWND window, HRGN region);
BOOL RedrawWindow(HWND window, const TRect* rect, HRGN region, UINT flags);
// Bounding box of the update region; FALSE when there is nothing to paint.
BOOL GetUpdateRect(HWND window, TRect* rect, BOOL erase);
int32_t GetUpdateRgn(HWND window, HRGN region, BOOL erase);
// Sends WM_PAINT now when the window has something to repaint.
BOOL UpdateWindow(HWND window);

HDC BeginPaint(HWND window, PAINTSTRUCT* paint);
BOOL EndPaint(HWND window, const PAINTSTRUCT* paint);
// A DC over the client area (the whole window for GetWindowDC), clipped to
// what of it is visible; GetDC(nullptr) draws on a scratch screen surface.
HDC GetDC(HWND window);
HDC GetWindowDC(HWND window);
HDC GetDCEx(HWND window, HRGN clip, DWORD flags);
int32_t ReleaseDC(HWND window, HDC dc);
HWND WindowFromDC(HDC dc);

enum : UINT { SW_SCROLLCHILDREN = 0x0001, SW_INVALIDATE = 0x0002, SW_ERASE = 0x0004 };
// Moves the pixels of the client area (or scrollRect) by dx, dy and
// invalidates what is uncovered; ScrollWindow moves the children too when
// it scrolls the whole client area. The window's caret moves along when its
// position lies in the scrolled area.
int32_t ScrollWindowEx(HWND window, int32_t dx, int32_t dy, const TRect* scrollRect, const TRect* clipRect,
                       HRGN update, TRect* updateRect, UINT flags);
BOOL ScrollWindow(HWND window, int32_t dx, int32_t dy, const TRect* scrollRect, const TRect* clipRect);

// The surface of a top-level window (window coordinates), or nullptr.
cairo_surface_t* WindowSurface(HWND topLevel);
// The window of the next WM_PAINT (parents before children), or nullptr.
HWND NextWindowToPaint(HWND filter);
