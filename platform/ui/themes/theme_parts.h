#pragma once
// The parts this system's visual style draws, class by class:
//   "button"   push buttons, radio buttons, check boxes;
//   "combobox" the drop-down button;   "spin" the four arrow buttons;
//   "trackbar" channels, thumbs (square and pointed) and tick marks;
//   "progress" the bar and its chunks;  "status" panes and the size grip;
//   "treeview" the expand/collapse glyphs;  "tooltip" standard and balloon
//   tips;  "header" header items.
// Faces are filled with a light gradient inside a one-pixel border whose
// corner pixels stay undrawn; boxes, glyphs and arrows are drawn centred in
// the rectangle given.
#include <optional>

#include "platform/graphics/device_context.h"
#include "platform/rtl/strings.h"

// The colours of a part in a state (0x00BBGGRR). Glyph is the colour of
// marks, arrows and text on the part.
struct TThemePartColors {
  COLORREF Border;
  COLORREF FillTop;
  COLORREF FillBottom;
  COLORREF Glyph;
};

// The class of the style that serves themeClass (any case), "" for one the
// style does not draw.
String ThemeClassOf(const String& themeClass);
// Whether the class (as ThemeClassOf answers it) has the part, and with
// state 0 or a state of it.
bool ThemePartDefined(const String& themeClass, int32_t part, int32_t state);
std::optional<TThemePartColors> ThemePartColors(const String& themeClass, int32_t part, int32_t state);
// The size the part is drawn at whatever the rectangle (check boxes, glyphs,
// the size grip); nullopt for a part that fills the rectangle it is given.
std::optional<TSize> ThemePartNaturalSize(const String& themeClass, int32_t part);
// Whether the part leaves pixels of its rectangle undrawn (the corners of
// faces, the surroundings of boxes, glyphs and arrows' faces, the spaces of
// panes and grips); false for parts the class lacks.
bool ThemePartPartlyTransparent(const String& themeClass, int32_t part);
// Draws the part into rect; false for a part or state the class lacks.
bool DrawThemePart(HDC dc, const String& themeClass, int32_t part, int32_t state, const TRect& rect);
