#pragma once
// The default handling of window messages.
#include "platform/ui/windowing/win_types.h"

LRESULT DefWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Set in the WINDOWPOS of WM_WINDOWPOSCHANGED when the client area kept its
// size. A new frame alone (a scroll bar shown or hidden) may resize it.
inline constexpr UINT SWP_NOCLIENTSIZE = 0x0800;
