/*
 * Splits colours into red, green and blue bytes, from the lowest byte up, changes each one
 * separately and packs them again. Most routines first resolve system colours through ColorToRGB.
 * A gradient stores its start channels and signed differences once, then derives each step from
 * them, either linearly or through SigmoidRatio and CurvedColor.
 */
#include "chart/canvas/color_helpers.h"

#include <cmath>

#include "platform/rtl/math.h"

namespace {

uint32_t Channel(uint32_t rgb, int shift) { return (rgb >> shift) & 0xFF; }

TColor FromChannels(uint32_t red, uint32_t green, uint32_t blue) {
  return static_cast<TColor>(red | green << 8 | blue << 16);
}

}  // namespace

TColor DarkerColor(TColor Color, uint8_t Amount) {
  const auto rgb = static_cast<uint32_t>(ColorToRGB(Color));
  // The comparison comes before the subtraction because unsigned values would wrap: 10 less 20
  // must give 0.
  auto darker = [Amount](uint32_t channel) { return Amount < channel ? channel - Amount : 0u; };
  return FromChannels(darker(Channel(rgb, 0)), darker(Channel(rgb, 8)), darker(Channel(rgb, 16)));
}

TColor BrighterColor(TColor Color, uint8_t Amount) {
  const auto rgb = static_cast<uint32_t>(ColorToRGB(Color));
  auto brighter = [Amount](uint32_t channel) { return channel + Amount >= 256 ? 255u : channel + Amount; };
  return FromChannels(brighter(Channel(rgb, 0)), brighter(Channel(rgb, 8)), brighter(Channel(rgb, 16)));
}

TColor GreyColor(TColor Color) {
  const auto rgb = static_cast<uint32_t>(ColorToRGB(Color));
  const uint32_t average = (Channel(rgb, 0) + Channel(rgb, 8) + Channel(rgb, 16)) / 3;
  return FromChannels(average, average, average);
}

double SigmoidRatio(double A, double B, double C) {
  // The last step, A = C, gives 1 under every balance. With A = 4 and C = 9 the base is 0.5:
  // balance 50 gives 0.5, balance 150 squares it to 0.25.
  return std::exp(std::log((1 + A) / (1 + C)) * (B * 0.01 + 0.5));
}

void ColorToRGBBytes(TColor Color, TRGBTriple& Triple) {
  // The value is taken without ColorToRGB, so a system colour must be resolved by the caller.
  const auto value = static_cast<uint32_t>(Color);
  Triple.rgbtRed = static_cast<uint8_t>(Channel(value, 0));
  Triple.rgbtGreen = static_cast<uint8_t>(Channel(value, 8));
  Triple.rgbtBlue = static_cast<uint8_t>(Channel(value, 16));
}

TGradientSteps::TGradientSteps(TColor StartColor, TColor EndColor, int32_t ABalance) : Balance(ABalance) {
  const auto start = static_cast<uint32_t>(ColorToRGB(StartColor));
  const auto end = static_cast<uint32_t>(ColorToRGB(EndColor));
  R0 = static_cast<int32_t>(Channel(start, 0));
  G0 = static_cast<int32_t>(Channel(start, 8));
  B0 = static_cast<int32_t>(Channel(start, 16));
  dR = static_cast<int32_t>(Channel(end, 0)) - R0;
  dG = static_cast<int32_t>(Channel(end, 8)) - G0;
  dB = static_cast<int32_t>(Channel(end, 16)) - B0;
}

TColor TGradientSteps::GradientStepColor(int32_t i, int32_t n) const {
  // With n = 0 the divisor becomes 1, which avoids a division by zero. Integer division truncates
  // towards zero: from 200 with a difference of -100, step 1 of 3 gives 200 - 33 = 167.
  if (Balance == 50 || n == 0) {
    const int32_t divisor = n == 0 ? 1 : n;
    return FromChannels(static_cast<uint32_t>(R0 + i * dR / divisor), static_cast<uint32_t>(G0 + i * dG / divisor),
                        static_cast<uint32_t>(B0 + i * dB / divisor));
  }
  return CurvedColor(SigmoidRatio(i, Balance, n));
}

TColor TGradientSteps::CurvedColor(double Ratio) const {
  auto channel = [Ratio](int32_t start, int32_t d) {
    // An unchanged channel skips the product, since 0 times an infinite ratio is not a number.
    if (d == 0) return static_cast<uint32_t>(start);
    const double value = start + d * Ratio;
    // The negated test also catches a value that is not a number. Both limits are applied before
    // rounding, so the conversion stays in range.
    if (!(value > 0)) return 0u;
    return value >= 255 ? 255u : static_cast<uint32_t>(Round(value));
  };
  return FromChannels(channel(R0, dR), channel(G0, dG), channel(B0, dB));
}
