#pragma once
// Visual-styles drawing of the cell editors and the drop-downs through a
// binding of the visual-style library: the drawing layer's by default; the
// drop-down controls pass their own (DropDownXPVS).
#include "platform/graphics/device_context.h"
#include "platform/rtl/strings.h"
#include "platform/ui/windowing/win_types.h"
#include "rendering/styles/visual_style_binding.h"

// The library is bound (the theme functions are there).
bool XPStyleFunctionsBound();
// The library is bound and reports an active visual style.
bool XPStyleActive(TVisualStyleBinding& Styles = DazXPVS());
// Draws one part of a theme class for the window over rect; nothing while
// the binding is not loaded.
void DrawXPStylePart(HWND window, HDC dc, const char16_t* themeClass, int32_t part, int32_t state, const TRect& rect,
                     TVisualStyleBinding& Styles = DazXPVS());
