#pragma once
// The default handling of window messages.
#include "platform/ui/win_types.h"

LRESULT DefWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
