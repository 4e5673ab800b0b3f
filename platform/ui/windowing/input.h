#pragma once
// Focus, activation, mouse capture, the cursor, and the router that
// turns raw keyboard and mouse input from a backend into window messages the
// way the system does: hit testing, mouse activation, WM_SETCURSOR, double
// clicks by the profile's time and distance, key data with scan codes.
#include "platform/ui/windowing/cursors.h"
#include "platform/ui/windowing/win_types.h"

HWND SetFocus(HWND window);
HWND GetFocus();
// Activates a top-level window (WM_NCACTIVATE and WM_ACTIVATE to the old one,
// then to the new one, whose default handling takes the focus). Activation
// coming from no window, or going to none (another program's), sends
// WM_ACTIVATEAPP to every top-level window.
HWND SetActiveWindow(HWND window);
HWND GetActiveWindow();
HWND GetForegroundWindow();
BOOL SetForegroundWindow(HWND window);

HWND SetCapture(HWND window);
BOOL ReleaseCapture();
HWND GetCapture();

BOOL GetCursorPos(TPoint* point);
BOOL SetCursorPos(int32_t x, int32_t y);
TPoint GetCursorPosition();

// The cursor shown; cursor handles come from LoadCursor (cursors.h).
HCURSOR SetCursor(HCURSOR cursor);
HCURSOR GetCursor();

// WM_MOUSELEAVE once the cursor leaves the window (TME_LEAVE).
enum : DWORD { TME_HOVER = 1, TME_LEAVE = 2, TME_CANCEL = 0x80000000 };
struct TRACKMOUSEEVENT {
  DWORD cbSize = sizeof(TRACKMOUSEEVENT);
  DWORD dwFlags = 0;
  HWND hwndTrack = nullptr;
  DWORD dwHoverTime = 0;
};
BOOL TrackMouseEvent(TRACKMOUSEEVENT* track);


// Raw input, in screen coordinates, as the backend delivers it.
enum class MouseButton { Left, Right, Middle };
void InputMouseMove(TPoint screen);
void InputMouseButton(MouseButton button, bool down, TPoint screen);
// Delta in multiples of WHEEL_DELTA per notch; positive turns away from the user.
void InputMouseWheel(int32_t delta, TPoint screen);
void InputKey(UINT virtualKey, bool down);
// The window system gave a key's release to no window of the program (the
// keyboard focus had moved away from it): the key is up from now on, with no
// message, as the key state of a program that gets the focus back is.
void InputKeyReleasedElsewhere(UINT virtualKey);

// The queue turns queued raw input into a window message when it reaches it,
// routing by the focus, capture and windows of that moment; false when the
// input goes nowhere.
bool RouteRawInput(WPARAM id, MSG& out);
// The queue updates GetKeyState as input messages are taken.
void UpdateInputStateFor(const MSG& msg);
// Forgets focus, capture, activation, double-click and hover state (tests).
void ResetInputState();
