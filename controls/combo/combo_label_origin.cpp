/*
 * Works out the top left corner of a combo box's label in the coordinates of bounds. The candidate
 * columns and rows are computed first, and the switch then pairs one of each for the position.
 */
#include "controls/combo/combo_types.h"

namespace combo {

TPoint LabelOrigin(TLabelPosition position, const TRect& bounds, int32_t captionWidth, TSize labelSize,
                   int32_t margin) {
  const int32_t L = bounds.Left, T = bounds.Top, W = bounds.Width(), H = bounds.Height();
  const int32_t lw = labelSize.cx, lh = labelSize.cy;
  // Half the spare space goes before the label: T = 10, H = 21 and lh = 13 give 14. A label larger
  // than the box starts outside it.
  const int32_t centredTop = T + (H - lh) / 2, centredLeft = L + (W - lw) / 2;
  const int32_t leftOfCaption = L - captionWidth - margin, above = T - lh - margin, below = T + H + margin;
  const int32_t bottomAligned = T + H - lh, right = L + W + margin;
  switch (position) {
    case lpLeftTop: return {leftOfCaption, T};
    case lpLeftCenter: return {leftOfCaption, centredTop};
    case lpLeftBottom: return {leftOfCaption, bottomAligned};
    case lpTopLeft: return {L, above};
    case lpBottomLeft: return {L, below};
    case lpLeftTopLeft: return {L - margin, T};
    case lpLeftCenterLeft: return {L - margin, centredTop};
    case lpLeftBottomLeft: return {L - margin, bottomAligned};
    case lpTopCenter: return {centredLeft, above};
    case lpBottomCenter: return {centredLeft, below};
    case lpRightTop: return {right, T};
    case lpRightCenter: return {right, centredTop};
    case lpRighBottom: return {right, bottomAligned};
  }
  // A position outside the listed values puts the label on the box's own corner.
  return {L, T};
}

}  // namespace combo
