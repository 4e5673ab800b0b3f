/*
 * Windows made here share one window procedure, which logs each message before it paints or passes
 * it on to DefWindowProc. The colours lie in a map by window handle, filled after creation and
 * emptied when the window is destroyed. The message log is common to these windows and is handed
 * out by reference, so a caller can clear it between steps.
 */
#include "platform/backend/gtk/tests/test_window.h"

#include <map>

#include "platform/graphics/gdi_objects.h"
#include "platform/graphics/gdi_shapes.h"
#include "platform/ui/windowing/def_window_proc.h"
#include "platform/ui/windowing/window.h"
#include "platform/ui/windowing/window_messages.h"
#include "platform/ui/windowing/window_record.h"

namespace {

std::map<HWND, TTestPaint>& Paints() {
  static std::map<HWND, TTestPaint> paints;
  return paints;
}

void Fill(HDC dc, const TRect& rect, COLORREF colour) {
  HBRUSH brush = CreateSolidBrush(colour);
  FillRect(dc, &rect, brush);
  DeleteObject(brush);
}

LRESULT TestWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  TestMessages().push_back({window, message, wParam, lParam});
  auto paint = Paints().find(window);
  // Messages sent during CreateWindowEx come before the colours are stored; they are logged, but
  // an erase among them goes to DefWindowProc.
  if (message == WM_ERASEBKGND && paint != Paints().end()) {
    auto dc = reinterpret_cast<HDC>(wParam);
    TRect client;
    GetClientRect(window, &client);
    Fill(dc, client, paint->second.Back);
    Fill(dc, {20, 20, 60, 60}, paint->second.Spot);
    return 1;
  }
  // The last message a window receives, so a later window given the same handle cannot inherit its
  // colours.
  if (message == WM_NCDESTROY) Paints().erase(window);
  return DefWindowProc(window, message, wParam, lParam);
}

// One class per cursor: the class cursor is what DefWindowProc shows.
String ClassOfCursor(HCURSOR cursor) {
  static std::map<HCURSOR, String> classes;
  auto found = classes.find(cursor);
  if (found != classes.end()) return found->second;
  WNDCLASS c;
  c.lpfnWndProc = TestWindowProc;
  c.hCursor = cursor;
  // Entries are never removed, so the map's size gives a fresh name: GtkTestWindow0 for the first
  // cursor, GtkTestWindow1 for the second.
  c.lpszClassName = u"GtkTestWindow" + Utf8ToString(std::to_string(classes.size()));
  RegisterClass(c);
  return classes[cursor] = c.lpszClassName;
}

}  // namespace

HWND CreateTestWindow(const TRect& bounds, DWORD style, DWORD exStyle, TTestPaint paint, const String& title,
                      HCURSOR cursor, HWND owner) {
  // Created hidden even when WS_VISIBLE is asked for: the window is shown only once its colours
  // are in the map, so that its first erase finds them.
  HWND window = CreateWindowEx(exStyle, ClassOfCursor(cursor), title, style & ~WS_VISIBLE, bounds.Left, bounds.Top,
                               bounds.Width(), bounds.Height(), owner, 0, nullptr);
  Paints()[window] = paint;
  if (style & WS_VISIBLE) ShowWindow(window, (exStyle & WS_EX_NOACTIVATE) ? SW_SHOWNOACTIVATE : SW_SHOW);
  return window;
}

std::vector<TTestMessage>& TestMessages() {
  static std::vector<TTestMessage> messages;
  return messages;
}

std::vector<TTestMessage> TestMessagesOf(HWND window, UINT message) {
  std::vector<TTestMessage> found;
  for (const TTestMessage& m : TestMessages())
    if (m.Window == window && m.Message == message) found.push_back(m);
  return found;
}
