#pragma once
// The default handling of window messages.
#include "platform/ui/windowing/win_types.h"

LRESULT DefWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
