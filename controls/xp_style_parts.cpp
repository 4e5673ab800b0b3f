/*
 * Queries and draws visual styles through a TVisualStyleBinding. Both queries bind the library
 * themselves, while DrawXPStylePart only tests Loaded, so the binding must be bound before
 * drawing.
 */
#include "controls/xp_style_parts.h"

#include "rendering/styles/visual_style_binding.h"

bool XPStyleFunctionsBound() {
  TVisualStyleBinding& styles = DazXPVS();
  styles.Bind();
  return styles.Loaded();
}

bool XPStyleActive(TVisualStyleBinding& Styles) {
  Styles.Bind();
  return Styles.Loaded() && Styles.IsThemeActive && Styles.IsThemeActive();
}

void DrawXPStylePart(HWND window, HDC dc, const char16_t* themeClass, int32_t part, int32_t state, const TRect& rect,
                     TVisualStyleBinding& Styles) {
  if (!Styles.Loaded()) return;
  HTHEME theme = Styles.OpenThemeData(window, themeClass);
  // Without a theme handle there is nothing to draw or close.
  if (!theme) return;
  Styles.DrawThemeBackground(theme, dc, part, state, &rect, nullptr);
  Styles.CloseThemeData(theme);
}
