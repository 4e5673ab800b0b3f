#pragma once
// Visual-styles drawing of the cell editors through the drawing layer's
// binding of the visual-style library.
#include "platform/graphics/device_context.h"
#include "platform/rtl/strings.h"
#include "platform/ui/windowing/win_types.h"

// The library is bound (the theme functions are there).
bool XPStyleFunctionsBound();
// The library is bound and reports an active visual style.
bool XPStyleActive();
// Draws one part of a theme class for the window over rect.
void DrawXPStylePart(HWND window, HDC dc, const char16_t* themeClass, int32_t part, int32_t state, const TRect& rect);
