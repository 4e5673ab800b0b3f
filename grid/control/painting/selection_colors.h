#pragma once
// The colour mixing of selected cells: the selection colour laid over the
// colour the cell would have had.
#include <cstdint>

#include "platform/graphics/colors.h"

// Percent of Color1 and the rest of Color2, each channel rounded (halves to
// even). Percent >= 100 gives Color1; Percent < 1 or Color1 clNone gives
// Color2; Color2 clNone gives Color1.
TColor BlendColors(TColor Color1, TColor Color2, int32_t Percent);

// The selection colour over Under: blended by Factor when Mixer is set,
// else the selection colour itself.
TColor MixSelectionColor(TColor Selection, TColor Under, bool Mixer, int32_t Factor);
