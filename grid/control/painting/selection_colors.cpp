/*
 * Settles clNone and the percentages outside 1 to 99 first, so that BlendColor is only called with
 * two real colours to mix.
 */
#include "grid/control/painting/selection_colors.h"

#include "controls/dropdown/appearance/color_mixing.h"

TColor BlendColors(TColor Color1, TColor Color2, int32_t Percent) {
  if (Percent >= 100) return Color1;
  if (Percent < 1 || Color1 == clNone) return Color2;
  if (Color2 == clNone) return Color1;
  return BlendColor(Color1, Color2, Percent);
}

TColor MixSelectionColor(TColor Selection, TColor Under, bool Mixer, int32_t Factor) {
  return Mixer ? BlendColors(Selection, Under, Factor) : Selection;
}
