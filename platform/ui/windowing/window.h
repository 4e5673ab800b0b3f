#pragma once
// Windows: classes, creation and destruction, the window tree, geometry,
// visibility, z-order, regions, layering and synchronous message sending.
// Child windows are rectangles inside their top-level window; top-level
// windows are shown by the backend.
#include "platform/rtl/strings.h"
#include "platform/ui/windowing/window_messages.h"
#include "platform/ui/windowing/window_record.h"
#include "platform/ui/windowing/window_styles.h"

struct CREATESTRUCT {
  void* lpCreateParams = nullptr;
  HMENU hMenu = 0;
  HWND hwndParent = nullptr;
  int32_t cy = 0, cx = 0, y = 0, x = 0;
  DWORD style = 0;
  String lpszName;
  String lpszClass;
  DWORD dwExStyle = 0;
};

inline constexpr int32_t CW_USEDEFAULT = static_cast<int32_t>(0x80000000);
inline HWND const HWND_DESKTOP = nullptr;
inline HWND const HWND_MESSAGE = reinterpret_cast<HWND>(-3);

ATOM RegisterClass(const WNDCLASS& windowClass);
BOOL UnregisterClass(const String& className);
BOOL GetClassInfo(const String& className, WNDCLASS& windowClass);
uint32_t GetClassLong(HWND window, int32_t index);
uint32_t SetClassLong(HWND window, int32_t index, uint32_t value);
String GetClassName(HWND window);

// A child (WS_CHILD) is placed in its parent's client area; any other window
// is top-level, with `parent` as its owner. Answers nullptr when the class is
// unknown, a child has no parent, or WM_NCCREATE/WM_CREATE refuse.
HWND CreateWindowEx(DWORD exStyle, const String& className, const String& windowName, DWORD style,
                    int32_t x, int32_t y, int32_t width, int32_t height, HWND parent, HMENU menu,
                    void* param);
BOOL DestroyWindow(HWND window);
BOOL IsWindow(HWND window);

// The parent of a child window, the owner of a top-level one.
HWND GetParent(HWND window);
HWND SetParent(HWND window, HWND newParent);
HWND GetWindow(HWND window, UINT relation);
HWND GetAncestor(HWND window, UINT relation);
HWND GetTopWindow(HWND window);
BOOL IsChild(HWND parent, HWND window);
// Enumerates all descendants, depth first in z-order; stops when f answers false.
BOOL EnumChildWindows(HWND parent, BOOL (*f)(HWND, LPARAM), LPARAM data);

BOOL IsWindowVisible(HWND window);
BOOL IsWindowEnabled(HWND window);
// Whether the window is minimized (WS_MINIMIZE).
BOOL IsIconic(HWND window);
BOOL EnableWindow(HWND window, BOOL enable);
BOOL ShowWindow(HWND window, int32_t command);
BOOL SetWindowPos(HWND window, HWND insertAfter, int32_t x, int32_t y, int32_t cx, int32_t cy,
                  UINT flags);
BOOL MoveWindow(HWND window, int32_t x, int32_t y, int32_t width, int32_t height, BOOL repaint);
BOOL BringWindowToTop(HWND window);

LONG_PTR GetWindowLongPtr(HWND window, int32_t index);
LONG_PTR SetWindowLongPtr(HWND window, int32_t index, LONG_PTR value);
inline LONG_PTR GetWindowLong(HWND window, int32_t index) { return GetWindowLongPtr(window, index); }
inline LONG_PTR SetWindowLong(HWND window, int32_t index, LONG_PTR value) {
  return SetWindowLongPtr(window, index, value);
}
BOOL SetWindowText(HWND window, const String& text);
String GetWindowText(HWND window);
int32_t GetWindowTextLength(HWND window);
BOOL SetProp(HWND window, const String& name, HANDLE data);
HANDLE GetProp(HWND window, const String& name);
HANDLE RemoveProp(HWND window, const String& name);

// Geometry: the window rectangle in screen coordinates; the client rectangle
// at (0, 0).
BOOL GetWindowRect(HWND window, TRect* rect);
BOOL GetClientRect(HWND window, TRect* rect);
BOOL ClientToScreen(HWND window, TPoint* point);
BOOL ScreenToClient(HWND window, TPoint* point);
// From one window's client coordinates to another's; nullptr means the screen.
// Answers the horizontal offset in the low word and the vertical in the high word.
int32_t MapWindowPoints(HWND from, HWND to, TPoint* points, UINT count);
int32_t MapWindowPoints(HWND from, HWND to, TRect* rect);
// The deepest visible and enabled window under a screen point whose
// WM_NCHITTEST is not HTTRANSPARENT: a disabled window, top-level or child,
// is passed over with what it holds, for the window below it.
HWND WindowFromPoint(TPoint screenPoint);
// The window the mouse is over: as WindowFromPoint, except that a disabled
// top-level window is found too (it takes no click, but keeps the mouse from
// the windows below it).
HWND WindowUnderMouseAt(TPoint screenPoint);
// The child of parent under a point of parent's client area, or parent itself.
HWND ChildWindowFromPoint(HWND parent, TPoint clientPoint);

// Window regions in window coordinates; the window takes the region.
int32_t SetWindowRgn(HWND window, HRGN region, BOOL redraw);
int32_t GetWindowRgn(HWND window, HRGN region);
BOOL SetLayeredWindowAttributes(HWND window, COLORREF key, uint8_t alpha, DWORD flags);
BOOL GetLayeredWindowAttributes(HWND window, COLORREF* key, uint8_t* alpha, DWORD* flags);

// The window procedure, called synchronously (thread hooks first).
LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CallWindowProc(WNDPROC proc, HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The control object standing behind a window, if any.
TWinControl* GetWindowControl(HWND window);
void SetWindowControl(HWND window, TWinControl* control);

// Destroys every window (tests start from a clean desktop).
void DestroyAllWindows();
