#pragma once
// Colour conversions between red, green, blue (0..255) and hue, luminance,
// saturation (0..240), in single precision with halves rounded to even.
#include <cstdint>

struct THLS {
  int32_t H = 0;
  int32_t L = 0;
  int32_t S = 0;
};

struct TRGBBytes {
  uint8_t R = 0;
  uint8_t G = 0;
  uint8_t B = 0;
  bool operator==(const TRGBBytes&) const = default;
};

THLS RGBToHLS(TRGBBytes Colour);
// Components beyond 240 are taken as they are; channels are kept to 0..255.
TRGBBytes HLSToRGB(const THLS& Colour);
