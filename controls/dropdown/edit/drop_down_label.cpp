#include "controls/dropdown/edit/drop_down_label.h"

namespace dropdown {

TPoint LabelOrigin(TLabelPosition position, const TRect& bounds, int32_t captionWidth, TSize labelSize,
                   int32_t margin) {
  switch (position) {
    case lpTopRight: return {bounds.Right - labelSize.cx, bounds.Top - labelSize.cy - margin};
    case lpBottomRight: return {bounds.Right - labelSize.cx, bounds.Bottom + margin};
    default:
      // The first thirteen positions are the combo box's, in the same order.
      return combo::LabelOrigin(static_cast<combo::TLabelPosition>(position), bounds, captionWidth, labelSize, margin);
  }
}

}  // namespace dropdown
