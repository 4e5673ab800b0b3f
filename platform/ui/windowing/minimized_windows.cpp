/*
 * Computes where a minimized child window sits in its parent and moves activation and focus when a
 * window is minimized or restored. Both handover functions read the current style bits, so they
 * must run after WS_MINIMIZE has been set or cleared. Child windows are only restacked and have
 * their focus passed on, while top-level windows go through SetActiveWindow.
 */
#include "platform/ui/windowing/minimized_windows.h"

#include <algorithm>

#include "platform/system/geometry.h"
#include "platform/ui/windowing/input.h"
#include "platform/ui/windowing/window.h"
#include "platform/ui/windowing/window_messages.h"
#include "platform/ui/windowing/window_record.h"
#include "platform/ui/windowing/window_styles.h"

namespace {

bool Minimized(const WindowRecord& w) { return (w.Style & WS_MINIMIZE) != 0; }

bool CanTakeOver(const WindowRecord& w) {
  return (w.Style & WS_VISIBLE) && !(w.Style & WS_DISABLED) && !Minimized(w) && !(w.ExStyle & WS_EX_NOACTIVATE);
}

}  // namespace

TSize MinimizedChildSize() { return {160, GetSystemMetrics(SM_CYCAPTION) + 2 * GetSystemMetrics(SM_CYFRAME)}; }

TRect MinimizedChildPlace(HWND window) {
  WindowRecord* w = FindWindowRecord(window);
  if (!w || !w->Parent) return {};
  TSize size = MinimizedChildSize();
  int32_t bottom = w->Parent->ClientRect.Height();
  auto taken = [&](const TRect& slot) {
    return std::any_of(w->Parent->Children.begin(), w->Parent->Children.end(), [&](const WindowRecord* other) {
      TRect overlap;
      return other != w && Minimized(*other) && (other->Style & WS_VISIBLE) &&
             IntersectRect(overlap, other->Rect, slot);
    });
  };
  // Slots fill rows from the bottom, left to right.
  int32_t perRow = std::max(1, w->Parent->ClientRect.Width() / size.cx);
  // The count has no upper bound; the loop ends because a slot above the parent's top edge is
  // accepted even when taken. With four slots per row, i = 5 gives column 1 of the second row: x
  // is 160 and the top is bottom - 2 * size.cy.
  for (int32_t i = 0;; ++i) {
    TRect slot = Bounds((i % perRow) * size.cx, bottom - (i / perRow + 1) * size.cy, size.cx, size.cy);
    if (!taken(slot) || slot.Top < 0) return slot;
  }
}

void PassOnFromMinimized(HWND window) {
  WindowRecord* w = FindWindowRecord(window);
  if (!w) return;
  HWND focus = GetFocus();
  bool hadFocus = focus && (focus == window || IsChild(window, focus));
  if (w->Parent) {
    SetWindowPos(window, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    if (!hadFocus) return;
    // The record is looked up again after the restacking. If it is gone, the loop runs over an
    // empty list and the focus is cleared.
    w = FindWindowRecord(window);
    for (WindowRecord* sibling : w ? w->Parent->Children : std::vector<WindowRecord*>{})
      if (sibling != w && CanTakeOver(*sibling)) {
        SetFocus(sibling->Handle);
        return;
      }
    SetFocus(nullptr);
    return;
  }
  if (GetActiveWindow() != window) {
    if (hadFocus) SetFocus(nullptr);
    return;
  }
  std::vector<HWND> tops;
  for (WindowRecord* top : TopLevelWindows())
    if (top != w && CanTakeOver(*top)) tops.push_back(top->Handle);
  SetActiveWindow(tops.empty() ? nullptr : tops.front());
  // Activating another window may already have moved the focus, so it is read again and cleared
  // only if it is still inside the minimized window.
  if (hadFocus && (focus = GetFocus()) && (focus == window || IsChild(window, focus))) SetFocus(nullptr);
}

void TakeBackFromMinimized(HWND window) {
  WindowRecord* w = FindWindowRecord(window);
  if (!w || !(w->Style & WS_VISIBLE)) return;
  if (w->Parent) {
    SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    return;
  }
  if (!(w->Style & WS_DISABLED) && !(w->ExStyle & WS_EX_NOACTIVATE)) SetActiveWindow(window);
}
