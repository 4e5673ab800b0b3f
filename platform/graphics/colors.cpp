/*
 * Resolves system colours; clNone and clDefault, with high bytes 0x1F and 0x20, pass through.
 */
#include "platform/graphics/colors.h"

TColor ColorToRGB(TColor color) {
  if ((uint32_t(color) & 0xFF000000u) == 0xFF000000u) return TColor(GetSysColor(color & 0xFF));
  return color;
}
