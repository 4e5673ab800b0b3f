/*
 * Holds one theme handle for the object's lifetime; without a handle, drawing does nothing and
 * colour queries come back empty.
 */
#include "platform/ui/themes/window_theme.h"

TWindowTheme::TWindowTheme(HWND window, const char16_t* themeClass) {
  if (IsAppThemed()) FTheme = OpenThemeData(window, themeClass);
}

TWindowTheme::~TWindowTheme() {
  if (FTheme) CloseThemeData(FTheme);
}

void TWindowTheme::Draw(HDC dc, int32_t part, int32_t state, const TRect& rect) const {
  if (FTheme) DrawThemeBackground(FTheme, dc, part, state, &rect, nullptr);
}

std::optional<COLORREF> TWindowTheme::Color(int32_t part, int32_t state, int32_t property) const {
  COLORREF color = 0;
  // A failed lookup gives nullopt too, so callers need a fallback colour.
  if (!FTheme || GetThemeColor(FTheme, part, state, property, &color) != S_OK) return std::nullopt;
  return color;
}
