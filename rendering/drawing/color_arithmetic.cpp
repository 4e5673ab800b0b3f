/*
 * Each function reduces its operation to a lambda on one channel and leaves the limiting to
 * CombineChannels, so a lambda may return values below 0 or above 255. TColor arguments go through
 * ColorToRGB first, while GradientBandColor takes values that are already RGB.
 */
#include "rendering/drawing/color_arithmetic.h"

#include "platform/rtl/math.h"

TColor GradientBandColor(COLORREF from, COLORREF to, int32_t band, int32_t steps) {
  if (steps < 1) steps = 1;
  return CombineChannels(from, to, [band, steps](uint8_t f, uint8_t t) {
    // The signed difference lets a channel fall: 200 to 100 at band 1 of 4 gives 200 - 25 = 175.
    return f + Round(static_cast<long double>(band) * (int32_t(t) - int32_t(f)) / steps);
  });
}

TColor InterpolateColor(TColor color1, TColor color2, int32_t startPos, int32_t endPos, int32_t pos) {
  // Equal positions must leave here, since the span divides below.
  if (color2 == clNone || endPos == startPos) return color1;
  const long double span = static_cast<long double>(endPos) - startPos;
  return CombineChannels(
      COLORREF(ColorToRGB(color1)), COLORREF(ColorToRGB(color2)),
      [span, pos](uint8_t c1, uint8_t c2) { return c1 + Round((int32_t(c2) - int32_t(c1)) / span * pos); });
}

TColor HalveColor(TColor color) {
  const auto rgb = COLORREF(ColorToRGB(color));
  return CombineChannels(rgb, rgb, [](uint8_t c, uint8_t) { return c >> 1; });
}

TColor AdjustColorPercent(TColor color, int32_t percent) {
  const auto rgb = COLORREF(ColorToRGB(color));
  return CombineChannels(rgb, rgb, [percent](uint8_t c, uint8_t) { return Round(c + c * percent / 100.0L); });
}
