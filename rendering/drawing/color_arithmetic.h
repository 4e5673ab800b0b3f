#pragma once
// Colour arithmetic of the drawing routines on TColor values (red in the low
// byte). System colours are turned into their current RGB first; every
// result is a plain RGB colour whose channels stay within 0..255.
#include <algorithm>
#include <cstdint>

#include "platform/graphics/colors.h"

// The colour made of op(channel of a, channel of b) for red, green and blue
// of two RGB values; each result is kept to 0..255.
template <typename Op>
TColor CombineChannels(COLORREF a, COLORREF b, Op op) {
  const auto channel = [](int64_t value) { return uint8_t(std::clamp<int64_t>(value, 0, 255)); };
  return TColor(RGB(channel(op(GetRValue(a), GetRValue(b))), channel(op(GetGValue(a), GetGValue(b))),
                    channel(op(GetBValue(a), GetBValue(b)))));
}

// The colour of band `band` of a gradient in `steps` steps from `from` to
// `to`: each channel from + Round(band * (to - from) / steps). One step is
// taken when steps is not positive.
TColor GradientBandColor(COLORREF from, COLORREF to, int32_t band, int32_t steps);

// color1 moved towards color2 by pos out of endPos - startPos: each channel
// c1 + Round((c2 - c1) / (endPos - startPos) * pos). color1 unchanged when
// color2 is clNone or the two positions are equal (a span without length).
TColor InterpolateColor(TColor color1, TColor color2, int32_t startPos, int32_t endPos, int32_t pos);

// Each channel halved (shifted right by one).
TColor HalveColor(TColor color);

// Each channel c becomes Round(c + c * percent / 100), kept to 0..255, so a
// negative percentage darkens and a positive one lightens without wrapping.
TColor AdjustColorPercent(TColor color, int32_t percent);
