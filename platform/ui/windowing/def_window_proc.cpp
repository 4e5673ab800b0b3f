/*
 * Supplies the default answer to window messages: frame and background painting, text, activation,
 * cursors, and keyboard and mouse commands. Many presses on the frame and system keys are turned
 * into WM_SYSCOMMAND, whose case then closes, sizes, moves or opens menus, or hands the placement
 * to PlaceWindow. Child windows pass some messages to their parent, and for cursor and mouse
 * activation the parent's answer can settle the matter. gAltAlone links the separate key-down and
 * key-up messages.
 */
#include "platform/ui/windowing/def_window_proc.h"

#include "platform/backend/backend.h"
#include "platform/graphics/gdi_shapes.h"
#include "platform/system/platform_profile.h"
#include "platform/ui/windowing/input.h"
#include "platform/ui/windowing/keyboard.h"
#include "platform/ui/windowing/menu_bar.h"
#include "platform/ui/windowing/message_queue.h"
#include "platform/ui/windowing/minimized_windows.h"
#include "platform/ui/windowing/nonclient.h"
#include "platform/ui/windowing/painting.h"
#include "platform/ui/windowing/scroll_bars.h"
#include "platform/ui/windowing/size_move.h"
#include "platform/ui/windowing/window.h"

namespace {

// Set by a first Alt press, kept through its repeats, and cleared by another system key or by the
// next WM_SYSKEYUP.
bool gAltAlone = false;

HCURSOR CursorForHit(LRESULT hit) {
  switch (hit) {
    case HTLEFT: case HTRIGHT: return IDC_SIZEWE;
    case HTTOP: case HTBOTTOM: return IDC_SIZENS;
    case HTTOPLEFT: case HTBOTTOMRIGHT: return IDC_SIZENWSE;
    case HTTOPRIGHT: case HTBOTTOMLEFT: return IDC_SIZENESW;
    default: return IDC_ARROW;
  }
}

// Class brushes may name a system colour as index + 1, as usual.
HBRUSH BackgroundBrush(const WindowRecord& w, bool& owned) {
  owned = false;
  uintptr_t value = reinterpret_cast<uintptr_t>(w.Class.hbrBackground);
  // A class brush value of 6 means system colour 5. That brush is made for this call and owned
  // tells the caller to delete it; a real class brush must not be deleted, and 0 means no
  // background.
  if (value > 0 && value <= COLOR_COUNT) {
    owned = true;
    return CreateSolidBrush(GetSysColor(static_cast<int32_t>(value - 1)));
  }
  return w.Class.hbrBackground;
}

// Maximizes, minimizes or restores a window the way the system menu's
// commands do: the normal placement is kept to come back to.
void PlaceWindow(HWND window, WPARAM command) {
  WindowRecord* w = FindWindowRecord(window);
  if (!w) return;
  // Both flags are read before the style bits change below, since later steps need the state the
  // window came from.
  bool normal = !(w->Style & (WS_MAXIMIZE | WS_MINIMIZE));
  bool wasMinimized = (w->Style & WS_MINIMIZE) != 0;
  if (command == SC_RESTORE && normal) return;
  // A window maximized and then minimized comes back in two steps: the first SC_RESTORE is turned
  // into SC_MAXIMIZE, and the second returns it to RestoreRect.
  if (command == SC_RESTORE && wasMinimized && w->RestoresMaximized) command = SC_MAXIMIZE;
  if (command == SC_MINIMIZE) w->RestoresMaximized = (w->Style & WS_MAXIMIZE) != 0;
  if ((command == SC_MAXIMIZE && (w->Style & WS_MAXIMIZE)) || (command == SC_MINIMIZE && (w->Style & WS_MINIMIZE))) return;
  // Saved only from the normal state; otherwise the maximized or minimized rectangle would replace
  // the place to come back to.
  if (normal) w->RestoreRect = w->Rect;
  w->Style &= ~DWORD(WS_MAXIMIZE | WS_MINIMIZE);
  TRect target = w->RestoreRect.value_or(w->Rect);
  if (command == SC_MAXIMIZE) {
    w->Style |= WS_MAXIMIZE;
    MINMAXINFO info = DefaultMinMaxInfo(window);
    // A child fills its parent's client area instead of the screen. The values are set before
    // WM_GETMINMAXINFO is sent, so the window can still change them.
    if (w->Parent) {
      TRect area = w->Parent->ClientRect;
      info.ptMaxPosition = {0, 0};
      info.ptMaxSize = {area.Width(), area.Height()};
    }
    SendMessage(window, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    target = Bounds(info.ptMaxPosition.x, info.ptMaxPosition.y, info.ptMaxSize.x, info.ptMaxSize.y);
  } else if (command == SC_MINIMIZE) {
    // Only a child gets a separate place when minimized; a top-level window keeps the normal
    // rectangle as its target.
    if (w->Parent) target = MinimizedChildPlace(window);
    w->Style |= WS_MINIMIZE;
  } else {
    w->RestoreRect.reset();
  }
  // Compared before SetWindowPos, while Rect still holds the old size.
  bool resized = target.Width() != w->Rect.Width() || target.Height() != w->Rect.Height();
  SetWindowPos(window, nullptr, target.Left, target.Top, target.Width(), target.Height(),
               SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  // The state changed even where the size did not: WM_SIZE says so.
  if (!resized && (w = FindWindowRecord(window))) {
    WPARAM kind = command == SC_MINIMIZE ? SIZE_MINIMIZED : command == SC_MAXIMIZE ? SIZE_MAXIMIZED : SIZE_RESTORED;
    SendMessage(window, WM_SIZE, kind, MAKELPARAM(w->ClientRect.Width(), w->ClientRect.Height()));
  }
  // Going from minimized straight to maximized counts as leaving the minimized state too.
  if (command == SC_MINIMIZE)
    PassOnFromMinimized(window);
  else if (wasMinimized)
    TakeBackFromMinimized(window);
}

// The system command of a press on a caption button.
WPARAM CaptionButtonCommand(const WindowRecord& w, WPARAM hit) {
  // 0 means the button gives no command, because the window lacks the style or the hit is
  // elsewhere; the caller then goes on to its other tests.
  if (hit == HTMINBUTTON) return (w.Style & WS_MINIMIZEBOX) ? WPARAM{SC_MINIMIZE} : WPARAM{0};
  if (hit == HTMAXBUTTON && (w.Style & WS_MAXIMIZEBOX)) {
    return (w.Style & WS_MAXIMIZE) ? WPARAM{SC_RESTORE} : WPARAM{SC_MAXIMIZE};
  }
  return 0;
}

}  // namespace

LRESULT DefWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  WindowRecord* w = FindWindowRecord(window);
  if (!w) return 0;
  switch (message) {
    case WM_NCCREATE:
      return TRUE;
    case WM_NCCALCSIZE: {
      auto* params = reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam);
      // The rectangle comes in as the window's and goes out as its client area.
      if (params) params->rgrc[0] = ClientRectForStyle(*w, params->rgrc[0]);
      return 0;
    }
    case WM_NCHITTEST:
      return NonClientHitTest(*w, LParamToPoint(lParam));
    case WM_NCPAINT: PaintNonClient(window, CaptionDrawnActive(*w)); return 0;
    case WM_NCACTIVATE:
      // Only top-level frames show activation, so a child's frame is not repainted here.
      if (!w->Parent) PaintNonClient(window, wParam != 0);
      return TRUE;
    case WM_ERASEBKGND: {
      bool owned;
      HBRUSH brush = BackgroundBrush(*w, owned);
      // The 0 tells the sender that the background was not erased.
      if (!brush) return 0;
      TRect client;
      GetClientRect(window, &client);
      FillRect(reinterpret_cast<HDC>(wParam), &client, brush);
      if (owned) DeleteObject(brush);
      return 1;
    }
    case WM_PAINT: {
      if (wParam) return 0;  // painting into a given DC: nothing of our own to draw
      PAINTSTRUCT ps;
      // The empty pair still matters: BeginPaint validates the update region, without which
      // WM_PAINT would keep coming.
      BeginPaint(window, &ps);
      EndPaint(window, &ps);
      return 0;
    }
    case WM_SETTEXT:
      // lParam points to a String object, not to raw characters; null clears the text.
      w->Text = lParam ? *reinterpret_cast<const String*>(lParam) : String();
      // WS_CAPTION consists of two bits, so both must be present. The caption's repaint is left
      // pending, and only for a visible window.
      if (!w->Parent && (w->Style & WS_CAPTION) == WS_CAPTION) w->FramePending = (w->Style & WS_VISIBLE) != 0;
      return TRUE;
    case WM_GETTEXT:
      if (lParam) *reinterpret_cast<String*>(lParam) = w->Text;
      return static_cast<LRESULT>(w->Text.size());
    case WM_GETTEXTLENGTH:
      return static_cast<LRESULT>(w->Text.size());
    case WM_CLOSE:
      DestroyWindow(window);
      return 0;
    case WM_SETCURSOR: {
      // The parent is asked first, and a nonzero answer means it has set the cursor itself.
      if (w->Parent && SendMessage(w->Parent->Handle, WM_SETCURSOR, wParam, lParam)) return TRUE;
      // Hit codes can be negative, so the low word is read as signed: 0xFFFF is -1, not 65535.
      LRESULT hit = static_cast<int16_t>(LOWORD(lParam));
      if (hit == HTCLIENT) {
        // Without a class cursor the current one stays, which lets the window choose its own.
        if (w->Class.hCursor) SetCursor(w->Class.hCursor);
        return FALSE;
      }
      SetCursor(CursorForHit(hit));
      return FALSE;
    }
    case WM_MOUSEACTIVATE:
      if (w->Parent) {
        LRESULT answer = SendMessage(w->Parent->Handle, WM_MOUSEACTIVATE, wParam, lParam);
        if (answer) return answer;
      }
      // Reached only for a top-level window or when the parent answered 0, so a parent's answer
      // overrides the child's own style.
      return (w->ExStyle & WS_EX_NOACTIVATE) ? MA_NOACTIVATE : MA_ACTIVATE;
    case WM_MOUSEWHEEL:
    case WM_CONTEXTMENU:
      // The message climbs from parent to parent until one handles it or the top-level window
      // answers 0.
      if (w->Parent) return SendMessage(w->Parent->Handle, message, wParam, lParam);
      return 0;
    case WM_RBUTTONUP: {
      TPoint p = LParamToPoint(lParam);
      // WM_RBUTTONUP carries client coordinates, WM_CONTEXTMENU screen coordinates.
      ClientToScreen(window, &p);
      SendMessage(window, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(window), PointToLParam(p));
      return 0;
    }
    case WM_ACTIVATE:
      // A minimized window is activated without taking the focus.
      if (LOWORD(wParam) != WA_INACTIVE && !(w->Style & WS_MINIMIZE)) SetFocus(window);
      return 0;
    case WM_WINDOWPOSCHANGED: {
      auto* pos = reinterpret_cast<const WINDOWPOS*>(lParam);
      if (pos && !(pos->flags & SWP_NOMOVE)) {
        TPoint origin{w->ClientRect.Left, w->ClientRect.Top};
        SendMessage(window, WM_MOVE, 0, PointToLParam(origin));
      }
      // Looked up again because a WM_MOVE handler may have destroyed the window.
      if (pos && !(pos->flags & SWP_NOSIZE) && (w = FindWindowRecord(window))) {
        WPARAM kind = (w->Style & WS_MAXIMIZE) ? SIZE_MAXIMIZED : (w->Style & WS_MINIMIZE) ? SIZE_MINIMIZED : SIZE_RESTORED;
        SendMessage(window, WM_SIZE, kind, MAKELPARAM(w->ClientRect.Width(), w->ClientRect.Height()));
      }
      return 0;
    }
    case WM_SETREDRAW:
      w->RedrawOff = wParam == 0;
      return 0;
    case WM_SYSKEYDOWN:
      // Alt pressed and released with no other key between selects the menu bar.
      if (wParam != VK_MENU)
        gAltAlone = false;
      else if (!(lParam & KF_REPEAT_BIT))
        gAltAlone = true;
      if (wParam == VK_F4 && (lParam & KF_ALTDOWN_BIT)) {
        // The command goes to the top-level window even when a child has the focus. It is posted,
        // so closing starts after this key message is done.
        HWND root = GetAncestor(window, GA_ROOT);
        PostMessage(root, WM_SYSCOMMAND, SC_CLOSE, 0);
      }
      return 0;
    case WM_SYSKEYUP: {
      // GetKeyState is negative while a key is down, so both tests ask for a key that is up.
      bool plainF10 = wParam == VK_F10 && GetKeyState(VK_SHIFT) >= 0 && GetKeyState(VK_CONTROL) >= 0;
      if ((wParam == VK_MENU && gAltAlone) || plainF10)
        SendMessage(GetAncestor(window, GA_ROOT), WM_SYSCOMMAND, SC_KEYMENU, 0);
      gAltAlone = false;
      return 0;
    }
    case WM_SYSCHAR:
      // Alt with a letter: the menu bar's entry of that letter, Alt+Space the system menu.
      if (lParam & KF_ALTDOWN_BIT) SendMessage(GetAncestor(window, GA_ROOT), WM_SYSCOMMAND, SC_KEYMENU, LPARAM(wParam));
      return 0;
    case WM_NCLBUTTONDBLCLK:
      // Double-clicking the caption toggles between maximized and restored, but only if the window
      // can be maximized.
      if (wParam == HTCAPTION && (w->Style & WS_MAXIMIZEBOX))
        SendMessage(window, WM_SYSCOMMAND, (w->Style & WS_MAXIMIZE) ? SC_RESTORE : SC_MAXIMIZE, lParam);
      return 0;
    case WM_SYSCOMMAND:
      // The low four bits carry extra data such as the sizing edge: 0xF002 is SC_SIZE (0xF000)
      // with edge 2.
      switch (wParam & 0xFFF0) {
        case SC_CLOSE: SendMessage(window, WM_CLOSE, 0, 0); break;
        case SC_SIZE: case SC_MOVE: {
          bool size = (wParam & 0xFFF0) == SC_SIZE;
          WPARAM edge = size ? (wParam & 0xF) : 0;
          // An lParam of 0 means there is no mouse position, so the keyboard drives the loop. With
          // one, the backend may take over a top-level window's drag; a child, or a refusal, uses
          // the loop here.
          if (!lParam) RunKeyboardSizeMoveLoop(window, size);
          else if (w->Parent || !Backend().HandSizeMoveToWindowManager(window, edge, LParamToPoint(lParam)))
            RunSizeMoveLoop(window, edge, LParamToPoint(lParam));
          break;
        }
        case SC_MINIMIZE: case SC_MAXIMIZE: case SC_RESTORE:
          PlaceWindow(window, wParam & 0xFFF0);
          break;
        case SC_MOUSEMENU:
          TrackMenuBar(window, MenuBarItemAt(window, LParamToPoint(lParam)));
          break;
        case SC_KEYMENU:
          // 0 comes from Alt alone or F10 and selects the bar itself; a space opens the system
          // menu, and another character opens its menu bar entry, if there is one.
          if (lParam == 0) {
            SelectMenuBar(window);
          } else if (lParam == u' ') {
            if (w->Style & WS_SYSMENU) TrackSystemMenu(window);
          } else if (int32_t item = MenuBarItemOfKey(window, static_cast<char16_t>(lParam)); item >= 0) {
            TrackMenuBar(window, item);
          }
          break;
        default: break;
      }
      return 0;
    // Close and caption button commands are posted and so run after this press is handled, while
    // menus, moving and sizing start at once. A maximized window is neither moved nor sized by its
    // frame.
    case WM_NCLBUTTONDOWN:
      if (wParam == HTVSCROLL || wParam == HTHSCROLL)
        TrackScrollBar(window, wParam == HTVSCROLL ? SB_VERT : SB_HORZ, LParamToPoint(lParam));
      else if (wParam == HTCLOSE)
        PostMessage(window, WM_SYSCOMMAND, SC_CLOSE, 0);
      else if (WPARAM command = CaptionButtonCommand(*w, wParam))
        PostMessage(window, WM_SYSCOMMAND, command, lParam);
      else if (wParam == HTMENU)
        SendMessage(window, WM_SYSCOMMAND, WPARAM{SC_MOUSEMENU} | WPARAM{HTMENU}, lParam);
      else if (wParam == HTCAPTION && !(w->Style & WS_MAXIMIZE))
        SendMessage(window, WM_SYSCOMMAND, WPARAM(SC_MOVE) | HTCAPTION, lParam);
      else if (WPARAM edge = SizingEdgeOfHit(static_cast<LRESULT>(wParam)); edge && !(w->Style & WS_MAXIMIZE))
        SendMessage(window, WM_SYSCOMMAND, SC_SIZE | edge, lParam);
      return 0;
    case WM_CANCELMODE:
      // Capture held by another window is left alone.
      if (GetCapture() == window) ReleaseCapture();
      return 0;
    default:
      return 0;
  }
}
