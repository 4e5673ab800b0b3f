#include "controls/xp_style_parts.h"

#include "rendering/styles/visual_style_binding.h"

bool XPStyleFunctionsBound() {
  TVisualStyleBinding& styles = DazXPVS();
  styles.Bind();
  return styles.Loaded();
}

bool XPStyleActive() {
  TVisualStyleBinding& styles = DazXPVS();
  styles.Bind();
  return styles.Loaded() && styles.IsThemeActive && styles.IsThemeActive();
}

void DrawXPStylePart(HWND window, HDC dc, const char16_t* themeClass, int32_t part, int32_t state, const TRect& rect) {
  TVisualStyleBinding& styles = DazXPVS();
  HTHEME theme = styles.OpenThemeData(window, themeClass);
  if (!theme) return;
  styles.DrawThemeBackground(theme, dc, part, state, &rect, nullptr);
  styles.CloseThemeData(theme);
}
