#pragma once
// How the visual style describes a part: its class and number, how many
// states it has (numbered from 1), the colours of each state, how it is
// drawn, for parts of a fixed size that size, and whether it covers all of
// its rectangle. Each family of parts
// lists its own.
#include <span>

#include "platform/ui/themes/theme_parts.h"

struct TThemePart {
  const char16_t* ThemeClass;
  int32_t Part;
  int32_t States;
  TThemePartColors (*Colors)(int32_t state);
  void (*Draw)(HDC dc, const TRect& rect, int32_t state, const TThemePartColors& colors);
  TSize NaturalSize;    // {0, 0}: the part fills its rectangle
  bool Opaque = false;  // covers every pixel of its rectangle
};

// The colours of a part that looks the same in every state.
template <const TThemePartColors& Colors>
TThemePartColors FixedColors(int32_t) {
  return Colors;
}

// "button", "combobox" and "spin".
std::span<const TThemePart> ButtonThemeParts();
// "trackbar" and "progress".
std::span<const TThemePart> RangeThemeParts();
// "status", "treeview", "tooltip" and "header".
std::span<const TThemePart> WindowThemeParts();
