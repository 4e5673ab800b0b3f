#pragma once
// The visual-style theme a control draws itself through while it paints:
// opened for the control's window and one class, closed again when the
// object goes. It is empty (and the control draws its classic look) while
// visual styles are off, while the application leaves its controls
// unthemed (STAP_ALLOW_CONTROLS) and when the window's theming is off.
#include <optional>

#include "platform/ui/themes/visual_styles.h"

class TWindowTheme {
 public:
  TWindowTheme(HWND window, const char16_t* themeClass);
  ~TWindowTheme();
  TWindowTheme(const TWindowTheme&) = delete;
  TWindowTheme& operator=(const TWindowTheme&) = delete;

  explicit operator bool() const { return FTheme != nullptr; }
  // Draws the part in the state into rect (nothing when empty).
  void Draw(HDC dc, int32_t part, int32_t state, const TRect& rect) const;
  // The part's colour property (TMT_TEXTCOLOR, ...), nullopt when empty.
  std::optional<COLORREF> Color(int32_t part, int32_t state, int32_t property) const;

 private:
  HTHEME FTheme = nullptr;
};
