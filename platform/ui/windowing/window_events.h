#pragma once
// What the window manager tells the other parts of the windowing layer about
// windows being shown, hidden, moved and destroyed. Internal.
#include <cairo.h>

#include "platform/ui/windowing/window_record.h"

// Input: focus, activation, capture and hover leave a window going away.
void InputWindowHidden(WindowRecord& w);
// A disabled window loses the capture and the focus, but stays active.
void InputWindowDisabled(WindowRecord& w);
void InputWindowDestroyed(HWND window);
// The caret of a destroyed window goes; ResetCaret forgets it (tests).
void CaretWindowDestroyed(HWND window);
void ResetCaret();
// The caret leaves the surface of a top-level window while something paints
// into it, and comes back when the last window DC is released.
void CaretPaintBegins(HWND root);
void CaretPaintEnds();
// A caret whose position lies in the scrolled area of its window moves with the pixels.
void CaretWindowScrolled(HWND window, int32_t dx, int32_t dy, const TRect& area);
// Activation of a top-level window being shown without SWP_NOACTIVATE.
void ActivateShownWindow(HWND window);
// Makes a top-level window (or none) the active one; how is WA_ACTIVE or WA_CLICKACTIVE.
void ActivateTopLevel(HWND window, WORD how);
// The drop target registered for a destroyed window is released.
void DropTargetWindowDestroyed(HWND window);
// Timers of a destroyed window stop.
void ForgetWindowTimers(HWND window);
// Painting: a top-level window's surface follows its size; a destroyed one goes.
void SurfaceWindowChanged(WindowRecord& w);
void SurfaceWindowDestroyed(HWND window);
// The surface of a window's top-level window, the window's client origin in
// it and the visible part of its client area (client coordinates); nullptr
// when there is no surface.
cairo_surface_t* ClientSurfaceArea(const WindowRecord& w, TPoint& offset, SpanRegion& visible);
// The area a window covered in its parent's client area needs repainting.
void InvalidateUncovered(WindowRecord& w, const TRect& oldRect);
// The whole window needs repainting (frame, background, children).
void InvalidateWhole(WindowRecord& w);
