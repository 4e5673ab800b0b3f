/*
 * Paints a signed bar and a percentage dial straight onto a canvas. Both functions do nothing
 * without a canvas, and both change its brush and pen without putting the old colours back.
 */
#include "rendering/drawing/value_indicators.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/graphics/draw_text.h"
#include "platform/rtl/math.h"
#include "platform/rtl/number_format.h"
#include "rendering/drawing/unmirrored_canvas.h"

void DrawBalanceBar(TCanvas* canvas, TRect rect, int32_t value, int32_t maxValue, bool showValue, TColor negativeColor,
                    TColor positiveColor) {
  if (!canvas) return;
  InflateRect(rect, -2, -2);
  const int32_t half = (rect.Right - rect.Left) / 2;
  const int32_t limit = std::max(maxValue, 0);
  value = std::clamp(value, -limit, limit);
  const int32_t centre = rect.Left + half;
  if (value != 0) {
    // A limit of 0 has already forced value to 0, so this never divides by zero. In a rect from 0
    // to 104, half is 50 and centre 52; -30 of 100 gives x = -15, a bar from 37 to 52.
    const auto x = int32_t(Round(static_cast<long double>(half) * value / limit));
    const TColor color = value < 0 ? negativeColor : positiveColor;
    canvas->Brush()->SetColor(color);
    canvas->Pen()->SetColor(color);
    if (value < 0)
      canvas->Rectangle(centre + x, rect.Top, centre, rect.Bottom);
    else
      canvas->Rectangle(centre, rect.Top, centre + x, rect.Bottom);
  }
  if (!showValue) return;
  canvas->Brush()->SetStyle(bsClear);
  {
    // The inner block ends the unmirrored scope right after the text is drawn.
    const TUnmirroredCanvas plain(canvas);
    TRect shown = plain.Shown(rect);
    DrawText(canvas->RealizedHandle(), IntToStr(value), &shown, DT_SINGLELINE | DT_CENTER);
  }
  canvas->Brush()->SetStyle(bsSolid);
}

void DrawPercentDial(TCanvas* canvas, const TRect& rect, TColor color, int32_t percent, bool printing) {
  if (!canvas) return;
  // Outline and radii share this colour because the flood fill below stops at it.
  constexpr TColor border = 0x808080;
  canvas->Pen()->SetColor(border);
  canvas->Pen()->SetWidth(1);
  canvas->Ellipse(rect);
  const int32_t cx = (rect.Left + rect.Right) / 2, cy = (rect.Top + rect.Bottom) / 2;
  const int32_t width = rect.Right - rect.Left, height = rect.Bottom - rect.Top;
  canvas->MoveTo(cx, cy);
  canvas->LineTo(cx, rect.Top);
  // 25 percent gives a quarter turn: sine 1 and cosine 0, a radius pointing right.
  const long double angle = percent / 100.0L * 2 * std::numbers::pi_v<long double>;
  canvas->MoveTo(cx, cy);
  canvas->LineTo(cx + int32_t(Round((width + 1) / 2.0L * std::sin(angle))),
                 cy - int32_t(Round((height + 1) / 2.0L * std::cos(angle))));
  // At 0 both radii coincide and enclose no sector to fill.
  if (percent == 0) return;
  canvas->Brush()->SetColor(color);
  canvas->FloodFill(cx + 2, printing ? rect.Top - 2 : rect.Top + 2, border, fsBorder);
}
