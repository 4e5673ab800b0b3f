/*
 * Lets tests see which messages a window receives and in what order. WindowTest registers two
 * classes sharing RecordingProc, which logs a message, offers it to the optional handler and
 * otherwise passes it to DefWindowProc. The log and the handler are shared by the whole program,
 * so SetUp resets both before each test.
 */
#pragma once
// A window class for tests that records the messages its windows receive and
// leaves everything else to DefWindowProc.
#include <functional>
#include <vector>

#include "platform/backend/offscreen/test_driver.h"
#include "platform/ui/windowing/def_window_proc.h"
#include "platform/ui/windowing/window.h"

struct RecordedMessage {
  HWND Window;
  UINT Message;
  WPARAM WParam;
  LPARAM LParam;
};

inline std::vector<RecordedMessage>& Recorded() {
  static std::vector<RecordedMessage> log;
  return log;
}

// Optional per-test handler; answers true when it handled the message.
inline std::function<bool(HWND, UINT, WPARAM, LPARAM, LRESULT&)>& TestHandler() {
  static std::function<bool(HWND, UINT, WPARAM, LPARAM, LRESULT&)> handler;
  return handler;
}

inline LRESULT RecordingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // Logged before the handler runs, so handled messages show up too. The handler's result counts
  // only when it answers true.
  Recorded().push_back({window, message, wParam, lParam});
  LRESULT result = 0;
  if (TestHandler() && TestHandler()(window, message, wParam, lParam, result)) return result;
  return DefWindowProc(window, message, wParam, lParam);
}

inline const char16_t* kRecordingClass = u"RecordingWindow";
inline const char16_t* kDoubleClickClass = u"RecordingDblClkWindow";

inline void RegisterRecordingClasses() {
  WNDCLASS c;
  c.lpfnWndProc = RecordingProc;
  c.lpszClassName = kRecordingClass;
  // Win32 takes a system colour in place of a brush as its index plus one, so that index 0 is not
  // read as no brush.
  c.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<uintptr_t>(COLOR_WINDOW + 1));
  RegisterClass(c);
  c.lpszClassName = kDoubleClickClass;
  // Same procedure and background as the first class; only windows with this style get
  // double-click messages.
  c.style = CS_DBLCLKS;
  RegisterClass(c);
}

// Messages of one window (or all with nullptr) filtered to the given numbers.
inline std::vector<UINT> MessagesOf(HWND window, std::initializer_list<UINT> wanted) {
  // Keeps the order of arrival. A number listed twice in wanted is returned twice for each match.
  std::vector<UINT> out;
  for (const RecordedMessage& m : Recorded()) {
    if (window && m.Window != window) continue;
    for (UINT w : wanted)
      if (m.Message == w) out.push_back(m.Message);
  }
  return out;
}

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterRecordingClasses();
    Recorded().clear();
    TestHandler() = nullptr;
  }
  // Keeps a handler from outliving its test.
  void TearDown() override { TestHandler() = nullptr; }

  HWND TopLevel(TRect bounds, DWORD style = WS_OVERLAPPED | WS_VISIBLE, DWORD exStyle = 0,
                const char16_t* cls = kRecordingClass) {
    return CreateWindowEx(exStyle, cls, u"Top", style, bounds.Left, bounds.Top, bounds.Width(), bounds.Height(),
                          nullptr, 0, nullptr);
  }
  HWND Child(HWND parent, TRect bounds, DWORD style = WS_VISIBLE, const char16_t* cls = kRecordingClass,
             uintptr_t id = 0) {
    return CreateWindowEx(0, cls, u"Child", WS_CHILD | style, bounds.Left, bounds.Top, bounds.Width(),
                          bounds.Height(), parent, id, nullptr);
  }

  TTestDriver Driver;
};
