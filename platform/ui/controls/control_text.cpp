/*
 * Draws or measures control captions on a device context and puts its font and background mode
 * back afterwards.
 */
#include "platform/ui/controls/control_text.h"

#include "platform/graphics/colors.h"
#include "platform/graphics/device_context.h"
#include "platform/system/flags.h"
#include "platform/ui/windowing/painting.h"

int32_t DrawControlText(HDC dc, TFont* font, const String& text, TRect& rect, uint32_t format, bool enabled) {
  HGDIOBJ old = SelectObject(dc, font->Handle());
  int32_t oldMode = SetBkMode(dc, TRANSPARENT);
  int32_t height = 0;
  // Measuring draws nothing, so it needs no colours and ignores the enabled state.
  if (format & DT_CALCRECT) {
    height = DrawText(dc, text, &rect, format);
  } else if (enabled) {
    SetTextColor(dc, static_cast<COLORREF>(ColorToRGB(font->Color())));
    height = DrawText(dc, text, &rect, format);
  } else {
    TRect shifted{rect.Left + 1, rect.Top + 1, rect.Right + 1, rect.Bottom + 1};
    SetTextColor(dc, static_cast<COLORREF>(ColorToRGB(clBtnHighlight)));
    // The highlight copy goes first, so that the shadow text covers it where they overlap.
    DrawText(dc, text, &shifted, format);
    SetTextColor(dc, static_cast<COLORREF>(ColorToRGB(clBtnShadow)));
    height = DrawText(dc, text, &rect, format);
  }
  SetBkMode(dc, oldMode);
  SelectObject(dc, old);
  return height;
}

TSize ControlTextExtent(TFont* font, const String& text, bool noPrefix) {
  HDC dc = GetDC(nullptr);
  TRect r{0, 0, 0, 0};
  // An empty text is measured as a space to get the height of a line; its width is set back to 0
  // below.
  DrawControlText(dc, font, text.empty() ? String(u" ") : text, r,
                  DT_CALCRECT | DT_SINGLELINE | FlagIf(noPrefix, DT_NOPREFIX), true);
  ReleaseDC(nullptr, dc);
  if (text.empty()) r.Right = r.Left;
  return {r.Width(), r.Height()};
}
