#pragma once
// Stepped colour gradients made of solid bands, the mirrored (two-half)
// gradient rectangle of cell backgrounds, and a plain colour fill. The
// routines draw with the canvas's pen and brush and leave them in the colour
// they last took.
#include <cstdint>

#include "platform/graphics/canvas.h"

// Fills rect with steps + 1 bands from colorFrom to colorTo, left to right
// when horizontal, else top to bottom. steps is limited to the rectangle's
// length minus one (at least 1); band i starts Trunc(i * length / steps)
// after the edge and is Trunc(length / steps + 1) long, so neighbours
// overlap by a pixel. A rectangle without height draws nothing; upside-down
// rectangles are turned over. When either colour is clNone the rectangle is
// one Rectangle in colorFrom (in colorTo when only colorFrom is clNone).
void FillSteppedGradient(TCanvas* canvas, TColor colorFrom, TColor colorTo, int32_t steps, TRect rect, bool horizontal);

// A cell background: when fill is set and color is a colour, either two
// halves (upper and lower when vertical, else left and right), color to
// colorTo and mirrorColor to mirrorColorTo, 128 bands each; or, without a
// mirror colour, one gradient color to colorTo in 128 bands (horizontal
// unless vertical), a solid fill one pixel taller when colorTo is clNone.
// Then, when borderColor is a colour, its left and right lines
// (sideLinesOnly) or a frame round it.
void FillMirroredGradientRect(TCanvas* canvas, const TRect& rect, TColor color, TColor colorTo, TColor mirrorColor,
                              TColor mirrorColorTo, bool vertical, TColor borderColor, bool sideLinesOnly, bool fill);

// Fills rect with the brush in color.
void FillRectColor(TCanvas* canvas, const TRect& rect, TColor color);
