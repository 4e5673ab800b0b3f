#include "controls/dropdown/appearance/color_mixing.h"

#include <algorithm>

#include "platform/rtl/math.h"
#include "rendering/drawing/color_arithmetic.h"

namespace {

TColor FromChannels(int64_t red, int64_t green, int64_t blue) {
  return TColor(RGB(uint8_t(red), uint8_t(green), uint8_t(blue)));
}

int64_t Shade(uint8_t channel, int32_t percent) {
  if (channel == 0) return std::max(0, percent);
  return Round(std::min<int64_t>(100, int64_t(percent) + 100) / 100.0L * channel);
}

}  // namespace

TColor BlendColor(TColor color1, TColor color2, int32_t percent) {
  if (percent >= 100) return color1;
  if (percent <= 0) return color2;
  const COLORREF c1 = COLORREF(ColorToRGB(color1)), c2 = COLORREF(ColorToRGB(color2));
  // The share is taken as one division of whole numbers: a decimal share such
  // as 0.07 is not exact, and its products missed the halves that go to the
  // even neighbour.
  return CombineChannels(c1, c2, [percent](uint8_t a, uint8_t b) {
    return Round(static_cast<long double>(percent * a + (100 - percent) * b) / 100);
  });
}

TColor ShadeColor(TColor color, int32_t redPercent, int32_t greenPercent, int32_t bluePercent) {
  const COLORREF c = COLORREF(ColorToRGB(color));
  return FromChannels(Shade(GetRValue(c), redPercent), Shade(GetGValue(c), greenPercent),
                      Shade(GetBValue(c), bluePercent));
}
