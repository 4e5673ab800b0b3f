/*
 * Converts single colours from RGB to HLS and back for the hue, luminance and saturation filter.
 * Both ways round to whole steps, so a round trip need not return the same bytes.
 */
#include "chart/filters/hls.h"

#include <algorithm>

#include "chart/filters/pixel_rounding.h"

namespace {

int32_t RoundInt(float value) { return RoundPixel(value); }

uint8_t Channel(float value) { return static_cast<uint8_t>(std::clamp(RoundInt(value), 0, 255)); }

// A hue brought back into 0..240.
float WrappedHue(float hue) {
  // One turn is enough for hues from -240 to 480, which covers the steps of 80 taken in HLSToRGB.
  if (hue < 0) return hue + 240;
  if (hue > 240) return hue - 240;
  return hue;
}

}  // namespace

THLS RGBToHLS(TRGBBytes Colour) {
  const float r = Colour.R, g = Colour.G, b = Colour.B;
  const float mx = std::max({r, g, b});
  const float mn = std::min({r, g, b});
  const float sum = mx + mn;
  THLS result;
  // L, S and H are results in whole steps: the saturation's formula goes by
  // the rounded luminance, and the hue is brought into 0..240 once rounded.
  result.L = RoundInt((sum * 240 + 255) / 510);
  // A grey has no hue, and the divisions by d below would fail. S stays 0, which HLSToRGB tests
  // for; H gets a fixed value.
  if (mx == mn) {
    result.H = 160;
    return result;
  }
  const float d = mx - mn;
  const float s = result.L <= 120 ? (d * 240 + sum / 2) / sum : (d * 240 + 255 - sum / 2) / (510 - sum);
  result.S = RoundInt(s);
  // The channel distances from the largest, of the two other channels.
  auto distance = [&](float channel) { return ((mx - channel) * 40 + d / 2) / d; };
  float h;
  // On a tie red goes before green, and green before blue. Pure red (255, 0, 0) gives H 0, L 120
  // (120.5 rounded to even) and S 240.
  if (r == mx)
    h = distance(b) - distance(g);
  else if (g == mx)
    h = 80 + distance(r) - distance(b);
  else
    h = 160 + distance(g) - distance(r);
  result.H = RoundInt(h);
  if (result.H < 0) result.H += 240;
  if (result.H > 240) result.H -= 240;
  return result;
}

TRGBBytes HLSToRGB(const THLS& Colour) {
  const float h = static_cast<float>(Colour.H);
  const float l = static_cast<float>(Colour.L);
  const float s = static_cast<float>(Colour.S);
  if (Colour.S == 0) {
    const uint8_t grey = Channel(std::min(255.0f, static_cast<float>(RoundInt(l * 255 / 240))));
    return {grey, grey, grey};
  }
  const float m2 = l <= 120 ? (l * (240 + s) + 120) / 240 : l + s - (l * s + 120) / 240;
  const float m1 = 2 * l - m2;
  // The three channels read one curve at hues 80 apart: it rises to 40, stays at m2 to 120, falls
  // to 160 and then stays at m1. For H 0, L 120, S 240 red reads hue 80 and gets 255; green and
  // blue get 0.
  auto value = [&](float hue) {
    hue = WrappedHue(hue);
    float v;
    if (hue < 40)
      v = static_cast<float>(RoundInt(m1 + ((m2 - m1) * hue + 20) / 40));
    else if (hue < 120)
      v = static_cast<float>(RoundInt(m2));
    else if (hue < 160)
      v = static_cast<float>(RoundInt(m1 + ((m2 - m1) * (160 - hue) + 20) / 40));
    else
      v = static_cast<float>(RoundInt(m1));
    return Channel((v * 255 + 120) / 240);
  };
  return {value(h + 80), value(h), value(h - 80)};
}
