#pragma once
// The label positions of the styled combo box, in their own name scope: other
// controls have label positions of the same names with other value lists.
#include "platform/system/geometry.h"

namespace combo {

enum TLabelPosition {
  lpLeftTop,
  lpLeftCenter,
  lpLeftBottom,
  lpTopLeft,
  lpBottomLeft,
  lpLeftTopLeft,
  lpLeftCenterLeft,
  lpLeftBottomLeft,
  lpTopCenter,
  lpBottomCenter,
  lpRightTop,
  lpRightCenter,
  lpRighBottom
};

// Where a label of size labelSize goes beside a control with the given
// bounds: captionWidth is the caption's measured width (it places the labels
// left of the control), margin the gap between label and control.
TPoint LabelOrigin(TLabelPosition position, const TRect& bounds, int32_t captionWidth, TSize labelSize, int32_t margin);

}  // namespace combo
