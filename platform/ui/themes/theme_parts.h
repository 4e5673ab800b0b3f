#pragma once
// The parts this system's visual style draws: push buttons, radio buttons and
// check boxes of the "button" class, the drop-down button of "combobox" and
// the up and down arrows of "spin". Faces are filled top to bottom with a
// light gradient inside a one-pixel border whose corner pixels stay
// undrawn; boxes and arrows are drawn centred in the rectangle given.
#include <optional>

#include "platform/graphics/device_context.h"
#include "platform/rtl/strings.h"

// The colours of a part in a state (0x00BBGGRR).
struct TThemePartColors {
  COLORREF Border;
  COLORREF FillTop;
  COLORREF FillBottom;
  COLORREF Glyph;
};

// The class of the style that serves themeClass ("button", "combobox",
// "spin", any case), "" for one the style does not draw.
String ThemeClassOf(const String& themeClass);
// Whether the class (as ThemeClassOf answers it) has the part, and with
// state 0 or a state of it.
bool ThemePartDefined(const String& themeClass, int32_t part, int32_t state);
std::optional<TThemePartColors> ThemePartColors(const String& themeClass, int32_t part, int32_t state);
// Draws the part into rect; false for a part or state the class lacks.
bool DrawThemePart(HDC dc, const String& themeClass, int32_t part, int32_t state, const TRect& rect);
