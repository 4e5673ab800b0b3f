#pragma once
// Where the label attached to a drop-down edit goes: the combo box's
// thirteen positions and two more below and above the edit's right end.
#include "controls/combo/combo_types.h"

namespace dropdown {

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
  lpRighBottom,
  lpTopRight,
  lpBottomRight
};

// The label's top-left corner for an edit with the given bounds: captionWidth
// is the caption's measured width (it places the labels left of the edit),
// margin the gap between label and edit.
TPoint LabelOrigin(TLabelPosition position, const TRect& bounds, int32_t captionWidth, TSize labelSize, int32_t margin);

}  // namespace dropdown
