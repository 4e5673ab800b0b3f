#pragma once
// The banded two-colour gradient of the drop-down editors and the grid, and a
// gradient rectangle with a border.
#include <cstdint>

#include "platform/graphics/canvas.h"

// Paints rect in steps bands (0 counts as 1) from fromColor to toColor, left
// to right when horizontal, else top to bottom. The last column (or row) of
// rect is left out; each band is one rectangle in its own colour, one pixel
// wider than its rounded size so that neighbours overlap and leave no gap.
// Band i has the colour fromColor + Round(i * (toColor - fromColor) / steps)
// per channel and starts Round(i * size) after the edge. Only the canvas's pen
// and brush colour change (to the last band's). Gradients up to 4096 pixels
// each way are painted once per colours, count, length and direction and
// then copied (the same pixels), where the canvas copies as it paints.
void DrawBandedGradient(TCanvas* canvas, TColor fromColor, TColor toColor, int32_t steps, const TRect& rect,
                        bool horizontal);

// Fills rect with an 80-band gradient from color to colorTo (top to bottom when
// vertical), solid with color when colorTo is clNone, not at all when both are
// clNone; then outlines it borderWidth wide in borderColor unless that is
// clNone or borderWidth is not positive. Nothing without a canvas.
void DrawGradientRect(TCanvas* canvas, const TRect& rect, TColor color, TColor colorTo, TColor borderColor,
                      int32_t borderWidth, bool vertical);
