#pragma once
// Plain top-level windows for the display backend's tests: each paints its
// background in one colour with a square spot in another, shows an optional
// class cursor, and records the messages it receives.
#include <vector>

#include "platform/rtl/strings.h"
#include "platform/ui/windowing/win_types.h"

struct TTestPaint {
  COLORREF Back;
  COLORREF Spot;  // filled at (20, 20)-(60, 60) of the client area
};

struct TTestMessage {
  HWND Window;
  UINT Message;
  WPARAM WParam;
  LPARAM LParam;
};

HWND CreateTestWindow(const TRect& bounds, DWORD style, DWORD exStyle, TTestPaint paint, const String& title = u"",
                      HCURSOR cursor = 0, HWND owner = nullptr);
std::vector<TTestMessage>& TestMessages();
// The recorded messages of one window with that number.
std::vector<TTestMessage> TestMessagesOf(HWND window, UINT message);
