#pragma once
// The modal loop that moves or sizes a window while the user drags its
// caption or a sizing border. It captures the mouse, sends WM_ENTERSIZEMOVE,
// asks WM_GETMINMAXINFO once for the tracking sizes, and for every mouse move
// sends WM_MOVING or WM_SIZING with the proposed window rectangle (screen
// coordinates; the handler may change it) and places the window with
// SetWindowPos (WM_WINDOWPOSCHANGING/CHANGED, WM_MOVE, WM_SIZE). Releasing the
// button or Enter ends the loop, Escape puts the window back where it was;
// WM_EXITSIZEMOVE comes last.
#include "platform/ui/windowing/window_messages.h"

// The WM_SIZING edge (WMSZ_) of a sizing hit-test code, 0 for any other code.
WPARAM SizingEdgeOfHit(LRESULT hit);
// edge: a WMSZ_ value, or 0 to move; start: the screen point the drag begins at.
void RunSizeMoveLoop(HWND window, WPARAM edge, TPoint start);
// The same loop driven by the keyboard (the system menu's Move and Size):
// the cursor goes to the middle of the caption (moving) or of the window
// (sizing) with the four-arrow cursor, and each arrow key moves it, and with
// it the window, by 8 pixels. When sizing, an arrow towards an edge not
// picked yet picks that edge (a second one at right angles makes a corner)
// and puts the cursor on it; the following arrows move it. The mouse moves
// the window or the picked edges too; Enter or releasing the left button
// ends the loop, Escape puts the window back.
void RunKeyboardSizeMoveLoop(HWND window, bool size);
// The tracking sizes and maximized placement the system proposes before
// WM_GETMINMAXINFO.
MINMAXINFO DefaultMinMaxInfo(HWND window);
