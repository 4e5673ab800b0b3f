#pragma once
// Hidden windows that hand their messages to a method (the class library's
// AllocateHWnd), for components without a control of their own: timers, the
// application.
#include "platform/ui/components/control.h"

HWND AllocateHWnd(TWndMethod method);
void DeallocateHWnd(HWND window);
