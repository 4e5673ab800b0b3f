#pragma once
// What minimizing does beside setting WS_MINIMIZE. A minimized top-level
// window leaves the screen (the window system keeps it among its icons): no
// point finds it and the screen shows what lies below. A minimized child
// window (an MDI child) becomes an icon, a bare caption at the bottom of its
// parent's client area in the first slot from the left that no other
// minimized sibling takes, and goes below its siblings. Activation and the
// keyboard focus pass from a minimized window to the next window in Z order
// that is shown, enabled and not minimized; a restored window is activated
// again (a child is brought to the top).
#include "platform/ui/windowing/win_types.h"

// The size of a minimized child window.
TSize MinimizedChildSize();
// Where a child window goes when minimized, in its parent's client coordinates.
TRect MinimizedChildPlace(HWND window);
// After the window was minimized.
void PassOnFromMinimized(HWND window);
// After the window was restored or maximized from being minimized.
void TakeBackFromMinimized(HWND window);
