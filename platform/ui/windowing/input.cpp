/*
 * Turns backend input into window messages in two stages. The entry points update the cursor
 * position or the asynchronous key state at once and queue a raw record. RouteRawInput later picks
 * the target from the focus, capture and windows of that moment and fills in the message, and
 * UpdateInputStateFor brings the synchronous key state in line with it. Focus, activation, capture
 * and hover are globals shared by these steps. Handlers run inside the sends and may change the
 * globals or destroy windows, so many steps check them again after sending.
 */
#include "platform/ui/windowing/input.h"

#include <cstdlib>
#include <map>
#include <vector>

#include "platform/backend/backend.h"
#include "platform/rtl/clock.h"
#include "platform/system/platform_profile.h"
#include "platform/ui/windowing/keyboard.h"
#include "platform/ui/windowing/message_queue.h"
#include "platform/ui/windowing/window.h"
#include "platform/ui/windowing/window_events.h"

namespace {

HWND gFocus = nullptr;
HWND gActive = nullptr;
HWND gCapture = nullptr;
HWND gHover = nullptr;      // window under the cursor last time (client messages)
HWND gLeaveTrack = nullptr;  // TME_LEAVE requested
TPoint gCursor;
HCURSOR gCursorShape = IDC_ARROW;

// The press that a following one may pair with. Armed is false until a press is recorded and again
// after a double click, so a third fast press counts as a new first one.
struct LastClick {
  HWND Window = nullptr;
  MouseButton Button = MouseButton::Left;
  uint64_t Time = 0;
  TPoint Pos;
  bool Armed = false;
} gLastClick;

// The left key stands for a generic modifier key.
UINT SidedKey(UINT virtualKey) {
  return virtualKey == VK_SHIFT     ? VK_LSHIFT
         : virtualKey == VK_CONTROL ? VK_LCONTROL
         : virtualKey == VK_MENU    ? VK_LMENU
                                    : virtualKey;
}

UINT ButtonVk(MouseButton b) {
  return b == MouseButton::Left ? VK_LBUTTON : b == MouseButton::Right ? VK_RBUTTON : VK_MBUTTON;
}

UINT ClientMessage(MouseButton b, bool down, bool dbl) {
  UINT base = b == MouseButton::Left ? WM_LBUTTONDOWN : b == MouseButton::Right ? WM_RBUTTONDOWN : WM_MBUTTONDOWN;
  // Relies on each button's messages being numbered down, up, double click in a row: 0x0201,
  // 0x0202 and 0x0203 for the left button.
  return down ? (dbl ? base + 2 : base) : base + 1;
}

// The key flags of a mouse message: the state as the queue has seen it, with
// the message's own button change applied.
WPARAM MouseKeys(const MouseButton* changed = nullptr, bool down = false) {
  WPARAM keys = 0;
  if (GetKeyState(VK_LBUTTON) < 0) keys |= MK_LBUTTON;
  if (GetKeyState(VK_RBUTTON) < 0) keys |= MK_RBUTTON;
  if (GetKeyState(VK_MBUTTON) < 0) keys |= MK_MBUTTON;
  if (GetKeyState(VK_SHIFT) < 0) keys |= MK_SHIFT;
  if (GetKeyState(VK_CONTROL) < 0) keys |= MK_CONTROL;
  // The synchronous state changes only when the message is taken, so without this step a press
  // would lack its own button and a release would still show it.
  if (changed) {
    WPARAM bit = *changed == MouseButton::Left ? MK_LBUTTON : *changed == MouseButton::Right ? MK_RBUTTON : MK_MBUTTON;
    keys = down ? (keys | bit) : (keys & ~bit);
  }
  return keys;
}

void CheckMouseLeave(HWND now) {
  if (gLeaveTrack && gLeaveTrack != now) {
    HWND left = gLeaveTrack;
    // Cleared before posting because one request is good for one WM_MOUSELEAVE; the window has to
    // ask again.
    gLeaveTrack = nullptr;
    PostMessage(left, WM_MOUSELEAVE, 0, 0);
  }
  gHover = now;
}

// The window a mouse event goes to and its hit-test code.
HWND MouseTarget(TPoint screen, LRESULT& hit) {
  // The capturing window gets the mouse without a hit test, so a point outside it still counts as
  // client area and its client coordinates may be negative.
  if (gCapture && IsWindow(gCapture)) {
    hit = HTCLIENT;
    return gCapture;
  }
  HWND target = WindowUnderMouseAt(screen);
  hit = target ? SendMessage(target, WM_NCHITTEST, 0, PointToLParam(screen)) : HTNOWHERE;
  return target;
}

// False when the top-level window is disabled (a modal window runs) or the
// click is eaten by WM_MOUSEACTIVATE.
bool MouseActivate(HWND target, LRESULT hit, UINT message) {
  HWND root = GetAncestor(target, GA_ROOT);
  if (!IsWindowEnabled(root)) return false;
  // Clicks inside the window that is already active pass without WM_MOUSEACTIVATE.
  if (root == gActive) return true;
  LRESULT answer = SendMessage(target, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(root), MAKELPARAM(hit, message));
  // An answer of 0 activates just as MA_ACTIVATE does. MA_NOACTIVATE leaves the activation alone
  // but still lets the click through.
  if (answer == MA_ACTIVATE || answer == MA_ACTIVATEANDEAT || answer == 0) {
    // The WM_MOUSEACTIVATE handler may have destroyed the window or activated it itself.
    if (IsWindow(root)) {
      HWND old = gActive;
      if (old != root) {
        ActivateTopLevel(root, WA_CLICKACTIVE);
      }
    }
  }
  return answer != MA_ACTIVATEANDEAT && answer != MA_NOACTIVATEANDEAT;
}

bool MouseMessage(HWND target, LRESULT hit, UINT clientMessage, TPoint screen, MSG& out, WPARAM keys) {
  DWORD time = static_cast<DWORD>(GetTickCount());
  if (hit == HTCLIENT) {
    TPoint p = screen;
    ScreenToClient(target, &p);
    out = MSG{target, clientMessage, keys, PointToLParam(p), time, screen};
  } else {
    // Non-client messages keep the same distance from their move message: WM_LBUTTONDOWN (0x0201)
    // is one past WM_MOUSEMOVE (0x0200), so it becomes WM_NCLBUTTONDOWN (0x00A1), one past 0x00A0.
    // They carry the hit code in wParam and keep screen coordinates.
    UINT nc = clientMessage - WM_MOUSEMOVE + WM_NCMOUSEMOVE;
    out = MSG{target, nc, static_cast<WPARAM>(hit), PointToLParam(screen), time, screen};
  }
  return true;
}

void SetCursorFor(HWND target, LRESULT hit, UINT message) {
  if (!gCapture) SendMessage(target, WM_SETCURSOR, reinterpret_cast<WPARAM>(target), MAKELPARAM(hit, message));
}

// The program gains or loses the activation: every top-level window hears it.
void SendActivateApp(bool active) {
  // Handles are copied first because a handler may create or destroy windows while the list is
  // walked.
  std::vector<HWND> windows;
  for (WindowRecord* w : TopLevelWindows()) windows.push_back(w->Handle);
  for (HWND w : windows)
    if (IsWindow(w)) SendMessage(w, WM_ACTIVATEAPP, active ? TRUE : FALSE, 0);
}

}  // namespace

void ActivateTopLevel(HWND window, WORD how) {
  HWND old = gActive;
  if (old == window) return;
  // The old window hears of its loss while gActive still names it; the new one is told after the
  // switch.
  if (old && IsWindow(old)) {
    SendMessage(old, WM_NCACTIVATE, FALSE, reinterpret_cast<LPARAM>(window));
    SendMessage(old, WM_ACTIVATE, WA_INACTIVE, reinterpret_cast<LPARAM>(window));
  }
  if (gActive != old) return;  // a handler activated something else
  gActive = window;
  // With no window to activate, the program as a whole goes inactive and the focus is dropped too.
  if (!window) {
    SendActivateApp(false);
    if (gFocus) SetFocus(nullptr);
    return;
  }
  if (!old) SendActivateApp(true);
  // A WM_ACTIVATEAPP handler may have activated another window or destroyed this one.
  if (gActive != window || !IsWindow(window)) return;
  // SWP_NOACTIVATE keeps this raise to the top from asking for activation again.
  SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  SendMessage(window, WM_NCACTIVATE, TRUE, reinterpret_cast<LPARAM>(old));
  SendMessage(window, WM_ACTIVATE, how, reinterpret_cast<LPARAM>(old));
}

HWND SetFocus(HWND window) {
  HWND old = gFocus;
  if (window) {
    WindowRecord* w = FindWindowRecord(window);
    if (!w || (w->Style & WS_DISABLED)) return nullptr;
    HWND root = GetAncestor(window, GA_ROOT);
    // The focus belongs in the active top-level window, so that window is activated first. Its
    // WM_ACTIVATE handling may itself set the focus, so gFocus is read afresh below and old serves
    // only as the return value.
    if (root != gActive) {
      ActivateTopLevel(root, WA_ACTIVE);
      if (gActive != root || !IsWindow(window)) return old;
    }
  }
  if (gFocus == window) return old;
  HWND previous = gFocus;
  if (previous && IsWindow(previous)) {
    SendMessage(previous, WM_KILLFOCUS, reinterpret_cast<WPARAM>(window), 0);
    if (gFocus != previous) return old;  // the handler moved the focus itself
  }
  // The WM_KILLFOCUS handler may have destroyed the new window; then nothing has the focus.
  gFocus = window && IsWindow(window) ? window : nullptr;
  if (gFocus) SendMessage(gFocus, WM_SETFOCUS, reinterpret_cast<WPARAM>(previous), 0);
  return old;
}

HWND GetFocus() { return gFocus; }

HWND SetActiveWindow(HWND window) {
  HWND old = gActive;
  if (window && !IsWindow(window)) return nullptr;
  ActivateTopLevel(window ? GetAncestor(window, GA_ROOT) : nullptr, WA_ACTIVE);
  return old;
}

HWND GetActiveWindow() { return gActive; }
HWND GetForegroundWindow() { return gActive; }
// SetActiveWindow returns null both on failure and when nothing was active before; the second test
// tells the two apart for a top-level window.
BOOL SetForegroundWindow(HWND window) { return SetActiveWindow(window) || gActive == window; }

HWND SetCapture(HWND window) {
  HWND old = gCapture;
  if (old == window) return old;
  // Set before WM_CAPTURECHANGED goes out, so the losing window's handler already sees the new
  // state.
  gCapture = IsWindow(window) ? window : nullptr;
  Backend().CaptureChanged(gCapture);
  if (old && IsWindow(old)) SendMessage(old, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(gCapture));
  return old;
}

BOOL ReleaseCapture() {
  HWND old = gCapture;
  // Cleared first, so a handler that calls ReleaseCapture again finds nothing to release and no
  // second message is sent.
  gCapture = nullptr;
  if (old) Backend().CaptureChanged(nullptr);
  if (old && IsWindow(old)) SendMessage(old, WM_CAPTURECHANGED, 0, 0);
  return TRUE;
}

HWND GetCapture() { return gCapture; }

BOOL GetCursorPos(TPoint* point) {
  if (!point) return FALSE;
  *point = gCursor;
  return TRUE;
}

BOOL SetCursorPos(int32_t x, int32_t y) {
  gCursor = {x, y};
  return TRUE;
}

TPoint GetCursorPosition() { return gCursor; }

HCURSOR SetCursor(HCURSOR cursor) {
  HCURSOR old = gCursorShape;
  gCursorShape = cursor;
  if (cursor != old) Backend().CursorChanged(cursor);
  return old;
}

HCURSOR GetCursor() { return gCursorShape; }

BOOL TrackMouseEvent(TRACKMOUSEEVENT* track) {
  if (!track || !IsWindow(track->hwndTrack)) return FALSE;
  if (track->dwFlags & TME_CANCEL) {
    if (gLeaveTrack == track->hwndTrack) gLeaveTrack = nullptr;
    return TRUE;
  }
  if (track->dwFlags & TME_LEAVE) {
    // The cursor was last seen elsewhere, so the leave is reported at once; no later move could
    // count as leaving this window.
    if (gHover != track->hwndTrack) {
      PostMessage(track->hwndTrack, WM_MOUSELEAVE, 0, 0);
      return TRUE;
    }
    gLeaveTrack = track->hwndTrack;
  }
  return TRUE;
}


namespace {

enum class RawKind { Move, Button, Wheel, Key, KeyReleasedElsewhere };
// One piece of input waiting for its turn. Fields that its Kind has no use for keep their
// defaults.
struct RawInput {
  RawKind Kind;
  TPoint Screen;
  MouseButton Button = MouseButton::Left;
  bool Down = false;
  int32_t Value = 0;  // wheel delta or virtual key
  uint64_t Time = 0;
};

// Keyed by the id posted to the queue. An entry stays until RouteRawInput takes it or
// ResetInputState clears the map.
std::map<WPARAM, RawInput>& RawInputs() {
  static std::map<WPARAM, RawInput> inputs;
  return inputs;
}
// Not restarted by ResetInputState, so an id left in the queue from before a reset finds no entry
// instead of matching newer input.
WPARAM gNextRaw = 1;

void Queue(RawInput input) {
  // Stamped on arrival, so double-click times measure the gap between the presses and not delays
  // in the queue.
  input.Time = GetTickCount64();
  WPARAM id = gNextRaw++;
  RawInputs()[id] = input;
  PostRawInputMessage(id);
}

bool RouteMove(const RawInput& in, MSG& out) {
  LRESULT hit;
  HWND target = MouseTarget(in.Screen, hit);
  // Done before the disabled test, so a leave is noticed even when the cursor moves onto a window
  // that takes no input.
  CheckMouseLeave(target);
  if (!target || (!gCapture && !IsWindowEnabled(GetAncestor(target, GA_ROOT)))) return false;
  SetCursorFor(target, hit, WM_MOUSEMOVE);
  // The WM_SETCURSOR handler may have destroyed the target.
  return IsWindow(target) && MouseMessage(target, hit, WM_MOUSEMOVE, in.Screen, out, MouseKeys());
}

bool RouteButton(const RawInput& in, MSG& out) {
  LRESULT hit;
  HWND target = MouseTarget(in.Screen, hit);
  CheckMouseLeave(target);
  if (!target || (!gCapture && !IsWindowEnabled(GetAncestor(target, GA_ROOT)))) return false;
  // WM_MOUSEACTIVATE and WM_SETCURSOR get the plain message, since a double click is worked out
  // only after them.
  UINT plain = ClientMessage(in.Button, in.Down, false);
  // Only a press without capture can activate; releases skip this.
  if (in.Down && !gCapture && !MouseActivate(target, hit, plain)) return false;
  if (!IsWindow(target)) return false;
  SetCursorFor(target, hit, plain);
  if (!IsWindow(target)) return false;
  bool dbl = false;
  if (in.Down) {
    const TPlatformProfile& profile = PlatformProfile();
    // The metrics are the full size of an area centred on the first press: a width of 4 allows 2
    // pixels to either side.
    bool near = std::abs(in.Screen.x - gLastClick.Pos.x) <= GetSystemMetrics(SM_CXDOUBLECLK) / 2 &&
                std::abs(in.Screen.y - gLastClick.Pos.y) <= GetSystemMetrics(SM_CYDOUBLECLK) / 2;
    UINT classStyle = GetClassLong(target, GCL_STYLE);
    // Presses on the frame can pair for any window; in the client area the class must have
    // CS_DBLCLKS.
    bool wantsDouble = hit != HTCLIENT || (classStyle & CS_DBLCLKS);
    dbl = gLastClick.Armed && gLastClick.Window == target && gLastClick.Button == in.Button && near &&
          in.Time - gLastClick.Time <= profile.DoubleClickTime && wantsDouble;
    gLastClick = dbl ? LastClick{} : LastClick{target, in.Button, in.Time, in.Screen, true};
  }
  return MouseMessage(target, hit, ClientMessage(in.Button, in.Down, dbl), in.Screen, out,
                      MouseKeys(&in.Button, in.Down));
}

bool RouteWheel(const RawInput& in, MSG& out) {
  // The wheel goes to the window under the pointer, as on Linux desktops, or to
  // the one holding the capture (its default handling passes it up); a window
  // that a modal one disables takes none.
  LRESULT hit;
  HWND target = MouseTarget(in.Screen, hit);
  if (!target || (!gCapture && !IsWindowEnabled(GetAncestor(target, GA_ROOT)))) return false;
  // The key flags go in the low word and the signed delta in the high word. The position stays in
  // screen coordinates, unlike the client messages built by MouseMessage.
  out = MSG{target, WM_MOUSEWHEEL, MAKEWPARAM(static_cast<int32_t>(MouseKeys()), in.Value), PointToLParam(in.Screen),
            static_cast<DWORD>(in.Time), in.Screen};
  return true;
}

bool RouteKey(const RawInput& in, MSG& out) {
  UINT virtualKey = static_cast<UINT>(in.Value);
  UINT generic = virtualKey, sided = SidedKey(virtualKey);
  if (virtualKey == VK_LSHIFT || virtualKey == VK_RSHIFT) generic = VK_SHIFT;
  if (virtualKey == VK_LCONTROL || virtualKey == VK_RCONTROL) generic = VK_CONTROL;
  if (virtualKey == VK_LMENU || virtualKey == VK_RMENU) generic = VK_MENU;
  // The synchronous state still shows the time before this event, so a press of a key already down
  // is a repeat.
  bool wasDown = GetKeyState(static_cast<int32_t>(sided)) < 0;
  // Alt's own press is added because the state does not show it yet; on its release the state
  // still shows it down.
  bool alt = GetKeyState(VK_MENU) < 0 || (generic == VK_MENU && in.Down);
  bool ctrl = GetKeyState(VK_CONTROL) < 0 || (generic == VK_CONTROL && in.Down);
  // Alt together with Ctrl counts as ordinary input, while F10 is a system key with or without
  // modifiers.
  bool sys = (alt && !ctrl) || generic == VK_F10;
  UINT message = in.Down ? (sys ? WM_SYSKEYDOWN : WM_KEYDOWN) : (sys ? WM_SYSKEYUP : WM_KEYUP);
  HWND target = gFocus;
  // With no focus, the active window gets the key as a system message.
  if (!target) {
    target = gActive;
    if (message == WM_KEYDOWN) message = WM_SYSKEYDOWN;
    if (message == WM_KEYUP) message = WM_SYSKEYUP;
  }
  if (!target) {
    // No message will be taken for this key, so the update that normally follows one is made here.
    SetSyncKeyDown(sided, in.Down);
    return false;
  }
  // wParam carries the generic modifier, while the sided key supplies the scan code from which
  // UpdateInputStateFor finds the side again. F10 without Alt leaves the Alt bit clear.
  out = MSG{target, message, generic, KeyData(sided, in.Down, wasDown, alt && sys), static_cast<DWORD>(in.Time),
            gCursor};
  return true;
}

}  // namespace

void InputMouseMove(TPoint screen) {
  gCursor = screen;
  Queue(RawInput{RawKind::Move, screen});
}

void InputMouseButton(MouseButton button, bool down, TPoint screen) {
  gCursor = screen;
  // GetAsyncKeyState sees the change now; GetKeyState follows when the queued message is taken.
  SetAsyncKeyDown(ButtonVk(button), down);
  Queue(RawInput{RawKind::Button, screen, button, down});
}

void InputMouseWheel(int32_t delta, TPoint screen) {
  gCursor = screen;
  Queue(RawInput{RawKind::Wheel, screen, MouseButton::Left, false, delta});
}

void InputKey(UINT virtualKey, bool down) {
  SetAsyncKeyDown(SidedKey(virtualKey), down);
  Queue(RawInput{RawKind::Key, gCursor, MouseButton::Left, down, static_cast<int32_t>(virtualKey)});
}

void InputKeyReleasedElsewhere(UINT virtualKey) {
  SetAsyncKeyDown(SidedKey(virtualKey), false);
  // In turn with the input before it: a press still queued goes down first.
  Queue(RawInput{RawKind::KeyReleasedElsewhere, gCursor, MouseButton::Left, false, static_cast<int32_t>(virtualKey)});
}

bool RouteRawInput(WPARAM id, MSG& out) {
  auto it = RawInputs().find(id);
  if (it == RawInputs().end()) return false;
  RawInput in = it->second;
  // Removed before routing, because routing sends messages whose handlers may change the map.
  RawInputs().erase(it);
  switch (in.Kind) {
    case RawKind::Move: return RouteMove(in, out);
    case RawKind::Button: return RouteButton(in, out);
    case RawKind::Wheel: return RouteWheel(in, out);
    case RawKind::Key: return RouteKey(in, out);
    case RawKind::KeyReleasedElsewhere: SetSyncKeyDown(SidedKey(static_cast<UINT>(in.Value)), false); return false;
  }
  return false;
}

void UpdateInputStateFor(const MSG& msg) {
  switch (msg.message) {
    case WM_KEYDOWN: case WM_SYSKEYDOWN: case WM_KEYUP: case WM_SYSKEYUP: {
      bool down = msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN;
      UINT vk = static_cast<UINT>(msg.wParam);
      bool right = (msg.lParam & KF_EXTENDED_BIT) != 0;
      // Right Shift has its own scan code, 0x36, and no extended bit. Right Ctrl and right Alt
      // share the left key's code and differ only in that bit.
      if (vk == VK_SHIFT) vk = ((msg.lParam >> 16) & 0xFF) == 0x36 ? VK_RSHIFT : VK_LSHIFT;
      else if (vk == VK_CONTROL) vk = right ? VK_RCONTROL : VK_LCONTROL;
      else if (vk == VK_MENU) vk = right ? VK_RMENU : VK_LMENU;
      SetSyncKeyDown(vk, down);
      break;
    }
    case WM_LBUTTONDOWN: case WM_LBUTTONDBLCLK: case WM_NCLBUTTONDOWN: case WM_NCLBUTTONDBLCLK:
      SetSyncKeyDown(VK_LBUTTON, true); break;
    case WM_LBUTTONUP: case WM_NCLBUTTONUP: SetSyncKeyDown(VK_LBUTTON, false); break;
    case WM_RBUTTONDOWN: case WM_RBUTTONDBLCLK: case WM_NCRBUTTONDOWN: SetSyncKeyDown(VK_RBUTTON, true); break;
    case WM_RBUTTONUP: case WM_NCRBUTTONUP: SetSyncKeyDown(VK_RBUTTON, false); break;
    case WM_MBUTTONDOWN: case WM_MBUTTONDBLCLK: SetSyncKeyDown(VK_MBUTTON, true); break;
    case WM_MBUTTONUP: SetSyncKeyDown(VK_MBUTTON, false); break;
    default: break;
  }
}

void ResetInputState() {
  // The state is dropped without messages: no window hears of a lost focus, capture or activation.
  gFocus = gActive = gCapture = gHover = gLeaveTrack = nullptr;
  gCursor = {};
  gCursorShape = IDC_ARROW;
  ResetCaret();
  gLastClick = LastClick{};
  RawInputs().clear();
  ResetKeyboardState();
}

void InputWindowHidden(WindowRecord& w) {
  HWND h = w.Handle;
  auto inside = [&](HWND x) { return x && (x == h || IsChild(h, x)); };
  if (inside(gCapture)) ReleaseCapture();
  if (!w.Parent && gActive == h) {
    // Activate the owner if it can be, else the next visible enabled top-level window.
    HWND next = nullptr;
    if (w.Owner && (w.Owner->Style & WS_VISIBLE) && !(w.Owner->Style & WS_DISABLED)) next = w.Owner->Handle;
    for (WindowRecord* t : TopLevelWindows())
      if (!next && t != &w && (t->Style & WS_VISIBLE) && !(t->Style & WS_DISABLED) &&
          !(t->ExStyle & WS_EX_NOACTIVATE))
        next = t->Handle;
    // When no window qualifies, next is null and the program loses the activation and the focus.
    ActivateTopLevel(next, WA_ACTIVE);
  }
}

void InputWindowDisabled(WindowRecord& w) {
  HWND h = w.Handle;
  auto inside = [&](HWND x) { return x && (x == h || IsChild(h, x)); };
  if (inside(gCapture)) ReleaseCapture();
  // Unlike hiding, disabling leaves the activation where it is and only takes the focus away.
  if (inside(gFocus)) SetFocus(nullptr);
}

// Forgets each global that names the window, with no messages sent and no successor chosen.
void InputWindowDestroyed(HWND window) {
  if (gFocus == window) {
    gFocus = nullptr;
  }
  if (gActive == window) {
    gActive = nullptr;
    // The focus goes with the active window, so none is kept once that is gone.
    if (gFocus) gFocus = nullptr;
  }
  if (gCapture == window) gCapture = nullptr;
  if (gHover == window) gHover = nullptr;
  if (gLeaveTrack == window) gLeaveTrack = nullptr;
  CaretWindowDestroyed(window);
  if (gLastClick.Window == window) gLastClick = LastClick{};
}

void ActivateShownWindow(HWND window) {
  WindowRecord* w = FindWindowRecord(window);
  // Such a window stays shown but does not become active.
  if (!w || (w->ExStyle & WS_EX_NOACTIVATE) || (w->Style & WS_DISABLED)) return;
  ActivateTopLevel(window, WA_ACTIVE);
}
