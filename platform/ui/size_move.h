#pragma once
// The modal loop that moves or sizes a window while the user drags its
// caption or a sizing border. It captures the mouse, sends WM_ENTERSIZEMOVE,
// asks WM_GETMINMAXINFO once for the tracking sizes, and for every mouse move
// sends WM_MOVING or WM_SIZING with the proposed window rectangle (screen
// coordinates; the handler may change it) and places the window with
// SetWindowPos (WM_WINDOWPOSCHANGING/CHANGED, WM_MOVE, WM_SIZE). Releasing the
// button or Enter ends the loop, Escape puts the window back where it was;
// WM_EXITSIZEMOVE comes last.
#include "platform/ui/window_messages.h"

// The WM_SIZING edge (WMSZ_) of a sizing hit-test code, 0 for any other code.
WPARAM SizingEdgeOfHit(LRESULT hit);
// edge: a WMSZ_ value, or 0 to move; start: the screen point the drag begins at.
void RunSizeMoveLoop(HWND window, WPARAM edge, TPoint start);
// The same loop driven by the keyboard (the system menu's Move and Size):
// each arrow key moves the window by 8 pixels; when sizing, the first arrow
// picks the edge it points at and the following ones move that edge.
void RunKeyboardSizeMoveLoop(HWND window, bool size);
// The tracking sizes and maximized placement the system proposes before
// WM_GETMINMAXINFO.
MINMAXINFO DefaultMinMaxInfo(HWND window);
