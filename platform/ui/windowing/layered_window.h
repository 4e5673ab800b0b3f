#pragma once
// Layered windows given their whole content at once: UpdateLayeredWindow
// copies a DC's pixels into the window (keeping their alpha with
// AC_SRC_ALPHA), optionally moving and sizing it, and sets the colour key and
// constant alpha the composition applies. The attributes stay queryable with
// GetLayeredWindowAttributes; PerPixelAlpha tells whether the window's own
// pixels carry alpha.
#include "platform/graphics/gdi_blits.h"
#include "platform/ui/windowing/window.h"

enum : DWORD { ULW_COLORKEY = 0x1, ULW_ALPHA = 0x2, ULW_OPAQUE = 0x4 };

BOOL UpdateLayeredWindow(HWND window, HDC screenDC, const TPoint* position, const TSize* size, HDC source,
                         const TPoint* sourcePosition, COLORREF key, const BLENDFUNCTION* blend, DWORD flags);
bool LayeredWindowHasPerPixelAlpha(HWND window);
// The colour a screen point shows: the visible top-level windows composed
// bottom to top over the desktop colour, each inside its region, with its
// colour key, constant alpha and own alpha applied.
COLORREF ComposedScreenPixel(TPoint screen);
