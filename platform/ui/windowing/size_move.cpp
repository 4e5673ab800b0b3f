#include "platform/ui/windowing/size_move.h"

#include <algorithm>

#include "platform/system/platform_profile.h"
#include "platform/ui/windowing/cursors.h"
#include "platform/ui/windowing/input.h"
#include "platform/ui/windowing/keyboard.h"
#include "platform/ui/windowing/message_queue.h"
#include "platform/ui/windowing/window.h"

namespace {

bool MovesLeft(WPARAM edge) { return edge == WMSZ_LEFT || edge == WMSZ_TOPLEFT || edge == WMSZ_BOTTOMLEFT; }
bool MovesRight(WPARAM edge) { return edge == WMSZ_RIGHT || edge == WMSZ_TOPRIGHT || edge == WMSZ_BOTTOMRIGHT; }
bool MovesTop(WPARAM edge) { return edge == WMSZ_TOP || edge == WMSZ_TOPLEFT || edge == WMSZ_TOPRIGHT; }
bool MovesBottom(WPARAM edge) {
  return edge == WMSZ_BOTTOM || edge == WMSZ_BOTTOMLEFT || edge == WMSZ_BOTTOMRIGHT;
}

// Brings one extent within the limits, keeping the edge that is not dragged.
void Limit(int32_t& low, int32_t& high, bool lowDragged, int32_t minimum, int32_t maximum) {
  int32_t size = std::clamp(high - low, minimum, std::max(minimum, maximum));
  if (lowDragged) low = high - size; else high = low + size;
}

// Each arrow key moves the cursor, and with it the window or the edge being
// sized, this far (as the system's own keyboard loop does).
constexpr int32_t kKeyboardStep = 8;

// The sizing edge (WMSZ_) made of a horizontal part (0, WMSZ_LEFT or
// WMSZ_RIGHT) and a vertical one (0, WMSZ_TOP or WMSZ_BOTTOM).
WPARAM CombinedEdge(WPARAM horizontal, WPARAM vertical) { return horizontal + vertical; }
WPARAM HorizontalPart(WPARAM edge) {
  return MovesLeft(edge) ? WPARAM{WMSZ_LEFT} : MovesRight(edge) ? WPARAM{WMSZ_RIGHT} : WPARAM{0};
}
WPARAM VerticalPart(WPARAM edge) {
  return MovesTop(edge) ? WPARAM{WMSZ_TOP} : MovesBottom(edge) ? WPARAM{WMSZ_BOTTOM} : WPARAM{0};
}

intptr_t SizeCursorOf(WPARAM edge) {
  switch (edge) {
    case WMSZ_LEFT:
    case WMSZ_RIGHT: return IDC_SIZEWE;
    case WMSZ_TOP:
    case WMSZ_BOTTOM: return IDC_SIZENS;
    case WMSZ_TOPLEFT:
    case WMSZ_BOTTOMRIGHT: return IDC_SIZENWSE;
    default: return IDC_SIZENESW;
  }
}

class SizeMoveLoop {
 public:
  SizeMoveLoop(HWND window, WPARAM edge, TPoint start, bool sizing)
      : FWindow(window), FEdge(edge), FSizing(sizing), FStart(start), FLast(start) {
    GetWindowRect(window, &FOriginal);
    FCurrent = FBase = FOriginal;
    FLimits = DefaultMinMaxInfo(window);
    SendMessage(window, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&FLimits));
  }

  void Run() {
    SetCapture(FWindow);
    SendMessage(FWindow, WM_ENTERSIZEMOVE, 0, 0);
    bool done = false;
    MSG msg;
    while (!done && IsWindow(FWindow) && GetCapture() == FWindow) {
      if (!GetMessage(&msg, nullptr, 0, 0)) {
        PostQuitMessage(static_cast<int32_t>(msg.wParam));
        break;
      }
      switch (msg.message) {
        case WM_MOUSEMOVE:
          Track(msg.pt);
          break;
        case WM_LBUTTONUP:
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
        case WM_KEYUP: case WM_CHAR: case WM_SYSKEYDOWN: case WM_SYSKEYUP: case WM_SYSCHAR:
        case WM_LBUTTONDOWN: case WM_RBUTTONDOWN: case WM_MBUTTONDOWN: case WM_RBUTTONUP: case WM_MBUTTONUP:
          break;
        default:
          DispatchMessage(&msg);
          break;
      }
    }
    if (GetCapture() == FWindow) ReleaseCapture();
    SendMessage(FWindow, WM_EXITSIZEMOVE, 0, 0);
  }

  // The keyboard's loop: the cursor goes to the middle of the caption to
  // move, to the middle of the window to size, and shows the four arrows.
  void PlaceCursorForKeys() {
    const TRect& r = FOriginal;
    int32_t frame = (GetWindowLong(FWindow, GWL_STYLE) & WS_THICKFRAME) ? GetSystemMetrics(SM_CYFRAME) : 0;
    TPoint start = FSizing ? TPoint{(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2}
                           : TPoint{(r.Left + r.Right) / 2, r.Top + frame + GetSystemMetrics(SM_CYCAPTION) / 2};
    Rebase(start);
    SetCursor(LoadCursor(nullptr, IDC_SIZEALL));
  }

 private:
  // When sizing, an arrow towards an edge not picked yet picks it: the first
  // picks one edge, a second at right angles makes a corner of the two, and
  // the cursor goes onto it. Every other arrow moves the cursor a step, and
  // with it the window or the picked edges.
  void ArrowKey(WPARAM key) {
    int32_t dx = key == VK_LEFT ? -1 : key == VK_RIGHT ? 1 : 0;
    int32_t dy = key == VK_UP ? -1 : key == VK_DOWN ? 1 : 0;
    if (!dx && !dy) return;
    if (FSizing) {
      WPARAM horizontal = HorizontalPart(FEdge), vertical = VerticalPart(FEdge);
      if (dx && !horizontal) horizontal = dx < 0 ? WPARAM{WMSZ_LEFT} : WPARAM{WMSZ_RIGHT};
      if (dy && !vertical) vertical = dy < 0 ? WPARAM{WMSZ_TOP} : WPARAM{WMSZ_BOTTOM};
      if (WPARAM edge = CombinedEdge(horizontal, vertical); edge != FEdge) {
        PickEdge(edge);
        return;
      }
    }
    TPoint to{FLast.x + dx * kKeyboardStep, FLast.y + dy * kKeyboardStep};
    SetCursorPos(to.x, to.y);
    Track(to);
  }

  void PickEdge(WPARAM edge) {
    FEdge = edge;
    const TRect& r = FCurrent;
    TPoint onEdge{MovesLeft(edge)    ? r.Left
                  : MovesRight(edge) ? r.Right - 1
                                     : (r.Left + r.Right) / 2,
                  MovesTop(edge)      ? r.Top
                  : MovesBottom(edge) ? r.Bottom - 1
                                      : (r.Top + r.Bottom) / 2};
    Rebase(onEdge);
    SetCursor(LoadCursor(nullptr, SizeCursorOf(edge)));
  }

  // Tracking goes on from the window's place now, with the cursor at a new point.
  void Rebase(TPoint cursor) {
    FBase = FCurrent;
    FStart = FLast = cursor;
    SetCursorPos(cursor.x, cursor.y);
  }

  void Track(TPoint cursor) {
    if (cursor == FLast) return;
    FLast = cursor;
    int32_t dx = cursor.x - FStart.x, dy = cursor.y - FStart.y;
    TRect r = FBase;
    if (FEdge == 0) {
      if (FSizing) return;  // keyboard sizing waits for its edge
      OffsetRect(r, dx, dy);
      SendMessage(FWindow, WM_MOVING, 0, reinterpret_cast<LPARAM>(&r));
    } else {
      if (MovesLeft(FEdge)) r.Left += dx;
      if (MovesRight(FEdge)) r.Right += dx;
      if (MovesTop(FEdge)) r.Top += dy;
      if (MovesBottom(FEdge)) r.Bottom += dy;
      Limit(r.Left, r.Right, MovesLeft(FEdge), FLimits.ptMinTrackSize.x, FLimits.ptMaxTrackSize.x);
      Limit(r.Top, r.Bottom, MovesTop(FEdge), FLimits.ptMinTrackSize.y, FLimits.ptMaxTrackSize.y);
      SendMessage(FWindow, WM_SIZING, FEdge, reinterpret_cast<LPARAM>(&r));
    }
    if (IsWindow(FWindow)) Place(NormalizedRect(r));
  }

  // Places the window at a screen rectangle.
  void Place(const TRect& screen) {
    if (screen == FCurrent) return;
    FCurrent = screen;
    TRect r = screen;
    if (GetWindowLong(FWindow, GWL_STYLE) & WS_CHILD) MapWindowPoints(nullptr, GetAncestor(FWindow, GA_PARENT), &r);
    SetWindowPos(FWindow, nullptr, r.Left, r.Top, r.Width(), r.Height(),
                 SWP_NOZORDER | SWP_NOACTIVATE | (FSizing ? 0u : UINT(SWP_NOSIZE)));
  }

  HWND FWindow;
  WPARAM FEdge;
  bool FSizing;
  TPoint FStart, FLast;
  // Where the window was when the loop began (Escape puts it back), where
  // tracking measures from, and where it is now.
  TRect FOriginal, FBase, FCurrent;
  MINMAXINFO FLimits;
};

}  // namespace

WPARAM SizingEdgeOfHit(LRESULT hit) {
  return hit >= HTLEFT && hit <= HTBOTTOMRIGHT ? static_cast<WPARAM>(hit - HTLEFT + WMSZ_LEFT) : 0;
}

MINMAXINFO DefaultMinMaxInfo(HWND window) {
  MINMAXINFO info;
  int32_t frame = (GetWindowLong(window, GWL_STYLE) & WS_THICKFRAME) ? GetSystemMetrics(SM_CXFRAME) : 0;
  const TRect& work = PlatformProfile().WorkArea;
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
  SizeMoveLoop loop(window, 0, GetCursorPosition(), size);
  loop.PlaceCursorForKeys();
  loop.Run();
}
