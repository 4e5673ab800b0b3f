#include "controls/datepicker/time_part_layout.h"

TRect TimePartBounds(const TTimePartSurroundings& on, int32_t textWidth, TSize picker) {
  // Room for the text and the time part's own up-down button.
  const int32_t a = textWidth + 31;
  // The pickers take no bevel, so no bevel allowance narrows the time part.
  const int32_t W = picker.cx, H = picker.cy;
  if (!on.Vista) return Bounds(W - a - 21, -2, a, H);
  if (!on.ComCtl6 || !on.ThemeFunctions) return Bounds(W - a - 23, -2, a, H);
  if (!on.StyleActive) return Bounds(W - a - 21, 2, a, H - 4);
  return Bounds(W - a - (on.Metro ? 21 : 34), 1, a, H - 2);
}
