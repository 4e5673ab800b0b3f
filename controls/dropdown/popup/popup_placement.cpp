/*
 * Plain arithmetic on screen coordinates: the popup's top and left are worked out independently,
 * with no state kept between calls.
 */
#include "controls/dropdown/popup/popup_placement.h"

#include <algorithm>

namespace dropdown {

int32_t PopupTop(TDropPosition position, TPoint anchor, int32_t editHeight, int32_t popupHeight,
                 const TRect& workArea) {
  const int32_t below = anchor.y + editHeight - 1, above = anchor.y - popupHeight;
  switch (position) {
    case dpDown: return below;
    case dpUp: return above;
    case dpAuto: break;
  }
  if (below + popupHeight <= workArea.Bottom) return below;
  if (above >= workArea.Top) return above;
  // Anchor 500, edit height 21, popup 600, area 0 to 1040: below is 520 and above is -100, so
  // neither fits; 520 rows beat 500 and the top becomes 440.
  const bool moreRoomBelow = workArea.Bottom - below >= anchor.y - workArea.Top;
  const int32_t top = moreRoomBelow ? workArea.Bottom - popupHeight : workArea.Top;
  // Taller than the work area: its top edge stays visible.
  return std::max(top, workArea.Top);
}

int32_t PopupLeft(int32_t editLeft, int32_t popupWidth, const TRect& workArea) {
  if (workArea.Left >= 0 && editLeft + popupWidth > workArea.Right && editLeft < workArea.Right)
    return workArea.Right - popupWidth;
  return editLeft;
}

}  // namespace dropdown
