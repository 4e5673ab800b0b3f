#pragma once
// The default handling of window messages.
#include "platform/ui/windowing/win_types.h"
#include "platform/ui/windowing/window_styles.h"
#include "platform/ui/windowing/window_messages.h"

LRESULT DefWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Set in the WINDOWPOS of WM_WINDOWPOSCHANGED when the client area kept its
// size. A new frame alone (a scroll bar shown or hidden) may resize it.
inline constexpr UINT SWP_NOCLIENTSIZE = 0x0800;

// A new frame that kept the window's size but changed its client area: a
// scroll bar shown or hidden.
inline bool FrameChangeResizedClient(const WINDOWPOS* pos) {
  return pos && (pos->flags & SWP_NOSIZE) && (pos->flags & SWP_FRAMECHANGED) && !(pos->flags & SWP_NOCLIENTSIZE);
}
