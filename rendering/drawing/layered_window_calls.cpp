/*
 * Both calls take the same path: UserFunction finds the address, and the wrapper calls it only if
 * it is there. A false result therefore means either a missing function or a call that failed.
 */
#include "rendering/drawing/layered_window_calls.h"

#include "platform/ui/windowing/system_functions.h"

namespace {

template <typename F>
F* UserFunction(const char* name) {
  // GetModuleHandle adds no reference to the library, so there is nothing to release afterwards.
  HMODULE user = GetModuleHandle(u"USER32.DLL");
  return user ? reinterpret_cast<F*>(GetProcAddress(user, name)) : nullptr;
}

}  // namespace

bool InvokeLayeredUpdate(HWND window, HDC screenDC, const TPoint* position, const TSize* size, HDC source,
                         const TPoint* sourcePosition, COLORREF key, const BLENDFUNCTION* blend, DWORD flags) {
  auto* update = UserFunction<decltype(UpdateLayeredWindow)>("UpdateLayeredWindow");
  return update && update(window, screenDC, position, size, source, sourcePosition, key, blend, flags);
}

bool InvokeLayeredAttributes(HWND window, COLORREF key, uint8_t alpha, DWORD flags) {
  auto* attributes = UserFunction<decltype(SetLayeredWindowAttributes)>("SetLayeredWindowAttributes");
  return attributes && attributes(window, key, alpha, flags);
}
