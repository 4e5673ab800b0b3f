/*
 * Gives components a hidden window whose messages go to a method: a heap copy of the method hangs
 * on the window's user data and lives until WM_NCDESTROY.
 */
#include "platform/ui/components/utility_window.h"

#include "platform/ui/windowing/def_window_proc.h"
#include "platform/ui/windowing/window.h"

namespace {

const char16_t kUtilityClass[] = u"TPUtilWindow";

LRESULT UtilityWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* method = reinterpret_cast<TWndMethod*>(GetWindowLongPtr(window, GWLP_USERDATA));
  // The slot is cleared before the method is freed, so this last message falls through to
  // DefWindowProc.
  if (message == WM_NCDESTROY) {
    SetWindowLongPtr(window, GWLP_USERDATA, 0);
    delete method;
    method = nullptr;
  }
  if (!method || !*method) return DefWindowProc(window, message, wParam, lParam);
  TMessage m = MakeMessage(message, wParam, lParam);
  (*method)(m);
  return m.Result;
}

}  // namespace

HWND AllocateHWnd(TWndMethod method) {
  WNDCLASS existing;
  if (!GetClassInfo(kUtilityClass, existing)) {
    WNDCLASS wc;
    wc.lpszClassName = kUtilityClass;
    wc.lpfnWndProc = UtilityWndProc;
    RegisterClass(wc);
  }
  HWND window = CreateWindowEx(WS_EX_TOOLWINDOW, kUtilityClass, String(), WS_POPUP, 0, 0, 0, 0, nullptr, 0, nullptr);
  // Messages sent during creation find no method yet and get the default handling.
  if (window) SetWindowLongPtr(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(new TWndMethod(std::move(method))));
  return window;
}

void DeallocateHWnd(HWND window) { DestroyWindow(window); }
