#pragma once
// Where a drop-down's popup opens: below or above the edit, kept inside the
// work area of the monitor the edit is on.
#include <cstdint>

#include "platform/system/geometry.h"

namespace dropdown {

enum TDropPosition { dpAuto, dpDown, dpUp };

// The popup's top for an edit whose top-left screen corner is anchor. Below
// starts on the edit's last row, above ends on the row over the edit. dpAuto
// opens below when the popup's bottom stays inside the work area, else above
// when that fits; when neither fits it takes the side with more room and is
// pushed back inside the work area as far as its height allows. dpDown and
// dpUp place unconditionally.
int32_t PopupTop(TDropPosition position, TPoint anchor, int32_t editHeight, int32_t popupHeight, const TRect& workArea);

// The popup's left: at the edit's left, moved left to end at the work area's
// right edge when it would run over that edge while starting inside it (only
// for a work area that does not start left of the origin).
int32_t PopupLeft(int32_t editLeft, int32_t popupWidth, const TRect& workArea);

}  // namespace dropdown
