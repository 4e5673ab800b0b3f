#pragma once
// The layered-window functions, looked up by name in the already loaded
// user interface library on each call, so that a system without them is
// served without failing to start.
#include "platform/ui/windowing/layered_window.h"

// UpdateLayeredWindow with its arguments unchanged; False when the system
// lacks the library or the function (nothing happened).
bool InvokeLayeredUpdate(HWND window, HDC screenDC, const TPoint* position, const TSize* size, HDC source,
                         const TPoint* sourcePosition, COLORREF key, const BLENDFUNCTION* blend, DWORD flags);
// SetLayeredWindowAttributes with its arguments unchanged; False as above.
bool InvokeLayeredAttributes(HWND window, COLORREF key, uint8_t alpha, DWORD flags);
