#pragma once
// Two small value displays of grid cells: a balance bar growing left or
// right from the middle, and a percentage dial (a filled pie sector).
#include <cstdint>

#include "platform/graphics/canvas.h"

// value between -maxValue and +maxValue in rect less 2 pixels on every side:
// a bar from the middle, left in negativeColor or right in positiveColor,
// its length value / maxValue of the half width. The value is limited to
// that range (to 0 when maxValue is not positive, which draws no bar); with
// showValue the limited value is written centred on one line (the right way
// round on a canvas that mirrors x).
void DrawBalanceBar(TCanvas* canvas, TRect rect, int32_t value, int32_t maxValue, bool showValue, TColor negativeColor,
                    TColor positiveColor);

// A grey ellipse in rect with a radius to the top and one at percent of a
// full turn clockwise from it; the sector between them is flood-filled in
// color (nothing at 0 percent). The fill starts 2 pixels right of the centre
// line, 2 pixels below the top (above it when printing).
void DrawPercentDial(TCanvas* canvas, const TRect& rect, TColor color, int32_t percent, bool printing);
