/*
 * Runs a nested message loop that drags a window or its edges until a button release, Enter,
 * Escape, a cancel or the loss of the capture ends it. Both entry points build a SizeMoveLoop,
 * which notes the starting rectangle and the size limits, and then call Run. Mouse moves and arrow
 * keys meet in Track, which works out a rectangle, lets the window change it by message and passes
 * it to Place. Edge 0 stands for moving or, when sizing, for an edge not picked yet.
 */
#include "platform/ui/size_move.h"

#include <algorithm>

#include "platform/ui/input.h"
#include "platform/ui/keyboard.h"
#include "platform/ui/message_queue.h"
#include "platform/system/platform_profile.h"
#include "platform/ui/window.h"

namespace {

bool MovesLeft(WPARAM edge) { return edge == WMSZ_LEFT || edge == WMSZ_TOPLEFT || edge == WMSZ_BOTTOMLEFT; }
bool MovesRight(WPARAM edge) { return edge == WMSZ_RIGHT || edge == WMSZ_TOPRIGHT || edge == WMSZ_BOTTOMRIGHT; }
bool MovesTop(WPARAM edge) { return edge == WMSZ_TOP || edge == WMSZ_TOPLEFT || edge == WMSZ_TOPRIGHT; }
bool MovesBottom(WPARAM edge) {
  return edge == WMSZ_BOTTOM || edge == WMSZ_BOTTOMLEFT || edge == WMSZ_BOTTOMRIGHT;
}

// Brings one extent within the limits, keeping the edge that is not dragged.
void Limit(int32_t& low, int32_t& high, bool lowDragged, int32_t minimum, int32_t maximum) {
  // std::clamp needs ordered bounds, so a maximum below the minimum is raised to it. With 100 to
  // 150 and a minimum of 112, a dragged low edge goes to 38, a dragged high edge to 212.
  int32_t size = std::clamp(high - low, minimum, std::max(minimum, maximum));
  if (lowDragged) low = high - size; else high = low + size;
}

// Each arrow key moves the window, or the edge being sized, this far.
constexpr int32_t kKeyboardStep = 8;

class SizeMoveLoop {
 public:
  SizeMoveLoop(HWND window, WPARAM edge, TPoint start, bool sizing)
      : FWindow(window), FEdge(edge), FSizing(sizing), FStart(start), FLast(start) {
    GetWindowRect(window, &FOriginal);
    FCurrent = FOriginal;
    // The defaults go in first, so that a window which ignores WM_GETMINMAXINFO still has limits.
    FLimits = DefaultMinMaxInfo(window);
    SendMessage(window, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&FLimits));
  }

  void Run() {
    SetCapture(FWindow);
    SendMessage(FWindow, WM_ENTERSIZEMOVE, 0, 0);
    bool done = false;
    MSG msg;
    // Checked on every round, because a dispatched message may destroy the window or move the
    // capture elsewhere.
    while (!done && IsWindow(FWindow) && GetCapture() == FWindow) {
      if (!GetMessage(&msg, nullptr, 0, 0)) {
        // GetMessage has taken WM_QUIT off the queue; posting it again lets the outer loop end
        // too.
        PostQuitMessage(static_cast<int32_t>(msg.wParam));
        break;
      }
      switch (msg.message) {
        case WM_MOUSEMOVE:
          Track(msg.pt);
          break;
        case WM_LBUTTONUP:
          // The button may come up at a point no mouse move reported, so that point is tracked
          // before the loop ends.
          Track(msg.pt);
          done = true;
          break;
        case WM_KEYDOWN:
          if (msg.wParam == VK_ESCAPE) Place(FOriginal);
          done = msg.wParam == VK_ESCAPE || msg.wParam == VK_RETURN;
          if (!done) ArrowKey(msg.wParam);
          break;
        case WM_CANCELMODE:
          done = true;
          break;
        // Other keys and buttons are swallowed, so that the window does not act on them during the
        // drag; messages such as painting and timers are still dispatched.
        case WM_KEYUP: case WM_CHAR: case WM_SYSKEYDOWN: case WM_SYSKEYUP: case WM_SYSCHAR:
        case WM_LBUTTONDOWN: case WM_RBUTTONDOWN: case WM_MBUTTONDOWN: case WM_RBUTTONUP: case WM_MBUTTONUP:
          break;
        default:
          DispatchMessage(&msg);
          break;
      }
    }
    // If the capture has passed to another window, it is left there.
    if (GetCapture() == FWindow) ReleaseCapture();
    SendMessage(FWindow, WM_EXITSIZEMOVE, 0, 0);
  }

 private:
  // An arrow moves the window by a step; when sizing without an edge yet,
  // the first arrow picks the edge it points at.
  void ArrowKey(WPARAM key) {
    int32_t dx = key == VK_LEFT ? -1 : key == VK_RIGHT ? 1 : 0;
    int32_t dy = key == VK_UP ? -1 : key == VK_DOWN ? 1 : 0;
    if (!dx && !dy) return;
    if (FSizing && FEdge == 0) {
      FEdge = dx < 0 ? WMSZ_LEFT : dx > 0 ? WMSZ_RIGHT : dy < 0 ? WMSZ_TOP : WMSZ_BOTTOM;
      return;
    }
    // Moves an imagined cursor on from the last point, so steps add up: two presses of the right
    // arrow from the start give a dx of 16 in Track.
    Track({FLast.x + dx * kKeyboardStep, FLast.y + dy * kKeyboardStep});
  }

  void Track(TPoint cursor) {
    if (cursor == FLast) return;
    FLast = cursor;
    int32_t dx = cursor.x - FStart.x, dy = cursor.y - FStart.y;
    // Each proposal starts from the original rectangle and the whole distance, so that limits and
    // changes made by the handler do not build up from move to move.
    TRect r = FOriginal;
    if (FEdge == 0) {
      if (FSizing) return;  // keyboard sizing waits for its edge
      OffsetRect(r, dx, dy);
      SendMessage(FWindow, WM_MOVING, 0, reinterpret_cast<LPARAM>(&r));
    } else {
      // A corner answers yes to one horizontal and one vertical test and so moves two sides.
      if (MovesLeft(FEdge)) r.Left += dx;
      if (MovesRight(FEdge)) r.Right += dx;
      if (MovesTop(FEdge)) r.Top += dy;
      if (MovesBottom(FEdge)) r.Bottom += dy;
      Limit(r.Left, r.Right, MovesLeft(FEdge), FLimits.ptMinTrackSize.x, FLimits.ptMaxTrackSize.x);
      Limit(r.Top, r.Bottom, MovesTop(FEdge), FLimits.ptMinTrackSize.y, FLimits.ptMaxTrackSize.y);
      SendMessage(FWindow, WM_SIZING, FEdge, reinterpret_cast<LPARAM>(&r));
    }
    // The handler may have destroyed the window or turned the rectangle inside out.
    if (IsWindow(FWindow)) Place(NormalizedRect(r));
  }

  // Places the window at a screen rectangle.
  void Place(const TRect& screen) {
    if (screen == FCurrent) return;
    FCurrent = screen;
    TRect r = screen;
    // SetWindowPos expects a child's position in its parent's client coordinates, while the loop
    // works in screen coordinates.
    if (GetWindowLong(FWindow, GWL_STYLE) & WS_CHILD) MapWindowPoints(nullptr, GetAncestor(FWindow, GA_PARENT), &r);
    SetWindowPos(FWindow, nullptr, r.Left, r.Top, r.Width(), r.Height(),
                 SWP_NOZORDER | SWP_NOACTIVATE | (FSizing ? 0u : UINT(SWP_NOSIZE)));
  }

  HWND FWindow;
  WPARAM FEdge;
  bool FSizing;
  TPoint FStart, FLast;
  TRect FOriginal, FCurrent;
  MINMAXINFO FLimits;
};

}  // namespace

WPARAM SizingEdgeOfHit(LRESULT hit) {
  // Works because the HT and WMSZ_ codes run in the same order: HTRIGHT, one past HTLEFT, gives
  // WMSZ_RIGHT, one past WMSZ_LEFT.
  return hit >= HTLEFT && hit <= HTBOTTOMRIGHT ? static_cast<WPARAM>(hit - HTLEFT + WMSZ_LEFT) : 0;
}

MINMAXINFO DefaultMinMaxInfo(HWND window) {
  MINMAXINFO info;
  int32_t frame = (GetWindowLong(window, GWL_STYLE) & WS_THICKFRAME) ? GetSystemMetrics(SM_CXFRAME) : 0;
  const TRect& work = PlatformProfile().WorkArea;
  // A maximized window hangs its sizing frame over each side of the work area: a frame of 4 and a
  // work area 1000 wide give a width of 1008 at position -4.
  info.ptMaxSize = {work.Width() + 2 * frame, work.Height() + 2 * frame};
  info.ptMaxPosition = {-frame, -frame};
  info.ptMinTrackSize = {GetSystemMetrics(SM_CXMINTRACK), GetSystemMetrics(SM_CYMINTRACK)};
  info.ptMaxTrackSize = {GetSystemMetrics(SM_CXMAXTRACK), GetSystemMetrics(SM_CYMAXTRACK)};
  return info;
}

void RunSizeMoveLoop(HWND window, WPARAM edge, TPoint start) {
  if (!IsWindow(window)) return;
  SizeMoveLoop(window, edge, start, edge != 0).Run();
}

void RunKeyboardSizeMoveLoop(HWND window, bool size) {
  if (!IsWindow(window)) return;
  SizeMoveLoop(window, 0, GetCursorPosition(), size).Run();
}
