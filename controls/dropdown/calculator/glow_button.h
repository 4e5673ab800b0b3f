#pragma once
// The face of a key pad key: a gradient lower half, a plain upper half under
// a translucent shine, a white top line, an inner line, the border and, with
// a glow colour, a glowing outline and a halo fading out around the key.
#include "platform/graphics/canvas.h"

// The colour of the key's inner line.
inline constexpr TColor kKeyInnerLineColor = 0xE7E0C7;

// GlowColor clNone: no glow.
void DrawGlowButton(TCanvas* Canvas, const TRect& Rect, TColor BorderColor, TColor InnerLineColor, TColor Color,
                    TColor ColorTo, TColor GlowColor, TColor ShineColor);
