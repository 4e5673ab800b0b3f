#pragma once
// The window manager's record of one window. Internal to the windowing layer:
// other code speaks to windows through handles (window.h).
#include <map>
#include <optional>
#include <vector>

#include "platform/graphics/span_region.h"
#include "platform/rtl/strings.h"
#include "platform/ui/windowing/win_types.h"

class TWinControl;

struct WNDCLASS {
  UINT style = 0;
  WNDPROC lpfnWndProc = nullptr;
  HCURSOR hCursor = 0;
  HBRUSH hbrBackground = nullptr;
  String lpszClassName;
};

// One standard scroll bar of a window (SB_HORZ or SB_VERT).
struct ScrollBarState {
  int32_t Min = 0, Max = 100, Page = 0, Pos = 0, TrackPos = 0;
  bool Shown = false;
  bool Disabled = false;
};

struct WindowRecord {
  HWND Handle = nullptr;
  WNDCLASS Class;
  WNDPROC Proc = nullptr;
  DWORD Style = 0, ExStyle = 0;
  uintptr_t Id = 0;
  LONG_PTR UserData = 0;
  WindowRecord* Parent = nullptr;  // child windows only
  WindowRecord* Owner = nullptr;   // top-level windows only
  std::vector<WindowRecord*> Children;  // z-order, topmost first
  TRect Rect;        // window rectangle in parent client (top-level: screen) coordinates
  TRect ClientRect;  // client rectangle in the same coordinates
  String Text;
  bool Destroying = false;
  std::optional<SpanRegion> Region;  // window coordinates
  DWORD LayeredFlags = 0;
  uint8_t Alpha = 255;
  COLORREF ColorKey = 0;
  // The content came from UpdateLayeredWindow with its own (premultiplied) alpha.
  bool PerPixelAlpha = false;
  TWinControl* Control = nullptr;
  std::map<String, HANDLE> Props;

  // Painting state, client coordinates.
  SpanRegion Update;
  bool EraseBackground = false;
  bool FramePending = false;
  bool RedrawOff = false;

  ScrollBarState HScroll, VScroll;
  // Where a maximized or minimized window goes back to (parent client or screen coordinates).
  std::optional<TRect> RestoreRect;
  // A window minimized while maximized is restored to maximized.
  bool RestoresMaximized = false;

  bool IsChild() const { return (Style & 0x40000000u) != 0; }
};

// The record behind a live handle; nullptr for an unknown or destroyed one.
WindowRecord* FindWindowRecord(HWND window);
// Top-level windows in z-order, topmost first.
const std::vector<WindowRecord*>& TopLevelWindows();
// The client origin of a window in screen coordinates.
TPoint ClientOriginOnScreen(const WindowRecord& w);
// The window's top-level ancestor (itself for a top-level window).
WindowRecord* RootOf(WindowRecord* w);
