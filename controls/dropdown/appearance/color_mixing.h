#pragma once
// Colour mixing of the drop-down editors. Colours are TColor values (red in
// the low byte); system colours are turned into their current RGB first.
#include <cstdint>

#include "platform/graphics/colors.h"

// percent of color1 and the rest of color2, each channel rounded (halves to
// even). percent >= 100 gives color1 and percent <= 0 color2, both unconverted.
TColor BlendColor(TColor color1, TColor color2, int32_t percent);

// Each channel c with its percentage d: a non-zero c becomes
// Round(min(100, 100 + d) / 100 * c), so a negative d darkens and a positive
// one changes nothing; an empty channel becomes max(0, d). Only the low byte of
// each result is kept.
TColor ShadeColor(TColor color, int32_t redPercent, int32_t greenPercent, int32_t bluePercent);
