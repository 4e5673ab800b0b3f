#pragma once
// The colours that series take one after the other when they get no colour of
// their own: 20 default colours, which a program may replace.
#include <cstdint>
#include <span>
#include <vector>

#include "platform/graphics/colors.h"

// The palette in use; filled with the default colours at start-up.
std::vector<TColor>& ChartDefaultPalette();
// Entry Index of the palette, counting round (Index mod the palette's length);
// a negative index counts round the same way. clNone while the palette is empty.
TColor DefaultPaletteColor(int32_t Index);
// Takes a copy of Colors as the palette; one colour (or none) brings the 20
// default colours back.
void SetChartDefaultPalette(std::span<const TColor> Colors);
void ResetChartDefaultPalette();
