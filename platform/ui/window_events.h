#pragma once
// What the window manager tells the other parts of the windowing layer about
// windows being shown, hidden, moved and destroyed. Internal.
#include "platform/ui/window_record.h"

// Input: focus, activation, capture and hover leave a window going away.
void InputWindowHidden(WindowRecord& w);
void InputWindowDestroyed(HWND window);
// Activation of a top-level window being shown without SWP_NOACTIVATE.
void ActivateShownWindow(HWND window);
// Makes a top-level window (or none) the active one; how is WA_ACTIVE or WA_CLICKACTIVE.
void ActivateTopLevel(HWND window, WORD how);
// Timers of a destroyed window stop.
void ForgetWindowTimers(HWND window);
// Painting: a top-level window's surface follows its size; a destroyed one goes.
void SurfaceWindowChanged(WindowRecord& w);
void SurfaceWindowDestroyed(HWND window);
// The area a window covered in its parent's client area needs repainting.
void InvalidateUncovered(WindowRecord& w, const TRect& oldRect);
// The whole window needs repainting (frame, background, children).
void InvalidateWhole(WindowRecord& w);
