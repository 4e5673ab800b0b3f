#pragma once
// Colour arithmetic of the chart: shading of 3D faces, shadows and borders,
// the balance curve and step colours of gradients.
#include <cstdint>

#include "platform/graphics/colors.h"

// Each channel less Amount (0 where it would not stay above 0).
TColor DarkerColor(TColor Color, uint8_t Amount);
// Each channel plus Amount, at most 255.
TColor BrighterColor(TColor Color, uint8_t Amount);
// The colour as a grey of its average channel, as a monochrome canvas
// paints it.
TColor GreyColor(TColor Color);
// ((1 + A) / (1 + C)) to the power B / 100 + 0.5: where step A of C lies
// under the balance B (per cent).
double SigmoidRatio(double A, double B, double C);

struct TRGBTriple {
  uint8_t rgbtBlue = 0;
  uint8_t rgbtGreen = 0;
  uint8_t rgbtRed = 0;
};
// The colour's low three bytes as blue, green, red.
void ColorToRGBBytes(TColor Color, TRGBTriple& Triple);

// A gradient from a start colour by signed channel differences.
struct TGradientSteps {
  TGradientSteps(TColor StartColor, TColor EndColor, int32_t ABalance);
  // The colour of step i of n: exact linear steps at balance 50, the balance
  // curve otherwise.
  TColor GradientStepColor(int32_t i, int32_t n) const;
  // Each channel start + Round(difference x Ratio), kept to 0..255: a
  // balance outside 0..100 (a damaged form stream) curves the steps past the
  // end colour, which stops at the channel's limit instead of running over
  // into the next channel or out of the range a step can be rounded in.
  TColor CurvedColor(double Ratio) const;

  int32_t R0, G0, B0;
  int32_t dR, dG, dB;
  int32_t Balance;
};
