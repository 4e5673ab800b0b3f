/*
 * Measures a font on the screen's device context and derives the height an edit needs from it.
 */
#include "controls/font_height.h"

#include <algorithm>

#include "platform/graphics/fonts.h"
#include "platform/ui/windowing/painting.h"

int32_t FontHeight(HGDIOBJ font) {
  HDC dc = GetDC(nullptr);
  HGDIOBJ old = SelectObject(dc, font);
  TEXTMETRICW metrics{};
  GetTextMetrics(dc, &metrics);
  // The font must not stay selected, or the caller could not delete it.
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  return metrics.tmHeight;
}

int32_t EditTextMinHeight(HGDIOBJ font) {
  const int32_t height = FontHeight(font);
  // Integer division: heights of 20 and 16 give 20 + 16 / 4 = 24.
  return height + std::min(height, FontHeight(GetStockObject(SYSTEM_FONT))) / 4;
}
